#!/usr/bin/env bash
# an-achievement-is-claimed-once-and-opens-its-next-step: a new game brings back two hours of takings, which passes
# the first cash achievement; its row in the achievements popup is claimed with a double tap, pays its gems and
# card once, and shows the next step of cash earned; a row not yet done answers with a note and pays nothing.
set -euo pipefail
play="$1"
source "$(dirname "$0")/lib/tasks.sh"

play_open "$data"
new_game_with_takings
[[ $(saved TaskState_5017) == 3 ]] || fail "two hours' takings did not pass the first cash achievement"
must "tap SpBtn_Achievement"
must "until GameAchievementPopup 5"
must "wait 1"
must 'expect-text "Money Maker I"'
# The first row, selling, is not done: a note, and nothing paid.
must "tap GetBtn"
must 'expect-text "Not finished yet. Keep going!"'
# Rows: selling, repairs, washes, stops, cash.
must "tap GetBtn@5"
must "tap GetBtn@5"
must "wait 0.5"
[[ $(saved TaskState_5017) == 4 ]] || fail "the cash achievement is not claimed"
[[ $(saved TaskState_5018) == 1 ]] || fail "the next cash achievement did not open"
must 'expect-text "Money Maker II"'
must "expect-complete"
must "tap GameAchievementPopup/Panel/CloseBtn"
must "until-gone GameAchievementPopup 3"
play_close

[[ $(events game_moneyflow 成就奖励) == 2 ]] || fail "the achievement paid $(events game_moneyflow 成就奖励) times for its two rewards"
n=$(grep '"name":"game_task"' "$data/events.jsonl" | grep '"taskid":"5017"' | grep -c '"taskresult":"2"' || true)
[[ $n == 1 ]] || fail "the achievement was claimed $n times"
echo "the achievement paid once and its next step opened"
