# Shared by the auction's scenarios (sourced, not run): a dealership with the auction room open and the auction's
# first lessons behind it, and a way to play the game one command at a time and look at each answer.
#
#     auction_save DIR [KEY=NUMBER ...]     the "full" sample with a million in cash ($CASH when set) and the given
#                                           int values
#     play_open DIR [OPTIONS ...]           starts dunmere-play on DIR, reading commands as they come
#     cmd "COMMAND"                         sends it; $ANSWER holds its lines; fails when the game answered fail
#     must "COMMAND"                        the same, ending the scenario when it fails
#     play_close                            ends the game as closing its window does
#     saved KEY                             the saved value, read from the running game
#     events NAME [TEXT]                    the number of NAME events in the data folder's log (holding TEXT)
#     has_scene NAME                        whether the game has that scene at all
#     enter_sale                            starts the game and enters the sale of the auction room's lot, whose
#                                           model and ace index it keeps in $CAR and $ACE
#     on_map                                waits until the map is back and takes taps
#     moved REASON                          the cash one money-flow event of that reason moved, unsigned
#     check_paid_once CASH                  the price was charged once, the sale paid once, and CASH is the result

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
samples="$here/../../saves"

auction_save() {
    local dir="$1"
    shift
    cp -r "$samples/full/." "$dir"
    # A million is exact in the save's floats; the tutorial's auction car is owned, so the lots are the real ones.
    sed -i "s/\"ComCurrencyAm_Cash_1\":[0-9.e+]*/\"ComCurrencyAm_Cash_1\":${CASH:-1000000}.0/" "$dir/PlayerDatas.data"
    local entries='"MapAuctionFtueStep":100000,"CarRental_IsLock_10104_2":1'
    for pair in "$@"; do
        entries="$entries,\"${pair%%=*}\":${pair#*=}"
    done
    sed -i "s/{\"AllIntDatas\":{/{\"AllIntDatas\":{$entries,/" "$dir/PlayerDatas.data"
}

play_open() {
    local dir="$1"
    shift
    coproc GAME { SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$play" --data "$dir" "$@" 2>/dev/null; }
    DATA="$dir"
}

cmd() {
    ANSWER=""
    printf '%s\n' "$1" >&"${GAME[1]}"
    local line
    while IFS= read -r line <&"${GAME[0]}"; do
        if [[ "$line" == ok ]]; then
            return 0
        elif [[ "$line" == fail:* ]]; then
            ANSWER="$ANSWER$line"$'\n'
            return 1
        fi
        ANSWER="$ANSWER$line"$'\n'
    done
    ANSWER="the game ended"
    return 1
}

must() {
    if ! cmd "$1"; then
        printf '%s: %s\n' "$1" "$ANSWER" >&2
        exit 1
    fi
}

play_close() {
    exec {GAME[1]}>&-
    wait "$GAME_PID" 2>/dev/null || true
}

saved() {
    must "saved $1"
    printf '%s' "${ANSWER%$'\n'}"
}

events() {
    grep "\"name\":\"$1\"" "$DATA/events.jsonl" | grep -c -- "${2:-}" || true
}

enter_sale() {
    must start
    # The map's auction button opens the period and draws its lot.
    must "wait 1"
    CAR=$(saved NextAuctionCarId)
    ACE=$(saved NextAuctionCarTrumpIndex)
    must "look Area_140000"
    must "tap Area_140000"
    must "until EnterBtn 5"
    must "wait 0.5"
    must "tap EnterBtn"
}

on_map() {
    must "until-gone GameLoadingPopup 20"
    must "until-gone GameBuyCarLoadingPopup 20"
    must "until AllBuildingBtn 10"
    # The heads-up display fades back in.
    must "wait 1"
}

has_scene() {
    local probe
    probe=$(mktemp -d)
    ! printf 'scene %s\n' "$1" | SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$play" --data "$probe" 2>/dev/null |
        grep -q "no scene named"
    local found=$?
    rm -rf "$probe"
    return $found
}

moved() {
    grep "$1" "$DATA/events.jsonl" | sed 's/.*"mchange":"-\{0,1\}\([0-9]*\)".*/\1/'
}

check_paid_once() {
    [[ $(events game_moneyflow 竞拍车辆扣除) == 1 ]] || fail "the price was charged $(events game_moneyflow 竞拍车辆扣除) times"
    [[ $(events game_moneyflow 竞拍获得) == 1 ]] || fail "the sale was paid $(events game_moneyflow 竞拍获得) times"
    PAID=$(moved 竞拍车辆扣除)
    GOT=$(moved 竞拍获得)
    [[ $1 == $((1000000 - PAID + GOT)) ]] || fail "cash $1 after paying $PAID and getting $GOT"
}

fail() {
    printf '%s\n' "$*" >&2
    exit 1
}
