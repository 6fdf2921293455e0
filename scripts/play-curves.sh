#!/bin/bash
# A long autoplay run in a real window (under Xvfb when there is no display) on the software renderer,
# paced by the window as a player's: writes the resident size every second and the frame times of
# every 30 s as CSV files, the first showing of each screen as a third, and plots them in one PNG.
#   scripts/play-curves.sh [BINARY]   MINUTES=15 SEED=2 WINDOW=540x960 OUT=curves FLAGS="--tutorial"
# The built-in player gets to every screen by itself (store, leaderboard, settings, credits, rate
# prompt, toss, gifts, pause); FLAGS starts it in the tutorial, for the hints.
set -u
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 1280x2048x24" "$0" "$@"; fi
binary=${1:-build/zintara}
minutes=${MINUTES:-15}
seed=${SEED:-2}
window=${WINDOW:-540x960}
out=${OUT:-curves}
flags=${FLAGS:---tutorial}
mkdir -p "$out"
save=$(mktemp -d "${TMPDIR:-/tmp}/zintara-curves.XXXXXX")
err="$out/run.log"

seconds=$((minutes * 60))
# shellcheck disable=SC2086 # the extra flags are words of their own
SDL_RENDER_DRIVER=${SDL_RENDER_DRIVER:-software} ZINTARA_FRAME_STATS=1 ZINTARA_FRAME_STATS_EVERY=30 \
    "$binary" --autoplay --mute --seed "$seed" --window "$window" --seconds "$seconds" --data-dir "$save" \
    $flags 2> "$err" &
pid=$!
start=$(date +%s.%N)
echo "t_s,rss_mb" > "$out/rss.csv"
while kill -0 "$pid" 2> /dev/null; do
    rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status" 2> /dev/null)
    [ -n "$rss" ] && echo "$(echo "$(date +%s.%N) - $start" | bc | xargs printf '%.1f'),$(echo "scale=1; $rss / 1024" | bc)" >> "$out/rss.csv"
    sleep 1
done
wait "$pid"
status=$?
rm -rf "$save"

python3 - "$out" "$err" << 'EOF'
import csv, json, sys
out, err = sys.argv[1], sys.argv[2]
rss = [(float(t), float(m)) for t, m in list(csv.reader(open(f"{out}/rss.csv")))[1:]]
intervals, openings, total = [], [], None
for line in open(err):
    word, _, rest = line.partition(" ")
    if word == "frame_interval": intervals.append(json.loads(rest))
    elif word == "first_open": openings.append(json.loads(rest))
    elif word == "frame_stats": total = json.loads(rest)
with open(f"{out}/frames.csv", "w") as f:
    f.write("t_s,frames,frame_ms_p50,frame_ms_p99,frame_ms_max,frames_over_16ms,rss_mb_max\n")
    last = 0.0
    for i in intervals:
        peak = max([m for t, m in rss if last <= t <= i["at"]] or [0])
        f.write(f'{i["at"]},{i["frames"]},{i["frame_ms_p50"]},{i["frame_ms_p99"]},{i["frame_ms_max"]},'
                f'{i["frames_over_16ms"]},{peak}\n')
        last = i["at"]
with open(f"{out}/openings.csv", "w") as f:
    f.write("screen,t_s,frame_ms,second_max_ms\n")
    for o in openings: f.write(f'{o["screen"]},{o["at"]},{o["frame_ms"]},{o["second_max_ms"]}\n')
def at(minute):
    near = [m for t, m in rss if abs(t - minute * 60) <= 1.5]
    return near[0] if near else float("nan")
peak = max(m for t, m in rss) if rss else 0
print("rss_mb at 1/5/10/15 min: " + " / ".join(f"{at(m):.1f}" for m in (1, 5, 10, 15)) + f"; peak {peak:.1f}")
if total: print("whole run:", json.dumps(total))
print("worst 30 s: p99 %.2f ms, max %.2f ms" % (max((i["frame_ms_p99"] for i in intervals), default=0),
                                             max((i["frame_ms_max"] for i in intervals), default=0)))
for o in openings: print(f'first {o["screen"]:<28} at {o["at"]:7.1f} s: {o["frame_ms"]:6.2f} ms, worst of its second {o["second_max_ms"]:6.2f} ms')
EOF

gnuplot << EOF
set terminal pngcairo size 1200,800 font "DejaVu Sans,10"
set output "$out/curves.png"
set datafile separator ","
set key top left
set multiplot layout 2,1 title "Zintara, $minutes min of autoplay in a $window window (software renderer, seed $seed)"
set ylabel "resident MB"
set yrange [0:*]
set xrange [0:$seconds]
set grid
plot "$out/rss.csv" using 1:2 skip 1 with lines lw 2 title "resident (every second)", 100 with lines dt 2 lc rgb "red" title "100 MB"
set ylabel "frame ms"
set xlabel "seconds since launch"
set yrange [0:20]
plot "$out/frames.csv" using 1:4 skip 1 with linespoints lw 2 title "p99 of 30 s", \
     "$out/frames.csv" using 1:5 skip 1 with linespoints lw 2 title "max of 30 s", \
     "$out/openings.csv" using 2:4 skip 1 with points pt 7 ps 1.2 title "first opening (worst of its second)", \
     16.7 with lines dt 2 lc rgb "red" title "16.7 ms"
unset multiplot
EOF
echo "play-curves: $out/rss.csv $out/frames.csv $out/openings.csv $out/curves.png (game exit $status)"
exit "$status"
