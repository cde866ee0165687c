"""The characters and props of the story, drawn once for every movie.

Each builder adds its symbols to the movie and returns the id to place.
Characters stand on their origin (their feet at 0,0) and face right."""

from .movie import circle, curve, ellipse, glow, key, line, place, poly, rect, rrect, stop

SKIN, SKIN_EDGE = "#FFD9B3", "#E0A878"
INK = "#2B2B2B"


def lila(m, arms="down"):
    """Lila: a little girl with orange pigtails and a red dress; arms "down",
    "up", "wave" (the right arm left to a clip) or "ride" (seated, no legs)."""
    sid = f"LILA_{arms.upper()}"
    if m.has(sid):
        return sid
    if arms == "up":
        arm = [line([(-12, -88), (-34, -124)], SKIN, 8), line([(12, -88), (34, -124)], SKIN, 8),
               circle(-35, -127, 6, SKIN), circle(35, -127, 6, SKIN)]
    elif arms == "wave":
        arm = [line([(-12, -88), (-30, -58)], SKIN, 8), circle(-31, -56, 6, SKIN)]
    else:
        arm = [line([(-12, -88), (-30, -58)], SKIN, 8), line([(12, -88), (30, -58)], SKIN, 8),
               circle(-31, -56, 6, SKIN), circle(31, -56, 6, SKIN)]
    legs = [] if arms == "ride" else [rect(-13, -32, 8, 28, SKIN), rect(5, -32, 8, 28, SKIN),
                                      ellipse(-20, -8, 18, 9, "#6B3E26"), ellipse(2, -8, 18, 9, "#6B3E26")]
    m.shape(sid, *legs,
            poly([(-32, -30), (32, -30), (15, -96), (-15, -96)], "#E8453C", "#B02A22", 2),
            rect(-15, -62, 30, 5, "#FFFFFF", alpha=0.7),
            *arm,
            circle(0, -122, 29, "#F28C28"),
            circle(-31, -116, 12, "#F28C28"), circle(31, -116, 12, "#F28C28"),
            circle(-31, -104, 5, "#3F7FD9"), circle(31, -104, 5, "#3F7FD9"),
            circle(0, -116, 24, SKIN, SKIN_EDGE, 1.5),
            ellipse(-22, -146, 44, 20, "#F28C28"),
            circle(-8, -116, 3.2, INK), circle(8, -116, 3.2, INK),
            circle(-14, -106, 4, "#FF8FA3", alpha=0.6), circle(14, -106, 4, "#FF8FA3", alpha=0.6),
            curve(-7, -104, 0, -98, 7, -104, "#B02A22", 2))
    return sid


def lila_waving(m):
    """Lila waving her right arm, looping."""
    if m.has("LILA_WAVING"):
        return "LILA_WAVING"
    arm = m.shape("LILA_ARM", line([(0, 0), (22, -30)], SKIN, 8), circle(23, -32, 6, SKIN))
    return m.clip("LILA_WAVING", 12,
                  place(lila(m, "wave")),
                  place(arm, x=12, y=-88, rotation=-20, tween=True,
                        keys=[key(7, tween=True, rotation=25), key(12, rotation=-20)]))


def caramel(m):
    """Caramel: a caramel-brown pony with a cream mane and a white star."""
    if m.has("CARAMEL"):
        return "CARAMEL"
    body, edge, dark, cream = "#C8843A", "#8E5A24", "#A86A2C", "#FFF1C9"
    return m.shape("CARAMEL",
                   curve(-70, -88, -100, -70, -88, -30, cream, 12),
                   rect(-58, -52, 13, 48, dark), rect(-38, -52, 13, 48, body),
                   rect(32, -52, 13, 48, dark), rect(52, -52, 13, 48, body),
                   rect(-59, -8, 15, 8, "#4A3020"), rect(-39, -8, 15, 8, "#4A3020"),
                   rect(31, -8, 15, 8, "#4A3020"), rect(51, -8, 15, 8, "#4A3020"),
                   ellipse(-78, -112, 156, 68, body, edge, 2),
                   rrect(-24, -116, 44, 26, 10, "#3F7FD9", "#2A5BA8", 2),
                   poly([(38, -100), (58, -150), (86, -140), (72, -88)], body, edge, 2),
                   circle(54, -150, 11, cream), circle(49, -132, 10, cream), circle(45, -114, 9, cream),
                   ellipse(54, -172, 58, 36, body, edge, 2),
                   ellipse(92, -164, 26, 24, "#E0A870", edge, 1.5),
                   circle(104, -154, 2.5, "#5A3A1A"),
                   poly([(62, -168), (66, -190), (76, -170)], body, edge, 2),
                   circle(82, -160, 4, INK), circle(83, -161, 1.3, "#FFFFFF"),
                   poly([(72, -176), (74, -170), (80, -170), (75, -166), (77, -160), (72, -164), (67, -160),
                         (69, -166), (64, -170), (70, -170)], "#FFFFFF"))


def honey_jar(m):
    """Kazou's pot of honey, golden with a cloth lid; its origin is its bottom."""
    return m.shape("HONEY_JAR", rrect(-14, -30, 28, 30, 8, "#FFB300", "#C17900", 2),
                   rect(-10, -22, 20, 10, "#FFF3C4"), ellipse(-17, -38, 34, 12, "#E53935", "#B71C1C", 1.5),
                   line([(-13, -31), (13, -31)], "#FFFFFF", 2))


def riders(m, load=None):
    """Lila riding Caramel, with her bag ("bag"), the flour sack ("sack"),
    or the sack and the pot of honey in Lila's hands ("home") behind her, or
    nothing."""
    sid = "RIDERS" + (f"_{load.upper()}" if load else "")
    if m.has(sid):
        return sid
    parts = [place(caramel(m))]
    if load in ("sack", "home"):
        parts.append(place(flour_sack(m), x=-45, y=-100, scaleX=0.6, scaleY=0.6))
    elif load == "bag":
        parts.append(place(m.shape("BAG_SMALL", poly([(-20, 0), (20, 0), (24, -26), (16, -40), (-16, -40), (-24, -26)],
                                                     "#8D5524", "#5A3A1A", 2),
                                   ellipse(-17, -46, 34, 11, "#5A3A1A")), x=-48, y=-104))
    seated = m.shape("LILA_LEG", line([(6, -100), (14, -80)], SKIN, 8), ellipse(6, -84, 18, 9, "#6B3E26"))
    parts += [place(lila(m, "ride"), x=-2, y=-72, scaleX=0.8, scaleY=0.8), place(seated)]
    if load == "home":
        parts.append(place(honey_jar(m), x=26, y=-116, scaleX=0.8, scaleY=0.8))
    return m.sprite(sid, *parts)


def wempo(m, speaking=False):
    """Wempo: the little blue bird who helps the child."""
    sid = "WEMPO_TALK" if speaking else "WEMPO_BIRD"
    if m.has(sid):
        return sid
    beak = ([poly([(20, -36), (38, -40), (21, -30)], "#FFB000", "#D08A00", 1),
             poly([(20, -27), (35, -20), (21, -24)], "#FFB000", "#D08A00", 1),
             ellipse(22, -33, 8, 6, "#B0413E")] if speaking
            else [poly([(20, -34), (38, -29), (20, -24)], "#FFB000", "#D08A00", 1)])
    return m.shape(sid,
                   line([(-6, -6), (-8, 0)], "#FF9800", 3), line([(6, -6), (8, 0)], "#FF9800", 3),
                   poly([(-4, -50), (0, -64), (5, -50)], "#1F6FB5"),
                   poly([(-24, -28), (-40, -34), (-38, -20)], "#1F6FB5"),
                   circle(0, -28, 24, "#3FA9F5", "#1F6FB5", 2),
                   ellipse(-12, -32, 26, 26, "#BFE6FF"),
                   ellipse(-26, -38, 24, 16, "#2F8FDB"),
                   circle(9, -36, 7, "#FFFFFF"), circle(11, -36, 3.5, INK),
                   *beak)


def kazou(m, mood="wait"):
    """Kazou the miller: white baker's hat, grey moustache, white apron."""
    sid = f"KAZOU_{mood.upper()}"
    if m.has(sid):
        return sid
    shirt = "#8E5A24"
    if mood == "happy":
        arms = [line([(-36, -112), (-58, -160)], shirt, 12), line([(36, -112), (58, -160)], shirt, 12),
                circle(-60, -164, 8, "#F5C9A0"), circle(60, -164, 8, "#F5C9A0")]
        mouth = [ellipse(-9, -141, 18, 12, "#8B2E2E"), rect(-7, -141, 14, 3, "#FFFFFF")]
    elif mood == "talk":
        arms = [line([(-36, -112), (-50, -66)], shirt, 12), line([(36, -112), (64, -138)], shirt, 12),
                circle(-51, -62, 8, "#F5C9A0"), circle(67, -141, 8, "#F5C9A0")]
        mouth = [ellipse(-5, -141, 10, 10, "#8B2E2E")]
    else:
        arms = [line([(-36, -112), (-50, -66)], shirt, 12), line([(36, -112), (50, -66)], shirt, 12),
                circle(-51, -62, 8, "#F5C9A0"), circle(51, -62, 8, "#F5C9A0")]
        mouth = [curve(-7, -137, 0, -133, 7, -137, "#8B2E2E", 2)]
    return m.shape(sid,
                   rect(-22, -44, 17, 40, "#5A3A1A"), rect(5, -44, 17, 40, "#5A3A1A"),
                   ellipse(-28, -9, 26, 11, INK), ellipse(2, -9, 26, 11, INK),
                   *arms,
                   ellipse(-46, -134, 92, 98, shirt, "#5A3A1A", 2),
                   rrect(-30, -116, 60, 78, 14, "#FFFFFF", "#C8C8C8", 2),
                   rect(-12, -80, 24, 16, "#F0F0F0", "#C8C8C8", 1),
                   circle(0, -156, 26, "#F5C9A0", "#D9A07A", 1.5),
                   circle(-9, -162, 3.2, INK), circle(9, -162, 3.2, INK),
                   line([(-15, -170), (-4, -171)], "#777777", 3), line([(4, -171), (15, -170)], "#777777", 3),
                   circle(0, -153, 6, "#E89A80"),
                   ellipse(-22, -150, 22, 10, "#9A9A9A"), ellipse(0, -150, 22, 10, "#9A9A9A"),
                   *mouth,
                   rrect(-24, -192, 48, 24, 6, "#FFFFFF", "#C8C8C8", 2),
                   ellipse(-30, -210, 60, 28, "#FFFFFF", "#C8C8C8", 2))


def mamie(m, broom=False):
    """Mamie Rose: grey bun, round glasses, green dress."""
    sid = "MAMIE_BROOM" if broom else "MAMIE"
    if m.has(sid):
        return sid
    parts = [rect(-14, -34, 9, 30, "#E8D2C0"), rect(5, -34, 9, 30, "#E8D2C0"),
             ellipse(-20, -8, 18, 9, "#5A3A1A"), ellipse(2, -8, 18, 9, "#5A3A1A"),
             poly([(-36, -30), (36, -30), (18, -110), (-18, -110)], "#5BAE5B", "#3C8A3C", 2),
             rrect(-18, -92, 36, 56, 10, "#FFFFFF", "#D0D0D0", 1.5)]
    if not broom:
        parts += [line([(-16, -104), (-30, -66)], SKIN, 8), line([(16, -104), (30, -66)], SKIN, 8),
                  circle(-31, -63, 6, SKIN), circle(31, -63, 6, SKIN)]
    parts += [circle(0, -160, 12, "#C8C8C8"),
              circle(0, -132, 24, SKIN, SKIN_EDGE, 1.5),
              ellipse(-24, -158, 48, 20, "#C8C8C8"),
              circle(-9, -132, 7, None, "#555555", 2), circle(9, -132, 7, None, "#555555", 2),
              line([(-2, -132), (2, -132)], "#555555", 2),
              circle(-9, -132, 2.4, INK), circle(9, -132, 2.4, INK),
              circle(-15, -120, 4, "#FF8FA3", alpha=0.6), circle(15, -120, 4, "#FF8FA3", alpha=0.6),
              curve(-7, -119, 0, -113, 7, -119, "#B02A22", 2)]
    return m.shape(sid, *parts)


def broom(m):
    """Mamie's broom, held at the top of its stick (the origin)."""
    return m.shape("BROOM", line([(0, 0), (0, 110)], "#8D5524", 6),
                   poly([(-6, 106), (6, 106), (22, 150), (-22, 150)], "#E8C547", "#B8962A", 2),
                   line([(-10, 118), (10, 118)], "#B8962A", 2))


def mamie_sweeping(m):
    """Mamie sweeping: the broom swings to and fro, looping."""
    if m.has("MAMIE_SWEEPING"):
        return "MAMIE_SWEEPING"
    arms = m.shape("MAMIE_ARMS", line([(-16, -104), (20, -88)], SKIN, 8), line([(16, -104), (22, -70)], SKIN, 8),
                   circle(22, -88, 6, SKIN), circle(23, -68, 6, SKIN))
    return m.clip("MAMIE_SWEEPING", 12,
                  place(broom(m), x=22, y=-96, scaleX=0.66, scaleY=0.66, rotation=-18, tween=True,
                        keys=[key(7, tween=True, rotation=18), key(12, rotation=-18)]),
                  place(mamie(m, broom=True)), place(arms))


def mamie_holding_broom(m):
    if m.has("MAMIE_STILL_BROOM"):
        return "MAMIE_STILL_BROOM"
    arms = m.shape("MAMIE_ARMS_STILL", line([(-16, -104), (-30, -66)], SKIN, 8), line([(16, -104), (24, -84)], SKIN, 8),
                   circle(-31, -63, 6, SKIN), circle(25, -82, 6, SKIN))
    return m.sprite("MAMIE_STILL_BROOM", place(broom(m), x=26, y=-128, scaleX=0.75, scaleY=0.75), place(mamie(m, broom=True)), place(arms))


def flour_sack(m):
    """The flour sack: a plump white sack tied with a red string."""
    return m.shape("FLOUR_SACK",
                   poly([(-34, 0), (34, 0), (40, -60), (22, -92), (-22, -92), (-40, -60)], "#F4EBD9", "#B8A27A", 2),
                   poly([(-18, -92), (18, -92), (26, -108), (-26, -108)], "#F4EBD9", "#B8A27A", 2),
                   line([(-20, -93), (20, -93)], "#D93A3A", 4),
                   circle(0, -48, 14, "#FFFFFF", "#D0C3A5", 1.5),
                   poly([(-6, -54), (0, -62), (6, -54), (0, -40)], "#E8C547"))


def sparkles(m):
    """A little burst of stars, looping (joy)."""
    if m.has("SPARKLES"):
        return "SPARKLES"
    star = m.shape("STAR", poly([(0, -12), (3, -4), (12, -4), (5, 2), (8, 11), (0, 6), (-8, 11), (-5, 2),
                                 (-12, -4), (-3, -4)], "#FFD23F", "#F4A300", 1))
    parts = []
    for i, (dx, dy) in enumerate([(-40, -20), (40, -30), (0, -50), (-25, 15), (30, 10)]):
        parts.append(place(star, x=0, y=0, scaleX=0.3, scaleY=0.3, alpha=1, tween=True,
                           keys=[key(10 + i, tween=False, x=dx, y=dy, scaleX=1.2, scaleY=1.2, alpha=0)]))
    return m.clip("SPARKLES", 16, *parts)


def button_states(m, sid, art, press_scale=0.92):
    """A button clip: "E1" rest, "E2" over (a glow), "E3" pressed."""
    from .movie import label
    return m.clip(sid, 3,
                  label("E1", 1), label("E2", 2), label("E3", 3),
                  place(art, from_=1, to=1),
                  place(art, from_=2, to=2, scaleX=1.08, scaleY=1.08, filters=[glow()]),
                  place(art, from_=3, to=3, scaleX=press_scale, scaleY=press_scale, filters=[glow("#FFFFFF", 8, 2)]),
                  stop(1), stop(2), stop(3))


def caramel_with_sack(m):
    if m.has("CARAMEL_SACK"):
        return "CARAMEL_SACK"
    return m.sprite("CARAMEL_SACK", place(caramel(m)), place(flour_sack(m), x=-10, y=-100, scaleX=0.6, scaleY=0.6))
