"""Interface bits: buff badges (for panels under ui/, and the small ones the fighters carry under
fighters/), and the frames and fills of the health, mana and shield bars."""
import motifs as M
from icons import buff_frame
from motifs import place
from svgkit import circle, dark, g, light, path, poly_d, rect, stroke_path


def zz(doc):
    out = []
    for x, y, s in ((40, 84, 1.0), (70, 56, 0.8), (94, 34, 0.6)):
        pts = [(x - 14 * s, y - 14 * s), (x + 14 * s, y - 14 * s), (x - 12 * s, y + 14 * s), (x + 14 * s, y + 14 * s)]
        d = poly_d(pts, close=False)
        out += [stroke_path(d, "#1a1a3a", 11 * s), stroke_path(d, "#cfe0ff", 6 * s)]
    return out


BUFFS = {
    "poison": ("#8BE04E", lambda d: [place(M.drop(d, "#6ad84a"), 64, 66, 0.62), place(M.skull_m(d, "#eaffd8"), 64, 74, 0.24)]),
    "burn": ("#FF6A3D", lambda d: [place(M.flame(d), 64, 64, 0.66)]),
    "shield": ("#FFE066", lambda d: [place(M.shield(d, "#c8a040", "#fff0a0"), 64, 64, 0.66)]),
    "silence": ("#C0C0D8", lambda d: [path("M30 40 Q30 28 42 28 L86 28 Q98 28 98 40 L98 70 Q98 82 86 82 L60 82 L44 98 L46 82 "
                                           "L42 82 Q30 82 30 70 Z", fill="#e8e8f4", stroke="#2a2a3a", stroke_width=3.4),
                                      stroke_path("M24 96 L104 24", "#2a0a10", 13), stroke_path("M24 96 L104 24", "#ff4a4a", 7)]),
    "weaken": ("#B08AE0", lambda d: [place(M.sword(d, "#b8b8c8", "#8a8a96"), 58, 60, 0.56, 20),
                                     stroke_path("M40 70 L78 52", "#2a1a3a", 6), M.arrow_down("#c8a0ff", 92, 88, 1.0)]),
    "blind": ("#9AA0B0", lambda d: [place(M.eye_m(d, "#6a6a7a"), 64, 64, 0.7),
                                    stroke_path("M28 96 L100 32", "#1a1020", 11), stroke_path("M28 96 L100 32", "#e0e0ea", 5)]),
    "bleed": ("#E83A4A", lambda d: [place(M.drop(d, "#d0202a"), 54, 58, 0.5), place(M.drop(d, "#e83a4a"), 86, 84, 0.32),
                                    place(M.drop(d, "#b0101a"), 36, 92, 0.24)]),
    "sleep": ("#8AB0FF", zz),
    "power_up": ("#FFB347", lambda d: [place(M.fist(d, "#f0b890"), 56, 66, 0.5), M.arrow_up("#ffd060", 90, 56, 1.4)]),
    "stun": ("#FFE066", lambda d: [place(M.star(d, "#ffe070"), x, y, 0.26) for x, y in ((36, 54), (64, 40), (92, 54))] +
                                  [stroke_path("M24 70 Q64 96 104 70", "#ffe070", 4, stroke_opacity=0.8)]),
}

# The badges a fighter shows over its head, by the child names of its "Buff" node.
FIGHTER_BUFFS = {"Blind": "blind", "Blood": "bleed", "Burn": "burn", "Silence": "silence", "Sleep": "sleep",
                 "PosionDebuff": "poison"}


def buff(name, doc):
    colour, motif = BUFFS[name]
    return [buff_frame(doc, colour), motif(doc)]


def scaled(size, draw):
    """A 128-unit drawing shown at size px."""
    return lambda d: g(draw(d), transform=f"scale({size / 128:.4f})")


def bar_frame(doc):
    """264 x 40: a metal rim with rounded ends; the middle is open for the fill."""
    rim = doc.linear([(0, "#e8dcc0"), (0.5, "#a08a60"), (1, "#5a4a30")])
    return [path("M20 2 L244 2 Q262 2 262 20 Q262 38 244 38 L20 38 Q2 38 2 20 Q2 2 20 2 Z "
                 "M20 8 Q8 8 8 20 Q8 32 20 32 L244 32 Q256 32 256 20 Q256 8 244 8 Z",
                 fill=rim, fill_rule="evenodd", stroke="#2a2018", stroke_width=2),
            circle(14, 20, 4, "#f0c040", stroke="#5a4010", stroke_width=1.4),
            circle(250, 20, 4, "#f0c040", stroke="#5a4010", stroke_width=1.4)]


def bar_fill(colour):
    def draw(doc):
        fill = doc.linear([(0, light(colour, 0.35)), (0.45, colour), (1, dark(colour, 0.3))])
        return [rect(0, 0, 256, 24, fill, rx=12),
                rect(8, 3, 240, 5, "#ffffff", rx=2.5, fill_opacity=0.35)]
    return draw


def bar_back(doc):
    return [rect(0, 0, 256, 24, doc.linear([(0, "#0e0c12"), (1, "#2a2630")]), rx=12)]


ART = {}
for _n in BUFFS:
    ART[f"ui/buff_{_n}"] = (64, 64, scaled(64, lambda d, n=_n: buff(n, d)))
for _child, _n in FIGHTER_BUFFS.items():
    ART[f"fighters/buff_{_child}"] = (24, 24, scaled(24, lambda d, n=_n: buff(n, d)))
ART["ui/bar_frame"] = (264, 40, bar_frame)
ART["ui/bar_back"] = (256, 24, bar_back)
for _n, _c in (("hp", "#e0303a"), ("mp", "#3a7af0"), ("shield", "#e8e4d0"), ("enemy_hp", "#b02028"),
               ("companion_hp", "#3ac05a")):
    ART[f"ui/bar_fill_{_n}"] = (256, 24, bar_fill(_c))
