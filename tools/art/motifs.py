"""Icon motifs: small drawings centred on (64, 64) of a 128 x 128 icon, about 70 px across.
place() moves, turns and scales one into position; the icon recipes combine one to three."""
import math

from paint import B, C, E, P, S
from svgkit import circle, dark, ellipse, g, ink, light, path, poly_d, star_pts, stroke_path

W = 3.0  # outline width of motifs


def place(elems, x=64, y=64, s=1.0, r=0):
    return g(elems, transform=f"translate({x:.1f} {y:.1f}) rotate({r}) scale({s:.3f}) translate(-64 -64)")


def grad(doc, c, t1=0.35, t2=0.3, horizontal=False):
    if horizontal:
        return doc.linear([(0, light(c, t1)), (0.55, c), (1, dark(c, t2))], 0, 0, 1, 0)
    return doc.linear([(0, light(c, t1)), (0.55, c), (1, dark(c, t2))])


def glow(doc, c, r=44, x=64, y=64, op=0.55):
    return circle(x, y, r, doc.radial([(0, c, op), (1, c, 0)]))


def hl(d, op=0.6, w=3):
    """A white highlight stroke."""
    return stroke_path(d, "#ffffff", w, stroke_opacity=op)


# ---------------------------------------------------------------- weapons and tools

def sword(doc, blade="#dfe6ee", hilt="#f0c040", grip="#6a3a22", length=1.0):
    L = 60 * length
    return [S(f"M58 {96 - L} L64 {88 - L} L70 {96 - L} L70 88 L58 88 Z", grad(doc, blade, horizontal=True), W),
            hl(f"M61.5 {94 - L} L61.5 86", 0.7, 2),
            S("M44 86 L84 86 Q86 92 84 96 L44 96 Q42 92 44 86 Z", grad(doc, hilt), W),
            S("M60 96 L68 96 L68 112 L60 112 Z", grip, W), C(64, 115, 5, hilt, W)]


def dagger(doc, blade="#e4eaf0", hilt="#8a5a34"):
    # broad enough to read as a blade in a 28 px cell
    return [S("M53 78 L64 30 L75 78 Z", grad(doc, blade, horizontal=True), W), hl("M61 72 L64 44", 0.7, 2.6),
            S("M44 77 L84 77 L84 86 L44 86 Z", hilt, W), S("M59 86 L69 86 L69 102 L59 102 Z", dark(hilt, 0.3), W),
            C(64, 106, 5.5, hilt, W)]


def axe(doc, head="#c8d0d8", handle="#8a5a34"):
    return [S("M60 30 L68 30 L68 112 L60 112 Z", grad(doc, handle, horizontal=True), W),
            S("M66 34 Q96 24 102 50 Q104 66 96 78 Q86 62 66 62 Z", grad(doc, head), W),
            S("M62 36 Q44 36 38 48 Q44 58 62 58 Z", dark(head, 0.15), W), hl("M96 34 Q102 50 96 70", 0.7, 2.4)]


def hammer(doc, head="#aab2c0", handle="#8a5a34"):
    return [S("M60 50 L68 50 L68 114 L60 114 Z", handle, W),
            S("M34 26 L94 26 Q100 40 94 56 L34 56 Q28 40 34 26 Z", grad(doc, head), W),
            S("M56 24 L72 24 L72 58 L56 58 Z", "#f0c040", W), hl("M38 30 L38 52", 0.6, 3)]


def bow(doc, c="#9a6a3a", string="#f0ead8"):
    return [stroke_path("M44 24 L44 104", string, 2.2),
            S("M40 22 Q96 40 90 64 Q96 88 40 106 L46 98 Q84 84 80 64 Q84 44 46 30 Z", grad(doc, c), W)]


def arrow(doc, shaft="#8a5a34", head="#d8dee6", fletch="#e04a4a"):
    return [S("M30 96 L90 36 L94 40 L34 100 Z", shaft, 2.6),
            S("M86 32 L104 24 L96 42 Z", grad(doc, head), W),
            S("M34 100 L22 100 L30 92 Z", fletch, 2.4), S("M34 100 L34 112 L42 104 Z", fletch, 2.4),
            S("M40 94 L28 94 L36 86 Z", fletch, 2.4)]


def staff(doc, wood="#7a4a2a", gem="#6ab0ff"):
    return [S("M60 44 L68 44 L70 114 L58 114 Z", grad(doc, wood, horizontal=True), W),
            S("M50 48 Q44 28 56 18 L64 30 L72 18 Q84 28 78 48 Q64 56 50 48 Z", dark(wood, 0.2), W),
            C(64, 34, 10, grad(doc, gem), W), circle(60, 30, 3, "#ffffff", fill_opacity=0.8)]


def scythe(doc, blade="#c8d0d8", handle="#5a3a2a"):
    return [S("M74 24 L82 26 L58 112 L50 110 Z", handle, W),
            S("M78 26 Q40 16 22 46 Q40 34 72 40 Z", grad(doc, blade), W), hl("M70 28 Q46 24 32 38", 0.6, 2)]


def shield(doc, c="#4a7ac8", rim="#f0c040", emblem=None):
    out = [S("M64 20 L100 30 Q102 76 64 108 Q26 76 28 30 Z", rim, W),
           S("M64 28 L92 36 Q92 72 64 98 Q36 72 36 36 Z", grad(doc, c), 2.4)]
    if emblem == "cross":
        out.append(P([(60, 40), (68, 40), (68, 56), (82, 56), (82, 64), (68, 64), (68, 86), (60, 86), (60, 64),
                       (46, 64), (46, 56), (60, 56)], rim, 2.2))
    elif emblem == "star":
        out.append(P(star_pts(64, 60, 16, 7), rim, 2.2))
    elif emblem == "chevron":
        out.append(P([(46, 70), (64, 50), (82, 70), (82, 80), (64, 62), (46, 80)], rim, 2.2))
    out.append(hl("M40 38 Q40 60 52 78", 0.5, 3))
    return out


def spiked_shield(doc, c="#7a8a9a"):
    out = []
    for a in range(0, 360, 45):
        x, y = 64 + 44 * math.cos(math.radians(a)), 64 + 44 * math.sin(math.radians(a))
        out.append(g([S("M-7 0 L0 -14 L7 0 Z", "#e8e0d0", 2.2)],
                     transform=f"translate({x:.1f} {y:.1f}) rotate({a + 90})"))
    out += [C(64, 64, 36, grad(doc, c), W), C(64, 64, 14, "#d8dee6", W)]
    return out


# ---------------------------------------------------------------- body and life

def heart(doc, c="#e83a4a"):
    return [S("M64 104 C28 78 20 56 30 40 C40 24 60 28 64 42 C68 28 88 24 98 40 C108 56 100 78 64 104 Z", grad(doc, c), W),
            hl("M34 46 Q38 34 50 34", 0.7, 4)]


def drop(doc, c="#3a8af0"):
    return [S("M64 18 C76 40 94 58 94 78 C94 96 80 108 64 108 C48 108 34 96 34 78 C34 58 52 40 64 18 Z", grad(doc, c), W),
            hl("M48 74 Q48 88 58 96", 0.7, 4)]


def fang_m(doc, c="#fff8ea"):
    # a fang set in a strip of gum, so it is not a bare wedge at small sizes
    return [S("M30 22 Q64 10 98 22 Q96 38 84 40 L44 40 Q32 38 30 22 Z", "#c8404a", W),
            S("M42 36 Q66 30 88 36 Q90 66 62 110 Q52 70 42 36 Z", grad(doc, c, 0.1, 0.2), W),
            hl("M50 42 Q60 62 62 92", 0.55, 3.4)]


def tusk(doc, c="#fff4dc"):
    return [S("M30 98 Q40 40 96 22 Q70 52 58 104 Z", grad(doc, c, 0.1, 0.2), W),
            path("M40 84 L52 88 M46 68 L58 72 M56 52 L68 56", stroke=dark(c, 0.35), stroke_width=2)]


def claw_marks(doc, c="#e84a4a"):
    return [stroke_path(f"M{30 + i * 18} 28 Q{44 + i * 18} 64 {40 + i * 18} 100", ink(c), 11) for i in range(3)] + \
           [stroke_path(f"M{30 + i * 18} 28 Q{44 + i * 18} 64 {40 + i * 18} 100", c, 6) for i in range(3)]


def skull_m(doc, c="#efe8d6", eyes="#2a1a20"):
    return [S("M64 20 C90 20 100 38 100 58 C100 72 92 80 86 84 L86 100 L42 100 L42 84 C36 80 28 72 28 58 "
              "C28 38 38 20 64 20 Z", grad(doc, c, 0.1, 0.2), W),
            ellipse(50, 60, 10, 11, eyes), ellipse(78, 60, 10, 11, eyes), P([(64, 70), (58, 82), (70, 82)], eyes, 1.5),
            path("M52 92 L52 100 M60 92 L60 100 M68 92 L68 100 M76 92 L76 100", stroke=dark(c, 0.5), stroke_width=2)]


def fist(doc, c="#f0c8a0"):
    return [S("M38 58 Q36 42 48 40 L86 40 Q96 42 96 54 L96 82 Q94 100 74 102 L54 102 Q40 100 38 84 Z", grad(doc, c), W),
            path("M50 40 L50 60 M62 40 L62 60 M74 40 L74 60 M86 42 L86 60", stroke=dark(c, 0.4), stroke_width=2.2),
            S("M36 66 Q50 62 60 70 Q56 80 42 80 Z", c, 2.4)]


def arm(doc, c="#f0c8a0"):
    return [S("M28 100 L28 70 Q28 54 44 52 Q50 34 66 30 Q84 28 86 44 Q88 56 76 58 Q70 58 66 54 Q60 60 60 70 "
              "Q76 64 92 70 Q104 78 100 92 Q96 104 80 104 Z", grad(doc, c), W),
            path("M66 54 Q72 46 70 40", stroke=dark(c, 0.4), stroke_width=2)]


def eye_m(doc, iris="#f0c040", c="#ffffff"):
    return [S("M18 64 Q64 20 110 64 Q64 108 18 64 Z", c, W), C(64, 64, 20, grad(doc, iris), 2.4),
            circle(64, 64, 9, "#1a1014"), circle(58, 58, 4.5, "#ffffff")]


def wing(doc, c="#f4f4ff"):
    out = [S("M30 96 Q22 54 52 30 Q74 16 104 22 Q96 30 84 34 Q98 38 102 44 Q90 48 78 48 Q90 54 92 62 Q78 64 66 60 "
             "Q72 72 70 80 Q56 78 48 70 Q44 86 30 96 Z", grad(doc, c, 0.2, 0.25), W)]
    out.append(path("M40 80 Q52 54 80 36", stroke=dark(c, 0.3), stroke_width=2))
    return out


def feather(doc, c="#9ad0ff"):
    return [S("M34 102 Q30 60 60 34 Q82 18 100 22 Q98 44 80 66 Q62 88 34 102 Z", grad(doc, c), W),
            stroke_path("M30 108 Q56 74 94 28", dark(c, 0.45), 2.6),
            path("M50 78 L44 66 M62 64 L56 50 M74 52 L70 38 M58 80 L70 84 M70 66 L82 70", stroke=dark(c, 0.3),
                 stroke_width=1.8)]


def boot(doc, c="#8a5a34"):
    return [S("M40 24 L72 24 L72 70 Q98 72 104 90 L104 100 L36 100 L36 60 Z", grad(doc, c), W),
            S("M34 96 L106 96 L106 106 L34 106 Z", dark(c, 0.4), W),
            S("M38 30 L74 30 L74 40 L38 40 Z", light(c, 0.2), 2.2)]


def glove(doc, c="#8a6a4a"):
    return [S("M40 104 L40 62 Q38 50 44 48 L44 28 Q44 22 50 22 Q56 22 56 28 L56 46 L58 22 Q58 16 64 16 Q70 16 70 22 "
              "L70 46 L72 26 Q72 20 78 20 Q84 20 84 26 L84 52 L90 42 Q96 36 100 42 Q102 48 96 58 L86 80 L86 104 Z",
              grad(doc, c), W), S("M38 96 L88 96 L88 108 L38 108 Z", dark(c, 0.35), W)]


def bracer(doc, c="#9aa4b0"):
    return [S("M34 36 Q64 26 94 36 L90 96 Q64 104 38 96 Z", grad(doc, c, horizontal=True), W),
            path("M36 52 Q64 44 92 52 M37 76 Q64 70 91 76", stroke=dark(c, 0.4), stroke_width=2.4),
            circle(46, 64, 3.4, "#f0c040", stroke=ink("#f0c040"), stroke_width=1.6),
            circle(82, 64, 3.4, "#f0c040", stroke=ink("#f0c040"), stroke_width=1.6)]


def gauntlet(doc, c="#a8b0bc"):
    return glove(doc, c) + [S("M56 58 L78 54 Q80 72 68 82 Q56 74 56 58 Z", "#4a7ac8", 2.2)]


def belt(doc, c="#7a4a2a"):
    return [S("M14 50 L114 50 L114 78 L14 78 Z", grad(doc, c), W),
            S("M46 42 L82 42 L82 86 L46 86 Z", "#f0c040", W), S("M54 52 L74 52 L74 76 L54 76 Z", dark(c, 0.2), 2.2),
            path("M64 52 L64 64", stroke="#f0c040", stroke_width=3)]


def cape(doc, c="#8a7ad8"):
    return [S("M40 24 L88 24 Q96 60 108 104 L84 96 L64 106 L44 96 L20 104 Q32 60 40 24 Z", grad(doc, c), W,
              fill_opacity=0.85),
            S("M36 22 L92 22 L88 32 L40 32 Z", dark(c, 0.3), 2.4), path("M54 34 L48 96 M74 34 L80 96",
                                                                         stroke=dark(c, 0.3), stroke_width=2)]


# ---------------------------------------------------------------- magic

def orb(doc, c="#6ab0ff", ring=None):
    out = [C(64, 64, 30, doc.radial([(0, light(c, 0.7)), (0.5, c), (1, dark(c, 0.45))], cx=0.4, cy=0.38), W),
           ellipse(54, 52, 9, 6, "#ffffff", fill_opacity=0.65, transform="rotate(-30 54 52)")]
    if ring:
        out.insert(0, ellipse(64, 64, 46, 14, "none", stroke=ring, stroke_width=4, transform="rotate(-20 64 64)"))
    return out


def crystal(doc, c="#6ab0ff"):
    return [P([(64, 14), (86, 40), (80, 100), (64, 114), (48, 100), (42, 40)], grad(doc, c, 0.4, 0.35), W),
            path("M64 14 L64 114 M42 40 L64 52 L86 40", stroke=light(c, 0.5), stroke_width=2),
            path("M52 44 L50 92", stroke="#ffffff", stroke_width=3, stroke_opacity=0.6, stroke_linecap="round")]


def crystals(doc, c="#b07aff"):
    return [place(crystal(doc, dark(c, 0.1)), 44, 74, 0.55, -24), place(crystal(doc, light(c, 0.1)), 86, 76, 0.5, 26),
            place(crystal(doc, c), 64, 60, 0.75)]


def shard(doc, c="#4ab0ff"):
    return [P([(50, 16), (92, 46), (78, 108), (36, 86)], grad(doc, c, 0.45, 0.35), W),
            path("M50 16 L62 62 L92 46 M62 62 L78 108", stroke=light(c, 0.5), stroke_width=2)]


def star(doc, c="#ffd84a", n=5):
    return [P(star_pts(64, 66, 44, 19, n), grad(doc, c), W), hl("M52 52 L60 40", 0.6, 3)]


def sparkle(x, y, r, c="#fff6c0"):
    return path(poly_d(star_pts(x, y, r, r * 0.3, 4)), fill=c, stroke=ink(c), stroke_width=1.2)


def burst(doc, c="#ffb030", n=10, r1=50, r2=26):
    return [P(star_pts(64, 64, r1, r2, n), grad(doc, c, 0.45, 0.2), W),
            P(star_pts(64, 64, r1 * 0.55, r2 * 0.55, n, -72), light(c, 0.5), 1.6)]


def flame(doc, c="#ff7a2a", core="#ffe27a"):
    return [S("M64 112 C38 112 28 92 32 74 C36 58 48 52 46 34 C58 42 62 54 60 64 C66 56 68 40 64 18 "
              "C84 30 98 54 96 78 C94 98 84 112 64 112 Z", grad(doc, c, 0.3, 0.25), W),
            S("M64 104 C50 104 46 94 48 84 C50 74 58 72 58 62 C66 68 70 78 68 86 C74 82 76 76 76 70 "
              "C82 78 82 90 78 96 C74 102 70 104 64 104 Z", core, 2)]


def fireball(doc, c="#ff6a2a"):
    return [S("M30 98 Q24 70 44 50 Q60 34 84 28 Q74 40 76 48 Q88 40 102 40 Q92 50 92 58 Q100 60 106 66 Q94 72 92 84 "
              "Q86 104 62 106 Q40 108 30 98 Z", grad(doc, c), W),
            C(58, 82, 20, doc.radial([(0, "#fffbe0"), (0.6, "#ffd050"), (1, "#ff8a2a")]), 2.2)]


def swirl(doc, c="#6ab0ff", w=7):
    d = "M64 64 m0 -6 a6 6 0 1 1 -6 6 a14 14 0 1 1 14 14 a24 24 0 1 1 -24 -24 a34 34 0 1 1 34 34"
    return [stroke_path(d, ink(c), w + 4), stroke_path(d, c, w)]


def rings(doc, c="#9ad8ff", n=3):
    out = []
    for i in range(n):
        r = 16 + i * 15
        out += [circle(64, 64, r, "none", stroke=ink(c), stroke_width=7 - i, stroke_opacity=0.9),
                circle(64, 64, r, "none", stroke=c, stroke_width=4 - i * 0.6)]
    return out


def lightning(doc, c="#ffe24a"):
    return [P([(70, 14), (38, 68), (60, 68), (50, 114), (90, 52), (68, 52), (80, 14)], grad(doc, c), W)]


def wave(doc, c="#4ab0ff"):
    return [S("M14 88 Q30 52 56 56 Q40 64 44 80 Q52 96 70 90 Q62 70 80 56 Q98 46 114 62 Q100 60 96 72 Q94 96 66 104 "
              "Q34 110 14 88 Z", grad(doc, c), W), hl("M40 72 Q50 60 62 58", 0.6, 3)]


def tornado(doc, c="#c8e4f0"):
    out = []
    for i, (y, w) in enumerate(((28, 40), (44, 32), (60, 24), (76, 16), (92, 10))):
        x = 64 + (i % 2) * 6 - 3
        out += [ellipse(x, y, w, 6, "none", stroke=ink(c), stroke_width=7), ellipse(x, y, w, 6, "none", stroke=c,
                                                                                   stroke_width=4)]
    out.append(stroke_path("M62 96 Q58 106 64 112", c, 4))
    return out


def crescent(doc, c="#e8f0ff"):
    return [S("M74 16 A48 48 0 1 0 110 84 A38 38 0 1 1 74 16 Z", grad(doc, c, 0.3, 0.2), W)]


def sun(doc, c="#ffd84a"):
    out = []
    for a in range(0, 360, 30):
        out.append(g([S("M-5 -30 L0 -48 L5 -30 Z", c, 2.2)], transform=f"translate(64 64) rotate({a})"))
    out += [C(64, 64, 26, doc.radial([(0, "#fff8d0"), (1, c)]), W)]
    return out


def rune(doc, c="#8af0ff", stone="#8a8a96"):
    return [P([(40, 22), (90, 26), (100, 70), (84, 106), (40, 102), (28, 62)], grad(doc, stone), W),
            stroke_path("M56 38 L56 88 M56 48 L76 38 M56 62 L78 72 L60 88", c, 5)]


def magic_circle(doc, c="#c45aff"):
    out = [circle(64, 64, 46, "none", stroke=ink(c), stroke_width=7), circle(64, 64, 46, "none", stroke=c, stroke_width=3.6),
           circle(64, 64, 34, "none", stroke=c, stroke_width=2.4)]
    pts = star_pts(64, 64, 34, 34 * 0.38, 6)
    out.append(path(poly_d(pts), fill=c, fill_opacity=0.25, stroke=c, stroke_width=2.4))
    for a in range(0, 360, 60):
        x, y = 64 + 40 * math.cos(math.radians(a)), 64 + 40 * math.sin(math.radians(a))
        out.append(circle(x, y, 3.4, light(c, 0.5)))
    return out


def hourglass(doc, c="#f0c040", sand="#ffd890"):
    return [S("M36 18 L92 18 L92 26 L36 26 Z", c, W), S("M36 102 L92 102 L92 110 L36 110 Z", c, W),
            S("M42 26 L86 26 Q86 50 66 64 Q86 78 86 102 L42 102 Q42 78 62 64 Q42 50 42 26 Z", "#e8f4ff", W,
              fill_opacity=0.9),
            S("M48 34 L80 34 Q78 48 64 58 Q50 48 48 34 Z", sand, 1.6), S("M64 70 L64 90", sand, 3),
            S("M46 100 Q64 84 82 100 Z", sand, 1.6)]


def clock(doc, c="#e8f0f8", rim="#f0c040"):
    return [C(64, 64, 42, rim, W), C(64, 64, 34, grad(doc, c, 0.2, 0.15), 2.4),
            stroke_path("M64 64 L64 40 M64 64 L82 72", "#2a2030", 4), circle(64, 64, 4, "#2a2030")] + \
           [circle(64 + 28 * math.cos(math.radians(a)), 64 + 28 * math.sin(math.radians(a)), 2.4, "#2a2030")
            for a in range(0, 360, 90)]


def book(doc, c="#7a3a9a", page="#f4ecd8"):
    return [S("M24 30 L64 38 L104 30 L104 100 L64 108 L24 100 Z", dark(c, 0.3), W),
            S("M28 28 L62 34 L62 100 L28 94 Z", page, 2.2), S("M66 34 L100 28 L100 94 L66 100 Z", page, 2.2),
            path("M34 44 L56 48 M34 54 L56 58 M34 64 L52 67 M72 48 L94 44 M72 58 L94 54 M72 68 L90 65",
                 stroke=dark(page, 0.35), stroke_width=2)]


def tome(doc, c="#8a3a3a", gem="#f0c040"):
    return [S("M30 22 L92 22 Q100 22 100 30 L100 106 L38 106 Q30 106 30 98 Z", grad(doc, c), W),
            S("M38 98 L100 98 L100 106 L38 106 Z", "#f4ecd8", 2), S("M30 22 L38 22 L38 106 L30 98 Z", dark(c, 0.35), 2.2),
            S("M52 40 L86 40 L86 80 L52 80 Z", "none", 2.4, oc=gem), C(69, 60, 10, gem, 2.4)]


def scroll(doc, c="#f0e2c0"):
    return [S("M34 30 L94 30 L94 98 L34 98 Z", grad(doc, c, 0.1, 0.15), W),
            S("M26 22 Q26 14 34 14 L98 14 Q106 14 106 22 Q106 30 98 30 L34 30 Q26 30 26 22 Z", dark(c, 0.1), W),
            S("M22 106 Q22 98 30 98 L94 98 Q102 98 102 106 Q102 114 94 114 L30 114 Q22 114 22 106 Z", dark(c, 0.1), W),
            path("M44 46 L84 46 M44 58 L84 58 M44 70 L74 70 M44 82 L80 82", stroke=dark(c, 0.4), stroke_width=2.4)]


def page(doc, c="#efe0bc", mark="#6ab0ff"):
    return [S("M32 20 L86 20 L96 34 L92 60 L98 74 L90 108 L36 108 L40 84 L30 62 Z", grad(doc, c, 0.1, 0.15), W),
            stroke_path("M52 46 L76 46 M64 40 L64 86 M50 70 L64 86 L78 70", mark, 5)]


def qmark(c="#ffe070", w=10):
    d = "M46 44 Q46 24 64 24 Q84 24 84 42 Q84 54 70 60 Q64 64 64 74"
    return [stroke_path(d, ink(c), w + 5), stroke_path(d, c, w), C(64, 94, w * 0.7, c, 3)]


def potion(doc, c="#e83a4a", glass="#e8f4ff"):
    return [S("M54 18 L74 18 L74 40 Q100 52 100 78 Q100 108 64 110 Q28 108 28 78 Q28 52 54 40 Z", glass, W,
              fill_opacity=0.9),
            S("M32 76 Q64 66 96 76 Q96 104 64 106 Q32 104 32 76 Z", grad(doc, c, 0.3, 0.3), 2),
            S("M50 12 L78 12 L78 22 L50 22 Z", "#8a5a34", W), hl("M40 64 Q38 82 48 96", 0.7, 4),
            circle(72, 86, 4, light(c, 0.5), fill_opacity=0.8), circle(60, 94, 2.6, light(c, 0.5), fill_opacity=0.8)]


def vial(doc, c="#6ad84a"):
    return [S("M54 16 L74 16 L74 28 L86 40 L86 102 Q86 114 64 114 Q42 114 42 102 L42 40 L54 28 Z", "#e8f4ff", W,
              fill_opacity=0.9),
            S("M45 58 L83 58 L83 102 Q83 110 64 110 Q45 110 45 102 Z", grad(doc, c), 2),
            S("M50 6 L78 6 L78 18 L50 18 Z", "#5a3a2a", W), hl("M50 46 L50 98", 0.6, 3.4)]


def jar(doc, c="#8ad0ff"):
    return [S("M40 34 L88 34 Q100 50 98 78 Q96 104 64 106 Q32 104 30 78 Q28 50 40 34 Z", "#e8f4ff", W, fill_opacity=0.85),
            S("M36 22 L92 22 L92 36 L36 36 Z", "#8a5a34", W)]


def bomb(doc, c="#3a3a4a"):
    return [C(58, 74, 34, doc.radial([(0, light(c, 0.4)), (1, dark(c, 0.3))], cx=0.35, cy=0.35), W),
            S("M70 38 L82 30 L90 40 L78 48 Z", "#8a8a96", W), stroke_path("M86 34 Q96 22 104 26", "#8a5a34", 3.4),
            place(flame(doc, "#ff9a2a"), 106, 20, 0.26), ellipse(46, 62, 8, 5, "#ffffff", fill_opacity=0.4,
                                                                transform="rotate(-40 46 62)")]


def coin(doc, c="#f0c040", x=64, y=64, r=34, mark=True):
    out = [C(x, y, r, grad(doc, c, 0.35, 0.3), W), circle(x, y, r * 0.72, "none", stroke=dark(c, 0.3), stroke_width=2.4)]
    if mark:
        out.append(P(star_pts(x, y, r * 0.42, r * 0.18, 5), light(c, 0.4), 1.6))
    return out


def coins(doc, c="#f0c040"):
    return [coin(doc, c, 44, 80, 22), coin(doc, c, 82, 84, 22), coin(doc, c, 62, 54, 26)]


def dice(doc, c="#f4f0e8"):
    out = [P([(64, 16), (104, 38), (104, 86), (64, 110), (24, 86), (24, 38)], grad(doc, c, 0.1, 0.2), W),
           path("M24 38 L64 60 L104 38 M64 60 L64 110", stroke=dark(c, 0.45), stroke_width=2.4)]
    for x, y in ((64, 38), (44, 66), (52, 84), (76, 76), (92, 64), (84, 88)):
        out.append(circle(x, y, 4.5, "#c0303a"))
    return out


def drum(doc, c="#b04a2a"):
    return [ellipse(64, 40, 40, 14, "#f4e8d0", stroke=ink(c), stroke_width=W),
            S("M24 40 L24 88 Q64 110 104 88 L104 40 Q64 62 24 40 Z", grad(doc, c), W),
            path("M24 40 L44 96 L64 54 L84 98 L104 40", stroke="#f0c040", stroke_width=2.6, fill="none"),
            stroke_path("M86 22 L104 6", "#8a5a34", 4), circle(84, 24, 5, "#f4e8d0", stroke="#5a3a2a", stroke_width=2)]


def horn_m(doc, c="#e8d8b0"):
    return [S("M20 44 Q56 60 88 30 L104 22 L108 56 L94 56 Q72 90 26 66 Z", grad(doc, c, 0.15, 0.25), W),
            path("M40 52 L36 64 M56 52 L54 66 M72 44 L72 60", stroke="#8a5a34", stroke_width=3),
            S("M100 20 L112 16 L112 62 L100 58 Z", "#f0c040", W)]


def totem(doc, c="#a0623a"):
    return [S("M44 18 L84 18 L84 110 L44 110 Z", grad(doc, c, horizontal=True), W),
            S("M28 54 L44 48 L44 64 L28 70 Z", "#c0392b", 2.4), S("M100 54 L84 48 L84 64 L100 70 Z", "#c0392b", 2.4),
            circle(56, 34, 4.5, "#f0c040"), circle(72, 34, 4.5, "#f0c040"), stroke_path("M54 44 L74 44", "#2a1a10", 3),
            circle(56, 78, 4, "#2a1a10"), circle(72, 78, 4, "#2a1a10"), S("M52 88 L76 88 L70 98 L58 98 Z", "#fff4d6", 2),
            path("M44 60 L84 60 M44 104 L84 104", stroke=dark(c, 0.4), stroke_width=2.4)]


def club(doc, meat="#c8503a", bone="#f4ecd8"):
    return [S("M36 96 L82 42 L90 50 L44 104 Z", bone, W), C(36, 104, 7, bone, W), C(30, 96, 7, bone, W),
            B([(62, 38), (86, 22), (110, 32), (108, 58), (88, 74), (70, 66)], grad(doc, meat), W),
            path("M80 34 Q92 40 96 56", stroke=light(meat, 0.4), stroke_width=3, stroke_linecap="round")]


def leaf(doc, c="#5ac04a"):
    return [S("M30 100 Q24 50 64 28 Q92 14 108 20 Q106 60 82 84 Q58 104 30 100 Z", grad(doc, c), W),
            stroke_path("M30 100 Q64 70 96 30", dark(c, 0.4), 2.6),
            path("M52 78 L48 62 M66 64 L62 46 M60 74 L76 76 M74 60 L90 60", stroke=dark(c, 0.3), stroke_width=2)]


def moss(doc, c="#6ab04a"):
    out = [P([(20, 100), (34, 76), (60, 66), (92, 70), (110, 100)], "#8a8a92", W)]
    for x, y, r in ((36, 74, 14), (56, 64, 16), (78, 66, 15), (96, 78, 12), (48, 84, 10), (70, 82, 11)):
        out.append(C(x, y, r, grad(doc, c, 0.25, 0.2), 2.4))
    return out


def lotus(doc, c="#f4a8d8"):
    out = []
    for a in (-60, -30, 0, 30, 60):
        out.append(g([S("M0 0 Q-14 -24 0 -46 Q14 -24 0 0 Z", grad(doc, c), 2.4)], transform=f"translate(64 92) rotate({a})"))
    out.append(S("M24 92 Q64 110 104 92 Q64 100 24 92 Z", "#5ac07a", 2.4))
    return out


def cloud(doc, c="#a8e06a"):
    return [B([(22, 86), (24, 66), (42, 56), (50, 38), (72, 34), (88, 48), (104, 54), (110, 74), (98, 90), (40, 92)],
              grad(doc, c, 0.3, 0.2), W)]


def chalice(doc, c="#f0c040"):
    return [S("M30 26 L98 26 Q98 64 64 72 Q30 64 30 26 Z", grad(doc, c), W), S("M60 72 L68 72 L70 98 L58 98 Z", c, W),
            S("M40 98 L88 98 L92 108 L36 108 Z", dark(c, 0.15), W), ellipse(64, 28, 32, 6, "#b0182a")]


def fountain(doc, c="#4ab0ff"):
    return [stroke_path("M64 70 Q64 30 40 30 Q30 34 30 50", c, 6), stroke_path("M64 70 Q64 30 88 30 Q98 34 98 50", c, 6),
            stroke_path("M64 72 L64 22", light(c, 0.3), 6),
            S("M22 80 L106 80 L98 104 L30 104 Z", "#a8a8b4", W), ellipse(64, 80, 42, 8, grad(doc, c), stroke=ink(c),
                                                                    stroke_width=2.4),
            circle(30, 54, 4, c), circle(98, 54, 4, c)]


def pouch(doc, c="#a0703a"):
    return [S("M40 46 Q24 70 32 94 Q40 110 64 110 Q88 110 96 94 Q104 70 88 46 Z", grad(doc, c), W),
            S("M44 34 L84 34 L88 46 L40 46 Z", dark(c, 0.25), W), stroke_path("M44 46 Q64 54 84 46", "#f0c040", 3)]


def sack(doc, c="#b8925a"):
    return [S("M36 54 Q20 84 34 102 Q46 112 64 112 Q82 112 94 102 Q108 84 92 54 Q80 48 64 48 Q48 48 36 54 Z",
              grad(doc, c), W),
            S("M50 48 L44 30 L56 36 L64 26 L72 36 L84 30 L78 48 Z", dark(c, 0.2), W),
            stroke_path("M46 50 Q64 56 82 50", "#5a3a2a", 3.4)]


def bandage(doc, c="#fbf6ea"):
    return [S("M70 90 L112 100 L108 114 L64 104 Z", c, W),
            C(52, 62, 34, grad(doc, c, 0.1, 0.25), W),
            circle(52, 62, 24, "none", stroke=dark(c, 0.25), stroke_width=2),
            C(52, 62, 12, "#d8c8a8", 2.4),
            P([(46, 30), (58, 30), (58, 40), (46, 40)], "#e04a4a", 1.6),
            P([(92, 96), (100, 98), (98, 108), (90, 106)], "#e04a4a", 1.4)]


def incense(doc, c="#c8a070"):
    # a bronze burner with a thick plume: the stick alone vanishes at small sizes
    smoke = "M64 62 Q44 50 58 36 Q72 24 56 10 M64 62 Q86 48 74 32 Q66 22 80 8"
    return [S("M26 78 L102 78 Q100 104 64 106 Q28 104 26 78 Z", grad(doc, "#b8823a"), W),
            S("M44 104 L84 104 L90 114 L38 114 Z", dark("#b8823a", 0.3), W),
            S("M60 50 L68 50 L68 78 L60 78 Z", c, 2.4), C(64, 48, 5.5, "#ff7a2a", 2),
            stroke_path(smoke, "#8a98b0", 9, stroke_opacity=0.55), stroke_path(smoke, "#e8f0ff", 4.5, stroke_opacity=0.9),
            hl("M36 84 Q50 96 70 98", 0.45, 3)]


def lens(doc, c="#8ad0ff", rim="#c8a040"):
    return [S("M72 78 L104 110 L96 118 L64 86 Z", "#6a4a2a", W), C(54, 54, 34, rim, W),
            C(54, 54, 26, doc.radial([(0, "#ffffff", 0.9), (1, c, 0.8)], cx=0.4, cy=0.4), 2.2),
            P(star_pts(54, 54, 12, 4, 4), "#ffffff", 1)]


def mirror(doc, c="#c8e8ff"):
    return [S("M64 14 L100 28 Q104 78 64 112 Q24 78 28 28 Z", "#b8c0cc", W),
            S("M64 24 L92 34 Q94 72 64 100 Q34 72 36 34 Z", doc.linear([(0, "#ffffff"), (0.5, c), (1, "#6a9ac8")]), 2.2),
            stroke_path("M46 46 L60 34 M46 62 L74 38", "#ffffff", 3.4, stroke_opacity=0.9)]


def beads(doc, c="#b04a8a"):
    out = []
    for i in range(14):
        a = math.radians(-90 + i * 360 / 16)
        out.append(C(64 + 34 * math.cos(a), 58 + 34 * math.sin(a), 7.5, grad(doc, c), 2.2))
    out += [S("M58 92 L70 92 L72 112 L56 112 Z", "#f0c040", 2.4), S("M54 112 L74 112 L64 120 Z", "#f0c040", 2)]
    return out


def badge(doc, c="#f0c040", ribbon="#c0392b"):
    return [S("M42 64 L30 112 L48 102 L56 116 L62 72 Z", ribbon, W), S("M86 64 L98 112 L80 102 L72 116 L66 72 Z", ribbon, W),
            C(64, 54, 32, grad(doc, c), W), P(star_pts(64, 54, 18, 8), light(c, 0.4), 2)]


def poster(doc, c="#efdcae"):
    return [S("M28 16 L100 16 L100 112 L28 112 Z", grad(doc, c, 0.1, 0.15), W),
            circle(40, 26, 3, "#8a5a34"), circle(88, 26, 3, "#8a5a34"),
            place(skull_m(doc), 64, 60, 0.45),
            path("M40 92 L88 92 M46 102 L82 102", stroke="#5a3a2a", stroke_width=3)]


def nest(doc, c="#a0703a", egg="#b8f0d8"):
    return [C(46, 66, 14, egg, W), C(68, 60, 16, egg, W), C(86, 70, 13, egg, W),
            path("M52 56 Q56 52 60 56 M70 52 L74 48", stroke="#3a8a6a", stroke_width=2),
            S("M16 72 Q64 86 112 72 Q108 104 64 110 Q20 104 16 72 Z", grad(doc, c), W),
            path("M24 84 Q64 94 104 84 M30 96 Q64 104 98 96", stroke=dark(c, 0.35), stroke_width=2.4)]


def cushion(doc, c="#e08ab0"):
    return [S("M22 46 Q64 30 106 46 Q112 64 106 82 Q64 98 22 82 Q16 64 22 46 Z", grad(doc, c), W),
            circle(64, 64, 5, dark(c, 0.25)), path("M64 64 L40 50 M64 64 L88 50 M64 64 L40 80 M64 64 L88 80",
                                                   stroke=dark(c, 0.25), stroke_width=2),
            S("M16 42 L28 44 L26 52 Z", "#f0c040", 2), S("M112 42 L100 44 L102 52 Z", "#f0c040", 2)]


def oil_lamp(doc, c="#c8a040"):
    return [S("M20 76 Q40 60 78 66 L108 56 L96 72 Q92 96 58 98 Q26 96 20 76 Z", grad(doc, c), W),
            S("M50 62 L70 62 L70 54 L50 54 Z", dark(c, 0.2), W), place(flame(doc), 104, 42, 0.3),
            S("M22 78 Q10 82 12 94 Q22 90 28 86 Z", dark(c, 0.2), 2.4)]


def flute(doc, c="#c08a4a"):
    out = [S("M14 90 L92 20 L108 38 L30 106 Z", grad(doc, c), W),
           S("M14 90 L26 79 L42 96 L30 106 Z", dark(c, 0.35), W), S("M82 29 L92 20 L108 38 L98 47 Z", dark(c, 0.35), W)]
    for i in range(4):
        x, y = 44 + i * 12, 76 - i * 10.6
        out.append(circle(x, y, 4.2, "#2a1a10"))
    return out


def gear_m(doc, c="#a8b0bc"):
    out = []
    for a in range(0, 360, 45):
        out.append(g([S("M-8 -30 L8 -30 L6 -44 L-6 -44 Z", c, 2.4)], transform=f"translate(64 64) rotate({a})"))
    out += [C(64, 64, 32, grad(doc, c), W), C(64, 64, 12, "#3a3a4a", 2.4)]
    return out


def campfire(doc):
    return [S("M24 100 L94 82 L100 92 L30 110 Z", "#8a5a34", W), S("M34 82 L104 100 L98 110 L28 92 Z", "#7a4a2a", W),
            place(flame(doc), 64, 62, 0.62)]


def chest(doc, c="#a4622e"):
    return [S("M20 56 L108 56 L104 104 L24 104 Z", grad(doc, c), W),
            S("M18 56 Q20 26 64 24 Q108 26 110 56 Z", light(c, 0.1), W),
            S("M20 54 L108 54 L108 62 L20 62 Z", "#f0c040", 2.4), S("M56 56 L72 56 L72 76 L56 76 Z", "#f0c040", W),
            S("M30 24 L38 24 L38 104 L30 104 Z", "#5a3418", 2, fill_opacity=0.7),
            S("M90 24 L98 24 L98 104 L90 104 Z", "#5a3418", 2, fill_opacity=0.7)]


def lock(doc, c="#8a8a96"):
    return [stroke_path("M44 58 L44 40 Q44 22 64 22 Q84 22 84 40 L84 58", ink(c), 12),
            stroke_path("M44 58 L44 40 Q44 22 64 22 Q84 22 84 40 L84 58", c, 7),
            S("M30 56 L98 56 L98 108 L30 108 Z", grad(doc, "#c8a040"), W), circle(64, 76, 6, "#3a2a1a"),
            S("M61 78 L67 78 L68 94 L60 94 Z", "#3a2a1a", 1.2)]


def mask(doc, c="#6a5a86"):
    return [S("M16 56 Q64 36 112 56 Q110 80 84 84 Q72 84 64 74 Q56 84 44 84 Q18 80 16 56 Z", grad(doc, c), W),
            S("M34 60 Q44 54 54 62 Q46 70 34 60 Z", "#ffe070", 1.6), S("M94 60 Q84 54 74 62 Q82 70 94 60 Z", "#ffe070", 1.6)]


def doll(doc, c="#b08a6a"):
    return [C(64, 38, 20, grad(doc, c), W),
            S("M48 56 L80 56 L96 74 L86 80 L80 72 L82 108 L68 108 L64 88 L60 108 L46 108 L48 72 L42 80 L32 74 Z",
              grad(doc, c), W),
            path("M56 34 L62 40 M62 34 L56 40 M68 34 L74 40 M74 34 L68 40", stroke="#2a1a20", stroke_width=2.4),
            stroke_path("M50 66 L78 96 M78 66 L50 96", "#c8303a", 2.6), circle(92, 30, 4, "#c45aff"),
            stroke_path("M92 30 L76 46", "#c8c8d0", 2.4)]


def snake_head(doc, c="#3ec797"):
    return [stroke_path("M24 110 Q20 76 44 70 Q64 66 60 50", ink(c), 22), stroke_path("M24 110 Q20 76 44 70 Q64 66 60 50", c, 16),
            B([(44, 50), (52, 30), (76, 24), (100, 36), (104, 52), (86, 62), (60, 62)], grad(doc, c), W),
            circle(72, 40, 6, "#ffffff", stroke="#1a3a2a", stroke_width=1.6), circle(74, 40, 3.4, "#1a3a2a"),
            stroke_path("M102 50 L112 52 M102 50 L110 58", "#e0406a", 2.4)]


def bat_m(doc, c="#6d4a80"):
    return [S("M64 50 Q40 26 14 34 Q26 44 24 56 Q34 52 40 62 Q48 58 56 68 Z", dark(c, 0.2), W),
            S("M64 50 Q88 26 114 34 Q102 44 104 56 Q94 52 88 62 Q80 58 72 68 Z", dark(c, 0.2), W),
            E(64, 64, 14, 16, grad(doc, c), W), P([(54, 52), (52, 38), (60, 48)], c, 2), P([(74, 52), (76, 38), (68, 48)], c, 2),
            circle(59, 62, 2.6, "#ff4a4a"), circle(69, 62, 2.6, "#ff4a4a")]


def banana_m(doc):
    return [S("M26 40 Q30 92 96 96 Q104 94 102 88 Q50 84 36 38 Q30 32 26 40 Z", grad(doc, "#ffe060"), W, oc="#6a4a10"),
            S("M24 34 L30 26 L36 36 Z", "#6a4a2a", 2.4)]


def eyepatch(doc):
    return [stroke_path("M20 40 Q64 20 108 48", "#2a1a20", 5),
            S("M44 44 Q64 40 82 46 Q86 70 64 78 Q44 72 44 44 Z", "#2a1a20", W),
            P(star_pts(96, 86, 14, 5, 5), "#ffe070", 2), circle(30, 92, 9, "#a8a8b4", stroke="#3a3a44", stroke_width=2.4)]


def chain(doc, c="#9aa0ac"):
    out = []
    for i in range(4):
        x, y = 28 + i * 24, 36 + i * 18
        out.append(ellipse(x, y, 16, 9, "none", stroke=ink(c), stroke_width=8, transform=f"rotate(37 {x} {y})"))
        out.append(ellipse(x, y, 16, 9, "none", stroke=c, stroke_width=4.5, transform=f"rotate(37 {x} {y})"))
    return out


def wall(doc, c="#4ab0ff"):
    out = []
    for row in range(4):
        for col in range(3):
            x = 24 + col * 28 + (14 if row % 2 else 0)
            y = 22 + row * 22
            if x + 26 > 112:
                continue
            out.append(P([(x, y), (x + 26, y), (x + 26, y + 20), (x, y + 20)], grad(doc, c, 0.4, 0.2), 2.4,
                         fill_opacity=0.85))
    return out


def hexes(doc, c="#6ad0ff"):
    out = []
    for x, y in ((44, 40), (84, 40), (64, 64), (44, 88), (84, 88), (24, 64), (104, 64)):
        pts = [(x + 17 * math.cos(math.radians(a)), y + 17 * math.sin(math.radians(a))) for a in range(30, 390, 60)]
        out.append(P(pts, grad(doc, c, 0.4, 0.2), 2.2, fill_opacity=0.8))
    return out


def bubble(doc, c="#6ab0ff"):
    return [C(64, 64, 46, doc.radial([(0, c, 0.08), (0.8, c, 0.35), (1, light(c, 0.4), 0.9)]), 2.4, oc=light(c, 0.2)),
            path("M34 46 Q42 30 58 26", stroke="#ffffff", stroke_width=4, stroke_opacity=0.8, stroke_linecap="round")]


def slash(doc, c="#e8f4ff", n=1):
    out = []
    for i in range(n):
        dx = (i - (n - 1) / 2) * 18
        d = f"M{24 + dx} {104} Q{54 + dx} {60} {104 + dx} {24}"
        out += [stroke_path(d, ink("#6ab0ff"), 12), stroke_path(d, c, 7)]
    return out


def crescent_wave(doc, c="#9ad8ff"):
    return [S("M30 18 Q106 40 98 112 Q86 64 30 18 Z", grad(doc, c, 0.5, 0.1), W),
            S("M18 40 Q70 56 66 106 Q56 72 18 40 Z", light(c, 0.3), 2.4, fill_opacity=0.8)]


# ---------------------------------------------------------------- marks (small badges in a corner)

def arrow_up(c="#7af06a", x=98, y=96, s=1.0):
    return g([P([(0, -16), (14, 0), (6, 0), (6, 14), (-6, 14), (-6, 0), (-14, 0)], c, 2.6)],
             transform=f"translate({x} {y}) scale({s})")


def arrow_down(c="#ff8a6a", x=98, y=96, s=1.0):
    return g([P([(0, 16), (14, 0), (6, 0), (6, -14), (-6, -14), (-6, 0), (-14, 0)], c, 2.6)],
             transform=f"translate({x} {y}) scale({s})")


def plus(c="#7af06a", x=98, y=96, s=1.0):
    return g([P([(-5, -15), (5, -15), (5, -5), (15, -5), (15, 5), (5, 5), (5, 15), (-5, 15), (-5, 5), (-15, 5),
                 (-15, -5), (-5, -5)], c, 2.6)], transform=f"translate({x} {y}) scale({s})")


def circle_arrow(c="#8af0ff", x=64, y=64, r=40, w=6):
    d = f"M{x + r:.1f} {y:.1f} A{r} {r} 0 1 1 {x:.1f} {y - r:.1f}"
    return [stroke_path(d, ink(c), w + 4), stroke_path(d, c, w),
            P([(x - 10, y - r - 10), (x + 6, y - r), (x - 10, y - r + 10)], c, 2.2)]


def speed_lines(c="#ffffff", x=20, y=64, n=3, length=26):
    return [stroke_path(f"M{x} {y + (i - (n - 1) / 2) * 12} l{length - abs(i - (n - 1) / 2) * 8} 0", c, 4,
                        stroke_opacity=0.85) for i in range(n)]


def droplets(c="#6ad84a", pts=((30, 30), (100, 34), (96, 100), (26, 96))):
    return [path(f"M{x} {y - 8} Q{x + 6} {y} {x} {y + 4} Q{x - 6} {y} {x} {y - 8} Z", fill=c, stroke=ink(c),
                 stroke_width=1.6) for x, y in pts]


def crit_star(x=98, y=30, r=16, c="#ff4a3a"):
    return P(star_pts(x, y, r, r * 0.45, 8), c, 2.2)


def crown_m(doc, c="#f0c040"):
    from paint import crown
    return [g(crown(64, 80, 80, 40, c, ("#e0344a", "#3a8ef0", "#e0344a"), 3), transform="translate(0 6)")]
