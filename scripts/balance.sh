#!/usr/bin/env bash
# Prints the balance tables of the game: the ideal player's overs won by row of the difficulty table,
# how often a ball planned at n runs allows a good player exactly n, the perfect-run window's length,
# and the built-in player's game length and sixes by skill.
# Usage: scripts/balance.sh [BUILD_DIR]   (SEEDS=4 OVERS=300 JOBS=4 by default)
set -euo pipefail

BUILD=${1:-build}
SEEDS=${SEEDS:-4}
OVERS=${OVERS:-300}
JOBS=${JOBS:-4}
GAME="$BUILD/zintara"
TESTS="$BUILD/test_game_e2e"
for f in "$GAME" "$TESTS"; do
    [[ -x "$f" ]] || { echo "balance: $f is missing; build first (make build)" >&2; exit 1; }
done
OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT

# At most JOBS processes at once.
limited() {
    while (($(jobs -rp | wc -l) >= JOBS)); do wait -n || true; done
    "$@" &
}

# The scripted players run inside the test program, one filter a process.
filters=()
for row in 0 1 2 3 4 5 6 7; do filters+=("Rows/IdealPlayerRow.*/$row"); done
for n in 0 1 2 3; do filters+=("PlannedRuns/Tuning.*/$n"); done
filters+=("Tuning.ThePerfectWindow*")
i=0
for f in "${filters[@]}"; do
    i=$((i + 1))
    limited sh -c '"$1" --gtest_filter="$2" > "$3" 2>&1' _ "$TESTS" "$f" "$OUT/test.$i.txt"
done
# The built-in player over whole careers: headless runs, one per skill and seed.
for skill in 0.2 0.5 0.8 1.0; do
    for seed in $(seq 1 "$SEEDS"); do
        limited sh -c '"$1" --headless --autoplay --overs "$2" --seed "$3" --autoplay-skill "$4" > "$5" 2>&1' \
            _ "$GAME" "$OVERS" "$seed" "$skill" "$OUT/run.$skill.$seed.txt"
    done
done
wait

echo "Ideal player (knows the plan, taps on the window's first frame, dives when it saves the run):"
cat "$OUT"/test.*.txt | grep '^| ideal player' | sort -t'|' -k3 || true
echo
echo "A ball planned at n runs, good player (perfect taps, never stops), half the balls on a star field:"
cat "$OUT"/test.*.txt | grep '^| planned' | sort || true
echo
echo "Perfect-run window by the runners' speed (60 frames a second):"
cat "$OUT"/test.*.txt | grep '^| window' || true
if grep -q 'FAILED' "$OUT"/test.*.txt; then
    echo "(some of these miss their goal: the test program says which)"
fi
echo
echo "Built-in player, $SEEDS seeds x $OVERS overs a skill (median overs won per finished game):"
printf '| skill | overs won | median game | sixes / over | sixes share of runs | short runs / over | dives / over |\n'
for skill in 0.2 0.5 0.8 1.0; do
    awk -v skill="$skill" '
        function num(key,   m) {
            if (!match($0, "\"" key "\":-?[0-9.]+")) return 0
            m = substr($0, RSTART, RLENGTH); sub(/.*:/, "", m); return m + 0
        }
        # Each run ends inside a game: that game is left out.
        FNR == 1 { last = ""; cur = 0 }
        /^\{"over":/ {
            overs++; runs += num("runs"); sixes += num("sixes"); shorts += num("short_runs"); dives += num("dives")
            won = index($0, "\"result\":\"won\"") > 0; wins += won
            if (num("game") != last && last != "") lens[n++] = cur
            if (num("game") != last) cur = 0
            last = num("game"); cur += won
        }
        END {
            if (n == 0 || overs == 0) { printf "| %s | no finished games |\n", skill; exit }
            for (i = 0; i < n; i++) for (j = i + 1; j < n; j++) if (lens[j] < lens[i]) { t = lens[i]; lens[i] = lens[j]; lens[j] = t }
            median = n % 2 ? lens[(n - 1) / 2] : (lens[n / 2 - 1] + lens[n / 2]) / 2
            printf "| %s | %.1f %% | %s (%d games) | %.2f | %.1f %% | %.3f | %.3f |\n", skill, 100 * wins / overs, median, n,
                   sixes / overs, (runs > 0 ? 600 * sixes / runs : 0), shorts / overs, dives / overs
        }' "$OUT"/run."$skill".*.txt
done
