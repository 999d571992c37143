#!/usr/bin/env bash
# The README's speed figures for one built game:
#   bench/measure.sh build-release/thoughtsmith
# plays the session of bench/make_session.sh through it and prints instructions a command
# (valgrind's callgrind), the fastest of fifteen runs interleaved with cat moving the same
# input and output bytes, write and writev calls through a pipe (strace), and start-up time
# and peak memory beside a C++ hello world.
set -euo pipefail
game=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
commands=100000
runs=15

"$here/make_session.sh" "$commands" > "$work/session"
"$game" < "$work/session" > "$work/output"
echo "session: $(wc -c < "$work/session") bytes in, $(wc -c < "$work/output") bytes out"

if command -v valgrind > /dev/null; then
    valgrind --tool=callgrind --callgrind-out-file="$work/cg" "$game" < "$work/session" > /dev/null 2>&1
    total=$(awk '/^summary:/ {print $2}' "$work/cg")
    echo "instructions: $total, $((total / commands)) a command"
fi

# Wall time in microseconds of the last timed command; each command is run directly by
# this shell, so the game and cat pay the same start-up of a process.
us() { echo $((${t1/./} - ${t0/./})); }
best_game=999999999 best_cat=999999999
for ((i = 0; i < runs; i++)); do
    t0=$EPOCHREALTIME; "$game" < "$work/session" > /dev/null; t1=$EPOCHREALTIME
    t=$(us); ((t < best_game)) && best_game=$t
    t0=$EPOCHREALTIME; cat "$work/session" "$work/output" > /dev/null; t1=$EPOCHREALTIME
    t=$(us); ((t < best_cat)) && best_cat=$t
done
echo "fastest of $runs interleaved runs: game ${best_game} us, cat ${best_cat} us, ratio $(awk -v a="$best_game" -v b="$best_cat" 'BEGIN {printf "%.2f", a / b}')"

if command -v strace > /dev/null; then
    strace -c -f -e trace=write,writev -o "$work/strace" "$game" < "$work/session" | cat > /dev/null
    awk '$NF == "write" {w = $4} $NF == "writev" {v = $4}
         END {printf "calls through a pipe: write %d, writev %d\n", w, v}' "$work/strace"
fi

# Start-up (the title menu, then quit) and peak memory beside a C++ hello world.
printf '#include <iostream>\nint main() { std::cout << "hello\\n"; }\n' > "$work/hello.cpp"
c++ -O2 -o "$work/hello" "$work/hello.cpp"
printf '3\n\n' > "$work/quit"
best_start=999999999 best_hello=999999999
for ((i = 0; i < runs; i++)); do
    t0=$EPOCHREALTIME; "$game" < "$work/quit" > /dev/null; t1=$EPOCHREALTIME
    t=$(us); ((t < best_start)) && best_start=$t
    t0=$EPOCHREALTIME; "$work/hello" < "$work/quit" > /dev/null; t1=$EPOCHREALTIME
    t=$(us); ((t < best_hello)) && best_hello=$t
done
echo "start-up, fastest of $runs: game ${best_start} us, hello world ${best_hello} us"
peak() { /usr/bin/time -f %M "$@" 2>&1 > /dev/null | tail -n 1; }
echo "peak memory (KiB): session $(peak "$game" < "$work/session"), title and quit $(peak "$game" < "$work/quit"), hello world $(peak "$work/hello" < /dev/null)"
