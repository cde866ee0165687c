"""The pad's menu movies "MENU_KIVO" and "MENU_KIVO_WEB": the child "PAD",
a tab on the left edge of the story that folds out into a column of
buttons.

PAD's frames: 1 the closed pad (it rests there), "Ouvrir" (2) to 7 the
panel sliding in, "END" (8) the open pad. "ZoneHit" covers the handle and
the panel on every frame and lies beneath them; "BT_CREDITS" holds the
credits button "BT_CRD" on each of its frames (hidden on its first, the
closed pad's); the panel's buttons exist at "END" only, so that each
opening makes them afresh."""

from story.movie import Movie, key, label, place, rect, rrect, stop

from . import buttons

OPEN, END = 2, 8
HANDLE_Y = 300
COLUMN_X = 88
# The panel's buttons, top to bottom, and the slot of the credits button.
FULL = ["BT_SOM", "BT_MUS", "BT_ECR", "BT_CRD", "BT_AFF", "BT_OUT", "BT_TXT"]
WEB = ["BT_SOM", "BT_MUS", "BT_CRD", "BT_TXT"]
SYMBOLS = {"BT_SOM": buttons.summary_button, "BT_MUS": buttons.music_button, "BT_ECR": buttons.fullscreen_button,
           "BT_CRD": buttons.credits_button, "BT_AFF": buttons.settings_button, "BT_OUT": buttons.quit_button,
           "BT_TXT": buttons.subtitles_button}
STEP = 56


def slots(names):
    top = HANDLE_Y - STEP * (len(names) - 1) / 2
    return {name: top + STEP * i for i, name in enumerate(names)}


def pad_clip(m, names):
    ys = slots(names)
    first, last = min(ys.values()) - 34, max(ys.values()) + 34
    panel = m.shape("PANEL" + str(len(names)), rrect(44, first, 88, last - first, 30, "#FFFFFF", "#FF8A3D", 4,
                                                     alpha=0.92))
    zone = m.clip("ZONE" + str(len(names)), 1, rect(0, first - 16, 150, last - first + 32, "#000000", alpha=0))
    crd = SYMBOLS["BT_CRD"](m)
    # The credits clip: the credits button pops in over its first six frames.
    credits = m.clip("CREDITS_CLIP" + str(len(names)), 6,
                     place(crd, name="BT_CRD", x=COLUMN_X, y=ys["BT_CRD"], scaleX=0.3, scaleY=0.3, visible=False,
                           tween=True,
                           keys=[key(2, visible=True, tween=True), key(6, scaleX=1, scaleY=1)]),
                     stop(6))
    children = [label("Ouvrir", OPEN), label("END", END),
                place(zone, name="ZoneHit"),
                place(panel, name="panel", from_=OPEN, x=-130, tween=True, keys=[key(END - 1, x=0)]),
                place(credits, name="BT_CREDITS"),
                place(buttons.handle(m), name="BT_PAD", x=0, y=HANDLE_Y)]
    for name in names:
        if name == "BT_CRD":
            continue
        children.append(place(SYMBOLS[name](m), name=name, from_=END, to=END, x=COLUMN_X, y=ys[name]))
    children += [stop(1), stop(END)]
    return m.clip("PAD_CLIP" + str(len(names)), END, *children)


def menu_movie(web=False):
    m = Movie()
    pad = pad_clip(m, WEB if web else FULL)
    return m.render(f'<root frames="1"><place name="PAD" symbol="{pad}"/></root>')
