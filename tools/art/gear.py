"""Weapons and armour. Weapons are drawn around their grip (origin), pointing up (-y); armour is
drawn in the body frame over the torso of the body that wears it."""
from paint import *
from svgkit import circle, dark, ellipse, g, light, path, poly_d, star_pts, stroke_path

STEEL = "#cfd8e3"
WOOD = "#9a6a3e"
GOLD = "#f0bf3a"
LEATHER = "#8a5a34"


def blade(doc, length, width, colour=STEEL, tip=14, edge=None, fuller=None, curve=0):
    """A straight (or slightly curved) blade from the guard (y=0) up to the tip."""
    w = width / 2
    fill = doc.linear([(0, light(colour, 0.35)), (0.5, colour), (1, dark(colour, 0.25))], 0, 0, 1, 0)
    d = (f"M{-w} 0 L{-w + curve * 0.3} {-length + tip} Q{curve * 0.5} {-length - 2} {curve} {-length} "
         f"L{w + curve} {-length + tip} L{w} 0 Z")
    out = [S(d, fill, 2.4)]
    if fuller:
        out.append(path(f"M0 -4 L{curve * 0.6} {-length + tip + 2}", stroke=fuller, stroke_width=w * 0.55,
                        stroke_linecap="round"))
    out.append(path(f"M{-w + 1.5} -3 L{-w + 1.5 + curve * 0.3} {-length + tip}", stroke="#ffffff",
                    stroke_width=1.4, stroke_opacity=0.7))
    return out


def grip(length, colour=LEATHER, pommel=GOLD, width=6, pommel_r=4):
    out = [S(f"M{-width / 2} -2 L{width / 2} -2 L{width / 2} {length} L{-width / 2} {length} Z", colour, 2.2)]
    for i in range(1, int(length // 5) + 1):
        y = i * 5 - 1
        out.append(path(f"M{-width / 2} {y} L{width / 2} {y - 2}", stroke=dark(colour, 0.35), stroke_width=1.2))
    out.append(C(0, length + pommel_r - 1, pommel_r, pommel, 2.2))
    return out


def guard(width, colour=GOLD, h=6, curve=3):
    w = width / 2
    return S(f"M{-w} {-h / 2 + curve} Q0 {-h / 2 - curve} {w} {-h / 2 + curve} L{w} {h / 2 + curve} "
             f"Q0 {h / 2 - curve} {-w} {h / 2 + curve} Z", colour, 2.2)


# ---------------------------------------------------------------- player weapons

def life_dagger(doc):
    return [grip(12, "#6a4a2a", "#5fd07a"), guard(22, "#7cc26a", 6),
            S("M-11 -2 Q-14 -8 -9 -9 Q-8 -4 -4 -3 Z", "#5aa84a", 1.8),
            S("M11 -2 Q14 -8 9 -9 Q8 -4 4 -3 Z", "#5aa84a", 1.8),
            g(blade(doc, 46, 10, "#dfe8ea", 12, fuller="#7fe09a"), transform="translate(0 -4)"),
            circle(0, -2, 2.6, "#9ff0b0", stroke="#2a6a3a", stroke_width=1.2)]


def rune_sword(doc):
    out = [grip(16, "#3a3550", "#7ab8ff", 6, 4.5), guard(30, "#5a6a9a", 7, 4),
           g(blade(doc, 70, 12, "#d8e2f0", 14, fuller="#3d5f9a"), transform="translate(0 -4)")]
    for i, y in enumerate((-18, -32, -46, -58)):
        out.append(path(f"M-2 {y} L2 {y - 4} L-1 {y - 6} L2 {y - 9}", stroke="#8fe6ff", stroke_width=1.8,
                        stroke_linecap="round", stroke_linejoin="round"))
    out.append(circle(0, -1, 3, "#8fe6ff", stroke="#2a4a8a", stroke_width=1.2))
    return out


def awe_hammer(doc):
    head = doc.linear([(0, "#e6ebf2"), (1, "#7d8796")])
    return [S("M-3.5 -46 L3.5 -46 L3.5 24 L-3.5 24 Z", WOOD, 2.2),
            path("M-3.5 12 L3.5 10 M-3.5 17 L3.5 15 M-3.5 22 L3.5 20", stroke=dark(WOOD, 0.4), stroke_width=1.4),
            C(0, 27, 4, GOLD, 2),
            S("M-20 -66 L20 -66 Q24 -56 20 -44 L-20 -44 Q-24 -56 -20 -66 Z", head, 2.6),
            S("M-6 -68 L6 -68 L6 -42 L-6 -42 Z", GOLD, 2.2),
            path(poly_d(star_pts(0, -55, 5.5, 2.4, 4, -90)), fill="#fff3a8", stroke="#8a6a10", stroke_width=1),
            path("M-18 -62 L-18 -48", stroke="#ffffff", stroke_width=2, stroke_opacity=0.6, stroke_linecap="round")]


def flame_staff(doc):
    flame = doc.radial([(0, "#fff6b0"), (0.45, "#ffb030"), (1, "#e04020")], cx=0.5, cy=0.7, r=0.6)
    return [S("M-3 -62 Q-5 -10 -3 40 L3 40 Q5 -10 3 -62 Z", "#7a4a2a", 2.2),
            path("M-3 -20 Q0 -24 3 -20 M-3 10 Q0 6 3 10", stroke="#c89a5a", stroke_width=1.6),
            S("M-10 -60 Q-14 -72 -8 -80 L0 -70 L8 -80 Q14 -72 10 -60 Q0 -54 -10 -60 Z", "#5a3a2a", 2.2),
            S("M0 -104 Q10 -92 10 -80 Q10 -68 0 -66 Q-10 -68 -10 -80 Q-8 -88 -4 -92 Q-2 -86 0 -86 Q-2 -96 0 -104 Z",
              flame, 2.0, oc="#9a2a10"),
            ellipse(0, -76, 3.5, 5, "#fffbe0", fill_opacity=0.9)]


def moon_bow(doc):
    limb = doc.linear([(0, "#eef4ff"), (1, "#8aa2d6")], 0, 0, 1, 0)
    return [path("M-6 -52 L-6 52", stroke="#e8f0ff", stroke_width=1.4),
            S("M-7 -54 Q24 -40 20 0 Q24 40 -7 54 L-3 50 Q15 36 13 0 Q15 -36 -3 -50 Z", limb, 2.4, oc="#34406a"),
            S("M-8 -56 Q-2 -64 6 -60 Q0 -58 -2 -52 Z", "#ffe89a", 1.6),
            S("M-8 56 Q-2 64 6 60 Q0 58 -2 52 Z", "#ffe89a", 1.6),
            S("M10 -8 L20 -8 L20 8 L10 8 Z", "#4a5a8a", 2),
            path("M22 -4 A6 6 0 1 1 22 4 A4.5 4.5 0 1 0 22 -4 Z", fill="#fff3b8", stroke="#8a7a30", stroke_width=1)]


def traveler_axe(doc):
    head = doc.linear([(0, "#e8edf2"), (1, "#8a95a2")], 0, 0, 1, 0)
    return [S("M-3.5 -58 L3.5 -58 L3.5 22 L-3.5 22 Z", WOOD, 2.2),
            path("M-3.5 14 L3.5 12 M-3.5 18 L3.5 16", stroke="#4a2a1a", stroke_width=1.8),
            S("M2 -58 Q22 -66 26 -50 Q28 -36 22 -24 Q14 -34 2 -34 Z", head, 2.4),
            S("M-2 -54 Q-10 -52 -12 -46 Q-10 -40 -2 -38 Z", "#8a95a2", 2),
            path("M22 -60 Q28 -44 22 -26", stroke="#ffffff", stroke_width=1.6, stroke_opacity=0.7),
            C(0, -60, 3.2, "#6a7a8a", 1.8)]


def berserk_blade(doc):
    fill = doc.linear([(0, "#e0bcbc"), (0.5, "#b03a3a"), (1, "#5a1a22")], 0, 0, 1, 0)
    return [grip(18, "#2a1a1a", "#c03030", 7, 5),
            S("M-20 -2 L-14 -10 L14 -10 L20 -2 L14 4 L-14 4 Z", "#4a3a3a", 2.2),
            S("M-9 -10 L-11 -60 L-6 -66 L-3 -74 L0 -84 L4 -74 L8 -68 L11 -60 L9 -10 Z", fill, 2.6, oc="#2a0a10"),
            path("M-5 -14 L-6 -58 M0 -16 L0 -72", stroke="#ffd0c0", stroke_width=1.6, stroke_opacity=0.6),
            path("M-9 -34 L-4 -38 L-9 -42 M9 -46 L4 -50 L9 -54", stroke="#2a0a10", stroke_width=1.6,
                 stroke_linejoin="round"),
            C(0, -4, 3.5, "#ff6a50", 1.6)]


def banana(doc):
    fill = doc.linear([(0, "#fff59a"), (1, "#e8b820")], 0, 0, 1, 0)
    return [S("M-4 8 Q-8 -20 2 -44 Q6 -48 8 -44 Q2 -20 6 6 Q2 12 -4 8 Z", fill, 2.4, oc="#7a5a10"),
            S("M0 -44 L3 -52 L8 -50 L7 -44 Z", "#7a5a2a", 1.8),
            S("M-4 6 Q0 12 6 6 L5 12 Q0 16 -3 12 Z", "#6a4a1a", 1.6),
            path("M0 -6 Q-2 -22 4 -38", stroke="#fffbd0", stroke_width=2, stroke_linecap="round")]


# ---------------------------------------------------------------- monster weapons

def slime_tendril(doc):
    """A pseudopod reaching forward out of the jelly."""
    fill = doc.linear([(0, "#c8f7b0"), (1, "#5cc08a")])
    return [S("M-6 6 Q-8 -8 4 -14 Q14 -19 22 -14 Q28 -10 24 -6 Q16 -10 8 -6 Q2 -2 4 8 Z", fill, 2.4, oc="#2a6a4a",
              fill_opacity=0.92),
            circle(23, -10, 3.2, "#f0fff0", fill_opacity=0.8), circle(4, -8, 2, "#ffffff", fill_opacity=0.6)]


def fangs(doc):
    """A bite: upper and lower fangs with a snap arc, shown at the mouth in front of the grip."""
    out = [path("M4 -34 Q22 -40 34 -24", stroke="#ffffff", stroke_width=3, stroke_opacity=0.55, stroke_linecap="round"),
           path("M6 -10 Q22 -2 34 -14", stroke="#ffffff", stroke_width=3, stroke_opacity=0.55, stroke_linecap="round"),
           S("M8 -30 Q20 -34 32 -27 L30 -24 Q20 -29 10 -26 Z", "#c04a5a", 1.6),
           S("M10 -14 Q20 -10 30 -16 L31 -13 Q20 -6 9 -11 Z", "#c04a5a", 1.6)]
    for x, y, h in ((12, -27, 9), (19, -28.5, 11), (26, -26.5, 9)):
        out.append(S(f"M{x - 3} {y} L{x + 3} {y} L{x} {y + h} Z", "#fffaf0", 1.3, oc="#5a3a3a"))
    for x, y, h in ((15, -12, 7), (23, -12.5, 8)):
        out.append(S(f"M{x - 2.6} {y} L{x + 2.6} {y} L{x} {y - h} Z", "#fffaf0", 1.3, oc="#5a3a3a"))
    return out


def rusty_knife(doc):
    return [grip(10, "#5a3a22", "#7a6a5a", 5, 3.5), guard(14, "#6a5a4a", 5, 2),
            g([S("M-5 0 L-5 -30 Q0 -40 6 -38 L5 0 Z", doc.linear([(0, "#c8c4bc"), (1, "#7a766e")], 0, 0, 1, 0), 2.4,
                 oc="#3a3430"),
               ellipse(-1, -10, 2.4, 3.2, "#a0582a", fill_opacity=0.85), ellipse(2, -22, 2, 2.6, "#a0582a", fill_opacity=0.8),
               ellipse(-2, -28, 1.6, 2, "#b0683a", fill_opacity=0.8),
               path("M4 -4 L4 -34", stroke="#e8e4dc", stroke_width=1.2, stroke_opacity=0.7)], transform="translate(0 -3)")]


def short_bow(doc):
    return [path("M-5 -40 L-5 40", stroke="#e8dcc0", stroke_width=1.2),
            S("M-6 -42 Q18 -30 15 0 Q18 30 -6 42 L-3 38 Q11 28 9 0 Q11 -28 -3 -38 Z", "#8a6a3a", 2.2),
            S("M8 -6 L15 -6 L15 6 L8 6 Z", "#4a6a3a", 1.8)]


def orc_axe(doc):
    head = doc.linear([(0, "#c8ccc0"), (1, "#6a6e62")], 0, 0, 1, 0)
    return [S("M-4 -56 L4 -56 L4 26 L-4 26 Z", "#6a4a2a", 2.4),
            path("M-4 16 L4 14 M-4 21 L4 19", stroke="#2a1a10", stroke_width=2),
            S("M2 -62 Q30 -74 34 -46 Q34 -26 26 -16 Q16 -30 2 -30 Z", head, 2.6),
            path("M12 -56 L18 -52 M20 -40 L26 -38", stroke="#4a4a40", stroke_width=1.8),
            S("M-2 -56 Q-14 -54 -16 -46 Q-14 -38 -2 -36 Z", "#7a7e70", 2.2),
            S("M-6 -62 L6 -62 L4 -52 L-4 -52 Z", "#5a3a22", 2)]


def stone_fist(doc):
    fill = doc.linear([(0, "#b8b0a0"), (1, "#6a6458")])
    return [B([(-16, -6), (-12, -26), (6, -30), (20, -20), (20, 0), (8, 10), (-10, 8)], fill, 2.8, oc="#3a3630"),
            path("M-8 -24 L-6 -10 M4 -27 L4 -12 M14 -22 L12 -8", stroke="#4a463e", stroke_width=2),
            path("M-12 -4 Q0 2 16 -4", stroke="#4a463e", stroke_width=2),
            circle(0, -16, 3, "#7ae0e8", fill_opacity=0.9)]


def bone_sword(doc):
    return [S("M-3 -2 L3 -2 L3 12 L-3 12 Z", "#d8ceb0", 2), C(0, 14, 4, "#e8e0c8", 2),
            S("M-12 -4 Q-14 -10 -8 -9 L8 -9 Q14 -10 12 -4 Q0 0 -12 -4 Z", "#e8e0c8", 2.2),
            S("M-5 -9 L-6 -50 Q-3 -58 0 -62 Q3 -58 6 -50 L5 -9 Z", "#efe8d2", 2.4, oc="#5a5040"),
            path("M-2 -16 L2 -22 M-2 -30 L2 -36 M-2 -44 L1 -48", stroke="#a89a78", stroke_width=1.6)]


def omen_fireball(doc):
    fill = doc.radial([(0, "#ffe0ff"), (0.4, "#e060f0"), (1, "#5a1a8a")], cx=0.45, cy=0.55)
    return [S("M0 -30 Q14 -22 12 -8 Q10 6 0 6 Q-12 6 -12 -8 Q-12 -16 -6 -20 Q-6 -14 -2 -14 Q-6 -22 0 -30 Z",
              fill, 2.2, oc="#3a0a5a"),
            ellipse(-1, -6, 4, 5, "#fff0ff", fill_opacity=0.85),
            circle(10, -24, 2, "#f0a0ff"), circle(-12, -20, 1.6, "#f0a0ff")]


def mycelium(doc):
    """Pale fungal threads lashing forward, tipped with spore buds."""
    return [stroke_path("M-2 6 Q0 -8 10 -12 Q18 -15 26 -10", "#5a4a3a", 6),
            stroke_path("M-2 6 Q0 -8 10 -12 Q18 -15 26 -10", "#efe4cc", 3.6),
            stroke_path("M8 -11 Q10 -20 18 -24", "#5a4a3a", 4.4), stroke_path("M8 -11 Q10 -20 18 -24", "#efe4cc", 2.2),
            circle(27, -10, 3.4, "#c8f070", stroke="#4a6a1a", stroke_width=1.2),
            circle(19, -25, 3, "#c8f070", stroke="#4a6a1a", stroke_width=1.2),
            circle(31, -16, 1.6, "#e0ff9a"), circle(24, -30, 1.4, "#e0ff9a")]


def shadow_claw(doc):
    """Three pale claws out of a wisp of shadow."""
    out = [B([(-8, 4), (0, -4), (12, -6), (16, 2), (8, 10), (-4, 10)], "#2a1a40", 2.2, oc="#120820")]
    for dx, a in ((0, 10), (6, 24), (12, 38)):
        out.append(g([S("M-2.6 0 Q-3 -14 6 -24 Q1 -12 2.6 0 Z", "#d6bcff", 1.8, oc="#2a1050")],
                     transform=f"translate({dx} -2) rotate({a})"))
    return out


def venom_fang(doc):
    """Two small fangs dripping venom, shown at the spirit snake's mouth."""
    return [S("M12 -26 L18 -26 L15 -17 Z", "#fffff0", 1.3, oc="#2a5a3a"),
            S("M19 -25 L24 -25 L21.5 -18 Z", "#fffff0", 1.3, oc="#2a5a3a"),
            path("M15 -17 Q13 -12 15 -9 Q17 -12 15 -17 Z", fill="#9af08a", stroke="#2a6a2a", stroke_width=1),
            circle(21, -13, 1.8, "#9af08a", stroke="#2a6a2a", stroke_width=0.8)]


def chief_scimitar(doc):
    fill = doc.linear([(0, "#f0f0e8"), (1, "#9aa0a0")], 0, 0, 1, 0)
    return [grip(14, "#5a3a1a", "#e8dcc0", 6, 4.5),
            S("M-12 -2 Q-12 -8 -6 -8 L6 -8 Q12 -8 12 -2 Z", "#c8a040", 2.2),
            S("M-5 -8 Q-8 -40 6 -64 Q22 -70 24 -62 Q10 -50 6 -8 Z", fill, 2.6, oc="#3a4040"),
            path("M-1 -14 Q-3 -40 8 -58", stroke="#ffffff", stroke_width=1.6, stroke_opacity=0.7),
            S("M-4 -6 L0 -14 L4 -6 Z", "#e8dcc0", 1.4),
            circle(0, 0, 2.4, "#e04a3a")]


def warlord_axe(doc):
    head = doc.linear([(0, "#d8d0c0"), (1, "#5a524a")], 0, 0, 1, 0)
    return g(warlord_axe_parts(head), transform="scale(0.78)")


def warlord_axe_parts(head):
    return [S("M-5 -74 L5 -74 L5 30 L-5 30 Z", "#4a2e1c", 2.6),
            path("M-5 18 L5 15 M-5 24 L5 21", stroke="#c8a040", stroke_width=2.2),
            S("M3 -84 Q40 -96 44 -60 Q44 -32 32 -18 Q20 -40 3 -38 Z", head, 2.8),
            S("M-3 -84 Q-40 -96 -44 -60 Q-44 -32 -32 -18 Q-20 -40 -3 -38 Z", head, 2.8),
            S("M-7 -88 L7 -88 L7 -34 L-7 -34 Z", "#8a2a22", 2.2),
            path("M0 -100 L6 -88 L-6 -88 Z", fill="#d8d0c0", stroke="#3a3230", stroke_width=2),
            circle(0, -62, 4, "#f0c040", stroke="#6a4a10", stroke_width=1.4),
            path("M38 -84 Q46 -60 32 -24", stroke="#ffffff", stroke_width=1.8, stroke_opacity=0.5)]


def king_bone_sword(doc):
    fill = doc.linear([(0, "#fffaf0"), (1, "#c8bc98")], 0, 0, 1, 0)
    return [S("M-3.5 -2 L3.5 -2 L3.5 16 L-3.5 16 Z", "#5a2a6a", 2), C(0, 19, 5, "#f0c040", 2),
            S("M-18 -6 Q-20 -14 -12 -14 Q-6 -18 0 -12 Q6 -18 12 -14 Q20 -14 18 -6 Q0 0 -18 -6 Z", "#efe6cc", 2.2),
            circle(0, -10, 3, "#c050ff", stroke="#3a0a5a", stroke_width=1.2),
            S("M-7 -14 L-8 -66 Q-4 -78 0 -84 Q4 -78 8 -66 L7 -14 Z", fill, 2.6, oc="#4a4030"),
            path("M-8 -30 L-12 -34 L-8 -38 M8 -44 L12 -48 L8 -52 M-8 -56 L-11 -60 L-8 -62", stroke="#4a4030",
                 stroke_width=1.6, fill="#efe6cc"),
            path("M0 -20 L0 -70", stroke="#c050ff", stroke_width=2, stroke_opacity=0.6, stroke_linecap="round")]


def abyss_staff(doc):
    orb = doc.radial([(0, "#fff0ff"), (0.45, "#e070ff"), (1, "#6a1aa0")], cx=0.4, cy=0.4)
    return [S("M-3.5 -70 Q-5 -10 -3 44 L3 44 Q5 -10 3.5 -70 Z", "#5a4078", 2.4, oc="#1a0a2a"),
            path("M-3 -30 L3 -34 M-3 0 L3 -4 M-3 26 L3 22", stroke="#f0c040", stroke_width=1.8),
            S("M-14 -66 Q-20 -84 -10 -96 Q-12 -84 -6 -78 L0 -74 L6 -78 Q12 -84 10 -96 Q20 -84 14 -66 Q0 -58 -14 -66 Z",
              "#efe2cc", 2.4),
            C(0, -84, 9, orb, 2.2, oc="#1a0a2a"),
            circle(-3, -87, 2.6, "#ffffff", fill_opacity=0.8)]


WEAPONS = {
    "awe_hammer": (awe_hammer, 25), "rune_sword": (rune_sword, 25), "life_dagger": (life_dagger, 25),
    "flame_staff": (flame_staff, 6), "moon_bow": (moon_bow, 0), "traveler_axe": (traveler_axe, 22),
    "berserk_blade": (berserk_blade, 22), "banana": (banana, 25),
    "enemy/slime_tendril": (slime_tendril, 0), "enemy/fangs": (fangs, 0), "enemy/rusty_knife": (rusty_knife, 28),
    "enemy/short_bow": (short_bow, 0), "enemy/orc_axe": (orc_axe, 22), "enemy/stone_fist": (stone_fist, 10),
    "enemy/bone_sword": (bone_sword, 25), "enemy/omen_fireball": (omen_fireball, 0),
    "enemy/mycelium": (mycelium, 0), "enemy/shadow_claw": (shadow_claw, 0), "enemy/venom_fang": (venom_fang, 0),
    "enemy/chief_scimitar": (chief_scimitar, 18), "enemy/warlord_axe": (warlord_axe, 32),
    "enemy/king_bone_sword": (king_bone_sword, 22), "enemy/abyss_staff": (abyss_staff, 6),
}
