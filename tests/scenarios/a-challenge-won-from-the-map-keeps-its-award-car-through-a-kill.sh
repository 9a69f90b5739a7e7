#!/usr/bin/env bash
# a-challenge-won-from-the-map-keeps-its-award-car-through-a-kill: the map's challenge button opens the winding list,
# the first card's go button enters its roadside for free, the owner's lines lead to a choice, the expert finds every
# defect that lowers the price, and the result names the award car. The game killed on that result still owns the
# car on the next start, where its card offers the challenge again and the button's red point has moved on.
set -euo pipefail
source "$(dirname "$0")/lib/data-folder.sh"
cp -r "$tests/saves/full/." "$data/"

# The script is fed as it runs: the kill comes once the owned car has reached the disk, as the save is written by a
# thread of its own that game time does not wait for.
first=$({
    cat <<'SCRIPT'
start
wait 1
tap SpBtn_Challenge
until GameChallengeLevelPopup 5
wait 1
expect-text The Heron test
expect-complete
tap GoLevelBtn
until ChallengeDialogBtn 60
wait 1
expect-text Rex Wang
tap ChallengeDialogBtn
wait 0.5
tap ChallengeDialogBtn
until ChallengeDialogOption1 5
expect-complete
tap ChallengeDialogOption1
wait 0.5
tap ChallengeDialogBtn
wait 0.5
tap ChallengeDialogBtn
until ChallengeButton 5
tap ChallengeButton
until GameIdentifyCarPopup 5
wait 2
tap RvCheckBtn
wait 25
expect-text Questions 0/5
tap BuyBtn
until GameIdentifyFinishPopup 10
wait 3
expect-text Pellam Skipper Ace
expect-complete
SCRIPT
    for _ in $(seq 300); do
        grep -qs "CarRental_IsLock_10212_1" "$data/PlayerDatas.data" && break
        sleep 0.1
    done
    echo crash
} | "$play" --data "$data" | grep -v '^ok$' || true
)
[[ -z "$first" ]] || { printf 'the first run failed:\n%s\n' "$first" >&2; exit 1; }
second=$("$play" --data "$data" <<'SCRIPT' | grep -v '^ok$' || true
start
wait 1
expect-saved CarRental_IsLock_10212_1 == 1
tap SpBtn_Challenge
until GameChallengeLevelPopup 5
wait 1
expect-text Play again
SCRIPT
)
[[ -z "$second" ]] || { printf 'after the restart:\n%s\n' "$second" >&2; exit 1; }
echo "the award car survived the kill"
