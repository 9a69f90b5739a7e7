#!/usr/bin/env bash
# a-bid-short-of-cash-holds-the-sale-until-its-offer-closes: with cash for the entry but not for a raise, the bid
# button opens the cash offer and the sale's clock stands while it is open; closing it lets the sale run on to its
# end, and nothing is charged.
set -euo pipefail
play="$1"
source "$(dirname "$0")/lib/auction-sale.sh"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

CASH=4500 auction_save "$data" LastScrapCarType=1
play_open "$data"
enter_sale
must "until DirectBtn 30"
# A computer has bid by now; the raise over it costs more than the player holds.
must "wait 1.5"
must "tap BidBtn"
must "until GameRvEventLimitSizePopup 5"
! cmd "until ResultBtn 90" || fail "the sale ended while the cash offer was open"
must "tap GameRvEventLimitSizePopup/Panel/CloseBtn"
must "until ResultBtn 90"
[[ $(saved ComCurrencyAm_Cash_1) == 4500 ]] || fail "the short bid took cash"
play_close
[[ $(events game_moneyflow 竞拍) == 0 ]] || fail "the short bid moved cash"
echo "the clock stood while the offer was open and ran on once it closed"
