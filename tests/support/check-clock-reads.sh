#!/usr/bin/env bash
# The system clock is read in one place, the frame's input, and everything else
# takes the frame's moment made from that reading. Prints every other read of
# the clock in src/ and fails when there is one.
set -euo pipefail
src="${1:-$(dirname "$0")/../../src}"
reader="shell/frame_input.cpp"
status=0
while IFS= read -r line; do
    file="${line%%:*}"
    [ "${file#"$src/"}" = "$reader" ] && continue
    echo "the clock is read outside the frame's input: ${line#"$src/"}"
    status=1
done < <(grep -rnE 'platformClockSeconds|"platform/clock\.h"|\b_?time(64)?\((nullptr|NULL|0)?\)|system_clock' \
             "$src" --include='*.cpp' --include='*.h' --include='*.c' | grep -v "^$src/platform/" || true)
exit "$status"
