#!/usr/bin/env bash
# `make run`: plays the demo movie; headless when there is no display.
set -euo pipefail
build="${1:-build}"
cd "$(dirname "$0")/.."
viewer="$build/bin/movie-view"
movie="content/demo/demo.movie"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run: no display available, playing $movie headless"
  exec "$viewer" "$movie" --sound narration.mp3 --headless --frames 120 --trace
fi
exec "$viewer" "$movie" --sound narration.mp3
