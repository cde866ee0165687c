"""Writing movie files of the project's format (docs/movie-format.md).

A `Movie` collects library symbols by id; the drawing helpers return the
XML of one element. Symbol builders in cast.py and scenes.py take the movie,
add what they need once and return the symbol id, so every movie that shows
a character draws it the same way."""

from xml.sax.saxutils import quoteattr


def _num(v):
    if isinstance(v, bool):
        return "true" if v else "false"
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return s if s not in ("-0", "") else "0"
    return str(v)


def attrs(**kw):
    """Attributes in the order given; None values are left out. A trailing
    underscore in a name stands for a Python keyword (from_)."""
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append(f" {k.rstrip('_')}={quoteattr(_num(v))}")
    return "".join(out)


def _paint(fill, stroke, sw, alpha):
    return attrs(fill=fill, fillAlpha=alpha, stroke=stroke, strokeWidth=sw)


def rect(x, y, w, h, fill=None, stroke=None, sw=None, alpha=None):
    return f"<rect{attrs(x=x, y=y, width=w, height=h)}{_paint(fill, stroke, sw, alpha)}/>"


def rrect(x, y, w, h, r, fill=None, stroke=None, sw=None, alpha=None):
    return f"<roundRect{attrs(x=x, y=y, width=w, height=h, ellipseWidth=r)}{_paint(fill, stroke, sw, alpha)}/>"


def ellipse(x, y, w, h, fill=None, stroke=None, sw=None, alpha=None):
    return f"<ellipse{attrs(x=x, y=y, width=w, height=h)}{_paint(fill, stroke, sw, alpha)}/>"


def circle(x, y, r, fill=None, stroke=None, sw=None, alpha=None):
    return f"<circle{attrs(x=x, y=y, radius=r)}{_paint(fill, stroke, sw, alpha)}/>"


def poly(points, fill=None, stroke=None, sw=None, alpha=None):
    pts = " ".join(f"{_num(float(x))},{_num(float(y))}" for x, y in points)
    return f"<polygon points={quoteattr(pts)}{_paint(fill, stroke, sw, alpha)}/>"


def line(points, stroke, sw=3, alpha=None):
    """An open stroked path through the points."""
    (x0, y0), rest = points[0], points[1:]
    steps = [f"<moveTo{attrs(x=x0, y=y0)}/>"] + [f"<lineTo{attrs(x=x, y=y)}/>" for x, y in rest]
    return f"<path{attrs(stroke=stroke, strokeWidth=sw, strokeAlpha=alpha)}>{''.join(steps)}</path>"


def curve(x0, y0, cx, cy, x1, y1, stroke, sw=3, fill=None):
    """A quadratic curve, stroked (a smile, a tail)."""
    return (f"<path{attrs(fill=fill, stroke=stroke, strokeWidth=sw)}><moveTo{attrs(x=x0, y=y0)}/>"
            f"<curveTo{attrs(cx=cx, cy=cy, x=x1, y=y1)}/></path>")


def key(frame, tween=None, **props):
    return f"<key{attrs(frame=frame, **props, tween=tween)}/>"


def glow(color="#FFF59D", blur=12, strength=3):
    return f"<glow{attrs(color=color, blurX=blur, blurY=blur, strength=strength)}/>"


def place(symbol, name=None, x=None, y=None, scaleX=None, scaleY=None, rotation=None, alpha=None,
          visible=None, from_=None, to=None, depth=None, tween=None, mask=None, keys=(), filters=()):
    inner = "".join(keys) + "".join(filters)
    a = attrs(name=name, symbol=symbol, depth=depth, from_=from_, to=to, x=x, y=y, scaleX=scaleX,
              scaleY=scaleY, rotation=rotation, alpha=alpha, visible=visible, tween=tween, mask=mask)
    return f"<place{a}>{inner}</place>" if inner else f"<place{a}/>"


def bob(y0=0, frames=24, dy=-6, period=12):
    """Keys of a gentle up-and-down from y0 over `frames` frames (a character
    alive while a comment is said); the placement itself starts at y0."""
    ks = []
    f = 1 + period // 2
    up = True
    while f <= frames:
        ks.append(key(f, tween=True, y=y0 + dy if up else y0))
        up = not up
        f += period // 2
    return ks


def label(name, frame):
    return f"<label{attrs(name=name, frame=frame)}/>"


def stop(frame):
    return f"<stop{attrs(frame=frame)}/>"


def sound(frame, src, sync=None, to=None):
    return f"<sound{attrs(frame=frame, src=src, sync=sync, to=to)}/>"


def text(x_id, width, height, txt, font, size, color, bold=True, align="center"):
    fmt = f"<format{attrs(font=font, size=size, color=color, bold=bold, align=align)}/>"
    a = attrs(id=x_id, width=width, height=height, embedFonts=True, selectable=False, wordWrap=True,
              multiline=True, text=txt)
    return f"<text{a}>{fmt}</text>"


class Movie:
    def __init__(self):
        self.fonts = []
        self.symbols = {}

    def has(self, sid):
        return sid in self.symbols

    def shape(self, sid, *elements):
        self.symbols.setdefault(sid, f'<shape id="{sid}">{"".join(elements)}</shape>')
        return sid

    def sprite(self, sid, *children):
        self.symbols.setdefault(sid, f'<sprite id="{sid}">{"".join(children)}</sprite>')
        return sid

    def clip(self, sid, frames, *children):
        self.symbols.setdefault(sid, f'<clip id="{sid}" frames="{frames}">{"".join(children)}</clip>')
        return sid

    def raw(self, sid, xml):
        self.symbols.setdefault(sid, xml)
        return sid

    def font(self, name, family):
        entry = f"<font{attrs(name=name, family=family)}/>"
        if entry not in self.fonts:
            self.fonts.append(entry)

    def render(self, root):
        lib = "\n    ".join(self.symbols[k] for k in sorted(self.symbols))
        fonts = "".join(f"\n  {f}" for f in self.fonts)
        return (f'<?xml version="1.0" encoding="UTF-8"?>\n<!-- Made by authoring/make-story.py; edit the script, '
                f'not this file. -->\n<movie version="1">{fonts}\n  <library>\n    {lib}\n  </library>\n'
                f"  {root}\n</movie>\n")
