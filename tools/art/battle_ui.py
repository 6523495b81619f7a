"""The battle screen's own pieces: the top bar and its buttons, the item buttons and the banana, the
omen card, the advert card, the loading bar, and the level editor's brush tiles.

Same look as the other panels (warm ink outlines, gold rims, dark plum plates), with the shared
colours of svgkit.py. Run from the repository root:
    python3 tools/art/battle_ui.py
"""
import hashlib
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))

from svgkit import (GOLD, GOLD_DARK, GOLD_LIGHT, PARCHMENT, PLATE_BOTTOM, PLATE_TOP, SHINE, STUD, UI_INK,  # noqa: E402
                    UI_OUTLINE, Doc, circle, dark, ellipse, g, light, path, rect, rounded_d, smooth_closed,
                    star_pts, poly_d, stroke_path)

SPRITES = os.path.join(os.path.dirname(__file__), "..", "..", "content", "sprites")


def shine_bar(x0, x1, y, width=6, opacity=0.3):
    return stroke_path(f"M{x0} {y} L{x1} {y}", SHINE, width, stroke_opacity=opacity)


# ---------------------------------------------------------------- top bar

def topbar_back(d):
    w, h = 1920, 150
    fill = d.linear([(0, "#2b2233", 0.94), (0.8, "#1e1726", 0.8), (1, "#1a1420", 0.72)])
    edge = f"M0 0 L{w} 0 L{w} 116 Q{w} 140 {w - 24} 140 L24 140 Q0 140 0 116 Z"
    return [path(edge, fill=fill),
            stroke_path(f"M0 141 L{w} 141", UI_INK, 4, stroke_opacity=0.8),
            stroke_path(f"M28 134 L{w - 28} 134", GOLD, 4, stroke_opacity=0.85),
            shine_bar(40, w - 40, 8, 4, 0.08),
            [circle(x, 134, 7, STUD, stroke=GOLD_DARK, stroke_width=2) for x in (28, w - 28)]]


def topbar_button(d):
    fill = d.linear([(0, PLATE_TOP), (1, PLATE_BOTTOM)])
    return [rect(3, 3, 144, 104, fill, rx=24, stroke=UI_INK, stroke_width=UI_OUTLINE),
            rect(9, 9, 132, 92, "none", rx=19, stroke=GOLD, stroke_width=3, stroke_opacity=0.75),
            rect(20, 15, 110, 18, SHINE, rx=9, fill_opacity=0.14),
            stroke_path("M30 95 L120 95", "#000000", 3, stroke_opacity=0.25)]


# ---------------------------------------------------------------- item buttons

def item_button(d):
    fill = d.radial([(0, light(PLATE_TOP, 0.12)), (1, PLATE_BOTTOM)], cx=0.5, cy=0.38, r=0.62)
    return [circle(75, 75, 70, fill, stroke=UI_INK, stroke_width=UI_OUTLINE + 1),
            circle(75, 75, 62, "none", stroke=GOLD, stroke_width=4, stroke_opacity=0.85),
            [circle(75 + 62 * math.cos(math.radians(a)), 75 + 62 * math.sin(math.radians(a)), 4.5, STUD,
                    stroke=GOLD_DARK, stroke_width=1.5) for a in (45, 135, 225, 315)],
            ellipse(75, 38, 38, 12, SHINE, fill_opacity=0.13)]


def item_banana(d):
    peel = d.linear([(0, "#fff2a0"), (0.6, "#f4cf4a"), (1, "#d69a22")], x1=0, y1=0, x2=1, y2=1)
    body = "M24 28 C16 62 30 88 62 92 C82 94 96 86 100 72 C84 80 64 78 50 66 C38 54 34 40 36 26 Z"
    return [path(body, fill=peel, stroke=UI_INK, stroke_width=UI_OUTLINE, stroke_linejoin="round"),
            path("M100 72 C84 80 64 78 50 66 C60 80 80 86 100 72 Z", fill=dark("#d69a22", 0.15), fill_opacity=0.7),
            stroke_path("M31 42 C32 60 42 74 60 82", SHINE, 4.5, stroke_opacity=0.6),
            path("M23 30 L27 16 L38 18 L36 28 Z", fill="#6b4a22", stroke=UI_INK, stroke_width=3, stroke_linejoin="round"),
            circle(99, 73, 3.5, "#5a3a16")]


# ---------------------------------------------------------------- omen card

def omen_card(d):
    w, h = 440, 620
    bg = d.linear([(0, "#4a1f3c"), (0.55, "#2c1226"), (1, "#1c0d1a")])
    glow = d.radial([(0, "#ff6a4a", 0.55), (0.55, "#b0233a", 0.3), (1, "#4a1f3c", 0)])
    iris = d.radial([(0, "#ffd27a"), (0.45, "#ff6a3a"), (1, "#8a1426")])
    band = d.linear([(0, "#7a2f4a"), (1, "#3a1228")])
    bronze = "#c9904a"
    eye = "M96 330 Q220 226 344 330 Q220 434 96 330 Z"
    thorns = []
    for i in range(14):
        a = math.radians(i * 360 / 14 + 8)
        r0, r1 = 118, 150 + (i % 2) * 18
        x0, y0 = 220 + r0 * math.cos(a), 330 + r0 * math.sin(a) * 0.92
        thorns.append(path(poly_d([(x0 + 7 * math.sin(a), y0 - 7 * math.cos(a)),
                                   (220 + r1 * math.cos(a), 330 + r1 * math.sin(a) * 0.92),
                                   (x0 - 7 * math.sin(a), y0 + 7 * math.cos(a))]),
                           fill="#e0563f", fill_opacity=0.22))
    return [rect(6, 6, w - 12, h - 12, bg, rx=34, stroke=UI_INK, stroke_width=6),
            rect(20, 20, w - 40, h - 40, "none", rx=26, stroke=bronze, stroke_width=4, stroke_opacity=0.85),
            rect(32, 32, w - 64, h - 64, "none", rx=20, stroke=bronze, stroke_width=1.5, stroke_opacity=0.45),
            # the name plaque
            path(rounded_d(52, 66, w - 104, 88, 18), fill=band, stroke=UI_INK, stroke_width=3),
            stroke_path(f"M72 78 L{w - 72} 78", SHINE, 4, stroke_opacity=0.15),
            path(poly_d([(40, 110), (52, 96), (52, 124)]), fill=bronze),
            path(poly_d([(w - 40, 110), (w - 52, 96), (w - 52, 124)]), fill=bronze),
            # the watching eye, faint behind the text
            circle(220, 330, 170, glow),
            thorns,
            path(eye, fill="#1a0812", fill_opacity=0.6, stroke="#e0563f", stroke_opacity=0.55, stroke_width=3),
            circle(220, 330, 62, iris, fill_opacity=0.4),
            ellipse(220, 330, 12, 50, "#1a0812", fill_opacity=0.55),
            # small eyes top and bottom
            [g([path("M-24 0 Q0 -16 24 0 Q0 16 -24 0 Z", fill="#2a0f1f", stroke=bronze, stroke_width=2.5),
                circle(0, 0, 7, "#e0563f"), ellipse(0, 0, 2, 6, "#1a0812")], transform=f"translate(220 {y})")
             for y in (40, 578)]]


# ---------------------------------------------------------------- advert card

def advert_card(d):
    """A bright stand-in advert; the frame ring is drawn last and hides the scene's corners."""
    w, h = 1040, 680
    sky = d.linear([(0, "#23264f"), (0.55, "#6b3f6e"), (1, "#e08a5a")])
    ground = d.linear([(0, "#4f7a3a"), (1, "#2c4424")])
    gold = d.linear([(0, GOLD_LIGHT), (0.5, "#e2a93f"), (1, GOLD_DARK)])
    sun = d.radial([(0, "#ffe8a0"), (0.7, "#f7c46a"), (1, "#f7a04a", 0)])
    hero = [ellipse(190, 566, 70, 12, "#1d2a18", fill_opacity=0.5),
            path(rounded_d(160, 470, 24, 90, 8), fill="#3a3a4a", stroke=UI_INK, stroke_width=3),
            path(rounded_d(198, 470, 24, 90, 8), fill="#3a3a4a", stroke=UI_INK, stroke_width=3),
            path(rounded_d(150, 546, 42, 18, 6), fill="#5b3a22", stroke=UI_INK, stroke_width=3),
            path(rounded_d(192, 546, 42, 18, 6), fill="#5b3a22", stroke=UI_INK, stroke_width=3),
            path("M140 370 L240 370 L252 490 L128 490 Z", fill="#a32d38", stroke=UI_INK, stroke_width=4,
                 stroke_linejoin="round"),
            path("M142 374 L238 374 L241 398 L139 398 Z", fill="#d0525a"),
            path(rounded_d(128, 470, 124, 16, 4), fill="#e2a93f", stroke=UI_INK, stroke_width=3),
            circle(118, 430, 44, "#e2a93f", stroke=UI_INK, stroke_width=4),
            circle(118, 430, 34, "#8e2430"),
            path(poly_d(star_pts(118, 432, 26, 11)), fill=PARCHMENT),
            circle(190, 330, 40, "#f0c9a0", stroke=UI_INK, stroke_width=4),
            path("M150 322 C150 282 230 282 230 322 Z", fill="#b7b9c6", stroke=UI_INK, stroke_width=4),
            path(rounded_d(186, 266, 8, 24, 4), fill="#a32d38"),
            circle(176, 336, 5, UI_INK), circle(204, 336, 5, UI_INK),
            stroke_path("M178 352 Q190 362 202 352", "#8a4a30", 4),
            path("M236 386 L262 330 L280 338 L256 396 Z", fill="#f0c9a0", stroke=UI_INK, stroke_width=3,
                 stroke_linejoin="round"),
            g([path("M262 320 L262 172 L271 140 L280 172 L280 320 Z", fill="#e7e9f2", stroke=UI_INK, stroke_width=3),
               stroke_path("M271 176 L271 312", SHINE, 4, stroke_opacity=0.7),
               path(rounded_d(240, 316, 62, 14, 6), fill="#e2a93f", stroke=UI_INK, stroke_width=3),
               path(rounded_d(265, 330, 12, 34, 3), fill="#5b3a22", stroke=UI_INK, stroke_width=2)],
              transform="rotate(24 270 320)")]
    tower = [path("M860 420 L860 318 L852 318 L852 284 L866 284 L866 296 L883 296 L883 284 L897 284 L897 296 "
                  "L914 296 L914 284 L928 284 L928 318 L920 318 L920 420 Z", fill="#2a2140"),
             path(rounded_d(882, 340, 16, 24, 8), fill="#f7c46a")]
    stones = [ellipse(x, y, rx, ry, "#7b6a55", stroke=dark("#7b6a55", 0.4), stroke_width=2)
              for x, y, rx, ry in ((290, 590, 34, 10), (420, 598, 30, 9), (550, 592, 34, 10), (680, 600, 30, 9),
                                   (810, 592, 34, 10))]
    ring = rounded_d(0, 0, w, h, 40) + " " + rounded_d(16, 16, w - 32, h - 32, 30)
    return [rect(16, 16, w - 32, h - 32, sky),
            [circle(x, y, r, "#fff4d8", fill_opacity=0.8)
             for x, y, r in ((420, 60, 3), (520, 110, 2), (760, 52, 3), (900, 120, 2), (330, 130, 2), (980, 70, 2))],
            circle(700, 430, 140, sun),
            path("M16 430 L140 360 L250 410 L380 330 L520 400 L640 340 L780 410 L900 350 L1024 400 L1024 664 "
                 "L16 664 Z", fill="#3b2d55"),
            tower,
            path("M16 500 C200 460 360 520 520 490 C700 455 860 510 1024 480 L1024 664 L16 664 Z", fill="#35563a"),
            rect(16, 560, w - 32, 104, ground),
            stroke_path("M16 560 L1024 560", "#8fbf5c", 6, stroke_linecap="butt"),
            stones, hero,
            path("M330 110 L950 110 L930 190 L950 270 L330 270 L350 190 Z", fill="#1b1733", fill_opacity=0.72),
            path("M330 110 L950 110 L946 126 L334 126 Z", fill="#e2a93f", fill_opacity=0.9),
            path("M334 254 L946 254 L950 270 L330 270 Z", fill="#e2a93f", fill_opacity=0.9),
            # the frame: a gold ring with a dark inner lip, over the scene's square corners
            path(ring, fill=gold, fill_rule="evenodd"),
            path(rounded_d(16, 16, w - 32, h - 32, 30), fill="none", stroke="#5b3a22", stroke_width=6),
            path(rounded_d(2, 2, w - 4, h - 4, 39), fill="none", stroke=UI_INK, stroke_width=4),
            path(rounded_d(12, 14, 108, 50, 12), fill=PARCHMENT, stroke=GOLD_DARK, stroke_width=3)]


# ---------------------------------------------------------------- loading bar

def loading_bar_back(d):
    fill = d.linear([(0, PLATE_BOTTOM), (1, PLATE_TOP)])
    return [path(rounded_d(2, 2, 996, 32, 16), fill=fill, stroke=UI_INK, stroke_width=3),
            path(rounded_d(6, 6, 988, 24, 12), fill="none", stroke=GOLD, stroke_width=1.5, stroke_opacity=0.6)]


def loading_bar_fill(d):
    # cropped from the left as it fills, so the right end is the only one always seen round
    fill = d.linear([(0, GOLD_LIGHT), (0.55, "#f0bf3a"), (1, "#c08a22")])
    return [path(rounded_d(0, 0, 992, 28, 14), fill=fill),
            shine_bar(14, 978, 8, 5, 0.45),
            stroke_path("M14 23 L978 23", GOLD_DARK, 2, stroke_opacity=0.5)]


# ---------------------------------------------------------------- level editor brushes

def brush_ground(d):
    soil = d.linear([(0, "#c9a77a"), (1, "#8a6a48")])
    return [path(rounded_d(2, 2, 92, 92, 8), fill=soil),
            path("M2 28 Q14 20 24 28 T48 28 T72 28 T94 28 V10 Q94 2 86 2 H10 Q2 2 2 10 Z", fill="#6ab04c"),
            stroke_path("M2 28 Q14 20 24 28 T48 28 T72 28 T94 28", "#3f7a2e", 3),
            [ellipse(x, y, r * 1.4, r, "#a8a59a", stroke="#5e5a50", stroke_width=1.5)
             for x, y, r in ((24, 54, 5), (66, 48, 3.5), (50, 76, 6), (80, 72, 3))],
            path(rounded_d(2, 2, 92, 92, 8), fill="none", stroke=UI_INK, stroke_width=UI_OUTLINE)]


def brush_next_level(d):
    glow = d.radial([(0, "#fff7c2"), (1, "#e0a21a")], cx=0.5, cy=0.55, r=0.5)
    return [path(rounded_d(2, 2, 92, 92, 10), fill="#3b2c0c"),
            path("M20 90 V40 Q20 12 48 12 Q76 12 76 40 V90 Z", fill="#7a5a1c", stroke=UI_INK, stroke_width=3),
            path("M28 90 V42 Q28 20 48 20 Q68 20 68 42 V90 Z", fill=glow),
            path("M34 56 H50 V45 L66 60 L50 75 V64 H34 Z", fill="#5a3c00", stroke=UI_INK, stroke_width=2,
                 stroke_linejoin="round"),
            path(rounded_d(2, 2, 92, 92, 10), fill="none", stroke=GOLD, stroke_width=UI_OUTLINE)]


ART = {
    "ui/topbar_back": (1920, 150, topbar_back),
    "ui/topbar_button": (150, 110, topbar_button),
    "ui/item_button": (150, 150, item_button),
    "ui/item_banana": (110, 110, item_banana),
    "ui/omen_card": (440, 620, omen_card),
    "ui/advert_card": (1040, 680, advert_card),
    "ui/loading_bar_back": (1000, 36, loading_bar_back),
    "ui/loading_bar_fill": (992, 28, loading_bar_fill),
    "level/Ground": (96, 96, brush_ground),
    "level/NextLevel": (96, 96, brush_next_level),
}


def write_all(art, only=None):
    for name, (w, h, draw) in art.items():
        if only and only not in name:
            continue
        doc = Doc(w, h, "b" + hashlib.md5(name.encode()).hexdigest()[:5] + "_")
        doc.add(draw(doc))
        with open(os.path.join(SPRITES, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(doc.text())


if __name__ == "__main__":
    write_all(ART, sys.argv[1] if len(sys.argv) > 1 else None)
