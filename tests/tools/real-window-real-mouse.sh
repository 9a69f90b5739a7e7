#!/usr/bin/env bash
# The game opens a real window on an X server and answers a real mouse click there: the script driver shows its run
# in a window while xdotool clicks the test scene's button through the X server, as a player's mouse would.
set -euo pipefail
play="$1"
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "needs Xvfb and xdotool"; exit 1; }
work=$(mktemp -d)
# The server picks a display no one else holds and writes its number, so that a parallel run never takes ours.
Xvfb -displayfd 4 -screen 0 1280x1024x24 >/dev/null 2>&1 4>"$work/display" &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 300); do
    [[ -s "$work/display" ]] && break
    sleep 0.1
done
[[ -s "$work/display" ]] || { echo "the X server did not start"; exit 1; }
display=":$(tr -d '[:space:]' <"$work/display")"
export DISPLAY="$display" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
# A busy machine may take a while to bring up the server and the game: these are bounds, not delays.
for _ in $(seq 100); do
    xdotool getmouselocation >/dev/null 2>&1 && break
    sleep 0.1
done
# The X server's GL driver is unloaded before the process ends and leaves allocations that no suppression can name;
# this test is about the window and the mouse, and leaks are checked by every other test.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# The driver waits in real time while the mouse is moved and clicked, then reads the labels.
mkfifo "$work/in"
DISPLAY="$display" "$play" --window <"$work/in" >"$work/out" 2>&1 &
exec 3>"$work/in"
echo "scene Test" >&3
echo "until TapButton 10" >&3
for _ in $(seq 600); do
    window=$(xdotool search --name "Dunmere" 2>/dev/null | head -1 || true)
    [[ -n "$window" ]] && break
    sleep 0.2
done
[[ -n "$window" ]] || { echo "no window appeared; the game said:"; tail -n 20 "$work/out"; exit 1; }
sleep 2
# The button sits at 360, 1120 of a 720 x 1280 view: scale to the window's own size.
eval "$(xdotool getwindowgeometry --shell "$window")"
x=$((WIDTH * 360 / 720))
y=$((HEIGHT * 1120 / 1280))
xdotool mousemove --window "$window" "$x" "$y" click 1
sleep 0.5
printf 'wait 0.5\nexpect-text Taps 1\n' >&3
exec 3>&-
wait %2 || true
cat "$work/out"
grep -q "^fail" "$work/out" && exit 1
tail -1 "$work/out" | grep -q "^ok$"
