#!/usr/bin/env bash
# Quitting from the map, as closing the window does, leaves leave type 1 and the time of leaving in the save, and the
# next start of the same data folder counts no first start again.
set -euo pipefail
play="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf 'start\nwait 1\n' | "$play" --data "$work" >/dev/null
grep -q '"GameOfflineType":1' "$work/PlayerDatas.data" || { echo "no leave type 1 after quitting" >&2; exit 1; }
grep -q '"GameOfflineTime":"06/15/2026 10:00:' "$work/PlayerDatas.data" || { echo "no time of leaving" >&2; exit 1; }
[[ $(grep -c '"Game_first_start"' "$work/events.jsonl") -ge 1 ]] || { echo "no first start" >&2; exit 1; }
before=$(grep -c '"Game_first_start"' "$work/events.jsonl")
printf 'start\n' | "$play" --data "$work" >/dev/null
after=$(grep -c '"Game_first_start"' "$work/events.jsonl")
[[ "$before" == "$after" ]] || { echo "a later start counted as the first" >&2; exit 1; }
grep -q '"Game_end"' "$work/events.jsonl" || { echo "no end event" >&2; exit 1; }
echo "quitting leaves type 1"
