#!/usr/bin/env bash
# `make run`: the app (verbel-app: the story under the app shell) on the
# bundled content; headless when there is no display.
set -euo pipefail
build="${1:-build}"
cd "$(dirname "$0")/.."
app="$build/bin/verbel-app"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run: no display available, playing the app headless"
  exec "$app" --headless --seconds 10
fi
exec "$app"
