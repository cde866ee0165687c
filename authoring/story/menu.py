"""The chapter menu bar "MENU_REC": previous, next, pause and play buttons
and Wempo, along the top edge of the story (the bar's origin is its top
left corner, which the app pins to the top of the screen)."""

from . import cast
from .movie import Movie, circle, glow, label, place, poly, rect, rrect, stop


def _round_button(m, sid, colour, edge, *sign):
    return m.shape(sid, circle(0, 0, 25, colour, edge, 3), *sign)


def _idle_button(m, sid, art):
    """Pause and play: frame 1 "idle" (also "E1"), then "E2" over and "E3" pressed."""
    return m.clip(sid, 3, label("idle", 1), label("E1", 1), label("E2", 2), label("E3", 3),
                  place(art, from_=1, to=1), place(art, from_=2, to=2, filters=[glow()]),
                  place(art, from_=3, to=3, scaleX=0.9, scaleY=0.9), stop(1), stop(2), stop(3))


def menu_movie():
    m = Movie()
    left = _round_button(m, "ART_LEFT", "#FF8A3D", "#C85A14",
                         poly([(8, -13), (8, 13), (-12, 0)], "#FFFFFF"))
    right = _round_button(m, "ART_RIGHT", "#FF8A3D", "#C85A14",
                          poly([(-8, -13), (-8, 13), (12, 0)], "#FFFFFF"))
    pause = _round_button(m, "ART_PAUSE", "#4CAF50", "#2E7D32",
                          rect(-9, -11, 6, 22, "#FFFFFF"), rect(3, -11, 6, 22, "#FFFFFF"))
    play = _round_button(m, "ART_PLAY", "#3F7FD9", "#2A5BA8",
                         poly([(-6, -12), (-6, 12), (12, 0)], "#FFFFFF"))
    cast.button_states(m, "BUTTON_LEFT", left)
    cast.button_states(m, "BUTTON_RIGHT", right)
    _idle_button(m, "BUTTON_PAUSE", pause)
    _idle_button(m, "BUTTON_PLAY", play)
    # Wempo: frame 1 silent, frame 2 speaking (the beak opens and shuts on
    # its own); code chooses the frame.
    talking = m.clip("WEMPO_TALKING", 6, place(cast.wempo(m, speaking=True), from_=1, to=3),
                     place(cast.wempo(m), from_=4, to=6))
    m.clip("MASCOT", 2, place(cast.wempo(m), from_=1, to=1), place(talking, from_=2, to=2), stop(1), stop(2))
    bar = m.shape("BAR", rrect(8, 6, 784, 60, 30, "#FFFFFF", "#FFB74D", 3, alpha=0.6))
    # BT_PLAY lies over BT_PAUSE: while the story is paused, only play takes the press.
    m.clip("MENU_BAR", 1,
           place(bar, name="fond"),
           place("MASCOT", name="WEMPO", x=130, y=64),
           place("BUTTON_LEFT", name="BT_G", x=46, y=36),
           place("BUTTON_PAUSE", name="BT_PAUSE", x=680, y=36),
           place("BUTTON_PLAY", name="BT_PLAY", x=680, y=36),
           place("BUTTON_RIGHT", name="BT_D", x=754, y=36))
    m.clip("MENU_CONTENT", 1, place("MENU_BAR", name="MENU"), stop(1))
    return m.render('<root frames="1"><place name="menu" symbol="MENU_CONTENT"/></root>')
