#!/usr/bin/env bash
# Makes the demo movie's narration: French speech from espeak-ng, encoded to
# MP3 with lame. Run once by hand; the output is committed so that users need
# neither tool.  Needs: apt-get install espeak-ng lame
set -euo pipefail
cd "$(dirname "$0")/.."
out=content/demo/narration.mp3
tmp=$(mktemp --suffix=.wav)
trap 'rm -f "$tmp"' EXIT
espeak-ng -v fr -s 140 -p 60 -w "$tmp" \
  "Bonjour ! Aujourd'hui, il fait beau. Allons faire une promenade au soleil."
lame --quiet -m m -b 64 --resample 22.05 "$tmp" "$out"
echo "wrote $out"
