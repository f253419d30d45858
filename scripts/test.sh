#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless: an X server (Xvfb), a private
# session bus with an unlocked keyring, a throw-away home. Extra arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
scripts/check-portable.sh
scripts/update-translations.sh --check
scripts/check-qml.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home" "$scratch/runtime"
chmod 700 "$scratch/runtime"
export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime"
export XDG_DATA_HOME="$scratch/home/.local/share" XDG_CONFIG_HOME="$scratch/home/.config" XDG_CACHE_HOME="$scratch/home/.cache"
export QT_QPA_PLATFORM=xcb
xvfb-run -a -s "-screen 0 1920x1080x24" \
  dbus-run-session -- sh -c '
    printf %s vyn-test | gnome-keyring-daemon --unlock --components=secrets >/dev/null
    status=0
    ctest --test-dir build --output-on-failure --timeout 600 -j2 "$@" || status=$?
    exit $status
  ' sh "$@"
