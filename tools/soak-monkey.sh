#!/usr/bin/env bash
# The monkey: random taps, drags and zooms over every sample save, one seed a run. A run passes when the game
# neither crashes, hangs nor reports through the sanitizers, and when afterwards every open popup closes by its own
# buttons, every scene the monkey wandered into leads back to the map by its own, and the map still opens a
# building's popup to a tap.
#
#   tools/soak-monkey.sh            50 seeds of 20 game minutes on the sanitizer build (under an hour at JOBS=4)
#   tools/soak-monkey.sh --short    5 seeds (one a save) of 90 game seconds on the release build, and on the
#                                   sanitizer build when there is one, for CI
#
# Sourced, it only defines soak_monkey (taking the same argument). BUILDS (default: build/sanitize for the long
# form) names the build folders, SEEDS the count of seeds, FIRST_SEED the first, MINUTES the game minutes of
# each run, JOBS the runs at once (3), TIMEOUT the wall seconds a run may take before it counts as hung. A failing
# run keeps its script, output and data folder under KEEP (build/monkey-failures).

soak_monkey_saves=(opening midgame full staff shops)

# A building every sample save has, and what its popup shows, for the tap on the map at the end of a run.
soak_monkey_building=Area_10000
soak_monkey_answer=UpgradeBtn

# Writes the play script of one run: the monkey, then the checks that the game is still whole.
soak_monkey_script() {
    local seconds=$1
    cat <<EOF
start
monkey $seconds
close-popups
back-to-map
look $soak_monkey_building
tap $soak_monkey_building
until $soak_monkey_answer 10
close-popups
expect-complete
EOF
}

# One run: BUILD SAVE SEED SECONDS TIMEOUT KEEP. Prints one line; its status tells whether it passed.
soak_monkey_run() {
    local build=$1 save=$2 seed=$3 seconds=$4 limit=$5 keep=$6
    local dir
    dir=$(mktemp -d)
    soak_monkey_script "$seconds" >"$dir/run.play"
    local status=0
    timeout --kill-after=10 "$limit" "$build/dunmere-play" --data "$dir/data" --from "tests/saves/$save" \
        --seed "$seed" "$dir/run.play" >"$dir/out.txt" 2>"$dir/err.txt" || status=$?
    local why=
    if ((status == 124 || status == 137)); then
        why="hung (no end after $limit s)"
    elif grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$dir/err.txt"; then
        why="sanitizer: $(grep -m1 -E 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$dir/err.txt")"
    elif ((status != 0)); then
        why="exit $status: $(grep -m1 -E '^(fail|line)' "$dir/out.txt" || tail -n 1 "$dir/err.txt")"
    fi
    if [[ -z $why ]]; then
        echo "ok   $build $save seed $seed"
        rm -rf "$dir"
        return 0
    fi
    local kept
    kept="$keep/$(basename "$build")-$save-$seed"
    rm -rf "$kept" && mkdir -p "$keep" && mv "$dir" "$kept"
    echo "FAIL $build $save seed $seed: $why (kept in $kept)"
    return 1
}

soak_monkey() {
    local seeds minutes builds
    case "${1:-}" in
    "") seeds=${SEEDS:-50} minutes=${MINUTES:-20} builds=${BUILDS:-build/sanitize} ;;
    --short)
        seeds=${SEEDS:-5} minutes=${MINUTES:-1.5}
        builds=${BUILDS:-build/release$([[ -x build/sanitize/dunmere-play ]] && echo " build/sanitize" || true)}
        ;;
    *) echo "usage: tools/soak-monkey.sh [--short]" >&2 && return 2 ;;
    esac
    local first=${FIRST_SEED:-1} jobs=${JOBS:-3} keep=${KEEP:-build/monkey-failures}
    local seconds
    seconds=$(awk -v m="$minutes" 'BEGIN { printf "%d", m * 60 }')
    export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
    export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tools/sanitize.supp:print_suppressions=0}

    local build runs=() failed=0
    for build in $builds; do
        [[ -x $build/dunmere-play ]] || { echo "monkey: no $build/dunmere-play: build it first" >&2 && return 1; }
        # Under the sanitizers the game runs several times slower.
        local limit=${TIMEOUT:-$([[ $build == *sanitize* ]] && echo $((seconds * 2 + 600)) || echo $((seconds / 4 + 300)))}
        local seed
        for ((seed = first; seed < first + seeds; ++seed))
        do
            runs+=("$build ${soak_monkey_saves[$((seed % ${#soak_monkey_saves[@]}))]} $seed $seconds $limit")
        done
    done
    local line results
    results=$(mktemp)
    for line in "${runs[@]}"; do
        while (($(jobs -rp | wc -l) >= jobs)); do wait -n || true; done
        # shellcheck disable=SC2086
        (soak_monkey_run $line "$keep" | tee -a "$results") &
    done
    wait
    failed=$(grep -c '^FAIL' "$results" || true)
    echo "monkey: ${#runs[@]} runs of $minutes game minutes, $failed failed"
    rm -f "$results"
    ((failed == 0))
}

if [[ ${BASH_SOURCE[0]} == "$0" ]]; then
    set -euo pipefail
    cd "$(dirname "$0")/.."
    soak_monkey "$@"
fi
