"""The six tap sounds "sfx/B_BT_*.mp3": short soft notes made with sox and
encoded with lame (both needed only to make them again)."""

import os
import subprocess
import tempfile

# File, then the notes (Hz) played one after the other, each 70 ms.
SOUNDS = {
    "B_BT_CREDITS.mp3": [660, 880],
    "B_BT_FW.mp3": [784, 1046],
    "B_BT_LIVRE.mp3": [523, 659, 784],
    "B_BT_NOSAPPS.mp3": [880, 660],
    "B_BT_PAUSE.mp3": [587],
    "B_BT_RW.mp3": [1046, 784],
}


def make(folder):
    os.makedirs(folder, exist_ok=True)
    for name, notes in SOUNDS.items():
        with tempfile.TemporaryDirectory() as tmp:
            parts = []
            for i, hz in enumerate(notes):
                part = os.path.join(tmp, f"{i}.wav")
                subprocess.run(["sox", "-n", "-r", "44100", "-c", "1", "-b", "16", part, "synth", "0.07", "sine",
                                str(hz), "fade", "q", "0.005", "0.07", "0.03", "vol", "0.6"], check=True)
                parts.append(part)
            wav = os.path.join(tmp, "all.wav")
            subprocess.run(["sox", *parts, wav], check=True)
            subprocess.run(["lame", "--quiet", "-b", "64", "-m", "m", wav, os.path.join(folder, name)], check=True)
    print("tap sounds written under", os.path.normpath(folder))
