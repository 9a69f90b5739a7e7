#!/usr/bin/env bash
# settings-survive-a-restart: switches turned off in one run of the game are still off in the next, on the same data
# folder, and the next run turns them on again from there.
set -euo pipefail
source "$(dirname "$0")/lib/data-folder.sh"

run() { # the commands after the settings have opened
    printf 'scene PopupGallery\nwait 0.5\ntap OpenSettingsBtn\nuntil GameSettingPopup\nwait 0.5\n%b' "$1" |
        "$play" --data "$data" | grep -v '^ok$' || true
}
first=$(run 'tap MusicBtn\nwait 0.3\ntap VibrationBtn\nwait 0.3\ntap PersonalAdsBtn\nwait 0.3\n')
[[ -z "$first" ]] || { printf 'the first run failed:\n%s\n' "$first" >&2; exit 1; }
second=$(run 'expect-saved EnableBgMusic == 0\nexpect-saved EnableShake == 0\nexpect-saved ComEnablePersonalizedAds == 0\ntap MusicBtn\nwait 0.3\nexpect-saved EnableBgMusic == 1\n')
[[ -z "$second" ]] || { printf 'after the restart:\n%s\n' "$second" >&2; exit 1; }
echo "the switches survived the restart"
