#!/usr/bin/env bash
# an-erased-save-starts-a-new-game-and-leaves-other-files: the settings' erase in a debug build deletes the save and
# the record files of the game's own making, leaves what else lies in the data folder, and writes nothing more in
# that run (not even at its quit), so that the next start is a new game.
set -euo pipefail
source "$(dirname "$0")/lib/data-folder.sh"

cp -r "$tests/saves/midgame/." "$data/"
echo "a picture of the player's own" >"$data/holiday.png"
[[ -f "$data/carrecf.rec" ]] || fail "the sample save has no car record"

first=$("$play" --data "$data" --overlay "$tests/overlays/debug-mode" <<'PLAY' | grep -v '^ok$' || true
until GameDebugPopup 20
wait 0.5
tap CloseBtn
until-gone GameDebugPopup 5
start
until SettingBtn 10
wait 2
tap SettingBtn
until ResetBtn 5
wait 0.5
tap ResetBtn
wait 0.5
expect-text "Save erased. Start the game again for a new one."
saved BdAreaLv_10000
wait 10
PLAY
)
[[ $first == absent ]] || fail "the erasing run failed: $first"
for gone in PlayerDatas.data carrecf.rec slotrecf.rec itemrecf.rec preferences.json; do
    [[ ! -e "$data/$gone" ]] || fail "$gone is still there after the erase and the quit"
done
[[ -f "$data/holiday.png" ]] || fail "the erase took a file that the game did not make"
grep -q 'File \[\*.rec\] count 3' "$data/game.log" || fail "the erase did not report the three record files"

# The next start is a new game: the panel of a debug build holds the start before the opening state is applied.
second=$("$play" --data "$data" --overlay "$tests/overlays/debug-mode" <<'PLAY' | grep -v '^ok$' || true
until GameDebugPopup 20
saved BdAreaLv_10000
saved CarLock_10101
PLAY
)
[[ $second == $'absent\nabsent' ]] || fail "the next start is no new game: $second"
echo "the erase started a new game and left the other file"
