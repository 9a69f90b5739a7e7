#!/usr/bin/env bash
# a-ten-draw-killed-during-its-reveal-keeps-its-cards-and-its-price: the game is killed while the ten cards of a
# draw are still turning over. The next run has the price taken once, the list's pointer ten further on, and the
# ten cards among the employees' cards; a ten-draw after that takes the next ten ids.
set -euo pipefail
source "$(dirname "$0")/lib/kills.sh"
cp -r "$tests/saves/full/." "$data"

open='start\nwait 2\ntap SpBtn_Team\nuntil GameGachaPopup 5\nwait 1\ntap Tab2\nwait 0.5\n'
passes "the first run failed" "${open}set-saved ComCurrencyAm_RecruitCard_1 0.0\nset-saved ComCurrencyAm_Gem_1 2500.0\ntap 10GemBox\nuntil Card3 3\nexpect-saved ComCurrencyAm_Gem_1 == 1500\nexpect-saved ExpertGachaList_Pointer == 10\ncrash\n"
cards=$(saved_now ExpertGachaList)
passes "after the restart" "${open}expect-saved ComCurrencyAm_Gem_1 == 1500\nexpect-saved ExpertGachaList_Pointer == 10\ntap 10GemBox\nuntil EndGet 12\nexpect-saved ComCurrencyAm_Gem_1 == 500\nexpect-saved ExpertGachaList_Pointer == 20\n"
after=$(saved_now ExpertGachaList)
[[ "$cards" == "$after" ]] || { printf 'the saved list changed across the restart\n' >&2; exit 1; }
echo "the ten-draw was charged once and its list ran on after the kill"
