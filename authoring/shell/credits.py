"""The credits movie "swf/Credits": the clip `Credits` with the pages
"page1" (iOS), "page1_and" (elsewhere) and "page2" to "page4", its home
button `btn_home`, and one text field per text, named by its bundle key.
Laid out on the 2727 by 1536 area that the shell fits to the screen, the
2048 by 1536 core in its middle."""

from story.movie import Movie, circle, label, place, rect, rrect, stop, text

from shell.art import BOLD_FONT, FONT, INK, LEAF, SKY, SOFT, SUN, WHITE, two_state_button

CORE_X = (2727 - 2048) / 2
# The text fields of each page, with their place and size on the core:
# (instance name, x, y, width, height, size, bold).
PAGES = {
    "page1": [("page1_title", 200, 160, 1648, 140, 80, True),
              ("page1_text", 200, 360, 1648, 560, 46, False),
              ("page1_legal_text", 200, 1000, 1648, 420, 34, False)],
    "page2": [("page2_title", 200, 160, 1648, 140, 80, True),
              ("page2_text", 200, 360, 1648, 1000, 46, False)],
    "page3": [("page3_title", 200, 160, 1648, 140, 80, True),
              ("page3_text", 200, 360, 1648, 1000, 46, False)],
    "page4": [("page4_title", 200, 160, 1648, 140, 80, True),
              ("page4_text", 200, 360, 1648, 1000, 46, False)],
}
# Frames of the clip: page1 (iOS) and page1_and show the same fields.
FRAMES = [("page1", "page1"), ("page1_and", "page1"), ("page2", "page2"), ("page3", "page3"), ("page4", "page4")]


def _field(m, name, w, h, size, bold):
    sid = f"Field_{name}"
    m.raw(sid, text(sid, w, h, "", BOLD_FONT if bold else FONT, size, INK if bold else INK, bold=bold,
                    align="left"))
    return sid


def movie():
    m = Movie()
    m.font(BOLD_FONT, "DejaVu Sans")
    m.font(FONT, "DejaVu Sans")
    m.shape("CreditsBackground", rect(0, 0, 2727, 1536, fill=SOFT),
            rrect(CORE_X + 80, 80, 2048 - 160, 1536 - 160, 90, fill=WHITE, stroke=SKY, sw=10))
    m.shape("CreditsCorner", circle(CORE_X + 2048 - 160, 1536 - 160, 70, fill=SUN),
            circle(CORE_X + 2048 - 290, 1536 - 130, 40, fill=LEAF))
    m.raw("HomeGlyph", text("HomeGlyph", 160, 130, "⌂", BOLD_FONT, 96, WHITE))
    home = two_state_button(m, "CreditsHome", 160, 160,
                            [circle(80, 80, 80, fill=SKY, stroke=WHITE, sw=8)],
                            [circle(80, 80, 86, fill=SUN, stroke=WHITE, sw=10)],
                            inner=[place("HomeGlyph", name="glyph", y=14)])
    children = [place("CreditsBackground", name="background"), place("CreditsCorner", name="corner")]
    for frame, (lab, _) in enumerate(FRAMES, start=1):
        children += [label(lab, frame), stop(frame)]
    depth = 10
    for frame, (_, page) in enumerate(FRAMES, start=1):
        for name, x, y, w, h, size, bold in PAGES[page]:
            sid = _field(m, name, w, h, size, bold)
            children.append(place(sid, name=name, from_=frame, to=frame, x=CORE_X + x, y=y, depth=depth))
            depth += 1
    # One home button over every page; the screen moves it 20 pixels from
    # the screen's left edge.
    children.append(place(home, name="btn_home", x=CORE_X + 20, y=40, depth=1000))
    m.clip("CreditsPages", len(FRAMES), *children)
    return m.render(f'<root frames="1">{place("CreditsPages", name="Credits")}</root>').replace(
        "make-story.py", "make-shell.py")


def text_keys():
    """The bundle keys of the movie's text fields."""
    return [name for fields in PAGES.values() for name, *_ in fields]


__all__ = ["movie", "text_keys"]
