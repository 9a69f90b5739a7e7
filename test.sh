#!/usr/bin/env bash
# Builds and runs every test with no display: ./test.sh, or ./test.sh sanitize for AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")"

case "${1:-}" in
"") preset=release ;;
sanitize) preset=sanitize ;;
*) echo "usage: ./test.sh [sanitize]" >&2 && exit 2 ;;
esac

tools/install-packages.sh
cmake --preset "$preset" >/dev/null
cmake --build "build/$preset" -j"$(nproc)"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export LSAN_OPTIONS="suppressions=$PWD/tools/sanitize.supp:print_suppressions=0"
ctest --test-dir "build/$preset" -j"$(nproc)" --output-on-failure
