#!/usr/bin/env bash
# an-expert-stop-and-check-buy-a-car-after-a-free-second-try: with the collection sets of the free second stop and
# the free renegotiation unlocked, a stop paid with stamina under a double tap fails, the set's notice shows and the
# car is tried again for nothing; that fails as well, and the car is let go. The next car is stopped by the expert
# for a video, inspected by the rewarded expert check and bought; its perfect grade offers no renegotiation, pays its
# gems once although the way back is tapped twice, and the map comes back.
set -euo pipefail
source "$(dirname "$0")/lib/data-folder.sh"
cp -r "$tests/saves/no-stops/." "$data/"
python3 - "$data/PlayerDatas.data" <<'PY'
import json, sys
store = json.load(open(sys.argv[1]))
for kit in ("50003", "50004"):
    store["AllIntDatas"]["CollectPropState_" + kit] = 2
json.dump(store, open(sys.argv[1], "w"), separators=(",", ":"))
PY

out=$("$play" --data "$data" <<'PLAY' | grep -v '^ok$' || true
start
scene BuyCar
until DialogOpenBtn 40
wait 0.6
tap SkipDialogBtn
until StopCarBtn 10
wait 0.3
tap StopCarBtn
tap 200 1040
until CollectPropContent 10
expect-text "Lucky charm: one more try for free!"
until StopCarLoseBtn_B 15
expect-saved ComPowerNumKey_Stamina == 47
expect-saved CollectPropTakeNum_50003 == 1
wait 0.5
tap StopCarLoseBtn_B
until DialogOpenBtn 40
wait 0.6
tap SkipDialogBtn
until StopCarRvBtn 10
wait 0.5
tap StopCarRvBtn
until IdentifyCar 20
expect-saved ComPowerNumKey_Stamina == 47
wait 0.5
tap IdentifyCar
until GameIdentifyCarPopup 10
wait 4
tap RvCheckBtn
wait 20
expect-complete
tap BuyBtn
until GameIdentifyFinishPopup 10
until BackBtn 15
wait 0.5
expect-text "Perfect inspection!"
expect-complete
tap BackBtn
tap 360 1076
until-gone GameIdentifyFinishPopup 5
until BuyCarBtn 30
wait 1
expect-saved ComCurrencyAm_Gem_1 == 52
expect-saved CarRandomListType == 0
expect-complete
PLAY
)
[[ -z "$out" ]] || { printf '%s\n' "$out" >&2; exit 1; }
echo "the free second try, the expert's stop and check and the purchase each counted once"
