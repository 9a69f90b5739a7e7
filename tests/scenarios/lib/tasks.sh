# Shared by the tasks' scenarios (sourced, not run): the one-command-at-a-time play of auction-sale.sh, a data
# folder of their own, and a new game that has brought back two hours of takings.
#
#     fail TEXT                 ends the scenario with TEXT
#     new_game_with_takings     starts a new game, goes away for two hours and collects the offline takings

source "$(dirname "${BASH_SOURCE[0]}")/auction-sale.sh"
source "$(dirname "${BASH_SOURCE[0]}")/data-folder.sh"

# Starts the game and closes the sign-in calendar, which opens by itself while a new game's first day is unclaimed.
start_past_calendar() {
    must start
    must "until GameDailyRewardPopup 10"
    must "wait 1"
    must close-popups
}

new_game_with_takings() {
    start_past_calendar
    must "wait 2"
    must "away 7200"
    must "until GameOfflinePopup 10"
    must "wait 0.5"
    must "tap GetBtn"
    must "until-gone GameOfflinePopup 5"
    # The display fades back in and takes taps again.
    must "wait 2.5"
}
