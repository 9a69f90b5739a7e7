#!/usr/bin/env bash
# an-employee-level-up-is-paid-once-across-a-kill: the workshop's manager levelled up with the gems of the missing
# cards, then with cards and cash, the game killed just after each: the next start holds the level gained with the
# gems or the cards paid for it, or neither, never a price without its level.
set -euo pipefail
source "$(dirname "$0")/lib/kills.sh"

open='start\nwait 2\ntap Area_20000\nuntil GameAreaUpgradePopup2 5\nwait 1\ntap RoleIconBtn\nuntil GameGachaRoleLVPopup 3\nwait 1\n'
state() { saved_now SpecialEmployeeLv_10001 SpecialEmployeeCardConut_10001 ComCurrencyAm_Gem_1; }

# Level 2 with one card of four, and 100 gems: the three missing cards cost 45.
passes "setting up" "start\nset-saved SpecialEmployeeLv_10001 2\nset-saved SpecialEmployeeCardConut_10001 1\nset-saved ComCurrencyAm_Gem_1 100.0\nwait 4\n" \
    --from "$tests/saves/full"
expect_one_of "the employee" "$(state)" "2 1 100"

killed 2 "${open}tap GemLvUpBtn\nwait 1\nexpect-saved SpecialEmployeeLv_10001 == 3\n" >/dev/null
gems=$(state)
expect_one_of "the employee" "$gems" "3 0 55" "2 1 100"

# Eight cards for the next level by cards and cash: level 3 asks for eight.
printf "start\nset-saved SpecialEmployeeCardConut_10001 8\nwait 4\n" | run >/dev/null
if [[ "$gems" == "3 0 55 " ]]; then
    killed 2 "${open}tap LvUpBtn\nwait 1\n" >/dev/null
    cards=$(state)
    expect_one_of "the employee" "$cards" "4 0 55" "3 8 55"
fi
echo "the employee stood at '$gems' after the gems and at '${cards:-}' after the cards: each paid once"
