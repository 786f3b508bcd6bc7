#!/usr/bin/env bash
# The pace and the CPU cost of one frame of the game's start and of every
# location in every phase and weather under a private Xvfb (Mesa's software GL);
# with a base revision, the same program built on that revision's game runs
# beside it, interleaved state by state in one run, and its figures stand beside.
#   FRAME_COST_FRAMES         frames of each unpaced sample (40)
#   FRAME_COST_PACED_FRAMES   frames of each state at the 60 FPS target (120)
#   FRAME_COST_ROUNDS         interleaved rounds (3)
#   FRAME_COST_WINDOW         the window size, e.g. 1000x600 (1280x720)
#   FRAME_COST_ONLY           only the states whose name holds this, e.g. "Night Rain"
# The frames are drawn on two cores, the machine without a GPU that the goals
# are set for; FRAME_COST_CORES picks others ("0,1"; "all" for no limit).
# LP_NUM_THREADS sets Mesa's rasteriser threads (one per pinned core).
#   bash bench/frame_cost.sh BENCH_BUILD_DIR [BASE_REVISION]
set -euo pipefail

build_dir="${1:?usage: frame_cost.sh BENCH_BUILD_DIR [BASE_REVISION]}"
base="${2:-}"
program="$build_dir/bench/frame_cost"
[ -x "$program" ] || { echo "error: $program is not built (configure with -DTAMSEL_BENCHMARKS=ON)" >&2; exit 1; }

# The base revision's game with this revision's bench program, in a checkout and
# a build kept beside the bench build, so that the next run only rebuilds what changed.
if [ -n "$base" ]; then
    root="$(cd "$(dirname "$0")/.." && pwd)"
    build_dir="$(cd "$build_dir" && pwd)"
    base_tree="$build_dir/base-tree"
    base_build="$build_dir/base-build"
    git -C "$root" worktree prune
    if [ ! -d "$base_tree" ]; then
        git -C "$root" worktree add --detach "$base_tree" "$base" >/dev/null
        ln -s "$(readlink -f "$root/.deps")" "$base_tree/.deps"
    fi
    git -C "$base_tree" checkout --quiet --force --detach "$(git -C "$root" rev-parse "$base")"
    git -C "$base_tree" clean --quiet -fd -e .deps
    cp -r "$root/assets/fonts/." "$base_tree/assets/fonts/"
    cp "$root/bench/"* "$base_tree/bench/"
    grep -q TAMSEL_BENCHMARKS "$base_tree/CMakeLists.txt" \
        || { echo "error: revision $base has no benchmarks to build" >&2; exit 1; }
    echo "building the bench on $base ($(git -C "$root" rev-parse --short "$base"))"
    cmake -S "$base_tree" -B "$base_build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAMSEL_BENCHMARKS=ON \
        -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$base_build" -j "${JOBS:-4}" --target frame_cost | grep -E "error|FAILED" -A5 || true
    [ -x "$base_build/bench/frame_cost" ] || { echo "error: the bench did not build on $base" >&2; exit 1; }
    export FRAME_COST_BASE="$base_build/bench/frame_cost"
fi

# A private X server; it prints the display number it took once it is ready.
display_file="$(mktemp)"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp +extension GLX -noreset 3>"$display_file" 2>/dev/null &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -f "$display_file"' EXIT
for _ in $(seq 100); do
  [ -s "$display_file" ] && break
  sleep 0.1
done
if [ ! -s "$display_file" ]; then
  echo "error: Xvfb did not start" >&2
  exit 1
fi

pin=()
cores="${FRAME_COST_CORES:-0,1}"
if [ "$cores" != all ] && command -v taskset >/dev/null && [ "$(nproc --all)" -ge 2 ]; then
  pin=(taskset -c "$cores")
  export LP_NUM_THREADS="${LP_NUM_THREADS:-$(taskset -c "$cores" nproc)}"
  echo "on cores $cores, $LP_NUM_THREADS rasteriser threads"
fi

# The game's frame loop logs its frame limit at the end of every sample.
DISPLAY=":$(head -n1 "$display_file")" "${pin[@]}" "$program" 2> >(grep -v "Reached target frame limit" >&2)
