"""Armour, drawn in the body frame over the torso of the look that wears it.

The adventurers' torso spans x 60..100, y 91..143 (shoulders at 94, belt at 124..131)."""
from paint import *
from svgkit import circle, dark, light, path, poly_d, star_pts

VEST = ("M62 100 C62 94 68 91 74 91 L79 104 L84 91 C92 91 98 94 98 100 L101 133 C101 139 93 141 80 141 "
        "C67 141 59 139 59 133 Z")


def vest(doc, colour, shape=VEST):
    fill = doc.linear([(0, light(colour, 0.15)), (1, dark(colour, 0.25))])
    return S(shape, fill, 2.6)


def belt(colour="#4a2e1e", buckle="#e8c050", y=124):
    return [S(f"M59 {y} L101 {y - 1} L101 {y + 7} L59 {y + 8} Z", colour, 2.2),
            S(f"M88 {y - 2} L97 {y - 2} L97 {y + 8} L88 {y + 8} Z", buckle, 1.8),
            path(f"M90.5 {y + 1} L94.5 {y + 1} L94.5 {y + 5} L90.5 {y + 5} Z", fill=dark(colour, 0.2))]


OPEN_BACK = "M62 100 C62 94 68 91 75 91 L81 112 L80 141 C67 141 59 139 59 133 Z"
OPEN_FRONT = "M87 91 C93 91 98 94 98 100 L101 133 C101 139 96 141 91 141 L89 106 Z"


def traveler_leather(doc):
    c = "#9a6a40"
    return [vest(doc, c, OPEN_BACK), vest(doc, c, OPEN_FRONT),
            path("M66 98 L68 132 M95 100 L96 132", stroke=dark(c, 0.35), stroke_width=1.4, stroke_dasharray="3 3"),
            S("M63 96 L70 93 L73 118 L66 119 Z", "#6a4428", 1.8),
            belt(),
            S("M58 126 L66 126 L66 137 Q62 140 58 137 Z", "#7a4a2a", 1.8),
            circle(62, 130, 1.5, "#e8c050")]


def snake_robe(doc):
    c = "#3f8a4a"
    robe = ("M61 99 C61 93 68 90 76 90 L80 100 L84 90 C92 90 99 93 99 99 L104 146 C96 150 64 150 56 146 Z")
    return [vest(doc, c, robe),
            path("M80 100 L80 146", stroke=dark(c, 0.4), stroke_width=1.8),
            path("M66 104 Q74 110 66 118 Q58 126 68 132 Q76 138 70 146", stroke="#d8c060", stroke_width=3,
                 stroke_linecap="round"),
            circle(70, 146, 2.4, "#d8c060"),
            S("M64 104 Q66 98 70 102 Q70 106 66 106 Z", "#d8c060", 1.4),
            belt("#2a4a2a", "#d8c060", 122)]


def arcane_cloak(doc):
    c = "#5a3aa0"
    out = [S("M58 96 C60 90 70 88 80 88 C90 88 100 90 102 96 L106 144 Q80 152 54 144 Z",
             doc.linear([(0, "#7a5ad0"), (1, "#2a1a5a")]), 2.6),
           S("M70 90 L80 110 L90 90 Q80 96 70 90 Z", "#e8d8ff", 2),
           path("M80 110 L80 148", stroke="#2a1a5a", stroke_width=2)]
    for x, y, r in ((66, 118, 3.6), (92, 128, 3), (72, 136, 2.4), (94, 108, 2.2)):
        out.append(path(poly_d(star_pts(x, y, r, r * 0.4, 4)), fill="#ffe890"))
    out.append(C(80, 96, 3.4, "#ffd24a", 1.6))
    return out


def phoenix_plate(doc):
    fill = doc.linear([(0, "#ffd870"), (0.5, "#e89a30"), (1, "#a04418")])
    out = [S("M61 98 C62 92 70 90 80 90 C90 90 98 92 99 98 L100 128 Q80 140 60 128 Z", fill, 2.6, oc="#5a2410"),
           S("M54 94 Q60 86 70 92 L68 104 Q58 104 54 94 Z", "#d04a2a", 2.2),
           S("M106 94 Q100 86 90 92 L92 104 Q102 104 106 94 Z", "#d04a2a", 2.2),
           S("M80 100 Q70 104 66 114 Q74 112 78 116 Q72 118 70 124 Q78 122 80 126 Q82 122 90 124 Q88 118 82 116 "
             "Q86 112 94 114 Q90 104 80 100 Z", "#ff5a2a", 1.8, oc="#7a1a0a"),
           circle(80, 110, 2.6, "#fff0a0"),
           belt("#6a2a12", "#ffd870", 128)]
    return out


def shadow_vest(doc):
    c = "#33303e"
    return [vest(doc, c),
            path("M74 92 L80 104 L86 92", stroke="#8a5ad0", stroke_width=2, fill="none"),
            path("M62 110 L98 106 M61 118 L99 114", stroke="#4a4660", stroke_width=2),
            S("M62 100 Q56 112 58 130 L52 136 Q50 114 62 100 Z", "#5a3a8a", 1.8),
            belt("#1e1c26", "#a080e0")]


def pirate_coat(doc):
    c = "#b0302a"
    coat = ("M60 98 C61 92 68 90 74 90 L80 106 L86 90 C92 90 99 92 100 98 L104 148 L84 146 L80 120 L76 146 "
            "L56 148 Z")
    out = [vest(doc, c, coat),
           S("M74 90 L80 106 L86 90 L83 112 L77 112 Z", "#f2e8d8", 1.8),
           S("M60 96 Q66 94 70 100 L66 108 Q60 104 60 96 Z", "#e8c050", 1.6),
           S("M100 96 Q94 94 90 100 L94 108 Q100 104 100 96 Z", "#e8c050", 1.6)]
    for y in (114, 122, 130):
        out += [circle(75, y, 1.8, "#f0d060", stroke="#6a4a10", stroke_width=1),
                circle(85, y, 1.8, "#f0d060", stroke="#6a4a10", stroke_width=1)]
    out.append(path("M58 140 L76 140 M84 140 L102 140", stroke="#e8c050", stroke_width=2))
    return out


def venom_vine(doc):
    c = "#5a7a3a"
    out = [vest(doc, c)]
    vines = [[(60, 104), (72, 100), (86, 108), (100, 102)], [(59, 118), (70, 124), (84, 116), (101, 122)],
             [(60, 134), (74, 130), (88, 136), (100, 132)]]
    for v in vines:
        out.append(line_(v, "#2a4a1a", 3.4))
        out.append(line_(v, "#8ad05a", 1.8))
    for x, y in ((72, 100), (86, 108), (70, 124), (88, 136), (95, 120)):
        out.append(path(f"M{x} {y} L{x + 2} {y - 5} L{x + 4} {y} Z", fill="#e8f0c0", stroke="#2a4a1a",
                        stroke_width=1))
    for x, y in ((64, 112), (92, 128), (78, 138)):
        out.append(S(f"M{x} {y} Q{x + 6} {y - 6} {x + 10} {y} Q{x + 6} {y + 4} {x} {y} Z", "#6ac04a", 1.4))
    out.append(circle(80, 112, 3, "#b0ff6a", stroke="#2a5a1a", stroke_width=1.2))
    return out


def thick_skin(doc):
    c = "#c8946a"
    pad = ("M58 100 C58 92 68 89 80 89 C92 89 102 92 102 100 L104 132 C104 142 94 145 80 145 "
           "C66 145 56 142 56 132 Z")
    out = [vest(doc, c, pad)]
    for y in (104, 116, 128):
        out.append(path(f"M58 {y} Q80 {y + 5} 102 {y}", stroke=dark(c, 0.35), stroke_width=1.8))
    out += [C(84, 116, 9, "#f2d27a", 2),
            circle(81, 114, 1.4, "#3a2a1a"), circle(87, 114, 1.4, "#3a2a1a"),
            path("M79 118 Q84 122 89 118", stroke="#3a2a1a", stroke_width=1.6, stroke_linecap="round"),
            path("M78 108 Q80 106 82 108 M86 108 Q88 106 90 108", stroke="#3a2a1a", stroke_width=1.2)]
    return out


HERO_ARMOUR = {
    "traveler_leather": traveler_leather, "snake_robe": snake_robe, "arcane_cloak": arcane_cloak,
    "phoenix_plate": phoenix_plate, "shadow_vest": shadow_vest, "pirate_coat": pirate_coat,
    "venom_vine": venom_vine, "thick_skin": thick_skin,
}


def recipe(slug, wearers):
    """The drawing of an armour row; enemy armour is drawn for the torso of its wearer."""
    if slug in HERO_ARMOUR:
        return HERO_ARMOUR[slug]
    if slug.startswith("enemy/"):
        import monsters
        return monsters.ARMOUR.get(slug[len("enemy/"):])
    return None
