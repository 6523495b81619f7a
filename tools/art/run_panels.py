"""The art of the in-run panels: end panels, settings, stats, statistics list, counters, top bar.

Written by hand in the look of the skill panels (gold-rimmed parchment, dark plates, warm ink
outlines); plain shapes and gradients only, as nanosvg draws them. Run from the repository root:
    python3 tools/art/run_panels.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))

from svgkit import UI_INK, boxed_gradients  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "sprites", "ui")
INK = UI_INK

GOLD_RIM = ('<linearGradient id="gd" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#e8dcc0"/>'
            '<stop offset="0.5" stop-color="#a08a60"/><stop offset="1" stop-color="#5a4a30"/></linearGradient>')
PARCHMENT = ('<linearGradient id="pa" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#f6ead0"/>'
             '<stop offset="1" stop-color="#dcc59a"/></linearGradient>')


def rr(x, y, w, h, r):
    """A rounded rectangle as a path."""
    return (f"M{x + r} {y} L{x + w - r} {y} Q{x + w} {y} {x + w} {y + r} L{x + w} {y + h - r} "
            f"Q{x + w} {y + h} {x + w - r} {y + h} L{x + r} {y + h} Q{x} {y + h} {x} {y + h - r} "
            f"L{x} {y + r} Q{x} {y} {x + r} {y} Z")


def svg(w, h, defs, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f"<defs>{defs}</defs>\n{body}\n</svg>\n")


def studs(w, h, inset=18, r=9):
    return "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#f0c040" stroke="#5a4010" stroke-width="2"/>'
                   for x in (inset, w - inset) for y in (inset, h - inset))


def parchment_panel(w, h, band=None):
    """A gold-rimmed parchment board; band: (top colour, bottom colour) of a title ribbon."""
    body = (f'<path d="{rr(6, 6, w - 12, h - 12, 40)}" fill="url(#gd)" stroke="{INK}" stroke-width="4"/>'
            f'<path d="{rr(26, 26, w - 52, h - 52, 28)}" fill="url(#pa)" stroke="#5a4a30" stroke-width="3"/>'
            f'<path d="{rr(40, 40, w - 80, h - 80, 20)}" fill="none" stroke="#a08a60" stroke-width="2" '
            f'stroke-dasharray="14 10" stroke-opacity="0.7"/>')
    defs = GOLD_RIM + PARCHMENT
    if band:
        top, bottom = band
        defs += (f'<linearGradient id="bd" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="{top}"/>'
                 f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')
        bw = min(760, w - 200)
        x = (w - bw) / 2
        body += (f'<path d="M{x - 40} 38 L{x} 38 L{x} 150 L{x - 40} 150 L{x - 12} 94 Z" fill="{bottom}" stroke="{INK}" stroke-width="3"/>'
                 f'<path d="M{x + bw + 40} 38 L{x + bw} 38 L{x + bw} 150 L{x + bw + 40} 150 L{x + bw + 12} 94 Z" fill="{bottom}" stroke="{INK}" stroke-width="3"/>'
                 f'<path d="{rr(x, 26, bw, 126, 18)}" fill="url(#bd)" stroke="{INK}" stroke-width="3"/>'
                 f'<path d="M{x + 24} 44 L{x + bw - 24} 44" stroke="#ffffff" stroke-opacity="0.35" stroke-width="6" stroke-linecap="round"/>'
                 f'<path d="{rr(x + 40, 64, bw - 80, 70, 14)}" fill="#f6ead0" fill-opacity="0.9"/>')
    return svg(w, h, defs, body + studs(w, h))


def dark_board(w, h):
    defs = GOLD_RIM + ('<linearGradient id="dk" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#3a2c3a"/>'
                       '<stop offset="1" stop-color="#1c141e"/></linearGradient>')
    body = (f'<path d="{rr(6, 6, w - 12, h - 12, 40)}" fill="url(#gd)" stroke="{INK}" stroke-width="4"/>'
            f'<path d="{rr(24, 24, w - 48, h - 48, 28)}" fill="url(#dk)" stroke="#5a4a30" stroke-width="3"/>'
            f'<path d="{rr(38, 38, w - 76, h - 76, 20)}" fill="none" stroke="#a08a60" stroke-width="2" '
            f'stroke-dasharray="14 10" stroke-opacity="0.5"/>'
            f'<path d="M{w / 2 - 200} 126 L{w / 2 + 200} 126" stroke="#f0c040" stroke-opacity="0.6" stroke-width="3" stroke-linecap="round"/>'
            f'<circle cx="{w / 2}" cy="126" r="8" fill="#f0c040" stroke="#5a4010" stroke-width="2"/>')
    return svg(w, h, defs, body + studs(w, h))


def plate(w, h, r=14, alpha=(0.55, 0.85), rim="#a08a60"):
    defs = (f'<linearGradient id="pl" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#0a0810" stop-opacity="{alpha[0]}"/>'
            f'<stop offset="1" stop-color="#0a0810" stop-opacity="{alpha[1]}"/></linearGradient>')
    return svg(w, h, defs, f'<path d="{rr(2, 2, w - 4, h - 4, r)}" fill="url(#pl)" stroke="{rim}" stroke-width="2" stroke-opacity="0.85"/>')


def button(w, h, top, bottom):
    defs = (f'<linearGradient id="b" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')
    r = (h - 6) / 2
    return svg(w, h, defs, f'<path d="{rr(3, 3, w - 6, h - 6, r)}" fill="url(#b)" stroke="{INK}" stroke-width="3"/>'
                           f'<path d="M{r + 3} 16 L{w - r - 3} 16" stroke="#ffffff" stroke-opacity="0.45" stroke-width="6" stroke-linecap="round"/>')


def coin_gold():
    defs = ('<radialGradient id="c" cx="40%" cy="35%" r="70%"><stop offset="0" stop-color="#fff2a8"/>'
            '<stop offset="0.6" stop-color="#f0c040"/><stop offset="1" stop-color="#a06a10"/></radialGradient>')
    body = ('<circle cx="35" cy="35" r="31" fill="url(#c)" stroke="#5a3a08" stroke-width="3"/>'
            '<circle cx="35" cy="35" r="22" fill="none" stroke="#a06a10" stroke-width="3"/>'
            '<path d="M27 27 L43 27 L43 43 L27 43 Z" fill="#a06a10" fill-opacity="0.75"/>'
            '<path d="M20 18 Q28 11 38 12" stroke="#ffffff" stroke-opacity="0.7" stroke-width="4" fill="none" stroke-linecap="round"/>')
    return svg(70, 70, defs, body)


def coin_super():
    defs = ('<linearGradient id="g1" x1="0%" y1="0%" x2="100%" y2="100%"><stop offset="0" stop-color="#d8c8ff"/>'
            '<stop offset="1" stop-color="#6a3ad0"/></linearGradient>'
            '<linearGradient id="g2" x1="0%" y1="0%" x2="100%" y2="100%"><stop offset="0" stop-color="#9a78f0"/>'
            '<stop offset="1" stop-color="#3a1a8a"/></linearGradient>')
    body = ('<path d="M40 4 L70 28 L40 76 L10 28 Z" fill="url(#g2)" stroke="#1d1040" stroke-width="3" stroke-linejoin="round"/>'
            '<path d="M40 4 L54 28 L40 76 L26 28 Z" fill="url(#g1)" stroke="#1d1040" stroke-width="2" stroke-linejoin="round"/>'
            '<path d="M10 28 L70 28" stroke="#1d1040" stroke-width="2"/>'
            '<path d="M30 14 L38 9" stroke="#ffffff" stroke-opacity="0.8" stroke-width="4" stroke-linecap="round"/>')
    return svg(80, 80, defs, body)


def round_button(size, inner_fill, glyph):
    c = size / 2
    return svg(size, size, GOLD_RIM,
               f'<circle cx="{c}" cy="{c}" r="{c - 4}" fill="url(#gd)" stroke="{INK}" stroke-width="3"/>'
               f'<circle cx="{c}" cy="{c}" r="{c - 15}" fill="{inner_fill}" stroke="#1c141e" stroke-width="2"/>' + glyph)


def pause():
    return round_button(104, "#3a2c3a", '<path d="M38 32 L48 32 L48 72 L38 72 Z M56 32 L66 32 L66 72 L56 72 Z" '
                                        'fill="#f6ead0" stroke="#1c141e" stroke-width="2"/>')


def speaker(on):
    glyph = '<path d="M40 62 L54 62 L74 44 L74 106 L54 88 L40 88 Z" fill="#f6ead0" stroke="#1c141e" stroke-width="2" stroke-linejoin="round"/>'
    if on:
        glyph += ('<path d="M86 60 Q96 75 86 90" stroke="#f6ead0" stroke-width="6" fill="none" stroke-linecap="round"/>'
                  '<path d="M96 50 Q112 75 96 100" stroke="#f6ead0" stroke-width="6" fill="none" stroke-linecap="round"/>')
        fill = "#2f8a2a"
    else:
        glyph += '<path d="M86 58 L110 92 M110 58 L86 92" stroke="#ffb0a0" stroke-width="7" stroke-linecap="round"/>'
        fill = "#6a2a2a"
    return round_button(150, fill, glyph)


def advert():
    return svg(64, 64, "", f'<path d="{rr(4, 12, 56, 40, 8)}" fill="#f6ead0" stroke="{INK}" stroke-width="3"/>'
                           '<path d="M26 22 L42 32 L26 42 Z" fill="#c03020" stroke="#3a0a0a" stroke-width="2" stroke-linejoin="round"/>')


def banner():
    defs = ('<linearGradient id="bn" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#f7b040"/>'
            '<stop offset="1" stop-color="#b8601a"/></linearGradient>')
    return svg(620, 96, defs,
               f'<path d="M0 20 L40 20 L40 86 L0 86 L16 53 Z" fill="#8a4010" stroke="{INK}" stroke-width="3"/>'
               f'<path d="M620 20 L580 20 L580 86 L620 86 L604 53 Z" fill="#8a4010" stroke="{INK}" stroke-width="3"/>'
               f'<path d="{rr(30, 6, 560, 80, 14)}" fill="url(#bn)" stroke="{INK}" stroke-width="3"/>'
               '<path d="M56 20 L564 20" stroke="#ffffff" stroke-opacity="0.4" stroke-width="5" stroke-linecap="round"/>')


def toggle_back():
    return svg(520, 90, PARCHMENT, f'<path d="{rr(3, 3, 514, 84, 20)}" fill="#e8d7b0" stroke="#a08a60" stroke-width="3"/>')


def toggle_box():
    return svg(66, 66, "", f'<path d="{rr(3, 3, 60, 60, 12)}" fill="#fff8e8" stroke="{INK}" stroke-width="3"/>')


def toggle_check():
    return svg(60, 60, "", '<path d="M12 31 L25 45 L49 15" stroke="#2f8a2a" stroke-width="9" fill="none" '
                           'stroke-linecap="round" stroke-linejoin="round"/>')


def stats_line():
    defs = ('<linearGradient id="ln" x1="0%" y1="0%" x2="100%" y2="0%"><stop offset="0" stop-color="#5a4a30" stop-opacity="0.75"/>'
            '<stop offset="1" stop-color="#0a0810" stop-opacity="0.35"/></linearGradient>')
    return svg(452, 86, defs, f'<path d="{rr(2, 2, 448, 82, 14)}" fill="url(#ln)" stroke="#a08a60" stroke-width="2" stroke-opacity="0.7"/>'
                              '<circle cx="20" cy="43" r="6" fill="#f0c040" stroke="#5a4010" stroke-width="1.5"/>')


def stats_row():
    return plate(1000, 76, r=12, alpha=(0.35, 0.6), rim="#5a4a30")


def stats_header():
    defs = ('<linearGradient id="hd" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#7a5a2a"/>'
            '<stop offset="1" stop-color="#3a2a14"/></linearGradient>')
    return svg(1000, 90, defs, f'<path d="{rr(4, 6, 992, 78, 16)}" fill="url(#hd)" stroke="{INK}" stroke-width="3"/>'
                               '<path d="M30 20 L970 20" stroke="#f0c040" stroke-opacity="0.45" stroke-width="3" stroke-linecap="round"/>')


def stats_bar():
    defs = ('<linearGradient id="br" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#ffffff"/>'
            '<stop offset="1" stop-color="#b8b8b8"/></linearGradient>')
    return svg(100, 22, defs, f'<path d="{rr(1, 1, 98, 20, 9)}" fill="url(#br)"/>')


def stats_bar_back():
    return svg(458, 30, "", f'<path d="{rr(2, 2, 454, 26, 12)}" fill="#0a0810" fill-opacity="0.7" stroke="#a08a60" stroke-width="2"/>')


def stats_footer():
    return svg(860, 20, "", '<path d="M20 10 L400 10 M460 10 L840 10" stroke="#a08a60" stroke-width="3" stroke-linecap="round"/>'
                            '<path d="M430 2 L438 10 L430 18 L422 10 Z" fill="#f0c040" stroke="#5a4010" stroke-width="1.5"/>')


def list_back():
    return svg(1000, 720, "", f'<path d="{rr(2, 2, 996, 716, 18)}" fill="#1c141e" fill-opacity="0.92" stroke="#5a4a30" stroke-width="3"/>')


def page_button():
    # The arrow says where the press goes: to the next page.
    base = button(240, 84, "#7a5a2a", "#3a2a14")
    arrow = '<path d="M178 26 L206 42 L178 58 Z" fill="#f0c040" stroke="#5a4010" stroke-width="2" stroke-linejoin="round"/>'
    return base.replace("\n</svg>", arrow + "\n</svg>")


def counter_back():
    return plate(230, 84, r=40)


ART = {
    "end_victory_panel": lambda: parchment_panel(1180, 780, ("#f7c060", "#c07818")),
    "end_defeat_panel": lambda: parchment_panel(1180, 820, ("#c06060", "#6a1a1a")),
    "end_unlock_banner": banner,
    "setting_panel": lambda: parchment_panel(1000, 800, ("#c8b088", "#7a6040")),
    "setting_toggle_back": toggle_back,
    "setting_toggle_box": toggle_box,
    "setting_toggle_check": toggle_check,
    "sound_on": lambda: speaker(True),
    "sound_off": lambda: speaker(False),
    "stats_board": lambda: dark_board(1060, 860),
    "stats_panel": lambda: dark_board(1140, 940),
    "stats_line": stats_line,
    "stats_page_button": page_button,
    "stats_list_back": list_back,
    "stats_header": stats_header,
    "stats_row": stats_row,
    "stats_bar": stats_bar,
    "stats_bar_back": stats_bar_back,
    "stats_footer": stats_footer,
    "counter_back": counter_back,
    "coin_gold": coin_gold,
    "coin_super": coin_super,
    "button_pause": pause,
    "button_blue": lambda: button(300, 100, "#80b8f0", "#2a5a9a"),
    "button_red": lambda: button(300, 100, "#f08070", "#a02020"),
    "button_gray": lambda: button(300, 100, "#c8c0b8", "#6a6460"),
    "icon_advert": advert,
}

if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, make in ART.items():
        with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(boxed_gradients(make()))
    print(f"wrote {len(ART)} files")
