#!/usr/bin/env bash
# The end-to-end suites on a busy machine, as a benchmark rather than a test: each suite
# (the Linux binary, and tamsel.exe under wine) runs once on the machine as it is, then
# ROUNDS times in a row while LOOPS busy loops per core run beside it. Reports each run's
# time and result; exits non-zero when any run under load failed.
#   tests/support/under-load.sh [ROUNDS] [LOOPS]     defaults: 3 rounds, 4 loops per core
# Needs make build and make windows first (make test does both). BUILD_DIR picks the build.
set -uo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
ROUNDS=${1:-3}
LOOPS=${2:-4}
BUILD_DIR=${BUILD_DIR:-$ROOT/build}
CORES=$(nproc)
SUITES=(e2e wine)
LOG_DIR=$BUILD_DIR/under-load
mkdir -p "$LOG_DIR"

[ -f "$BUILD_DIR/CTestTestfile.cmake" ] || { echo "under-load: no build in $BUILD_DIR (make build)" >&2; exit 2; }

busy=()
# Ends only the busy loops this script started.
stop_load() {
    local pid
    for pid in "${busy[@]}"; do kill "$pid" 2>/dev/null; done
    for pid in "${busy[@]}"; do wait "$pid" 2>/dev/null; done
    busy=()
}
trap stop_load EXIT

start_load() {
    local i
    for ((i = 0; i < LOOPS * CORES; ++i)); do
        bash -c 'while :; do :; done' &
        busy+=("$!")
    done
}

# One run of one suite: "SECONDS s passed|FAILED", with ctest's output in the log folder.
run_suite() {
    local suite=$1 name=$2 start end status
    start=$(date +%s.%N)
    ctest --test-dir "$BUILD_DIR" -L "^$suite\$" --output-on-failure >"$LOG_DIR/$name.log" 2>&1
    status=$?
    end=$(date +%s.%N)
    awk -v a="$start" -v b="$end" -v r="$([ $status -eq 0 ] && echo passed || echo FAILED)" \
        'BEGIN { printf "%.1f s %s", b - a, r }'
}

load_average() { cut -d' ' -f1 /proc/loadavg; }

declare -A idle
failures=0
echo "under-load: $CORES cores; idle first, then $ROUNDS round(s) beside $LOOPS busy loop(s) per core"
for suite in "${SUITES[@]}"; do
    idle[$suite]=$(run_suite "$suite" "$suite-idle")
    echo "under-load: $suite idle: ${idle[$suite]} (load $(load_average))"
done

start_load
rows=()
for ((round = 1; round <= ROUNDS; ++round)); do
    for suite in "${SUITES[@]}"; do
        result=$(run_suite "$suite" "$suite-load-$round")
        echo "under-load: $suite round $round under load: $result (load $(load_average))"
        rows+=("$suite $round $result")
        case $result in *FAILED) failures=$((failures + 1)) ;; esac
    done
done
stop_load

echo
printf '%-6s %-18s %s\n' suite idle "under load (round: time result)"
for suite in "${SUITES[@]}"; do
    line=""
    for row in "${rows[@]}"; do
        read -r s r t unit res <<<"$row"
        [ "$s" = "$suite" ] && line+="$r: $t $unit $res  "
    done
    printf '%-6s %-18s %s\n' "$suite" "${idle[$suite]}" "$line"
done
echo "under-load: logs in $LOG_DIR"
[ "$failures" -eq 0 ]
