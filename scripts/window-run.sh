#!/bin/bash
# One autoplay run in a real window (under Xvfb when there is no display), on the software renderer
# unless SDL_RENDER_DRIVER says otherwise: prints the resident size every STEP seconds, then the
# game's frame statistics and the CPU it took.
#   scripts/window-run.sh [BINARY]     RUN_SECONDS=60 STEP=10 SEED=2 WINDOW=540x960 VSYNC=1
# VSYNC=0 draws frames back to back (no pacing) to measure their cost. AUTOPLAY=0 leaves the game on
# its first screen, untouched (in a fresh save of its own), to measure what a still screen costs.
set -u
# Without a display, the same script again on a virtual one.
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 1280x2048x24" "$0" "$@"; fi
binary=${1:-build/zintara}
seconds=${RUN_SECONDS:-60}
step=${STEP:-10}
seed=${SEED:-2}
window=${WINDOW:-540x960}
vsync=${VSYNC:-1}
out=$(mktemp -d "${TMPDIR:-/tmp}/zintara-window.XXXXXX")
player=(--autoplay)
[ "${AUTOPLAY:-1}" = 0 ] && player=(--data-dir "$out/save")

# The process's CPU time so far, in clock ticks.
ticks() { awk '{print $14 + $15}' "/proc/$1/stat" 2> /dev/null; }

run() {
    SDL_RENDER_VSYNC=$vsync ZINTARA_FRAME_STATS=1 "$binary" "${player[@]}" --mute --seed "$seed" \
        --window "$window" --seconds "$seconds" 2> "$out/err" &
    local pid=$! t=0 hz before after rss
    hz=$(getconf CLK_TCK)
    before=$(ticks "$pid")
    while sleep "$step" && kill -0 "$pid" 2> /dev/null; do
        t=$((t + step))
        rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status" 2> /dev/null)
        after=$(ticks "$pid")
        [ -n "$rss" ] && [ -n "$after" ] || break
        echo "t=${t}s rss_mb=$(echo "scale=1; $rss / 1024" | bc) cpu_percent=$(echo "scale=1; ($after - $before) * 100 / ($hz * $step)" | bc)"
        before=$after
    done
    wait "$pid"
    grep frame_stats "$out/err"
}

run
rm -rf "$out"
