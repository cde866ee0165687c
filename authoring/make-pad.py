#!/usr/bin/env python3
"""Makes the control pad module's folder content/DATA/PAD/PAD/ (its movie,
"localConfig.xml", data file, menu and window movies and "credits.xml")
and the quit module's folder content/DATA/GEN122/GEN122_00/.

    authoring/make-pad.py

Python only; run by hand, the output is committed."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from pad import datafile, menu, windows  # noqa: E402

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "DATA")


def capsule_movie(entry):
    """A module's own movie: its root is the module's capsule, a code class
    registered as `entry`, which the launcher gets when it loads the movie."""
    return f'<?xml version="1.0" encoding="UTF-8"?>\n<movie version="1">\n  <root class="{entry}"/>\n</movie>\n'


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def link_fonts(folder):
    fonts = os.path.join(folder, "fonts")
    if not os.path.lexists(fonts):
        os.symlink(os.path.join("..", "..", "..", "fonts"), fonts)


def make_pad():
    folder = os.path.join(DATA, "PAD", "PAD")
    pad_id = datafile.PAD_ID
    write(os.path.join(folder, "PAD.movie"), capsule_movie("PAD"))
    write(os.path.join(folder, "localConfig.xml"), datafile.local_config(pad_id))
    write(os.path.join(folder, f"XML_{pad_id}.xml"), datafile.pad_data_file())
    write(os.path.join(folder, "credits.xml"), datafile.credits_file())
    movies = os.path.join(folder, f"A_{pad_id}")
    write(os.path.join(movies, "MENU_KIVO.movie"), menu.menu_movie())
    write(os.path.join(movies, "MENU_KIVO_WEB.movie"), menu.menu_movie(web=True))
    write(os.path.join(movies, "FEN_CREDITS.movie"), windows.credits_movie())
    write(os.path.join(movies, "FEN_CREDITS_SINGLE.movie"), windows.credits_movie(single=True))
    write(os.path.join(movies, "FEN_REGLAGES.movie"), windows.settings_movie())
    link_fonts(folder)
    print("pad module written under", os.path.normpath(folder))


def make_quit():
    module = datafile.QUIT_ID
    folder = os.path.join(DATA, "GEN122", module)
    write(os.path.join(folder, f"{module}.movie"), capsule_movie("QUIT"))
    write(os.path.join(folder, "localConfig.xml"), datafile.local_config(module))
    write(os.path.join(folder, f"XML_{module}.xml"), datafile.quit_data_file())
    print("quit module written under", os.path.normpath(folder))


if __name__ == "__main__":
    make_pad()
    make_quit()
