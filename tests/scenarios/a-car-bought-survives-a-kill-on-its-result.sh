#!/usr/bin/env bash
# a-car-bought-survives-a-kill-on-its-result: the game killed while the result of a purchase shows, before any
# regular save, still has the bought car in its car file on the next start.
set -euo pipefail
source "$(dirname "$0")/lib/data-folder.sh"

first=$(printf 'scene PopupGallery\nwait 0.5\ntap OpenPurchaseResultBtn\nuntil GameIdentifyFinishPopup 5\nwait 0.5\ncrash\n' |
    "$play" --data "$data" | grep -v '^ok$' || true)
[[ -z "$first" ]] || { printf 'the first run failed:\n%s\n' "$first" >&2; exit 1; }
grep -q '"Id":"10401"' "$data/carrecf.rec" || grep -q '"Id": "10401"' "$data/carrecf.rec" ||
    { echo "the bought car is not in the car file after the kill" >&2; exit 1; }
second=$(printf 'scene PopupGallery\nwait 0.5\nexpect-saved GameAllCarNumsKey >= 1\n' | "$play" --data "$data" | grep -v '^ok$' || true)
[[ -z "$second" ]] || { printf 'after the restart:\n%s\n' "$second" >&2; exit 1; }
echo "the bought car survived the kill"
