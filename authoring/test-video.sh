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

# The same half second of stereo tone (440 Hz left, 660 Hz right, 8 kHz) as a
# WAV file and as the PCM track of a video: both must decode to the same samples.
tone=tests/fixtures/video/pcm-tone.wav
ffmpeg -hide_banner -loglevel error -y -f lavfi -i "sine=frequency=440:sample_rate=8000:duration=0.5" \
  -f lavfi -i "sine=frequency=660:sample_rate=8000:duration=0.5" \
  -filter_complex "[0:a][1:a]join=inputs=2:channel_layout=stereo[a]" -map "[a]" -c:a pcm_s16le "$tone"
ffmpeg -hide_banner -loglevel error -y -f lavfi -i "testsrc=size=32x24:rate=4:duration=0.5" -i "$tone" \
  -map 0:v -map 1:a -c:v mpeg4 -q:v 31 -c:a copy tests/fixtures/video/pcm-tone.mkv
echo "wrote $tone and tests/fixtures/video/pcm-tone.mkv"

# A hostile one: ten seconds of 8 kHz PCM whose track header says 1 Hz (the
# Matroska SamplingFrequency, a double, rewritten).
hostile=tests/fixtures/video/rate-1hz.mkv
ffmpeg -hide_banner -loglevel error -y -f lavfi -i "testsrc=size=64x48:rate=12:duration=10" \
  -f lavfi -i "sine=frequency=440:sample_rate=8000:duration=10" -c:v mpeg4 -q:v 20 -c:a pcm_s16le "$hostile"
python3 - "$hostile" <<'PY'
import struct, sys
data = bytearray(open(sys.argv[1], 'rb').read())
at = data.index(b'\xb5\x88' + struct.pack('>d', 8000.0))
data[at + 2:at + 10] = struct.pack('>d', 1.0)
open(sys.argv[1], 'wb').write(data)
PY
echo "wrote $hostile"

# One second of each other container a video may be (FLV, MP4, WebM), for
# the opening tests and the fuzz seeds.
small=tests/fixtures/video/small
ffmpeg -hide_banner -loglevel error -y -f lavfi -i "testsrc=size=32x24:rate=4:duration=1" \
  -f lavfi -i "sine=frequency=440:sample_rate=11025:duration=1" -c:v flv1 -q:v 31 -c:a libmp3lame -b:a 16k "$small.flv"
ffmpeg -hide_banner -loglevel error -y -f lavfi -i "testsrc=size=32x24:rate=4:duration=1" \
  -f lavfi -i "sine=frequency=440:sample_rate=22050:duration=1" -c:v mpeg4 -q:v 31 -c:a aac -b:a 16k -ac 2 "$small.mp4"
ffmpeg -hide_banner -loglevel error -y -f lavfi -i "testsrc=size=32x24:rate=4:duration=1" \
  -f lavfi -i "sine=frequency=440:sample_rate=16000:duration=1" -c:v libvpx -b:v 20k -c:a libopus -b:a 8k "$small.webm"
echo "wrote $small.flv, $small.mp4 and $small.webm"

# tests/fixtures/video/hls-playlist.flv is written by hand: an HLS playlist
# under a video's name, naming cues.mkv beside it.
