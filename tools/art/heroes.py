"""The two adventurers (looks 6 and 7): bodies, hair, hands. Head and torso stay put in every
standing pose, because the hair and the armour are separate parts placed at fixed points."""
from paint import *
from svgkit import dark, ellipse, ink, light, path, stroke_path

HEAD = (82, 63)
HEAD_R = 29
SKIN = "#f6cfa6"
TROUSERS = "#5a4034"
BOOTS = "#6b3b22"

HEROES = {
    "hero_male": dict(tunic="#3e7fd0", hair="#7a4522", iris="#4a3020", lashes=False, hair_y=0.56),
    "hero_female": dict(tunic="#36a58e", hair="#c4512e", iris="#2f6a3a", lashes=True, hair_y=0.58),
}


def leg(x, top, colour, boot, angle=0):
    hip = (x + 5, top)
    parts = [S(f"M{x} {top} L{x + 10} {top} L{x + 10} {top + 15} L{x} {top + 15} Z", colour, 2.4),
             S(f"M{x - 2} {top + 13} L{x + 10} {top + 13} Q{x + 17} {top + 15} {x + 17} {top + 20} "
               f"Q{x + 17} {top + 24} {x + 10} {top + 24} L{x - 1} {top + 24} Q{x - 3} {top + 18} {x - 2} {top + 13} Z",
               boot, 2.4),
             path(f"M{x} {top + 15} L{x + 11} {top + 15}", stroke=light(boot, 0.3), stroke_width=1.6)]
    return rot(parts, angle, *hip) if angle else parts


def legs(pose, front_x=84, back_x=68, top=135):
    if pose == "attack":
        return [leg(back_x - 2, top, dark(TROUSERS, 0.2), dark(BOOTS, 0.2), 22),
                leg(front_x + 2, top, TROUSERS, BOOTS, -26)]
    if pose == "hit":
        return [leg(back_x - 1, top, dark(TROUSERS, 0.2), dark(BOOTS, 0.2), 8),
                leg(front_x, top, TROUSERS, BOOTS, -30)]
    return [leg(back_x, top, dark(TROUSERS, 0.2), dark(BOOTS, 0.2)), leg(front_x, top, TROUSERS, BOOTS)]


def torso(doc, tunic):
    fill = doc.linear([(0, light(tunic, 0.15)), (1, dark(tunic, 0.2))])
    return [S("M64 100 C64 94 70 91 80 91 C90 91 96 94 97 100 L100 134 C100 141 92 143 80 143 "
              "C68 143 60 141 60 134 Z", fill),
            path("M72 92 Q80 101 89 92", fill="#f4ead2", stroke="#5a4a3a", stroke_width=1.6),
            path("M62 122 L99 122 L100 130 L61 130 Z", fill=dark(tunic, 0.45), fill_opacity=0.5)]


def head(mood, hero, doc):
    hx, hy = HEAD
    skin = doc.radial([(0, light(SKIN, 0.2)), (1, dark(SKIN, 0.08))], cx=0.6, cy=0.4, r=0.7)
    out = [C(62, 68, 6.5, SKIN, 2.4), path("M60 66 Q63 68 61 71", stroke=dark(SKIN, 0.3), stroke_width=1.5),
           C(hx, hy, HEAD_R, skin)]
    ex1, ex2, ey = 89, 103, 65
    if mood in ("idle", "attack"):
        look = (1.8, 0.5)
        out += eye(ex1, ey, 4.6, 6.2, mood, hero["iris"], look)
        out += eye(ex2, ey - 1, 3.8, 5.8, mood, hero["iris"], look)
    else:
        m = "shut" if mood == "die" else mood
        out += [eye(ex1, ey, 4.6, 6.2, m), eye(ex2, ey - 1, 3.8, 5.8, m)]
    if hero["lashes"] and mood in ("idle", "attack"):
        out += [stroke_path(f"M{ex1 + 3} {ey - 6} L{ex1 + 6} {ey - 8}", "#24161a", 1.6),
                stroke_path(f"M{ex2 + 3} {ey - 6} L{ex2 + 6} {ey - 8}", "#24161a", 1.6)]
    if mood == "attack":
        out += [brow(84, 54, 94, 57, dark(hero["hair"], 0.4)), brow(99, 56, 108, 53, dark(hero["hair"], 0.4))]
    else:
        out += [brow(84, 55, 93, 54, dark(hero["hair"], 0.3), 2.2), brow(99, 54, 107, 55, dark(hero["hair"], 0.3), 2.2)]
    out.append(path("M109 69 Q113 73 108 75", stroke=dark(SKIN, 0.35), stroke_width=1.8, stroke_linecap="round"))
    out += [ellipse(94, 76, 5, 3, "#f08a8a", fill_opacity=0.45), ellipse(108, 75, 2.6, 2.4, "#f08a8a", fill_opacity=0.4)]
    lip = "#b8505a" if hero["lashes"] else "#6a2a2a"
    out.append(mouth(100, 82, 5.2, {"idle": "idle", "attack": "attack", "hit": "hit", "die": "flat"}[mood],
                     colour=lip if mood != "idle" else "#6a2a2a"))
    if mood == "hit":
        out.append(sweat(72, 48, 1.1))
    return out


def hair_male(hero, doc):
    c = hero["hair"]
    fill = doc.linear([(0, light(c, 0.2)), (1, dark(c, 0.15))])
    d = ("M54 72 C48 56 52 40 64 34 C70 26 84 24 92 28 C100 26 110 32 112 42 C116 46 116 52 112 56 "
         "L106 50 L103 56 L98 48 L93 54 L89 47 L84 53 C80 48 76 50 72 54 C70 60 70 66 68 74 C64 70 60 74 58 80 Z")
    return [S(d, fill, 2.6),
            path("M64 38 C72 30 86 28 96 32", stroke=light(c, 0.45), stroke_width=3, stroke_linecap="round"),
            path("M70 33 L74 25 L80 31 Z", fill=fill, stroke=ink(c), stroke_width=2.2, stroke_linejoin="round"),
            path("M58 56 C60 64 62 70 60 76", stroke=dark(c, 0.3), stroke_width=1.6)]


def hair_female(hero, doc):
    c = hero["hair"]
    fill = doc.linear([(0, light(c, 0.2)), (1, dark(c, 0.15))])
    tail = S("M58 44 C40 44 34 62 38 82 C40 96 34 106 30 112 C42 110 50 100 50 86 C50 72 54 60 62 54 Z",
             doc.linear([(0, c), (1, dark(c, 0.3))]), 2.6)
    d = ("M54 78 C46 58 52 38 66 32 C76 26 92 26 100 32 C110 36 115 46 113 56 C106 52 100 46 96 40 "
         "C92 48 84 54 76 54 C74 62 72 70 70 80 C66 76 60 78 56 86 Z")
    ribbon = [S("M52 48 L44 40 L46 52 Z", "#f0c040", 2.0), S("M52 48 L42 54 L52 56 Z", "#f0c040", 2.0),
              C(53, 50, 3.4, "#f6d35a", 1.8)]
    return [tail, S(d, fill, 2.6), ribbon,
            path("M66 38 C76 31 90 30 100 35", stroke=light(c, 0.45), stroke_width=3, stroke_linecap="round"),
            path("M96 40 C100 48 106 52 112 54", stroke=dark(c, 0.25), stroke_width=1.6)]


def body(kind, pose, doc):
    hero = HEROES[kind]
    if pose == "die":
        return die(kind, doc)
    return [shadow(80, 158, 28, 4.5), legs(pose), torso(doc, hero["tunic"]), head(pose, hero, doc)]


def hair(kind, doc):
    return (hair_female if kind == "hero_female" else hair_male)(HEROES[kind], doc)


def die(kind, doc):
    hero = HEROES[kind]
    hair_parts = hair(kind, doc)
    tail = []
    if kind == "hero_female":
        hair_parts = hair_parts[1:]  # the ponytail spreads on the ground instead of hanging
        c = hero["hair"]
        tail = [S("M40 150 C30 146 20 150 12 158 C24 160 34 159 44 157 Z", dark(c, 0.1), 2.4)]
    standing = [legs("idle"), torso(doc, hero["tunic"]), head("die", hero, doc), hair_parts]
    return [shadow(80, 157, 58, 4.5), tail, lie(standing, 66, -27, -90)]


def hand(kind):
    return [C(12, 12, 7.2, SKIN, 2.4), path("M8 9 Q12 7 15 9", stroke=light(SKIN, 0.5), stroke_width=1.6,
                                               stroke_linecap="round")]


def portrait(kind, doc):
    """The body look shown in the equipment locker: the standing adventurer with hair."""
    hero = HEROES[kind]
    return [shadow(80, 158, 28, 4.5), legs("idle"), torso(doc, hero["tunic"]), head("idle", hero, doc),
            hair(kind, doc)]
