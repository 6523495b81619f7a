"""The art of the run's stops: the bonfire's rest window, the merchant's shop, the item bar, the
item description and the two-button notice.

Drawn in the look of the other in-run panels (gold-rimmed parchment, dark plates, warm ink
outlines) with the shapes run_panels.py uses; plain shapes and gradients only, as nanosvg draws
them. Run from the repository root:
    python3 tools/art/stop_panels.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from run_panels import INK, GOLD_RIM, OUT, parchment_panel, plate, rr, studs, svg  # noqa: E402
from svgkit import boxed_gradients  # noqa: E402


def flame(cx, cy, s):
    """A small camp flame centred at (cx, cy), s pixels tall."""
    h = s / 2
    outer = (f"M{cx} {cy - h} Q{cx + h * 0.9} {cy - h * 0.1} {cx + h * 0.55} {cy + h * 0.55} "
             f"Q{cx} {cy + h * 0.95} {cx - h * 0.55} {cy + h * 0.55} Q{cx - h * 0.9} {cy - h * 0.1} {cx} {cy - h} Z")
    inner = (f"M{cx} {cy - h * 0.35} Q{cx + h * 0.45} {cy + h * 0.15} {cx + h * 0.25} {cy + h * 0.5} "
             f"Q{cx} {cy + h * 0.7} {cx - h * 0.25} {cy + h * 0.5} Q{cx - h * 0.45} {cy + h * 0.15} {cx} {cy - h * 0.35} Z")
    logs = (f'<path d="M{cx - h * 0.8} {cy + h * 0.9} L{cx + h * 0.8} {cy + h * 0.6}" stroke="#6a3a18" stroke-width="{s * 0.1}" stroke-linecap="round"/>'
            f'<path d="M{cx - h * 0.8} {cy + h * 0.6} L{cx + h * 0.8} {cy + h * 0.9}" stroke="#4a2810" stroke-width="{s * 0.1}" stroke-linecap="round"/>')
    return (logs + f'<path d="{outer}" fill="#f07820" stroke="{INK}" stroke-width="2"/>'
            f'<path d="{inner}" fill="#ffd860"/>')


def rest_choice():
    w, h = 900, 92
    defs = ('<linearGradient id="rc" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#fff4dc"/>'
            '<stop offset="1" stop-color="#e8c890"/></linearGradient>'
            '<radialGradient id="rg" cx="50%" cy="50%" r="50%"><stop offset="0" stop-color="#ffd070"/>'
            '<stop offset="1" stop-color="#c05010"/></radialGradient>')
    body = (f'<path d="{rr(3, 3, w - 6, h - 6, 24)}" fill="url(#rc)" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M40 16 L{w - 40} 16" stroke="#ffffff" stroke-opacity="0.6" stroke-width="5" stroke-linecap="round"/>'
            f'<circle cx="52" cy="{h / 2}" r="33" fill="url(#rg)" stroke="{INK}" stroke-width="3"/>'
            + flame(52, h / 2 - 2, 42))
    return svg(w, h, defs, body)


def rest_points():
    w, h = 380, 84
    p = plate(w, h, r=40)
    return p.replace("</svg>", flame(46, h / 2, 54) + "</svg>")


def shop_slot():
    w, h = 420, 600
    defs = GOLD_RIM + ('<linearGradient id="sk" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#3a2c3a"/>'
                       '<stop offset="1" stop-color="#1c141e"/></linearGradient>'
                       '<radialGradient id="sg" cx="50%" cy="50%" r="50%"><stop offset="0" stop-color="#f6e0a0" stop-opacity="0.55"/>'
                       '<stop offset="1" stop-color="#f6e0a0" stop-opacity="0"/></radialGradient>')
    body = (f'<path d="{rr(4, 4, w - 8, h - 8, 30)}" fill="url(#gd)" stroke="{INK}" stroke-width="4"/>'
            f'<path d="{rr(20, 20, w - 40, h - 40, 22)}" fill="url(#sk)" stroke="#5a4a30" stroke-width="3"/>'
            f'<circle cx="{w / 2}" cy="150" r="110" fill="url(#sg)"/>'
            f'<circle cx="{w / 2}" cy="150" r="96" fill="none" stroke="#a08a60" stroke-width="3" stroke-dasharray="10 8"/>'
            f'<path d="{rr(60, h - 110, w - 120, 72, 36)}" fill="#0a0810" fill-opacity="0.6" stroke="#f0c040" stroke-width="3"/>')
    return svg(w, h, defs, body + studs(w, h, inset=34, r=7))


def sold_out():
    w, h = 300, 150
    body = (f'<path d="{rr(8, 8, w - 16, h - 16, 20)}" fill="#a02020" fill-opacity="0.18" stroke="#b02020" stroke-width="8"/>'
            f'<path d="{rr(22, 22, w - 44, h - 44, 12)}" fill="none" stroke="#b02020" stroke-width="3"/>')
    return svg(w, h, "", body)


def item_bar():
    w, h = 11 * 58 + 24, 3 * 58 + 24
    return plate(w, h, r=20, alpha=(0.3, 0.55))


def item_cell():
    s = 54
    defs = ('<linearGradient id="ic" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#3a2c3a"/>'
            '<stop offset="1" stop-color="#1c141e"/></linearGradient>')
    return svg(s, s, defs, f'<path d="{rr(2, 2, s - 4, s - 4, 10)}" fill="url(#ic)" fill-opacity="0.8" stroke="#a08a60" stroke-width="2"/>')


def icon_frame():
    s = 230
    defs = GOLD_RIM + ('<radialGradient id="if" cx="50%" cy="50%" r="50%"><stop offset="0" stop-color="#4a3a4a"/>'
                       '<stop offset="1" stop-color="#1c141e"/></radialGradient>')
    return svg(s, s, defs, f'<path d="{rr(4, 4, s - 8, s - 8, 30)}" fill="url(#gd)" stroke="{INK}" stroke-width="4"/>'
                           f'<path d="{rr(18, 18, s - 36, s - 36, 22)}" fill="url(#if)" stroke="#5a4a30" stroke-width="3"/>')


def des_back():
    w, h = 560, 300
    return svg(w, h, "", f'<path d="{rr(2, 2, w - 4, h - 4, 18)}" fill="#fff8e8" fill-opacity="0.7" stroke="#a08a60" stroke-width="2"/>')


ART = {
    "rest_panel": lambda: parchment_panel(1000, 800, ("#f7a050", "#a04010")),
    "rest_choice": rest_choice,
    "rest_points": rest_points,
    "shop_panel": lambda: parchment_panel(1560, 900, ("#70c0b0", "#1f5f58")),
    "shop_slot": shop_slot,
    "shop_sold_out": sold_out,
    "item_bar_back": item_bar,
    "item_cell": item_cell,
    "item_des_panel": lambda: parchment_panel(1000, 640, ("#c8b088", "#7a6040")),
    "item_icon_frame": icon_frame,
    "item_des_back": des_back,
    "talk_panel": lambda: parchment_panel(900, 540, ("#80b8f0", "#2a5a9a")),
}

if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, make in ART.items():
        with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(boxed_gradients(make()))
    print(f"wrote {len(ART)} files")
