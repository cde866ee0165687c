"""The pad's buttons: round faces in the colours of their tooltips, each a
clip with the state frames "E0" (the summary look), "E1" rest, "E2" rest
hovered, "E3" second state, "E4" second state hovered."""

from story.movie import circle, glow, label, line, place, poly, rect, rrect, stop

WHITE = "#FFFFFF"
INK = "#2B2B2B"


def _face(m, sid, colour, *icon):
    return m.shape(sid, circle(0, 0, 22, colour, "#FFFFFF", 3), *icon)


def _strike():
    """The red slash of a switched-off look."""
    return line([(-15, 15), (15, -15)], "#E53935", 5)


def state_clip(m, sid, e1, e3=None, e0=None):
    """Five frames, one per state; a hovered frame is its rest face, larger,
    with a glow."""
    e3 = e3 or e1
    e0 = e0 or e1
    faces = [e0, e1, e1, e3, e3]
    children = [label(name, i + 1) for i, name in enumerate(["E0", "E1", "E2", "E3", "E4"])]
    for i, face in enumerate(faces):
        hovered = i in (2, 4)
        children.append(place(face, from_=i + 1, to=i + 1, scaleX=1.12 if hovered else None,
                              scaleY=1.12 if hovered else None,
                              filters=[glow("#FFF59D", 10, 3)] if hovered else []))
        children.append(stop(i + 1))
    return m.clip(sid, 5, *children)


def house(colour):
    return [poly([(-13, -1), (0, -13), (13, -1)], colour), rect(-9, -1, 18, 12, colour), rect(-3, 4, 6, 7, INK)]


def summary_button(m):
    on = _face(m, "FACE_SOM", "#009F1F", *house(WHITE))
    grey = _face(m, "FACE_SOM_E0", "#9E9E9E", *house(WHITE))
    return state_clip(m, "BUTTON_SOM", on, e0=grey)


def music_button(m):
    note = [circle(-5, 8, 6, WHITE), rect(-1, -12, 4, 20, WHITE), poly([(3, -12), (12, -7), (3, -4)], WHITE)]
    on = _face(m, "FACE_MUS", "#FF9900", *note)
    off = _face(m, "FACE_MUS_OFF", "#FF9900", *note, _strike())
    return state_clip(m, "BUTTON_MUS", on, off)


def fullscreen_button(m):
    out = [line([(-12, -4), (-12, -12), (-4, -12)], WHITE, 3), line([(4, -12), (12, -12), (12, -4)], WHITE, 3),
           line([(-12, 4), (-12, 12), (-4, 12)], WHITE, 3), line([(4, 12), (12, 12), (12, 4)], WHITE, 3)]
    inward = [line([(-12, -4), (-4, -4), (-4, -12)], WHITE, 3), line([(4, -12), (4, -4), (12, -4)], WHITE, 3),
              line([(-12, 4), (-4, 4), (-4, 12)], WHITE, 3), line([(4, 12), (4, 4), (12, 4)], WHITE, 3)]
    # Full screen on: the small look ("Voir en petit"); off: the large one.
    on = _face(m, "FACE_ECR", "#006699", *inward)
    off = _face(m, "FACE_ECR_OFF", "#006699", *out)
    return state_clip(m, "BUTTON_ECR", on, off)


def credits_button(m):
    star = poly([(0, -14), (4, -5), (14, -4), (6, 3), (9, 13), (0, 7), (-9, 13), (-6, 3), (-14, -4), (-4, -5)],
                "#FFD23F")
    return state_clip(m, "BUTTON_CRD", _face(m, "FACE_CRD", "#003366", star))


def settings_button(m):
    teeth = poly([(0, -15), (4, -10), (11, -11), (10, -4), (15, 0), (10, 4), (11, 11), (4, 10), (0, 15),
                   (-4, 10), (-11, 11), (-10, 4), (-15, 0), (-10, -4), (-11, -11), (-4, -10)], WHITE)
    return state_clip(m, "BUTTON_AFF", _face(m, "FACE_AFF", "#FF9900", teeth, circle(0, 0, 5, "#FF9900")))


def quit_button(m):
    door = [rect(-10, -12, 14, 24, WHITE), circle(1, 0, 1.8, "#CC0000"),
            line([(2, 0), (13, 0)], WHITE, 3), poly([(9, -5), (15, 0), (9, 5)], WHITE)]
    return state_clip(m, "BUTTON_OUT", _face(m, "FACE_OUT", "#CC0000", *door))


def subtitles_button(m):
    bubble = [rrect(-13, -11, 26, 18, 8, WHITE), poly([(-6, 6), (-10, 13), (0, 6)], WHITE)]
    lines = [rect(-8, -6, 16, 3, "#990066"), rect(-8, 0, 11, 3, "#990066")]
    off = _face(m, "FACE_TXT", "#990066", *bubble, _strike())
    on = _face(m, "FACE_TXT_ON", "#990066", *bubble, *lines)
    # Subtitles on shows "E3", off "E1".
    return state_clip(m, "BUTTON_TXT", off, on)


def handle(m):
    """The pad's handle, a tab on the left edge: three lines; "E0", the
    summary look, a little house."""
    tab = [rrect(-24, -42, 64, 84, 22, "#FF8A3D", "#FFFFFF", 3)]
    lines = [rect(2, -14, 22, 4, WHITE), rect(2, -2, 22, 4, WHITE), rect(2, 10, 22, 4, WHITE)]
    rest = m.shape("FACE_PAD", *tab, *lines)
    home = m.shape("FACE_PAD_E0", *tab, *[p for p in house(WHITE)])
    return state_clip(m, "BUTTON_PAD", rest, e0=home)
