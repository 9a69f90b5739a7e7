#!/usr/bin/env bash
# Measures the game on the busiest sample save at the phone's size, through dunmere-play, and prints a table of
# what it costs. A benchmark, not a test: it asserts no time.
#
#   tools/benchmark.sh            the figures (about a minute)
#   tools/benchmark.sh --long     also objects and memory after 8 game hours against after 1 (several minutes)
#   tools/benchmark.sh --short    a quick pass over every measurement, for CI: checks that each one answers
#
# BUILD (default build/release) names the build folder, SAVE (default tests/saves/full) the save.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=normal
case "${1:-}" in
"") ;;
--long) mode=long ;;
--short) mode=short ;;
*) echo "usage: tools/benchmark.sh [--short | --long]" >&2 && exit 2 ;;
esac

build=${BUILD:-build/release}
save=${SAVE:-tests/saves/full}
play=$build/dunmere-play
size=720x1280
[[ -x $play ]] || { echo "no $play: build the release first" >&2 && exit 1; }
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

if [[ $mode == short ]]; then
    steps_seconds=20 bench_frames=3 early_seconds=60 late_seconds=120
else
    # Five seconds of drawn frames: the renderer's caches fill in the first, and a redraw that comes now and then
    # has its share of the rest.
    steps_seconds=600 bench_frames=300 early_seconds=3600 late_seconds=28800
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs a play script given on standard input and keeps the JSON lines it answers with. Any further arguments go
# before the game's: `xvfb-run ...` plays it in a real window.
run() {
    local name=$1
    shift
    cat >"$work/$name.play"
    if ! "$@" "$play" --from "${run_save:-$save}" --size "$size" ${1:+--window} "$work/$name.play" >"$work/$name.out" \
        2>"$work/$name.err"; then
        echo "benchmark: the $name run failed:" >&2
        tail -n 20 "$work/$name.out" "$work/$name.err" >&2
        exit 1
    fi
    grep '^{' "$work/$name.out" >"$work/$name.json" || true
}

# The value of KEY in line N (1-based) of a run's JSON lines.
field() {
    sed -n "${2}p" "$work/$1.json" | grep -o "\"$3\":[^,}]*" | cut -d: -f2
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.1f", a / b; else print "?" }'; }
percent() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%+.1f %%", 100 * (a - b) / b; else print "?" }'; }

# From launch to the start button: the start-up's fixed waits pass in game time, which runs unthrottled here, so the
# wall time of a run that only waits for the button is what lies beyond them (closing the game included).
launch_start=$(date +%s.%N)
run launch <<'EOF'
until StartBtn
EOF
launch_end=$(date +%s.%N)
launch_s=$(awk -v a="$launch_start" -v b="$launch_end" 'BEGIN { printf "%.2f", b - a }')

# Steps, undrawn, at 60 a second, with the game's own saves.
run steps <<EOF
start
stats
wait $steps_seconds
stats
EOF
game_s=$(field steps 2 game_seconds)
wall_s=$(field steps 2 wall_seconds)
p99=$(field steps 2 step_ms_p99)
p50=$(field steps 2 step_ms_p50)
writes=$(field steps 2 file_writes)

# The drawn frame at the default zoom, after the lot has settled; then the hire yard, entered by the car store's tap,
# with its customers about; then a roadside of the buy scenes in the same run, its first car coming down the road
# from where it is near enough to show large to where it is held for its dialog.
run frame <<EOF
start
wait 5
bench $bench_frames
stats
look Area_70000
tap Area_70000
until ReturnScene 20
wait 5
bench $bench_frames
tap ReturnScene
until BuyCarBtn 20
scene BuyCar
wait 4.5
bench $bench_frames
EOF
frame_ms=$(field frame 1 frame_ms)
frame_mean_ms=$(field frame 1 frame_mean_ms)
frame_p99=$(field frame 1 frame_ms_p99)
empty_ms=$(field frame 1 empty_frame_ms)
calls=$(field frame 1 draw_calls)
tris=$(field frame 1 triangles)
shadow_calls=$(field frame 1 shadow_draw_calls)
ui_calls=$(field frame 1 ui_draw_calls)
rss=$(field frame 2 rss_mb)
hireyard_ms=$(field frame 3 frame_ms)
hireyard_calls=$(field frame 3 draw_calls) hireyard_ui_calls=$(field frame 3 ui_draw_calls)
hireyard_tris=$(field frame 3 triangles)
roadside_ms=$(field frame 4 frame_ms)

# Scenes measured against the map's drawn frame of their own run: each play starts on the map, benches it, goes
# where its script says and benches again. Each adds "label|scene ms|map ms|draw calls|triangles" to the table.
over_map_rows=()
over_map() {
    local name=$1 label=$2
    { printf 'start\nwait 5\nbench %s\n' "$bench_frames" && cat && printf 'bench %s\n' "$bench_frames"; } | run "$name"
    local scene_ms map_ms
    map_ms=$(field "$name" 1 frame_ms) scene_ms=$(field "$name" 2 frame_ms)
    [[ -n $scene_ms && -n $map_ms ]] || { echo "benchmark: the $name run gave no frame" >&2 && exit 1; }
    over_map_rows+=("$label|$scene_ms|$map_ms|$(field "$name" 2 draw_calls)|$(field "$name" 2 triangles)")
}

# The identification stage: the inspected car on its stand with the popup over it, opened from the popup gallery,
# which sets up a car of known defects.
over_map identify "identification stage" <<EOF
scene PopupGallery
wait 0.5
tap OpenIdentifyBtn
until GameIdentifyCarPopup
wait 4
tap 60 480
wait 1
EOF

# The auction's sale room while the bidding runs, entered through the auction house's door.
over_map auction "the auction's sale room" <<EOF
tap SpBtn_Auction
until GameAuctionPopup 5
wait 1
tap EnterBtn
until BidBtn 20
wait 2
EOF

# The handbook open over the map from its button, its role panel and first cards in view.
over_map handbook "the handbook open over the map" <<EOF
tap SpBtn_Handbook1
until GameIllustratedHandbookPopup 5
wait 2
EOF

# The ten-draw's reveal: ten cards turning over in the staff popup, bought with gems.
over_map tendraw "a ten-draw's reveal over the map" <<EOF
tap SpBtn_Team
until GameGachaPopup 5
wait 1
tap Tab2
wait 0.5
set-saved ComCurrencyAm_Gem_1 2500.0
tap 10GemBox
until Card3 3
EOF

# The new-prop stage: a find from storage turning on its own stage, on the sample save whose storage holds finds.
run_save=tests/saves/props over_map newprop "the new-prop stage" <<EOF
tap NewPropBtn
until GameNewPropPopup 5
wait 2
EOF

# The developer's test scenes, each opened over the map and left to settle: the defect bench's car on its stage, the
# two brush benches and the crowd rings under their gliding camera.
over_map broken "the defect bench" <<EOF
scene TestBroken
wait 3
EOF
over_map paint "the brush bench" <<EOF
scene TestPaint
wait 2
EOF
over_map paintchange "the ring of brushes" <<EOF
scene TestPaintChange
wait 2
tap EnablePaintBtn
wait 1
EOF
over_map rings "the crowd rings" <<EOF
scene TestRoleRing
wait 3
EOF

# The same frames in a real window, where the empty frame too shows its picture: what a player's frame costs. Only
# where there is an X server to make (xvfb-run).
if command -v xvfb-run >/dev/null; then
    run window env -u SDL_VIDEODRIVER xvfb-run -a -s "-screen 0 ${size}x24" <"$work/frame.play"
    window_ms=$(field window 1 frame_ms)
    window_empty_ms=$(field window 1 empty_frame_ms)
fi

printf '%-58s %s\n' "figure" "measured"
printf '%-58s %s\n' "game time per wall time, undrawn, 60 steps/s, saves on" \
    "$(ratio "$game_s" "$wall_s") x ($game_s s in $wall_s s, $writes file writes)"
printf '%-58s %s\n' "slowest 1 % of steps over $steps_seconds game seconds" "$p99 ms (median $p50 ms)"
printf '%-58s %s\n' "drawn frame against empty frame, default zoom" \
    "$(ratio "$frame_ms" "$empty_ms") x ($frame_ms ms against $empty_ms ms; mean $frame_mean_ms ms, slowest 1 % $frame_p99 ms)"
[[ -n ${window_ms:-} ]] && printf '%-58s %s\n' "  the same in a real window (Xvfb)" \
    "$(ratio "$window_ms" "$window_empty_ms") x ($window_ms ms against $window_empty_ms ms)"
printf '%-58s %s\n' "the hire yard against the map's drawn frame" \
    "$(awk -v a="$hireyard_ms" -v b="$frame_ms" 'BEGIN { printf "%.2f", a / b }') x ($hireyard_ms ms against $frame_ms ms; $hireyard_calls draw calls ($hireyard_ui_calls of the interface), $hireyard_tris triangles)"
printf '%-58s %s\n' "a roadside of the buy scenes against the map's drawn frame" \
    "$(awk -v a="$roadside_ms" -v b="$frame_ms" 'BEGIN { printf "%.2f", a / b }') x ($roadside_ms ms against $frame_ms ms)"
printf '%-58s %s\n' "in view at the default zoom" \
    "$calls draw calls ($shadow_calls into the shadow map, $ui_calls of the interface), $tris triangles"
for row in "${over_map_rows[@]}"; do
    IFS='|' read -r label scene_ms map_ms scene_calls scene_tris <<<"$row"
    printf '%-58s %s\n' "$label against the map, same run" \
        "$(awk -v a="$scene_ms" -v b="$map_ms" 'BEGIN { printf "%.2f", a / b }') x ($scene_ms ms against $map_ms ms; $scene_calls draw calls, $scene_tris triangles)"
done
printf '%-58s %s\n' "launch to the start button beyond the fixed waits" "$launch_s s"
printf '%-58s %s\n' "memory with the map drawn" "$rss MB resident"

if [[ $mode != normal ]]; then
    # The lot's fill swings by a tenth or more as cars come and go, so each mark's own count stands beside the mean
    # of thirty samples over the stretch before it (half an hour in a long run): growth shows in both, the swing
    # mostly in the first.
    window=$((early_seconds / 2)) samples=30
    run hours < <(
        echo start
        echo "wait $((early_seconds - window))"
        for _ in $(seq $samples); do echo "wait $((window / samples))" && echo stats; done
        echo "wait $((late_seconds - early_seconds - window))"
        for _ in $(seq $samples); do echo "wait $((window / samples))" && echo stats; done
    )
    # The mean of KEY over the run's JSON lines FIRST to LAST.
    mean() {
        sed -n "${2},${3}p" "$work/hours.json" | grep -o "\"$1\":[^,}]*" | cut -d: -f2 |
            awk '{ s += $1; n++ } END { if (n) printf "%.1f", s / n }'
    }
    early=$samples late=$((2 * samples))
    objects1=$(field hours $early objects) rss1=$(field hours $early rss_mb) heap1=$(field hours $early heap_used_mb)
    objects8=$(field hours $late objects) rss8=$(field hours $late rss_mb) heap8=$(field hours $late heap_used_mb)
    free1=$(field hours $early heap_free_mb) free8=$(field hours $late heap_free_mb)
    mean_objects1=$(mean objects 1 $early) mean_objects8=$(mean objects $((early + 1)) $late)
    mean_heap1=$(mean heap_used_mb 1 $early) mean_heap8=$(mean heap_used_mb $((early + 1)) $late)
    printf '%-58s %s\n' "objects after $late_seconds against $early_seconds game seconds" \
        "$objects8 against $objects1 ($(percent "$objects8" "$objects1"))"
    printf '%-58s %s\n' "  means over the $window game seconds before each mark" \
        "$mean_objects8 against $mean_objects1 ($(percent "$mean_objects8" "$mean_objects1"))"
    printf '%-58s %s\n' "memory after $late_seconds against $early_seconds game seconds" \
        "$rss8 MB against $rss1 MB ($(percent "$rss8" "$rss1"))"
    printf '%-58s %s\n' "  of it the heap in use" "$heap8 MB against $heap1 MB ($(percent "$heap8" "$heap1"))"
    printf '%-58s %s\n' "  the heap in use, means over the window before each mark" \
        "$mean_heap8 MB against $mean_heap1 MB ($(percent "$mean_heap8" "$mean_heap1"))"
    printf '%-58s %s\n' "  heap held free by the allocator" "$free8 MB against $free1 MB"
fi

# Every figure must have been read; a missing one means a command's answer changed.
for v in "$game_s" "$wall_s" "$p99" "$frame_ms" "$hireyard_ms" "$roadside_ms" "$frame_mean_ms" "$frame_p99" "$empty_ms" "$calls" "$tris" "$rss" \
    ${window_ms+"$window_ms" "$window_empty_ms"} ${mean_objects8+"$mean_objects8" "$heap8" "$free8"}; do
    [[ -n $v && $v != null ]] || { echo "benchmark: a figure is missing" >&2 && exit 1; }
done
