#!/usr/bin/env bash
# What the built-in player's careers hold, by skill: per 100 overs, the sixes, short runs, dives and
# reviews of the match, and the career's tosses, gifts, videos and store visits (from the analytics
# log each run leaves in its own save).
# Usage: scripts/career-mix.sh [BUILD_DIR]   (SEEDS=4 OVERS=300 JOBS=4 by default)
set -euo pipefail

BUILD=${1:-build}
SEEDS=${SEEDS:-4}
OVERS=${OVERS:-300}
JOBS=${JOBS:-4}
GAME="$BUILD/zintara"
[[ -x "$GAME" ]] || { echo "career-mix: $GAME is missing; build first (make build)" >&2; exit 1; }
OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT

run() {
    local skill=$1 seed=$2 dir="$OUT/$1-$2"
    mkdir -p "$dir/save"
    "$GAME" --headless --autoplay --autoplay-skill "$skill" --seed "$seed" --overs "$OVERS" \
        --data-dir "$dir/save" | tail -n 1 > "$dir/summary.json"
}
for skill in 0.2 0.5 0.8 1.0; do
    for seed in $(seq 1 "$SEEDS"); do
        run "$skill" "$seed" &
        while [[ $(jobs -r | wc -l) -ge $JOBS ]]; do wait -n; done
    done
done
wait

python3 - "$OUT" <<'PY'
import json, sys, glob, os, collections
out = sys.argv[1]
events = {"tosses": ("Coin Tossed",), "gifts": ("Reward Collected", "Dives Gifted"),
          "videos": ("Viewed Video Ad",), "store": ("Selected Team", "Unlocked Teams")}
print("per 100 overs   sixes  short  dives  reviews  tosses  gifts  videos  store")
for skill in ("0.2", "0.5", "0.8", "1.0"):
    total = collections.Counter()
    for run in glob.glob(os.path.join(out, skill + "-*")):
        s = json.load(open(os.path.join(run, "summary.json")))
        for k in ("overs", "sixes", "short_runs", "dives", "reviews"):
            total[k] += s[k]
        log = os.path.join(run, "save", "analytics.jsonl")
        for line in open(log) if os.path.exists(log) else []:
            try:
                name = json.loads(line).get("name") or ""
            except ValueError:
                continue
            for key, names in events.items():
                if name.split(":")[0] in names:
                    total[key] += 1
    per = 100.0 / max(total["overs"], 1)
    print("skill %s       %6.1f %6.1f %6.1f %8.1f %7.1f %6.1f %7.1f %6.1f" % (
        skill, total["sixes"] * per, total["short_runs"] * per, total["dives"] * per, total["reviews"] * per,
        total["tosses"] * per, total["gifts"] * per, total["videos"] * per, total["store"] * per))
PY
