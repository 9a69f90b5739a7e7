# Shared by the scenarios of the developer's tools (sourced, not run): the play tool, the tests' folder, a data folder
# of their own that goes at the end, and fail.
play="$1"
tests="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
fail() { echo "$*" >&2; exit 1; }
