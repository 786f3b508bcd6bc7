#!/usr/bin/env bash
# Runs a Windows program of the cross build under wine, in a wine prefix of the
# build's own, so that nothing is written into the home folder.
#   run-under-wine.sh PREFIX PROGRAM.exe [ARGUMENTS...]
#   run-under-wine.sh PREFIX --init          only makes the prefix (the slow first start)
#   run-under-wine.sh PREFIX --start-server  makes the prefix and starts its wine server for
#                                            a group of runs, kept until --stop-server
#   run-under-wine.sh PREFIX --stop-server   ends that server and every program on it
# The prefix is made once, under a lock, so that tests started side by side do
# not all try to make it at the same time.
# Without a server of the group's own, each run starts one that ends a few seconds after its last
# program; a program started just as it ends talks to a server that is going away, and wine
# fails it with a message of its own ("wine client error: ... recvmsg"), however the program
# itself would have done. A group of runs therefore holds one server from its start to its end.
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

# How long a group's server outlives its last program when nobody stops it (the group was killed):
# far longer than any pause between the runs of a group, short enough not to stay for good.
GROUP_SERVER_SECONDS=600

# Starts the group's server. The group owns the prefix from here: a server still there, left by
# runs before the group (it would end on its own a few seconds after its last program), is ended
# first, since only a new server takes the group's lifetime. Then wine's services are started on
# it, without a display. The server and the services live as long as the group, so they write to
# a log: a service started by the group's first program would hold that program's output open
# to the group's end, and whoever reads it would wait that long for its end.
start_group_server() {
    local attempt status
    for attempt in 1 2 3 4 5; do
        "$WINESERVER" -k 2>/dev/null || true
        "$WINESERVER" -w
        status=0
        "$WINESERVER" "-p$GROUP_SERVER_SECONDS" </dev/null >/dev/null 2>>"$prefix/wineserver.log" || status=$?
        # 2: another server took the prefix between the end of the old one and this start
        if [ "$status" -ne 2 ]; then
            [ "$status" -eq 0 ] || return "$status"
            env -u DISPLAY "$WINE" wineboot </dev/null >>"$prefix/wineserver.log" 2>&1
            return
        fi
    done
    echo "run-under-wine: another wine server keeps taking the prefix $WINEPREFIX" >&2
    return 1
}

case "${1:-}" in
    --init) exit 0 ;;
    --start-server) start_group_server; exit ;;
    --stop-server) "$WINESERVER" -k 2>/dev/null || true; "$WINESERVER" -w; exit 0 ;;
esac
exec "$WINE" "$@"
