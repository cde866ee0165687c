#!/usr/bin/env python3
"""Makes the bundled story in content/DATA/REC122/: each module's movies,
its "localConfig.xml" and data file, and (with `sounds`) its narration,
noises and music.

    authoring/make-story.py movies   # movies and data files (Python only)
    authoring/make-story.py sounds   # needs espeak-ng, sox and lame

Run by hand; the output is committed, so playing needs none of the tools."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from story import chapters, datafile, menu, sounds, title  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "DATA", "REC122")
MODULES = [f"REC122_0{n}" for n in range(6)]


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def module_movies(module):
    if module == "REC122_00":
        return title.movies()
    out = chapters.movies(module)
    out[f"A_{module}/MENU_REC.movie"] = menu.menu_movie()
    return out


def make_movies():
    for module in MODULES:
        folder = os.path.join(ROOT, module)
        for rel, xml in module_movies(module).items():
            write(os.path.join(folder, rel), xml)
        # The module's own movie: its root is the module's capsule (code,
        # registered as REC_00 to REC_05), so the launcher that loads it gets
        # the capsule; it shows nothing of its own.
        entry = "REC_" + module[-2:]
        write(os.path.join(folder, f"{module}.movie"),
              '<?xml version="1.0" encoding="UTF-8"?>\n<movie version="1">\n'
              f'  <root class="{entry}"/>\n</movie>\n')
        write(os.path.join(folder, "localConfig.xml"), datafile.local_config(module))
        write(os.path.join(folder, f"XML_{module}.xml"), datafile.data_file(module))
        fonts = os.path.join(folder, "fonts")
        if not os.path.lexists(fonts):
            os.symlink(os.path.join("..", "..", "..", "fonts"), fonts)
    print("movies and data files written under", os.path.normpath(ROOT))


def main():
    what = sys.argv[1:] or ["movies"]
    if "movies" in what:
        make_movies()
    if "sounds" in what:
        for module in MODULES:
            sounds.make_module(module, os.path.join(ROOT, module))


if __name__ == "__main__":
    main()
