#!/bin/sh
# Writes the benchmark session to standard output: play, the first circle, then in the dark
# cell eight commands repeated to 100,000 commands (or $1), then quit.
#   bench/make_session.sh > session.txt
set -eu
commands=${1:-100000}
printf '1\n1\n'
awk -v n="$commands" 'BEGIN {
    split("look room|time|talk guard|stats|look prisoner|eat bread|help|kill rat", c, "|")
    for (i = 0; i < n; i++) print c[i % 8 + 1]
}'
printf 'quit\n'
