#!/usr/bin/env bash
# Runs journeys in several processes side by side while other cores are kept busy, to bring out a test that fails
# only now and then, and shows the whole output of every process that failed. By default it runs the journeys that
# play against other processes or over real UDP: relay races with the peer program, the ghost, the spectators and
# the live events. Build journey_tests with the sanitizers first (./check does).
#
#   tests/side_by_side.sh [-n COPIES] [-l BUSY_CORES] [FILTER]
set -euo pipefail
cd "$(dirname "$0")/.."

copies=8 busy=6
while getopts n:l: option; do
    case $option in
        n) copies=$OPTARG ;;
        l) busy=$OPTARG ;;
        *) sed -n '2,7s/^# \?//p' "$0" >&2 && exit 2 ;;
    esac
done
shift $((OPTIND - 1))
filter=${1:-'TwoPlayers.*:GhostOverABadLink.*:GhostRace.*:Ghost.*:SandboxKilledMidRace.*:RelayMatch.*:LiveEventProcesses.*:SpectatorRace.*:AutoConnectJourney.*:InterruptedEntryFee.*:InterruptedPurchase.*'}

journeys=build/check/bin/journey_tests
[[ -x $journeys ]] || { echo "There is no $journeys: run ./check first." >&2; exit 1; }
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$folder"' EXIT
trap 'exit 130' INT TERM

if ((busy > 0)); then stress-ng --cpu "$busy" --quiet </dev/null >/dev/null 2>&1 & fi
runs=()
for ((copy = 1; copy <= copies; copy++)); do
    "$journeys" --gtest_filter="$filter" >"$folder/$copy.log" 2>&1 &
    runs+=($!)
done

failed=0
for ((copy = 1; copy <= copies; copy++)); do
    wait "${runs[copy - 1]}" && continue
    failed=$((failed + 1))
    echo "=== Copy $copy failed:"
    cat "$folder/$copy.log"
done
echo "$((copies - failed)) passed, $failed failed"
((failed == 0))
