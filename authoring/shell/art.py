"""Drawing pieces the shell's movies share: the palette, buttons with an
"idle" and an "over" frame, and a language clip with one frame per app
language."""

from story.movie import attrs, circle, label, place, poly, rect, rrect, stop, text

INK = "#1B3A5C"
SKY = "#4FA3D9"
SUN = "#F6B93B"
LEAF = "#6AB04C"
WHITE = "#FFFFFF"
SOFT = "#EAF4FB"

BOLD_FONT = "VerbelRecit_BariolBold"
FONT = "VerbelRecit_Bariol"
LANGUAGES = ["fr", "en"]


def two_state_button(movie, sid, w, h, face, face_over, inner=()):
    """A clip of two frames labelled "idle" and "over" (stopped on each),
    with the drawing of each state under the children in `inner`."""
    movie.shape(f"{sid}_idle", *face)
    movie.shape(f"{sid}_over", *face_over)
    children = [label("idle", 1), label("over", 2), stop(1), stop(2),
                place(f"{sid}_idle", name="face", from_=1, to=1),
                place(f"{sid}_over", name="face", from_=2, to=2)]
    children += list(inner)
    return movie.clip(sid, 2, *children)


def language_clip(movie, sid, words, width, size, color=WHITE):
    """A clip with one frame per app language showing that language's word."""
    children = []
    for i, lang in enumerate(LANGUAGES, start=1):
        tid = f"{sid}_{lang}"
        movie.raw(tid, text(tid, width, size * 1.5, words[lang], BOLD_FONT, size, color))
        children += [label(lang, i), stop(i), place(tid, name="word", from_=i, to=i)]
    return movie.clip(sid, len(LANGUAGES), *children)


def round_button_faces(w, h, fill, fill_over, r=None):
    r = r if r is not None else h
    return ([rrect(0, 0, w, h, r, fill=fill, stroke=WHITE, sw=4)],
            [rrect(0, 0, w, h, r, fill=fill_over, stroke=WHITE, sw=6)])


__all__ = ["attrs", "circle", "poly", "rect", "rrect", "text", "two_state_button", "language_clip",
           "round_button_faces", "INK", "SKY", "SUN", "LEAF", "WHITE", "SOFT", "FONT", "BOLD_FONT"]
