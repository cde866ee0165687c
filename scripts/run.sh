#!/usr/bin/env bash
# `make run`: the story under the in-app host (verbel-host) on the bundled
# content; headless when there is no display.
set -euo pipefail
build="${1:-build}"
cd "$(dirname "$0")/.."
host="$build/bin/verbel-host"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run: no display available, playing the story headless"
  exec "$host" --headless --seconds 10
fi
exec "$host"
