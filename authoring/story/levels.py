"""Sound levels, measured as a listener hears them (sox reads the file).

The loudness of a sound is the RMS of its audible part: 400 ms windows
(a shorter sound is one window), those quieter than -60 dBFS left out, so
that the silence around a comment or between two hoof beats does not make
it read quieter than it sounds. The peak is its highest sample."""

import array
import math
import subprocess

RATE = 22050
WINDOW = int(RATE * 0.4)
GATE = 10 ** (-60 / 20)


def samples(path):
    """The sound as mono 16-bit samples at 22.05 kHz."""
    raw = subprocess.run(["sox", path, "-t", "s16", "-c", "1", "-r", str(RATE), "-"],
                         capture_output=True, check=True).stdout
    out = array.array("h")
    out.frombytes(raw)
    return out


def db(x):
    return 20 * math.log10(x) if x > 0 else -math.inf


def loudness(s):
    """(loudness, peak) of samples, in dBFS."""
    if not s:
        return -math.inf, -math.inf
    kept = []
    for start in range(0, len(s), WINDOW):
        w = s[start:start + WINDOW]
        if len(w) < WINDOW // 4 and start > 0:
            break
        ms = sum(v * v for v in w) / (len(w) * 32768.0 * 32768.0)
        if ms > GATE * GATE:
            kept.append(ms)
    rms = math.sqrt(sum(kept) / len(kept)) if kept else 0
    return db(rms), db(max(abs(min(s)), max(s)) / 32768.0)


def level_of(path):
    return loudness(samples(path))


def speech_seconds(s, threshold_db=-45):
    """From the first sound to the last, in seconds (the silence at either
    end left out, the pauses inside kept)."""
    limit = 32768 * 10 ** (threshold_db / 20)
    loud = [i for i, v in enumerate(s) if abs(v) > limit]
    return (loud[-1] - loud[0]) / RATE if loud else 0.0
