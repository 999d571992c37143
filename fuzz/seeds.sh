#!/usr/bin/env bash
# The fuzz targets' seeds, from the tests:
#   fuzz/seeds.sh BUILD FUZZ_BUILD OUT
# BUILD is a native build with the tests (its thoughtsmith_replay and thoughtsmith_tests),
# FUZZ_BUILD the build of the fuzz targets. For each target fuzz_NAME there, OUT/fuzz_NAME
# gets its seeds:
#   from the title menu (fuzz_game, fuzz_console_fd, and any target not named below): the
#     session scripts, tests/fuzz_cases, and every game the in-process tests play
#   fuzz_anywhere: every game the tests play from a room of a prepared world
#   fuzz_terminal: the title-menu seeds typed at a plain terminal (80x24, UTF-8,
#     xterm-256color, no signal: see fuzz/fuzz_terminal.cpp)
# A test's input longer than 64 KiB (a pasted megabyte) is left out: it would make every
# mutation of it slow, and its one long line teaches nothing a short one does not.
# OUT/max_len holds the length of the longest seed, or 8192 if that is more: libFuzzer's
# -max_len, which must cut none of them.
set -euo pipefail
build=$1 fuzz_build=$2 out=$3
root=$(dirname "$(dirname "$(realpath "$0")")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/game"
for script in "$root"/tests/sessions/*.txt; do
    "$build/thoughtsmith_replay" --seed "$script" "$work/game/$(basename "$script" .txt)"
done
cp "$root"/tests/fuzz_cases/* "$work/game/"
THOUGHTSMITH_SEEDS="$work/tests" "$build/thoughtsmith_tests" --gtest_brief=1 > "$work/tests.log" 2>&1 ||
    { cat "$work/tests.log"; exit 1; }
cp "$work/tests/game/"* "$work/game/"

mkdir -p "$work/terminal"
for seed in "$work/game/"*; do
    { printf '\005\004\000\000'; cat "$seed"; } > "$work/terminal/$(basename "$seed")"
done

rm -rf "$out"
mkdir -p "$out"
for target in "$fuzz_build"/fuzz_*; do
    [ -x "$target" ] && [ -f "$target" ] || continue
    name=$(basename "$target")
    case $name in
        fuzz_anywhere) from=$work/tests/anywhere ;;
        fuzz_terminal) from=$work/terminal ;;
        *) from=$work/game ;;
    esac
    mkdir -p "$out/$name"
    find "$from" -type f -size -65537c -exec cp -t "$out/$name/" {} +
done
longest=$(find "$out" -type f -name '*' ! -name max_len -printf '%s\n' | sort -n | tail -n 1)
echo $(( longest > 8192 ? longest : 8192 )) > "$out/max_len"
