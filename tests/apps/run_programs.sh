#!/bin/bash
# Starts the sandbox, and the game and the spectator against it on the current display. Once each shows its first
# screen, it asks each to quit as the desktop does when it shuts down; each must then end by itself with status 0.
#
#   run_programs.sh SANDBOX GAME SPECTATOR
set -euo pipefail
sandbox=$1 game=$2 spectator=$3

folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$folder"' EXIT
export XDG_DATA_HOME=$folder/data XDG_CACHE_HOME=$folder/cache XDG_CONFIG_HOME=$folder/config
export XDG_STATE_HOME=$folder/state

# wait_for LOG TEXT SECONDS: the seconds scale with TANDOR_PATIENCE, as every wait of the tests does.
wait_for() {
    local seconds
    seconds=$(awk -v seconds="$3" -v scale="${TANDOR_PATIENCE:-1}" \
        'BEGIN { if (scale !~ /^[0-9]*\.?[0-9]+$/ || scale <= 0) exit 1; print seconds * scale }') ||
        { echo "TANDOR_PATIENCE must be a positive number of times, such as 2"; return 1; }
    for ((tenths = 0; tenths < ${seconds%.*} * 10; tenths++)); do
        grep -q "$2" "$1" && return 0
        sleep 0.1
    done
    echo "Timed out after $seconds s waiting for '$2' in ${1##*/}:"
    tail -30 "$1"
    return 1
}

# ends PID NAME: asks the program to quit, and fails unless it ends with status 0.
ends() {
    kill -TERM "$1"
    local status=0
    wait "$1" || status=$?
    [[ $status == 0 ]] || { echo "$2 ended with status $status:"; tail -30 "$folder/$2.log"; return 1; }
}

"$sandbox" --port 0 --relay-port 0 --state "$folder/sandbox" >"$folder/sandbox.log" 2>&1 &
sandbox_pid=$!
wait_for "$folder/sandbox.log" '^Listening' 60

environment=$folder/sandbox/environment.json
"$game" --environment "$environment" >"$folder/game.log" 2>&1 &
game_pid=$!
"$spectator" --environment "$environment" >"$folder/spectator.log" 2>&1 &
spectator_pid=$!
wait_for "$folder/game.log" 'OnScreenLoaded - LoginScreen' 180
wait_for "$folder/spectator.log" 'Initial content downloaded' 180

ends "$game_pid" game
ends "$spectator_pid" spectator
ends "$sandbox_pid" sandbox
echo "The sandbox, the game and the spectator started, showed their first screens and quit."
