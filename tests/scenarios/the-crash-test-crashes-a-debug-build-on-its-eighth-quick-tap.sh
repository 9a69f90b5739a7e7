#!/usr/bin/env bash
# the-crash-test-crashes-a-debug-build-on-its-eighth-quick-tap: in a debug build eight quick taps on the settings'
# crash test take the touch away and count down from five, and the game then crashes on purpose; a build that is
# not in debug mode has no crash test at all.
set -euo pipefail
source "$(dirname "$0")/lib/data-folder.sh"

opening='start
until SettingBtn 10
wait 2
tap SettingBtn
until GameSettingPopup 5
wait 0.5'

taps=""
for _ in 1 2 3 4 5 6 7 8; do taps+=$'tap CrashBtn\nwait 0.2\n'; done
set +e
out=$(printf '%s\n%s\n%s\n' "until GameDebugPopup 20
wait 0.5
tap CloseBtn
until-gone GameDebugPopup 5
$opening" "$taps" 'expect-text "Crashing on purpose!"
wait 8
expect-text never' | "$play" --data "$data" --from "$tests/saves/midgame" --overlay "$tests/overlays/debug-mode" 2>&1)
status=$?
set -e
# A signal's status, or 1 where the sanitizers report the fault and end the process themselves.
((status != 0)) || fail "the debug build did not crash: $(tail -3 <<<"$out")"
! grep -q '^fail: ' <<<"$out" || fail "the crash test failed before its crash: $(grep '^fail: ' <<<"$out")"
grep -q 'Crash test: ' "$data/game.log" || fail "the crash left no line naming its kind"

rm -rf "${data:?}"/*
out=$(printf '%s\nbuttons\n' "$opening" | "$play" --data "$data" --from "$tests/saves/midgame" | grep -v '^ok$' || true)
! grep -q CrashBtn <<<"$out" || fail "a build not in debug mode shows the crash test"
echo "the crash test crashed the debug build and hides elsewhere"
