"""The main clip of a chapter: frame labels in story order, the "anim"
child that plays while each comment is said, and the scenery of each step.

A comment step is one frame holding its own "anim" (a new one each step,
so it starts from frame 1); a segment ("PLAY...") is many frames that the
story plays through; a wait ("ATTENTE...") is one still frame."""

from .movie import bob, place, stop

ANIM_FRAMES = 24


class Cast:
    """Who stands where in a step: (symbol, x, y, scale)."""

    def __init__(self, *members):
        self.members = list(members)


def anim_clip(m, sid, members, frames=ANIM_FRAMES, extras=()):
    """An "anim": the step's characters, gently alive, then still."""
    parts = []
    for i, (sym, x, y, s) in enumerate(members):
        parts.append(place(sym, x=x, y=y, scaleX=s, scaleY=s, tween=True,
                           keys=bob(y, frames, -5 if i % 2 else -8, 12 if i % 2 else 8)))
    return m.clip(sid, frames, *parts, *extras, stop(frames))


def still_sprite(m, sid, members):
    return m.sprite(sid, *[place(sym, x=x, y=y, scaleX=s, scaleY=s) for sym, x, y, s in members])


class MainClip:
    def __init__(self, m, prefix):
        self.m = m
        self.prefix = prefix
        self.frame = 1
        self.labels = []
        self.places = []
        self.scenery = []  # (symbol, from, to, props) under everything
        self._n = 0

    def _id(self, what):
        self._n += 1
        return f"{self.prefix}_{what}_{self._n:02d}"

    def frame_of(self, label_name):
        return next(f for n, f in self.labels if n == label_name)

    def comment(self, lbl, members, frames=ANIM_FRAMES, extras=()):
        """A comment label: its anim shows `members` for this step."""
        f = self.frame
        self.labels.append((lbl, f))
        anim = anim_clip(self.m, self._id("ANIM"), members, frames, extras)
        self.places.append(place(anim, name="anim", from_=f, to=f, depth=500))
        self.frame += 1
        return f

    def still(self, lbl, members=(), name=None):
        """A wait, or any step shown still: its members do not move."""
        f = self.frame
        self.labels.append((lbl, f))
        if members:
            self.places.append(place(still_sprite(self.m, self._id("STILL"), members), name=name,
                                     from_=f, to=f, depth=500))
        self.frame += 1
        return f

    def segment(self, lbl, frames, parts):
        """A played segment: `parts` are placements over its frames, given
        with frames counted from 1 (they are shifted here)."""
        f = self.frame
        self.labels.append((lbl, f))
        for p in parts(f):
            self.places.append(p)
        self.frame += frames
        return f

    def child(self, symbol, name, first, last, depth, **props):
        self.places.append(place(symbol, name=name, from_=first, to=last, depth=depth, **props))

    def background(self, symbol, first, last, name=None):
        self.scenery.append(place(symbol, name=name, from_=first, to=last, depth=len(self.scenery) + 1))

    def build(self, sid):
        from .movie import label as lab
        total = self.frame - 1
        body = [lab(n, f) for n, f in self.labels] + self.scenery + self.places
        return self.m.clip(sid, total, *body)
