#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the game's sources (or the files given), from the release
# build's compile commands. The build's precompiled header is GCC's own, so its flags are left out here.
#
#   tools/tidy.sh                     every source file of src/
#   tools/tidy.sh src/map/Foo.cpp …   only these
#
# Only warnings are listed: clang cannot parse every construct GCC takes, and such errors are not findings.
# BUILD (default build/release) names the build folder; JOBS (default the number of cores) the parallel runs.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${BUILD:-build/release}
[[ -f $build/compile_commands.json ]] || { echo "no $build/compile_commands.json: configure the release first" >&2 && exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$build/compile_commands.json" "$work/compile_commands.json" <<'EOF'
import json, re, sys
entries = json.load(open(sys.argv[1]))
for e in entries:
    e["command"] = re.sub(r" -include \S*cmake_pch\.hxx| -Winvalid-pch", "", e["command"])
json.dump(entries, open(sys.argv[2], "w"))
EOF

if (($# > 0)); then
    files=("$@")
else
    mapfile -t files < <(git ls-files 'src/*.cpp')
fi
printf '%s\n' "${files[@]}" | sed "s|^|$PWD/|" |
    xargs -P "${JOBS:-$(nproc)}" -n 4 clang-tidy -p "$work" --quiet 2>/dev/null |
    grep -E '^/.*: warning:' | sort -u
