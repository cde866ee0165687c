#!/usr/bin/env bash
# Runs a command in a real X session of its own: Xvfb on a free display, with
# openbox as its window manager (so windows get focus, minimise and full
# screen as on a desktop), then stops both. The command's exit status is the
# script's.
#
#   scripts/with-x.sh [--screen WxHxD] CMD [ARGS...]
#
# The command sees DISPLAY set to the new display; xdotool, xwd and import
# (scripts/install-deps.sh installs them) work on it. The default screen is
# 1920x1080x24.
set -euo pipefail

screen="1920x1080x24"
if [ "${1:-}" = "--screen" ]; then
  screen="$2"
  shift 2
fi
if [ $# -eq 0 ]; then
  echo "usage: scripts/with-x.sh [--screen WxHxD] CMD [ARGS...]" >&2
  exit 2
fi
for tool in Xvfb openbox xdpyinfo; do
  if ! command -v "$tool" >/dev/null; then
    echo "with-x: $tool is missing (scripts/install-deps.sh installs it)" >&2
    exit 2
  fi
done

work="$(mktemp -d)"
xvfb_pid=""
wm_pid=""
cleanup() {
  # Only what this script started, by its process id.
  if [ -n "$wm_pid" ]; then kill "$wm_pid" 2>/dev/null || true; wait "$wm_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Xvfb picks a free display itself and writes its number to the pipe.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
display=""
if ! read -r -t 10 display <"$work/display" || [ -z "$display" ]; then
  echo "with-x: Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 2
fi
export DISPLAY=":$display"

# openbox with an empty configuration of its own (none of the user's), then
# wait until it manages the screen.
printf '<?xml version="1.0"?>\n<openbox_config xmlns="http://openbox.org/3.4/rc"/>\n' >"$work/rc.xml"
openbox --config-file "$work/rc.xml" >"$work/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 100); do
  if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; then break; fi
  if ! kill -0 "$wm_pid" 2>/dev/null; then
    echo "with-x: openbox did not start:" >&2
    cat "$work/openbox.log" >&2
    exit 2
  fi
  sleep 0.1
done

status=0
"$@" || status=$?
exit "$status"
