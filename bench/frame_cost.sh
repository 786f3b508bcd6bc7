#!/usr/bin/env bash
# The CPU cost of one frame of each location's busiest picture under a private
# Xvfb (Mesa's software GL), against a bare raylib loop that only clears and
# presents the same canvas, both measured in one run.
#   bash bench/frame_cost.sh [BUILD_DIR]     (default: build-bench)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build_dir="${1:-$root/build-bench}"
prefix="$root/.deps/prefix"

if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
fi
cmake --build "$build_dir" --target tamsel_shell >/dev/null

program="$build_dir/frame_cost"
c++ -std=c++20 -O2 -ffp-contract=off -fno-fast-math -I "$root/src" -isystem "$prefix/include" \
  "$root/bench/frame_cost.cpp" -o "$program" \
  -Wl,--start-group "$build_dir"/libtamsel_*.a -Wl,--end-group \
  "$prefix/lib/libraylib.a" "$prefix/lib/libglfw3.a" -lX11 -lpthread -lm -ldl -lrt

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

DISPLAY=":$(head -n1 "$display_file")" "$program"
