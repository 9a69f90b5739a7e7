#!/usr/bin/env bash
# the-first-win-of-an-ace-car-leads-into-the-hire-yard: an ace lot bought out owns its rental car at the sale,
# costs its price once, and its result button leads into the hire yard (to the map while the game has none).
set -euo pipefail
play="$1"
source "$(dirname "$0")/lib/auction-sale.sh"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# Every third lot is an ace car.
auction_save "$data" UpdateAuctionNum=2
play_open "$data"
enter_sale
car=$CAR
ace=$ACE
[[ $ace -ge 0 ]] || fail "the lot $car is no ace car"
must "until DirectBtn 30"
# The board names the ace, as its door did, not the model it is made from.
ace_name=$(grep "^car_rental_name_${car}_$ace=" "$here/../../../resources/language_en.txt" | cut -d= -f2-)
[[ -n $ace_name ]] || fail "the ace ${car}_$ace has no name in the language table"
must "texts"
grep -q "PriceBoard/[^	]*	$ace_name\$" <<<"$ANSWER" || fail "the board does not name the ace \"$ace_name\": $(grep PriceBoard <<<"$ANSWER")"
must "tap DirectBtn"
must "until ResultBtn 10"
[[ $(saved "CarRental_IsLock_${car}_$ace") == 1 ]] || fail "the rental car ${car}_$ace is not owned at the sale"
[[ $(saved "AuctionRareCarNum$car") == 1 ]] || fail "the ace's win is not counted"
must "wait 2.5"
must "tap ResultBtn"
cmd "tap ResultBtn" || true
must "until-gone ResultBtn 10"
if has_scene CarRental; then
    # Its booth shows it owned and on hire.
    must "until BoothUI_${car}_$ace/RentalContent 15"
    yard="the hire yard at its booth"
else
    # No hire yard in this build: the result leads back to the map.
    on_map
    yard="the map, as the game has no hire yard yet"
fi
play_close
[[ $(events game_moneyflow 竞拍车辆扣除) == 1 ]] || fail "the ace was charged $(events game_moneyflow 竞拍车辆扣除) times"
[[ $(events game_moneyflow 竞拍获得) == 0 ]] || fail "an ace first won is not sold on"
[[ $(events game_battlemap) == 1 ]] || fail "the sale was reported $(events game_battlemap) times"
echo "the ace ${car}_$ace is owned and its result led into $yard"
