"""Skill effects drawn by script: sweeps, walls and fields that fade along their length.

Effects are light: no dark ink outline, a thin rim of the effect's lightest colour (FX_OUTLINE),
a gradient that fades to nothing at the trailing edge, and a few sparks of the same hue. Run from
the repository root:
    python3 tools/art/effects.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))

from battle_ui import write_all  # noqa: E402
from svgkit import FX_OUTLINE, circle, ellipse, g, path, poly_d, star_pts, stroke_path  # noqa: E402


def sparks(points, colour, opacity=1.0):
    return [path(poly_d(star_pts(x, y, r * 1.8, r * 0.6, 4, rot=0)), fill=colour, fill_opacity=opacity)
            if i % 2 == 0 else circle(x, y, r, colour, fill_opacity=opacity)
            for i, (x, y, r) in enumerate(points)]


def cleave_arc(d):
    # the crescent runs from a faded tail on the left to a white-hot edge on the right
    fill = d.linear([(0, "#ff5030", 0), (0.55, "#ff6a40", 0.75), (1, "#fff4e0", 1)], x1=0, y1=0, x2=1, y2=0)
    core = d.linear([(0, "#ffffff", 0), (1, "#ffffff", 0.95)], x1=0, y1=0, x2=1, y2=0)
    return [path("M20 8 Q170 20 166 70 Q160 122 20 132 Q130 104 132 70 Q134 34 20 8 Z", fill=fill,
                 stroke="#ffe0c0", stroke_width=FX_OUTLINE, stroke_opacity=0.8),
            path("M40 22 Q152 34 150 70 Q148 106 40 118 Q138 96 140 70 Q142 44 40 22 Z", fill=core),
            sparks([(160, 40, 3), (164, 100, 3), (120, 14, 2.5), (172, 70, 2)], "#fff0d0")]


def dark_flame_field(d):
    flame = d.linear([(0, "#c040ff", 0.85), (0.5, "#5a10a0", 0.6), (1, "#1a0030", 0)], x1=0, y1=1, x2=0, y2=0)
    heart = d.linear([(0, "#f0c8ff", 0.8), (1, "#c040ff", 0)], x1=0, y1=1, x2=0, y2=0)
    floor = d.radial([(0, "#a030ff", 0.5), (1, "#3a0060", 0)])
    tongues, hearts = [], []
    for i in range(13):
        x = 6 + 30 * i
        top = 18 + (i * 37) % 34 if i % 2 == 0 else 34 + (i * 23) % 18
        tongues.append(path(f"M{x} 120 Q{x - 8} 92 {x + 4} 74 Q{x + 8} 60 {x + 12} {top} "
                            f"Q{x + 16} 60 {x + 22} 76 Q{x + 34} 96 {x + 28} 120 Z", fill=flame,
                            stroke="#e0a0ff", stroke_width=FX_OUTLINE * 0.75, stroke_opacity=0.6))
        hearts.append(path(f"M{x + 6} 120 Q{x + 4} 100 {x + 12} {top + 44} Q{x + 20} 100 {x + 18} 120 Z", fill=heart))
    return [ellipse(200, 118, 198, 12, floor), tongues, hearts,
            sparks([(60, 30, 3), (170, 44, 2.5), (250, 26, 3), (330, 40, 2.5), (110, 56, 2)], "#f0c8ff")]


def flame_strike(d):
    fire = d.linear([(0, "#fff0a0", 0.95), (0.35, "#ff9020", 0.85), (0.75, "#e0300a", 0.5), (1, "#a01000", 0)],
                    x1=0, y1=1, x2=0, y2=0)
    return [path("M0 170 Q10 120 30 110 Q40 60 70 40 Q70 90 96 80 Q110 20 150 4 Q140 70 180 56 Q200 20 236 14 "
                 "Q224 70 256 74 Q276 60 300 50 Q290 120 300 170 Z", fill=fire, stroke="#ffd080",
                 stroke_width=FX_OUTLINE, stroke_opacity=0.7),
            path("M30 168 Q60 120 90 130 Q130 80 170 110 Q210 70 250 110 Q276 100 296 120 L296 168 Z",
                 fill="#fff4c0", fill_opacity=0.6),
            sparks([(60, 30, 4), (190, 10, 4), (270, 40, 3), (120, 50, 3)], "#ffe080")]


def giant_aura(d):
    glow = d.radial([(0.45, "#ffd060", 0), (0.85, "#ffb020", 0.42), (1, "#d07a10", 0)], cx=0.5, cy=0.58, r=0.5)
    beam = d.linear([(0, "#ffe08a", 0.8), (1, "#ffb020", 0)], x1=0, y1=1, x2=0, y2=0)
    rocks = [path(p, fill="#a86a2a", stroke="#ffe08a", stroke_width=FX_OUTLINE)
             for p in ("M6 120 L14 104 L22 118 L16 130 Z", "M140 96 L150 84 L156 100 L146 108 Z",
                       "M26 60 L34 50 L40 62 L32 68 Z", "M120 48 L128 40 L134 52 L126 56 Z")]
    return [ellipse(80, 110, 78, 88, glow),
            g([path(p, fill=beam) for p in ("M14 186 L22 40 L30 186 Z", "M130 186 L138 30 L146 186 Z",
                                            "M40 190 L46 80 L52 190 Z", "M108 190 L114 70 L120 190 Z")]),
            rocks,
            ellipse(80, 186, 66, 12, "#ffc040", fill_opacity=0.3, stroke="#ffe08a", stroke_width=4,
                    stroke_opacity=0.85),
            path("M80 4 L86 18 L80 14 L74 18 Z", fill="#fff2c0")]


def void_wall(d):
    wall = d.linear([(0, "#2a0a4a", 0), (0.3, "#3a1070", 0.8), (0.55, "#1a0530", 0.95), (0.8, "#9a4aff", 0.85),
                     (1, "#e0c0ff", 0)], x1=0, y1=0, x2=1, y2=0)
    eyes = [g([ellipse(0, 0, 8, 12, "#0a0014", fill_opacity=0.85), ellipse(0, 1, 2.5, 5, "#e0c0ff", fill_opacity=0.9)],
              transform=f"translate({x} {y})") for x, y in ((40, 64), (36, 118))]
    return [path("M12 200 Q4 140 14 90 Q22 40 10 0 L80 0 Q70 50 78 100 Q88 150 80 200 Z", fill=wall),
            stroke_path("M66 190 Q58 150 68 100 Q74 56 66 10", "#f0dcff", 3),
            stroke_path("M54 180 Q48 150 56 110", "#f0dcff", 1.5, stroke_opacity=0.6),
            sparks([(30, 40, 4), (52, 90, 3), (26, 140, 3.5), (48, 176, 2.5)], "#c89aff"),
            eyes]


ART = {
    "fx/skill_cleave_arc": (180, 140, cleave_arc),
    "fx/skill_dark_flame_field": (400, 130, dark_flame_field),
    "fx/skill_flame_strike": (300, 170, flame_strike),
    "fx/skill_giant_aura": (160, 200, giant_aura),
    "fx/skill_void_wall": (90, 200, void_wall),
}

if __name__ == "__main__":
    write_all(ART, sys.argv[1] if len(sys.argv) > 1 else None)
