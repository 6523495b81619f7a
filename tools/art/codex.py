"""The art of the home screen's codex: its button, the sliding board, menu buttons, list rows,
the picture frame, tags and the back button.

In the look of the in-run panels (dark boards with gold rims, warm ink outlines, gold studs), and
built from their helpers. Rows that grow come in three pieces: a top and bottom cap of fixed
height and a middle whose sides stretch without bending the corners. Run from the repository root:
    python3 tools/art/codex.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from run_panels import GOLD_RIM, INK, OUT, button, dark_board, rr, studs, svg  # noqa: E402
from svgkit import boxed_gradients  # noqa: E402

def codex_button():
    # A closed book with a gold clasp on a round plate: the codex.
    w = h = 180
    defs = GOLD_RIM + ('<linearGradient id="cv" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#8a3a2a"/>'
                       '<stop offset="1" stop-color="#4a1a14"/></linearGradient>')
    body = (f'<circle cx="90" cy="90" r="84" fill="url(#gd)" stroke="{INK}" stroke-width="4"/>'
            '<circle cx="90" cy="90" r="70" fill="#2a1e2a" stroke="#5a4a30" stroke-width="3"/>'
            f'<path d="{rr(48, 30, 84, 100, 8)}" fill="#efe2c4" stroke="{INK}" stroke-width="3"/>'
            f'<path d="{rr(42, 26, 84, 100, 8)}" fill="url(#cv)" stroke="{INK}" stroke-width="3"/>'
            '<path d="M56 30 L56 122" stroke="#2a0a08" stroke-width="4" stroke-opacity="0.6"/>'
            '<path d="M72 56 L110 56 M72 70 L104 70" stroke="#f0c040" stroke-width="4" stroke-linecap="round"/>'
            '<path d="M84 84 L94 94 L84 104 L74 94 Z" fill="#f0c040" stroke="#5a4010" stroke-width="2"/>'
            f'<path d="{rr(120, 66, 16, 26, 4)}" fill="#f0c040" stroke="#5a4010" stroke-width="2"/>')
    return svg(w, h, defs, body)


def menu_button():
    base = button(620, 140, "#7a5a2a", "#3a2a14")
    rim = f'<path d="{rr(14, 14, 592, 112, 56)}" fill="none" stroke="#f0c040" stroke-opacity="0.35" stroke-width="2"/>'
    return base.replace("\n</svg>", rim + "\n</svg>")


def menu_gem():
    defs = ('<linearGradient id="gm" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#fff0a0"/>'
            '<stop offset="1" stop-color="#d08a10"/></linearGradient>')
    return svg(70, 70, defs, '<path d="M35 4 L64 35 L35 66 L6 35 Z" fill="url(#gm)" stroke="#5a4010" stroke-width="3"/>'
                             '<path d="M35 14 L52 35 L35 35 Z" fill="#ffffff" fill-opacity="0.45"/>')


def back_button():
    base = button(170, 100, "#80b8f0", "#2a5a9a")
    return base


def header():
    defs = ('<linearGradient id="hd" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#7a5a2a"/>'
            '<stop offset="1" stop-color="#3a2a14"/></linearGradient>')
    w, h = 1120, 170
    body = (f'<path d="M20 40 L70 40 L70 150 L20 150 L46 95 Z" fill="#3a2a14" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M{w - 20} 40 L{w - 70} 40 L{w - 70} 150 L{w - 20} 150 L{w - 46} 95 Z" fill="#3a2a14" stroke="{INK}" stroke-width="3"/>'
            f'<path d="{rr(50, 20, w - 100, 130, 22)}" fill="url(#hd)" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M90 40 L{w - 90} 40" stroke="#f0c040" stroke-opacity="0.45" stroke-width="3" stroke-linecap="round"/>'
            f'<path d="M90 130 L{w - 90} 130" stroke="#f0c040" stroke-opacity="0.3" stroke-width="2" stroke-linecap="round"/>'
            '<circle cx="110" cy="85" r="9" fill="#f0c040" stroke="#5a4010" stroke-width="2"/>'
            f'<circle cx="{w - 110}" cy="85" r="9" fill="#f0c040" stroke="#5a4010" stroke-width="2"/>')
    return svg(w, h, defs, body)


def footer():
    return svg(900, 80, "", '<path d="M40 40 L400 40 M500 40 L860 40" stroke="#a08a60" stroke-width="3" stroke-linecap="round"/>'
                            '<path d="M450 18 L472 40 L450 62 L428 40 Z" fill="#f0c040" stroke="#5a4010" stroke-width="2"/>'
                            '<circle cx="410" cy="40" r="5" fill="#f0c040"/><circle cx="490" cy="40" r="5" fill="#f0c040"/>')


# The row: a 1160 wide plate whose top and bottom caps carry the rounded corners.
W, CAP, R = 1160, 60, 22


def entry_top():
    body = (f'<path d="M2 {CAP} L2 {R + 2} Q2 2 {R + 2} 2 L{W - R - 2} 2 Q{W - 2} 2 {W - 2} {R + 2} L{W - 2} {CAP} Z" '
            'fill="#261c28"/>'
            f'<path d="M2 {CAP} L2 {R + 2} Q2 2 {R + 2} 2 L{W - R - 2} 2 Q{W - 2} 2 {W - 2} {R + 2} L{W - 2} {CAP}" '
            'fill="none" stroke="#a08a60" stroke-width="3"/>'
            f'<path d="M40 12 L{W - 40} 12" stroke="#f0c040" stroke-opacity="0.35" stroke-width="3" stroke-linecap="round"/>')
    return svg(W, CAP, "", body)


def entry_mid():
    # Only straight sides: it stretches to any height. Drawn 20 narrower, as it sits inside the caps' rims.
    w = W - 20
    return svg(w, 80, "", f'<rect x="0" y="0" width="{w}" height="80" fill="#261c28"/>'
                          f'<path d="M0 0 L0 80 M{w} 0 L{w} 80" stroke="#a08a60" stroke-width="4"/>')


def entry_bottom():
    body = (f'<path d="M2 0 L2 {CAP - R - 2} Q2 {CAP - 2} {R + 2} {CAP - 2} L{W - R - 2} {CAP - 2} Q{W - 2} {CAP - 2} {W - 2} {CAP - R - 2} L{W - 2} 0 Z" '
            'fill="#261c28"/>'
            f'<path d="M2 0 L2 {CAP - R - 2} Q2 {CAP - 2} {R + 2} {CAP - 2} L{W - R - 2} {CAP - 2} Q{W - 2} {CAP - 2} {W - 2} {CAP - R - 2} L{W - 2} 0" '
            'fill="none" stroke="#a08a60" stroke-width="3"/>')
    return svg(W, CAP, "", body)


def picture_frame():
    defs = GOLD_RIM + ('<radialGradient id="pf" cx="50%" cy="45%" r="60%"><stop offset="0" stop-color="#4a3a4a"/>'
                       '<stop offset="1" stop-color="#150f16"/></radialGradient>')
    return svg(190, 190, defs, f'<path d="{rr(4, 4, 182, 182, 22)}" fill="url(#gd)" stroke="{INK}" stroke-width="3"/>'
                               f'<path d="{rr(16, 16, 158, 158, 14)}" fill="url(#pf)" stroke="#5a4a30" stroke-width="2"/>')


def tag():
    defs = ('<linearGradient id="tg" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#4a3a4a"/>'
            '<stop offset="1" stop-color="#241a26"/></linearGradient>')
    return svg(220, 76, defs, f'<path d="{rr(3, 3, 214, 70, 35)}" fill="url(#tg)" stroke="#a08a60" stroke-width="3"/>')


def arrow(down):
    d = "M6 8 L28 32 L50 8" if down else "M6 32 L28 8 L50 32"
    return svg(56, 40, "", f'<path d="{d}" fill="none" stroke="#f0c040" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>')


ART = {
    "codex_button": codex_button,
    "codex_panel": lambda: dark_board(1280, 1080),
    "codex_menu_button": menu_button,
    "codex_menu_gem": menu_gem,
    "codex_back": back_button,
    "codex_header": header,
    "codex_footer": footer,
    "codex_entry_top": entry_top,
    "codex_entry_mid": entry_mid,
    "codex_entry_bottom": entry_bottom,
    "codex_picture_frame": picture_frame,
    "codex_tag": tag,
    "codex_arrow_down": lambda: arrow(True),
    "codex_arrow_up": lambda: arrow(False),
}

if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, make in ART.items():
        with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(boxed_gradients(make()))
    print(f"wrote {len(ART)} files")
