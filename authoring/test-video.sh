#!/usr/bin/env bash
# Makes the engine tests' video: 14 seconds of ffmpeg's test picture at 160 by
# 120 and 12 frames per second with a 440 Hz tone, in a Matroska file whose
# chapters "jeu" (4 s) and "intro" (12.5 s) are the video's cue points. Run
# once by hand; the output is committed, so the tests do not need ffmpeg.
# Needs: apt-get install ffmpeg
set -euo pipefail
cd "$(dirname "$0")/.."
out=tests/fixtures/video/cues.mkv
meta=$(mktemp)
trap 'rm -f "$meta"' EXIT
cat > "$meta" <<'META'
;FFMETADATA1
[CHAPTER]
TIMEBASE=1/1000
START=4000
END=12500
title=jeu
[CHAPTER]
TIMEBASE=1/1000
START=12500
END=14000
title=intro
META
ffmpeg -hide_banner -loglevel error -y \
  -f lavfi -i "testsrc=size=160x120:rate=12:duration=14" \
  -f lavfi -i "sine=frequency=440:sample_rate=22050:duration=14" \
  -i "$meta" -map 0:v -map 1:a -map_chapters 2 \
  -c:v mpeg4 -q:v 8 -g 12 -c:a aac -b:a 32k -ac 1 "$out"
echo "wrote $out"

# A picture wider than the player takes (4112 by 16), for the refusal test.
wide=tests/fixtures/video/too-wide.mkv
ffmpeg -hide_banner -loglevel error -y -f lavfi -i "testsrc=size=4112x16:rate=1:duration=1" -c:v mpeg4 -q:v 31 "$wide"
echo "wrote $wide"
