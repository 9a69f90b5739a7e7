#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the game's sources (or the files given), from the release
# build's compile commands. The build's precompiled header is GCC's own, so its flags are left out here.
#
#   tools/tidy.sh                     every source file of src/
#   tools/tidy.sh src/map/Foo.cpp …   only these
#
# Warnings are listed, and errors too, as a file that leans on the precompiled header for what it uses fails to
# parse here. Two C++20 forms that this clang cannot parse are not findings: a lambda capturing a structured
# binding, and an aggregate built with parentheses (through emplace_back, say).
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
# clang-tidy fails a file it could not parse whole, so the findings, not its exit status, say how the run went.
findings=$(printf '%s\n' "${files[@]}" | sed "s|^|$PWD/|" |
    { xargs -P "${JOBS:-$(nproc)}" -n 4 clang-tidy -p "$work" --quiet 2>/dev/null || true; } |
    { grep -E '^/.*: (warning|error):' || true; } |
    { grep -vE "in capture list does not name a variable|reference to local binding|no matching function for call to 'construct_at'" || true; } |
    sort -u)
[[ -z $findings ]] || { echo "$findings" && exit 1; }
