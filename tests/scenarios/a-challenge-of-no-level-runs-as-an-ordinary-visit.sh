#!/usr/bin/env bash
# a-challenge-of-no-level-runs-as-an-ordinary-visit: a save whose running challenge names no level of the sheets still
# opens the roadside, which brings its cars as an ordinary visit does, with the owner's talk, and the saved list kind
# falls back to the dealer-level road list.
set -euo pipefail
source "$(dirname "$0")/lib/data-folder.sh"
cp -r "$tests/saves/challenge/." "$data/"
sed -i 's/"ChallengeLevel":"Level_1"/"ChallengeLevel":"Level_99"/' "$data/PlayerDatas.data"
grep -q '"ChallengeLevel":"Level_99"' "$data/PlayerDatas.data" || { echo "the sample save has no running challenge" >&2; exit 1; }

out=$("$play" --data "$data" <<'SCRIPT' | grep -v '^ok$' || true
start
scene BuyCar
until DialogOpenBtn 60
expect-saved CarRandomListType == 0
expect-complete
SCRIPT
)
[[ -z "$out" ]] || { printf '%s\n' "$out" >&2; exit 1; }
echo "the visit ran as an ordinary one"
