"""The art of the home screen's run history ("战绩"): its button, the board, list rows, section
bands, the daily strip's day tiles, the damage bars and the detail's back button.

In the look of the codex and locker boards (dark boards with gold rims, warm ink outlines, gold
studs), built from the in-run panels' helpers. Run from the repository root:
    python3 tools/art/history.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from run_panels import GOLD_RIM, INK, OUT, button, dark_board, plate, rr, svg  # noqa: E402
from svgkit import boxed_gradients  # noqa: E402


def history_button():
    # A laurel around a small banner: the record of runs won and lost.
    base = button(220, 104, "#7a5a9a", "#3a2a5a")
    laurel = ('<path d="M34 78 Q22 52 38 28" fill="none" stroke="#f0c040" stroke-width="4" stroke-linecap="round"/>'
              '<path d="M186 78 Q198 52 182 28" fill="none" stroke="#f0c040" stroke-width="4" stroke-linecap="round"/>'
              '<ellipse cx="30" cy="48" rx="5" ry="9" fill="#f0c040" transform="rotate(-25 30 48)"/>'
              '<ellipse cx="190" cy="48" rx="5" ry="9" fill="#f0c040" transform="rotate(25 190 48)"/>'
              '<ellipse cx="32" cy="66" rx="5" ry="9" fill="#f0c040" transform="rotate(-45 32 66)"/>'
              '<ellipse cx="188" cy="66" rx="5" ry="9" fill="#f0c040" transform="rotate(45 188 66)"/>')
    return base.replace("\n</svg>", laurel + "\n</svg>")


# The list is 1640 wide; rows keep a little air at their sides.
ROW_W = 1620


def run_row():
    defs = ('<linearGradient id="rw" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#322636"/>'
            '<stop offset="1" stop-color="#1e1620"/></linearGradient>')
    h = 112
    body = (f'<path d="{rr(3, 3, ROW_W - 6, h - 6, 22)}" fill="url(#rw)" stroke="#a08a60" stroke-width="3"/>'
            f'<path d="M36 14 L{ROW_W - 36} 14" stroke="#f0c040" stroke-opacity="0.25" stroke-width="3" stroke-linecap="round"/>'
            f'<path d="M{ROW_W - 52} 40 L{ROW_W - 30} 56 L{ROW_W - 52} 72" fill="none" stroke="#f0c040" '
            'stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>')
    return svg(ROW_W, h, defs, body)


def best_row():
    # Half a row: two modes sit side by side.
    return plate(800, 78, r=16, alpha=(0.35, 0.65), rim="#a08a60")


def header():
    defs = ('<linearGradient id="hd" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#7a5a2a"/>'
            '<stop offset="1" stop-color="#3a2a14"/></linearGradient>')
    w, h = 900, 76
    body = (f'<path d="{rr(4, 4, w - 8, h - 8, 20)}" fill="url(#hd)" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M40 18 L{w - 40} 18" stroke="#f0c040" stroke-opacity="0.45" stroke-width="3" stroke-linecap="round"/>'
            f'<circle cx="44" cy="40" r="8" fill="#f0c040" stroke="#5a4010" stroke-width="2"/>'
            f'<circle cx="{w - 44}" cy="40" r="8" fill="#f0c040" stroke="#5a4010" stroke-width="2"/>')
    return svg(w, h, defs, body)


def day_tile(kind):
    # Won: a gold tile with a star; played: a tile with a red rim; none: a dim empty tile.
    w, h = 100, 104
    if kind == "won":
        defs = GOLD_RIM
        body = (f'<path d="{rr(3, 3, w - 6, h - 6, 16)}" fill="url(#gd)" stroke="{INK}" stroke-width="3"/>'
                f'<path d="{rr(11, 11, w - 22, h - 22, 10)}" fill="#4a3410" stroke="#5a4010" stroke-width="2"/>'
                '<path d="M50 60 L54 70 L65 70 L56 76 L60 86 L50 80 L40 86 L44 76 L35 70 L46 70 Z" '
                'fill="#f0c040" fill-opacity="0.55"/>')
        return svg(w, h, defs, body)
    if kind == "played":
        return svg(w, h, "", f'<path d="{rr(3, 3, w - 6, h - 6, 16)}" fill="#2a1c22" stroke="#c06050" stroke-width="3"/>')
    return svg(w, h, "", f'<path d="{rr(3, 3, w - 6, h - 6, 16)}" fill="#0a0810" fill-opacity="0.45" '
                         'stroke="#5a4a30" stroke-width="2" stroke-dasharray="8 6"/>')


def bar_track():
    return svg(560, 36, "", f'<path d="{rr(2, 2, 556, 32, 14)}" fill="#0a0810" fill-opacity="0.7" stroke="#a08a60" stroke-width="2"/>')


def bar_fill():
    defs = ('<linearGradient id="bf" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#ffd870"/>'
            '<stop offset="1" stop-color="#c07a18"/></linearGradient>')
    return svg(560, 36, defs, f'<path d="{rr(4, 4, 552, 28, 12)}" fill="url(#bf)"/>'
                              '<path d="M16 11 L544 11" stroke="#ffffff" stroke-opacity="0.4" stroke-width="4" stroke-linecap="round"/>')


def daily_tag():
    return svg(120, 56, "", f'<path d="{rr(3, 3, 114, 50, 25)}" fill="#7a2a2a" stroke="#f0c040" stroke-width="3"/>')


ART = {
    "history_button": history_button,
    "history_panel": lambda: dark_board(1800, 1000),
    "history_detail": lambda: dark_board(1800, 1000),
    "history_back": lambda: button(170, 100, "#80b8f0", "#2a5a9a"),
    "history_row": run_row,
    "history_best_row": best_row,
    "history_header": header,
    "history_day_won": lambda: day_tile("won"),
    "history_day_played": lambda: day_tile("played"),
    "history_day_none": lambda: day_tile("none"),
    "history_bar_track": bar_track,
    "history_bar_fill": bar_fill,
    "history_daily_tag": daily_tag,
}

if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, make in ART.items():
        with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(boxed_gradients(make()))
    print(f"wrote {len(ART)} files")
