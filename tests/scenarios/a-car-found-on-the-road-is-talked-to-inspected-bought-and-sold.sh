#!/usr/bin/env bash
# a-car-found-on-the-road-is-talked-to-inspected-bought-and-sold: from the map's buy button and the road list, the
# first road is entered for its fare under a double tap; of the three cars that pass two are let go (the exit
# confirmation, asked and declined between them, counts those still to try), and the owner of the third is talked to
# line by line until the stop panel. Stopped for stamina under a double tap, the car is turned
# by drags on the stand, three faults tapped on the car itself are asked about, the hood is opened on the engine bay,
# the papers are read with the kilometres the owner spoke of, and the car is bought under a double tap. Its
# result is closed and, the visit's cars being spent, the map comes back. The car is in the car file at once, waiting
# in the pipeline; some minutes of the lot later it has been sold and has left with its plates.
set -euo pipefail
source "$(dirname "$0")/lib/data-folder.sh"
cp -r "$tests/saves/midgame/." "$data/"

journey=$(cat <<'PLAY'
start
wait 2
expect-saved ComCurrencyAm_Cash_1 == 48000
expect-saved ComCurrencyAm_Gem_1 == 120
# The list, and the first road entered for its fare, tapped twice
tap BuyCarBtn
until GameBuyCarPopup 5
wait 1
expect-complete
tap EnterBtn
tap 493 369
until DialogOpenBtn 60
expect-saved ComCurrencyAm_Cash_1 == 47500
expect-saved BuyCarLevelId == Level_1
# The first car is let go at once, the second swapped for a video
wait 0.6
tap SkipDialogBtn
until NoBuyBtn 10
wait 0.5
tap NoBuyBtn
# The car let go no longer counts among those still to try
wait 0.3
tap ExitPerspectiveAffirmBtn
until ExitPerspectiveBtn 5
wait 0.5
expect-text "You can still try 2 cars here. Leave anyway?"
tap Row/CloseBtn
until-gone ExitPerspectiveBtn 5
until DialogOpenBtn 60
wait 0.6
tap SkipDialogBtn
until StopCarBtnNormalChangeRvBtn 10
wait 0.5
tap StopCarBtnNormalChangeRvBtn
until DialogOpenBtn 60
# The third owner is talked to line by line: the car, its age, its value and the chance
tap DialogOpenBtn
until DialogBtn 5
wait 1
expect-text Tolliver Parcel
tap DialogBtn
until DialogBtn 5
wait 1
expect-text 214K km
tap DialogBtn
until DialogBtn 5
wait 4
expect-text Bonus if you buy it
expect-complete
tap DialogBtn
until StopCarBtn 10
wait 0.3
# Stopped for stamina, paid once under a double tap
tap StopCarBtn
tap 200 1040
until IdentifyCar 10
expect-text Pulled over!
expect-saved ComPowerNumKey_Stamina == 32
wait 0.5
tap IdentifyCar
until GameIdentifyCarPopup 5
wait 3
expect-text Tolliver Parcel
expect-text Questions 5/5
# A press stops the idle turn; the scratch on its right side
tap 60 480
wait 1
tap 450 578
wait 0.4
expect-text It's filthy here.
tap AskBtn
wait 2.5
expect-text Questions 4/5
# Round to the back: the lamp dropped on the stand
drag 500 600 290 600
wait 2
tap 568 813
wait 0.4
tap AskBtn
wait 2.5
expect-text Questions 3/5
# Round to the left side: the leaf stuck on the door
drag 500 600 290 600
wait 2
tap 385 610
wait 0.4
tap AskBtn
wait 2.5
expect-text Questions 2/5
# Round to the front: the hood's own button opens the engine bay
drag 400 600 330 600
wait 2
drag 500 600 290 600
wait 2
tap 380 520
wait 3.5
expect-complete
# The papers: the owner, the years and the kilometres
tap CertificateBtn
wait 0.8
expect-text Papers
expect-text 10 years old
expect-text 214K km on the clock
expect-complete
tap CertificateRoot/CloseBtn
wait 0.5
# Bought under a double tap: the result comes once
tap BuyBtn
tap 360 1180
until GameIdentifyFinishPopup 10
until GoOnBtn 15
wait 5
expect-text Tolliver Parcel
expect-text 10 years
expect-complete
# Talking again is declined; the recruiting offer is closed
tap GoOnBtn
until OneMoreRoundBtn 5
wait 0.5
expect-complete
tap CloseBtn
until-gone GameIdentifyFinishPopup 5
until BuyCarBtn 30
expect-saved ComCurrencyAm_Cash_1 == 47500
expect-saved CarRandomListType == 0
expect-complete
PLAY
)
# Which cars pass follows the lot's traffic before the visit and the random source: this seed's third car stops.
out=$(printf '%s\n' "$journey" | "$play" --seed 3 --data "$data" | grep -v '^ok$' || true)
[[ -z "$out" ]] || { printf 'the visit failed:\n%s\n' "$out" >&2; exit 1; }

# The bought car: the one record with a purchase price, waiting or at work in the pipeline.
bought=$(python3 - "$data/carrecf.rec" <<'PY'
import json, sys
cars = json.load(open(sys.argv[1]))["AllCarDic"]
found = [k for k, c in cars.items() if c["Id"] == "10111" and c["BuyPrice"] > 0 and c["State"] in (2, 3)]
print(found[0] if len(found) == 1 else "")
PY
)
[[ -n "$bought" ]] || { echo "the bought car is not waiting or at work in the car file" >&2; exit 1; }

# A record leaves the car file only when its car drives off the lot sold.
out=$(printf 'start\nwait 300\nexpect-saved GameAllLicenseCarKey >= 1\nexpect-complete\n' | "$play" --data "$data" |
    grep -v '^ok$' || true)
[[ -z "$out" ]] || { printf 'on the map later:\n%s\n' "$out" >&2; exit 1; }
python3 - "$data/carrecf.rec" "$bought" <<'PY' || { echo "the bought car was not sold" >&2; exit 1; }
import json, sys
sys.exit(1 if sys.argv[2] in json.load(open(sys.argv[1]))["AllCarDic"] else 0)
PY
echo "the bought car went through the lot and was sold"
