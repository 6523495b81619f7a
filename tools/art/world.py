"""The world: backdrop layers per game type, the ground strip, the map objects and sparkles.

Backdrop layers (sky, far, mid, near) are 2048 x 1024 and tile horizontally; their horizon sits
near y = 800 and the near layer reaches the bottom edge, behind the ground strip. The ground strip
is 2048 x 320, tiles horizontally, and the fighters walk on its surface line at y = 40. Map objects
stand with their base on the bottom edge of their canvas, centred."""
import math
import random

from paint import B, C, E, P, S, shine
from svgkit import flatten, circle, dark, ellipse, g, ink, light, mix, path, poly_d, rect, smooth_closed, star_pts, stroke_path

BW, BH = 2048, 1024
GW, GH = 2048, 320
SURFACE = 40


def ridge(base, terms, fill, step=16, bottom=BH, **kw):
    """A tileable skyline: base + a sum of sines with whole periods over the width."""
    pts = []
    for x in range(0, BW + step, step):
        y = base + sum(a * math.sin(2 * math.pi * k * x / BW + ph) for a, k, ph in terms)
        pts.append((x, y))
    d = f"M0 {bottom} L" + " L".join(f"{x:.0f} {y:.1f}" for x, y in pts) + f" L{BW} {bottom} Z"
    return path(d, fill=fill, **kw)


def ridge_y(base, terms, x):
    return base + sum(a * math.sin(2 * math.pi * k * x / BW + ph) for a, k, ph in terms)


def tiled(x, width, draw):
    """Draws a piece at x and again one width over wherever it crosses an edge."""
    out = [draw(x)]
    if x < 200:
        out.append(draw(x + width))
    if x > width - 200:
        out.append(draw(x - width))
    return out


def at(x, y, s, elems, flip=False):
    sx = -s if flip else s
    return g(elems, transform=f"translate({x:.1f} {y:.1f}) scale({sx:.3f} {s:.3f})")


# ---------------------------------------------------------------- scenery pieces (drawn at the origin, base at y=0)

def round_tree(c, trunk="#5a3a2a", h=1.0):
    return [S("M-8 0 L-6 -70 L6 -70 L8 0 Z", trunk, 3), S("M-4 -60 L-26 -86 M4 -66 L22 -92", trunk, 5),
            B([(-52, -96), (-40, -140), (-6, -158), (30, -150), (54, -118), (50, -86), (20, -70), (-30, -68)], c, 3),
            B([(-30, -120), (-10, -146), (20, -140), (8, -118)], light(c, 0.15), 0, oc="none"),
            circle(-20, -100, 5, light(c, 0.25), fill_opacity=0.6), circle(26, -120, 4, light(c, 0.25), fill_opacity=0.6)]


def pine(c, trunk="#4a2e20"):
    return [S("M-6 0 L-5 -30 L5 -30 L6 0 Z", trunk, 3),
            P([(-40, -26), (0, -90), (40, -26)], c, 3), P([(-32, -60), (0, -130), (32, -60)], light(c, 0.06), 3),
            P([(-22, -96), (0, -160), (22, -96)], light(c, 0.12), 3)]


def bush(c):
    return [B([(-44, 0), (-46, -20), (-28, -40), (-4, -44), (20, -40), (42, -24), (44, 0)], c, 3),
            circle(-18, -26, 4, light(c, 0.3), fill_opacity=0.7), circle(14, -32, 3, light(c, 0.3), fill_opacity=0.7)]


def flower(c):
    return [stroke_path("M0 0 L0 -16", "#3a6a2a", 2.4)] + [circle(5 * math.cos(a), -18 + 5 * math.sin(a), 3.4, c)
                                                         for a in (0, 1.26, 2.51, 3.77, 5.03)] + [circle(0, -18, 2.6, "#ffe070")]


def dead_tree(c):
    return [S("M-10 0 Q-6 -60 -2 -120 L4 -120 Q8 -60 12 0 Z", c, 3),
            stroke_path("M0 -70 Q-20 -90 -40 -96 M-30 -94 L-38 -112 M2 -96 Q24 -110 34 -134 M26 -118 L44 -122 "
                        "M0 -118 L-10 -144", ink(c), 9),
            stroke_path("M0 -70 Q-20 -90 -40 -96 M-30 -94 L-38 -112 M2 -96 Q24 -110 34 -134 M26 -118 L44 -122 "
                        "M0 -118 L-10 -144", c, 5)]


def pillar(c, broken=True, h=180):
    top = -h
    cap = [] if broken else [S(f"M-30 {top - 14} L30 {top - 14} L26 {top} L-26 {top} Z", light(c, 0.1), 3)]
    shaft = S(f"M-22 0 L-22 {top + 10} L-8 {top + 2} L4 {top + 16} L22 {top + 4} L22 0 Z" if broken else
              f"M-22 0 L-22 {top} L22 {top} L22 0 Z", c, 3)
    return [S("M-32 0 L32 0 L28 -14 L-28 -14 Z", dark(c, 0.15), 3), shaft,
            path(f"M-10 -14 L-10 {top + 14} M4 -14 L4 {top + 20}", stroke=dark(c, 0.25), stroke_width=3), cap]


def arch(c):
    return [S("M-80 0 L-80 -150 Q-80 -220 0 -224 Q80 -220 80 -150 L80 0 L52 0 L52 -146 Q52 -192 0 -194 "
              "Q-52 -192 -52 -146 L-52 0 Z", c, 3),
            path("M-66 -60 L-52 -60 M-80 -110 L-52 -110 M52 -90 L80 -90 M-40 -200 L-30 -180", stroke=dark(c, 0.3),
                 stroke_width=3),
            S("M40 -216 L64 -204 L58 -190 Z", mix(c, "#000000", 0.2), 2)]


def obelisk(c, rune="#c45aff"):
    return [P([(-22, 0), (-14, -190), (0, -214), (14, -190), (22, 0)], c, 3),
            stroke_path("M0 -160 L0 -120 M-6 -140 L6 -140 M-5 -90 L5 -80 M5 -90 L-5 -80", rune, 4),
            circle(0, -190, 5, rune)]


def crystal_cluster(c):
    return [g([P([(-8, 0), (-5, -40), (0, -52), (5, -40), (8, 0)], c, 2.6, oc=dark(c, 0.6))], transform=f"rotate({a})")
            for a in (-24, 0, 20)] + [path("M-2 -8 L-2 -40", stroke="#ffffff", stroke_width=2, stroke_opacity=0.6)]


def mushroom_prop(c):
    return [S("M-5 0 L-4 -26 L4 -26 L5 0 Z", "#e8dcc8", 2.4),
            S("M-22 -24 Q-20 -46 0 -48 Q20 -46 22 -24 Q0 -20 -22 -24 Z", c, 2.6),
            circle(-8, -36, 3, light(c, 0.5)), circle(8, -40, 2.4, light(c, 0.5))]


def twisted_tree(c, lantern="#e08aff"):
    return [S("M-12 0 Q-20 -50 0 -90 Q14 -118 -6 -150 L2 -152 Q24 -118 10 -86 Q-6 -50 10 0 Z", c, 3),
            stroke_path("M-2 -100 Q-34 -112 -44 -140 M4 -130 Q30 -140 40 -166", ink(c), 8),
            stroke_path("M-2 -100 Q-34 -112 -44 -140 M4 -130 Q30 -140 40 -166", c, 4.6),
            stroke_path("M-40 -132 L-40 -120", "#2a1a30", 1.6),
            E(-40, -112, 6, 8, lantern, 2, oc="#3a1a4a"), circle(-40, -112, 14, lantern, fill_opacity=0.18)]


def rock(c, w=40, h=26):
    return [B([(-w, 0), (-w * 0.8, -h * 0.7), (-w * 0.2, -h), (w * 0.5, -h * 0.8), (w, -h * 0.2), (w * 0.9, 0)], c, 3),
            path(f"M{-w * 0.5} {-h * 0.7} Q{-w * 0.1} {-h * 0.95} {w * 0.3} {-h * 0.75}", stroke=light(c, 0.25),
                 stroke_width=3, stroke_linecap="round")]


# ---------------------------------------------------------------- palettes

TYPES = {
    "normal": dict(sky=("#6ec0f0", "#bfe6f5", "#e8f6f0"), sun="#fff6c8", cloud="#ffffff", cloud_shade="#d2e4f4",
                   hill_far="#9ccfa8", hill="#6faa6a", tree_far="#4f8d5e", tree="#3b7a44", tree2="#2f6a3c",
                   bush="#3f8a45", grass="#5cae4a", dirt="#8a5a36", dirt2="#6e4428", stone="#a09282", accent="#f47a8a"),
    "hard": dict(sky=("#2a1420", "#7a2a22", "#e0682a"), sun="#ffb060", cloud="#8a6258", cloud_shade="#5a3a38",
                 hill_far="#5a3a3e", hill="#3e2a2e", tree_far="#2e2024", tree="#4a3a38", tree2="#3a2c2c",
                 bush="#3a2a2a", grass="#6a5a52", dirt="#3c302e", dirt2="#2a2220", stone="#5e524e", accent="#ff7a2a"),
    "omen": dict(sky=("#0c0820", "#2a1650", "#5a2a78"), sun="#f0e0ff", cloud="#7a5aa8", cloud_shade="#4a3478",
                 hill_far="#3a2660", hill="#2a1a48", tree_far="#24163e", tree="#1e1232", tree2="#180e2a",
                 bush="#2a1a44", grass="#5a3a8a", dirt="#2a1e3a", dirt2="#1c1428", stone="#4a3e5e", accent="#d070ff"),
}


# ---------------------------------------------------------------- layers

def sky(kind, doc):
    p = TYPES[kind]
    top, mid, low = p["sky"]
    out = [rect(0, 0, BW, BH, doc.linear([(0, top), (0.6, mid), (1, low)]))]
    if kind == "normal":
        out += [circle(1520, 230, 240, doc.radial([(0, "#fffbe0", 0.7), (1, "#fffbe0", 0)])),
                circle(1520, 230, 90, p["sun"]), circle(1520, 230, 70, "#fffdf0")]
        rnd = random.Random(3)
        for _ in range(5):
            x, y = rnd.randint(100, 1900), rnd.randint(500, 700)
            out += tiled(x, BW, lambda x, y=y: ellipse(x, y, 160, 18, "#ffffff", fill_opacity=0.35))
    elif kind == "hard":
        out += [circle(620, 640, 380, doc.radial([(0, "#ffb060", 0.6), (1, "#ff6a2a", 0)])),
                circle(620, 640, 120, "#ff9a4a", fill_opacity=0.9), circle(620, 640, 96, "#ffd08a")]
        for y, op in ((380, 0.35), (520, 0.3), (300, 0.25)):
            out.append(ridge(y, [(20, 3, 0.4), (10, 7, 1.1)], "#2a1216", bottom=y + 60, fill_opacity=op))
        rnd = random.Random(5)
        for _ in range(60):
            x, y = rnd.randint(0, BW), rnd.randint(200, 900)
            out.append(circle(x, y, rnd.choice((1.6, 2.2, 3)), "#ffb060", fill_opacity=0.55))
    else:
        rnd = random.Random(7)
        for _ in range(140):
            x, y = rnd.randint(0, BW), rnd.randint(0, 700)
            r = rnd.choice((1.2, 1.6, 2.2, 2.8))
            out.append(circle(x, y, r, "#ffffff", fill_opacity=rnd.choice((0.5, 0.7, 0.9))))
        for x, y in ((300, 160), (1200, 90), (1760, 300)):
            out.append(path(poly_d(star_pts(x, y, 14, 3, 4)), fill="#f0e0ff"))
        out += [circle(1380, 260, 300, doc.radial([(0, "#c88aff", 0.55), (1, "#c88aff", 0)])),
                circle(1380, 260, 130, doc.radial([(0, "#fff8ff"), (0.7, "#e8d0ff"), (1, "#b890e8")])),
                circle(1330, 220, 22, "#c8a8e8", fill_opacity=0.6), circle(1420, 300, 30, "#c8a8e8", fill_opacity=0.5),
                circle(1400, 200, 12, "#c8a8e8", fill_opacity=0.6)]
    return out


def cloud(x, y, s, fill, shade):
    pts = [(-120, 0), (-100, -36), (-60, -50), (-30, -80), (20, -86), (60, -60), (100, -64), (130, -30), (120, 0)]
    return at(x, y, s, [path(smooth_closed(pts), fill=fill),
                        path(smooth_closed([(-110, 0), (-60, -14), (20, -10), (110, -14), (120, 0), (0, 8)]), fill=shade)])


def far(kind, doc):
    """Drifting clouds: soft, mid-toned, a few shapes."""
    p = TYPES[kind]
    rnd = random.Random({"normal": 11, "hard": 13, "omen": 17}[kind])
    out = []
    n = {"normal": 9, "hard": 12, "omen": 10}[kind]
    for i in range(n):
        x = i * BW / n + rnd.randint(-60, 60)
        y = rnd.randint(160, 560)
        s = rnd.uniform(0.9, 1.8)
        op = 0.95 if kind == "normal" else 0.8
        out += tiled(x, BW, lambda x, y=y, s=s, op=op: g([cloud(x, y, s, p["cloud"], p["cloud_shade"])], opacity=op))
    if kind == "omen":
        for i in range(6):
            x, y = rnd.randint(0, BW), rnd.randint(200, 600)
            out += tiled(x, BW, lambda x, y=y: stroke_path(f"M{x - 200} {y} Q{x} {y - 30} {x + 220} {y + 10}",
                                                         "#9a7ad0", 6, stroke_opacity=0.35))
    return out


def mid(kind, doc):
    """Far hills and a skyline of the type's landmarks."""
    p = TYPES[kind]
    terms_far = [(60, 2, 0.3), (30, 5, 1.7), (14, 11, 0.5)]
    terms = [(44, 3, 2.1), (22, 7, 0.2), (10, 13, 1.2)]
    out = [ridge(620, terms_far, p["hill_far"])]
    rnd = random.Random({"normal": 21, "hard": 23, "omen": 29}[kind])
    if kind == "normal":
        for i in range(26):
            x = i * BW / 26 + rnd.randint(-20, 20)
            y = ridge_y(700, terms, x) + 6
            s = rnd.uniform(0.6, 0.9)
            piece = pine(p["tree_far"]) if i % 3 else round_tree(p["tree_far"])
            out += tiled(x, BW, lambda x, y=y, s=s, piece=piece: at(x, y, s, piece))
    elif kind == "hard":
        for x0, h in ((300, 330), (1150, 420), (1750, 300)):
            out += tiled(x0, BW, lambda x0, h=h: P([(x0 - 360, 800), (x0 - 60, 800 - h), (x0 + 60, 800 - h + 10),
                                                  (x0 + 380, 800)], p["hill_far"], 3))
            out += tiled(x0, BW, lambda x0, h=h: stroke_path(f"M{x0 - 30} {800 - h + 10} Q{x0 - 60} {800 - h + 120} "
                                                           f"{x0 - 110} {800 - h * 0.3}", "#ff7a2a", 8))
            out += tiled(x0, BW, lambda x0, h=h: ellipse(x0, 800 - h - 30, 80, 40, "#5a3a38", fill_opacity=0.6))
        for i in range(7):
            x = 140 + i * 290 + rnd.randint(-30, 30)
            y = ridge_y(720, terms, x) + 10
            out += tiled(x, BW, lambda x, y=y, i=i: at(x, y, 0.8, pillar(p["tree_far"], i % 2 == 0, 200 + (i % 3) * 60)))
    else:
        for i in range(8):
            x = 120 + i * 256 + rnd.randint(-40, 40)
            y = ridge_y(720, terms, x) + 10
            out += tiled(x, BW, lambda x, y=y: at(x, y, 1.0, obelisk(p["tree_far"], "#b060f0")))
        for x, y, s in ((500, 380, 1.0), (1300, 300, 0.8), (1900, 420, 0.7)):
            out += tiled(x, BW, lambda x, y=y, s=s: at(x, y, s, [
                P([(-80, 0), (-60, -30), (40, -36), (90, -10), (60, 40), (0, 70), (-50, 36)], p["hill_far"], 3),
                circle(0, 10, 6, "#c45aff", fill_opacity=0.8)]))
    out.append(ridge(700, terms, p["hill"]))
    return out


def near(kind, doc):
    """The trees, ruins or twisted woods close behind the path; reaches the bottom edge."""
    p = TYPES[kind]
    rnd = random.Random({"normal": 31, "hard": 37, "omen": 41}[kind])
    terms = [(16, 4, 0.9), (8, 9, 2.4)]
    out = []
    base = 860
    if kind == "normal":
        for i in range(11):
            x = i * BW / 11 + rnd.randint(-40, 40)
            s = rnd.uniform(1.3, 1.8)
            piece = round_tree(p["tree"] if i % 2 else p["tree2"]) if i % 3 else pine(p["tree2"])
            out += tiled(x, BW, lambda x, s=s, piece=piece: at(x, base + 10, s, piece))
        out.append(ridge(base, terms, p["bush"]))
        for i in range(16):
            x = i * BW / 16 + rnd.randint(-30, 30)
            out += tiled(x, BW, lambda x: at(x, ridge_y(base, terms, x) + 30, 1.3, bush(light(p["bush"], 0.05))))
        for i in range(24):
            x = rnd.randint(0, BW)
            c = rnd.choice((p["accent"], "#ffe070", "#ffffff"))
            out += tiled(x, BW, lambda x, c=c: at(x, ridge_y(base, terms, x) + 60, 1.4, flower(c)))
    elif kind == "hard":
        for i in range(6):
            x = 150 + i * 340 + rnd.randint(-40, 40)
            piece = arch(p["tree"]) if i % 3 == 0 else (dead_tree("#2a1e1e") if i % 3 == 1 else pillar(p["tree"], True, 240))
            out += tiled(x, BW, lambda x, piece=piece: at(x, base + 20, 1.3, piece))
        out.append(ridge(base, terms, p["bush"]))
        for i in range(12):
            x = rnd.randint(0, BW)
            out += tiled(x, BW, lambda x: at(x, ridge_y(base, terms, x) + 40, 1.5, rock(p["stone"])))
        for i in range(30):
            x, y = rnd.randint(0, BW), rnd.randint(880, 1010)
            out += tiled(x, BW, lambda x, y=y: circle(x, y, 3, "#ff8a3a", fill_opacity=0.8))
    else:
        for i in range(9):
            x = 100 + i * 228 + rnd.randint(-40, 40)
            s = rnd.uniform(1.4, 1.9)
            out += tiled(x, BW, lambda x, s=s: at(x, base + 14, s, twisted_tree(p["tree"])))
        out.append(ridge(base, terms, p["bush"]))
        for i in range(14):
            x = rnd.randint(0, BW)
            if i % 2:
                piece = crystal_cluster("#b070ff")
            else:
                piece = mushroom_prop("#7a3ac0")
            out += tiled(x, BW, lambda x, piece=piece: at(x, ridge_y(base, terms, x) + 50, 1.3, piece))
        for i in range(40):
            x, y = rnd.randint(0, BW), rnd.randint(600, 980)
            out.append(circle(x, y, 2.4, "#e0a0ff", fill_opacity=0.7))
    return out


def ground(kind, doc):
    """The path the fighters walk on: its top line (y = 40) is where the feet stand."""
    p = TYPES[kind]
    rnd = random.Random({"normal": 51, "hard": 53, "omen": 59}[kind])
    out = [rect(0, SURFACE, GW, GH - SURFACE, doc.linear([(0, p["dirt"]), (1, p["dirt2"])]))]
    for i in range(4):
        y = 100 + i * 55
        out.append(path(f"M0 {y} " + " ".join(f"Q{x + 64} {y + (10 if (x // 128) % 2 else -8)} {x + 128} {y}"
                                               for x in range(0, GW, 128)),
                        stroke=dark(p["dirt"], 0.2), stroke_width=3, stroke_opacity=0.4))
    for i in range(46):
        x, y = rnd.randint(0, GW), rnd.randint(80, GH - 20)
        w = rnd.randint(10, 26)
        out += tiled(x, GW, lambda x, y=y, w=w: at(x, y, 1, rock(p["stone"] if i % 3 else dark(p["stone"], 0.2), w, w * 0.6)))
    if kind == "hard":
        for i in range(10):
            x = rnd.randint(0, GW)
            out += tiled(x, GW, lambda x: [stroke_path(f"M{x} 60 L{x + 20} 100 L{x + 8} 140 L{x + 34} 190", "#2a0a08", 9),
                                           stroke_path(f"M{x} 60 L{x + 20} 100 L{x + 8} 140 L{x + 34} 190", "#ff6a2a", 4)])
    if kind == "omen":
        for i in range(16):
            x, y = rnd.randint(0, GW), rnd.randint(90, GH - 30)
            out += tiled(x, GW, lambda x, y=y: at(x, y, 0.7, crystal_cluster("#9a5ae0")))
    # the grass (or ash, or violet moss) lip along the top
    top = [(x, SURFACE + 6 * math.sin(2 * math.pi * 8 * x / GW)) for x in range(0, GW + 16, 16)]
    lip = "M0 0 L" + " L".join(f"{x:.0f} {y:.1f}" for x, y in top) + f" L{GW} 0 Z"
    under = "M0 " + f"{SURFACE}" + " L" + " L".join(f"{x:.0f} {y + 14:.1f}" for x, y in top) + f" L{GW} {SURFACE} Z"
    out += [path(under, fill=dark(p["grass"], 0.25)), rect(0, 0, GW, SURFACE, p["grass"]), path(lip, fill=p["grass"])]
    for x in range(0, GW, 24):
        h = 10 + (x * 7919 % 13)
        out.append(path(f"M{x} {SURFACE - 2} l6 {-h} l6 {h} Z", fill=light(p["grass"], 0.15)))
    out.append(rect(0, 0, GW, 4, light(p["grass"], 0.3), fill_opacity=0.6))
    return out


# ---------------------------------------------------------------- map objects

def bonfire(lit, doc):
    """160 x 140: a ring of stones and crossed logs; lit, with flames and a glow."""
    out = []
    if lit:
        out.append(circle(80, 96, 76, doc.radial([(0, "#ffb040", 0.55), (1, "#ffb040", 0)])))
    out += [E(80, 134, 60, 6, "#1a1010", 0, oc="none", fill_opacity=0.25)]
    for x, y, r in ((30, 128, 12), (52, 134, 12), (80, 136, 13), (108, 134, 12), (130, 128, 12)):
        out.append(B([(x - r, y + 4), (x - r * 0.8, y - r * 0.6), (x, y - r * 0.8), (x + r * 0.8, y - r * 0.5),
                       (x + r, y + 4)], "#8a8290", 2.6))
    out += [S("M34 126 L118 104 L124 116 L40 138 Z", "#8a5a34", 2.8), S("M40 104 L126 128 L120 138 L34 116 Z", "#7a4a2a", 2.8),
            E(122, 110, 5, 6, "#d8b890", 2), E(38, 110, 5, 6, "#d8b890", 2)]
    if lit:
        out += [S("M80 124 C52 124 44 104 50 88 C54 76 64 70 62 50 C74 60 78 72 76 82 C84 72 86 54 82 28 "
                  "C104 44 114 70 110 94 C108 112 98 124 80 124 Z", doc.linear([(0, "#ffd060"), (1, "#ff5a1a")]), 2.6,
                  oc="#8a2a0a"),
              S("M80 120 C66 120 62 110 64 100 C66 92 72 90 72 80 C80 86 84 96 82 104 C88 100 90 94 90 88 "
                "C96 96 96 108 92 114 C88 118 84 120 80 120 Z", "#fff2a0", 1.6, oc="#e08a2a")]
        for x, y in ((60, 40), (104, 30), (92, 14)):
            out.append(circle(x, y, 2.6, "#ffd060"))
    else:
        out += [E(80, 122, 22, 6, "#3a2a2a", 2), stroke_path("M80 112 Q70 96 80 82 Q90 70 82 56", "#c8c8d0", 4,
                                                              stroke_opacity=0.5)]
    return out


def statue(doc):
    """200 x 300: a hooded guardian of stone holding a glowing orb, on a plinth with moss."""
    stone = doc.linear([(0, "#c8c4bc"), (1, "#7a766e")])
    orb = doc.radial([(0, "#ffffff"), (0.5, "#ffe8a0"), (1, "#f0a030")])
    out = [circle(100, 96, 70, doc.radial([(0, "#fff2b0", 0.5), (1, "#fff2b0", 0)])),
           E(100, 294, 86, 7, "#1a1410", 0, oc="none", fill_opacity=0.25),
           S("M20 296 L180 296 L172 270 L28 270 Z", dark("#9a958c", 0.15), 3),
           S("M36 272 L164 272 L158 236 L42 236 Z", stone, 3),
           path("M50 254 L150 254", stroke="#6a665e", stroke_width=2),
           # robe
           S("M60 238 C56 200 62 150 76 118 L124 118 C138 150 144 200 140 238 Z", stone, 3),
           path("M86 130 L80 236 M114 130 L120 236 M100 140 L100 236", stroke="#8a867e", stroke_width=2.4),
           # wings folded behind
           S("M76 126 C40 110 26 70 36 36 C52 60 62 80 80 96 Z", stone, 3),
           S("M124 126 C160 110 174 70 164 36 C148 60 138 80 120 96 Z", stone, 3),
           path("M44 56 L60 86 M154 56 L140 86", stroke="#8a867e", stroke_width=2.4),
           # hooded head
           S("M70 92 C70 62 84 48 100 48 C116 48 130 62 130 92 C120 100 80 100 70 92 Z", stone, 3),
           E(100, 82, 16, 14, "#5a5650", 2.4),
           path("M92 84 Q96 88 100 84 M102 84 Q106 88 110 84", stroke="#d8d4cc", stroke_width=1.8),
           # hands with the orb
           C(100, 126, 20, orb, 3, oc="#8a5a10"),
           C(82, 136, 8, "#b8b4ac", 2.6), C(118, 136, 8, "#b8b4ac", 2.6),
           shine(94, 118, 7, 4, 0.8)]
    for x, y, r in ((30, 274, 10), (44, 270, 8), (160, 268, 9), (150, 238, 7), (66, 236, 6)):
        out.append(C(x, y, r, "#6a9a4a", 2, oc="#2a4a1a"))
    for x, y in ((70, 30), (136, 20), (160, 110), (40, 140)):
        out.append(path(poly_d(star_pts(x, y, 8, 2.4, 4)), fill="#fff2b0"))
    return out


def book(open_, doc):
    leather = doc.linear([(0, "#8a3a2a"), (1, "#4a1a14")])
    gold = "#e8b840"
    if not open_:
        # 320 x 400
        return [rect(26, 20, 276, 370, "#2a1410", rx=14),
                S("M20 16 L290 16 Q300 16 300 26 L300 376 Q300 386 290 386 L20 386 Z", leather, 4),
                S("M20 16 L44 16 L44 386 L20 386 Z", dark("#6a2a1e", 0.3), 3),
                S("M70 50 L270 50 L270 352 L70 352 Z", "none", 4, oc=gold),
                C(170, 200, 50, "none", 5, oc=gold),
                P(star_pts(170, 200, 36, 14, 8), gold, 3, oc="#8a5a10"),
                C(170, 200, 14, "#e04a3a", 3, oc="#6a1a10")] + \
               [P([(x - 10, y), (x, y - 10), (x + 10, y), (x, y + 10)], gold, 2.4, oc="#8a5a10")
                for x, y in ((82, 62), (258, 62), (82, 340), (258, 340))] + \
               [rect(300, 180, 16, 44, gold, rx=4, stroke="#8a5a10", stroke_width=3)]
    # 800 x 500: two blank pages for the story and the choices
    paper = doc.linear([(0, "#fbf3dc"), (1, "#e8d6ac")], 0, 0, 1, 0)
    paper2 = doc.linear([(0, "#e8d6ac"), (1, "#fbf3dc")], 0, 0, 1, 0)
    out = [S("M20 40 L400 60 L780 40 L780 470 L400 492 L20 470 Z", leather, 4),
           S("M40 36 Q220 20 398 52 L398 462 Q220 432 40 452 Z", paper2, 3, oc="#8a6a3a"),
           S("M760 36 Q580 20 402 52 L402 462 Q580 432 760 452 Z", paper, 3, oc="#8a6a3a"),
           path("M400 52 L400 466", stroke="#8a6a3a", stroke_width=4),
           path("M60 56 Q220 44 380 70 M420 70 Q580 44 740 56", stroke="#d8c090", stroke_width=2.4, fill="none")]
    for x, y in ((70, 430), (730, 430), (70, 70), (730, 70)):
        out.append(P(star_pts(x, y, 10, 4, 4), "#c8a050", 1.6, oc="#8a6a3a"))
    out += [S("M392 462 L408 462 L412 500 L400 490 L388 500 Z", "#c0392b", 2)]
    return out


def chest(open_, doc):
    """160 x 140: a treasure chest; open, with its lid up and a golden glow."""
    wood = doc.linear([(0, "#b8743a"), (1, "#7a4620")])
    gold = "#f0c040"
    out = [E(80, 136, 66, 5, "#1a1010", 0, oc="none", fill_opacity=0.25)]
    if open_:
        out += [circle(80, 70, 66, doc.radial([(0, "#fff2a0", 0.8), (1, "#fff2a0", 0)])),
                # the lid stands open behind the box, its inside towards us
                S("M22 68 L30 18 Q80 4 130 18 L138 68 Z", doc.linear([(0, "#7a3a1a"), (1, "#3a1a0a")]), 3),
                S("M30 18 Q80 4 130 18 L128 28 Q80 16 32 28 Z", gold, 2.4),
                S("M22 74 L138 74 L132 62 L28 62 Z", "#3a1a0a", 2.6)]
        for x, y in ((52, 66), (70, 60), (90, 62), (108, 66)):
            out.append(E(x, y, 10, 5, gold, 2))
        out += [C(80, 56, 8, "#e04a6a", 2), path(poly_d(star_pts(110, 40, 9, 3, 4)), fill="#ffffff"),
                path(poly_d(star_pts(52, 34, 7, 2, 4)), fill="#ffffff")]
    else:
        out += [S("M22 66 Q24 34 80 32 Q136 34 138 66 Z", wood, 3),
                path("M40 46 Q80 38 120 46", stroke="#d89a5a", stroke_width=3, stroke_linecap="round")]
    out += [S("M20 68 L140 68 L136 132 L24 132 Z", wood, 3),
            path("M22 96 L138 96", stroke="#5a3418", stroke_width=2.4),
            S("M20 64 L140 64 L140 74 L20 74 Z", gold, 2.6),
            S("M30 64 L42 64 L42 132 L32 132 Z", "#5a3418", 2.4), S("M118 64 L130 64 L128 132 L118 132 Z", "#5a3418", 2.4),
            S("M68 70 L92 70 L92 96 L68 96 Z", gold, 2.6), E(80, 80, 3.4, 4.4, "#3a2a10", 0, oc="none"),
            path("M80 83 L80 90", stroke="#3a2a10", stroke_width=2.6)]
    if not open_:
        out.append(S("M30 32 L42 32 L42 66 L30 66 Z", "#5a3418", 2.4, fill_opacity=0.9))
        out.append(S("M118 32 L130 32 L130 66 L118 66 Z", "#5a3418", 2.4, fill_opacity=0.9))
    return out


def sparkle(colour, doc):
    """48 x 48: a four-pointed glint with a soft halo, for items flying out of the chest."""
    return [circle(24, 24, 22, doc.radial([(0, colour, 0.7), (1, colour, 0)])),
            path(poly_d(star_pts(24, 24, 20, 4, 4)), fill=light(colour, 0.6)),
            path(poly_d(star_pts(24, 24, 11, 3, 4, -45)), fill=light(colour, 0.3), fill_opacity=0.8),
            circle(24, 24, 4, "#ffffff")]


def card(kind, doc):
    """512 x 256: the game-type card background, the four layers and the ground in miniature."""
    s = 0.25
    inner = [g(sky(kind, doc), transform=f"scale({s})"),
             g(far(kind, doc), transform=f"scale({s})"),
             g(mid(kind, doc), transform=f"translate(0 -20) scale({s})"),
             g(near(kind, doc), transform=f"translate(0 -34) scale({s})"),
             g(ground(kind, doc), transform=f"translate(0 {256 - GH * s - 14:.1f}) scale({s})")]
    return inner


# ---------------------------------------------------------------- the recoloured sky

# The backdrop recolours its sky layer per game type (Background::ChangeBackground): hue turned,
# saturation scaled, blended towards grey, then towards the negative, in that order.
LOOKS = {"normal": (0, 1, 0, 0), "hard": (35, 1, 0.2, 0.9), "omen": (35, 0.8, 0.2, 0)}


def unrecolour(colour, kind):
    """The colour that the game's recolour for kind turns into colour: each place's sky is painted
    as it should look and written in the colours that come out right after the recolour."""
    import colorsys
    shift, sat, grey, neg = LOOKS[kind]
    r, g_, b = (int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5))
    if neg:
        lo, hi = sorted((neg, 1 - neg))  # what the negative can reach
        r, g_, b = (min(max(c, lo), hi) for c in (r, g_, b))
        r, g_, b = ((c - neg) / (1 - 2 * neg) for c in (r, g_, b))
    if grey:
        lum = 0.299 * r + 0.587 * g_ + 0.114 * b
        r, g_, b = ((c - grey * lum) / (1 - grey) for c in (r, g_, b))
    r, g_, b = (min(max(c, 0.0), 1.0) for c in (r, g_, b))
    h, sv, v = colorsys.rgb_to_hsv(r, g_, b)
    h = (h - shift / 360) % 1
    sv = min(sv / sat, 1.0)
    r, g_, b = colorsys.hsv_to_rgb(h, sv, v)
    return "#%02x%02x%02x" % tuple(int(round(c * 255)) for c in (r, g_, b))


def recoloured_sky(kind, doc):
    import re
    first = len(doc.defs)
    fix = lambda t: re.sub(r"#[0-9a-fA-F]{6}", lambda m: unrecolour(m.group(0).lower(), kind), t)
    out = [fix(e) for e in flatten(sky(kind, doc))]
    doc.defs[first:] = [fix(e) for e in doc.defs[first:]]
    return out


ART = {}
for _k in TYPES:
    ART[f"world/backdrop_{_k}_sky"] = (BW, BH, lambda d, k=_k: recoloured_sky(k, d))
    ART[f"world/backdrop_{_k}_far"] = (BW, BH, lambda d, k=_k: far(k, d))
    ART[f"world/backdrop_{_k}_mid"] = (BW, BH, lambda d, k=_k: mid(k, d))
    ART[f"world/backdrop_{_k}_near"] = (BW, BH, lambda d, k=_k: near(k, d))
    ART[f"world/ground_{_k}"] = (GW, GH, lambda d, k=_k: ground(k, d))
    ART[f"world/card_{_k}"] = (512, 256, lambda d, k=_k: card(k, d))
ART["world/bonfire"] = (160, 140, lambda d: bonfire(False, d))
ART["world/bonfire_lit"] = (160, 140, lambda d: bonfire(True, d))
ART["world/statue"] = (200, 300, statue)
ART["world/book_closed"] = (320, 400, lambda d: book(False, d))
ART["world/book_open"] = (800, 500, lambda d: book(True, d))
ART["world/chest_closed"] = (160, 140, lambda d: chest(False, d))
ART["world/chest_open"] = (160, 140, lambda d: chest(True, d))
for _name, _c in (("gold", "#ffd040"), ("blue", "#5ab0ff"), ("green", "#6ae06a"), ("purple", "#c070ff")):
    ART[f"world/sparkle_{_name}"] = (48, 48, lambda d, c=_c: sparkle(c, d))
