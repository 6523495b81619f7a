"""Drawing idioms shared by the fighters: outlined shapes, eyes, mouths, shading."""
import math

from svgkit import (blob, circle, dark, ellipse, g, ink, light, path, poly_d, smooth_closed,
                    smooth_open, stroke_path)

OUT = 2.6  # outline width of the fighters, in px


def S(d, fill, w=OUT, oc=None, **kw):
    """An outlined path."""
    return path(d, fill=fill, stroke=oc or ink(fill), stroke_width=w, stroke_linejoin="round", **kw)


def B(pts, fill, w=OUT, oc=None, k=1.0, **kw):
    """An outlined smooth blob through the points."""
    return S(smooth_closed(pts, k), fill, w, oc, **kw)


def P(pts, fill, w=OUT, oc=None, **kw):
    """An outlined polygon."""
    return S(poly_d(pts), fill, w, oc, **kw)


def C(cx, cy, r, fill, w=OUT, oc=None, **kw):
    return circle(cx, cy, r, fill, stroke=oc or ink(fill), stroke_width=w, **kw)


def E(cx, cy, rx, ry, fill, w=OUT, oc=None, **kw):
    return ellipse(cx, cy, rx, ry, fill, stroke=oc or ink(fill), stroke_width=w, **kw)


def line_(pts, colour, width, **kw):
    return stroke_path(smooth_open(pts) if len(pts) > 2 else poly_d(pts, close=False), colour, width, **kw)


def shine(cx, cy, rx, ry, op=0.45, rot=-30):
    """A soft white highlight."""
    return ellipse(cx, cy, rx, ry, "#ffffff", fill_opacity=op, transform=f"rotate({rot} {cx} {cy})")


def shadow(cx=80, cy=158, rx=34, ry=5, op=0.22):
    return ellipse(cx, cy, rx, ry, "#1a1020", fill_opacity=op)


def rot(elems, angle, cx, cy):
    return g(elems, transform=f"rotate({angle:.1f} {cx:.1f} {cy:.1f})")


def lie(elems, tx, ty, angle=-90, pivot=(80, 160)):
    """A figure fallen over: turned about the feet, then moved to rest on the ground."""
    return g(elems, transform=f"translate({tx:.1f} {ty:.1f}) rotate({angle} {pivot[0]} {pivot[1]})")


# ---------------------------------------------------------------- faces

def eye(cx, cy, rx, ry, mood, iris="#3a2618", look=(1.6, 0.4), white="#ffffff", lid=None):
    """A cartoon eye. mood: idle, attack (narrowed), hit (><), die (x), shut (closed arc)."""
    oc = "#24161a"
    if mood == "hit":
        d = f"M{cx - rx} {cy - ry * 0.7} L{cx + rx * 0.8} {cy} L{cx - rx} {cy + ry * 0.7}"
        return stroke_path(d, oc, 2.6)
    if mood == "die":
        return [stroke_path(f"M{cx - rx} {cy - rx} L{cx + rx} {cy + rx}", oc, 2.4),
                stroke_path(f"M{cx - rx} {cy + rx} L{cx + rx} {cy - rx}", oc, 2.4)]
    if mood == "shut":
        return stroke_path(f"M{cx - rx} {cy} Q{cx} {cy + ry * 0.9} {cx + rx} {cy}", oc, 2.4)
    ry2 = ry * (0.78 if mood == "attack" else 1)
    out = [ellipse(cx, cy, rx, ry2, white, stroke=oc, stroke_width=1.8)]
    ir = min(rx, ry2) * 0.72
    ix, iy = cx + look[0] * rx * 0.25, cy + look[1]
    out.append(circle(ix, iy, ir, iris))
    out.append(circle(ix, iy, ir * 0.55, dark(iris, 0.6)))
    out.append(circle(ix - ir * 0.35, iy - ir * 0.4, ir * 0.35, "#ffffff"))
    if lid:
        out.append(path(f"M{cx - rx - 1} {cy - ry2 * 0.2} Q{cx} {cy - ry2 * 1.5} {cx + rx + 1} {cy - ry2 * 0.2} "
                        f"L{cx + rx + 1} {cy - ry2 - 2} L{cx - rx - 1} {cy - ry2 - 2} Z", fill=lid))
    return out


def glow_eye(cx, cy, rx, ry, colour, mood, slant=0):
    """A monster's glowing eye; slant > 0 tilts the inner corner down (angry)."""
    if mood == "hit":
        return stroke_path(f"M{cx - rx} {cy - ry} L{cx + rx} {cy} L{cx - rx} {cy + ry}", dark(colour, 0.5), 2.4)
    if mood == "die":
        return [stroke_path(f"M{cx - rx} {cy - rx} L{cx + rx} {cy + rx}", "#24161a", 2.2),
                stroke_path(f"M{cx - rx} {cy + rx} L{cx + rx} {cy - rx}", "#24161a", 2.2)]
    h = ry * (0.75 if mood == "attack" else 1)
    pts = [(cx - rx, cy - h * 0.2 - slant), (cx, cy - h), (cx + rx, cy - h * 0.3 + slant),
           (cx + rx * 0.6, cy + h * 0.8), (cx - rx * 0.6, cy + h * 0.8)]
    return [path(smooth_closed(pts), fill=colour, stroke=dark(colour, 0.65), stroke_width=1.4),
            circle(cx - rx * 0.25, cy - h * 0.3, max(1.0, rx * 0.28), light(colour, 0.8))]


def brow(x1, y1, x2, y2, colour="#2a1a14", width=2.6):
    return stroke_path(f"M{x1} {y1} L{x2} {y2}", colour, width)


def mouth(cx, cy, w, mood, teeth=False, colour="#5a1e22"):
    """Mouths: idle a smile, attack an open shout, hit a wince, die a flat line."""
    oc = "#24161a"
    if mood == "idle":
        return stroke_path(f"M{cx - w} {cy - 1} Q{cx} {cy + w * 0.7} {cx + w} {cy - 2}", oc, 2.2)
    if mood == "attack":
        out = [path(f"M{cx - w} {cy - 2} Q{cx} {cy - 3} {cx + w} {cy - 3} Q{cx + w * 0.6} {cy + w * 1.1} "
                    f"{cx - w * 0.3} {cy + w * 0.9} Q{cx - w} {cy + w * 0.4} {cx - w} {cy - 2} Z",
                    fill=colour, stroke=oc, stroke_width=2)]
        if teeth:
            out.append(path(f"M{cx - w * 0.8} {cy - 2} L{cx + w * 0.9} {cy - 3} L{cx + w * 0.8} {cy} "
                            f"L{cx - w * 0.7} {cy + 1} Z", fill="#fff8e8"))
        return out
    if mood == "hit":
        return path(f"M{cx - w * 0.7} {cy} Q{cx} {cy - w * 0.5} {cx + w * 0.7} {cy} Q{cx} {cy + w * 0.6} "
                    f"{cx - w * 0.7} {cy} Z", fill=colour, stroke=oc, stroke_width=2)
    return stroke_path(f"M{cx - w * 0.7} {cy} Q{cx} {cy - 1.5} {cx + w * 0.7} {cy + 1}", oc, 2.2)


def fang(x, y, size, colour="#fffaf0", down=True):
    s = size if down else -size
    return path(f"M{x - size * 0.45} {y} L{x + size * 0.45} {y} L{x} {y + s} Z", fill=colour,
                stroke="#3a2a2a", stroke_width=1.2, stroke_linejoin="round")


def impact_marks(cx, cy, r=10, colour="#ffffff", op=0.9):
    """Little strokes around a point that was struck."""
    out = []
    for a in (-150, -110, -70):
        x1, y1 = cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))
        x2, y2 = cx + (r + 7) * math.cos(math.radians(a)), cy + (r + 7) * math.sin(math.radians(a))
        out.append(stroke_path(f"M{x1:.1f} {y1:.1f} L{x2:.1f} {y2:.1f}", colour, 2.4, stroke_opacity=op))
    return out


def sweat(x, y, s=1.0):
    return path(f"M{x} {y} Q{x + 4 * s} {y + 6 * s} {x} {y + 8 * s} Q{x - 4 * s} {y + 6 * s} {x} {y} Z",
                fill="#bfe6ff", stroke="#4a7a9a", stroke_width=1.2)


def crown(cx, base_y, w, h, gold="#f2c230", gems=("#e0344a", "#3a8ef0", "#e0344a"), points=3):
    """A crown sitting on base_y, centred at cx."""
    x0, x1 = cx - w / 2, cx + w / 2
    pts = [(x0, base_y)]
    n = points
    for i in range(n):
        xa = x0 + w * (i + 0.5) / n
        xb = x0 + w * (i + 1) / n
        pts.append((xa, base_y - h))
        if i < n - 1:
            pts.append((xb, base_y - h * 0.45))
    pts.append((x1, base_y))
    out = [S(poly_d(pts), gold, 2.2),
           S(f"M{x0} {base_y} L{x1} {base_y} L{x1 - 1} {base_y + h * 0.28} L{x0 + 1} {base_y + h * 0.28} Z",
             dark(gold, 0.15), 2.0)]
    for i in range(n):
        xa = x0 + w * (i + 0.5) / n
        out.append(circle(xa, base_y - h - 1, 2.6, light(gold, 0.5), stroke=ink(gold), stroke_width=1.2))
    for i, gem in enumerate(gems):
        gx = x0 + w * (i + 1) / (len(gems) + 1)
        out.append(circle(gx, base_y + h * 0.14, 2.6, gem, stroke=ink(gem), stroke_width=1))
    out.append(path(f"M{x0 + 3} {base_y - 2} L{x0 + w * 0.3} {base_y - h * 0.6}", stroke=light(gold, 0.6),
                    stroke_width=1.6, stroke_linecap="round"))
    return out


def horn(base_x, base_y, tip_x, tip_y, width, colour, curl=0.0):
    """A curved horn from a base point to a tip, width across at the base; curl bends it sideways."""
    dx, dy = tip_x - base_x, tip_y - base_y
    ln = math.hypot(dx, dy) or 1
    nx, ny = -dy / ln, dx / ln
    cx, cy = (base_x + tip_x) / 2 + nx * curl, (base_y + tip_y) / 2 + ny * curl
    hw = width / 2
    d = (f"M{base_x + nx * hw:.1f} {base_y + ny * hw:.1f} Q{cx + nx * hw * 0.5:.1f} {cy + ny * hw * 0.5:.1f} "
         f"{tip_x:.1f} {tip_y:.1f} Q{cx - nx * hw * 0.5:.1f} {cy - ny * hw * 0.5:.1f} "
         f"{base_x - nx * hw:.1f} {base_y - ny * hw:.1f} Z")
    return S(d, colour, 2.2)


