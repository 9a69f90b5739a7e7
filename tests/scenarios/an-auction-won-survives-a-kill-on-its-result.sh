#!/usr/bin/env bash
# an-auction-won-survives-a-kill-on-its-result: the game killed on the result screen keeps what the sale booked: an
# ace car first won stays owned with its win counted, and a plain car's sale, not yet claimed by the result button,
# is paid once when the map is next reached.
set -euo pipefail
play="$1"
source "$(dirname "$0")/lib/auction-sale.sh"

# Wins the lot by its buy-out and kills the game on the result screen once the save on disk holds `$1`, which the
# sale asks to be written at once: the game stands still meanwhile, so no later regular save can bring it there.
win_and_kill() {
    local booked="$1"
    enter_sale
    car=$CAR
    ace=$ACE
    must "until DirectBtn 30"
    must "tap DirectBtn"
    must "until ResultBtn 10"
    must "wait 0.1"
    for _ in $(seq 1 50); do
        grep -q "$booked" "$DATA/PlayerDatas.data" && break
        sleep 0.1
    done
    grep -q "$booked" "$DATA/PlayerDatas.data" || fail "the sale's booking $booked did not reach the disk"
    printf 'crash\n' >&"${GAME[1]}"
    wait "$GAME_PID" 2>/dev/null || true
}

# An ace car: every third lot.
data=$(mktemp -d)
auction_save "$data" UpdateAuctionNum=2
play_open "$data"
win_and_kill '"AuctionRareCarNum[0-9]*":1'
[[ $ace -ge 0 ]] || fail "the lot $car is no ace car"
play_open "$data"
must start
must "wait 1"
[[ $(saved "CarRental_IsLock_${car}_$ace") == 1 ]] || fail "the ace ${car}_$ace won before the kill is not owned"
[[ $(saved "AuctionRareCarNum$car") == 1 ]] || fail "the ace's win before the kill is not counted"
play_close
rm -rf "$data"

# A plain car: its sale is owed at the kill and paid at the next start, once.
data=$(mktemp -d)
auction_save "$data" LastScrapCarType=1
play_open "$data"
win_and_kill '"AuctionUnclaimedSellPrice":[1-9]'
owed=$(grep -o '"AuctionUnclaimedSellPrice":[0-9]*' "$data/PlayerDatas.data" | cut -d: -f2 || true)
[[ -n "$owed" && "$owed" -gt 0 ]] || fail "the sale's payout was not saved before the kill"
paid=$(moved 竞拍车辆扣除)
play_open "$data"
must start
must "wait 1"
must "wait 1"
[[ $(saved AuctionUnclaimedSellPrice) == 0 ]] || fail "the payout owed is still owed after the restart"
[[ $(saved ComCurrencyAm_Cash_1) == $((1000000 - paid + owed)) ]] || fail "cash after the restart is not the price and the payout"
must "wait 2"
play_close
play_open "$data"
must start
must "wait 1"
[[ $(saved ComCurrencyAm_Cash_1) == $((1000000 - paid + owed)) ]] || fail "the payout was paid again"
play_close
rm -rf "$data"
echo "the ace stayed owned and the plain car's payout of $owed was paid once after the kill"
