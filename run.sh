#!/usr/bin/env bash
# Builds the game and starts it, installing what is missing first.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-packages.sh
cmake --preset release >/dev/null
cmake --build build/release -j"$(nproc)"
exec build/release/dunmere
