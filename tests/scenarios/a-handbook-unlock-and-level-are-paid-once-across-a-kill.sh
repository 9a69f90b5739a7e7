#!/usr/bin/env bash
# a-handbook-unlock-and-level-are-paid-once-across-a-kill: a card unlocked, then levelled, the game killed just after
# each: the next start holds the drawings spent, the level gained and the gems paid together or none of them, never
# a price without what it bought, and tapping the card again charges no second time.
set -euo pipefail
source "$(dirname "$0")/lib/kills.sh"

card=HandbookCard_10102/Face/LockContent/LvUpButton
open='start\nwait 2\ntap SpBtn_Handbook1\nuntil GameIllustratedHandbookPopup 5\nwait 1\n'
# The card's level, the drawings of its star and the gems, as the next start finds them.
state() { saved_now CarIllustratedHandbook_Lv_10102 DrawingSize_1 ComCurrencyAm_Gem_1; }

# The model is known and not unlocked; 46 drawings of its star and 100 gems.
passes "setting up" "start\nset-saved CarLock_10102 3\nset-saved CarIllustratedHandbook_Lv_10102 0\nset-saved DrawingSize_1 46\nset-saved ComCurrencyAm_Gem_1 100.0\nwait 4\n" \
    --from "$tests/saves/full"
expect_one_of "the card" "$(state)" "0 46 100"

killed 1 "${open}tap $card\nwait 1\nexpect-saved CarIllustratedHandbook_Lv_10102 == 1\n" >/dev/null
unlocked=$(state)
expect_one_of "the card" "$unlocked" "1 44 110" "0 46 100"

# The card's button again: an unlocked card opens its level-up popup, where one level is bought; a card that lost
# its unlock to the kill unlocks now, once.
first=""
[[ "$unlocked" == "1 44 110 " ]] || first="tap $card\nwait 1\n"
killed 1 "${open}${first}tap $card\nuntil GameIllustratedHandbookLvUpPopup 5\nwait 1\ntap GameIllustratedHandbookLvUpPopup/Panel/Body/Actions/LvUpButton\nwait 1\n" >/dev/null
levelled=$(state)
if [[ "$unlocked" == "1 44 110 " ]]; then
    expect_one_of "the card" "$levelled" "2 40 110" "1 44 110"
else
    expect_one_of "the card" "$levelled" "2 40 110" "1 44 110" "0 46 100"
fi
echo "the card stood at '$unlocked' after the unlock and at '$levelled' after the level: each paid once"
