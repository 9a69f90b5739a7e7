#!/usr/bin/env bash
# an-auction-won-by-bidding-charges-the-last-bid-once: the player outbids the computers, tapping the bid button
# twice each time, until they stop at their target; the player wins, is charged the final price once and is paid
# the car's sale once.
set -euo pipefail
play="$1"
source "$(dirname "$0")/lib/auction-sale.sh"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

auction_save "$data" LastScrapCarType=1
play_open "$data"
enter_sale
must "until BidBtn 30"
# The bid button takes a tap only while a computer holds the lot; a tap that it refuses answers fail.
for _ in $(seq 1 90); do
    cmd "until ResultBtn 0.5" && break
    cmd "tap BidBtn" || true
    cmd "tap BidBtn" || true
done
must "until ResultBtn 15"
must "wait 2.5"
must "tap ResultBtn"
must "until-gone ResultBtn 10"
on_map
cash=$(saved ComCurrencyAm_Cash_1)
play_close
check_paid_once "$cash"
echo "won by bidding for $PAID, charged once, sold on for $GOT"
