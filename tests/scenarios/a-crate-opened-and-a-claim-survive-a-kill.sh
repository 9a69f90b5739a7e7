#!/usr/bin/env bash
# a-crate-opened-and-a-claim-survive-a-kill: a crate checked and opened and then killed before its content shows is
# found again after the restart with its hint and opens for nothing, so that neither the check's cash nor the
# crowbar is taken twice; a part's gems claimed just before a kill are paid once and not offered again.
set -euo pipefail
source "$(dirname "$0")/lib/data-folder.sh"

# Read from standard input the play goes on past a failure: each run's answers are checked for one.
run() {
    local out
    out=$("$play" --data "$data" "$@")
    if grep -q '^fail' <<<"$out"; then
        grep -v '^ok' <<<"$out" >&2
        return 1
    fi
}

run --from "$tests/saves/props" <<'PLAY'
set-saved ComCurrencyAm_Cash_1 1000000
set-saved ComCurrencyAm_Gem_1 50.0
start
wait 1
tap NewPropBtn
until GameNewPropPopup 5
wait 1
tap CheckBtn
wait 0.5
tap OpenBtn
wait 0.2
# What the frame of the opening handed to the disk is there before the kill.
away 0
crash
PLAY

run <<'PLAY'
expect-saved ComCurrencyAm_Cash_1 == 986000
expect-saved ComPowerNumKey_BoxTool == 1
start
wait 1
tap NewPropBtn
until GameNewPropPopup 5
wait 1
expect-text "A piece of the lucky badge is in there!"
until-gone CheckBtn 0.1
tap OpenBtn
until OkBtn 5
wait 0.5
tap OkBtn
until-gone GameNewPropPopup 5
wait 1
expect-saved ComCurrencyAm_Cash_1 == 986000
expect-saved ComPowerNumKey_BoxTool == 1
tap SpBtn_CollectProp
until GameCollectPropPopup 5
wait 1
tap PieceBtn@8
until GetBtn 3
wait 0.5
tap GetBtn
wait 0.2
away 0
crash
PLAY

run <<'PLAY'
expect-saved ComCurrencyAm_Gem_1 == 60
start
wait 1
tap SpBtn_CollectProp
until GameCollectPropPopup 5
wait 1
tap PieceBtn@8
until GameCollectRewardPopup 3
wait 0.5
until-gone GetBtn 0.1
expect-saved ComCurrencyAm_Gem_1 == 60
expect-saved ComPowerNumKey_BoxTool == 1
PLAY
echo "the crate's check and crowbar were taken once and its part's gems paid once across two kills"
