#!/usr/bin/env bash
# Runs a Windows program of the cross build under wine, in a wine prefix of the
# build's own, so that nothing is written into the home folder.
#   run-under-wine.sh PREFIX PROGRAM.exe [ARGUMENTS...]
#   run-under-wine.sh PREFIX --init      only makes the prefix (the slow first start)
# The prefix is made once, under a lock, so that tests started side by side do
# not all try to make it at the same time.
set -euo pipefail

WINE=/usr/lib/wine/wine64
WINESERVER=/usr/lib/wine/wineserver
[ -x "$WINE" ] || { echo "run-under-wine: $WINE is missing (Debian package wine64)" >&2; exit 127; }

prefix=$1; shift
mkdir -p "$prefix"
export WINEPREFIX
WINEPREFIX=$(cd "$prefix" && pwd)/wine
export WINEDEBUG=-all
# No on-disk shader cache for the host's GL driver: its writer thread runs at the lowest
# priority, the exit waits for it, and on a busy machine that wait outlasts the half
# second wine's server gives an ended program before it kills it (status 137).
export MESA_SHADER_CACHE_DISABLE=true
# No Mono or Gecko installers, no menu entries or file associations for the desktop,
# and no debugger that would hold a crashed program open instead of letting it end.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe,winedbg.exe=d${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"

if [ ! -f "$WINEPREFIX/.made" ]; then
    exec 8>>"$prefix/.wine-lock"
    flock 8
    if [ ! -f "$WINEPREFIX/.made" ]; then
        rm -rf "$WINEPREFIX"
        # without a display, so that the first start opens no window anywhere
        env -u DISPLAY "$WINE" wineboot --init >"$prefix/wineboot.log" 2>&1 \
            || { echo "run-under-wine: wineboot failed; see $prefix/wineboot.log" >&2; exit 1; }
        "$WINESERVER" -w
        touch "$WINEPREFIX/.made"
    fi
    exec 8>&-
fi

[ "${1:-}" = --init ] && exit 0
exec "$WINE" "$@"
