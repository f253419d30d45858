#!/usr/bin/env bash
# Builds the Debian package and checks it as a user would get it: the launcher entry
# (desktop-file-validate), the AppStream metadata (appstreamcli), Debian's policy (lintian, no error),
# that apt could install it here, and the packaged vyn-player run from a throw-away root made with
# dpkg -x (--version without a display, then its window under a window manager: its icon, its
# WM_CLASS, and a second start that raises it and makes it the active window). Also installs with `cmake --install` to a scratch
# prefix and starts the program there. Screenshots go to build/screenshots/package-*.png.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
repo=$PWD
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "check-package: $*" >&2; exit 1; }

desktop-file-validate packaging/tv.vyn.Player.desktop
appstreamcli validate --no-net packaging/tv.vyn.Player.metainfo.xml

rm -f build/vyn-player_*.deb
(cd build && cpack -G DEB >/dev/null)
debs=(build/vyn-player_*_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no vyn-player_*.deb"
deb=${debs[0]}
echo "check-package: $deb"
dpkg-deb -f "$deb" Package Version Depends
lintian --fail-on error "$deb" || fail "lintian reports errors"
# Every dependency resolves on this Debian (a simulation: nothing is installed).
apt-get install --simulate "./$deb" >/dev/null || fail "apt cannot install $deb"

root=$scratch/root
dpkg -x "$deb" "$root"
player=$root/usr/bin/vyn-player
# The package's own libraries first, as the dynamic linker of an installed system would find them.
export LD_LIBRARY_PATH=$root/usr/lib/vyn-player${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}
version=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$player" --version)
[ "$version" = "VYN Player $(dpkg-deb -f "$deb" Version)+1" ] || fail "vyn-player --version said: $version"
help=$(env -u DISPLAY "$player" --help)
grep -q '^Usage: vyn-player' <<<"$help" || fail "vyn-player --help said: $help"
echo "check-package: $version (from the package, no display)"

cmake --install build --prefix "$scratch/prefix" >/dev/null
mkdir -p build/screenshots "$scratch/runtime"
chmod 700 "$scratch/runtime"
export HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/runtime XDG_CACHE_HOME=$scratch/cache QT_QPA_PLATFORM=xcb
export QT_LOGGING_RULES="vyn.host.info=true"
xvfb-run -a -s "-screen 0 1600x900x24" dbus-run-session -- bash -s "$repo" "$player" "$scratch" <<'DESKTOP'
set -euo pipefail
repo=$1 player=$2 scratch=$3
fail() { echo "check-package: $*" >&2; exit 1; }
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done' EXIT
# Waits (bounded) until a file holds a line.
wait_line() { for _ in $(seq 300); do grep -q "$2" "$1" 2>/dev/null && return 0; sleep 0.1; done; return 1; }
# The visible window of a process, once it is mapped (bounded).
window_of() { for _ in $(seq 300); do w=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -1) && [ -n "$w" ] && { echo "$w"; return 0; }; sleep 0.1; done; return 1; }
start() { # data folder name, log file: starts a player and remembers its process
  XDG_DATA_HOME=$scratch/data-$1 "${@:3}" > "$2" 2>&1 &
  pids+=($!)
  last=$!
}

# The program installed with cmake --install finds its module from bin/.
start prefix "$scratch/prefix.log" "$scratch/prefix/bin/vyn-player"
wait_line "$scratch/prefix.log" "module started from \"$scratch/prefix/lib/vyn-player/app.so\"" \
  || { cat "$scratch/prefix.log"; fail "the program installed under a prefix did not start its module"; }
kill "$last"

openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
sleep 0.5 # openbox takes the screen before the first window maps, or the window comes up undecorated
start a "$scratch/a.log" "$player"
a=$last
wait_line "$scratch/a.log" "module started from \"$scratch/root/usr/lib/vyn-player/app.so\"" \
  || { cat "$scratch/a.log"; fail "the packaged player did not start its module"; }
wa=$(window_of "$a") || fail "no window for the packaged player"
class=$(xprop -id "$wa" WM_CLASS)
grep -q '"VYN Player"' <<<"$class" || fail "WM_CLASS: $class"
grep -q '^StartupWMClass=VYN Player$' "$repo/packaging/tv.vyn.Player.desktop" || fail "StartupWMClass differs from WM_CLASS"
icon=$(xprop -id "$wa" _NET_WM_ICON)
grep -q "Icon (16 x 16)" <<<"$icon" || fail "the window sets no icon"
xdotool windowmove "$wa" 40 60 # the whole frame on screen, its title bar and icon with it

# Another player, on another data folder, covers it; a second start on the first folder raises it.
start b "$scratch/b.log" "$player"
wb=$(window_of "$last") || fail "no window for the player on the other folder"
xdotool windowmove "$wb" 320 220
for _ in $(seq 100); do [ "$(xdotool getactivewindow 2>/dev/null)" = "$wb" ] && break; sleep 0.1; done
sleep 1 # the home of both is on screen (the splash has faded)
import -window root "$repo/build/screenshots/package-covered.png"
XDG_DATA_HOME=$scratch/data-a "$player" || fail "a second start on the same folder did not exit 0"
wait_line "$scratch/a.log" "window raised for a second start" || fail "the first player was not raised"
for _ in $(seq 100); do [ "$(xdotool getactivewindow)" = "$wa" ] && break; sleep 0.1; done
[ "$(xdotool getactivewindow)" = "$wa" ] || fail "the raised window is not the active one"
sleep 0.5
import -window root "$repo/build/screenshots/package-raised.png"
echo "check-package: the packaged player runs in a window manager with its icon; a second start raised it"
DESKTOP
echo "check-package: OK"
