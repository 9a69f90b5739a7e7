#!/usr/bin/env bash
# a-ranking-award-claimed-before-a-kill-is-not-offered-again: first place tripled by a video pays three times the
# band's gems; the game goes to the background and is killed while the new band's rows are still dropping in. The
# next run keeps the gems, offers no award, and settles the player at the bottom of the new band.
set -euo pipefail
play="$1"
here=$(cd "$(dirname "$0")" && pwd)
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
cp -r "$here/../saves/full/." "$data"

run() {
    printf '%b' "$1" | SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$play" --data "$data" 2>/dev/null |
        grep -v '^ok$' || true
}
first=$(run 'start\nwait 2\nset-saved AssetMaxValue_Cash 1000000.0\ntap SpBtn_Ranking\nuntil GameRankingPopup 5\nwait 1.5\ntap CloseBtn\nuntil-gone GameRankingPopup 5\nwait 0.5\nset-saved AssetMaxValue_Cash 4000000.0\ntap SpBtn_Ranking\nuntil GameRankingPopup 5\nuntil Top1Content 5\nwait 2\nexpect-saved NowRankingTop == 0\ntap RvButton\nuntil AdCloseBtn 3\nuntil-gone RewardedAdvert 40\nwait 0.3\nexpect-saved ComCurrencyAm_Gem_1 == 650\nexpect-saved NowRankingTop == 5\nexpect-saved LestRankingTop == 0\naway 1\ncrash\n')
[[ -z "$first" ]] || { printf 'the first run failed:\n%s\n' "$first" >&2; exit 1; }
second=$(run 'start\nwait 2\nexpect-saved ComCurrencyAm_Gem_1 == 650\nexpect-saved NowRankingLevel == 1\ntap SpBtn_Ranking\nuntil GameRankingPopup 5\nwait 3\nuntil-gone Top1Content 1\nexpect-saved NowRankingTop == 5\nexpect-saved LestRankingTop == 5\nexpect-saved ComCurrencyAm_Gem_1 == 650\n')
[[ -z "$second" ]] || { printf 'after the restart:\n%s\n' "$second" >&2; exit 1; }
echo "the award was paid once and not offered again after the kill"
