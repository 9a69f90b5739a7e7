#!/usr/bin/env bash
# an-auction-left-early-charges-nothing-and-gives-the-map-back: the player bids, then leaves by the back button a
# moment later; nothing is charged, even if the hammer would have fallen during the switch, the map takes taps
# again, and the sale is reported once, as "auctionresult" 1.
set -euo pipefail
play="$1"
source "$(dirname "$0")/lib/auction-sale.sh"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

auction_save "$data"
play_open "$data"
enter_sale
must "until DirectBtn 30"
# The buy-out would sell a second later; the player leaves first.
must "tap DirectBtn"
must "wait 0.8"
must "tap BackBtn"
cmd "tap BackBtn" || true
must "until-gone BidBtn 10"
must "wait 3"
[[ $(saved ComCurrencyAm_Cash_1) == 1000000 ]] || fail "leaving early charged cash"
on_map
must "tap AllBuildingBtn"
must "until GameAllBuildingPopup 5"
play_close
[[ $(events game_moneyflow 竞拍) == 0 ]] || fail "leaving early moved cash"
[[ $(events game_battlemap) == 1 ]] || fail "leaving early was reported $(events game_battlemap) times"
[[ $(events game_battlemap '"auctionresult":"1"') == 1 ]] || fail "leaving early is reported as auctionresult 1"
echo "the sale left early charged nothing, and the map answered"
