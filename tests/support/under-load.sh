#!/usr/bin/env bash
# The end-to-end suites on a busy machine, as a benchmark rather than a test: each suite
# (the Linux binary, and tamsel.exe under wine) runs once on the machine as it is, then
# ROUNDS times in a row while LOOPS busy loops per core run beside it. Reports each run's
# time and result. Each round under load also starts tamsel.exe EXITS times for five
# frames in a row and counts the runs that did not end with status 0: under wine a
# program that is slow to leave is killed, and that shows only beside busy loops.
# Exits non-zero when any run under load failed.
#   tests/support/under-load.sh [ROUNDS] [LOOPS] [EXITS]     defaults: 3 rounds, 4 loops per core, 20 exits
# Needs the test programs and make windows first (make test builds both). BUILD_DIR picks the
# build; SUITES="wine" runs only the wine suite (default: "e2e wine").
set -uo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
ROUNDS=${1:-3}
LOOPS=${2:-4}
EXITS=${3:-20}
BUILD_DIR=${BUILD_DIR:-$ROOT/build}
CORES=$(nproc)
read -r -a SUITES <<<"${SUITES:-e2e wine}"
LOG_DIR=$BUILD_DIR/under-load
mkdir -p "$LOG_DIR"

[ -f "$BUILD_DIR/CTestTestfile.cmake" ] || { echo "under-load: no test programs in $BUILD_DIR (make test builds them)" >&2; exit 2; }
WINDOWS_EXE=${WINDOWS_EXE:-$ROOT/build-windows/tamsel.exe}
[ -f "$WINDOWS_EXE" ] || { echo "under-load: no $WINDOWS_EXE (make windows)" >&2; exit 2; }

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

# EXITS short runs of tamsel.exe on a private Xvfb: "N of EXITS ended with 0", the others' statuses logged.
run_exits() {
    local name=$1 display_file xvfb ended=0 i status
    display_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp +extension GLX -noreset 3>"$display_file" 2>/dev/null &
    xvfb=$!
    for _ in $(seq 600); do [ -s "$display_file" ] && break; sleep 0.1; done
    : >"$LOG_DIR/$name.log"
    # one wine server for the round's runs, as the wine suite has
    bash "$ROOT/scripts/run-under-wine.sh" "$BUILD_DIR/wine-e2e" --start-server >>"$LOG_DIR/$name.log" 2>&1
    for ((i = 1; i <= EXITS; ++i)); do
        DISPLAY=":$(head -n1 "$display_file")" timeout -s KILL 300 bash "$ROOT/scripts/run-under-wine.sh" \
            "$BUILD_DIR/wine-e2e" "$WINDOWS_EXE" --headless --test-frames 5 >"$LOG_DIR/$name-run.log" 2>&1
        status=$?
        if [ $status -eq 0 ]; then ended=$((ended + 1)); else
            { echo "run $i: status $status"; tail -n 5 "$LOG_DIR/$name-run.log"; } >>"$LOG_DIR/$name.log"
        fi
    done
    bash "$ROOT/scripts/run-under-wine.sh" "$BUILD_DIR/wine-e2e" --stop-server
    kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -f "$display_file"
    echo "$ended of $EXITS ended with 0"
}

declare -A idle
failures=0
echo "under-load: $CORES cores; idle first, then $ROUNDS round(s) beside $LOOPS busy loop(s) per core"
for suite in "${SUITES[@]}"; do
    idle[$suite]=$(run_suite "$suite" "$suite-idle")
    echo "under-load: $suite idle: ${idle[$suite]} (load $(load_average))"
done

start_load
rows=()
exit_rows=()
for ((round = 1; round <= ROUNDS; ++round)); do
    for suite in "${SUITES[@]}"; do
        result=$(run_suite "$suite" "$suite-load-$round")
        echo "under-load: $suite round $round under load: $result (load $(load_average))"
        rows+=("$suite $round $result")
        case $result in *FAILED) failures=$((failures + 1)) ;; esac
    done
    exits=$(run_exits "exits-load-$round")
    echo "under-load: exits round $round under load: $exits (load $(load_average))"
    exit_rows+=("$round: $exits")
    case $exits in "$EXITS of"*) ;; *) failures=$((failures + 1)) ;; esac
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
printf '%-6s %-18s %s\n' exits - "${exit_rows[*]}"
echo "under-load: logs in $LOG_DIR"
[ "$failures" -eq 0 ]
