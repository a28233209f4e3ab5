#!/usr/bin/env bash
# Runs a command on a desktop of its own: a new Xvfb server with a window manager (openbox), and Qt on
# its X11 platform (xcb). A real desktop gives a window its focus back only after a message box over
# it has closed, and activates windows as its window manager decides; Qt's offscreen platform does
# everything at once, so behaviour that depends on focus and activation is tested here as well.
#   on_x_server.sh <command> [arguments...]
# Exits with the command's status; fails when Xvfb or openbox is missing (scripts/test.sh installs
# both).
set -euo pipefail

for tool in Xvfb openbox; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "on_x_server: $tool not found (Debian: apt-get install xvfb openbox)" >&2
    exit 1
  fi
done

work=$(mktemp -d)
xvfb_pid=
wm_pid=
cleanup() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The server picks a free display and writes its number once it accepts connections.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
if ! read -r -t 20 number <"$work/display"; then
  echo "on_x_server: Xvfb did not start" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$number"

# The window manager, with its defaults (click to focus, focus back to the owner of a closed box).
HOME="$work" openbox --sm-disable >"$work/wm.log" 2>&1 &
wm_pid=$!
# Ready once it has put its check window on the root window (EWMH).
for _ in $(seq 1 100); do
  if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    break
  fi
  sleep 0.05
done

export QT_QPA_PLATFORM=xcb
"$@"
