# Shared by the scenarios that play on a data folder of their own (sourced, not run): the play tool, given as the
# scenario's first argument, the tests' folder, the data folder, which goes when the scenario ends, and fail.
play="$1"
tests="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
fail() { echo "$*" >&2; exit 1; }
