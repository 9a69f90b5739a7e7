#!/usr/bin/env bash
# an-auction-lost-charges-nothing-and-reports-once: the player watches the computers bid, at 30, 60 and 120 steps
# a second; the sale ends every time, a computer wins, nothing is charged or paid, the result button leads back to
# the map and the sale is reported once, as lost.
set -euo pipefail
play="$1"
source "$(dirname "$0")/lib/auction-sale.sh"

for rate in 30 60 120; do
    data=$(mktemp -d)
    auction_save "$data"
    play_open "$data" --rate "$rate"
    enter_sale
    must "until BidBtn 30"
    must "until ResultBtn 90"
    # The result takes taps once the hammer's pause is over.
    must "wait 2.5"
    [[ $(saved ComCurrencyAm_Cash_1) == 1000000 ]] || fail "at $rate steps a second the lost sale took cash"
    must "tap ResultBtn"
    cmd "tap ResultBtn" || true
    must "until-gone ResultBtn 10"
    on_map
    must "tap AllBuildingBtn"
    must "until GameAllBuildingPopup 5"
    play_close
    [[ $(events game_moneyflow 竞拍) == 0 ]] || fail "at $rate steps a second a lost sale moved cash"
    [[ $(events game_battlemap) == 1 ]] || fail "at $rate steps a second the sale was reported $(events game_battlemap) times"
    [[ $(events game_battlemap '"auctionresult":"0"') == 1 ]] || fail "the lost sale was not reported as lost"
    rm -rf "$data"
done
echo "every lost sale ended, charged nothing and was reported once"
