#!/usr/bin/env bash
# Installs, by Debian package name, everything VYN Player needs to build, run and test.
set -euo pipefail
packages=(
  # toolchain
  cmake ninja-build g++ pkg-config g++-mingw-w64-x86-64
  # Qt 6.4, coroutines, credential store
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools qt6-tools-dev qt6-l10n-tools
  qt6-httpserver-dev qt6-websockets-dev libqt6sql6-sqlite qcoro-qt6-dev qtkeychain-qt6-dev libsecret-1-0
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates qml6-module-qtquick-window
  qml6-module-qtquick-layouts qml6-module-qtqml-workerscript qml6-module-qtquick-shapes
  qml6-module-qt5compat-graphicaleffects qml6-module-qttest
  # playback and test streams
  libmpv-dev ffmpeg
  # fonts for every interface language, flags included
  fonts-noto-core fonts-noto-cjk fonts-noto-color-emoji
  # headless runs: X server, session bus, keyring
  xvfb xauth dbus gnome-keyring libsecret-tools
  # a window manager for the window tests: full screen is its to grant
  openbox
  # the format check of changed lines
  clang-format
  # benchmarks (xmllint: the guide reader's reference; mpv: the reference player of
  # bench_media_playback), asset drawing
  libbenchmark-dev imagemagick libxml2-utils mpv
  # SIMD JSON reader of the content caches
  libsimdjson-dev
  # the package and its checks: launcher entry, metadata, Debian policy, dependencies of the libraries
  desktop-file-utils appstream lintian dpkg-dev file fakeroot
  # a small window manager for the window's icon and activation, and the tools that read them
  openbox x11-utils xdotool
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO=sudo
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update
  $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
