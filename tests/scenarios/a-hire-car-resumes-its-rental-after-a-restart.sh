#!/usr/bin/env bash
# a-hire-car-resumes-its-rental-after-a-restart: a car out on hire is as far into its rental after a restart two
# hours later as when the game closed, and runs on from there: no rent accrues while the game is closed.
set -euo pipefail
source "$(dirname "$0")/lib/data-folder.sh"

numbers() { grep -E '^[0-9.]+$' | tr '\n' ' '; }
first=$(printf 'start\nwait 20\nsaved CarRental_Now_Schedule_10701_1\n' |
    "$play" --data "$data" --from "$tests/saves/rental" | numbers)
second=$(printf 'saved CarRental_Now_Schedule_10701_1\nstart\nwait 10\nsaved CarRental_Now_Schedule_10701_1\n' |
    "$play" --data "$data" --clock "06/15/2026 12:00:00" | numbers)
read -r closed <<<"$first"
read -r reopened resumed <<<"$second"
[[ -n "${closed:-}" && -n "${reopened:-}" && -n "${resumed:-}" ]] || { echo "no phase read: '$first' '$second'" >&2; exit 1; }
# The sample starts 300 s into the rental (closing may let one last tick through); the first run ran some 25 s. The second resumes from there and adds only
# the seconds it ran itself, not the two hours between.
awk -v a="$closed" -v r="$reopened" -v b="$resumed" 'BEGIN {
    if (a < 310 || a > 340) { printf "the first run stopped %s s into the rental\n", a; exit 1 }
    if (r < a || r > a + 1) { printf "the rental stood at %s s when closed and at %s s when opened again\n", a, r; exit 1 }
    if (b < a + 10 || b > a + 30) { printf "after the restart %s s, from %s\n", b, a; exit 1 }
    printf "the rental stood at %s s and resumed to %s s\n", a, b }'
