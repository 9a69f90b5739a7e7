#!/usr/bin/env bash
# an-auction-bought-out-is-charged-once-and-pays-its-sale-once: a double tap on the buy-out charges its price once,
# a double tap on the result button pays the car's sale once, and the player is back on the map.
set -euo pipefail
play="$1"
source "$(dirname "$0")/lib/auction-sale.sh"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

auction_save "$data" ScrapCarType=0 LastScrapCarType=1
play_open "$data"
enter_sale
must "until DirectBtn 30"
must "tap DirectBtn"
cmd "tap DirectBtn" || true
must "until ResultBtn 10"
must "wait 2.5"
must "tap ResultBtn"
cmd "tap ResultBtn" || true
must "until-gone ResultBtn 10"
on_map
cash=$(saved ComCurrencyAm_Cash_1)
play_close
check_paid_once "$cash"
[[ $(events game_battlemap '"auctionresult":"1"') == 1 ]] || fail "the won sale was not reported once"
echo "the buy-out cost $PAID once and the car sold on for $GOT once"
