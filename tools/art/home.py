"""The art of the home screen: the three game-type cards, their lock, selection and complete
markers, the chooser plate, the difficulty board and arrows, the list board and the top strip.

Drawn in the look of the in-run panels (gold rims, dark plates, warm ink outlines); plain shapes
and gradients only, as nanosvg draws them. Run from the repository root:
    python3 tools/art/home.py
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(__file__))
import run_panels as rp  # noqa: E402
from svgkit import boxed_gradients  # noqa: E402
from run_panels import GOLD_RIM, INK, rr, svg  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "sprites", "ui")

CW, CH = 840, 500


def grad(gid, stops, vertical=True):
    x2, y2 = ("0%", "100%") if vertical else ("100%", "0%")
    s = "".join(f'<stop offset="{o}" stop-color="{c}"' + (f' stop-opacity="{a}"' if a is not None else "") + "/>"
                for o, c, a in stops)
    return f'<linearGradient id="{gid}" x1="0%" y1="0%" x2="{x2}" y2="{y2}">{s}</linearGradient>'


def glow(gid, colour, alpha=0.9):
    return (f'<radialGradient id="{gid}" cx="50%" cy="50%" r="50%"><stop offset="0" stop-color="{colour}" stop-opacity="{alpha}"/>'
            f'<stop offset="0.55" stop-color="{colour}" stop-opacity="{alpha * 0.35:.2f}"/>'
            f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>')


def ridge(y, amp, seed, w=CW, step=60):
    """A mountain line across the card, closed to the bottom."""
    pts = []
    for i in range(0, w + step, step):
        h = math.sin(i * 0.011 + seed) * amp + math.sin(i * 0.031 + seed * 2.3) * amp * 0.45
        pts.append((i, y - h))
    d = f"M0 {CH}" + "".join(f" L{x:.0f} {yy:.0f}" for x, yy in pts) + f" L{w} {CH} Z"
    return d


def scatter(n, x0, y0, w, h, seed):
    """n points spread over a box without a visible pattern (a fixed seed keeps the art stable)."""
    rnd = random.Random(seed)
    return [(x0 + rnd.random() * w, y0 + rnd.random() * h) for _ in range(n)]


def framed(defs, scene):
    """A card: the scene clipped to a rounded window by drawing the rim over its corners."""
    rim = (f'<path d="M0 0 L{CW} 0 L{CW} {CH} L0 {CH} Z {rr(14, 14, CW - 28, CH - 28, 30)}" fill="#120c14" fill-rule="evenodd"/>'
           f'<path d="{rr(6, 6, CW - 12, CH - 12, 36)}" fill="none" stroke="url(#gd)" stroke-width="12"/>'
           f'<path d="{rr(6, 6, CW - 12, CH - 12, 36)}" fill="none" stroke="{INK}" stroke-width="3"/>'
           f'<path d="{rr(18, 18, CW - 36, CH - 36, 28)}" fill="none" stroke="{INK}" stroke-width="2"/>'
           f'<path d="M0 0 L40 0 L0 40 Z M{CW} 0 L{CW - 40} 0 L{CW} 40 Z M0 {CH} L40 {CH} L0 {CH - 40} Z '
           f'M{CW} {CH} L{CW - 40} {CH} L{CW} {CH - 40} Z" fill="#000000" fill-opacity="0"/>')
    return svg(CW, CH, GOLD_RIM + defs, scene + rim + rp.studs(CW, CH, inset=26, r=8))


def card_normal():
    defs = (grad("sk", [(0, "#6fb6e8", None), (0.7, "#cfe8f0", None), (1, "#f4ecc8", None)]) + glow("sn", "#fff6c0")
            + grad("h1", [(0, "#7fbf5a", None), (1, "#4a8a3a", None)]) + grad("h2", [(0, "#5a9a40", None), (1, "#2f6a2a", None)]))
    body = (f'<rect x="0" y="0" width="{CW}" height="{CH}" fill="url(#sk)"/>'
            '<circle cx="640" cy="130" r="120" fill="url(#sn)"/><circle cx="640" cy="130" r="44" fill="#fff8d8"/>'
            '<g fill="#ffffff" fill-opacity="0.75"><ellipse cx="200" cy="110" rx="90" ry="22"/><ellipse cx="250" cy="94" rx="56" ry="26"/>'
            '<ellipse cx="470" cy="70" rx="70" ry="16"/></g>'
            f'<path d="{ridge(300, 40, 1.0)}" fill="#9cc4d8"/>'
            f'<path d="{ridge(360, 30, 2.2)}" fill="url(#h1)"/>'
            f'<path d="{ridge(420, 20, 4.1)}" fill="url(#h2)"/>')
    # a castle on the far hill and a few trees
    body += ('<g fill="#6a7a8a" stroke="#2a3040" stroke-width="2"><path d="M560 300 L560 250 L575 250 L575 262 L590 262 L590 250 '
             'L605 250 L605 300 Z"/><path d="M612 300 L612 228 L636 228 L636 300 Z"/><path d="M608 228 L624 200 L640 228 Z" fill="#b04030"/></g>')
    for x, y, s in ((120, 400, 1.0), (170, 410, 0.8), (720, 405, 0.9), (770, 415, 0.7)):
        body += (f'<g transform="translate({x} {y}) scale({s})"><path d="M-4 0 L4 0 L4 30 L-4 30 Z" fill="#5a3a20"/>'
                 '<circle cx="0" cy="-10" r="26" fill="#3a7a30" stroke="#1f3f1a" stroke-width="3"/></g>')
    return framed(defs, body)


def card_hard():
    defs = (grad("sk", [(0, "#3a0e16", None), (0.6, "#a02a1a", None), (1, "#f08a3a", None)]) + glow("mn", "#ff6a3a")
            + grad("h1", [(0, "#4a1a1a", None), (1, "#2a0c0e", None)]))
    body = (f'<rect x="0" y="0" width="{CW}" height="{CH}" fill="url(#sk)"/>'
            '<circle cx="210" cy="150" r="130" fill="url(#mn)"/><circle cx="210" cy="150" r="54" fill="#ffc080" stroke="#7a2010" stroke-width="3"/>'
            f'<path d="{ridge(280, 70, 0.4, step=40)}" fill="#5a1c1c"/>'
            f'<path d="{ridge(360, 40, 3.3, step=40)}" fill="url(#h1)"/>'
            f'<path d="{ridge(430, 16, 5.0)}" fill="#160608"/>')
    # broken spears on the ridge, embers in the air
    for x in (520, 560, 610, 700):
        body += f'<path d="M{x} 430 L{x + 16} 330" stroke="#160608" stroke-width="7" stroke-linecap="round"/>'
        body += f'<path d="M{x + 16} 330 L{x + 10} 312 L{x + 26} 326 Z" fill="#160608"/>'
    for i, (x, y) in enumerate(scatter(14, 60, 60, 720, 280, 3)):
        body += f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{3 + i % 3}" fill="#ffb060" fill-opacity="0.8"/>'
    return framed(defs, body)


def card_omen():
    defs = (grad("sk", [(0, "#0c0a20", None), (0.6, "#3a1a5a", None), (1, "#7a3a8a", None)]) + glow("ey", "#c070ff")
            + grad("h1", [(0, "#2a1a3a", None), (1, "#120a1a", None)]))
    body = (f'<rect x="0" y="0" width="{CW}" height="{CH}" fill="url(#sk)"/>'
            '<circle cx="560" cy="150" r="150" fill="url(#ey)"/>'
            # the omen: an eye in the sky
            '<path d="M460 150 Q560 70 660 150 Q560 230 460 150 Z" fill="#e8d0ff" stroke="#2a0a3a" stroke-width="4"/>'
            '<circle cx="560" cy="150" r="34" fill="#8a1a6a" stroke="#2a0a3a" stroke-width="3"/>'
            '<path d="M556 124 L564 124 L566 176 L554 176 Z" fill="#12041a"/>')
    for x, y in scatter(24, 40, 30, 760, 230, 7):
        body += f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{1.5 + (x + y) % 2:.1f}" fill="#ffffff" fill-opacity="0.7"/>'
    body += (f'<path d="{ridge(340, 30, 1.7)}" fill="#3a2450"/>'
             f'<path d="{ridge(410, 22, 2.9)}" fill="url(#h1)"/>')
    # dead trees
    for x, s in ((140, 1.0), (230, 0.7), (700, 0.9)):
        body += (f'<g transform="translate({x} 420) scale({s})" stroke="#0a0610" stroke-width="8" stroke-linecap="round" fill="none">'
                 '<path d="M0 0 L0 -110"/><path d="M0 -60 L-34 -96"/><path d="M0 -80 L30 -120"/><path d="M-20 -80 L-34 -70"/></g>')
    return framed(defs, body)


def card_band():
    defs = grad("bd", [(0, "#0a0810", 0.0), (0.12, "#0a0810", 0.7), (0.88, "#0a0810", 0.7), (1, "#0a0810", 0.0)], vertical=False)
    return svg(520, 120, defs, f'<path d="{rr(0, 10, 520, 100, 20)}" fill="url(#bd)"/>'
                               '<path d="M40 104 L480 104" stroke="#f0c040" stroke-opacity="0.7" stroke-width="3" stroke-linecap="round"/>')


def card_lock():
    body = (f'<path d="{rr(14, 14, CW - 28, CH - 28, 30)}" fill="#0a0810" fill-opacity="0.66"/>'
            # padlock
            '<path d="M380 210 L380 170 Q380 120 420 120 Q460 120 460 170 L460 210" fill="none" stroke="#c8b080" stroke-width="16"/>'
            '<path d="M380 210 L380 170 Q380 120 420 120 Q460 120 460 170 L460 210" fill="none" stroke="#3a2c18" stroke-width="4"/>'
            f'<path d="{rr(350, 200, 140, 110, 16)}" fill="url(#gd)" stroke="{INK}" stroke-width="4"/>'
            '<circle cx="420" cy="245" r="14" fill="#2a2018"/><path d="M414 250 L426 250 L430 284 L410 284 Z" fill="#2a2018"/>')
    return svg(CW, CH, GOLD_RIM, body)


def card_selected():
    w, h = CW + 16, CH + 16
    defs = grad("sl", [(0, "#fff2a0", None), (0.5, "#f0c040", None), (1, "#c08010", None)])
    return svg(w, h, defs, f'<path d="{rr(4, 4, w - 8, h - 8, 40)}" fill="none" stroke="#fff2a0" stroke-opacity="0.35" stroke-width="8"/>'
                           f'<path d="{rr(10, 10, w - 20, h - 20, 36)}" fill="none" stroke="url(#sl)" stroke-width="10"/>'
                           f'<path d="M{w / 2 - 30} 4 L{w / 2} 30 L{w / 2 + 30} 4 Z" fill="#f0c040" stroke="{INK}" stroke-width="3"/>')


def complete():
    defs = ('<radialGradient id="cp" cx="40%" cy="35%" r="70%"><stop offset="0" stop-color="#fff2a8"/>'
            '<stop offset="0.6" stop-color="#f0c040"/><stop offset="1" stop-color="#a06a10"/></radialGradient>')
    body = ""
    # two laurel branches round the medal, from its foot up either side
    for start in (240, -60):
        for k in range(6):
            a = start - k * 24 if start > 0 else start + k * 24
            x = 75 + math.cos(math.radians(a)) * 58
            y = 78 - math.sin(math.radians(a)) * 58
            body += (f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="8" ry="17" transform="rotate({-a} {x:.1f} {y:.1f})" '
                     f'fill="#4a9a3a" stroke="#1f3f1a" stroke-width="2"/>')
    from svgkit import star_pts, poly_d
    body += ('<circle cx="75" cy="75" r="44" fill="url(#cp)" stroke="#5a3a08" stroke-width="4"/>'
             f'<path d="{poly_d(star_pts(75, 75, 30, 13))}" fill="#fff8d8" stroke="#7a4a08" stroke-width="3" stroke-linejoin="round"/>')
    return svg(150, 150, defs, body)


def mode_plate():
    w, h = 800, 440
    defs = grad("mp", [(0, "#3a2c3a", None), (1, "#1c141e", None)])
    body = (f'<path d="{rr(6, 6, w - 12, h - 12, 40)}" fill="url(#gd)" stroke="{INK}" stroke-width="4"/>'
            f'<path d="{rr(22, 22, w - 44, h - 44, 30)}" fill="url(#mp)" stroke="#5a4a30" stroke-width="3"/>'
            f'<path d="{rr(26, 330, w - 52, 84, 22)}" fill="#0a0810" fill-opacity="0.6"/>'
            f'<path d="M{w - 60} 352 L{w - 36} 372 L{w - 60} 392 Z" fill="#f0c040" stroke="#5a4010" stroke-width="2"/>')
    return svg(w, h, GOLD_RIM + defs, body + rp.studs(w, h, inset=20, r=8))


def difficulty_board():
    w, h = 800, 320
    return rp.dark_board(w, h).replace(f'M{w / 2 - 200} 126 L{w / 2 + 200} 126', f'M{w / 2 - 200} 92 L{w / 2 + 200} 92') \
        .replace(f'cx="{w / 2}" cy="126"', f'cx="{w / 2}" cy="92"')


def arrow(direction):
    w, h = 110, 130
    defs = grad("ar", [(0, "#fff2a0", None), (0.5, "#f0c040", None), (1, "#a06a10", None)])
    if direction < 0:
        pts = "M86 14 L20 65 L86 116 L86 88 L58 65 L86 42 Z"
    else:
        pts = "M24 14 L90 65 L24 116 L24 88 L52 65 L24 42 Z"
    return svg(w, h, defs, f'<path d="{pts}" fill="url(#ar)" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>')


def list_board():
    return rp.dark_board(960, 820)


def topbar():
    w, h = 780, 100
    defs = grad("tb", [(0, "#0a0810", 0.0), (0.08, "#0a0810", 0.72), (1, "#0a0810", 0.72)], vertical=False)
    return svg(w, h, defs, f'<path d="M0 6 L{w - 40} 6 Q{w} 6 {w} 46 L{w} 54 Q{w} 94 {w - 40} 94 L0 94 Z" fill="url(#tb)"/>'
                           f'<path d="M40 90 L{w - 40} 90" stroke="#f0c040" stroke-opacity="0.6" stroke-width="3" stroke-linecap="round"/>')


SPRITES = {
    "home_card_normal": card_normal,
    "home_card_hard": card_hard,
    "home_card_omen": card_omen,
    "home_card_band": card_band,
    "home_card_lock": card_lock,
    "home_card_selected": card_selected,
    "home_complete": complete,
    "home_mode_plate": mode_plate,
    "home_difficulty_board": difficulty_board,
    "home_arrow_left": lambda: arrow(-1),
    "home_arrow_right": lambda: arrow(1),
    "home_list_board": list_board,
    "home_topbar": topbar,
}

if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, draw in SPRITES.items():
        with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(boxed_gradients(draw()))
