"""The art of seeded runs on the home screen: the seed entry board, its number plate and digit
keys, the small seed button beside the top strip and the daily-run button.

Drawn in the look of the home boards (gold rims, dark plum plates, warm ink outlines); plain
shapes and gradients only, as nanosvg draws them. Run from the repository root:
    python3 tools/art/seed.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import run_panels as rp  # noqa: E402
from run_panels import GOLD_RIM, INK, rr, svg  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "sprites", "ui")


def grad(gid, top, bottom):
    return (f'<linearGradient id="{gid}" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')


def sprout(cx, cy, s):
    """A seedling: the mark of a seed, two leaves on a bent stem."""
    return (f'<g transform="translate({cx} {cy}) scale({s})">'
            '<path d="M0 22 Q-2 6 0 -6" fill="none" stroke="#2f5a20" stroke-width="5" stroke-linecap="round"/>'
            '<path d="M0 -4 Q-22 -6 -24 -24 Q-4 -24 0 -4 Z" fill="#7fc05a" stroke="#1f3f1a" stroke-width="2.5"/>'
            '<path d="M0 -8 Q18 -12 22 -30 Q4 -30 0 -8 Z" fill="#9ad070" stroke="#1f3f1a" stroke-width="2.5"/>'
            '<ellipse cx="0" cy="24" rx="14" ry="6" fill="#7a5030" stroke="#3a2410" stroke-width="2"/></g>')


def board():
    w, h = 820, 960
    base = rp.dark_board(w, h)
    # the title's rule sits higher on this tall board
    return base.replace(f'M{w / 2 - 200} 126 L{w / 2 + 200} 126', f'M{w / 2 - 200} 112 L{w / 2 + 200} 112') \
        .replace(f'cx="{w / 2}" cy="126"', f'cx="{w / 2}" cy="112"')


def display():
    w, h = 700, 112
    defs = grad("dp", "#0a0810", "#20162a")
    body = (f'<path d="{rr(3, 3, w - 6, h - 6, 22)}" fill="url(#gd)" stroke="{INK}" stroke-width="3"/>'
            f'<path d="{rr(12, 12, w - 24, h - 24, 16)}" fill="url(#dp)" stroke="#5a4a30" stroke-width="2"/>'
            f'<path d="M36 {h - 26} L{w - 36} {h - 26}" stroke="#f0c040" stroke-opacity="0.35" stroke-width="2" '
            'stroke-dasharray="10 8"/>')
    return svg(w, h, GOLD_RIM + defs, body)


def key(top, bottom, rim="#a08a60"):
    w, h = 190, 108
    defs = grad("ky", top, bottom)
    body = (f'<path d="{rr(4, 8, w - 8, h - 12, 20)}" fill="#0a0810" fill-opacity="0.5"/>'
            f'<path d="{rr(4, 4, w - 8, h - 12, 20)}" fill="url(#ky)" stroke="{INK}" stroke-width="3"/>'
            f'<path d="{rr(10, 10, w - 20, h - 24, 14)}" fill="none" stroke="{rim}" stroke-width="2" stroke-opacity="0.7"/>'
            f'<path d="M30 18 L{w - 30} 18" stroke="#ffffff" stroke-opacity="0.3" stroke-width="5" stroke-linecap="round"/>')
    return svg(w, h, defs, body)


def seed_button():
    # A tab that hangs left of the top strip: dark like it, with a gold edge and the seedling.
    w, h = 180, 88
    defs = grad("sb", "#3a2c3a", "#1c141e")
    body = (f'<path d="{rr(3, 3, w - 6, h - 6, 30)}" fill="url(#gd)" stroke="{INK}" stroke-width="3"/>'
            f'<path d="{rr(10, 10, w - 20, h - 20, 24)}" fill="url(#sb)" stroke="#5a4a30" stroke-width="2"/>'
            + sprout(40, h / 2, 0.95))
    return svg(w, h, GOLD_RIM + defs, body)


def daily_button():
    # A warm plate with a small sun in its corner: the day's run.
    w, h = 300, 150
    defs = (grad("db", "#c0602a", "#6a2a18")
            + '<radialGradient id="ds" cx="50%" cy="50%" r="50%"><stop offset="0" stop-color="#fff2a0"/>'
              '<stop offset="0.6" stop-color="#f0c040"/><stop offset="1" stop-color="#c08010"/></radialGradient>')
    cx, cy = 34, 42
    rays = ""
    for k in range(8):
        a = math.radians(45 * k)
        x1, y1 = cx + math.cos(a) * 13, cy + math.sin(a) * 13
        x2, y2 = cx + math.cos(a) * 19, cy + math.sin(a) * 19
        rays += f'<path d="M{x1:.1f} {y1:.1f} L{x2:.1f} {y2:.1f}" stroke="#f0c040" stroke-width="4" stroke-linecap="round"/>'
    body = (f'<path d="{rr(4, 10, w - 8, h - 14, 34)}" fill="#0a0810" fill-opacity="0.45"/>'
            f'<path d="{rr(4, 4, w - 8, h - 14, 34)}" fill="url(#gd)" stroke="{INK}" stroke-width="3"/>'
            f'<path d="{rr(12, 12, w - 24, h - 30, 28)}" fill="url(#db)" stroke="#5a3010" stroke-width="2"/>'
            f'<path d="M40 24 L{w - 40} 24" stroke="#ffffff" stroke-opacity="0.3" stroke-width="6" stroke-linecap="round"/>'
            + rays + f'<circle cx="{cx}" cy="{cy}" r="9" fill="url(#ds)" stroke="#7a4a08" stroke-width="2"/>'
            f'<path d="M60 {h - 46} L{w - 60} {h - 46}" stroke="#f0c040" stroke-opacity="0.45" stroke-width="2" stroke-linecap="round"/>')
    return svg(w, h, GOLD_RIM + defs, body + rp.studs(w, h - 8, inset=22, r=6))


SPRITES = {
    "seed_board": board,
    "seed_display": display,
    "seed_key": lambda: key("#5a4a6a", "#2a2034"),
    "seed_key_action": lambda: key("#8a5a2a", "#4a2c14", rim="#f0c040"),
    "home_seed_button": seed_button,
    "home_daily_button": daily_button,
}

if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, draw in SPRITES.items():
        with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(draw())
