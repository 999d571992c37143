#!/usr/bin/env bash
# How much of what the tests execute the fuzz targets reach, by one method for both:
# clang's source coverage (THOUGHTSMITH_SOURCE_COVERAGE), line by line over src/.
#   fuzz/reach.sh [CPU_SECONDS]        (default 600: ten CPU-minutes)
# 1. builds build/ (the tests), build-fuzz/ (the fuzz targets) and build-reach/ (both with
#    coverage counters, no sanitizers);
# 2. runs the tests under coverage: the tests' lines are those they execute;
# 3. fuzzes every target of build-fuzz/ from the tests' seeds (fuzz/seeds.sh), the CPU
#    seconds shared equally, JOBS (default 4) targets at a time, one core each;
# 4. replays each target's corpus through its coverage build, and prints, per file and in
#    total, the tests' lines and the share of them each target and all together reach.
# WORK (default build-reach/reach) keeps the corpora, profiles and the table (reach.txt).
set -euo pipefail
cd "$(dirname "$0")/.."
budget=${1:-600}
jobs=${JOBS:-4}
work=${WORK:-build-reach/reach}
profdata=$(command -v llvm-profdata-14 || command -v llvm-profdata)
cov=$(command -v llvm-cov-14 || command -v llvm-cov)

echo "== builds"
cmake -S . -B build >/dev/null && cmake --build build -j6 >/dev/null
CXX=clang++ cmake -S . -B build-fuzz -DTHOUGHTSMITH_FUZZ=ON -DTHOUGHTSMITH_TESTS=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j6 >/dev/null
CXX=clang++ cmake -S . -B build-reach -DTHOUGHTSMITH_SOURCE_COVERAGE=ON -DTHOUGHTSMITH_FUZZ=ON \
    -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-reach -j6 >/dev/null
rm -rf "$work"
mkdir -p "$work/profiles"
work=$(realpath "$work")
root=$PWD

echo "== the tests under coverage"
# Continuous mode (%c) keeps the counts of a game the terminal tests kill; the two tests
# that close the game's standard input or output run without it, or the profile would
# take descriptor 0 or 1.
plain='Executable\.(OutputThatCannotBeWritten|AnUnreadableInput)'
LLVM_PROFILE_FILE="$work/profiles/tests/%c%p.profraw" \
    ctest --test-dir build-reach -j6 -E "$plain" >"$work/tests.log" 2>&1 ||
    { tail -n 30 "$work/tests.log"; exit 1; }
LLVM_PROFILE_FILE="$work/profiles/tests/%p.profraw" \
    ctest --test-dir build-reach -R "$plain" >>"$work/tests.log" 2>&1 ||
    { tail -n 30 "$work/tests.log"; exit 1; }

echo "== seeds"
fuzz/seeds.sh build build-fuzz "$work/seeds"
max_len=$(cat "$work/seeds/max_len")
targets=()
for t in build-fuzz/fuzz_*; do [ -x "$t" ] && [ -f "$t" ] && targets+=("$(basename "$t")"); done
each=$((budget / ${#targets[@]}))
echo "== fuzzing ${#targets[*]} targets (${targets[*]}), $each s each, $jobs at a time"
for t in "${targets[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
    mkdir -p "$work/corpus/$t"
    cp "$work/seeds/$t"/* "$work/corpus/$t/"
    # The CPU seconds it used, user and system, by the shell's own timing.
    (
        cd "$work"
        TIMEFORMAT='%U %S'
        {
            time "$root/build-fuzz/$t" -max_total_time="$each" -max_len="$max_len" \
                -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$work/$t-" \
                "corpus/$t" >"$work/$t.log" 2>&1 ||
                echo "$t: stopped with a finding, see $work/$t.log" >&3
        } 3>&1 2>"$work/$t.time"
        awk '{ printf "%d\n", $1 + $2 }' "$work/$t.time" >"$work/$t.cpu"
    ) &
done
wait

echo "== replaying the corpora under coverage"
for t in "${targets[@]}"; do
    # Every input once (-runs=0 reads the corpus and stops), in a fresh folder.
    LLVM_PROFILE_FILE="$work/profiles/$t/%c%p.profraw" build-reach/"$t" -runs=0 \
        -max_len="$max_len" -artifact_prefix="$work/$t-replay-" "$work/corpus/$t" \
        >"$work/$t.replay.log" 2>&1 || true
done

# Lines executed (count > 0) of src/, as "file:line", from one set of profiles.
executed() {
    local name=$1
    shift
    "$profdata" merge -sparse -o "$work/$name.profdata" "$work/profiles/$name"/*.profraw
    local objects=()
    for o in "$@"; do objects+=(-object "$o"); done
    "$cov" export -format=lcov -instr-profile "$work/$name.profdata" "${objects[@]}" 2>/dev/null |
        awk -v root="$PWD/src/" '
            /^SF:/ { file = substr($0, 4); keep = index(file, root) == 1; file = substr(file, length(root) + 1) }
            keep && /^DA:/ { split(substr($0, 4), f, ","); if (f[2] > 0) print file ":" f[1] }' |
        sort -u >"$work/$name.lines"
}
executed tests build-reach/thoughtsmith_tests build-reach/thoughtsmith
for t in "${targets[@]}"; do executed "$t" "build-reach/$t"; done
cat "$work"/fuzz_*.lines | sort -u >"$work/fuzzers.lines"

{
    cpu=0
    for t in "${targets[@]}"; do
        used=$(cat "$work/$t.cpu" 2>/dev/null || echo 0)
        cpu=$((cpu + used))
        reached=$(comm -12 "$work/tests.lines" "$work/$t.lines" | wc -l)
        printf '%-18s %6d of %d tests lines  %5.1f %%  (%d CPU s)\n' "$t" "$reached" \
            "$(wc -l <"$work/tests.lines")" "$(echo "$reached $(wc -l <"$work/tests.lines")" |
                awk '{print 100 * $1 / $2}')" "$used"
    done
    reached=$(comm -12 "$work/tests.lines" "$work/fuzzers.lines" | wc -l)
    printf '%-18s %6d of %d tests lines  %5.1f %%  (%d CPU s)\n' "all fuzzers" "$reached" \
        "$(wc -l <"$work/tests.lines")" "$(echo "$reached $(wc -l <"$work/tests.lines")" |
            awk '{print 100 * $1 / $2}')" "$cpu"
    echo
    echo "per file, where the fuzzers miss lines the tests execute:"
    comm -23 "$work/tests.lines" "$work/fuzzers.lines" >"$work/missed.lines"
    awk -F: 'NR == FNR { tests[$1]++; next } { missed[$1]++ }
        END { for (f in missed) printf "  %-32s %4d of %4d missed  (%5.1f %% reached)\n", f, missed[f], tests[f], 100 * (tests[f] - missed[f]) / tests[f] }' \
        "$work/tests.lines" "$work/missed.lines" | sort -k2 -n -r
    echo "(the missed lines, file:line: $work/missed.lines)"
} | tee "$work/reach.txt"
