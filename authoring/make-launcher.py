#!/usr/bin/env python3
"""Makes the launcher's host load animation,
content/DATA/_COMMUN/load_anim_cd/load_anim_cd.movie: a card on which a sun
rises and three dots light up one after the other, in one content clip
("main") that stops on its last frame, where the launcher starts the first
module.

    authoring/make-launcher.py

Run by hand; the output is committed."""

import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "DATA", "_COMMUN")
FRAMES = 24


def load_anim():
    dots = []
    for i in range(3):
        start = 6 + i * 5
        dots.append(
            f'      <place name="dot{i + 1}" symbol="Dot" x="{360 + i * 40}" y="300" alpha="0.25" tween="true">\n'
            f'        <key frame="{start}" alpha="0.25" tween="true"/>\n'
            f'        <key frame="{start + 5}" alpha="1"/>\n'
            f'      </place>\n')
    return f'''<?xml version="1.0" encoding="UTF-8"?>
<!-- The launcher's host load animation (authoring/make-launcher.py): a sun
     rises over the hills while three dots light up; the content clip "main"
     stops on its last frame, {FRAMES}. -->
<movie version="1">
  <library>
    <shape id="Sky"><rect x="0" y="0" width="800" height="600" fill="#FFF4DC"/></shape>
    <shape id="Sun"><circle x="0" y="0" radius="60" fill="#FFB347"/></shape>
    <shape id="Hills">
      <ellipse x="-100" y="420" width="600" height="360" fill="#8CC084"/>
      <ellipse x="300" y="440" width="700" height="340" fill="#6FA86A"/>
    </shape>
    <shape id="Dot"><circle x="0" y="0" radius="10" fill="#6699FF"/></shape>
    <clip id="LoadAnim" frames="{FRAMES}">
      <place name="sky" symbol="Sky"/>
      <place name="sun" symbol="Sun" x="640" y="470" tween="true">
        <key frame="{FRAMES}" y="170"/>
      </place>
      <place name="hills" symbol="Hills"/>
{"".join(dots)}      <stop frame="{FRAMES}"/>
    </clip>
  </library>
  <root frames="1">
    <place name="main" symbol="LoadAnim"/>
  </root>
</movie>
'''


def main():
    path = os.path.join(ROOT, "load_anim_cd", "load_anim_cd.movie")
    with open(path, "w", encoding="utf-8") as f:
        f.write(load_anim())
    print("written", os.path.normpath(path))


if __name__ == "__main__":
    main()
