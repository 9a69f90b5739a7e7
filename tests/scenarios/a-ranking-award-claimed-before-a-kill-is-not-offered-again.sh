#!/usr/bin/env bash
# a-ranking-award-claimed-before-a-kill-is-not-offered-again: first place tripled by a video pays three times the
# band's gems; the game goes to the background and is killed while the new band's rows are still dropping in. The
# next run keeps the gems, offers no award, and settles the player at the bottom of the new band.
set -euo pipefail
source "$(dirname "$0")/lib/kills.sh"
cp -r "$tests/saves/full/." "$data"

passes "the first run failed" 'start\nwait 2\nset-saved AssetMaxValue_Cash 1000000.0\ntap SpBtn_Ranking\nuntil GameRankingPopup 5\nwait 1.5\ntap CloseBtn\nuntil-gone GameRankingPopup 5\nwait 0.5\nset-saved AssetMaxValue_Cash 4000000.0\ntap SpBtn_Ranking\nuntil GameRankingPopup 5\nuntil Top1Content 5\nwait 2\nexpect-saved NowRankingTop == 0\ntap RvButton\nuntil AdCloseBtn 3\nuntil-gone RewardedAdvert 40\nwait 0.3\nexpect-saved ComCurrencyAm_Gem_1 == 650\nexpect-saved NowRankingTop == 5\nexpect-saved LestRankingTop == 0\naway 1\ncrash\n'
passes "after the restart" 'start\nwait 2\nexpect-saved ComCurrencyAm_Gem_1 == 650\nexpect-saved NowRankingLevel == 1\ntap SpBtn_Ranking\nuntil GameRankingPopup 5\nwait 3\nuntil-gone Top1Content 1\nexpect-saved NowRankingTop == 5\nexpect-saved LestRankingTop == 5\nexpect-saved ComCurrencyAm_Gem_1 == 650\n'
echo "the award was paid once and not offered again after the kill"
