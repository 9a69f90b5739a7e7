#!/usr/bin/env bash
# Installs the Debian packages of tools/debian-packages.txt that this system lacks, and says which.
set -euo pipefail

list="$(dirname "$0")/debian-packages.txt"
missing=()
while read -r package; do
    [[ -z "$package" || "$package" == \#* ]] && continue
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done <"$list"

((${#missing[@]} == 0)) && exit 0
echo "Installing missing Debian packages: ${missing[*]}"
sudo=""
((EUID != 0)) && sudo=sudo
$sudo apt-get update
$sudo apt-get install -y --no-install-recommends "${missing[@]}"
