#!/bin/sh
# Runs a window test on an X display of its own (3840 x 2160) with a window manager on it: full
# screen, minimising and placement are the window manager's to grant, and the display the other
# tests share keeps none.
#     tests/e2e/with-window-manager.sh build/tests/tst_window_e2e [test function]
set -eu
exec xvfb-run -a -s "-screen 0 3840x2160x24" sh -c '
  openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  status=0
  "$@" || status=$?
  kill "$wm" 2>/dev/null || true
  wait "$wm" 2>/dev/null || true
  exit "$status"' sh "$@"
