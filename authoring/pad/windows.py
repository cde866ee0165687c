"""The pad's windows: the credits window ("FEN_CREDITS" with a list and a
back button, "FEN_CREDITS_SINGLE" the web pad's one page) and the settings
window ("FEN_REGLAGES", four quality buttons).

Each movie's first child is its content clip, which plays an opening
(the window grows from the middle of the story) and rests on its last
frame. The panels are drawn around their origin, the middle of the story."""

from xml.sax.saxutils import quoteattr

from story.movie import (Movie, attrs, circle, glow, key, label, line, place, poly, rect, rrect, stop)

from . import buttons

OPENING = 6
FONT = "Comic Sans MS"
WIDTH, HEIGHT = 600, 450


def _text(sid, x_width, x_height, txt, size, colour, bold=False, align="left", model=False):
    fmt = f"<format{attrs(font=FONT, size=size, color=colour, bold=bold, align=align)}/>"
    a = attrs(id=sid, width=x_width, height=x_height, embedFonts=True, selectable=False, wordWrap=True,
              multiline=True, text=None if model else txt)
    return f"<text{a}>{fmt}</text>"


def _button(m, sid, colour, *icon):
    """A window button: "E1" rest, "E2" over, "E3" pressed."""
    face = m.shape("FACE_" + sid, circle(0, 0, 20, colour, "#FFFFFF", 3), *icon)
    return m.clip(sid, 3, label("E1", 1), label("E2", 2), label("E3", 3),
                  place(face, from_=1, to=1),
                  place(face, from_=2, to=2, scaleX=1.1, scaleY=1.1, filters=[glow("#FFF59D", 10, 3)]),
                  place(face, from_=3, to=3, scaleX=0.92, scaleY=0.92),
                  stop(1), stop(2), stop(3))


def close_button(m):
    return _button(m, "BUTTON_FERMER", "#CC0000", line([(-8, -8), (8, 8)], "#FFFFFF", 4),
                   line([(-8, 8), (8, -8)], "#FFFFFF", 4))


def back_button(m):
    return _button(m, "BUTTON_RETOUR", "#003366", poly([(-10, 0), (2, -10), (2, 10)], "#FFFFFF"),
                   rect(0, -4, 10, 8, "#FFFFFF"))


def _panel(m, sid, title):
    """The window's background and its title text: (panel id, title id)."""
    w, h = WIDTH, HEIGHT
    title_id = m.raw("TITLE_" + sid, _text("TITLE_" + sid, w - 120, 40, title, 26, "#003366", True, "center"))
    panel = m.shape("PANEL_" + sid, rrect(-w / 2 + 6, -h / 2 + 8, w, h, 36, "#000000", alpha=0.25),
                    rrect(-w / 2, -h / 2, w, h, 36, "#FFF8E7", "#FF8A3D", 5))
    return panel, title_id


def _skins(m):
    """Two skins: the Kivoluna one (stars and a coloured band) stays, the other
    goes (the window keeps only the skins of its template)."""
    band = rrect(-WIDTH / 2 + 20, -HEIGHT / 2 + 14, WIDTH - 40, 48, 24, "#FFD23F", alpha=0.55)
    stars = [poly([(x, y - 9), (x + 3, y - 3), (x + 9, y - 2), (x + 4, y + 2), (x + 6, y + 9), (x, y + 5),
                   (x - 6, y + 9), (x - 4, y + 2), (x - 9, y - 2), (x - 3, y - 3)], c)
             for x, y, c in [(-250, -185, "#E8453C"), (-222, -185, "#3F7FD9"), (-262, 195, "#4CAF50"),
                             (262, 195, "#FF9900")]]
    kivo = m.clip("SKIN_KIVOLUNA", 1, band, *stars)
    other = m.clip("SKIN_AUTRE", 1, rrect(-WIDTH / 2 + 20, -HEIGHT / 2 + 14, WIDTH - 40, 48, 24, "#607D8B"))
    return [place(kivo, name="TEMPLATE_KIVOLUNA"), place(other, name="TEMPLATE_AUTRE")]


def _content(m, sid, fen):
    """The content clip: the window grows from 60 % and fades in, then rests."""
    return m.clip(sid, OPENING,
                  place(fen, name="FEN", x=400, y=290, scaleX=0.6, scaleY=0.6, alpha=0, tween=True,
                        keys=[key(OPENING, scaleX=1, scaleY=1, alpha=1)]),
                  stop(OPENING))


def credits_movie(single=False):
    m = Movie()
    m.font(FONT, "Comic Neue")
    panel, title = _panel(m, "CREDITS", "Crédits")
    model = m.raw("MODEL_CREDITS", _text("MODEL_CREDITS", 500, 320, "", 17, "#2B2B2B", model=True))
    children = [place(panel, name="fond"), *_skins(m),
                place(title, name="titre", x=-(WIDTH - 120) / 2, y=-HEIGHT / 2 + 18),
                place(model, name="CreditsTexte", x=-250, y=-150)]
    if not single:
        children.append(place(back_button(m), name="BT_RETOUR", x=-WIDTH / 2 + 44, y=HEIGHT / 2 - 40))
    children.append(place(close_button(m), name="BT_FERMER", x=WIDTH / 2 - 40, y=-HEIGHT / 2 + 40))
    fen = m.clip("FEN_CLIP", 1, *children)
    content = _content(m, "CREDITS_CONTENT", fen)
    return m.render(f'<root frames="1"><place name="content" symbol="{content}"/></root>')


def _level_button(m, n):
    """Quality level n: "E1" rest (n bars), "E3" chosen (the bars lit)."""
    bars = lambda colour: [rect(-14 + 8 * i, 8 - 6 * i, 6, 6 + 6 * i, colour) for i in range(n)]
    rest = m.shape(f"FACE_VIT_{n}", rrect(-34, -30, 68, 60, 14, "#FFFFFF", "#FF9900", 3), *bars("#FFB74D"))
    chosen = m.shape(f"FACE_VIT_{n}_ON", rrect(-34, -30, 68, 60, 14, "#FF9900", "#E65100", 3), *bars("#FFFFFF"))
    return m.clip(f"BUTTON_VIT_{n}", 3, label("E1", 1), label("E2", 2), label("E3", 3),
                  place(rest, from_=1, to=1),
                  place(rest, from_=2, to=2, filters=[glow("#FFF59D", 10, 3)]),
                  place(chosen, from_=3, to=3),
                  stop(1), stop(2), stop(3))


def settings_movie():
    m = Movie()
    m.font(FONT, "Comic Neue")
    panel, title = _panel(m, "REGLAGES", "Réglages")
    help_text = m.raw("HELP_REG", _text("HELP_REG", 480, 90,
                                        "Choisissez la qualité de l'image\u00a0: si l'histoire avance "
                                        "lentement, prenez une qualité plus basse.", 18, "#2B2B2B", align="center"))
    names = ["Basse", "Moyenne", "Haute", "Très haute"]
    # This window removes no skin: it carries only the Kivoluna one.
    children = [place(panel, name="fond"), _skins(m)[0],
                place(title, name="titre", x=-(WIDTH - 120) / 2, y=-HEIGHT / 2 + 18),
                place(help_text, name="aide", x=-240, y=-130)]
    for n in range(1, 5):
        x = -210 + 140 * (n - 1)
        caption = m.raw(f"CAPTION_VIT_{n}", _text(f"CAPTION_VIT_{n}", 120, 30, names[n - 1], 16, "#003366", True,
                                                  "center"))
        children.append(place(_level_button(m, n), name=f"BT_VIT_0{n}", x=x, y=40))
        children.append(place(caption, name=f"legende_{n}", x=x - 60, y=80))
    children.append(place(close_button(m), name="BT_FERMER", x=WIDTH / 2 - 40, y=-HEIGHT / 2 + 40))
    # The content clip is the panel itself; the window has no opening.
    content = m.clip("REGLAGES_CONTENT", 1, *children, stop(1))
    return m.render(f'<root frames="1"><place name="content" symbol="{content}" x="400" y="290"/></root>')
