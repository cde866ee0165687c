#!/usr/bin/env python3
"""Prints the levels of the bundled story's sounds by kind (narration,
music, noises) and the narration's speaking rate, as docs/performance.md
lists them; `--files` adds one line per file. Needs sox.

    authoring/sound-levels.py [--files]"""

import os
import statistics
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from story import levels, sounds  # noqa: E402
from story.text import COMMENTS, spoken  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "DATA", "REC122")


def words(text):
    """Words as a reader counts them: what stands between spaces, if it has a letter."""
    return sum(1 for w in spoken(text).split() if any(c.isalnum() for c in w))


def files():
    """(kind, module, path, comment text or None) of every sound of the story."""
    for module in COMMENTS:
        folder = os.path.join(ROOT, module)
        for code, _, text in COMMENTS[module]:
            yield "narration", module, os.path.join(folder, sounds.comment_file(module, code)), text
        yield "music", module, os.path.join(folder, sounds.music_file(module)), None
        for code in sounds.NOISES[module]:
            yield "noises", module, os.path.join(folder, sounds.noise_file(module, code)), None
        for rel in sounds.MOVIE_SOUNDS.get(module, {}):
            yield "noises", module, os.path.join(folder, rel), None


def main():
    by_kind, rates, per_file = {}, [], []
    for kind, module, path, text in files():
        s = levels.samples(path)
        loud, peak = levels.loudness(s)
        by_kind.setdefault(kind, []).append((loud, peak))
        line = f"{kind:9} {os.path.relpath(path, ROOT):45} {loud:6.1f} {peak:6.1f}"
        if text is not None:
            rate = words(text) / levels.speech_seconds(s) * 60
            rates.append(rate)
            line += f" {rate:5.0f} words/min"
        per_file.append(line)
    print("| sounds | files | loudness, dBFS (lowest / median / highest) | highest sample, dBFS |")
    print("|---|---|---|---|")
    for kind, values in by_kind.items():
        louds = [v[0] for v in values]
        print(f"| {kind} | {len(values)} | {min(louds):.1f} / {statistics.median(louds):.1f} / {max(louds):.1f} "
              f"| {max(v[1] for v in values):.1f} |")
    print(f"\nnarration: {statistics.median(rates):.0f} words a minute (median; {min(rates):.0f} to {max(rates):.0f})")
    if "--files" in sys.argv[1:]:
        print("\n" + "\n".join(per_file))


if __name__ == "__main__":
    main()
