#!/usr/bin/env bash
# Two runs with one seed play the same game, whether or not frames are drawn; another seed plays another.
set -euo pipefail
play="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run() { # seed, then what to do between the steps of play; prints the labels at the end
    local seed="$1" draw="$2"
    printf 'scene Test\nwait 1.5\n%btap TapButton\nwait 2.25\n%bwait 1.5\ntexts\n' "$draw" "$draw" | "$play" --seed "$seed" | grep $'\t'
}
quiet=$(run 5 "")
drawn=$(run 5 "shot $work/a.png\n")
other=$(run 6 "")
[[ "$quiet" == "$drawn" ]] || { printf 'drawn and undrawn runs differ:\n%s\n---\n%s\n' "$quiet" "$drawn" >&2; exit 1; }
[[ "$quiet" != "$other" ]] || { echo "another seed played the same game" >&2; exit 1; }
grep -q "Taps 1" <<<"$quiet" || { echo "the tap was not counted" >&2; exit 1; }
echo "same seed, same game"
