#!/usr/bin/env bash
# dunmere-play answers as play scripts rely on: each command by its lines and then ok or fail, a script stopping at
# its first failure with its line number, standard input going on after one, and one copy per data folder.
set -euo pipefail
play="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

check() { # what, expected, actual
    [[ "$2" == "$3" ]] || { printf 'FAILED: %s\nexpected:\n%s\ngot:\n%s\n' "$1" "$2" "$3" >&2 && exit 1; }
}

# Standard input: every command is answered, and a failure does not end the run.
got=$(printf '\n# a comment\nbogus\nkey Space\nkey Nope\nwait -1\ndrag 10 10 200 300\nstats\nwait 2\nstats\n' |
    "$play" | sed 's/"wall_seconds".*//')
check "answers on standard input" $'fail: unknown command bogus\nok\nfail: no key named Nope\nfail: usage: wait SECONDS
ok\n{"game_seconds":0.267,\nok\nok\n{"game_seconds":2.0,\nok' "$got"

# A script stops at its first failure, naming the line, with status 1.
printf 'wait 0.1\n# a comment\n\nkey Nope\nwait 1\n' >"$work/stops.play"
status=0
got=$("$play" "$work/stops.play" 2>"$work/stderr") || status=$?
check "a script stops at its first failure" $'ok\nfail: no key named Nope' "$got"
check "its exit status" 1 "$status"
check "its line" "$work/stops.play:4: no key named Nope" "$(cat "$work/stderr")"

# A shot is a PNG of the asked size (width and height sit at bytes 16 to 23).
echo "shot $work/frame.png" | "$play" --size 90x160 >/dev/null
check "the shot's size" "0000005a000000a0" "$(od -An -tx1 -j16 -N8 "$work/frame.png" | tr -d ' \n')"

# A bad clock is a usage error.
status=0
"$play" --clock "2026-06-15 10:00" </dev/null 2>/dev/null || status=$?
check "a bad --clock" 2 "$status"

# A second copy on the same data folder says so and ends.
mkdir "$work/data"
sleep 10 | "$play" --data "$work/data" >/dev/null &
first=$!
for _ in $(seq 50); do [[ -e "$work/data/game.log" ]] && break; sleep 0.1; done
status=0
"$play" --data "$work/data" </dev/null 2>"$work/stderr" >/dev/null || status=$?
kill "$first" 2>/dev/null || true
check "a second copy's status" 1 "$status"
check "a second copy's line" "dunmere: another copy of the game is already running on $work/data" "$(cat "$work/stderr")"
echo "dunmere-play answers as documented"
