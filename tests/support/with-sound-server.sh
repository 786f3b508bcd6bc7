#!/usr/bin/env bash
# Runs a command with a private sound server (PulseAudio with a null sink), so that
# tests which need an audio device get one where there is no sound card. Without
# PulseAudio the command runs as it is, and those tests skip themselves.
set -uo pipefail

if ! command -v pulseaudio >/dev/null || ! command -v pactl >/dev/null; then
    exec "$@"
fi

dir=$(mktemp -d /tmp/tamsel-sound.XXXXXX)
mkdir -p "$dir/run" "$dir/home"
chmod 700 "$dir/run"
HOME=$dir/home XDG_RUNTIME_DIR=$dir/run pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit \
    --use-pid-file=no --disable-shm --log-target=stderr \
    "--load=module-null-sink sink_name=tamsel_test_sink" \
    "--load=module-native-protocol-unix auth-anonymous=1 socket=$dir/native" >"$dir/server.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$dir"' EXIT

# a busy machine can take a while to start it
for _ in $(seq 600); do
    if [ -S "$dir/native" ] && pactl --server="unix:$dir/native" info >/dev/null 2>&1; then
        PULSE_SERVER="unix:$dir/native" "$@"
        exit $?
    fi
    sleep 0.1
done
echo "with-sound-server: the sound server did not start; running without it" >&2
"$@"
