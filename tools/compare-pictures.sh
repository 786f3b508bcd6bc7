#!/usr/bin/env bash
# Draws the game's picture matrix (every location, time of day and weather,
# with cats, care items, toys, hearts and open overlays), as the canvas and as
# the window shows it at several window sizes, with the code of a base revision
# and with the working tree, and counts the pixels that differ. When some
# differ, it draws both sets again with every text left out and counts again:
# no difference there means only the texts changed.
# Exits with 0 only when no pixel differs.
#   bash tools/compare-pictures.sh [BASE_REVISION]     (default: the merge base with main)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
base="${1:-$(git merge-base HEAD main)}"
jobs="${JOBS:-4}"
work="$(mktemp -d)"
base_tree="$work/base"

display_file="$work/display"
xvfb_pid=""
cleanup()
{
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    git -C "$root" worktree remove --force "$base_tree" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Points each of the program's own includes that the tree does not have at the
# header of the same name in the tree, so that a revision from before a file
# moved to another folder still builds this program.
point_includes_at_tree()
{
    local tree="$1" program="$2" include found
    while IFS= read -r include; do
        [ -f "$tree/src/$include" ] && continue
        found=$(cd "$tree/src" && find . -name "$(basename "$include")" -printf '%P\n' | head -n1)
        # A header the tree does not have at all is left to the program's own __has_include.
        if [ -n "$found" ]; then sed -i "s|#include \"$include\"|#include \"$found\"|" "$program"; fi
    done < <(sed -n 's/^#include "\(.*\)"$/\1/p' "$program")
}

# Builds the picture program in a source tree: the tree's own build of the game
# with this revision's drawing program, so that both trees draw the same
# pictures and window sizes; the program is added when the tree has none.
build_pictures()
{
    local tree="$1" build="$2"
    if [ "$tree" != "$root" ]; then
        cp "$root/tools/picture_matrix.cpp" "$tree/tools/"
        point_includes_at_tree "$tree" "$tree/tools/picture_matrix.cpp"
    fi
    if ! grep -q "picture_matrix" "$tree/CMakeLists.txt"; then
        printf '\nadd_executable(picture_matrix tools/picture_matrix.cpp)\ntarget_link_libraries(picture_matrix PRIVATE tamsel_shell)\n' \
            >>"$tree/CMakeLists.txt"
    fi
    cmake -S "$tree" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$build" -j "$jobs" --target picture_matrix | grep -E "error|FAILED" -A5 || true
    [ -x "$build/picture_matrix" ] || { echo "error: the picture program did not build in $tree" >&2; exit 1; }
}

echo "compare-pictures: base $(git rev-parse --short "$base"), working tree $(git rev-parse --short HEAD)$(git diff --quiet HEAD || echo ' with changes')"
git worktree add --detach "$base_tree" "$base" >/dev/null 2>&1
ln -s "$(readlink -f "$root/.deps")" "$base_tree/.deps"
cp -r "$root/assets/fonts/." "$base_tree/assets/fonts/"
build_pictures "$base_tree" "$work/base-build"
build_pictures "$root" "$work/tree-build"

# A private X server; it prints the display number it took once it is ready.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp +extension GLX -noreset 3>"$display_file" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$display_file" ] && break
    sleep 0.1
done
[ -s "$display_file" ] || { echo "error: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$display_file")"

mkdir -p "$work/base-pictures" "$work/tree-pictures"
"$work/base-build/picture_matrix" draw "$work/base-pictures"
"$work/tree-build/picture_matrix" draw "$work/tree-pictures"
status=0
"$work/tree-build/picture_matrix" compare "$work/base-pictures" "$work/tree-pictures" || status=$?
[ "$status" -eq 1 ] || exit "$status"

# Where pictures differ: the same pictures with every text left out, so that a
# change of the texts alone shows as no difference here.
echo "compare-pictures: the same pictures with the text drawn off"
mkdir -p "$work/base-textless" "$work/tree-textless"
"$work/base-build/picture_matrix" draw-without-text "$work/base-textless"
"$work/tree-build/picture_matrix" draw-without-text "$work/tree-textless"
"$work/tree-build/picture_matrix" compare "$work/base-textless" "$work/tree-textless" || true
echo "compare-pictures: the pixels the texts cover in the working tree's pictures"
"$work/tree-build/picture_matrix" compare "$work/tree-textless" "$work/tree-pictures" | grep -E "pictures compared|in all" || true
exit 1
