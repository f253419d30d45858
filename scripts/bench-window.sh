#!/bin/sh
# Runs a window bench the way the tests run: a virtual screen, a private session bus with an unlocked
# keyring, and a throw-away home, so the bench neither reads nor writes the user's own data.
#     scripts/bench-window.sh build/bench/bench_films_page [benchmark options]
set -eu
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home" "$scratch/runtime"
chmod 700 "$scratch/runtime"
export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime"
export XDG_DATA_HOME="$scratch/home/.local/share" XDG_CONFIG_HOME="$scratch/home/.config" XDG_CACHE_HOME="$scratch/home/.cache"
xvfb-run -a -s "-screen 0 1920x1080x24" dbus-run-session -- sh -c \
    'printf %s bench | gnome-keyring-daemon --unlock --components=secrets >/dev/null; exec "$@"' sh "$@"
