#!/bin/bash
# Long autoplay runs over many seeds, in parallel: every run checks the match's rules after every
# frame and exits non-zero on the first broken one. Prints one line per seed and a total.
#   scripts/soak.sh [BINARY]     SEEDS=20 OVERS=1000 JOBS=6 FIRST_SEED=1 FLAGS="--tutorial ..."
set -u
binary=${1:-build/zintara}
seeds=${SEEDS:-20}
overs=${OVERS:-1000}
jobs=${JOBS:-6}
first=${FIRST_SEED:-1}
flags=${FLAGS:-}
logs=$(mktemp -d "${TMPDIR:-/tmp}/zintara-soak.XXXXXX")

run_seed() {
    local seed=$1 save
    save=$(mktemp -d "$logs/save-$seed.XXXXXX")
    # shellcheck disable=SC2086 # the extra flags are words of their own
    "$binary" --headless --autoplay --overs "$overs" --seed "$seed" --data-dir "$save" $flags \
        > "$logs/$seed.out" 2> "$logs/$seed.err"
    echo $? > "$logs/$seed.rc"
    rm -rf "$save"
}
export -f run_seed
export binary overs logs flags

start=$(date +%s.%N)
seq "$first" $((first + seeds - 1)) | xargs -P "$jobs" -I{} bash -c 'run_seed {}'
wall=$(echo "$(date +%s.%N) - $start" | bc)

failed=0 total_overs=0 total_games=0
for seed in $(seq "$first" $((first + seeds - 1))); do
    rc=$(cat "$logs/$seed.rc")
    summary=$(tail -n 1 "$logs/$seed.out")
    line=$(python3 -c 'import json,sys
s=json.loads(sys.argv[1]) if sys.argv[1].startswith("{") else {}
print(s.get("overs",0), s.get("games",0), s.get("high_score",0), round(s.get("wall_seconds",0),1), round(s.get("game_seconds",0)))' "$summary")
    read -r o g h w gs <<< "$line"
    total_overs=$((total_overs + o))
    total_games=$((total_games + g))
    status=ok
    if [ "$rc" != 0 ]; then
        status="FAILED (exit $rc): $(grep -m1 . "$logs/$seed.err")"
        failed=$((failed + 1))
    fi
    printf 'seed %-4s overs %-5s games %-4s top %-5s game %7ss wall %6ss  %s\n' "$seed" "$o" "$g" "$h" "$gs" "$w" "$status"
done
printf 'soak: %d seeds x %d overs: %d overs, %d games in %.0f s wall; %d failed (logs in %s)\n' \
    "$seeds" "$overs" "$total_overs" "$total_games" "$wall" "$failed" "$logs"
[ "$failed" = 0 ]
