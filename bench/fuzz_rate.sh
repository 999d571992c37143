#!/usr/bin/env bash
# Inputs a second of one or more built fuzz targets, from the seed corpus of .ci/run and
# with its flags, the search fixed by -seed=1:
#   bench/fuzz_rate.sh build-fuzz/fuzz_game [other/fuzz_game ...]
# Each round runs every target at once for SECONDS (default 60), so all of them share the
# machine's load in the same minute; ROUNDS (default 3) rounds show the noise. Each line
# gives the round, the target, its inputs a second, and the coverage (cov, ft) its corpus
# reaches when the first target replays it, so different builds are counted alike.
# The seeds come from REPLAY (default build/thoughtsmith_replay).
set -euo pipefail
here=$(dirname "$(realpath "$0")")
root=$(dirname "$here")
seconds=${SECONDS_EACH:-60}
rounds=${ROUNDS:-3}
replay=${REPLAY:-$root/build/thoughtsmith_replay}
targets=()
for t in "$@"; do targets+=("$(realpath "$t")"); done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/seeds"
for script in "$root"/tests/sessions/*.txt; do
    "$replay" --seed "$script" "$work/seeds/$(basename "$script" .txt)"
done
cp "$root"/tests/fuzz_cases/* "$work/seeds/"

for ((round = 1; round <= rounds; round++)); do
    for i in "${!targets[@]}"; do
        rm -rf "$work/corpus$i"
        cp -r "$work/seeds" "$work/corpus$i"
        "${targets[$i]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
            -max_len=4096 -print_final_stats=1 -seed=1 "$work/corpus$i" > "$work/log$i" 2>&1 &
    done
    wait
    for i in "${!targets[@]}"; do
        rate=$(awk '/stat::average_exec_per_sec/ {print $2}' "$work/log$i")
        cover=$("${targets[0]}" -runs=0 -max_len=4096 "$work/corpus$i" 2>&1 |
            sed -n 's/.*INITED \(cov: [0-9]* ft: [0-9]*\).*/\1/p')
        echo "round $round  ${targets[$i]}  $rate inputs/s  $cover"
    done
done
