#!/usr/bin/env bash
# a-claim-killed-at-once-keeps-its-payout-with-it: the game killed in the frame after an achievement's claim and
# after a task's claim comes back with each claim and its payout together: claimed and paid, never one without the
# other, and a claim that reached the disk is not offered again.
set -euo pipefail
play="$1"
source "$(dirname "$0")/lib/tasks.sh"

# The saved amount of a currency, 0 when it was never written.
amount() {
    local v
    v=$(saved "ComCurrencyAm_$1_1")
    [[ $v == absent ]] && v=0
    printf '%s' "${v%.*}"
}

play_open "$data"
new_game_with_takings
# A new game's cards are the asset sheet's opening amount, not saved until they change: give them a saved count, and
# let it reach the disk, which the save's writer does in real time, before the claim.
must "set-saved ComCurrencyAm_RecruitCard_1 3.0"
cards=$(amount RecruitCard)
for _ in $(seq 100); do
    grep -q '"ComCurrencyAm_RecruitCard_1":3' "$data/PlayerDatas.data" && break
    must "wait 0.1"
    sleep 0.1
done
grep -q '"ComCurrencyAm_RecruitCard_1":3' "$data/PlayerDatas.data" || fail "the cards' count never reached the disk"
must "tap SpBtn_Achievement"
must "until GameAchievementPopup 5"
must "wait 1"
must "tap GetBtn@5"
must "crash"
play_close

play_open "$data"
start_past_calendar
must "wait 2"
state=$(saved TaskState_5017)
now=$(amount RecruitCard)
if [[ $state == 4 ]]; then
    [[ $now == $((cards + 1)) ]] || fail "the achievement is claimed but paid $((now - cards)) cards"
else
    [[ $state == 3 && $now == "$cards" ]] || fail "the achievement is in state $state with $((now - cards)) cards paid"
fi
must "expect-complete"
play_close

# The current task, its target reached, claimed from its popup and killed in the next frame.
play_open "$data"
must "set-saved TaskState_1001 3"
must "set-saved TaskProgress_1001 3"
start_past_calendar
must "wait 2.5"
cash=$(amount Cash)
must "tap SpBtn_Task"
must "until GetRewardBtn 5"
must "wait 0.5"
must "tap GetRewardBtn"
must "crash"
play_close

play_open "$data"
start_past_calendar
must "wait 2"
state=$(saved TaskState_1001)
now=$(amount Cash)
if [[ $state == 4 ]]; then
    [[ $now == $((cash + 7500)) && $(saved Game_CurTaskId) == 1002 ]] ||
        fail "the task is claimed but paid $((now - cash)) cash, and the next task is $(saved Game_CurTaskId)"
else
    [[ $state == 3 && $now == "$cash" ]] || fail "the task is in state $state with $((now - cash)) cash paid"
fi
play_close
echo "each claim and its payout came back together"
