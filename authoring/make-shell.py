#!/usr/bin/env python3
"""Makes the app shell's content in content/: the interface movie
"swf/Interface", the home overlay "swf/Game_menu", the credits
"swf/Credits", the string bundle "locale/en_US/recit.xml" and (with
`sounds`) the six tap sounds "sfx/B_BT_*.mp3".

    authoring/make-shell.py movies   # movies and bundle (Python only)
    authoring/make-shell.py sounds   # needs sox and lame

Run by hand; the output is committed, so playing needs none of the tools."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from shell import bundle, credits, gamemenu, interface, sfx  # noqa: E402

CONTENT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content"))


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    what = sys.argv[1:] or ["movies"]
    if "movies" in what:
        write(os.path.join(CONTENT, "swf", "Interface.movie"), interface.movie())
        write(os.path.join(CONTENT, "swf", "Game_menu.movie"), gamemenu.movie())
        write(os.path.join(CONTENT, "swf", "Credits.movie"), credits.movie())
        write(os.path.join(CONTENT, "locale", "en_US", "recit.xml"), bundle.xml())
        print("shell movies and bundle written under", CONTENT)
    if "sounds" in what:
        sfx.make(os.path.join(CONTENT, "sfx"))


if __name__ == "__main__":
    main()
