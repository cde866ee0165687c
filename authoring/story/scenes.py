"""Backgrounds, 800 by 600 each. The ground runs under the bottom band
where subtitles appear; nothing else is drawn there."""

from .movie import circle, ellipse, key, line, place, poly, rect, rrect

SKY, SKY_LOW = "#9ED8F5", "#CDEFFC"
GRASS, GRASS_DARK = "#7CC35B", "#5DAA46"


def _sky(top=SKY, low=SKY_LOW):
    return [rect(0, 0, 800, 600, top), rect(0, 220, 800, 380, low)]


def _cloud(x, y, s=1.0):
    return [ellipse(x, y, 90 * s, 40 * s, "#FFFFFF"), ellipse(x + 30 * s, y - 18 * s, 70 * s, 45 * s, "#FFFFFF"),
            ellipse(x + 55 * s, y, 80 * s, 36 * s, "#FFFFFF")]


def _tree(x, y, s=1.0, crown="#4E9E3A"):
    return [rect(x - 10 * s, y - 90 * s, 20 * s, 90 * s, "#8D5524"),
            circle(x, y - 120 * s, 50 * s, crown), circle(x - 36 * s, y - 95 * s, 34 * s, crown),
            circle(x + 36 * s, y - 95 * s, 34 * s, crown)]


def _flowers(y):
    out = []
    for i, x in enumerate(range(30, 800, 95)):
        col = ["#FF6F91", "#FFD23F", "#FFFFFF", "#B388FF"][i % 4]
        out += [circle(x, y + (i % 3) * 14, 6, col), circle(x, y + (i % 3) * 14, 2.5, "#F4A300")]
    return out


def sails(m):
    """The mill's four sails, turning slowly (a looping clip)."""
    if m.has("SAILS"):
        return "SAILS"
    blade = m.shape("SAIL_BLADE", rect(-4, -110, 8, 110, "#8D5524"),
                    rect(4, -106, 26, 80, "#FFF8E7", "#8D5524", 2), line([(4, -66), (30, -66)], "#8D5524", 2))
    one = m.sprite("SAIL_CROSS", *[place(blade, rotation=a) for a in (0, 90, 180, 270)],
                   )
    m.shape("SAIL_HUB", circle(0, 0, 10, "#5A3A1A"))
    return m.clip("SAILS", 48, place(one, rotation=0, tween=True, keys=[key(48, rotation=88)]),
                  place("SAIL_HUB"))


def farm(m):
    """Mamie's farm: the house with its red roof, the garden, a fence."""
    return m.sprite("BG_FARM", place(m.shape(
        "BG_FARM_ART", *_sky(), circle(690, 90, 40, "#FFE066", "#F4A300", 3), *_cloud(80, 80), *_cloud(420, 60, 0.8),
        ellipse(-200, 330, 1200, 400, GRASS_DARK), rect(0, 420, 800, 180, GRASS),
        rect(40, 250, 230, 190, "#FBE3B6", "#C9A36B", 3), poly([(20, 255), (155, 160), (290, 255)], "#D9534F", "#A93A36", 3),
        rect(130, 340, 50, 100, "#8D5524"), circle(170, 392, 4, "#FFD23F"),
        rect(60, 290, 50, 45, "#BFE6F7", "#FFFFFF", 4), rect(205, 290, 50, 45, "#BFE6F7", "#FFFFFF", 4),
        *[rect(x, 395, 10, 50, "#FFFFFF", "#D0D0D0", 1) for x in range(320, 800, 40)],
        rect(310, 405, 490, 8, "#FFFFFF"), rect(310, 428, 490, 8, "#FFFFFF"),
        *_flowers(470))))


def field(m):
    """The road by the wheat field."""
    stalks = [line([(x, 400), (x + 4, 330)], "#D4A017", 3) for x in range(10, 800, 18)]
    ears = [ellipse(x - 1, 318, 10, 18, "#F2C14E") for x in range(10, 800, 18)]
    return m.sprite("BG_FIELD", place(m.shape(
        "BG_FIELD_ART", *_sky(), circle(120, 100, 38, "#FFE066", "#F4A300", 3), *_cloud(450, 70), *_cloud(640, 120, 0.7),
        rect(0, 300, 800, 110, "#E8B83A"), *stalks, *ears,
        rect(0, 400, 800, 200, GRASS), rect(0, 440, 800, 70, "#E3C79A"), *_flowers(520))))


# The bridge over the river: its deck rises from the left bank to the
# middle and falls to the right bank; riders walk on its top.
BRIDGE_LEFT, BRIDGE_RIGHT, BRIDGE_FOOT, BRIDGE_TOP = 250, 570, 490, 456


def bridge_deck_y(x):
    """The height of the bridge's deck at x (a parabola between its feet)."""
    mid, half = (BRIDGE_LEFT + BRIDGE_RIGHT) / 2, (BRIDGE_RIGHT - BRIDGE_LEFT) / 2
    t = max(-1.0, min(1.0, (x - mid) / half))
    return BRIDGE_FOOT - (BRIDGE_FOOT - BRIDGE_TOP) * (1 - t * t)


def _arch(left, right, foot, top, steps=12, lift=0):
    return [(left + (right - left) * i / steps,
             foot - (foot - top) * (1 - (2 * i / steps - 1) ** 2) - lift) for i in range(steps + 1)]


def river(m):
    """The river, flowing from the hills to the front, and the little wooden
    bridge that crosses it from one bank to the other."""
    deck = _arch(BRIDGE_LEFT, BRIDGE_RIGHT, BRIDGE_FOOT, BRIDGE_TOP)
    under = _arch(BRIDGE_LEFT + 40, BRIDGE_RIGHT - 40, 520, BRIDGE_TOP + 22)
    rail = _arch(BRIDGE_LEFT + 6, BRIDGE_RIGHT - 6, BRIDGE_FOOT - 40, BRIDGE_TOP - 40)
    posts = [(x, bridge_deck_y(x)) for x in range(BRIDGE_LEFT + 12, BRIDGE_RIGHT, 48)]
    ripples = [line([(x, y), (x + 26, y)], "#BFE6FF", 3) for x, y in
               [(372, 330), (404, 372), (350, 410), (420, 440), (300, 560), (470, 575), (330, 520)]]
    return m.sprite("BG_RIVER", place(m.shape(
        "BG_RIVER_ART", *_sky(), *_cloud(100, 90), *_cloud(560, 60, 0.9),
        ellipse(-100, 260, 1000, 240, GRASS_DARK), rect(0, 330, 800, 270, GRASS),
        rect(0, 470, 800, 40, "#E3C79A"),
        poly([(370, 300), (420, 300), (610, 600), (230, 600)], "#4FA3E0"), *ripples,
        poly(deck + [(BRIDGE_RIGHT - 40, 520)] + list(reversed(under)) + [(BRIDGE_LEFT + 40, 520)],
             "#A0703C", "#6B4226", 3),
        line(deck, "#8D5524", 6),
        *[line([(x, y), (x, y - 40)], "#6B4226", 6) for x, y in posts],
        line(rail, "#8D5524", 5))))


def forest(m):
    """The forest, a little dark, with a squirrel's tall tree."""
    trees = []
    for x, s, c in [(60, 1.3, "#2E7D32"), (200, 1.0, "#388E3C"), (560, 1.2, "#2E7D32"), (720, 1.4, "#1B5E20"),
                    (380, 0.9, "#43A047")]:
        trees += _tree(x, 440, s, c)
    return m.sprite("BG_FOREST", place(m.shape(
        "BG_FOREST_ART", rect(0, 0, 800, 600, "#7FB6A4"), rect(0, 200, 800, 400, "#9CC9B5"), *trees,
        rect(0, 430, 800, 170, "#4E8A3A"), rect(0, 450, 800, 60, "#B89868"),
        *[circle(x, 470 + (x % 3) * 10, 8, "#E53935") for x in (90, 330, 610)],
        *[circle(x, 470 + (x % 3) * 10, 3, "#FFFFFF") for x in (90, 330, 610)])))


def squirrel(m):
    return m.shape("SQUIRREL",
                   ellipse(-18, -60, 30, 50, "#E07B2C", "#A0501A", 1.5),
                   circle(2, -66, 13, "#E07B2C"), poly([(-4, -76), (0, -88), (6, -76)], "#E07B2C"),
                   circle(6, -68, 2.5, "#2B2B2B"), ellipse(-6, -48, 14, 20, "#FCE3C8"),
                   ellipse(-42, -90, 28, 66, "#E07B2C", "#A0501A", 1.5))


def hill(m):
    """The top of the hill, with the mill far away."""
    return m.sprite("BG_HILL", place(m.shape(
        "BG_HILL_ART", *_sky(), *_cloud(60, 60), *_cloud(330, 110, 0.7),
        ellipse(420, 300, 500, 220, GRASS_DARK), rect(630, 240, 36, 80, "#E8C9A0", "#A07850", 2),
        poly([(624, 244), (648, 214), (672, 244)], "#B55239"),
        ellipse(-300, 380, 1000, 420, GRASS), rect(0, 470, 800, 130, GRASS),
        *_flowers(520))), place(sails(m), x=648, y=236, scaleX=0.35, scaleY=0.35))


def mill_outside(m, door_open=False):
    """In front of the mill: the tower, its door (shut, or open on the dark
    inside) and its turning sails."""
    sid = "BG_MILL_OPEN" if door_open else "BG_MILL"
    door = ([rrect(540, 350, 60, 90, 30, "#3E2723", "#5A3A1A", 2),
             poly([(540, 362), (516, 372), (516, 446), (540, 440)], "#8D5524", "#5A3A1A", 2),
             circle(522, 408, 3.5, "#FFD23F")] if door_open else
            [rrect(540, 350, 60, 90, 30, "#8D5524", "#5A3A1A", 2), circle(588, 398, 4, "#FFD23F")])
    return m.sprite(sid, place(m.shape(
        sid + "_ART", *_sky(), circle(90, 90, 36, "#FFE066", "#F4A300", 3), *_cloud(300, 60, 0.8),
        rect(0, 420, 800, 180, GRASS), ellipse(-100, 380, 1000, 100, GRASS_DARK),
        poly([(470, 440), (500, 170), (640, 170), (670, 440)], "#E8C9A0", "#A07850", 3),
        poly([(480, 176), (570, 100), (660, 176)], "#B55239", "#8A3A28", 3),
        *door,
        circle(570, 260, 18, "#BFE6F7", "#FFFFFF", 4),
        rect(0, 450, 800, 60, "#E3C79A"), *_flowers(525))), place(sails(m), x=570, y=160))


def mill_inside(m):
    """Inside the mill: wooden planks, beams and a window."""
    planks = [line([(x, 0), (x, 460)], "#B8865A", 2) for x in range(0, 800, 60)]
    return m.shape("BG_MILL_INSIDE",
                   rect(0, 0, 800, 600, "#D9A86C"), *planks,
                   rect(0, 60, 800, 18, "#8D5524"), rect(620, 110, 110, 90, "#BFE6F7", "#8D5524", 6),
                   line([(675, 110), (675, 200)], "#8D5524", 4), line([(620, 155), (730, 155)], "#8D5524", 4),
                   rect(0, 460, 800, 140, "#A0703C"), *[line([(0, y), (800, y)], "#8D5524", 2) for y in (500, 545)])


def kitchen(m):
    """Mamie's kitchen: yellow walls, a window, the oven, the table."""
    tiles = [rect(x, 470, 40, 40, "#E57373" if (x // 40) % 2 else "#FFFFFF") for x in range(0, 800, 40)]
    return m.sprite("BG_KITCHEN", place(m.shape(
        "BG_KITCHEN_ART", rect(0, 0, 800, 600, "#FFE9A8"), rect(0, 330, 800, 140, "#FFD98A"),
        rect(330, 110, 150, 120, "#9ED8F5", "#FFFFFF", 8), line([(405, 110), (405, 230)], "#FFFFFF", 6),
        line([(330, 170), (480, 170)], "#FFFFFF", 6),
        rrect(20, 240, 120, 230, 10, "#A0703C", "#6B4226", 4), rrect(36, 260, 88, 90, 8, "#8D5524"),
        circle(120, 370, 6, "#FFD23F"),
        rect(0, 470, 800, 130, "#FFFFFF"), *tiles, rect(0, 510, 800, 90, "#E8C9A0"),
        rrect(590, 250, 180, 220, 16, "#9E9E9E", "#616161", 3), rrect(610, 330, 140, 100, 12, "#424242", "#212121", 3),
        circle(630, 280, 8, "#212121"), circle(680, 280, 8, "#212121"), circle(730, 280, 8, "#212121"),
        rect(240, 360, 280, 18, "#A0703C", "#6B4226", 2), rect(260, 378, 14, 92, "#8D5524"),
        rect(486, 378, 14, 92, "#8D5524"))))


def title_page(m):
    """The title page's landscape, with the tree where Wempo sits."""
    return m.sprite("BG_TITLE", place(m.shape(
        "BG_TITLE_ART", *_sky(), *_cloud(30, 170, 0.8), *_cloud(600, 170, 0.6),
        ellipse(-200, 360, 700, 300, GRASS_DARK), ellipse(300, 380, 800, 300, GRASS), rect(0, 480, 800, 120, GRASS),
        rect(690, 200, 28, 290, "#8D5524"), line([(700, 260), (610, 240)], "#8D5524", 10),
        circle(704, 150, 70, "#4E9E3A"), circle(650, 190, 40, "#4E9E3A"), circle(760, 190, 45, "#4E9E3A"),
        *_flowers(505))))
