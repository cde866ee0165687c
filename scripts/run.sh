#!/usr/bin/env bash
# `make run`: plays the demo movie; headless when there is no display.
# The content root is content/, so that the font descriptions of
# content/fonts/ are loaded.
set -euo pipefail
build="${1:-build}"
cd "$(dirname "$0")/.."
viewer="$build/bin/movie-view"
args=(content/demo/demo.movie --root content --sound demo/narration.mp3)
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run: no display available, playing ${args[0]} headless"
  exec "$viewer" "${args[@]}" --headless --frames 120 --trace
fi
exec "$viewer" "${args[@]}"
