"""The game pieces: the five things of the bag game, the sacks of the mill
and Kazou's jars, each a clip with its states "E1", "E2", "E3" (and "E4")."""

from . import cast
from .movie import circle, curve, ellipse, glow, key, label, line, place, poly, rect, rrect, stop

RIBBONS = ["#E53935", "#FB8C00", "#FDD835", "#43A047", "#1E88E5", "#8E24AA", "#EC407A", "#00ACC1",
           "#6D4C41", "#7CB342"]
JAMS = ["#E53935", "#FFA726", "#7E57C2", "#AD1457", "#FFC107", "#EC407A", "#3949AB", "#C0CA33", "#FB8C00",
        "#8D6E63"]


def bag_things(m):
    """The five things Lila packs: apple, straw hat, bottle, carrot, bread roll."""
    return [
        m.shape("THING_APPLE", circle(0, 4, 24, "#E53935", "#B71C1C", 2), line([(0, -18), (3, -28)], "#6D4C41", 4),
                ellipse(4, -32, 18, 10, "#43A047"), circle(-8, -4, 6, "#FFFFFF", alpha=0.5)),
        # A straw hat for the sun, with its red ribbon.
        m.shape("THING_HAT", ellipse(-36, -4, 72, 22, "#F2C14E", "#B8862A", 2),
                ellipse(-20, -30, 40, 36, "#F2C14E", "#B8862A", 2), rect(-21, -12, 42, 8, "#E53935"),
                ellipse(-36, -4, 72, 22, None, "#B8862A", 2), line([(-14, -22), (14, -22)], "#D9A53A", 1.5),
                poly([(16, -12), (28, -2), (20, 0)], "#E53935")),
        m.shape("THING_BOTTLE", rrect(-16, -22, 32, 48, 10, "#42A5F5", "#1565C0", 2), rect(-7, -34, 14, 12, "#1565C0"),
                rect(-16, -6, 32, 12, "#FFFFFF", alpha=0.6)),
        m.shape("THING_CARROT", poly([(-10, -18), (10, -18), (0, 30)], "#FB8C00", "#E65100", 2),
                poly([(-2, -18), (-12, -36), (0, -24), (10, -38), (4, -18)], "#43A047")),
        m.shape("THING_BREAD", ellipse(-30, -16, 60, 34, "#E0A050", "#A0642A", 2),
                *[line([(x, -10), (x + 8, 8)], "#A0642A", 2) for x in (-16, -2, 12)]),
    ]


def piece(m, n, art):
    """A piece of the bag game: "E1" rest, "E2" dragged (bigger, glowing), "E3" dropped."""
    return m.clip(f"PIECE_{n:02d}", 3, label("E1", 1), label("E2", 2), label("E3", 3),
                  place(m.shape("PIECE_PAD", circle(0, 0, 38, "#FFFFFF", "#FFB74D", 3, alpha=0.85)), from_=1, to=2),
                  place(art, from_=1, to=1),
                  place(art, from_=2, to=2, scaleX=1.15, scaleY=1.15, filters=[glow()]),
                  place(art, from_=3, to=3, scaleX=0.7, scaleY=0.7, alpha=0.5),
                  stop(1), stop(2), stop(3))


def open_bag(m):
    """Lila's bag, the drop target: what it draws is what catches a piece."""
    return m.clip("BAG", 1,
                  poly([(-70, 0), (70, 0), (84, -90), (56, -140), (-56, -140), (-84, -90)], "#8D5524", "#5A3A1A", 3),
                  ellipse(-60, -156, 120, 36, "#5A3A1A", "#3E2716", 3),
                  ellipse(-50, -150, 100, 24, "#2E1C10"),
                  line([(-78, -60), (78, -60)], "#C9A46C", 5),
                  circle(0, -60, 10, "#FDD835", "#F9A825", 2))


def _sack_art(m, n):
    return m.shape(f"SACK_ART_{n:02d}",
                   poly([(-36, 0), (36, 0), (42, -56), (24, -86), (-24, -86), (-42, -56)], "#C9A46C", "#8D6E3F", 2),
                   poly([(-18, -86), (18, -86), (26, -102), (-26, -102)], "#C9A46C", "#8D6E3F", 2),
                   line([(-22, -87), (22, -87)], RIBBONS[n - 1], 6),
                   circle(0, -40, 13, RIBBONS[n - 1], alpha=0.85),
                   *[line([(-30, y), (30, y)], "#B08A52", 1.5) for y in (-20, -60)])


SACK_FILLINGS = [
    lambda m: m.shape("FILL_POTATO", *[ellipse(x - 11, y - 8, 22, 16, "#C4A16A", "#8D6E3F", 1.5)
                                       for x, y in [(-14, 0), (10, -4), (0, -16)]]),
    lambda m: m.shape("FILL_APPLE", *[circle(x, y, 10, "#E53935", "#B71C1C", 1.5) for x, y in [(-13, 0), (11, -2), (0, -15)]]),
    lambda m: m.shape("FILL_CARROT", *[poly([(x - 5, -20), (x + 5, -20), (x, 10)], "#FB8C00", "#E65100", 1.5)
                                       for x in (-14, 0, 14)],
                      *[poly([(x - 4, -20), (x, -32), (x + 4, -20)], "#43A047") for x in (-14, 0, 14)]),
    # Balls of coloured wool, wound and with a loose end, unlike the flour's white cloud.
    lambda m: m.shape("FILL_WOOL", curve(12, -3, 30, 6, 24, 18, "#EC407A", 2),
                      *[part for x, y, c, d in [(-12, 0, "#EC407A", "#AD1457"), (10, -3, "#42A5F5", "#1565C0"),
                                                (0, -14, "#AB47BC", "#6A1B9A")]
                        for part in (circle(x, y, 11, c, d, 1.5), curve(x - 8, y - 5, x, y + 2, x + 8, y - 6, d, 1.5),
                                     curve(x - 9, y + 3, x, y + 9, x + 9, y + 2, d, 1.5),
                                     curve(x - 4, y - 10, x + 2, y, x - 2, y + 10, d, 1.5))]),
]


def talking_sack(m, n):
    """Sacks 1 to 4: "E3" opens the sack and shows what is in it, to the last frame."""
    art = _sack_art(m, n)
    filling = SACK_FILLINGS[n - 1](m)
    return m.clip(f"SACK_{n:02d}", 14, label("E1", 1), label("E2", 2), label("E3", 3),
                  place(art, from_=1, to=1), place(art, from_=2, to=2, filters=[glow()]),
                  place(art, from_=3, to=14),
                  place(filling, from_=3, to=14, x=0, y=-90, scaleX=0.3, scaleY=0.3, tween=True,
                        keys=[key(14, y=-118, scaleX=1.2, scaleY=1.2)]),
                  stop(1), stop(2), stop(14))


def game_sack(m, n):
    """Sacks 5 to 10: "E3" wobbles (to the frame before "E4"); "E4" opens
    on a cloud of white flour, to the last frame."""
    art = _sack_art(m, n)
    puff = m.shape("FLOUR_PUFF", circle(0, 0, 22, "#FFFFFF"), circle(-18, 8, 16, "#FFFFFF"), circle(18, 6, 17, "#FFFFFF"),
                   circle(0, -16, 15, "#FFFFFF"))
    return m.clip(f"SACK_{n:02d}", 24, label("E1", 1), label("E2", 2), label("E3", 3), label("E4", 11),
                  place(art, from_=1, to=1), place(art, from_=2, to=2, filters=[glow()]),
                  place(art, from_=3, to=10, rotation=0, tween=True,
                        keys=[key(5, tween=True, rotation=-14), key(7, tween=True, rotation=14),
                              key(9, tween=True, rotation=-8), key(10, rotation=0)]),
                  place(art, from_=11, to=24),
                  place(puff, from_=11, to=24, y=-96, scaleX=0.2, scaleY=0.2, alpha=1, tween=True,
                        keys=[key(24, y=-130, scaleX=2.2, scaleY=2.2, alpha=0.9)], filters=[glow("#FFF59D", 16, 2)]),
                  place(cast.sparkles(m), from_=14, to=24, y=-130, scaleX=1.5, scaleY=1.5),
                  stop(1), stop(2), stop(10), stop(24))


def _leaf(x, y, tilt=1):
    return poly([(x, y), (x + 10 * tilt, y - 8), (x + 16 * tilt, y - 2), (x + 6 * tilt, y + 3)], "#43A047", "#2E7D32", 1)


# What flies out of each opened jar: the fruit its jam is made of (the
# honey's jar, a bee), in the order of the jars' comments.
JAR_FRUITS = [
    ("STRAWBERRY", lambda: [poly([(-14, -8), (14, -8), (10, 6), (0, 16), (-10, 6)], "#E53935", "#B71C1C", 1.5),
                            *[circle(x, y, 1.6, "#FFEB3B") for x, y in [(-6, -3), (5, -2), (0, 5), (-3, 10), (4, 9)]],
                            poly([(-12, -8), (-4, -16), (0, -10), (4, -16), (12, -8)], "#43A047")]),
    ("APRICOT", lambda: [circle(0, 2, 13, "#FFA726", "#EF6C00", 1.5), curve(-2, -10, -6, 2, 0, 14, "#EF6C00", 1.5),
                         _leaf(2, -11)]),
    ("PLUM", lambda: [ellipse(-11, -12, 22, 28, "#7E57C2", "#4527A0", 1.5), line([(0, -12), (3, -20)], "#6D4C41", 2.5),
                      ellipse(-6, -6, 5, 10, "#B39DDB")]),
    ("CHERRIES", lambda: [curve(-8, 4, -4, -14, 4, -20, "#6D4C41", 2), curve(8, 6, 6, -10, 4, -20, "#6D4C41", 2),
                          circle(-8, 6, 8, "#AD1457", "#6A0F35", 1.5), circle(9, 8, 8, "#AD1457", "#6A0F35", 1.5),
                          _leaf(4, -20)]),
    ("BEE", lambda: [ellipse(-8, -22, 14, 18, "#E3F2FD", "#90A4AE", 1), ellipse(2, -24, 14, 18, "#E3F2FD", "#90A4AE", 1),
                     ellipse(-15, -9, 30, 20, "#FFC107", "#5D4037", 1.5),
                     rect(-6, -9, 5, 20, "#3E2723"), rect(4, -9, 5, 20, "#3E2723"),
                     circle(15, -1, 6, "#3E2723"), circle(17, -3, 1.6, "#FFFFFF")]),
    ("RASPBERRY", lambda: [*[circle(x, y, 5.5, "#EC407A", "#AD1457", 1) for x, y in
                             [(-6, -4), (6, -4), (0, -6), (-4, 5), (5, 5), (0, 13)]],
                           poly([(-8, -10), (0, -16), (8, -10)], "#43A047")]),
    ("BLUEBERRIES", lambda: [*[circle(x, y, 7, "#3949AB", "#1A237E", 1.5) for x, y in [(-8, 4), (8, 4), (0, -8)]],
                             *[circle(x, y - 4, 1.8, "#1A237E") for x, y in [(-8, 4), (8, 4), (0, -8)]]]),
    ("PEAR", lambda: [circle(0, 6, 12, "#C0CA33", "#827717", 1.5), circle(0, -7, 8, "#C0CA33"),
                      line([(0, -14), (2, -22)], "#6D4C41", 2.5), _leaf(2, -18)]),
    ("ORANGE", lambda: [circle(0, 2, 14, "#FB8C00", "#E65100", 1.5),
                        *[circle(x, y, 1.3, "#E65100") for x, y in [(-6, -2), (5, 4), (-2, 8), (6, -5)]],
                        _leaf(0, -12)]),
    ("FIG", lambda: [poly([(0, -16), (6, -10), (13, 4), (8, 14), (-8, 14), (-13, 4), (-6, -10)], "#6D4C41", "#3E2723", 1.5),
                     ellipse(-6, 0, 12, 12, "#E57373"), line([(0, -16), (1, -22)], "#3E2723", 2.5)]),
]


def jar_fruit(m, n):
    name, parts = JAR_FRUITS[n - 1]
    return m.shape(f"JAR_FRUIT_{name}", *parts())


def jar(m, n):
    """A jar of jam: "E3" lifts the lid and lets the jam's fruit fly out."""
    jam = JAMS[n - 1]
    body = m.shape(f"JAR_BODY_{n:02d}",
                   rrect(-28, -70, 56, 70, 14, "#E3F2FD", "#90A4AE", 2, alpha=0.9),
                   rrect(-24, -52, 48, 50, 12, jam),
                   rrect(-16, -40, 32, 18, 6, "#FFFFFF", "#BDBDBD", 1))
    lid = m.shape(f"JAR_LID_{n:02d}", ellipse(-32, -10, 64, 20, jam, "#5D4037", 2),
                  *[circle(x, 0, 3, "#FFFFFF") for x in (-18, -6, 6, 18)])
    fruit = jar_fruit(m, n)
    return m.clip(f"JAR_{n:02d}", 14, label("E1", 1), label("E2", 2), label("E3", 3),
                  place(body, from_=1, to=14, depth=1),
                  place(lid, from_=1, to=2, y=-72, depth=2),
                  place(lid, from_=3, to=14, y=-72, rotation=0, tween=True, depth=3,
                        keys=[key(14, x=20, y=-104, rotation=24)]),
                  place(fruit, from_=3, to=14, y=-70, scaleX=0.3, scaleY=0.3, alpha=1, tween=True, depth=4,
                        keys=[key(14, y=-126, scaleX=1.4, scaleY=1.4)]),
                  place(m.shape("JAR_GLOW", rrect(-34, -76, 68, 80, 18, None, "#FFF59D", 4)), from_=2, to=2, depth=5,
                        filters=[glow()]),
                  stop(1), stop(2), stop(14))
