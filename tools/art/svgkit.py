"""Small helpers for writing the game's SVG art.

Everything stays inside what the nanosvg rasteriser of SDL2_image draws: plain shapes, paths,
linear and radial gradients, group transforms and opacity. No text, filters, masks, CSS or <use>.
"""
import math


def _n(v):
    """A number, short: at most one decimal."""
    r = round(float(v), 1)
    if r == int(r):
        return str(int(r))
    return f"{r:.1f}"


def _pc(v):
    """A fraction of the bounding box as a percentage: nanosvg reads plain numbers there as pixels."""
    return _n(float(v) * 100) + "%"


# ---------------------------------------------------------------- colours

# The one palette of the interface and the effects. Panels: warm ink outlines, gold rims, dark plum
# plates or parchment faces. Fighters take their outline from their own fill through ink().
UI_INK = "#2a2018"        # outline of every panel, button and icon frame
GOLD = "#e8c66a"          # inner rims and rules on dark plates
GOLD_LIGHT = "#fbe29a"
GOLD_DARK = "#9a6a22"
STUD = "#f0c040"          # the round studs on board corners
PLATE_TOP = "#4a3c5c"     # dark plates (buttons, bars, item buttons): lit top ...
PLATE_BOTTOM = "#211a2c"  # ... and shaded foot
PARCHMENT = "#f6ead0"
PARCHMENT_DARK = "#dcc59a"
SHINE = "#ffffff"         # the one highlight colour, always at low opacity

# Outline widths, in px at the picture's own size: one weight per kind of picture.
UI_OUTLINE = 4            # panels and buttons
ICON_OUTLINE = 3          # icon motifs (see motifs.W)
FX_OUTLINE = 2            # effects: a thin light rim, never dark ink

def rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def hexc(t):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in t)


def mix(a, b, t):
    """Colour between a (t=0) and b (t=1)."""
    ra, rb = rgb(a), rgb(b)
    return hexc(tuple(x + (y - x) * t for x, y in zip(ra, rb)))


def dark(c, t=0.35):
    return mix(c, "#000000", t)


def light(c, t=0.35):
    return mix(c, "#ffffff", t)


class Paint(str):
    """A url() paint that remembers the colour it stands for, so outlines can match it."""

    def __new__(cls, text, base):
        obj = str.__new__(cls, text)
        obj.base = base
        return obj


def ink(c):
    """The outline colour of a fill: the fill darkened and pushed towards warm black."""
    c = getattr(c, "base", c)
    return mix(mix(c, "#000000", 0.62), "#1d1420", 0.35)


# ---------------------------------------------------------------- paths

def smooth_closed(pts, k=1.0):
    """A smooth closed outline through the points (Catmull-Rom turned into cubic curves)."""
    n = len(pts)
    d = [f"M{_n(pts[0][0])} {_n(pts[0][1])}"]
    for i in range(n):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6 * k, p1[1] + (p2[1] - p0[1]) / 6 * k)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6 * k, p2[1] - (p3[1] - p1[1]) / 6 * k)
        d.append(f"C{_n(c1[0])} {_n(c1[1])} {_n(c2[0])} {_n(c2[1])} {_n(p2[0])} {_n(p2[1])}")
    return " ".join(d) + " Z"


def smooth_open(pts, k=1.0):
    """A smooth open line through the points."""
    n = len(pts)
    d = [f"M{_n(pts[0][0])} {_n(pts[0][1])}"]
    for i in range(n - 1):
        p0 = pts[i - 1] if i > 0 else pts[i]
        p1, p2 = pts[i], pts[i + 1]
        p3 = pts[i + 2] if i + 2 < n else pts[i + 1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6 * k, p1[1] + (p2[1] - p0[1]) / 6 * k)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6 * k, p2[1] - (p3[1] - p1[1]) / 6 * k)
        d.append(f"C{_n(c1[0])} {_n(c1[1])} {_n(c2[0])} {_n(c2[1])} {_n(p2[0])} {_n(p2[1])}")
    return " ".join(d)


def rounded_d(x, y, w, h, r):
    """A rounded rectangle as a path, so rings can be cut with evenodd."""
    r = min(r, w / 2, h / 2)
    return (f"M{_n(x + r)} {_n(y)} L{_n(x + w - r)} {_n(y)} Q{_n(x + w)} {_n(y)} {_n(x + w)} {_n(y + r)} "
            f"L{_n(x + w)} {_n(y + h - r)} Q{_n(x + w)} {_n(y + h)} {_n(x + w - r)} {_n(y + h)} "
            f"L{_n(x + r)} {_n(y + h)} Q{_n(x)} {_n(y + h)} {_n(x)} {_n(y + h - r)} L{_n(x)} {_n(y + r)} "
            f"Q{_n(x)} {_n(y)} {_n(x + r)} {_n(y)} Z")


def poly_d(pts, close=True):
    d = "M" + " L".join(f"{_n(x)} {_n(y)}" for x, y in pts)
    return d + (" Z" if close else "")


def star_pts(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def arc_pts(cx, cy, r, a0, a1, steps=12):
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]


# ---------------------------------------------------------------- elements

def _attrs(kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if isinstance(v, float) or isinstance(v, int) and not isinstance(v, bool):
            v = _n(v)
        out.append(f'{k}="{v}"')
    return (" " + " ".join(out)) if out else ""


def el(tag, **kw):
    return f"<{tag}{_attrs(kw)}/>"


def path(d, fill="none", **kw):
    return el("path", d=d, fill=fill, **kw)


def circle(cx, cy, r, fill, **kw):
    return el("circle", cx=cx, cy=cy, r=r, fill=fill, **kw)


def ellipse(cx, cy, rx, ry, fill, **kw):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, **kw)


def rect(x, y, w, h, fill, rx=None, **kw):
    return el("rect", x=x, y=y, width=w, height=h, rx=rx, fill=fill, **kw)


def line(x1, y1, x2, y2, stroke, width=2, **kw):
    kw.setdefault("stroke_linecap", "round")
    return el("line", x1=x1, y1=y1, x2=x2, y2=y2, stroke=stroke, stroke_width=width, **kw)


def polygon(pts, fill, **kw):
    return path(poly_d(pts), fill=fill, **kw)


def blob(pts, fill, k=1.0, **kw):
    return path(smooth_closed(pts, k), fill=fill, **kw)


def stroke_path(d, colour, width, **kw):
    kw.setdefault("stroke_linecap", "round")
    kw.setdefault("stroke_linejoin", "round")
    return path(d, fill="none", stroke=colour, stroke_width=width, **kw)


def g(children, transform=None, **kw):
    body = "".join(c for c in flatten(children))
    return f"<g{_attrs(dict(transform=transform, **kw))}>{body}</g>"


def flatten(items):
    for it in items:
        if it is None:
            continue
        if isinstance(it, (list, tuple)):
            yield from flatten(it)
        else:
            yield it




# ---------------------------------------------------------------- documents

class Doc:
    """One SVG file: a size, gradient definitions and the drawing."""

    def __init__(self, w, h, prefix="g"):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._count = 0
        self.prefix = prefix

    def _id(self):
        self._count += 1
        return f"{self.prefix}{self._count}"

    @staticmethod
    def _stops(stops):
        return "".join(
            el("stop", offset=_n(s[0]), stop_color=s[1], stop_opacity=(s[2] if len(s) > 2 else None))
            for s in stops)

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, units="objectBoundingBox"):
        """A linear gradient; stops are (offset, colour[, opacity]). Returns its url()."""
        gid = self._id()
        c = _pc if units == "objectBoundingBox" else _n
        self.defs.append(
            f'<linearGradient id="{gid}" x1="{c(x1)}" y1="{c(y1)}" x2="{c(x2)}" y2="{c(y2)}" gradientUnits="{units}">'
            f"{self._stops(stops)}</linearGradient>")
        return Paint(f"url(#{gid})", stops[len(stops) // 2][1])

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, units="objectBoundingBox"):
        gid = self._id()
        # nanosvg puts an unset focus at the box corner; state it.
        fx = cx if fx is None else fx
        fy = cy if fy is None else fy
        c = _pc if units == "objectBoundingBox" else _n
        self.defs.append(
            f'<radialGradient id="{gid}" cx="{c(cx)}" cy="{c(cy)}" r="{c(r)}" fx="{c(fx)}" fy="{c(fy)}" '
            f'gradientUnits="{units}">{self._stops(stops)}</radialGradient>')
        return Paint(f"url(#{gid})", stops[len(stops) // 2][1])

    def add(self, *items):
        self.body.extend(flatten(items))

    def inner(self):
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return defs + "\n" + "\n".join(self.body)

    def text(self):
        return boxed_gradients(self._text())

    def _text(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{_n(self.w)}" height="{_n(self.h)}" '
                f'viewBox="0 0 {_n(self.w)} {_n(self.h)}">\n{self.inner()}\n</svg>\n')


# ---------------------------------------------------------------- radial gradients on long shapes

# nanosvg draws a radial gradient in bounding-box units as a circle on the box's larger side, so
# on an ellipse or a long path the fade is cut off square at the ends. The same gradient written in
# user space, with a transform that maps the unit square onto the shape's box, draws alike in the
# game and in a browser. boxed_gradients() rewrites a document that way.

_NUM = r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?"


def path_box(d):
    """The box of a path's points and control points (curves stay inside it), or None."""
    import re
    toks = re.findall(r"[MmLlHhVvCcSsQqTtAaZz]|" + _NUM, d)
    xs, ys = [], []
    x = y = sx = sy = 0.0
    cmd = None
    i = 0
    counts = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4, "T": 2, "A": 7, "Z": 0}
    while i < len(toks):
        t = toks[i]
        if t.isalpha():
            cmd = t
            i += 1
            if cmd in "Zz":
                x, y = sx, sy
                continue
        if cmd is None:
            return None
        n = counts[cmd.upper()]
        args = [float(v) for v in toks[i:i + n]]
        if len(args) < n:
            break
        i += n
        rel = cmd.islower()
        up = cmd.upper()
        if up == "H":
            x = args[0] + (x if rel else 0)
        elif up == "V":
            y = args[0] + (y if rel else 0)
        elif up == "A":
            x, y = args[5] + (x if rel else 0), args[6] + (y if rel else 0)
        else:
            for k in range(0, n, 2):
                px, py = args[k] + (x if rel else 0), args[k + 1] + (y if rel else 0)
                xs.append(px)
                ys.append(py)
            x, y = xs[-1], ys[-1]
        xs.append(x)
        ys.append(y)
        if up == "M":
            sx, sy = x, y
            cmd = "l" if rel else "L"  # further pairs after a move are lines
    if not xs:
        return None
    return min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys)


def shape_box(tag, a):
    """The box of a plain shape from its attributes, or None."""
    f = lambda k, v=0: float(a.get(k, v))
    if tag == "ellipse":
        return f("cx") - f("rx"), f("cy") - f("ry"), 2 * f("rx"), 2 * f("ry")
    if tag == "circle":
        return f("cx") - f("r"), f("cy") - f("r"), 2 * f("r"), 2 * f("r")
    if tag == "rect":
        return f("x"), f("y"), f("width"), f("height")
    if tag == "path" and a.get("d"):
        return path_box(a["d"])
    return None


def _frac(v, default):
    if v is None:
        return default
    v = v.strip()
    return float(v[:-1]) / 100 if v.endswith("%") else float(v)


def long_box(box, slack=0.02):
    return box is not None and box[2] > 0 and box[3] > 0 and abs(box[2] - box[3]) > slack * max(box[2], box[3])


def boxed_gradients(text):
    """The SVG text with its gradients made to draw in nanosvg as in a browser: a bounding-box
    radial gradient on a shape that is not square becomes a user-space copy fitted to that shape,
    and a fill-opacity or stroke-opacity on a gradient paint (which nanosvg ignores) goes into the
    stops of a copy. One copy per shape that needs it."""
    import copy as copying
    import re
    import xml.etree.ElementTree as ET
    ns = "http://www.w3.org/2000/svg"
    ET.register_namespace("", ns)
    root = ET.fromstring(text)
    q = lambda t: f"{{{ns}}}{t}"
    grads = {e.get("id"): e for t in ("radialGradient", "linearGradient") for e in root.iter(q(t))}
    if not grads:
        return text
    boxed = lambda e: (e.tag == q("radialGradient") and not e.get("gradientTransform")
                       and e.get("gradientUnits", "objectBoundingBox") == "objectBoundingBox")
    defs = root.find(q("defs"))
    if defs is None:
        defs = ET.Element(q("defs"))
        root.insert(0, defs)
    # a group's paint reaches its shapes: give it to each shape so each gets its own box
    for grp in root.iter(q("g")):
        for attr in ("fill", "stroke"):
            m = re.fullmatch(r"url\(#(.+)\)", grp.get(attr, ""))
            alpha = grp.get(attr + "-opacity")
            if m and m.group(1) in grads and (boxed(grads[m.group(1)]) or alpha is not None):
                for child in grp:
                    if child.get(attr) is None:
                        child.set(attr, grp.get(attr))
                        if alpha is not None and child.get(attr + "-opacity") is None:
                            child.set(attr + "-opacity", alpha)
                del grp.attrib[attr]
                grp.attrib.pop(attr + "-opacity", None)
    made = 0
    for el in list(root.iter()):
        tag = el.tag.replace(q(""), "")
        for attr in ("fill", "stroke"):
            m = re.fullmatch(r"url\(#(.+)\)", el.get(attr, ""))
            if not m or m.group(1) not in grads:
                continue
            src = grads[m.group(1)]
            box = shape_box(tag, el.attrib) if boxed(src) else None
            fit = long_box(box)
            alpha = float(el.get(attr + "-opacity", 1))
            if not fit and alpha >= 1:
                continue
            made += 1
            new = ET.SubElement(defs, src.tag, {k: v for k, v in src.attrib.items() if k != "id"})
            new.set("id", f"{m.group(1)}_b{made}")
            if fit:
                for k in ("cx", "cy", "r", "fx", "fy"):
                    v = _frac(src.get(k), 0.5 if k in ("cx", "cy", "r") else None)
                    if v is None:
                        v = _frac(src.get("cx" if k == "fx" else "cy"), 0.5)
                    new.set(k, f"{v:g}")
                new.set("gradientUnits", "userSpaceOnUse")
                x, y, w, h = box
                new.set("gradientTransform", f"translate({x:.2f} {y:.2f}) scale({w:.2f} {h:.2f})")
            for stop in src:
                stop = copying.deepcopy(stop)
                if alpha < 1:
                    stop.set("stop-opacity", f"{float(stop.get('stop-opacity', 1)) * alpha:.3g}")
                new.append(stop)
            if alpha < 1:
                del el.attrib[attr + "-opacity"]
            el.set(attr, f"url(#{new.get('id')})")
    if not made:
        return text
    head = text[:text.index("<svg")]
    return head + ET.tostring(root, encoding="unicode") + "\n"
