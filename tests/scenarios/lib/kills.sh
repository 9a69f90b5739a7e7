# Shared by the scenarios that kill the game after a purchase (sourced, not run): what data-folder.sh gives, a play
# of a whole script, a kill some real seconds after a script, and a check of what the next start found.
#
#     run [ARGS]                plays standard input on the scenario's data folder; prints what is not "ok"
#     passes WHAT SCRIPT [ARGS] plays SCRIPT (printf escapes); ends the scenario, saying WHAT, unless all is "ok"
#     killed SECONDS SCRIPT     plays SCRIPT (printf escapes), then kills the game SECONDS real seconds on
#     saved_now KEY…            the saved values of the keys as a start finds them, on one line, space-ended
#     expect_one_of WHAT NOW A… ends the scenario unless NOW (a line of values, space-ended) is one of A…

source "$(dirname "${BASH_SOURCE[0]}")/data-folder.sh"

run() { "$play" --data "$data" "$@" | grep -v '^ok$' || true; }
passes() {
    local what="$1" script="$2" out
    shift 2
    out=$(printf "$script" | run "$@")
    [[ -z "$out" ]] || { printf '%s:\n%s\n' "$what" "$out" >&2; exit 1; }
}
# The save is written in the background at the end of the frame of the purchase, hence the real seconds.
killed() { (printf "$2"; sleep "$1"; printf 'crash\n') | run; }
saved_now() { printf 'saved %s\n' "$@" | run | tr '\n' ' '; }
expect_one_of() {
    local what="$1" now="$2"
    shift 2
    for allowed in "$@"; do [[ "$now" == "$allowed " ]] && return 0; done
    printf 'after the kill %s stands at "%s", none of: %s\n' "$what" "$now" "$*" >&2
    exit 1
}
