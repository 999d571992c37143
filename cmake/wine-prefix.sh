#!/bin/sh
# The Wine prefix of the Windows build's tests, in a temporary folder whose name is kept
# in STATE:
#   wine-prefix.sh make STATE    makes it (about 5 s)
#   wine-prefix.sh start STATE   makes it where there is none, and keeps its server up
#   wine-prefix.sh end STATE     ends its server and removes it
# With WINEPREFIX set, that prefix is the caller's: start only keeps its server up, end
# leaves it alone.
set -eu
what=$1
state=$2
export WINEDEBUG=-all

make_prefix() {
  folder=$(mktemp -d "${TMPDIR:-/tmp}/thoughtsmith-wine.XXXXXX")
  # wineboot leaves services running that inherit its output streams: a log file, not a
  # pipe, or whoever reads that pipe waits for them.
  if ! WINEPREFIX=$folder/prefix setarch "$(uname -m)" -R wineboot --init >"$folder/wineboot.log" 2>&1; then
    cat "$folder/wineboot.log" >&2
    rm -rf "$folder"
    exit 1
  fi
  printf '%s\n' "$folder" >"$state"
}

case $what in
  make)
    make_prefix
    ;;
  start)
    if [ -z "${WINEPREFIX:-}" ]; then
      [ -s "$state" ] && [ -d "$(cat "$state")/prefix" ] || make_prefix
      WINEPREFIX=$(cat "$state")/prefix
      export WINEPREFIX
    fi
    echo "Wine prefix: $WINEPREFIX"
    # The server and the services a first program starts live on after this script, with
    # the output streams they inherit: not CTest's pipe, or it waits for them. A server
    # that would end once idle (the one that made the prefix) cannot be made to stay: end
    # it, then start one that stays, and a first program to start the services.
    exec >>"${state%.path}.log" 2>&1 </dev/null
    wineserver -k || true
    wineserver -w
    wineserver -p
    setarch "$(uname -m)" -R wine cmd /c exit 0
    ;;
  end)
    [ -z "${WINEPREFIX:-}" ] || exit 0
    [ -s "$state" ] || exit 0
    folder=$(cat "$state")
    WINEPREFIX=$folder/prefix wineserver -k || true
    # The server takes a moment to go; its socket folder goes with the prefix.
    WINEPREFIX=$folder/prefix wineserver -w || true
    rm -rf "$folder" "$state"
    ;;
  *)
    echo "usage: wine-prefix.sh make|start|end STATE" >&2
    exit 2
    ;;
esac
