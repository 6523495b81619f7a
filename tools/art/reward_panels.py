"""The art of the reward panels: item reward board and slots, cards, blessing windows and buttons.

In the look of the in-run panels (gold-rimmed parchment, dark plates, warm ink outlines), built on the
shapes of run_panels.py; plain shapes and gradients only, as nanosvg draws them. The card's head band
and face are drawn light, since the card window tints them from the colour table. Run from the
repository root:
    python3 tools/art/reward_panels.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from run_panels import GOLD_RIM, INK, PARCHMENT, button, parchment_panel, plate, rr, svg  # noqa: E402
from svgkit import boxed_gradients  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "sprites", "ui")


def slot_frame(size=320):
    """A dark, gold-rimmed square that the item's picture sits in, with a warm glow behind it."""
    defs = GOLD_RIM + ('<radialGradient id="gl" cx="50%" cy="45%" r="60%"><stop offset="0" stop-color="#fff0b0" stop-opacity="0.9"/>'
                       '<stop offset="0.55" stop-color="#c89040" stop-opacity="0.45"/><stop offset="1" stop-color="#3a2418" stop-opacity="0.95"/></radialGradient>')
    s = size
    body = (f'<path d="{rr(6, 6, s - 12, s - 12, 36)}" fill="url(#gd)" stroke="{INK}" stroke-width="4"/>'
            f'<path d="{rr(22, 22, s - 44, s - 44, 26)}" fill="url(#gl)" stroke="#5a4a30" stroke-width="3"/>'
            f'<path d="{rr(34, 34, s - 68, s - 68, 18)}" fill="none" stroke="#f0c040" stroke-opacity="0.5" stroke-width="2" stroke-dasharray="10 8"/>')
    for x, y in ((30, 30), (s - 30, 30), (30, s - 30), (s - 30, s - 30)):
        body += f'<path d="M{x} {y - 12} L{x + 12} {y} L{x} {y + 12} L{x - 12} {y} Z" fill="#f0c040" stroke="#5a4010" stroke-width="2"/>'
    return svg(s, s, defs, body)


def slot_empty(size=220):
    """What a slot shows before its item's picture has arrived: a faint chest outline."""
    s = size
    body = (f'<path d="{rr(40, 90, s - 80, s - 140, 12)}" fill="#5a4030" fill-opacity="0.5" stroke="#f6ead0" stroke-opacity="0.5" stroke-width="4"/>'
            f'<path d="M40 110 Q{s / 2} 40 {s - 40} 110" fill="#6a4a34" fill-opacity="0.5" stroke="#f6ead0" stroke-opacity="0.5" stroke-width="4"/>'
            f'<path d="{rr(s / 2 - 14, 104, 28, 34, 6)}" fill="#f0c040" fill-opacity="0.6"/>')
    return svg(s, s, "", body)


def des_back(w=1260, h=170):
    defs = ('<linearGradient id="db" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#e8d6ae"/>'
            '<stop offset="1" stop-color="#d4bc8a"/></linearGradient>')
    return svg(w, h, defs, f'<path d="{rr(3, 3, w - 6, h - 6, 18)}" fill="url(#db)" stroke="#a08a60" stroke-width="3"/>'
                           f'<path d="M30 14 L{w - 30} 14" stroke="#ffffff" stroke-opacity="0.35" stroke-width="4" stroke-linecap="round"/>')


def bonus_banner(w=300, h=110):
    """A red ribbon with swallow-tailed ends, for the matching-offers bonus."""
    defs = ('<linearGradient id="rb" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#f07050"/>'
            '<stop offset="1" stop-color="#9a1a1a"/></linearGradient>')
    body = (f'<path d="M4 24 L40 24 L40 96 L4 96 L22 60 Z" fill="#7a1414" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M{w - 4} 24 L{w - 40} 24 L{w - 40} 96 L{w - 4} 96 L{w - 22} 60 Z" fill="#7a1414" stroke="{INK}" stroke-width="3"/>'
            f'<path d="{rr(26, 8, w - 52, h - 26, 14)}" fill="url(#rb)" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M46 20 L{w - 46} 20" stroke="#ffffff" stroke-opacity="0.4" stroke-width="5" stroke-linecap="round"/>'
            f'<path d="{rr(36, 18, w - 72, h - 46, 10)}" fill="none" stroke="#f0c040" stroke-width="2" stroke-opacity="0.8"/>')
    return svg(w, h, defs, body)


def advert_button(w=420, h=110):
    """The blue refresh button with a small film mark on its left."""
    base = button(w, h, "#80b8f0", "#2a5a9a")
    mark = (f'<path d="{rr(26, 34, 52, 40, 8)}" fill="#1c3a6a" stroke="#f6ead0" stroke-width="3"/>'
            f'<path d="M44 44 L62 54 L44 64 Z" fill="#f6ead0"/>')
    return base.replace("\n</svg>", mark + "\n</svg>")


def free_button(w=420, h=110):
    """The green free refresh, with two circling arrows on its left."""
    base = button(w, h, "#90d878", "#2a7a2a")
    mark = ('<path d="M40 56 A20 20 0 0 1 74 42" fill="none" stroke="#f6ead0" stroke-width="6" stroke-linecap="round"/>'
            '<path d="M68 30 L80 44 L62 48 Z" fill="#f6ead0"/>'
            '<path d="M80 60 A20 20 0 0 1 46 74" fill="none" stroke="#f6ead0" stroke-width="6" stroke-linecap="round"/>'
            '<path d="M52 86 L40 72 L58 68 Z" fill="#f6ead0"/>')
    return base.replace("\n</svg>", mark + "\n</svg>")


def card_top(w=440, h=160):
    """The card's head band: light grey so that the colour table's tint shows true."""
    defs = ('<linearGradient id="ct" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#ffffff"/>'
            '<stop offset="1" stop-color="#b8b8c0"/></linearGradient>')
    body = (f'<path d="M6 {h} L6 40 Q6 6 40 6 L{w - 40} 6 Q{w - 6} 6 {w - 6} 40 L{w - 6} {h} Z" fill="url(#ct)" stroke="{INK}" stroke-width="4"/>'
            f'<path d="M40 26 L{w - 40} 26" stroke="#ffffff" stroke-opacity="0.8" stroke-width="6" stroke-linecap="round"/>'
            f'<path d="M{w / 2 - 40} 70 L{w / 2} 40 L{w / 2 + 40} 70 L{w / 2} 100 Z" fill="#ffffff" fill-opacity="0.7" stroke="#6a6a78" stroke-width="3"/>'
            f'<path d="M60 70 L{w / 2 - 60} 70 M{w / 2 + 60} 70 L{w - 60} 70" stroke="#6a6a78" stroke-width="3" stroke-linecap="round"/>')
    return svg(w, h, defs, body)


def card_face(w=440, h=580):
    """The card's body: parchment with a gold rim (the white tint keeps it as drawn)."""
    defs = GOLD_RIM + PARCHMENT
    body = (f'<path d="M6 6 L{w - 6} 6 L{w - 6} {h - 40} Q{w - 6} {h - 6} {w - 40} {h - 6} L40 {h - 6} Q6 {h - 6} 6 {h - 40} Z" fill="url(#gd)" stroke="{INK}" stroke-width="4"/>'
            f'<path d="M22 18 L{w - 22} 18 L{w - 22} {h - 46} Q{w - 22} {h - 22} {w - 46} {h - 22} L46 {h - 22} Q22 {h - 22} 22 {h - 46} Z" fill="url(#pa)" stroke="#5a4a30" stroke-width="3"/>'
            f'<path d="M60 {h / 2 - 80} L{w - 60} {h / 2 - 80}" stroke="#a08a60" stroke-width="2" stroke-dasharray="12 8"/>'
            f'<circle cx="{w / 2}" cy="{h - 44}" r="9" fill="#f0c040" stroke="#5a4010" stroke-width="2"/>')
    return svg(w, h, defs, body)


def icon_frame(size=230):
    defs = GOLD_RIM + ('<radialGradient id="if" cx="50%" cy="40%" r="60%"><stop offset="0" stop-color="#5a4a5a"/>'
                       '<stop offset="1" stop-color="#1c141e"/></radialGradient>')
    c = size / 2
    return svg(size, size, defs, f'<circle cx="{c}" cy="{c}" r="{c - 5}" fill="url(#gd)" stroke="{INK}" stroke-width="4"/>'
                                 f'<circle cx="{c}" cy="{c}" r="{c - 20}" fill="url(#if)" stroke="#5a4a30" stroke-width="3"/>'
                                 f'<circle cx="{c}" cy="{c}" r="{c - 30}" fill="none" stroke="#f0c040" stroke-opacity="0.4" stroke-width="2" stroke-dasharray="8 6"/>')


def blessing_button(w=340, h=440):
    """One blessing on sale: a small parchment board with a violet rim, the statue's colour."""
    defs = PARCHMENT + ('<linearGradient id="vr" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#c8b0e8"/>'
                        '<stop offset="0.5" stop-color="#7a5aa8"/><stop offset="1" stop-color="#3a2a5a"/></linearGradient>')
    body = (f'<path d="{rr(5, 5, w - 10, h - 10, 30)}" fill="url(#vr)" stroke="{INK}" stroke-width="4"/>'
            f'<path d="{rr(20, 20, w - 40, h - 40, 20)}" fill="url(#pa)" stroke="#5a4a30" stroke-width="3"/>'
            f'<path d="M40 {h - 108} L{w - 40} {h - 108}" stroke="#a08a60" stroke-width="2" stroke-dasharray="10 8"/>'
            f'<path d="M{w / 2} 30 L{w / 2 + 12} 44 L{w / 2} 58 L{w / 2 - 12} 44 Z" fill="#f0c040" stroke="#5a4010" stroke-width="2"/>')
    return svg(w, h, defs, body)


ART = {
    "reward_board": lambda: parchment_panel(1500, 900, ("#f7c060", "#c07818")),
    "reward_slot": slot_frame,
    "reward_slot_empty": slot_empty,
    "reward_des_back": des_back,
    "reward_bonus": bonus_banner,
    "reward_refresh_advert": advert_button,
    "reward_refresh_free": free_button,
    "card_top": card_top,
    "card_face": card_face,
    "card_icon_frame": icon_frame,
    "blessing_window": lambda: parchment_panel(1560, 780, ("#b898e0", "#5a3a8a")),
    "blessing_button": blessing_button,
}

if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, make in ART.items():
        with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(boxed_gradients(make()))
    print(f"wrote {len(ART)} files")
