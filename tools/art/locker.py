"""The art of the home screen's equipment locker and shop: boards, tiles, stars, marks, tabs, the
fighter's stage and the buy button.

In the look of the in-run panels (gold-rimmed parchment, dark inset plates, warm ink outlines); it
borrows their board and plate shapes. Run from the repository root:
    python3 tools/art/locker.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from run_panels import GOLD_RIM, INK, OUT, parchment_panel, rr, svg  # noqa: E402
from svgkit import boxed_gradients  # noqa: E402
from svgkit import poly_d, star_pts  # noqa: E402


def inset_plate(w, h, top, bottom, rim="#a08a60", r=18):
    """A dark inset with a thin gold rim, for tiles and the stage."""
    defs = (f'<linearGradient id="ip" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')
    body = (f'<path d="{rr(3, 3, w - 6, h - 6, r)}" fill="url(#ip)" stroke="{INK}" stroke-width="3"/>'
            f'<path d="{rr(10, 10, w - 20, h - 20, r - 6)}" fill="none" stroke="{rim}" stroke-width="2" stroke-opacity="0.8"/>')
    return defs, body


def tile():
    defs, body = inset_plate(205, 300, "#4a3a4a", "#241a26")
    body += '<path d="M24 22 L181 22" stroke="#ffffff" stroke-opacity="0.12" stroke-width="5" stroke-linecap="round"/>'
    return svg(205, 300, defs, body)


def tile_frame():
    """The selected tile's border; its node's colour fades it in and out."""
    defs = ('<linearGradient id="fr" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#fff2a8"/>'
            '<stop offset="1" stop-color="#e09a20"/></linearGradient>')
    body = (f'<path d="{rr(3, 3, 199, 294, 18)}" fill="none" stroke="url(#fr)" stroke-width="7"/>'
            f'<path d="{rr(12, 12, 181, 276, 12)}" fill="none" stroke="#fff2a8" stroke-opacity="0.5" stroke-width="2"/>')
    return svg(205, 300, defs, body)


def tile_glow():
    defs = ('<radialGradient id="gl" cx="50%" cy="45%" r="55%"><stop offset="0" stop-color="#ffe070" stop-opacity="0.55"/>'
            '<stop offset="1" stop-color="#ffe070" stop-opacity="0"/></radialGradient>')
    return svg(205, 300, defs, '<rect x="0" y="0" width="205" height="300" fill="url(#gl)"/>')


def star():
    pts = star_pts(24, 25, 21, 9)
    defs = ('<linearGradient id="st" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#fff0a0"/>'
            '<stop offset="1" stop-color="#e8a018"/></linearGradient>')
    return svg(48, 48, defs, f'<path d="{poly_d(pts)}" fill="url(#st)" stroke="#5a3a08" stroke-width="2.5" stroke-linejoin="round"/>')


def equiped_mark():
    defs = ('<linearGradient id="em" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#90e070"/>'
            '<stop offset="1" stop-color="#2e8a2a"/></linearGradient>')
    body = ('<circle cx="32" cy="32" r="28" fill="url(#em)" stroke="#1a3a10" stroke-width="3"/>'
            '<circle cx="32" cy="32" r="22" fill="none" stroke="#ffffff" stroke-opacity="0.35" stroke-width="2"/>'
            '<path d="M18 33 L28 43 L47 22" fill="none" stroke="#ffffff" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>')
    return svg(64, 64, defs, body)


def tab():
    """A kind tab; its node's colour dims the tabs not chosen."""
    defs = GOLD_RIM + ('<linearGradient id="tb" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#c0603a"/>'
                       '<stop offset="1" stop-color="#7a2e1c"/></linearGradient>')
    body = (f'<path d="{rr(3, 3, 214, 80, 22)}" fill="url(#gd)" stroke="{INK}" stroke-width="3"/>'
            f'<path d="{rr(11, 11, 198, 64, 16)}" fill="url(#tb)"/>'
            '<path d="M34 22 L186 22" stroke="#ffffff" stroke-opacity="0.35" stroke-width="5" stroke-linecap="round"/>')
    return svg(220, 86, defs, body)


def stage():
    """The fighter's stand: a dusk backdrop with a lit floor."""
    defs, body = inset_plate(380, 640, "#3a4466", "#1c1a2a", r=26)
    defs += ('<radialGradient id="lt" cx="50%" cy="50%" r="50%"><stop offset="0" stop-color="#f6e0a0" stop-opacity="0.55"/>'
             '<stop offset="1" stop-color="#f6e0a0" stop-opacity="0"/></radialGradient>'
             '<linearGradient id="fl" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#6a5040"/>'
             '<stop offset="1" stop-color="#3a2a22"/></linearGradient>')
    body += ('<ellipse cx="190" cy="260" rx="170" ry="240" fill="url(#lt)"/>'
             '<ellipse cx="190" cy="540" rx="150" ry="34" fill="url(#fl)" stroke="#a08a60" stroke-width="3"/>'
             '<ellipse cx="190" cy="534" rx="110" ry="18" fill="#f6e0a0" fill-opacity="0.25"/>')
    return svg(380, 640, defs, body)


def shop_tile():
    defs, body = inset_plate(400, 330, "#4a3a4a", "#241a26")
    body += '<ellipse cx="105" cy="290" rx="70" ry="12" fill="#000000" fill-opacity="0.3"/>'
    return svg(400, 330, defs, body)


def buy_button():
    """Near white, so the colour tool's tint (gold to buy, white when owned) shows true."""
    defs = ('<linearGradient id="by" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#ffffff"/>'
            '<stop offset="1" stop-color="#b8b0a4"/></linearGradient>')
    body = (f'<path d="{rr(3, 3, 194, 70, 35)}" fill="url(#by)" stroke="{INK}" stroke-width="3"/>'
            '<path d="M38 17 L162 17" stroke="#ffffff" stroke-opacity="0.7" stroke-width="5" stroke-linecap="round"/>')
    return svg(200, 76, defs, body)


def owned_badge():
    """The owned state of the buy button: a small seal."""
    defs = ('<linearGradient id="ob" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#8a9aa8"/>'
            '<stop offset="1" stop-color="#4a5864"/></linearGradient>')
    body = ('<circle cx="24" cy="24" r="20" fill="url(#ob)" stroke="#1a2028" stroke-width="3"/>'
            '<path d="M14 25 L21 32 L35 17" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>')
    return svg(48, 48, defs, body)


ART = {
    "locker_panel": lambda: parchment_panel(1800, 1000, ("#c0603a", "#7a2e1c")),
    "equipment_shop_panel": lambda: parchment_panel(1800, 1000, ("#3a8a6a", "#1c4a38")),
    "locker_stage": stage,
    "locker_tile": tile,
    "locker_tile_frame": tile_frame,
    "locker_tile_glow": tile_glow,
    "locker_star": star,
    "locker_equiped_mark": equiped_mark,
    "locker_tab": tab,
    "shop_tile": shop_tile,
    "shop_buy": buy_button,
    "shop_owned": owned_badge,
}

if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, make in ART.items():
        with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(boxed_gradients(make()))
    print(f"wrote {len(ART)} files")
