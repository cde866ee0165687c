"""The main movies of the five chapters: scenery, characters, and the
labels and named clips that each chapter's logic looks for."""

from . import cast, props, scenes
from .movie import Movie, circle, ellipse, key, line, place, poly, rect, rrect, stop, text
from .timeline import MainClip

GROUND = 490  # where characters stand: just above the subtitle band


def _root(m, main):
    return m.render(f'<root frames="1"><place name="main" symbol="{main}"/></root>')


def chapter1():
    m = Movie()
    t = MainClip(m, "C1")
    lila, mamie, pony = cast.lila(m), cast.mamie(m), cast.caramel(m)
    a = t.comment("_00", [(mamie, 300, GROUND, 1), (lila, 420, GROUND, 1)])
    t.comment("_01", [(mamie, 300, GROUND, 1), (lila, 420, GROUND, 1)])
    still = m.sprite("C1_WAITING", place(mamie, x=300, y=GROUND), place(lila, x=420, y=GROUND))

    def trot_in(f):
        return [place(still, from_=f, to=f + 23, depth=400),
                place(pony, from_=f, to=f + 23, x=-150, y=GROUND, depth=401, tween=True,
                      keys=[key(f + 6, tween=True, y=GROUND - 10), key(f + 12, tween=True, y=GROUND),
                            key(f + 18, tween=True, y=GROUND - 10), key(f + 23, x=620, y=GROUND)])]
    t.segment("PLAY_01", 24, trot_in)
    t.comment("_02", [(mamie, 300, GROUND, 1), (lila, 420, GROUND, 1), (pony, 620, GROUND, 1)])

    def gallop(f):
        ks = [key(f + 10, x=920, y=GROUND)]
        ks += [key(f + 11, tween=True, x=-160, y=GROUND, scaleX=1)]
        ks += [key(f + 14 + i * 4, tween=True, y=GROUND - (14 if i % 2 == 0 else 0)) for i in range(5)]
        ks += [key(f + 35, x=620, y=GROUND)]
        return [place(still, from_=f, to=f + 35, depth=400),
                place(pony, from_=f, to=f + 35, x=620, y=GROUND, depth=401, tween=True, keys=ks)]
    t.segment("PLAY_02", 36, gallop)
    t.comment("_03", [(pony, 620, GROUND, 1), (mamie, 300, GROUND, 1), (lila, 420, GROUND, 1)])
    t.comment("_13", [(lila, 500, GROUND, 1), (pony, 640, GROUND, 1), (mamie, 300, GROUND, 1)])
    # The bag game: the five things and the bag stay from "_26" to the last drop.
    g = t.comment("_26", [(lila, 90, GROUND, 1)])
    t.still("ATTENTE_01", [(lila, 90, GROUND, 1)])
    for letter, wait in zip("ABCD", ["ATTENTE_02", "ATTENTE_03", "ATTENTE_04", "ATTENTE_05"]):
        t.comment(f"JEU_PIECE_{letter}", [(cast.lila(m, "up"), 90, GROUND, 1)], extras=[
            place(cast.sparkles(m), x=650, y=GROUND - 170, scaleX=2, scaleY=2)])
        t.still(wait, [(lila, 90, GROUND, 1)])
    t.comment("JEU_NO", [(lila, 90, GROUND, 1)])
    e = t.comment("JEU_PIECE_E", [(cast.lila(m, "up"), 90, GROUND, 1)], extras=[
        place(cast.sparkles(m), x=650, y=GROUND - 170, scaleX=2.5, scaleY=2.5)])
    spots = [(230, 300), (370, 300), (510, 300), (300, 430), (440, 430)]
    for n, (art, (x, y)) in enumerate(zip(props.bag_things(m), spots), start=1):
        t.child(props.piece(m, n, art), f"PIECE_{n:02d}", g, e, 600 + n, x=x, y=y)
    t.child(props.open_bag(m), "ZONE_SAC", g, e, 550, x=660, y=GROUND)
    t.comment("_27", [(cast.riders(m, "bag"), 420, GROUND, 1), (mamie, 200, GROUND, 1)])
    t.background(scenes.farm(m), a, t.frame - 1)
    t.build("MAIN")
    return _root(m, "MAIN")


def _birds_noise(m):
    """"bruit_01": birds crossing the sky, with their song on the frames."""
    bird = m.shape("BIRD", line([(-12, 0), (0, 6), (12, 0)], "#37474F", 3))
    return m.clip("BIRDS", 24, place(bird, x=80, y=150, tween=True, keys=[key(24, x=760, y=120)]),
                  place(bird, x=30, y=190, tween=True, keys=[key(24, x=690, y=170)]),
                  '<sound frame="1" src="sons/oiseaux.mp3" sync="stream"/>')


def chapter2():
    m = Movie()
    t = MainClip(m, "C2")
    ride, lila = cast.riders(m), cast.lila(m)
    f0 = t.comment("_00", [(ride, 500, GROUND, 1), (cast.mamie(m), 200, GROUND, 1)])
    t.background(scenes.farm(m), f0, f0)
    f1 = t.comment("_01", [(ride, 300, GROUND, 1)])
    t.child(_birds_noise(m), "bruit_01", f1, f1, 700)
    t.segment("PLAY_01", 24, lambda f: [place(ride, from_=f, to=f + 23, x=300, y=GROUND, depth=400, tween=True,
                                              keys=[key(f + 23, x=620)])])
    t.comment("_02", [(ride, 620, GROUND, 1)])
    f3 = t.comment("_03", [(ride, 400, GROUND, 1)])
    t.background(scenes.field(m), f1, f3)
    # The bridge: the crossing takes the riders from the left bank to the
    # top of the bridge, and "_05" (the hooves on the planks) walks them down
    # to the right bank.
    f4 = t.comment("_04", [(ride, 130, GROUND, 1)])
    top = (scenes.BRIDGE_LEFT + scenes.BRIDGE_RIGHT) // 2

    def on_bridge(first, last, frame0, frames):
        return [key(frame0 + round(frames * i / 6), tween=i < 6, x=round(x), y=round(scenes.bridge_deck_y(x)))
                for i, x in enumerate(first + (last - first) * j / 6 for j in range(7))]
    pont = m.clip("CROSSING", 36, place(ride, x=130, y=GROUND, tween=True,
                                        keys=[key(12, tween=True, x=scenes.BRIDGE_LEFT, y=GROUND)] +
                                        on_bridge(scenes.BRIDGE_LEFT, top, 12, 24)[1:]), stop(36))
    t.still("WAIT_PONT")
    t.child(pont, "PONT", f4 + 1, f4 + 1, 450)
    f5 = t.comment("_05", [], frames=32, extras=[
        place(ride, x=top, y=scenes.BRIDGE_TOP, tween=True,
              keys=on_bridge(top, scenes.BRIDGE_RIGHT, 1, 30)[1:])])
    t.background(scenes.river(m), f4, f5)
    squirrel = scenes.squirrel(m)
    f6 = t.comment("_06", [(ride, 200, GROUND, 1)])
    t.comment("_07", [(ride, 200, GROUND, 1), (squirrel, 590, 330, 1)])
    t.comment("_08", [(ride, 220, GROUND, 1), (squirrel, 590, 330, 1)])
    f9 = t.comment("_09", [(ride, 260, GROUND, 1)], extras=[
        place(squirrel, x=590, y=330, alpha=1, tween=True, keys=[key(16, x=640, y=200, alpha=0)])])
    t.background(scenes.forest(m), f6, f9)
    f10 = t.comment("_10", [(ride, 150, GROUND, 1)])
    t.comment("_11", [(ride, 300, GROUND - 10, 1)])
    wind = [place(m.shape("WIND", line([(0, 0), (80, 0)], "#FFFFFF", 4), line([(20, 14), (90, 14)], "#FFFFFF", 3)),
                  x=x, y=y, alpha=0.9, tween=True, keys=[key(24, x=x + 200, alpha=0)])
            for x, y in [(40, 200), (200, 260), (360, 180)]]
    t.comment("_12", [(ride, 400, GROUND - 10, 1)], extras=wind)
    f13 = t.comment("_13", [(ride, 400, GROUND - 10, 1)])
    t.background(scenes.hill(m), f10, f13)
    f14 = t.comment("_14", [(ride, 200, GROUND, 1)])
    t.comment("_15", [(ride, 300, GROUND, 1)])
    f16 = t.comment("_16", [(ride, 400, GROUND, 1)])
    t.background(scenes.mill_outside(m), f14, f16)
    t.build("MAIN")
    return _root(m, "MAIN")


def chapter3():
    m = Movie()
    t = MainClip(m, "C3")
    lila, pony, ride = cast.lila(m), cast.caramel(m), cast.riders(m)
    a = t.comment("_00", [(ride, 300, GROUND, 1), (cast.kazou(m, "talk"), 570, GROUND - 40, 0.9)])
    t.comment("_01", [(cast.kazou(m, "talk"), 570, GROUND - 40, 0.9), (ride, 300, GROUND, 1)])
    t.comment("_02", [(lila, 380, GROUND, 1), (pony, 180, GROUND, 1), (cast.kazou(m), 570, GROUND - 40, 0.9)])
    b = t.comment("_03", [(cast.kazou(m, "talk"), 570, GROUND - 40, 0.9), (lila, 380, GROUND, 1), (pony, 180, GROUND, 1)])
    t.background(scenes.mill_outside(m, door_open=True), a, b)
    # The sack game: Kazou "KZ", ten sacks, and the mill's floor "FOND".
    g = t.comment("_18", [(lila, 745, GROUND, 0.8)])
    w = t.still("ATTENTE", [(lila, 745, GROUND, 0.8)])
    kz = m.clip("KZ_STATES", 3, '<label name="E1" frame="1"/><label name="E2" frame="2"/><label name="E3" frame="3"/>',
                place(cast.kazou(m), from_=1, to=1), place(cast.kazou(m, "happy"), from_=2, to=2),
                place(cast.kazou(m, "talk"), from_=3, to=3), stop(1), stop(2), stop(3))
    t.child(kz, "KZ", g, w, 560, x=85, y=GROUND, scaleX=0.85, scaleY=0.85)
    for n in range(1, 11):
        sack = props.talking_sack(m, n) if n <= 4 else props.game_sack(m, n)
        x = 230 + ((n - 1) % 5) * 105
        y = 320 if n <= 5 else 470
        t.child(sack, f"SAC_{n:02d}", g, w, 600 + n, x=x, y=y)
    t.comment("_19", [(cast.kazou(m, "happy"), 150, GROUND, 0.9), (lila, 420, GROUND, 1),
                      (cast.caramel_with_sack(m), 620, GROUND, 1)])
    t.comment("_20", [(cast.kazou(m, "talk"), 150, GROUND, 0.9), (lila, 420, GROUND, 1),
                      (cast.caramel_with_sack(m), 620, GROUND, 1)])
    fond = m.clip("FLOOR", 1, place(scenes.mill_inside(m)))
    t.background(fond, g, t.frame - 1, name="FOND")
    t.build("MAIN")
    return _root(m, "MAIN")


def _cupboard(m):
    return m.shape("CUPBOARD", rrect(140, 100, 520, 380, 12, "#8D5524", "#5A3A1A", 4),
                   rect(156, 116, 488, 348, "#F3D9A4"),
                   rect(150, 285, 500, 14, "#A0703C", "#5A3A1A", 2), rect(150, 455, 500, 14, "#A0703C", "#5A3A1A", 2))


def chapter4():
    m = Movie()
    t = MainClip(m, "C4")
    lila, kaz = cast.lila(m), cast.kazou(m)
    inside = m.sprite("MILL_CUPBOARD", place(scenes.mill_inside(m)), place(_cupboard(m)))
    a = t.comment("_00", [(cast.kazou(m, "talk"), 75, GROUND, 0.8), (lila, 730, GROUND, 0.85)])
    t.comment("_01", [(cast.kazou(m, "talk"), 75, GROUND, 0.8), (lila, 730, GROUND, 0.85)])
    w = t.still("ATTENTE", [(kaz, 75, GROUND, 0.8), (lila, 730, GROUND, 0.85)])
    for n in range(1, 11):
        x = 200 + ((n - 1) % 5) * 100
        y = 285 if n <= 5 else 455
        t.child(props.jar(m, n), f"JARRE_{n:02d}", a, w, 600 + n, x=x, y=y)
    t.background(inside, a, w)
    # Lila rides up to Kazou at his door, and says goodbye to him there.
    ride = cast.riders(m, "home")
    depart = m.clip("LEAVING", 48, place(cast.kazou(m), x=600, y=GROUND, scaleX=0.9, scaleY=0.9),
                    place(ride, x=-140, y=GROUND, tween=True,
                          keys=[key(8 * i, tween=True, y=GROUND - (8 if i % 2 else 0)) for i in range(1, 6)] +
                          [key(48, x=330, y=GROUND)]), stop(48))
    d = t.still("WAIT_DEPART")
    t.child(depart, "DEPART", d, d, 450)
    h = t.comment("_02", [(ride, 330, GROUND, 1), (cast.kazou(m, "happy"), 600, GROUND, 0.9)])
    t.background(scenes.mill_outside(m), d, h)
    dusk = m.sprite("FIELD_DUSK", place(scenes.field(m)),
                    place(m.shape("DUSK", rect(0, 0, 800, 600, "#FF7043", alpha=0.3))))
    s = t.comment("_03", [(ride, 500, GROUND, 1)])
    t.background(dusk, s, s)
    t.build("MAIN")
    return _root(m, "MAIN")


def _galette(m):
    return m.shape("GALETTE", ellipse(-44, -16, 88, 32, "#E0A050", "#A0642A", 3),
                   *[line([(x, -10), (x + 16, 10)], "#C07830", 2) for x in (-28, -8, 12)])


def chapter5():
    m = Movie()
    m.font("Comic Sans MS", "Comic Neue")
    t = MainClip(m, "C5")
    sweep, still_broom, mamie = cast.mamie_sweeping(m), cast.mamie_holding_broom(m), cast.mamie(m)
    lila, pony = cast.lila(m), cast.caramel(m)
    a = t.segment("PLAY", 36, lambda f: [place(sweep, from_=f, to=f + 35, x=160, y=GROUND, depth=400, tween=True,
                                               keys=[key(f + 35, x=220)])])
    steps = m.shape("STEPS", *[ellipse(x, 470 - (i % 2) * 10, 14, 8, "#8D6E63", alpha=0.7)
                               for i, x in enumerate(range(0, 120, 30))])
    t.comment("_01", [(sweep, 220, GROUND, 1)], extras=[
        place(steps, x=40, y=0, alpha=0, tween=True, keys=[key(24, alpha=1)])])
    t.comment("_02", [(still_broom, 220, GROUND, 1)])
    t.comment("_03", [(sweep, 220, GROUND, 1)])
    # Lila brings the flour sack and the pot of honey; the sack stays by the door.
    sack = cast.flour_sack(m)
    lila_honey = m.sprite("LILA_HONEY", place(cast.lila(m)), place(cast.honey_jar(m), x=30, y=-48, scaleX=0.8, scaleY=0.8))
    t.comment("_04", [(still_broom, 300, GROUND, 1), (lila_honey, 190, GROUND, 1), (sack, 100, GROUND, 0.8)])
    cloud = [place(m.shape("CLOUD", circle(0, 0, 30, "#FFFFFF"), circle(30, 10, 24, "#FFFFFF"),
                           circle(-28, 12, 22, "#FFFFFF")), x=x, y=y, scaleX=0.3, scaleY=0.3, alpha=1, tween=True,
                   keys=[key(24, scaleX=1.6, scaleY=1.6, alpha=0.3)]) for x, y in [(200, 380), (260, 340)]]
    fallen = place(sack, x=205, y=GROUND, scaleX=0.8, scaleY=0.8, rotation=0, tween=True,
                   keys=[key(6, x=232, y=GROUND - 4, rotation=80)])
    t.comment("_07", [(pony, 90, GROUND, 1), (lila, 370, GROUND, 1), (sweep, 490, GROUND, 1)], extras=[fallen] + cloud)
    t.comment("_08", [(pony, 110, GROUND, 1), (lila, 300, GROUND, 1), (mamie, 440, GROUND, 1)])
    bowl = m.shape("BOWL", ellipse(-34, -20, 68, 36, "#64B5F6", "#1E88E5", 3), ellipse(-26, -22, 52, 12, "#FFF8E7"))
    t.comment("_11", [(lila, 300, GROUND, 1), (sweep, 480, GROUND, 1), (bowl, 420, 362, 1)])
    galette = _galette(m)
    t.comment("_12", [(lila, 380, GROUND, 1), (mamie, 540, GROUND, 1)], extras=[
        place(galette, x=470, y=340, alpha=1, tween=True, keys=[key(20, x=680, y=380, alpha=0)])])
    # "_22": the animation, longer than the comment, moves the story on.
    oven_glow = m.shape("OVEN_GLOW", rrect(610, 330, 140, 100, 12, "#FF9800", alpha=0.8))
    t.comment("_22", [(lila, 300, GROUND, 1), (mamie, 520, GROUND, 1)], frames=72, extras=[
        place(oven_glow, alpha=0.2, tween=True, to=36, keys=[key(18, tween=True, alpha=0.9), key(36, alpha=0.2)]),
        place(galette, from_=30, to=72, x=680, y=380, scaleX=0.5, scaleY=0.5, tween=True,
              keys=[key(54, x=420, y=340, scaleX=1.3, scaleY=1.3)]),
        place(cast.sparkles(m), from_=50, to=72, x=420, y=320, scaleX=2.5, scaleY=2.5)])
    m.raw("FIN_TEXT", text("FIN_TEXT", 300, 70, "Fin", "Comic Sans MS", 56, "#E8453C"))
    fin = m.sprite("FIN", place(m.shape("FIN_BANNER", rrect(0, 0, 300, 80, 36, "#FFF8E7", "#FFB74D", 4))),
                   place("FIN_TEXT", x=0, y=4))
    z = t.comment("_23", [(lila, 330, GROUND, 1), (mamie, 470, GROUND, 1), (pony, 110, GROUND, 1),
                          (galette, 400, 356, 1)], extras=[place(fin, x=250, y=90)])
    t.background(scenes.kitchen(m), a, z)
    t.build("MAIN")
    return _root(m, "MAIN")


BUILDERS = {"REC122_01": chapter1, "REC122_02": chapter2, "REC122_03": chapter3, "REC122_04": chapter4,
            "REC122_05": chapter5}


def movies(module):
    return {f"A_{module}/A_{module}.movie": BUILDERS[module]()}
