"""The title page: its main movie (intro, holders, the book "FOND" and
Wempo), the animation "A_REC00" and the title picture."""

from . import cast, scenes
from .movie import Movie, circle, ellipse, glow, key, label, line, place, poly, rect, rrect, stop, text
from .text import SUBTITLE, TITLE


def _book(m):
    closed = m.shape("BOOK_CLOSED",
                     rrect(-118, -78, 236, 164, 16, "#FFF8E7", "#C9A36B", 2),
                     rrect(-124, -86, 236, 164, 16, "#C0392B", "#8E2A20", 3),
                     circle(-6, -4, 50, "#FFE066", "#F4A300", 3),
                     rect(-112, -76, 14, 144, "#8E2A20"))
    opened = m.shape("BOOK_OPEN",
                     poly([(-150, -70), (0, -50), (0, 90), (-150, 70)], "#FFF8E7", "#C9A36B", 2),
                     poly([(150, -70), (0, -50), (0, 90), (150, 70)], "#FFFFFF", "#C9A36B", 2),
                     *[line([(-130, -40 + i * 22), (-20, -28 + i * 22)], "#B0B0B0", 2) for i in range(5)],
                     circle(75, 5, 34, "#FFE066", "#F4A300", 2))
    pony = m.sprite("BOOK_COVER", place(closed), place(cast.caramel(m), x=-18, y=34, scaleX=0.42, scaleY=0.42))
    return m.clip("BOOK", 3, label("E1", 1), label("E2", 2), label("E3", 3),
                  place(pony, from_=1, to=1), place(pony, from_=2, to=2, scaleX=1.05, scaleY=1.05, filters=[glow()]),
                  place(opened, from_=3, to=3, filters=[glow("#FFFFFF", 10, 2)]), stop(1), stop(2), stop(3))


def main_movie():
    m = Movie()
    holder = m.clip("HOLDER", 1)  # where code puts "A_REC00"
    middle = m.clip("HOLDER_MIDDLE", 1, place(holder, name="ANIM"))
    # The intro holder grows from the middle of the page to where the page
    # holder stands, so "A_REC00" moves over without a jump. The intro plays
    # over the scene itself: the loading animation gives way to the page
    # with nothing between them.
    outer = m.clip("HOLDER_OUTER", 24, place(middle, name="ANIM", x=400, y=420, scaleX=0.4, scaleY=0.4, tween=True,
                                             keys=[key(24, x=190, y=490, scaleX=1, scaleY=1)]), stop(24))
    star = cast.sparkles(m)
    intro_parts = [label("INIT_ANIM", 12), place(outer, name="ANIM", depth=10)]
    for i, (x, y) in enumerate([(250, 200), (550, 180), (400, 300), (180, 350), (620, 360)]):
        intro_parts.append(place(star, x=x, y=y, scaleX=1.6, scaleY=1.6, from_=1 + i, to=36, depth=20 + i))
    intro = m.clip("INTRO", 36, *intro_parts, stop(36))
    page = m.clip("PAGE_HOLDER", 1, place(holder, name="ANIM"))
    cast.button_states(m, "WEMPO_BUTTON", cast.wempo(m))
    m.clip("MAIN", 3,
           label("ATTENTE_INTRO", 1), label("_00", 2), label("ATTENTE", 3),
           place(scenes.title_page(m), depth=1),
           place(intro, name="INTRO", from_=1, to=1, depth=5),
           place(page, name="ANIM", from_=2, to=3, x=190, y=490, depth=6),
           place(_book(m), name="FOND", from_=2, to=3, x=520, y=330, depth=7),
           place("WEMPO_BUTTON", name="WEMPO", from_=2, to=3, x=640, y=246, scaleX=1.4, scaleY=1.4, depth=8))
    return m.render('<root frames="1"><place name="main" symbol="MAIN"/></root>')


def rec00_movie():
    """Lila waving beside Caramel, looping; its origin is on the ground."""
    m = Movie()
    m.clip("HELLO", 12,
           place(cast.caramel(m), x=50, y=0, tween=True, keys=[key(6, tween=True, y=-4), key(12, y=0)]),
           place(cast.lila_waving(m), x=-70, y=0))
    return m.render('<root frames="1"><place name="hello" symbol="HELLO"/></root>')


def title_movie():
    m = Movie()
    m.font("KidPrintMT", "Comic Neue")
    m.raw("TITLE_TEXT", text("TITLE_TEXT", 460, 70, TITLE, "KidPrintMT", 54, "#E8453C"))
    m.raw("SUBTITLE_TEXT", text("SUBTITLE_TEXT", 460, 40, SUBTITLE, "KidPrintMT", 28, "#3F7FD9"))
    banner = m.shape("BANNER", rrect(150, 22, 500, 124, 40, "#FFF8E7", "#FFB74D", 5, alpha=0.95))
    m.sprite("TITLE", place(banner), place("TITLE_TEXT", x=170, y=28), place("SUBTITLE_TEXT", x=170, y=98))
    return m.render('<root frames="1"><place name="title" symbol="TITLE"/></root>')


def movies():
    return {
        "A_REC122_00/A_REC122_00.movie": main_movie(),
        "A_REC122_00/A_REC00.movie": rec00_movie(),
        "A_REC122_00/A_REC122_title.movie": title_movie(),
    }
