"""The interface movie "swf/Interface": the splash logo, the loading
animation shown between modules and screens, and the pause popup."""

from story.movie import Movie, circle, key, label, place, rect, rrect, stop, text

from shell.art import BOLD_FONT, FONT, INK, LEAF, SKY, SUN, WHITE, two_state_button


def _logo(m):
    # Centred on its registration point: the splash puts that point at the
    # middle of the screen.
    m.shape("LogoSun", circle(0, -40, 120, fill=SUN))
    m.shape("LogoHill", rrect(-260, 30, 520, 120, 60, fill=LEAF))
    m.raw("LogoTitle", text("LogoTitle", 640, 90, "Le Récit de Verbel", BOLD_FONT, 56, INK))
    m.raw("LogoMaker", text("LogoMaker", 640, 50, "Verbel Haus", FONT, 30, SKY))
    m.sprite("Logo",
             place("LogoSun", name="sun"),
             place("LogoHill", name="hill"),
             place("LogoTitle", name="title", x=-320, y=160),
             place("LogoMaker", name="maker", x=-320, y=250))
    return "Logo"


def _load_anim(m):
    # Eight dots on a ring, one brighter dot going round: 8 frames, looping.
    m.shape("Dot", circle(0, 0, 9, fill=SKY))
    m.shape("DotLit", circle(0, 0, 12, fill=SUN))
    import math
    children = [rect(0, 0, 120, 120, fill=WHITE, alpha=0)]
    pts = [(60 + 40 * math.cos(i * math.pi / 4), 60 + 40 * math.sin(i * math.pi / 4)) for i in range(8)]
    for i, (x, y) in enumerate(pts):
        children.append(place("Dot", name=f"dot{i}", x=round(x, 2), y=round(y, 2)))
    for f in range(1, 9):
        x, y = pts[f - 1]
        children.append(place("DotLit", name=f"lit{f}", from_=f, to=f, x=round(x, 2), y=round(y, 2)))
    m.clip("LoadAnim", 8, *children)
    return "LoadAnim"


def _popup(m):
    # Laid out on the 2727 by 1536 area that the shell fits to the screen.
    faces = {}
    for name, glyph in (("btn_replay", "↺"), ("btn_home", "⌂"), ("btn_play", "▶")):
        tid = f"{name}_glyph"
        m.raw(tid, text(tid, 200, 160, glyph, BOLD_FONT, 110, WHITE))
        faces[name] = two_state_button(
            m, f"Popup_{name}", 200, 200,
            [circle(100, 100, 100, fill=SKY, stroke=WHITE, sw=8)],
            [circle(100, 100, 108, fill=SUN, stroke=WHITE, sw=10)],
            inner=[place(tid, name="glyph", y=22)])
    m.shape("PopupVeil", rect(0, 0, 2727, 1536, fill=INK, alpha=0.6))
    m.shape("PopupPanel", rrect(863, 468, 1000, 600, 80, fill=WHITE, stroke=SKY, sw=12))
    m.raw("PopupTitle", text("PopupTitle", 1000, 120, "Pause", BOLD_FONT, 90, INK))
    m.clip("PausePopup", 1,
           place("PopupVeil", name="veil"),
           place("PopupPanel", name="panel"),
           place("PopupTitle", name="title", x=863, y=520),
           place(faces["btn_replay"], name="btn_replay", x=963, y=760),
           place(faces["btn_home"], name="btn_home", x=1263, y=760),
           place(faces["btn_play"], name="btn_play", x=1563, y=760))
    return "PausePopup"


def movie():
    m = Movie()
    m.font(BOLD_FONT, "DejaVu Sans")
    m.font(FONT, "DejaVu Sans")
    logo, anim, popup = _logo(m), _load_anim(m), _popup(m)
    return m.render(f'<root frames="1">{place(logo, name="logo")}{place(anim, name="loadAnim")}'
                    f'{place(popup, name="popup_pause")}</root>').replace("make-story.py", "make-shell.py")


__all__ = ["movie", "key", "label", "stop"]
