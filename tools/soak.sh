#!/usr/bin/env bash
# Plays the game hard against its data folder and checks that no save is ever lost. Each part prints what it did and
# one summary line; the script fails at the first part that found a fault.
#
#   tools/soak.sh kills     killed (SIGKILL) at random moments of play, then started again: every time the four
#                           files parse, the game reaches the map, and the level and unlocks last written are there
#   tools/soak.sh damage    damaged data folders (cut, emptied, bytes flipped, wrong types, members of the wrong
#                           type, numbers past every range, unknown ids, bad dates, nesting a hundred thousand deep,
#                           a pipe or a folder in a file's place): the game always reaches the map, an unreadable
#                           file is always kept aside, byte for byte, and what was readable stays; a file it may not
#                           read stops the game with its message and every file as it was
#   tools/soak.sh disk      a data folder that is full, then one that cannot be written: the game plays on, logs
#                           it, leaves the old files whole, and saves once it can
#   tools/soak.sh clock     the clock set back a day and forward a year: nothing negative, nothing overflowing
#   tools/soak.sh monkey    random play across the sample saves (its own block below)
#   tools/soak.sh all       every part in turn
#
# --short (after the part) runs each briefly, for CI. BUILD (default build/release) names the build folder, JOBS
# (default 3) how many games run at once, KILLS and FOLDERS override the counts. The damage part is meant for the
# sanitizer build as well: BUILD=build/sanitize tools/soak.sh damage, where a saved number past the range of the
# whole number it is turned into stops the game with a report.
set -euo pipefail
cd "$(dirname "$0")/.."

part=${1:-}
short=0
[[ ${2:-} == --short ]] && short=1
build=${BUILD:-build/release}
play=$build/dunmere-play
soak=$build/save-soak
parallel=${JOBS:-3}
saves=(midgame full shops staff opening)
[[ -x $play && -x $soak ]] || { echo "no $play or $soak: build the release first" >&2 && exit 1; }
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
# For a sanitizer build (BUILD=build/sanitize): the known leaks of the system's libraries are not the game's.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tools/sanitize.supp:print_suppressions=0}

work=$(mktemp -d)
trap 'umount "$work/disk" 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
    echo "soak: $*" >&2
    exit 1
}

# A fresh data folder holding sample save $2, at $1.
fresh() {
    rm -rf "$1" && mkdir -p "$1" && cp -r "tests/saves/$2/." "$1/"
}

# Runs the game on folder $1 with the play script on standard input and the options after $1; keeps the script and
# what it answered beside the folder ($1.play, $1.out, $1.err), and fails (printing its tail) unless it passed.
play_on() {
    local dir=$1
    shift
    cat >"$dir.play"
    if ! "$play" --data "$dir" "$@" "$dir.play" >"$dir.out" 2>"$dir.err"; then
        echo "soak: a run on $dir failed:" >&2
        tail -n 15 "$dir.out" "$dir.err" >&2
        return 1
    fi
}

# --- kills ---------------------------------------------------------------------------------------------------------

# One chain of kills on one sample save: play, kill at a random moment, check what is on disk, start again and
# compare, and go on from there.
kill_chain() {
    local chain=$1 count=$2 save=${saves[$(($1 % ${#saves[@]}))]} dir=$work/kills-$1 i pid
    fresh "$dir" "$save"
    for ((i = 0; i < count; i++)); do
        printf 'start\nmonkey 3600\n' >"$dir.monkey"
        "$play" --data "$dir" --seed "$((chain * 1000 + i))" --rate 20 "$dir.monkey" >/dev/null 2>&1 &
        pid=$!
        # Anywhere from the loading screen to well into play.
        sleep "$((RANDOM % 12)).$((RANDOM % 10))"
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        "$soak" check "$dir" >"$dir.expected" || fail "kill $i of chain $chain ($save): a file does not parse"
        {
            echo "until StartBtn 120"
            sed 's/^\([^ ]*\) \(.*\)$/expect-saved \1 == \2/' "$dir.expected"
            echo "start"
            echo "wait 3"
        } | play_on "$dir" || fail "kill $i of chain $chain ($save): the game did not start on what was written"
        echo "kill $i of chain $chain ($save): survived, $(wc -l <"$dir.expected") values as written"
    done
}

kills() {
    local total=${KILLS:-200} chain pids=()
    ((short)) && total=${KILLS:-6}
    for ((chain = 0; chain < parallel; chain++)); do
        kill_chain "$chain" $(((total + parallel - 1 - chain) / parallel)) &
        pids+=($!)
    done
    for pid in "${pids[@]}"; do wait "$pid" || fail "kills: a chain failed"; done
    echo "kills: $total of $total survived"
}

# --- damage --------------------------------------------------------------------------------------------------------

# Damages folder $1 from sample save $2 by seed $1's number and plays it to the map; checks that what was unreadable
# was kept byte for byte, that what was put in a file's place was moved aside, and that what must survive did. A
# file the game may not read must stop it at the start, naming the file, with every file as it was.
damage_one() {
    local n=$1 save=${saves[$(($1 % ${#saves[@]}))]} dir=$work/damage-$1 name what
    fresh "$dir" "$save"
    "$soak" damage "$n" "$dir" >"$dir.how"
    what="damaged folder $n ($save, $(grep damaged "$dir.how" | tr '\n' ';'))"
    # -a copies a pipe as a pipe and a link as a link, without reading either.
    mkdir -p "$dir.before" && cp -a "$dir"/. "$dir.before/"
    if name=$(sed -n 's/^forbidden //p' "$dir.how") && [[ -n $name ]]; then
        printf 'start\nwait 5\n' | play_on "$dir" 2>/dev/null && fail "$what: the game started on a file it cannot read"
        grep -q "cannot read .*$name" "$dir.err" || fail "$what: the game did not say which file it cannot read"
        diff -r --no-dereference --exclude=game.log --exclude=dunmere.lock "$dir.before" "$dir" >/dev/null ||
            fail "$what: the game changed the folder although it could not read it"
        echo "folder $n ($save): $(grep damaged "$dir.how" | tr '\n' ';') stopped with its message"
        rm -rf "$dir" "$dir.before"
        return
    fi
    printf 'start\nwait 5\n' | play_on "$dir" || fail "$what: no map"
    for name in $(sed -n 's/^unreadable //p' "$dir.how"); do
        local kept=0 copy
        for copy in "$dir/$name".bad-*; do
            [[ -e $copy ]] && cmp -s "$copy" "$dir.before/$name" && kept=1
        done
        ((kept)) || fail "$what: the unreadable $name was not kept aside"
    done
    for name in $(sed -n 's/^replaced //p' "$dir.how"); do
        local moved=0 copy
        for copy in "$dir/$name".bad-*; do
            [[ -p $copy || -d $copy ]] && moved=1
        done
        ((moved)) || fail "$what: what stood in the place of $name was not moved aside"
    done
    "$soak" check "$dir" >"$dir.kept" || fail "$what: the game left a file that does not parse"
    while read -r key value; do
        awk -v k="$key" -v v="$value" '$1 == k && $2 + 0 >= v + 0 { found = 1 } END { exit !found }' "$dir.kept" ||
            fail "$what: $key $value was lost"
    done < <(sed -n 's/^keeps //p' "$dir.how")
    echo "folder $n ($save): $(grep damaged "$dir.how" | tr '\n' ';') reached the map"
    rm -rf "$dir" "$dir.before"
}

damage() {
    local total=${FOLDERS:-1000} n
    ((short)) && total=${FOLDERS:-24}
    for ((n = 0; n < total; n++)); do
        damage_one "$n" &
        while (($(jobs -rp | wc -l) >= parallel)); do wait -n || fail "damage: a folder failed"; done
    done
    while (($(jobs -rp | wc -l) > 0)); do wait -n || fail "damage: a folder failed"; done
    echo "damage: $total of $total folders reached the map or stopped at a file they may not read, every unreadable file kept"
}

# --- disk ----------------------------------------------------------------------------------------------------------

# Sums of the four files of folder $1.
sums() {
    (cd "$1" && sha1sum PlayerDatas.data carrecf.rec itemrecf.rec slotrecf.rec)
}

# Plays on folder $1 while it refuses writes (made so by `$2 on`, undone by `$2 off`), from the start when $3 is
# "start" or from a little way into play when it is "play": the game must play on, log the failure, leave the old
# files whole, and save once the folder takes writes again.
refused_writes() {
    local dir=$1 how=$2 when=$3 in=$work/disk.in out=$work/disk.out before during pid
    local what="disk ($how, from the $when)"
    # Waits until the game has answered $1 commands.
    answered() {
        until (($(grep -c '^ok' "$out") >= $1)); do
            kill -0 "$pid" 2>/dev/null || fail "$what: the game stopped"
            sleep 0.2
        done
    }
    rm -f "$in" "$out" && mkfifo "$in" && chmod a+r "$in"
    [[ $when == start ]] && $how on
    ${as_user:-} "$play" --data "$dir" --rate 20 <"$in" >"$out" 2>"$work/disk.err" &
    pid=$!
    exec 9>"$in"
    echo "start" >&9
    answered 1
    if [[ $when == play ]]; then
        echo "wait 2" >&9
        answered 2
        $how on
    else
        echo "wait 2" >&9
        answered 2
    fi
    sleep 1 # a write under way when the folder began to refuse may still land
    before=$(sums "$dir")
    printf 'monkey 20\nwait 10\n' >&9
    answered 4
    "$soak" check "$dir" >/dev/null || fail "$what: a file was damaged while writes were refused"
    # The car file is larger than any room left: it must be exactly as it was.
    [[ $(sums "$dir" | grep carrecf) == $(grep carrecf <<<"$before") ]] ||
        fail "$what: the car file changed while writes were refused"
    # A disk full from the start has no room for the log either: the start-up's own lines take what there was.
    [[ $how == full_disk && $when == start ]] || grep -qs "could not" "$dir/game.log" "$work/disk.err" ||
        fail "$what: the refused writes were not logged"
    during=$(sums "$dir")
    $how off
    printf 'wait 10\nstats\n' >&9
    answered 6
    exec 9>&-
    wait "$pid" || fail "$what: the game did not quit cleanly"
    [[ $(sums "$dir" | grep PlayerDatas) != $(grep PlayerDatas <<<"$during") ]] ||
        fail "$what: nothing was saved once writes were taken again"
    "$soak" check "$dir" >/dev/null || fail "$what: a file does not parse afterwards"
    if [[ $how == full_disk && $when == start ]]; then
        echo "$what: played on, old files whole, saved afterwards (no room was left for the log)"
    else
        echo "$what: played on, logged it, old files whole, saved afterwards"
    fi
}

# A small filesystem of its own for the data folder, filled but for room enough for the log and smaller than the car
# file.
full_disk() {
    case $1 in
    on)
        dd if=/dev/zero of="$disk_dir/filler" bs=4k 2>/dev/null || true
        truncate -s -96k "$disk_dir/filler"
        ;;
    off) rm -f "$disk_dir/filler" ;;
    esac
}

# A folder whose permissions refuse new files to its owner, the game.
read_only() {
    case $1 in
    on) chmod a-w "$disk_dir" ;;
    off) chmod u+w "$disk_dir" ;;
    esac
}

# The game refuses writes in a data folder of its own: a small tmpfs filled up where one can be mounted (as root, or
# in a user namespace of its own), else a folder without write permission, the game run as "nobody" when this
# script runs as root (SOAK_DISK=permissions takes that way at once).
disk() {
    disk_dir=$work/disk
    mkdir -p "$disk_dir"
    if [[ ${SOAK_DISK:-} != permissions ]] && mount -t tmpfs -o size=8m tmpfs "$disk_dir" 2>/dev/null; then
        echo "disk: a full 8 MB tmpfs"
        for when in start play; do
            rm -rf "${disk_dir:?}"/* && cp -r tests/saves/full/. "$disk_dir/"
            refused_writes "$disk_dir" full_disk "$when"
        done
        umount "$disk_dir"
    elif [[ ${SOAK_DISK:-} != permissions && -z ${SOAK_IN_NAMESPACE:-} ]] && unshare -rm true 2>/dev/null; then
        echo "disk: in a user namespace of its own"
        SOAK_IN_NAMESPACE=1 unshare -rm "$0" disk $( ((short)) && echo --short)
    else
        echo "disk: no tmpfs could be mounted here; a folder without write permission"
        ((EUID == 0)) && as_user="setpriv --reuid=nobody --regid=nogroup --clear-groups"
        chmod a+rx "$work"
        for when in start play; do
            fresh "$disk_dir" full
            ((EUID == 0)) && chown -R nobody:nogroup "$disk_dir"
            refused_writes "$disk_dir" read_only "$when"
        done
    fi
}

# --- clock ---------------------------------------------------------------------------------------------------------

# Fails if the labels on screen (in $1, as `texts` prints them) show a negative amount or time, or a broken number.
sane_texts() {
    if grep -P '\t.*(-\d+:\d|\d+:-\d|-\d+[smhd]\b|NaN|nan\b|inf\b|2147483647|-2147483648)' "$1"; then
        return 1
    fi
}

# Plays sample save $1 at the usual clock, leaves it, and comes back with the clock moved by $2 ("back a day",
# "forward a year"), given as the clock $3.
clock_case() {
    local save=$1 label=$2 clock=$3 dir=$work/clock-$1-${2// /-} s=30
    ((short)) && s=10
    fresh "$dir" "$save"
    printf 'start\nmonkey %s\nwait %s\n' $s $s | play_on "$dir" --clock "06/15/2026 10:00:00" ||
        fail "clock ($save): the first run failed"
    printf 'start\nwait 20\ntexts\nmonkey %s\nwait %s\ntexts\n' $s $s | play_on "$dir" --clock "$clock" ||
        fail "clock ($save, $label): the game did not play"
    sane_texts "$dir.out" || fail "clock ($save, $label): a label above shows a negative or broken number"
    "$soak" sane "$dir" || fail "clock ($save, $label): a saved value above is negative or overflowed"
    echo "clock ($save, $label): nothing negative, nothing overflowed"
}

clock() {
    local list=("${saves[@]}")
    ((short)) && list=(shops)
    for save in "${list[@]}"; do
        clock_case "$save" "back a day" "06/14/2026 10:01:00"
        clock_case "$save" "forward a year" "06/15/2027 10:01:00"
    done
}

# --- monkey --------------------------------------------------------------------------------------------------------
# The monkey runs have this block to themselves: a function `monkey` here joins `tools/soak.sh monkey` and `all`.
# shellcheck source=tools/soak-monkey.sh
source tools/soak-monkey.sh
monkey() {
    if ((short)); then soak_monkey --short; else soak_monkey; fi
}

# --- end of monkey -------------------------------------------------------------------------------------------------

# -------------------------------------------------------------------------------------------------------------------

parts=(kills damage disk clock)
declare -F monkey >/dev/null && parts+=(monkey)
if [[ " ${parts[*]} " == *" $part "* ]]; then
    "$part"
elif [[ $part == all ]]; then
    for p in "${parts[@]}"; do "$p"; done
else
    echo "usage: tools/soak.sh ${parts[*]// /|}|all [--short]" >&2 && exit 2
fi
