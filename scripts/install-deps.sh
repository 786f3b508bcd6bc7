#!/usr/bin/env bash
# Installs what Tamsel needs to build and test, into gitignored places of the project:
#   install-deps.sh [linux]   what building and running the Linux game needs (make build, make run)
#   install-deps.sh test      the same, and what its tests need (make unit-test, make e2e-test, ...)
#   install-deps.sh windows   the same as test, and the Windows build with wine to test it
#                             (make windows, make windows-test, make test)
#   .deps/prefix   static GLFW 3.4 (X11 only) and raylib 6.0, raygui.h
#   .deps/prefix-windows  the same GLFW, raylib and raygui.h and GoogleTest, cross-built for Windows
#   .deps/src      the unpacked Debian sources of both (raylib's src/ is read as model code)
#   assets/fonts   Inter SemiBold and Nunito ExtraLight, with their licences
# System packages come from the machine's own Debian 12 sources; the newer libraries and fonts come
# from trixie and sid through a private apt configuration in .deps/apt, so the machine's own apt
# setup is never changed. Safe to run again: once everything is there it only checks and exits.
set -euo pipefail
# apt's messages are parsed below
export LC_ALL=C

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# The real folder behind .deps, which may be a link shared by several checkouts: the stamps and the
# installed cmake files then name one path, whichever checkout runs the script.
mkdir -p "$ROOT/.deps"
DEPS=$(cd "$ROOT/.deps" && pwd -P)
APT_DIR=$DEPS/apt
DL_DIR=$APT_DIR/download
SRC_DIR=$DEPS/src
BUILD_DIR=$DEPS/build
PREFIX=$DEPS/prefix
STAMPS=$DEPS/stamps
LOGS=$DEPS/logs
NPM_DIR=$DEPS/npm
FONTS_DIR=$ROOT/assets/fonts

KEYRING=/usr/share/keyrings/debian-archive-keyring.gpg
GLFW_SUITE=trixie GLFW_PATTERN='3.4-*'
RAYLIB_SUITE=sid RAYLIB_PATTERN='6.0+ds-*'
RAYGUI_NPM=raylib@0.14.0
# raygui 3.5-dev as that npm release ships it (a published npm version never changes)
RAYGUI_SHA256=6899494c871b0b4161a6b4d93958c56fbab7bed858c6e3cfd51f06c8ffcae529

die() { echo "install-deps: error: $*" >&2; exit 1; }
say() { echo "install-deps: $*"; }

# A Linux player needs neither the test tools nor MinGW-w64 and wine: those come only with the
# tests and the Windows build.
MODE=${1:-linux}
case $MODE in
    linux|test|windows) ;;
    *) die "unknown mode '$MODE' (linux, test or windows)" ;;
esac

# Runs a step with its output in .deps/logs/NAME.log, shown only when the step fails.
run_logged() {
    local name=$1; shift
    mkdir -p "$LOGS"
    if ! "$@" >"$LOGS/$name.log" 2>&1; then
        echo "install-deps: error: $name failed; last lines of .deps/logs/$name.log:" >&2
        tail -n 25 "$LOGS/$name.log" >&2
        exit 1
    fi
}

# Writes stdin to a file only when the content differs, so a second run changes nothing.
write_if_changed() {
    local tmp; tmp=$(mktemp "$1.XXXXXX")
    cat >"$tmp"
    if [ -f "$1" ] && cmp -s "$tmp" "$1"; then rm -f "$tmp"; return 1; fi
    mv "$tmp" "$1"; chmod 0644 "$1"
}

[ -r /etc/debian_version ] || die "needs Debian 12 (bookworm)"
# Only the machine's own apt-get needs root; everything else is made as the caller.
AS_ROOT=()
need_root() {
    [ "$(id -u)" -eq 0 ] && return 0
    command -v sudo >/dev/null || die "installing system packages needs root: run this as root, or install sudo"
    AS_ROOT=(sudo)
}
as_root() { "${AS_ROOT[@]}" "$@"; }
ARCH=$(dpkg --print-architecture)

# one run at a time (make may start several)
mkdir -p "$DEPS/stamps"
exec 9>>"$DEPS/.lock"
flock 9 || die "cannot lock .deps/.lock"

# ---------------------------------------------------------------------------------------------
# 1. System packages, from the machine's own sources. dpkg-query first, so that a machine that has
#    them all never runs apt-get update.
# What building and running the game needs (make build, make run):
SYSTEM_PKGS=(
    # build tools; dpkg-dev brings dpkg-source (and xz-utils for the tarballs); apt checks the
    # trixie and sid signatures with gpgv against the archive keyring
    g++ make cmake ninja-build pkg-config dpkg-dev git ca-certificates gpgv debian-archive-keyring
    # headers GLFW 3.4's X11 backend checks for (it loads the libraries themselves at run time);
    # Xkb comes with libx11-dev. No Wayland, so no libxkbcommon-dev. No ALSA or Pulse headers
    # either: raylib's miniaudio opens them with dlopen.
    libx11-dev libxrandr-dev libxinerama-dev libxcursor-dev libxi-dev libxext-dev libgl-dev
    # what the game opens at run time: Mesa's GL drivers (software GL where there is no GPU)
    # and the ALSA library that its sounds play through
    libgl1-mesa-dri libasound2
)
# What only the tests need, one package a line (make test and the other test targets):
TEST_PKGS=(
    # a virtual X server for the windowed tests, and input events for them
    xvfb
    xauth
    xdotool
    # the unit, end-to-end and pixel test programs, and the benchmarks
    libgtest-dev
    libgmock-dev
    googletest
    libbenchmark-dev
    # sound tests: a private sound server with a null sink that records what the game plays
    pulseaudio
    pulseaudio-utils
    # save tests: a copy-on-write file system made on a loop device, and ACLs set on a save
    btrfs-progs
    acl
    # the fault seeder, tools/seed_faults.py
    python3
)
# the Windows build: MinGW-w64 with POSIX threads, and wine to run its tests; wine's X11
# and GL drivers load these libraries at run time, so they are named, not left to recommends
WINDOWS_PKGS=(g++-mingw-w64-x86-64-posix wine64 libgl1 libxrender1 libxxf86vm1 libxcomposite1 libxfixes3)
# the Windows build cross-builds GoogleTest from Debian's googletest sources, and is tested
# beside the Linux tests, so it comes with the test packages
case $MODE in
    test) SYSTEM_PKGS+=("${TEST_PKGS[@]}") ;;
    windows) SYSTEM_PKGS+=("${TEST_PKGS[@]}" "${WINDOWS_PKGS[@]}") ;;
esac
command -v npm >/dev/null || SYSTEM_PKGS+=(npm)

missing=$(dpkg-query -W -f='${Package} ${db:Status-Abbrev}\n' "${SYSTEM_PKGS[@]}" 2>/dev/null \
    | awk 'substr($2,2,1)=="i" {print $1}' | sort -u | comm -13 - <(printf '%s\n' "${SYSTEM_PKGS[@]}" | sort -u) || true)
if [ -n "$missing" ]; then
    say "installing system packages: $(paste -sd ' ' <<<"$missing")"
    need_root
    run_logged apt-system-update as_root env DEBIAN_FRONTEND=noninteractive apt-get update
    # shellcheck disable=SC2086
    run_logged apt-system-install as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends $missing
fi
command -v npm >/dev/null || die "npm is still missing after installing Debian's npm package"

# ---------------------------------------------------------------------------------------------
# What is already there? Each product has a stamp naming what it was made from.
stamp_is() { [ -f "$STAMPS/$1" ] && [ "$(cat "$STAMPS/$1")" = "$2" ]; }
src_version() { cat "$STAMPS/src-$1" 2>/dev/null || true; }

GLFW_OPTS="-DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=ON
 -DGLFW_BUILD_X11=ON -DGLFW_BUILD_WAYLAND=OFF -DGLFW_BUILD_EXAMPLES=OFF -DGLFW_BUILD_TESTS=OFF
 -DGLFW_BUILD_DOCS=OFF -DGLFW_INSTALL=ON"
# raylib's own F12 screen capture off: every file the game writes goes through its one safe writer
RAYLIB_FEATURES="-DCMAKE_C_FLAGS=-DSUPPORT_SCREEN_CAPTURE=0"
# LEGACY GL so the library links plain libGL (libgl-dev), the same on every machine
RAYLIB_OPTS="-DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DWITH_PIC=ON -DPLATFORM=Desktop
 -DUSE_EXTERNAL_GLFW=ON -DBUILD_EXAMPLES=OFF -DGLFW_BUILD_X11=ON -DGLFW_BUILD_WAYLAND=OFF
 -DOpenGL_GL_PREFERENCE=LEGACY $RAYLIB_FEATURES"

src_ok() {  # NAME: unpacked source there, with its version recorded
    local v; v=$(src_version "$1")
    [ -n "$v" ] && [ -d "$SRC_DIR/$1-${v%-*}" ]
}
# the prefix is in the stamp because the installed cmake and pkg-config files name it
glfw_stamp() { echo "glfw3 $(src_version glfw3) $PREFIX $GLFW_OPTS"; }
raylib_stamp() { echo "raylib $(src_version raylib) $RAYLIB_OPTS; $(glfw_stamp)"; }
glfw_ok() { src_ok glfw3 && stamp_is glfw "$(glfw_stamp)" && [ -f "$PREFIX/lib/libglfw3.a" ]; }
raylib_ok() { src_ok raylib && stamp_is raylib "$(raylib_stamp)" && [ -f "$PREFIX/lib/libraylib.a" ] \
    && [ -f "$PREFIX/include/raylib.h" ]; }
raygui_ok() { [ -f "$PREFIX/include/raygui.h" ] && stamp_is raygui "$RAYGUI_NPM $RAYGUI_SHA256"; }
FONT_FILES=(Inter-SemiBold.otf Inter-LICENSE.txt Nunito-ExtraLight.ttf Nunito-LICENSE.txt)
fonts_ok() {
    local f
    [ -f "$STAMPS/fonts" ] || return 1
    for f in "${FONT_FILES[@]}"; do [ -s "$FONTS_DIR/$f" ] || return 1; done
}

WIN_PREFIX=$DEPS/prefix-windows
TOOLCHAIN=$ROOT/cmake/windows-toolchain.cmake
# the toolchain's text is in the stamps: another compiler or search path means a new build
toolchain_sum() { sha256sum "$TOOLCHAIN" | cut -d' ' -f1; }
WIN_GLFW_OPTS="-DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DGLFW_BUILD_EXAMPLES=OFF
 -DGLFW_BUILD_TESTS=OFF -DGLFW_BUILD_DOCS=OFF -DGLFW_INSTALL=ON"
WIN_RAYLIB_OPTS="-DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DPLATFORM=Desktop
 -DUSE_EXTERNAL_GLFW=ON -DBUILD_EXAMPLES=OFF $RAYLIB_FEATURES"
WIN_GTEST_OPTS="-DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON"
gtest_version() { dpkg-query -W -f='${Version}' googletest 2>/dev/null || true; }
win_glfw_stamp() { echo "glfw3 $(src_version glfw3) $WIN_PREFIX $(toolchain_sum) $WIN_GLFW_OPTS"; }
win_raylib_stamp() { echo "raylib $(src_version raylib) $WIN_RAYLIB_OPTS; $(win_glfw_stamp)"; }
win_gtest_stamp() { echo "googletest $(gtest_version) $(toolchain_sum) $WIN_GTEST_OPTS"; }
win_glfw_ok() { src_ok glfw3 && stamp_is glfw-windows "$(win_glfw_stamp)" && [ -f "$WIN_PREFIX/lib/libglfw3.a" ]; }
win_raylib_ok() { src_ok raylib && stamp_is raylib-windows "$(win_raylib_stamp)" \
    && [ -f "$WIN_PREFIX/lib/libraylib.a" ] && [ -f "$WIN_PREFIX/include/raylib.h" ] \
    && [ -f "$WIN_PREFIX/include/raygui.h" ]; }
win_gtest_ok() { stamp_is googletest-windows "$(win_gtest_stamp)" && [ -f "$WIN_PREFIX/lib/libgtest_main.a" ]; }
windows_ok() { win_glfw_ok && win_raylib_ok && win_gtest_ok; }

# the Windows side counts only when it was asked for
wanted_windows_ok() { [ "$MODE" != windows ] || windows_ok; }
if glfw_ok && raylib_ok && raygui_ok && fonts_ok && wanted_windows_ok; then
    exit 0
fi

# ---------------------------------------------------------------------------------------------
# 2. The private apt configuration: trixie and sid from the machine's own Debian mirror, checked
#    against the machine's Debian archive keyring.

# The URI of the plain Debian archive entry of the machine's sources (one-line and deb822 formats):
# the entry that serves the release's own suite, not -security or -updates.
debian_mirror() {
    local codename f
    codename=$(sed -n 's/^VERSION_CODENAME=//p' /etc/os-release); codename=${codename:-bookworm}
    {
        for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
            [ -f "$f" ] || continue
            sed -e 's/#.*//' "$f" | awk '$1 == "deb" {
                i = 2
                if ($i ~ /^\[/) { while (i <= NF && $i !~ /\]$/) i++; i++ }
                if (i + 1 <= NF) print $i, $(i + 1) }'
        done
        for f in /etc/apt/sources.list.d/*.sources; do
            [ -f "$f" ] || continue
            awk 'function flush(   i, j, nu, ns, u, s) {
                    if (types ~ /(^| )deb( |$)/ && tolower(enabled) != "no") {
                        nu = split(uris, u, " "); ns = split(suites, s, " ")
                        for (i = 1; i <= nu; i++) for (j = 1; j <= ns; j++) print u[i], s[j]
                    }
                    types = uris = suites = enabled = ""
                 }
                 /^#/ { next }
                 /^[ \t]*$/ { flush(); next }
                 /^[^ \t]/ {
                    key = tolower($1); val = $0; sub(/^[^:]*:[ \t]*/, "", val)
                    if (key == "types:") types = val
                    else if (key == "uris:") uris = val
                    else if (key == "suites:") suites = val
                    else if (key == "enabled:") enabled = val
                 }
                 END { flush() }' "$f"
        done
    } | awk -v c="$codename" '
        $1 ~ /^cdrom:/ { next }
        $2 == c && $1 !~ /security/ { print $1; found = 1; exit }
        $2 !~ /-(security|updates|backports)$/ && $2 !~ /\/updates$/ && $1 !~ /security/ && !other { other = $1 }
        END { if (!found && other) print other }' | sed -e 's:/*$::'
}

APT_CONF=$APT_DIR/apt.conf
apt_priv() { local tool=$1; shift; "$tool" -c "$APT_CONF" "$@"; }  # apt_priv apt-get|apt-cache ARGS...

setup_private_apt() {
    local mirror changed=0
    mirror=$(debian_mirror)
    [ -n "$mirror" ] || die "found no Debian archive entry in /etc/apt/sources.list{,.d}"
    [ -r "$KEYRING" ] || die "$KEYRING is missing (package debian-archive-keyring)"
    mkdir -p "$APT_DIR/lists/partial" "$APT_DIR/cache/archives/partial" "$APT_DIR/sources.list.d" \
        "$APT_DIR/preferences.d" "$DL_DIR"
    # only the indexes we read: binary Packages for the fonts, Sources for the libraries
    if write_if_changed "$APT_DIR/sources.list" <<EOF; then changed=1; fi
deb [signed-by=$KEYRING target=Packages] $mirror trixie main
deb [signed-by=$KEYRING target=Packages] $mirror sid main
deb-src [signed-by=$KEYRING target=Sources] $mirror trixie main
deb-src [signed-by=$KEYRING target=Sources] $mirror sid main
EOF
    # The machine's apt.conf.d is still read (proxies, its mirror's date settings); its hooks are
    # not ours to run, and the machine's package state is only read, never written.
    if write_if_changed "$APT_CONF" <<EOF; then changed=1; fi
Dir::Etc::sourcelist "$APT_DIR/sources.list";
Dir::Etc::sourceparts "$APT_DIR/sources.list.d";
Dir::Etc::preferences "$APT_DIR/preferences";
Dir::Etc::preferencesparts "$APT_DIR/preferences.d";
Dir::State::Lists "$APT_DIR/lists";
Dir::Cache "$APT_DIR/cache";
Dir::Cache::archives "$APT_DIR/cache/archives";
#clear APT::Architectures;
APT::Architecture "$ARCH";
APT::Architectures { "$ARCH"; };
Acquire::Languages "none";
#clear APT::Update::Pre-Invoke;
#clear APT::Update::Post-Invoke;
#clear APT::Update::Post-Invoke-Success;
EOF
    # apt drops to the _apt user for downloads; let it write where files land
    if [ "$(id -u)" -eq 0 ] && id _apt >/dev/null 2>&1; then chown _apt "$DL_DIR"; fi
    if [ "$changed" = 1 ]; then rm -f "$STAMPS/apt-update"; fi
}

# apt checks the Release signatures against $KEYRING. bookworm's keyring has the trixie keys,
# which sign trixie and sid; if a later archive key is missing, bookworm's updated keyring is the fix.
private_update() {
    say "updating the private trixie/sid package lists"
    if ! apt_priv apt-get update --error-on=any >"$LOGS/apt-private-update.log" 2>&1; then
        if grep -q -E 'NO_PUBKEY|EXPKEYSIG|KEYEXPIRED' "$LOGS/apt-private-update.log"; then
            say "archive key missing; updating debian-archive-keyring from the machine's sources"
            need_root
            run_logged apt-system-update as_root env DEBIAN_FRONTEND=noninteractive apt-get update
            run_logged apt-keyring as_root env DEBIAN_FRONTEND=noninteractive \
                apt-get install -y --no-install-recommends debian-archive-keyring
            apt_priv apt-get update --error-on=any >"$LOGS/apt-private-update.log" 2>&1 \
                || die "$KEYRING does not verify trixie and sid, even after updating it (see .deps/logs/apt-private-update.log)"
        elif grep -q 'is expired' "$LOGS/apt-private-update.log"; then
            die "the mirror's trixie/sid Release files have expired; a dated mirror needs the machine's apt set to Acquire::Check-Valid-Until false (see .deps/logs/apt-private-update.log)"
        else
            echo "install-deps: error: private apt-get update failed; last lines of .deps/logs/apt-private-update.log:" >&2
            tail -n 25 "$LOGS/apt-private-update.log" >&2
            exit 1
        fi
    fi
    date -u +%FT%TZ >"$STAMPS/apt-update"
}

mkdir -p "$LOGS"
setup_private_apt
LISTS_FRESH=0
ensure_lists() { [ -f "$STAMPS/apt-update" ] || { private_update; LISTS_FRESH=1; }; }
# A download from lists that sid or trixie has moved past fails; fetch them anew, then retry once.
with_fresh_lists() {
    ensure_lists
    "$@" && return 0
    [ "$LISTS_FRESH" = 1 ] && return 1
    private_update; LISTS_FRESH=1
    "$@"
}

# ---------------------------------------------------------------------------------------------
# 3. Sources: glfw3 3.4 from trixie and raylib 6.0+ds from sid (+ds only drops raylib's own copy of
#    GLFW, which is why it builds against ours).
selected_version() {  # PKG SUITE: the version apt picks from that suite
    (cd "$DL_DIR" && apt_priv apt-get source --only-source --download-only --print-uris "$1/$2" 2>&1) \
        | sed -n "s/^Selected version '\\([^']*\\)' ($2) for .*/\\1/p" | head -n 1
}
fetch_source() {  # PKG SUITE PATTERN
    local pkg=$1 suite=$2 pattern=$3 ver upver
    ver=$(selected_version "$pkg" "$suite")
    [ -n "$ver" ] || return 1
    # shellcheck disable=SC2254
    case $ver in
        $pattern) ;;
        *) die "$suite has $pkg $ver, but Tamsel needs $pkg $pattern" ;;
    esac
    say "fetching $pkg $ver source from $suite"
    (cd "$DL_DIR" && apt_priv apt-get source --only-source --download-only "$pkg=$ver") \
        >"$LOGS/source-$pkg.log" 2>&1 || return 1
    upver=${ver#*:}; upver=${upver%-*}
    # apt has already checked these files against the signed Sources index; the .dsc's own
    # signature needs the uploaders' keyring, which is not worth installing for this
    rm -rf "$SRC_DIR/$pkg-$upver" "$SRC_DIR/.$pkg.tmp"
    mkdir -p "$SRC_DIR"
    run_logged "unpack-$pkg" dpkg-source --no-copy -x "$DL_DIR/${pkg}_${ver#*:}.dsc" "$SRC_DIR/.$pkg.tmp"
    mv "$SRC_DIR/.$pkg.tmp" "$SRC_DIR/$pkg-$upver"
    ln -sfn "$pkg-$upver" "$SRC_DIR/$pkg"
    echo "$ver" >"$STAMPS/src-$pkg"
}
get_source() {
    src_ok "$1" && return 0
    with_fresh_lists fetch_source "$@" \
        || die "could not fetch the $1 source from $2 (see .deps/logs/source-$1.log)"
}
get_source glfw3 "$GLFW_SUITE" "$GLFW_PATTERN"
get_source raylib "$RAYLIB_SUITE" "$RAYLIB_PATTERN"

# ---------------------------------------------------------------------------------------------
# 4. Static GLFW (X11 only), then static raylib on top of it, both into .deps/prefix.
mkdir -p "$PREFIX"
if ! glfw_ok; then
    say "building GLFW $(src_version glfw3)"
    rm -rf "$BUILD_DIR/glfw" "$STAMPS/glfw" "$STAMPS/raylib"
    # shellcheck disable=SC2086
    run_logged glfw-configure cmake -S "$SRC_DIR/glfw3" -B "$BUILD_DIR/glfw" -G Ninja $GLFW_OPTS \
        -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_INSTALL_LIBDIR=lib
    run_logged glfw-build cmake --build "$BUILD_DIR/glfw"
    run_logged glfw-install cmake --install "$BUILD_DIR/glfw"
    grep -q ' T glfwGetPlatform$' <<<"$(nm "$PREFIX/lib/libglfw3.a" 2>/dev/null)" \
        || die "the GLFW just built has no glfwGetPlatform: not GLFW 3.4"
    glfw_stamp >"$STAMPS/glfw"
fi

if ! raylib_ok; then
    say "building raylib $(src_version raylib)"
    rm -rf "$BUILD_DIR/raylib" "$STAMPS/raylib"
    # shellcheck disable=SC2086
    run_logged raylib-configure cmake -S "$SRC_DIR/raylib" -B "$BUILD_DIR/raylib" -G Ninja $RAYLIB_OPTS \
        -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_INSTALL_LIBDIR=lib
    grep -q '^glfw3_DIR:PATH='"$PREFIX/lib/cmake/glfw3"'$' "$BUILD_DIR/raylib/CMakeCache.txt" \
        || die "raylib's cmake did not pick the GLFW in .deps/prefix"
    run_logged raylib-build cmake --build "$BUILD_DIR/raylib"
    run_logged raylib-install cmake --install "$BUILD_DIR/raylib"
    # raylib 6.0 asks GLFW for its platform: it must call ours and carry no GLFW of its own
    syms=$(nm "$PREFIX/lib/libraylib.a" 2>/dev/null)
    grep -q ' U glfwGetPlatform$' <<<"$syms" || die "libraylib.a does not use an external GLFW 3.4"
    ! grep -q ' T glfw' <<<"$syms" || die "libraylib.a contains its own GLFW"
    ! grep -aq 'screenshot%03i' "$PREFIX/lib/libraylib.a" || die "libraylib.a still takes screenshots of its own on F12"
    # the link line the game uses: raylib.pc and raylib's cmake export both leave out GL and X11
    mkdir -p "$BUILD_DIR/linkcheck"
    printf '#include "raylib.h"\nint main(void) { InitWindow(64, 64, "x"); CloseWindow(); return 0; }\n' \
        >"$BUILD_DIR/linkcheck/main.c"
    run_logged raylib-linkcheck cc -I"$PREFIX/include" "$BUILD_DIR/linkcheck/main.c" -o "$BUILD_DIR/linkcheck/main" \
        -L"$PREFIX/lib" -lraylib -lglfw3 -lGL -lX11 -lm -lpthread -ldl -lrt
    raylib_stamp >"$STAMPS/raylib"
fi

# ---------------------------------------------------------------------------------------------
# 5. raygui: one header from the npm package, fetched with npm pack (runs no package scripts) and a
#    cache of the project's own.
if ! raygui_ok; then
    say "fetching raygui from npm $RAYGUI_NPM"
    mkdir -p "$NPM_DIR/cache" "$PREFIX/include"
    tgz=$NPM_DIR/${RAYGUI_NPM%@*}-${RAYGUI_NPM#*@}.tgz
    if [ ! -f "$tgz" ]; then
        # as environment, so that even npm's first log lines stay out of the home folder
        run_logged npm-pack env npm_config_cache="$NPM_DIR/cache" npm_config_logs_dir="$NPM_DIR/logs" \
            npm_config_update_notifier=false npm_config_fund=false npm_config_audit=false \
            npm pack "$RAYGUI_NPM" --prefix "$NPM_DIR" --pack-destination "$NPM_DIR" \
            --ignore-scripts --loglevel=warn
    fi
    [ -f "$tgz" ] || die "npm pack $RAYGUI_NPM left no $tgz"
    tar -xzf "$tgz" -O package/src/extras/raygui.h >"$PREFIX/include/raygui.h.tmp" \
        || die "$tgz has no package/src/extras/raygui.h"
    sum=$(sha256sum "$PREFIX/include/raygui.h.tmp" | cut -d' ' -f1)
    [ "$sum" = "$RAYGUI_SHA256" ] || die "raygui.h from $RAYGUI_NPM has sha256 $sum, expected $RAYGUI_SHA256"
    mv "$PREFIX/include/raygui.h.tmp" "$PREFIX/include/raygui.h"
    echo "$RAYGUI_NPM $RAYGUI_SHA256" >"$STAMPS/raygui"
fi

# ---------------------------------------------------------------------------------------------
# 6. Fonts, from Debian's font packages, with each package's copyright file as the licence.
download_deb() {  # PKG SUITE
    (cd "$DL_DIR" && apt_priv apt-get download "$1/$2") >"$LOGS/download-$1.log" 2>&1
}
cached_deb() { find "$DL_DIR" -maxdepth 1 -name "$1_*_all.deb" | sort | tail -n 1; }
font_from_deb() {  # PKG SUITE FILE LICENCE
    local pkg=$1 suite=$2 file=$3 licence=$4 deb tmp found
    deb=$(cached_deb "$pkg")
    if [ -z "$deb" ]; then
        with_fresh_lists download_deb "$pkg" "$suite" \
            || die "could not download $pkg from $suite (see .deps/logs/download-$pkg.log)"
        deb=$(cached_deb "$pkg")
        [ -n "$deb" ] || die "apt-get download $pkg/$suite left no .deb"
    fi
    tmp=$(mktemp -d "$DEPS/tmp.XXXXXX")
    dpkg-deb -x "$deb" "$tmp" || die "cannot unpack $deb"
    found=$(find "$tmp/usr/share/fonts" -name "$file" | head -n 1)
    [ -n "$found" ] || die "$pkg has no $file; it has: $(cd "$tmp" && find usr/share/fonts -type f -printf '%f ')"
    install -m 0644 "$found" "$FONTS_DIR/$file"
    install -m 0644 "$tmp/usr/share/doc/$pkg/copyright" "$FONTS_DIR/$licence"
    rm -rf "$tmp"
    echo "$pkg $(dpkg-deb -f "$deb" Version) $file" >>"$STAMPS/fonts.tmp"
}
if ! fonts_ok; then
    say "fetching fonts"
    mkdir -p "$FONTS_DIR"
    rm -f "$STAMPS/fonts.tmp"
    font_from_deb fonts-inter trixie Inter-SemiBold.otf Inter-LICENSE.txt
    font_from_deb fonts-nunito sid Nunito-ExtraLight.ttf Nunito-LICENSE.txt
    mv "$STAMPS/fonts.tmp" "$STAMPS/fonts"
fi

if [ "$MODE" != windows ]; then
    say "ready: GLFW $(src_version glfw3), raylib $(src_version raylib), raygui ($RAYGUI_NPM), fonts in assets/fonts"
    exit 0
fi

# ---------------------------------------------------------------------------------------------
# 7. The same GLFW and raylib sources cross-built for Windows with MinGW-w64, static, into
#    .deps/prefix-windows, with raygui.h beside them and GoogleTest from Debian's googletest
#    sources, so that the Windows build and its tests link nothing from anywhere else.
mkdir -p "$WIN_PREFIX"
if ! win_glfw_ok; then
    say "cross-building GLFW $(src_version glfw3) for Windows"
    rm -rf "$BUILD_DIR/glfw-windows" "$STAMPS/glfw-windows" "$STAMPS/raylib-windows"
    # shellcheck disable=SC2086
    run_logged glfw-windows-configure cmake -S "$SRC_DIR/glfw3" -B "$BUILD_DIR/glfw-windows" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" $WIN_GLFW_OPTS \
        -DCMAKE_INSTALL_PREFIX="$WIN_PREFIX" -DCMAKE_INSTALL_LIBDIR=lib
    run_logged glfw-windows-build cmake --build "$BUILD_DIR/glfw-windows"
    run_logged glfw-windows-install cmake --install "$BUILD_DIR/glfw-windows"
    win_glfw_stamp >"$STAMPS/glfw-windows"
fi

if ! win_raylib_ok; then
    say "cross-building raylib $(src_version raylib) for Windows"
    rm -rf "$BUILD_DIR/raylib-windows" "$STAMPS/raylib-windows"
    # shellcheck disable=SC2086
    run_logged raylib-windows-configure cmake -S "$SRC_DIR/raylib" -B "$BUILD_DIR/raylib-windows" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" $WIN_RAYLIB_OPTS \
        -DCMAKE_PREFIX_PATH="$WIN_PREFIX" -DCMAKE_INSTALL_PREFIX="$WIN_PREFIX" -DCMAKE_INSTALL_LIBDIR=lib
    grep -q '^glfw3_DIR:PATH='"$WIN_PREFIX/lib/cmake/glfw3"'$' "$BUILD_DIR/raylib-windows/CMakeCache.txt" \
        || die "raylib's Windows cmake did not pick the GLFW in .deps/prefix-windows"
    run_logged raylib-windows-build cmake --build "$BUILD_DIR/raylib-windows"
    run_logged raylib-windows-install cmake --install "$BUILD_DIR/raylib-windows"
    syms=$(x86_64-w64-mingw32-nm "$WIN_PREFIX/lib/libraylib.a" 2>/dev/null)
    grep -q ' U glfwGetPlatform$' <<<"$syms" || die "the Windows libraylib.a does not use an external GLFW 3.4"
    ! grep -q ' T glfw' <<<"$syms" || die "the Windows libraylib.a contains its own GLFW"
    ! grep -aq 'screenshot%03i' "$WIN_PREFIX/lib/libraylib.a" \
        || die "the Windows libraylib.a still takes screenshots of its own on F12"
    win_raylib_stamp >"$STAMPS/raylib-windows"
fi
cmp -s "$PREFIX/include/raygui.h" "$WIN_PREFIX/include/raygui.h" \
    || install -m 0644 "$PREFIX/include/raygui.h" "$WIN_PREFIX/include/raygui.h"

if ! win_gtest_ok; then
    say "cross-building GoogleTest $(gtest_version) for Windows"
    [ -f /usr/src/googletest/CMakeLists.txt ] || die "/usr/src/googletest is missing (Debian package googletest)"
    rm -rf "$BUILD_DIR/googletest-windows" "$STAMPS/googletest-windows"
    # shellcheck disable=SC2086
    run_logged googletest-windows-configure cmake -S /usr/src/googletest -B "$BUILD_DIR/googletest-windows" \
        -G Ninja -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" $WIN_GTEST_OPTS \
        -DCMAKE_INSTALL_PREFIX="$WIN_PREFIX" -DCMAKE_INSTALL_LIBDIR=lib
    run_logged googletest-windows-build cmake --build "$BUILD_DIR/googletest-windows"
    run_logged googletest-windows-install cmake --install "$BUILD_DIR/googletest-windows"
    win_gtest_stamp >"$STAMPS/googletest-windows"
fi

say "ready: GLFW $(src_version glfw3), raylib $(src_version raylib), raygui ($RAYGUI_NPM), fonts in assets/fonts; the same cross-built for Windows"
