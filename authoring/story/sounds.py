"""Narration (espeak-ng, French voices), noises and music (sox), brought
to their levels and encoded as small mono MP3 files (lame, 22.05 kHz)."""

import os
import re
import subprocess
import tempfile

from . import levels
from .text import COMMENTS, spoken

RATE = "22050"
# Speaker -> espeak-ng voice, speed (words a minute) and pitch.
VOICES = {
    "narr": ("fr+f2", 135, 50),
    "lila": ("fr+f4", 140, 75),
    "wempo": ("fr+f5", 150, 90),
    "kazou": ("fr+m3", 130, 30),
    "mamie": ("fr+f1", 125, 45),
}

# Loudness and highest sample of each kind of sound, in dBFS (levels.py),
# as a parent would set them: the narration well above the music and the
# noises. The ceilings add up to less than full scale, so a comment, the
# music under it and a noise can sound at once without clipping.
NARRATION = (-18, -4)
MUSIC = (-31, -16)
NOISE = (-27, -10)
# Noises meant to sound softer than the rest, in dB from NOISE's loudness.
NOISE_SHIFT = {"B_CAVALCADE_DOUX": -4, "B_AMBIANCE": -6, "BIRDS": -3, "B_SAC_ROLL": -4, "B_JARRE_ROLL": -4,
               "B_BT_RW": -3, "B_BT_FW": -3, "B_BT_CREDITS": -3, "B_BT_NOSAPPS": -3, "B_PAS": -2, "B_BALAI": -2}
# The pause after each sentence of a comment, in milliseconds.
SENTENCE_PAUSE = 600

MENU_NOISES = ["B_BT_RW", "B_BT_FW", "B_BT_PAUSE"]

# Noises of each module, by code (the file is B_<module>/<code>.mp3).
NOISES = {
    "REC122_00": ["B_BT_LIVRE", "B_LIVRE_ECLAIR", "B_LIVRE_OUVRE", "B_BT_CREDITS", "B_BT_NOSAPPS"],
    "REC122_01": MENU_NOISES + ["B_CAVALCADE_DOUX", "B_CAVALCADE_FORT", "B_OK", "B_BACK"],
    "REC122_02": MENU_NOISES,
    "REC122_03": MENU_NOISES + ["B_SAC_ROLL", "B_SAC_CLIC", "B_SAC_WIN"],
    "REC122_04": MENU_NOISES + ["B_AMBIANCE", "B_JARRE_ROLL", "B_JARRE_CLIC"],
    "REC122_05": MENU_NOISES + ["B_BALAI", "B_PAS"],
}

# Sounds that a movie plays on its frames (relative to the module folder).
MOVIE_SOUNDS = {"REC122_02": {"A_REC122_02/sons/oiseaux.mp3": "BIRDS"}}

# A short tune per module: notes of 0.3 s, played as a loop under the story.
TUNES = {
    "REC122_00": "C4 E4 G4 E4 F4 A4 G4 E4 D4 F4 E4 C4 D4 G3 C4 C4",
    "REC122_01": "G4 G4 A4 B4 A4 G4 E4 D4 G4 B4 D5 B4 A4 F#4 G4 G4",
    "REC122_02": "D4 F#4 A4 F#4 G4 B4 A4 F#4 E4 G4 F#4 D4 E4 A3 D4 D4",
    "REC122_03": "A3 C4 E4 C4 D4 F4 E4 C4 B3 D4 C4 A3 B3 E3 A3 A3",
    "REC122_04": "F4 A4 C5 A4 A#4 D5 C5 A4 G4 A#4 A4 F4 G4 C4 F4 F4",
    "REC122_05": "C4 G4 E4 G4 F4 A4 G4 C5 B4 G4 A4 F4 E4 D4 C4 C4",
}


def _sox(*args):
    subprocess.run(["sox", "-R", *args], check=True)


def _synth(out, seconds, *effects):
    _sox("-n", "-r", RATE, "-c", "1", out, "synth", str(seconds), *effects)


def _join(out, parts):
    _sox(*parts, out)


def _repeat(tmp, part, times, out):
    _join(out, [part] * times)


def _beat(tmp, name, seconds, gap, *effects):
    p = os.path.join(tmp, name + ".wav")
    _synth(p, seconds, *effects, "fade", "q", "0.002", str(seconds), str(seconds * 0.8), "pad", "0", str(gap))
    return p


def _tone(tmp, name, seconds, synth_args, gain="-8"):
    p = os.path.join(tmp, name + ".wav")
    _synth(p, seconds, *synth_args.split(), "fade", "0", str(seconds), str(seconds * 0.6), "gain", gain)
    return p


def noise(code, tmp, out):
    """One noise by its code, as WAV into `out`."""
    if code in ("B_CAVALCADE_DOUX", "B_CAVALCADE_FORT"):
        loud = code.endswith("FORT")
        hoof = _beat(tmp, "hoof", 0.05, 0.07 if loud else 0.12, "brownnoise", "lowpass", "700",
                     "gain", "0" if loud else "-8")
        rest = _beat(tmp, "rest", 0.05, 0.2 if loud else 0.3, "brownnoise", "lowpass", "700",
                     "gain", "0" if loud else "-8")
        cycle = os.path.join(tmp, "cycle.wav")
        _join(cycle, [hoof, hoof, rest])
        _repeat(tmp, cycle, 14 if loud else 8, out)
    elif code == "B_PAS":
        step = _beat(tmp, "step", 0.08, 0.42, "brownnoise", "lowpass", "350", "gain", "-3")
        _repeat(tmp, step, 4, out)
    elif code == "B_BALAI":
        _synth(out, 1.2, "pinknoise", "highpass", "1800", "tremolo", "1.7", "95", "gain", "-8",
               "fade", "q", "0.1", "1.2", "0.1")
    elif code == "B_AMBIANCE":
        _synth(out, 6, "brownnoise", "lowpass", "500", "tremolo", "0.33", "60", "gain", "-14",
               "fade", "q", "0.5", "6", "0.5")
    elif code == "BIRDS":
        chirps = [_tone(tmp, f"c{i}", 0.09, f"sine {f}-{f + 900}", "-14") for i, f in enumerate((2800, 3300, 3000))]
        gap = os.path.join(tmp, "gap.wav")
        _synth(gap, 0.35, "sine", "100", "vol", "0")
        _join(out, [chirps[0], chirps[1], gap, chirps[2], chirps[0], gap, gap, chirps[1], gap])
    elif code in ("B_OK", "B_SAC_WIN", "B_LIVRE_ECLAIR"):
        notes = {"B_OK": ["E5", "A5"], "B_SAC_WIN": ["C5", "E5", "G5", "C6"],
                 "B_LIVRE_ECLAIR": ["G5", "D6", "G6"]}[code]
        _join(out, [_tone(tmp, f"n{i}", 0.18 if i < len(notes) - 1 else 0.45, f"pluck {n}", "-4")
                    for i, n in enumerate(notes)])
    elif code == "B_BACK":
        _synth(out, 0.45, "sine", "500-180", "fade", "0", "0.45", "0.15", "gain", "-6")
    elif code in ("B_BT_LIVRE", "B_LIVRE_OUVRE", "B_SAC_ROLL"):
        length = {"B_SAC_ROLL": 0.2}.get(code, 0.5)
        _synth(out, length, "pinknoise", "highpass", "1500", "lowpass", "6000",
               "fade", "q", str(length * 0.3), str(length), str(length * 0.6), "gain", "-10")
    elif code == "B_SAC_CLIC":
        _synth(out, 0.18, "sine", "140-60", "fade", "0", "0.18", "0.12", "gain", "-2")
    elif code == "B_JARRE_ROLL":
        _synth(out, 0.15, "sine", "2100", "fade", "0", "0.15", "0.13", "gain", "-14")
    elif code == "B_JARRE_CLIC":
        _join(out, [_tone(tmp, "pop", 0.06, "sine 700-1500", "-6"), _tone(tmp, "clink", 0.35, "pluck A6", "-6")])
    elif code == "B_BT_FW":
        _synth(out, 0.18, "square", "500-900", "fade", "0", "0.18", "0.08", "gain", "-16")
    elif code == "B_BT_RW":
        _synth(out, 0.18, "square", "900-500", "fade", "0", "0.18", "0.08", "gain", "-16")
    elif code == "B_BT_PAUSE":
        _join(out, [_tone(tmp, "p1", 0.12, "sine 660", "-10"), _tone(tmp, "p2", 0.18, "sine 440", "-10")])
    elif code in ("B_BT_CREDITS", "B_BT_NOSAPPS"):
        _synth(out, 0.08, "sine", "1200" if code.endswith("CREDITS") else "900", "fade", "0", "0.08", "0.06",
               "gain", "-12")
    else:
        raise KeyError(f"no recipe for noise {code}")


def music(module, tmp, out):
    notes = [_tone(tmp, f"m{i}", 0.3, f"pluck {n}", "-12") for i, n in enumerate(TUNES[module].split())]
    _join(out, notes)


def speak(speaker, words, out):
    voice, speed, pitch = VOICES[speaker]
    subprocess.run(["espeak-ng", "-v", voice, "-s", str(speed), "-p", str(pitch), "-w", out, spoken(words)],
                   check=True)


def mp3(wav, out, kbps="32"):
    os.makedirs(os.path.dirname(out), exist_ok=True)
    subprocess.run(["lame", "--quiet", "-m", "m", "-b", kbps, "--resample", "22.05", wav, out], check=True)


# The narration's peaks are squeezed (above -14 dBFS, half as steep) so
# that its loudness fits under its ceiling: a voice's peaks stand some
# 17 dB above its loudness.
SQUEEZE_KNEE = -14


def _gain(gain, squeeze):
    """The effects that apply `gain` dB (squeezed: the compander's own
    output gain, its knee moved to the input's level, so nothing clips on
    the way)."""
    if not squeeze:
        return ["gain", f"{gain:.2f}"]
    knee = SQUEEZE_KNEE - gain
    return ["compand", "0.002,0.06", f"{knee:.2f},{knee:.2f},0,{knee / 2:.2f}", f"{gain:.2f}", "-90", "0.002"]


def leveled_mp3(wav, out, level, tmp, kbps="32", squeeze=False):
    """`wav` brought to its (loudness, ceiling) and encoded; the gain is
    lowered until the decoded file stays under the ceiling too."""
    target, ceiling = level
    loud, peak = levels.level_of(wav)
    gain = target - loud if squeeze else min(target - loud, ceiling - peak)
    scaled = os.path.join(tmp, "leveled.wav")
    for _ in range(8):
        _sox(wav, scaled, *_gain(gain, squeeze))
        mp3(scaled, out, kbps)
        over = levels.level_of(out)[1] - ceiling
        if over <= 0:
            return
        gain -= over + 0.1
    raise RuntimeError(f"{out}: stays {over:.2f} dB over its ceiling")


def noise_level(code):
    return NOISE[0] + NOISE_SHIFT.get(code, 0), NOISE[1]


def comment_file(module, code):
    return f"S_FR_{module}/{module}_{code}.mp3"


def noise_file(module, code):
    return f"B_{module}/{code}.mp3"


def music_file(module):
    return f"B_{module}/{module}_MU.mp3"


def make_module(module, folder):
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "out.wav")
        for code, speaker, words in COMMENTS[module]:
            speak(speaker, words, wav)
            leveled_mp3(wav, os.path.join(folder, comment_file(module, code)), NARRATION, tmp, squeeze=True)
        for code in NOISES[module]:
            noise(code, tmp, wav)
            leveled_mp3(wav, os.path.join(folder, noise_file(module, code)), noise_level(code), tmp)
        for rel, code in MOVIE_SOUNDS.get(module, {}).items():
            noise(code, tmp, wav)
            leveled_mp3(wav, os.path.join(folder, rel), noise_level(code), tmp)
        music(module, tmp, wav)
        leveled_mp3(wav, os.path.join(folder, music_file(module)), MUSIC, tmp, "40")
    print("sounds written for", module)
