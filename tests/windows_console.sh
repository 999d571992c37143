#!/bin/sh
# The Windows game at a real console: Wine started inside tmux gives it one, with the
# console's own line mode. Plays the title menu, lights the cell, edits a command with
# Left and Backspace, brings it back with Up, checks "café", "Жук" and "漢字" come back
# whole, and ends the game with Ctrl-C, which must end it as it ends any console program
# (0xC000013A).
#   windows_console.sh WINE-RUN THOUGHTSMITH.EXE
# Exit status: 0 passed, 1 failed, 77 skipped (no tmux).
set -u
run=$1
exe=$2
command -v tmux >/dev/null 2>&1 || { echo "tmux not found: the console test is skipped"; exit 77; }

work=$(mktemp -d "${TMPDIR:-/tmp}/thoughtsmith-console.XXXXXX")
socket=thoughtsmith-console-$$
t() { tmux -L "$socket" "$@"; }
finish() {
  t kill-server 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT

fail() {
  echo "FAILED: $1" >&2
  echo "--- the console:" >&2
  t capture-pane -p -t game >&2 2>/dev/null
  exit 1
}

# Waits (up to 30 s) until the console shows `text` at least `count` times.
await() {
  text=$1
  count=${2:-1}
  i=0
  while [ "$i" -lt 300 ]; do
    shown=$(t capture-pane -p -t game -S -200 2>/dev/null | grep -cF -- "$text")
    [ "${shown:-0}" -ge "$count" ] && return 0
    [ -e "$work/status" ] && [ "$text" != "$(cat "$work/status")" ] && fail "the game ended before '$text'"
    sleep 0.1
    i=$((i + 1))
  done
  fail "the console never showed '$text' $count time(s)"
}

# Wine gives its Unix parent the low byte of the Windows exit status: 0xC000013A is 58.
LANG=C.UTF-8 t -u new-session -d -s game -x 100 -y 40 \
  "LANG=C.UTF-8 '$run' '$exe'; echo \"status \$?\" > '$work/status.new'; mv '$work/status.new' '$work/status'; sleep 60"
await "3. Quit"
t send-keys -t game 1 Enter
await "Now choose your destiny"
t send-keys -t game 3 Enter
await "Dungeon cell"
t send-keys -t game -l "cast illuminate"
t send-keys -t game Enter
await "Ah, much better!"
# "cafxé", then Left to before "é" and Backspace over the "x".
t send-keys -t game -l "eat cafxé"
t send-keys -t game Left BSpace Enter
await "You eat the café"
# Up brings the line back from the console's history.
t send-keys -t game Up Enter
await "You eat the café" 2
# Cyrillic and CJK text, whatever the console's code page.
for word in "Жук" "漢字"; do
  t send-keys -t game -l "eat $word"
  t send-keys -t game Enter
  await "You eat the $word"
done
t send-keys -t game C-c
i=0
while [ ! -e "$work/status" ] && [ "$i" -lt 100 ]; do
  sleep 0.1
  i=$((i + 1))
done
[ -e "$work/status" ] || fail "Ctrl-C did not end the game"
[ "$(cat "$work/status")" = "status 58" ] || fail "Ctrl-C ended the game with $(cat "$work/status"), not 0xC000013A (58)"
echo "the console test passed: menu, an edited line, history, café, Жук, 漢字, Ctrl-C"
