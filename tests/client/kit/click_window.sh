#!/bin/bash
# Starts the given program on the current display, and clicks the point that it prints until it ends.
set -euo pipefail

exec {output}< <(exec timeout 120 "$1")
program=$!
read -r x y <&"$output"

window=$(xdotool search --sync --name 'Tandor kit')
while kill -0 "$program" 2>/dev/null; do
    xdotool mousemove --window "$window" "$x" "$y" click 1 2>/dev/null || true
    sleep 0.5
done
wait "$program"
