#!/usr/bin/env bash
# a-new-games-first-three-tasks-are-claimed-in-order-and-pay-once: in a new game and through taps alone, the task
# bar's way there takes the player to the wash bay, whose upgrades bring the pressure washer to level 3; the task
# is claimed with a double tap, then five cars are washed and the show bays upgraded by the same way. Each task is
# claimed once, in the sheet's order, and each pays its cash and gems once.
set -euo pipefail
play="$1"
source "$(dirname "$0")/lib/tasks.sh"

# Waits up to SECONDS for the task ID to be claimable, as its bar's red point shows.
claimable() {
    for _ in $(seq $(($2 / 10))); do
        [[ $(saved TaskState_$1) == 3 ]] && return 0
        must "wait 10"
    done
    fail "task $1 is not done after $2 s: state $(saved TaskState_$1)"
}

# Opens the task popup from the bar and claims the current task with two quick taps.
claim() {
    must "tap SpBtn_Task"
    must "until GetRewardBtn 5"
    must "wait 0.5"
    # The second tap lands while the first claim's second runs.
    must "tap GetRewardBtn"
    must "tap GetRewardBtn"
    must "wait 1.5"
    must "tap GameRewardTaskPopup/Panel/CloseBtn"
    must "until-gone GameRewardTaskPopup 3"
    must "wait 2.5"
}

# Takes the task's way there, which opens the building's popup with the camera on it, and holds its upgrade.
upgrade_there() {
    must "tap SpBtn_Task"
    must "until GoToBtn 5"
    must "wait 0.5"
    must "tap GoToBtn"
    must "until UpgradeBtn 5"
    must "wait 0.5"
    must "hold UpgradeBtn $1"
    must "wait 0.5"
    # A shortage offer may have come up over it; the building's popup comes back once it closes.
    if cmd "tap GameRvEventLimitSizePopup/Panel/CloseBtn"; then
        must "until-gone GameRvEventLimitSizePopup 5"
        must "until GameAreaUpgradePopup2/Panel/CloseBtn 3"
        must "wait 0.5"
    fi
    must "tap GameAreaUpgradePopup2/Panel/CloseBtn"
    must "until-gone GameAreaUpgradePopup2 3"
    # A level gained meanwhile is announced once the popups are gone.
    if cmd "until CollectBtn 3"; then
        must "wait 0.5"
        must "tap CollectBtn"
        must "until-gone GameLevelRewardPopup 5"
    fi
    # The display fades back in and takes taps again.
    must "wait 2.5"
}

play_open "$data"
new_game_with_takings

[[ $(saved Game_CurTaskId) == 1001 ]] || fail "a new game's first task is $(saved Game_CurTaskId)"
must 'expect-text "Bring Pressure washer to level 3"'
upgrade_there 8
[[ $(saved TaskState_1001) == 3 ]] || fail "the pressure washer's task is not done: $(saved TaskState_1001)"
claim
[[ $(saved TaskState_1001) == 4 && $(saved Game_CurTaskId) == 1002 ]] || fail "the first claim did not move on"

# Five cars through the wash bay.
claimable 1002 900
claim
[[ $(saved TaskState_1002) == 4 && $(saved Game_CurTaskId) == 1003 ]] || fail "the second claim did not move on"

upgrade_there 4
[[ $(saved TaskState_1003) == 3 ]] || fail "the show bays' task is not done: $(saved TaskState_1003)"
claim
[[ $(saved TaskState_1003) == 4 && $(saved Game_CurTaskId) == 1004 ]] || fail "the third claim did not move on"
must "expect-complete"
play_close

for id in 1001 1002 1003; do
    n=$(grep '"name":"game_task"' "$data/events.jsonl" | grep "\"taskid\":\"$id\"" | grep -c '"taskresult":"2"' || true)
    [[ $n == 1 ]] || fail "task $id was claimed $n times"
done
[[ $(events game_moneyflow 任务奖励) == 6 ]] || fail "three claims paid $(events game_moneyflow 任务奖励) times"
echo "three tasks claimed in order, each paid once"
