"""The enemies and the companion, by look name. Each look is drawn in the body frame (feet at
(80, 160), facing right) in the poses idle, attack, hit and die.

Looks that wear armour keep their torso still in the standing poses (the armour is a separate
part); the others lean and stretch freely. Mouths of biting looks sit near (124, 107), where the
shared bite weapon shows."""
import math

from paint import *
from svgkit import blob, circle, dark, ellipse, g, ink, light, path, poly_d, smooth_open, star_pts, stroke_path

KINDS = {}
HANDS = {}
ARMOUR = {}


def kind(name):
    def reg(fn):
        KINDS[name] = fn
        return fn
    return reg


def sparkle(x, y, r, colour="#fff6c0", op=0.9):
    return path(poly_d(star_pts(x, y, r, r * 0.32, 4)), fill=colour, fill_opacity=op)


# ================================================================= slimes

def slime_shape(pose, s=1.0):
    """Outline points of a slime, scaled by s about the feet."""
    if pose == "attack":
        pts = [(40, 158), (40, 144), (52, 120), (72, 104), (94, 100), (112, 108), (122, 126), (124, 148), (118, 158)]
    elif pose == "hit":
        pts = [(34, 158), (34, 146), (46, 130), (66, 120), (88, 118), (108, 124), (122, 138), (126, 152), (122, 158)]
    else:
        pts = [(44, 158), (42, 146), (50, 124), (66, 108), (84, 104), (102, 110), (114, 128), (118, 148), (114, 158)]
    return [(80 + (x - 80) * s, 160 + (y - 160) * s) for x, y in pts]


def slime_face(pose, cx, cy, s, brows=False):
    out = []
    if pose in ("idle", "attack"):
        for dx, h in ((0, 1.0), (13 * s, 0.95)):
            ex = cx + dx
            out += [ellipse(ex, cy, 4.2 * s, 6.2 * s * h, "#1c2a16"),
                    circle(ex - 1.2 * s, cy - 2.4 * s, 1.7 * s, "#ffffff")]
        if brows or pose == "attack":
            out += [brow(cx - 5 * s, cy - 10 * s, cx + 4 * s, cy - 7 * s, "#1c2a16", 2.4 * s),
                    brow(cx + 9 * s, cy - 7 * s, cx + 18 * s, cy - 10 * s, "#1c2a16", 2.4 * s)]
        if pose == "attack":
            out.append(mouth(cx + 7 * s, cy + 12 * s, 6 * s, "attack", teeth=brows, colour="#2a4a1a"))
        else:
            out.append(stroke_path(f"M{cx + 2 * s} {cy + 10 * s} Q{cx + 7 * s} {cy + 14 * s} {cx + 12 * s} {cy + 10 * s}",
                                   "#1c2a16", 2 * s))
    elif pose == "hit":
        out += [eye(cx, cy, 4 * s, 5 * s, "hit"), eye(cx + 13 * s, cy, 4 * s, 5 * s, "hit"),
                mouth(cx + 7 * s, cy + 11 * s, 5 * s, "hit", colour="#2a4a1a")]
    return out


def slime_body(pose, doc, s, base, deep, crown_on=False):
    fill = doc.radial([(0, light(base, 0.45)), (0.55, base), (1, deep)], cx=0.38, cy=0.3, r=0.8)
    if pose == "die":
        pts = [(28, 159), (30, 150), (50, 142), (80, 139), (110, 142), (132, 150), (134, 159)]
        if s > 1.2:
            pts = [(6, 159), (10, 146), (40, 134), (80, 130), (120, 134), (152, 146), (156, 159)]
        cy = 150 if s <= 1.2 else 144
        out = [shadow(80, 158, 56 if s <= 1.2 else 76, 4),
               B(pts, fill, 2.6, oc=dark(deep, 0.4), fill_opacity=0.95),
               shine(62, cy - 2, 12 * s, 2.5 * s, 0.5, 0),
               eye(92, cy, 3.4, 3.4, "die"), eye(106, cy, 3.4, 3.4, "die")]
        for x, y, r in ((20, 150, 3), (142, 146, 4), (128, 134, 2.5)):
            out.append(C(x, y, r, base, 1.6, oc=dark(deep, 0.4)))
        if crown_on:
            out.append(g(crown(0, 0, 40, 20), transform="translate(138 156) rotate(28)"))
        return out
    pts = slime_shape(pose, s)
    top = min(p[1] for p in pts)
    out = [shadow(80, 158, 38 * s, 5), B(pts, fill, 2.8, oc=dark(deep, 0.45), fill_opacity=0.96)]
    out += [ellipse(80 + 4 * s, 160 - 16 * s, 26 * s, 9 * s, deep, fill_opacity=0.35),
            shine(80 + (64 - 80) * s, top + 14 * s, 10 * s, 5 * s, 0.55),
            circle(80 + (58 - 80) * s, top + 26 * s, 2.5 * s, "#ffffff", fill_opacity=0.5)]
    for bx, by, br in ((70, 148, 3), (96, 150, 2.2), (60, 136, 2)):
        out.append(circle(80 + (bx - 80) * s, 160 + (by - 160) * s, br * s, light(base, 0.5), fill_opacity=0.5))
    fx = {"idle": 84, "attack": 90, "hit": 84}[pose]
    fy = {"idle": 130, "attack": 124, "hit": 140}[pose]
    out += slime_face(pose, 80 + (fx - 80) * s, 160 + (fy - 160) * s, s, brows=crown_on)
    if pose == "hit":
        for x, y in ((38, 118), (128, 120), (120, 108)):
            out.append(C(80 + (x - 80) * s, 160 + (y - 160) * s, 2.6, base, 1.4, oc=dark(deep, 0.4)))
    if crown_on:
        tilt = {"idle": -8, "attack": 4, "hit": -22}[pose]
        cx = 80 + (84 - 80) * s + (10 if pose == "attack" else 0)
        out.append(g(crown(0, 0, 44, 24, points=5, gems=("#e0344a", "#3a8ef0", "#f0f0f0", "#3a8ef0", "#e0344a")),
                     transform=f"translate({cx:.1f} {top + 6:.1f}) rotate({tilt})"))
        out += [sparkle(30, top + 10, 5), sparkle(136, top + 24, 4), sparkle(124, 150, 3.5)]
    return out


@kind("slime")
def slime(pose, doc):
    return slime_body(pose, doc, 1.0, "#7bd85a", "#2f8a34")


@kind("slime_king")
def slime_king(pose, doc):
    return slime_body(pose, doc, 1.65, "#3fd0b0", "#126a6a", crown_on=True)


# ================================================================= bats

def bat_wing(x0, y0, span, lift, colour, bone, side=1, droop=0):
    """A wing from the shoulder (x0, y0) reaching span px sideways; lift raises the tip."""
    sx = side
    tip = (x0 + sx * span, y0 - lift)
    mid = (x0 + sx * span * 0.55, y0 - lift * 0.75 - 4)
    fingers = [(x0 + sx * span * 0.98, y0 - lift + 18 + droop), (x0 + sx * span * 0.7, y0 - lift * 0.4 + 20 + droop),
               (x0 + sx * span * 0.38, y0 + 14 + droop)]
    d = (f"M{x0} {y0 - 4} Q{mid[0]:.1f} {mid[1] - 6:.1f} {tip[0]:.1f} {tip[1]:.1f} "
         f"Q{fingers[0][0] - sx * 8:.1f} {fingers[0][1] - 4:.1f} {fingers[0][0]:.1f} {fingers[0][1]:.1f} "
         f"Q{fingers[1][0] + sx * 2:.1f} {fingers[1][1] - 10:.1f} {fingers[1][0]:.1f} {fingers[1][1]:.1f} "
         f"Q{fingers[2][0] + sx * 4:.1f} {fingers[2][1] - 10:.1f} {fingers[2][0]:.1f} {fingers[2][1]:.1f} "
         f"Q{x0 + sx * 6} {y0 + 12 + droop} {x0} {y0 + 10} Z")
    out = [S(d, colour, 2.4)]
    for f in fingers[:2]:
        out.append(stroke_path(f"M{x0 + sx * 4} {y0 - 2} L{tip[0]:.1f} {tip[1]:.1f}", bone, 1.6))
        out.append(stroke_path(f"M{mid[0]:.1f} {mid[1]:.1f} L{f[0]:.1f} {f[1]:.1f}", bone, 1.4))
    out.append(path(f"M{tip[0]:.1f} {tip[1]:.1f} l{sx * 3} -5 l{-sx * 1} 6 Z", fill=bone))
    return out


def bat_body(pose, doc, lord):
    if lord:
        bx, by, rx, ry = 94, 88, 25, 27
        fur, belly, wing, bone, eye_c = "#5e1f33", "#9a3b52", "#3c0f1f", "#f0c050", "#ffd23a"
        span = 70
    else:
        bx, by, rx, ry = 106, 100, 17, 19
        fur, belly, wing, bone, eye_c = "#6d4a80", "#a583b0", "#4b2d63", "#c8a8d8", "#ff4a4a"
        span = 54
    if pose == "die":
        fill = doc.radial([(0, light(fur, 0.2)), (1, dark(fur, 0.2))])
        gy = 150
        out = [shadow(80, 158, 60, 4),
               g(bat_wing(70, gy - 4, span * 0.8, 6, dark(wing, 0.1), bone, -1, 2), transform="translate(0 0)"),
               bat_wing(90, gy - 4, span * 0.75, 4, dark(wing, 0.1), bone, 1, 2),
               E(80, gy - 2, rx, ry * 0.62, fill),
               ellipse(80, gy, rx * 0.6, ry * 0.35, belly),
               eye(74, gy - 6, 3, 3, "die"), eye(86, gy - 6, 3, 3, "die"),
               fang(80, gy + 1, 4), stroke_path(f"M72 {gy + 8} L70 {gy + 14} M88 {gy + 8} L90 {gy + 14}", "#2a1a2a", 2)]
        if lord:
            out.append(g(crown(0, 0, 22, 12, gold="#f0c050", gems=("#e0244a",)), transform=f"translate(118 154) rotate(50)"))
        return out
    lift = {"idle": 34, "attack": 48, "hit": 4}[pose]
    droop = {"idle": 0, "attack": -4, "hit": 14}[pose]
    fill = doc.radial([(0, light(fur, 0.25)), (1, dark(fur, 0.25))], cx=0.4, cy=0.35)
    ear_h = ry * 0.95
    body = [bat_wing(bx - rx * 0.6, by - 4, span + 6, lift + 6, dark(wing, 0.15), bone, -1, droop),
            S(f"M{bx - rx * 0.55} {by - ry * 0.6} L{bx - rx * 0.7} {by - ry - ear_h} L{bx - rx * 0.05} {by - ry * 0.8} Z",
              fur, 2.4),
            S(f"M{bx + rx * 0.15} {by - ry * 0.8} L{bx + rx * 0.55} {by - ry - ear_h} L{bx + rx * 0.85} {by - ry * 0.5} Z",
              fur, 2.4),
            path(f"M{bx + rx * 0.3} {by - ry * 0.85} L{bx + rx * 0.52} {by - ry - ear_h * 0.6} L{bx + rx * 0.68} {by - ry * 0.6} Z",
                 fill="#e89ab0"),
            E(bx, by, rx, ry, fill),
            ellipse(bx + 2, by + ry * 0.25, rx * 0.62, ry * 0.6, belly),
            stroke_path(f"M{bx - 5} {by + ry - 1} l-2 7 M{bx + 6} {by + ry - 1} l2 7", "#2a1a2a", 2.2)]
    ex, ey = bx + rx * 0.35, by - ry * 0.18
    if lord:
        body += [S(f"M{bx - rx} {by - 2} Q{bx} {by + 14} {bx + rx} {by - 2} Q{bx + rx * 0.6} {by + 10} {bx} {by + 12} "
                   f"Q{bx - rx * 0.6} {by + 10} {bx - rx} {by - 2} Z", "#f2ece0", 2.0)]
    body += [glow_eye(ex - rx * 0.3, ey, rx * 0.2, ry * 0.2, eye_c, pose, 2),
             glow_eye(ex + rx * 0.3, ey - 1, rx * 0.18, ry * 0.19, eye_c, pose, 2)]
    mx, my = bx + rx * 0.45, by + ry * 0.3
    if pose == "attack":
        body += [path(f"M{mx - 6} {my - 2} Q{mx} {my + 10} {mx + 7} {my - 3} Z", fill="#5a0a1a", stroke="#24161a",
                      stroke_width=1.6), fang(mx - 3, my - 2, 5), fang(mx + 3, my - 2.5, 5)]
    else:
        body += [stroke_path(f"M{mx - 6} {my} Q{mx} {my + 3} {mx + 6} {my - 1}", "#24161a", 1.8),
                 fang(mx - 3, my + 0.5, 4), fang(mx + 3, my, 4)]
    if lord:
        body.append(g(crown(0, 0, 24, 13, gold="#f0c050", gems=("#e0244a",)),
                      transform=f"translate({bx + 2} {by - ry + 2}) rotate(6)"))
    body.append(bat_wing(bx + rx * 0.6, by - 2, span - 4, lift, wing, bone, 1, droop))
    tilt = {"idle": 0, "attack": -14, "hit": 12}[pose]
    shift = {"idle": 0, "attack": 6, "hit": -6}[pose]
    return [shadow(bx - 4, 158, 22 if not lord else 32, 3.5, 0.18),
            g(body, transform=f"translate({shift} 0) rotate({tilt} {bx} {by})")]


@kind("bat")
def bat(pose, doc):
    return bat_body(pose, doc, False)


@kind("bat_lord")
def bat_lord(pose, doc):
    return bat_body(pose, doc, True)


# ================================================================= wolves

def wolf_body(pose, doc, king):
    if king:
        fur, back, belly, eye_c, s = "#b9c6da", "#33405e", "#eef2f8", "#ffc83a", 1.2
    else:
        fur, back, belly, eye_c, s = "#8f96a3", "#5e6472", "#d3d7de", "#ffd040", 1.0

    def T(pts, dx=0, dy=0):
        return [(80 + (x - 80) * s + dx * s, 160 + (y - 160) * s + dy * s) for x, y in pts]

    fill = doc.linear([(0, back), (0.45, fur), (1, light(fur, 0.15))])
    head_drop = {"idle": 0, "attack": 8, "hit": -8, "die": 0}[pose]
    head_fwd = {"idle": 0, "attack": 6, "hit": -4, "die": 0}[pose]
    torso = T([(30, 114), (44, 98), (78, 95), (104, 98), (116, 110), (112, 128), (94, 134), (58, 134), (36, 130)])
    # (a hanging tail turns up when the wolf lies on its back)
    tail = {"attack": [(34, 110), (18, 102), (4, 100), (14, 108), (26, 114), (38, 116)],
            "hit": [(34, 112), (26, 124), (20, 138), (30, 130), (36, 122), (42, 116)],
            "die": [(34, 112), (26, 124), (20, 138), (30, 130), (36, 122), (42, 116)]}.get(
        pose, [(34, 110), (22, 96), (12, 78), (20, 84), (28, 96), (40, 108)])

    def leg(x, top, bottom, col, angle=0, hind=False):
        xs, ts = 80 + (x - 80) * s, 160 + (top - 160) * s
        bs = 160 + (bottom - 160) * s
        w = 11 * s
        if hind:  # a thigh, a backward hock, a slim shin
            d = (f"M{xs - w * 0.7:.1f} {ts - 6 * s:.1f} Q{xs + w * 0.9:.1f} {ts - 8 * s:.1f} {xs + w * 0.6:.1f} {ts + 12 * s:.1f} "
                 f"L{xs + w * 0.1:.1f} {bs - 6 * s:.1f} L{xs - w * 0.45:.1f} {bs - 6 * s:.1f} "
                 f"L{xs - w * 0.2:.1f} {ts + 18 * s:.1f} Q{xs - w * 0.9:.1f} {ts + 8 * s:.1f} {xs - w * 0.7:.1f} {ts - 6 * s:.1f} Z")
        else:
            d = (f"M{xs - w * 0.5:.1f} {ts:.1f} L{xs + w * 0.5:.1f} {ts:.1f} L{xs + w * 0.3:.1f} {bs - 6 * s:.1f} "
                 f"L{xs - w * 0.35:.1f} {bs - 6 * s:.1f} Z")
        parts = [S(d, col, 2.4), E(xs + 2 * s, bs - 3.5 * s, 6.5 * s, 3.8 * s, col, 2.4)]
        return rot(parts, angle, xs, ts) if angle else parts

    la = {"attack": (24, 18, -30, -24), "hit": (-8, -6, 12, 6)}.get(pose, (0, 0, 0, 0))
    far = dark(fur, 0.28)
    trunk = [leg(50, 118, 160, far, la[0], True), leg(104, 118, 160, far, la[2]), B(T(tail), fill, 2.6, oc=ink(back)),
             B(torso, fill, 2.8, oc=ink(back)),
             blob(T([(50, 128), (78, 124), (104, 126), (96, 134), (58, 134)]), belly, fill_opacity=0.7),
             leg(40, 118, 160, fur, la[1], True), leg(96, 120, 160, fur, la[3])]
    if king:
        trunk += [stroke_path(poly_d(T([(60, 108), (68, 104), (72, 110)]), close=False), "#3a8ef0", 2.4),
                  stroke_path(poly_d(T([(76, 104), (84, 100), (88, 106)]), close=False), "#3a8ef0", 2.4)]

    hx = lambda x: 80 + (x - 80) * s + head_fwd * s
    hy = lambda y: 160 + (y - 160) * s + head_drop * s
    H = lambda pts: [(hx(x), hy(y)) for x, y in pts]
    head = []
    if king:  # a mane of dark spikes: the pack leader
        for x, y, a in ((94, 84, -40), (102, 76, -18), (88, 96, -62), (110, 72, 0)):
            head.append(g([S("M-6 0 L0 -24 L6 0 Z", back, 2.2)],
                          transform=f"translate({hx(x):.1f} {hy(y):.1f}) rotate({a}) scale({s:.2f})"))
    head.append(B(H([(98, 96), (110, 86), (114, 100), (120, 108), (112, 118), (104, 124), (100, 112)]),
                  light(fur, 0.1) if not king else back, 2.2, oc=ink(back)))
    ear2 = H([(124, 77), (130, 58), (136, 84)])
    head += [P(H([(114, 80), (110, 58), (126, 76)]), back, 2.4), P(ear2, fur, 2.4), polygon_inner(ear2, "#e8a0a8", 0.45),
             B(H([(104, 92), (112, 78), (126, 76), (138, 86), (154, 96), (152, 106), (138, 110), (118, 112), (106, 106)]),
               fill, 2.8, oc=ink(back)),
             blob(H([(122, 104), (138, 100), (150, 104), (138, 111), (122, 110)]), belly, fill_opacity=0.85),
             E(hx(153), hy(97), 3.6 * s, 3 * s, "#1a1418", 1.4)]
    if pose == "die":
        head += [eye(hx(132), hy(89), 3.2 * s, 3 * s, "die"),
                 S(f"M{hx(144):.1f} {hy(108):.1f} q4 8 -2 12 q-4 -4 -2 -12 Z", "#e05a70", 1.4)]
    else:
        head += [glow_eye(hx(132), hy(89), 4.4 * s, 3.6 * s, eye_c, pose, 1.8),
                 brow(hx(126), hy(84), hx(138), hy(87), ink(back), 2.6)]
        if pose == "attack":
            head += [S(f"M{hx(126):.1f} {hy(108):.1f} L{hx(152):.1f} {hy(104):.1f} L{hx(150):.1f} {hy(114):.1f} "
                       f"L{hx(130):.1f} {hy(114):.1f} Z", "#6a1020", 1.8),
                     fang(hx(146), hy(105), 5 * s), fang(hx(136), hy(106), 4 * s), fang(hx(142), hy(114), 4 * s, down=False)]
        else:
            head.append(stroke_path(f"M{hx(128):.1f} {hy(108):.1f} Q{hx(140):.1f} {hy(110):.1f} {hx(151):.1f} {hy(105):.1f}",
                                    "#24161a", 1.8))
    if king:  # a golden collar and a small crown
        head.append(S(f"M{hx(104):.1f} {hy(104):.1f} Q{hx(114):.1f} {hy(120):.1f} {hx(124):.1f} {hy(116):.1f} "
                      f"L{hx(122):.1f} {hy(122):.1f} Q{hx(112):.1f} {hy(128):.1f} {hx(100):.1f} {hy(112):.1f} Z",
                      "#f0c040", 2.0))
        for x, y in ((108, 121), (116, 124)):
            head.append(path(f"M{hx(x):.1f} {hy(y):.1f} l3 6 l3 -6 Z", fill="#f8e890", stroke="#6a4a10", stroke_width=1))
        head += [stroke_path(f"M{hx(126):.1f} {hy(80):.1f} l6 3 l-5 3", "#3a8ef0", 2.2),
                 g(crown(0, 0, 22, 12, points=3, gems=("#3a8ef0",)),
                   transform=f"translate({hx(124):.1f} {hy(76):.1f}) rotate(8)")]
    if pose == "die":
        # the cartoon fall: on its back, paws in the air, the head slumped on the ground
        back_top = 160 + (95 - 160) * s
        drop = 154 - (160 + (112 - 160) * s)
        fit = 1 if s == 1 else 0.9  # the big one is scaled down a little to stay inside the frame
        centre = (hx(128), hy(96))
        return [shadow(80, 158, 64, 4),
                g([g(trunk, transform=f"translate(0 {157 + back_top:.1f}) scale(1 -1)"),
                   g(head, transform=f"translate(0 {drop:.1f}) rotate(14 {centre[0]:.1f} {centre[1]:.1f})")],
                  transform=f"translate(80 158) scale({fit}) translate(-80 -158)")]
    tilt = {"idle": 0, "attack": -5, "hit": 4}[pose]
    return [shadow(80, 158, 58 * s, 5), g(trunk + head, transform=f"rotate({tilt} 80 160)")]


def polygon_inner(pts, fill, t):
    """A smaller copy of a triangle towards its centre (inner ear)."""
    cx = sum(p[0] for p in pts) / 3
    cy = sum(p[1] for p in pts) / 3
    return path(poly_d([(cx + (x - cx) * t, cy + (y - cy) * t + 2) for x, y in pts]), fill=fill)


@kind("wolf")
def wolf(pose, doc):
    return wolf_body(pose, doc, False)


@kind("wolf_king")
def wolf_king(pose, doc):
    return wolf_body(pose, doc, True)


# ================================================================= mushroom

@kind("mushroom")
def mushroom(pose, doc):
    cap_c, spot, stem_c = "#9a4fc0", "#d8f25a", "#f3e7c9"
    cap = doc.radial([(0, light(cap_c, 0.3)), (1, dark(cap_c, 0.3))], cx=0.4, cy=0.3, r=0.8)
    stem = doc.linear([(0, stem_c), (1, dark(stem_c, 0.15))], 0, 0, 1, 0)
    feet = [E(74, 155, 7, 5, "#e0d2b0", 2.2), E(90, 155, 7, 5, "#e0d2b0", 2.2)]
    stem_d = "M66 146 C62 130 64 116 70 106 L92 106 C98 116 100 130 96 146 C88 150 74 150 66 146 Z"
    face_m = "shut" if pose == "die" else pose
    face = []
    if pose in ("idle", "attack"):
        face += [ellipse(84, 124, 3.4, 4.6, "#2a1a20"), ellipse(94, 123, 3, 4.4, "#2a1a20"),
                 circle(83, 122.5, 1.2, "#fff"), circle(93, 121.5, 1.1, "#fff"),
                 brow(80, 116, 87, 119, "#5a3a3a", 2.2), brow(91, 118, 98, 115, "#5a3a3a", 2.2)]
        face.append(mouth(90, 134, 4.5, "attack" if pose == "attack" else "flat", colour="#6a2a4a"))
    elif pose == "hit":
        face += [eye(84, 124, 3.4, 4.4, "hit"), eye(94, 123, 3, 4.2, "hit"), mouth(90, 134, 4, "hit", colour="#6a2a4a")]
    else:
        face += [eye(84, 124, 3, 3, "die"), eye(94, 123, 3, 3, "die")]
    spots = [(60, 92, 6), (80, 80, 7.5), (100, 90, 5.5), (114, 104, 4), (46, 104, 4)]
    cap_d = "M34 112 C34 84 56 68 80 68 C104 68 126 84 126 112 C104 120 56 120 34 112 Z"
    cap_parts = [S(cap_d, cap, 2.8),
                 path("M40 111 C60 118 100 118 120 111 C100 124 60 124 40 111 Z", fill="#f4e2f0", stroke="#5a2a6a",
                      stroke_width=1.6)]
    cap_parts += [circle(x, y, r, spot, stroke=dark(spot, 0.45), stroke_width=1.4) for x, y, r in spots]
    cap_parts.append(shine(58, 80, 10, 4, 0.4))
    spores = []
    if pose == "attack":
        for x, y, r in ((118, 96, 3), (128, 88, 2.4), (134, 102, 2.6), (124, 78, 2), (140, 92, 1.8)):
            spores.append(circle(x, y, r, "#d8f25a", fill_opacity=0.85, stroke="#6a8a1a", stroke_width=1))
    if pose == "die":
        body = [feet, S(stem_d, stem), face]
        return [shadow(80, 158, 56, 4),
                g(body, transform="translate(64 -18) rotate(-90 80 160)"),
                g(cap_parts, transform="translate(-24 30) rotate(-28 80 110)"),
                circle(120, 140, 2.4, spot, fill_opacity=0.6), circle(108, 132, 1.8, spot, fill_opacity=0.5)]
    cap_tilt = {"idle": 0, "attack": -12, "hit": 12}[pose]
    return [shadow(80, 158, 26, 4.5), feet, S(stem_d, stem),
            path("M70 108 Q80 112 92 108", stroke=dark(stem_c, 0.25), stroke_width=1.6), face,
            g(cap_parts, transform=f"rotate({cap_tilt} 80 112)"), spores]


# ================================================================= mimic

@kind("mimic")
def mimic(pose, doc):
    wood, band, gold = "#a4622e", "#5a3418", "#f0c040"
    box = doc.linear([(0, light(wood, 0.1)), (1, dark(wood, 0.25))])
    lid_angle = {"idle": -14, "attack": -42, "hit": -2, "die": -78}[pose]
    hinge = (36, 108)
    inside = [path("M38 110 L122 110 L118 98 Q80 88 42 98 Z", fill="#3a0612")]
    eyes = []
    if pose in ("idle", "attack"):
        eyes = [glow_eye(70, 102, 5, 3.4, "#ffd23a", pose, 1.5), glow_eye(90, 101, 5, 3.4, "#ffd23a", pose, 1.5)]
    elif pose == "die":
        eyes = [eye(70, 102, 3, 3, "die"), eye(90, 101, 3, 3, "die")]
    teeth_low = [path(f"M{x} 110 L{x + 4} 101 L{x + 8} 110 Z", fill="#fff8e8", stroke="#4a2a2a", stroke_width=1.1)
                 for x in range(42, 118, 9)]
    tongue = []
    if pose == "attack":
        tongue = [S("M92 110 C104 112 116 118 124 132 C126 138 118 140 114 134 C110 124 100 118 92 116 Z", "#c8406a", 2)]
    elif pose == "die":
        tongue = [S("M96 110 C108 114 112 128 110 148 C108 154 100 154 100 148 C102 132 98 120 92 116 Z", "#b04060", 2)]
    elif pose == "idle":
        tongue = [S("M100 110 C108 112 114 118 116 124 C114 128 108 126 106 122 C104 118 100 116 98 114 Z", "#c8406a", 1.8)]
    body = [shadow(80, 158, 48, 4.5),
            S("M42 154 L50 154 L50 160 L42 160 Z", band, 2), S("M110 154 L118 154 L118 160 L110 160 Z", band, 2),
            inside, eyes, S("M36 110 L124 110 L122 156 L38 156 Z", box, 2.8)]
    for y in (124, 140):
        body.append(path(f"M39 {y} L123 {y}", stroke=dark(wood, 0.35), stroke_width=1.6))
    body += [S("M37 110 L47 110 L47 156 L39 156 Z", band, 2.2), S("M113 110 L123 110 L122 156 L113 156 Z", band, 2.2),
             S("M72 118 L88 118 L88 136 L72 136 Z", gold, 2.2), ellipse(80, 126, 2.4, 3.4, "#3a2a10"),
             path("M80 128 L80 132", stroke="#3a2a10", stroke_width=2)]
    for x in (42, 118):
        for y in (116, 150):
            body.append(circle(x, y, 1.8, gold))
    body += teeth_low
    lid = [S("M34 108 C40 86 120 86 126 108 Z", doc.linear([(0, light(wood, 0.25)), (1, wood)]), 2.8),
           S("M36 106 C42 90 48 88 50 88 L52 108 Z", band, 2), S("M110 88 C116 90 122 96 124 108 L110 108 Z", band, 2),
           path("M60 92 Q80 88 100 92", stroke=light(wood, 0.4), stroke_width=2, stroke_linecap="round"),
           S("M74 100 L86 100 L86 108 L74 108 Z", gold, 2)]
    lid += [path(f"M{x} 108 L{x + 4} 116 L{x + 8} 108 Z", fill="#fff8e8", stroke="#4a2a2a", stroke_width=1.1)
            for x in range(44, 118, 10)]
    body.append(rot(lid, lid_angle, *hinge))
    body += tongue
    if pose == "hit":
        body += [sweat(126, 92), impact_marks(80, 92, 14, "#ffe8a0")]
    if pose == "die":
        for x, y in ((120, 156), (130, 153), (138, 157)):
            body.append(E(x, y, 5, 2.6, gold, 1.4))
    if pose == "attack":
        return [g(body, transform="rotate(-4 80 160)")]
    return body


# ================================================================= spirit snake (companion)

@kind("snake")
def snake(pose, doc):
    jade, belly, crest = "#3ec797", "#f6f2cc", "#8ff3ff"
    skin = doc.linear([(0, light(jade, 0.25)), (1, dark(jade, 0.2))])
    aura = doc.radial([(0, crest, 0.45), (1, crest, 0)])
    hx, hy = {"idle": (112, 98), "attack": (122, 104), "hit": (104, 94), "die": (0, 0)}[pose]
    if pose == "die":
        return [shadow(80, 158, 50, 4),
                E(74, 150, 34, 8, skin, 2.6), path("M44 150 Q74 156 104 150", stroke=belly, stroke_width=3),
                S("M102 148 C112 140 122 144 130 150 C122 156 110 158 102 154 Z", skin, 2.4),
                E(124, 150, 10, 7, skin, 2.4), eye(124, 148, 3, 3, "shut"),
                stroke_path("M40 150 q-10 2 -14 -6", jade, 5), circle(128, 136, 3, crest, fill_opacity=0.6),
                circle(118, 128, 2, crest, fill_opacity=0.45)]
    out = [ellipse(96, 112, 44, 46, aura),
           shadow(80, 158, 40, 4.5),
           S("M38 150 C30 146 26 138 32 132 C34 138 38 142 46 144 Z", skin, 2.2),
           E(74, 146, 32, 10, skin, 2.6),
           E(80, 152, 36, 8, skin, 2.6),
           path("M50 155 Q80 160 112 154", stroke=belly, stroke_width=3, stroke_linecap="round")]
    neck = f"M84 148 C92 140 96 126 96 118 C96 108 {hx - 10} {hy + 8} {hx} {hy + 2}"
    out += [stroke_path(neck, ink(jade), 17), stroke_path(neck, jade, 13),
            stroke_path(f"M88 147 C96 138 100 126 100 118 C100 110 {hx - 6} {hy + 10} {hx + 2} {hy + 6}", belly, 4.5),
            path(f"M96 130 l4 -3 M94 120 l5 -2", stroke=dark(jade, 0.3), stroke_width=1.6)]
    head = [B([(hx - 14, hy + 2), (hx - 10, hy - 10), (hx + 4, hy - 13), (hx + 16, hy - 6), (hx + 18, hy + 4),
               (hx + 8, hy + 10), (hx - 6, hy + 10)], skin, 2.6),
            S(f"M{hx - 6} {hy - 11} Q{hx - 12} {hy - 24} {hx - 2} {hy - 28} Q{hx - 4} {hy - 20} {hx + 4} {hy - 13} Z",
              crest, 2, oc="#2a7a8a"),
            ellipse(hx + 10, hy + 4, 4, 2.4, "#ff9ab0", fill_opacity=0.5)]
    if pose in ("idle", "attack"):
        head += eye(hx + 1, hy - 3, 4.4, 5.4, pose, "#1a5a4a", (1.6, 0.3))
        head += eye(hx + 12, hy - 4, 3.4, 4.8, pose, "#1a5a4a", (1.6, 0.3))
    else:
        head += [eye(hx + 1, hy - 3, 4, 5, "hit"), eye(hx + 12, hy - 4, 3.2, 4.4, "hit")]
    if pose == "attack":
        head += [path(f"M{hx + 8} {hy + 6} Q{hx + 14} {hy + 12} {hx + 19} {hy + 5} Z", fill="#7a1a3a",
                      stroke="#24161a", stroke_width=1.4),
                 stroke_path(f"M{hx + 17} {hy + 7} l6 2 m-6 -2 l5 4", "#e0406a", 1.4)]
    elif pose == "idle":
        head.append(stroke_path(f"M{hx + 9} {hy + 6} Q{hx + 13} {hy + 9} {hx + 17} {hy + 5}", "#24161a", 1.6))
    else:
        head.append(mouth(hx + 12, hy + 6, 3, "hit"))
    out += head
    out += [sparkle(60, 108, 4, "#e8ffff"), sparkle(132, 80, 3, "#e8ffff")]
    return out


# ================================================================= shadow lurker

@kind("shadow")
def shadow_lurker(pose, doc):
    core, rim, eye_c = "#231a3a", "#6a4fb0", "#e8d8ff"
    fill = doc.radial([(0, "#4e3a80"), (0.7, "#2a1f48"), (1, "#140c26")], cx=0.6, cy=0.35, r=0.7)
    if pose == "die":
        out = [ellipse(80, 156, 52, 6, core, fill_opacity=0.75),
               ellipse(80, 156, 34, 3.5, rim, fill_opacity=0.35)]
        for x, h, op in ((56, 22, 0.5), (78, 34, 0.4), (100, 26, 0.45), (118, 18, 0.35)):
            out.append(stroke_path(f"M{x} 154 q-6 {-h / 2} 0 {-h} q6 -6 0 -10", core, 4, stroke_opacity=op))
        out += [ellipse(90, 152, 3, 1.2, eye_c, fill_opacity=0.5), ellipse(102, 152, 3, 1.2, eye_c, fill_opacity=0.5)]
        return out
    if pose == "attack":
        pts = [(44, 150), (40, 122), (52, 96), (80, 78), (112, 80), (134, 96), (140, 112), (124, 124), (108, 140), (80, 150)]
    elif pose == "hit":
        pts = [(46, 150), (38, 120), (44, 92), (64, 76), (94, 74), (112, 86), (116, 108), (106, 130), (96, 146), (70, 152)]
    else:
        pts = [(50, 150), (42, 120), (50, 92), (72, 74), (100, 74), (118, 90), (122, 112), (112, 132), (100, 148), (74, 152)]
    out = [shadow(80, 158, 30, 4, 0.3)]
    for x, op in ((52, 0.5), (70, 0.7), (92, 0.6), (108, 0.45)):
        out.append(stroke_path(f"M{x} 140 q4 8 -2 14 q-4 4 2 6", rim, 5, stroke_opacity=op * 0.7))
    out += [B(pts, fill, 3.2, oc="#b89af0"),
            path(smooth_open(pts[2:6]), stroke=rim, stroke_width=2.4, stroke_opacity=0.8, stroke_linecap="round")]
    ex, ey = {"idle": (100, 98), "attack": (112, 100), "hit": (90, 96)}[pose]
    out += [glow_eye(ex, ey, 6, 3.6, eye_c, pose, 3), glow_eye(ex + 15, ey - 1, 5, 3.2, eye_c, pose, 3)]
    if pose == "attack":
        pts_m = [(ex - 2, ey + 12)] + [(ex + 2 + i * 4, ey + (10 if i % 2 else 18)) for i in range(6)] + [(ex + 24, ey + 12)]
        out.append(path(poly_d(pts_m + [(ex + 20, ey + 22), (ex + 2, ey + 22)]), fill="#0a0612", stroke=eye_c,
                        stroke_width=1.4, stroke_linejoin="round"))
    elif pose == "idle":
        out.append(stroke_path(f"M{ex} {ey + 14} Q{ex + 10} {ey + 20} {ex + 22} {ey + 12}", eye_c, 1.8, stroke_opacity=0.8))
    else:
        out += [circle(130, 92, 2.6, core, fill_opacity=0.6), circle(136, 104, 2, core, fill_opacity=0.5)]
    return out


# ================================================================= humanoids
# Torsos stay in place in the standing poses: the armour rows are drawn over them.

def limb_leg(x, top, length, width, colour, foot, foot_len=None, angle=0, foot_colour=None):
    """A leg from the hip at (x, top) down, with a foot pointing forward."""
    fl = foot_len or width * 1.6
    fc = foot_colour or foot
    w = width / 2
    parts = [S(f"M{x - w} {top} L{x + w} {top} L{x + w * 0.9} {top + length - 4} L{x - w * 0.9} {top + length - 4} Z",
               colour, 2.4),
             S(f"M{x - w - 1} {top + length - 7} L{x + w} {top + length - 7} Q{x + w + fl * 0.6} {top + length - 6} "
               f"{x + w + fl * 0.6} {top + length - 2} Q{x + w + fl * 0.6} {top + length + 1} {x + w} {top + length} "
               f"L{x - w - 1} {top + length} Z", fc, 2.4)]
    return rot(parts, angle, x, top) if angle else parts


def stance(pose, back_x, front_x, top, length, width, colour, foot, foot_colour=None):
    """The two legs of a humanoid in a pose: lunge on attack, stagger when hit."""
    a_back, a_front = {"attack": (22, -26), "hit": (8, -28)}.get(pose, (0, 0))
    far = dark(colour, 0.22)
    return [limb_leg(back_x, top, length, width, far, dark(foot, 0.2), angle=a_back,
                     foot_colour=dark(foot_colour or foot, 0.2)),
            limb_leg(front_x, top, length, width, colour, foot, angle=a_front, foot_colour=foot_colour)]


def goblin_head(pose, doc, skin, cx=86, cy=82, r=22, iris="#ffcf3a", teeth=True):
    fill = doc.radial([(0, light(skin, 0.2)), (1, dark(skin, 0.12))], cx=0.6, cy=0.4, r=0.7)
    back_ear = [S(f"M{cx - r * 0.6} {cy - 2} Q{cx - r * 1.9} {cy - r * 0.9} {cx - r * 2.1} {cy - r * 0.75} "
                  f"Q{cx - r * 1.7} {cy + r * 0.2} {cx - r * 0.55} {cy + r * 0.45} Z", skin, 2.4),
                path(f"M{cx - r * 0.8} {cy} Q{cx - r * 1.5} {cy - r * 0.5} {cx - r * 1.8} {cy - r * 0.62}",
                     stroke=dark(skin, 0.35), stroke_width=1.8, stroke_linecap="round")]
    if pose == "die":  # lying down, the long ear folds up along the ground
        back_ear = rot(back_ear, 58, cx - r * 0.6, cy)
    out = [back_ear,
           S(f"M{cx + r * 0.55} {cy - r * 0.55} Q{cx + r * 1.3} {cy - r * 1.3} {cx + r * 1.6} {cy - r * 1.2} "
             f"Q{cx + r * 1.2} {cy - r * 0.6} {cx + r * 0.85} {cy - r * 0.2} Z", dark(skin, 0.08), 2.2),
           C(cx, cy, r, fill)]
    out.append(S(f"M{cx + r * 0.7} {cy - 2} Q{cx + r * 1.5} {cy + 1} {cx + r * 1.45} {cy + 6} Q{cx + r * 1.1} {cy + 7} "
                 f"{cx + r * 0.75} {cy + 6} Z", light(skin, 0.05), 2.2))
    ex, ey = cx + r * 0.3, cy - r * 0.15
    if pose in ("idle", "attack"):
        out += [glow_eye(ex, ey, 4, 3.6, iris, pose, 1.2), glow_eye(ex + 10, ey - 1, 3.4, 3.2, iris, pose, 1.2),
                circle(ex + 0.8, ey + 0.4, 1.3, "#1a1010"), circle(ex + 10.6, ey - 0.4, 1.1, "#1a1010"),
                brow(ex - 5, ey - 7, ex + 4, ey - 4, dark(skin, 0.6), 2.4), brow(ex + 7, ey - 4, ex + 14, ey - 7, dark(skin, 0.6), 2.4)]
    else:
        out += [eye(ex, ey, 3.6, 3.6, pose), eye(ex + 10, ey - 1, 3, 3.2, pose)]
    mx, my = cx + r * 0.45, cy + r * 0.55
    if pose == "attack":
        out.append(mouth(mx, my, 6, "attack", teeth=True, colour="#5a1a1a"))
    elif pose == "hit":
        out.append(mouth(mx, my, 5, "hit", colour="#5a1a1a"))
    else:
        out.append(stroke_path(f"M{mx - 6} {my} Q{mx} {my + 3} {mx + 6} {my - 1}", "#24161a", 2))
        if teeth:
            out += [fang(mx - 3, my + 1.5, 4, down=False), fang(mx + 3.5, my + 1, 4, down=False)]
    return out


def humanoid_torso(doc, d, colour, oc=None):
    fill = doc.linear([(0, light(colour, 0.12)), (1, dark(colour, 0.22))])
    return S(d, fill, 2.6, oc=oc)


GOBLIN_TORSO = "M68 110 C68 105 73 103 81 103 C89 103 94 105 95 110 L97 137 C97 142 90 144 81 144 C72 144 65 142 65 137 Z"


def goblin_body(pose, doc, skin, thief):
    cloth = "#4a4458" if thief else "#7a5a3a"
    if pose == "die":
        standing = [goblin_body("idle_dead", doc, skin, thief), worn_leather(doc)]
        return [shadow(80, 157, 50, 4), lie(standing, 74, -20, -90)]
    face_pose = "die" if pose == "idle_dead" else pose
    legs_pose = "idle" if pose == "idle_dead" else pose
    out = [] if pose == "idle_dead" else [shadow(80, 158, 24, 4)]
    out += [stance(legs_pose, 74, 88, 141, 19, 9, skin, "#5a3a2a", foot_colour="#6a4a32"),
            humanoid_torso(doc, GOBLIN_TORSO, cloth)]
    head = goblin_head(face_pose, doc, skin, teeth=not thief)
    if thief:
        hood = doc.linear([(0, "#5a5470"), (1, "#2e2a3c")])
        out.append(S("M60 96 C54 76 62 54 86 52 C106 52 114 64 112 74 L100 66 C88 64 76 70 72 86 L70 106 Z", hood, 2.6))
        out += head
        out += [S("M96 90 C102 96 112 96 114 92 L112 102 C104 108 92 106 86 100 Z", "#7a3040", 2.2),
                S("M86 100 L80 112 L90 106 Z", "#7a3040", 1.8),
                S("M62 56 C70 48 92 46 104 54 C96 50 76 52 68 62 Z", "#5a5470", 2.0)]
    else:
        out += head
        out += [S("M64 74 C74 70 98 68 108 72 L108 78 C98 74 74 76 64 80 Z", "#c0392b", 2.2),
                S("M64 76 L52 84 L56 88 L66 80 Z", "#c0392b", 1.8), S("M64 78 L54 92 L60 92 L66 80 Z", "#a02a20", 1.8),
                path("M92 62 L96 68 M95 61 L99 67", stroke=dark(skin, 0.5), stroke_width=1.6)]
    if pose == "hit":
        out.append(sweat(62, 64))
    return out


@kind("goblin_thief")
def goblin_thief(pose, doc):
    return goblin_body(pose, doc, "#a6c95c", True)


@kind("goblin")
def goblin(pose, doc):
    return goblin_body(pose, doc, "#6fb04a", False)


CHIEF_TORSO = "M64 106 C64 100 70 97 81 97 C92 97 98 100 99 106 L102 137 C102 143 93 145 81 145 C69 145 60 143 60 137 Z"


@kind("goblin_chief")
def goblin_chief(pose, doc):
    skin = "#5c9a3c"
    if pose == "die":
        inner = [goblin_chief("idle_dead", doc), chief_armor(doc)]
        return [shadow(80, 157, 60, 4), lie(inner, 64, -27, -90)]
    face_pose = "die" if pose == "idle_dead" else pose
    out = [] if pose == "idle_dead" else [shadow(80, 158, 30, 4.5)]
    out += [stance("idle" if pose == "idle_dead" else pose, 72, 88, 141, 19, 11, skin, "#3a2a1a", foot_colour="#5a3a22"),
            humanoid_torso(doc, CHIEF_TORSO, "#6a3a2a")]
    out += goblin_head(face_pose, doc, skin, cx=86, cy=76, r=26, iris="#ff6a2a")
    # war paint and gold rings
    out += [path("M92 84 L104 84 M92 89 L102 89", stroke="#f4f0e0", stroke_width=2.2, stroke_linecap="round"),
            circle(38, 68, 3.2, "none", stroke="#f0c040", stroke_width=2.2),
            circle(44, 72, 2.6, "none", stroke="#f0c040", stroke_width=2)]
    # the bone crown: a band with bones and a small skull in front
    bone = "#efe6cc"
    for x, h, a in ((66, 22, -24), (74, 28, -12), (84, 32, 0), (94, 28, 12), (102, 22, 24)):
        out.append(g([S(f"M-3 0 L-2.4 {-h + 5} Q0 {-h - 3} 2.4 {-h + 5} L3 0 Z", bone, 2.0, oc="#5a4a30"),
                      circle(0, -h + 3, 3.2, bone, stroke="#5a4a30", stroke_width=1.6)],
                     transform=f"translate({x} 58) rotate({a})"))
    out += [S("M60 58 C72 50 100 50 110 58 L110 64 C98 58 72 58 60 66 Z", "#8a5a2a", 2.2),
            C(86, 54, 7, bone, 2, oc="#5a4a30"), circle(83.5, 53, 1.8, "#3a2a20"), circle(88.5, 53, 1.8, "#3a2a20"),
            path("M83 58 L89 58", stroke="#3a2a20", stroke_width=1.4)]
    if pose == "hit":
        out.append(sweat(60, 78))
    return out


ORC_TORSO = "M56 96 C56 86 66 82 80 82 C96 82 106 86 107 96 L110 134 C110 142 98 146 82 146 C64 146 52 142 52 134 Z"
WARLORD_TORSO = "M50 88 C50 76 62 72 80 72 C100 72 112 76 113 88 L116 134 C116 143 102 147 82 147 C60 147 46 143 46 134 Z"


def orc_head(pose, doc, skin, cx, cy, r, iris="#ff4a2a", scale=1.0):
    fill = doc.radial([(0, light(skin, 0.18)), (1, dark(skin, 0.15))], cx=0.6, cy=0.35, r=0.7)
    out = [S(f"M{cx - r * 0.7} {cy - r * 0.1} Q{cx - r * 1.3} {cy - r * 0.5} {cx - r * 1.35} {cy - r * 0.1} "
             f"Q{cx - r * 1.2} {cy + r * 0.3} {cx - r * 0.7} {cy + r * 0.3} Z", skin, 2.4),
           B([(cx - r, cy - r * 0.2), (cx - r * 0.7, cy - r * 0.9), (cx + r * 0.2, cy - r), (cx + r * 0.95, cy - r * 0.5),
              (cx + r * 1.15, cy + r * 0.3), (cx + r * 1.05, cy + r * 0.95), (cx + r * 0.2, cy + r * 1.1),
              (cx - r * 0.7, cy + r * 0.7)], fill, 2.8)]
    ex, ey = cx + r * 0.35, cy - r * 0.2
    if pose in ("idle", "attack"):
        out += [glow_eye(ex, ey, 3.4, 2.8, iris, pose, 1.4), glow_eye(ex + 10, ey - 1, 3, 2.6, iris, pose, 1.4),
                S(f"M{ex - 7} {ey - 8} L{ex + 16} {ey - 8} L{ex + 15} {ey - 4} L{ex + 5} {ey - 3} L{ex - 6} {ey - 4} Z",
                  dark(skin, 0.35), 1.6)]
    else:
        out += [eye(ex, ey, 3.2, 3, pose), eye(ex + 10, ey - 1, 2.8, 2.8, pose)]
    out.append(S(f"M{ex + 6} {ey + 2} Q{ex + 14} {ey + 4} {ex + 13} {ey + 9} Q{ex + 9} {ey + 11} {ex + 5} {ey + 8} Z",
                 light(skin, 0.08), 2))
    mx, my = cx + r * 0.55, cy + r * 0.72
    if pose == "attack":
        out.append(mouth(mx, my - 1, 7 * scale, "attack", teeth=True, colour="#4a1414"))
    elif pose == "hit":
        out.append(mouth(mx, my, 5, "hit", colour="#4a1414"))
    else:
        out.append(stroke_path(f"M{mx - 8} {my} L{mx + 7} {my - 1}", "#24161a", 2.2))
    out += [fang(mx - 6, my + 1, 7 * scale, "#fff4d6", down=False), fang(mx + 6, my, 6 * scale, "#fff4d6", down=False)]
    return out


@kind("orc")
def orc(pose, doc):
    skin = "#82a35c"
    if pose == "die":
        return [shadow(80, 157, 62, 4), lie([orc("idle_dead", doc), hide_armor(doc)], 70, -22, -90)]
    fp = "die" if pose == "idle_dead" else pose
    out = [] if pose == "idle_dead" else [shadow(80, 158, 36, 5)]
    out += [stance("idle" if pose == "idle_dead" else pose, 68, 90, 140, 20, 15, "#5a4632", "#4a3020",
                   foot_colour="#8a7a6a"),
            humanoid_torso(doc, ORC_TORSO, skin)]
    out += orc_head(fp, doc, skin, 92, 66, 22)
    out += [S("M80 46 C78 36 86 30 92 32 C98 34 98 42 94 46 Z", "#2a2224", 2.2),
            S("M88 34 Q90 20 100 16 Q96 26 96 34 Z", "#2a2224", 2.0), circle(90, 40, 3, "#c0392b")]
    if pose == "hit":
        out.append(sweat(66, 54))
    return out


@kind("orc_warlord")
def orc_warlord(pose, doc):
    skin = "#5f8446"
    if pose == "die":
        return [shadow(80, 157, 70, 4),
                g([lie([orc_warlord("idle_dead", doc), warlord_plate(doc)], 76, -18, -90)],
                  transform="translate(80 160) scale(0.86) translate(-72 -160)")]
    fp = "die" if pose == "idle_dead" else pose
    out = [] if pose == "idle_dead" else [shadow(80, 158, 44, 5)]
    out += [stance("idle" if pose == "idle_dead" else pose, 64, 94, 140, 20, 18, "#3a2e2a", "#2a1e1a",
                   foot_colour="#5a5a62"),
            humanoid_torso(doc, WARLORD_TORSO, skin)]
    out += orc_head(fp, doc, skin, 92, 54, 24, iris="#ffb020", scale=1.2)
    # scar, horned helmet
    out.append(path("M102 40 L112 58", stroke="#c8e0b0", stroke_width=2, stroke_linecap="round"))
    helm = doc.linear([(0, "#b8bcc8"), (1, "#545866")])
    out += [horn(70, 38, 40, 8, 12, "#efe6cc", -10), horn(108, 36, 128, 4, 12, "#efe6cc", 10),
            S("M66 44 C66 26 80 20 94 20 C108 20 118 28 118 42 L112 46 C100 38 82 38 70 48 Z", helm, 2.6),
            S("M90 20 L96 8 L102 22 Z", "#c0392b", 2), path("M76 30 Q92 24 110 30", stroke="#f0f0f8", stroke_width=1.8,
                                                         stroke_opacity=0.6),
            circle(92, 34, 3.4, "#f0c040", stroke="#6a4a10", stroke_width=1.2)]
    if pose == "hit":
        out.append(sweat(62, 46))
    return out


# ---------------------------------------------------------------- golems

def golem_body(pose, doc, ancient):
    if ancient:
        stone, deep, rune, s = "#6a6f80", "#3a3e4c", "#ffcf4a", 1.0
    else:
        stone, deep, rune, s = "#a59c8c", "#6a6256", "#62e4f0", 1.0
    fill = doc.linear([(0, light(stone, 0.2)), (1, dark(stone, 0.25))])
    big = 1.18 if ancient else 1.0

    def Z(pts):
        return [(80 + (x - 80) * big, 160 + (y - 160) * big) for x, y in pts]

    glow = rune if pose != "die" else dark(rune, 0.6)
    legs = [P(Z([(54, 130), (74, 130), (76, 160), (52, 160)]), dark(stone, 0.25), 2.6),
            P(Z([(84, 130), (106, 130), (108, 160), (84, 160)]), stone, 2.6)]
    arm = [P(Z([(34, 96), (52, 90), (58, 122), (50, 140), (30, 138), (26, 116)]), dark(stone, 0.15), 2.6)]
    torso = [P(Z([(42, 84), (64, 70), (104, 72), (120, 90), (116, 132), (92, 140), (56, 138), (40, 120)]), fill, 3)]
    cracks = [stroke_path(poly_d(Z([(60, 84), (66, 96), (62, 108)]), close=False), deep, 2),
              stroke_path(poly_d(Z([(100, 110), (92, 118), (96, 130)]), close=False), deep, 2),
              stroke_path(poly_d(Z([(78, 120), (84, 128)]), close=False), deep, 2)]
    runes = [stroke_path(poly_d(Z([(74, 96), (82, 90), (90, 96), (82, 104), (74, 96)]), close=False), glow, 2.6),
             circle(*Z([(82, 97)])[0], 2.6, glow)]
    head_pts = Z([(70, 54), (100, 50), (108, 70), (102, 80), (72, 80), (66, 68)])
    head = [P(head_pts, light(stone, 0.08), 2.8)]
    hy = Z([(0, 64)])[0][1]
    if pose in ("idle", "attack"):
        h = 3.2 if pose == "idle" else 2.2
        head += [P([(*Z([(84, 0)])[0][:1], hy - h), (Z([(92, 0)])[0][0], hy - h), (Z([(92, 0)])[0][0], hy + h),
                    (Z([(84, 0)])[0][0], hy + h)], glow, 1.2, oc=dark(glow, 0.5)),
                 P([(Z([(96, 0)])[0][0], hy - h), (Z([(103, 0)])[0][0], hy - h), (Z([(103, 0)])[0][0], hy + h),
                    (Z([(96, 0)])[0][0], hy + h)], glow, 1.2, oc=dark(glow, 0.5))]
        head.append(P(Z([(80, 57), (106, 56), (106, 60), (80, 61)]), dark(stone, 0.3), 1.6))
    elif pose == "hit":
        head += [eye(Z([(88, 0)])[0][0], hy, 3.4, 3.4, "hit"), eye(Z([(99, 0)])[0][0], hy, 3, 3, "hit")]
    else:
        head += [eye(Z([(88, 0)])[0][0], hy, 3.4, 3.4, "die"), eye(Z([(99, 0)])[0][0], hy, 3, 3, "die")]
    extra = []
    if ancient:
        moss = "#6a9a3a"
        extra += [blob(Z([(44, 84), (60, 74), (70, 78), (58, 86)]), moss, stroke=dark(moss, 0.4), stroke_width=1.6),
                  blob(Z([(100, 134), (112, 128), (116, 134), (106, 140)]), moss, stroke=dark(moss, 0.4), stroke_width=1.6)]
        crystal = "#b48cff"
        for x, y, h, a in ((70, 52, 20, -18), (84, 50, 28, -4), (98, 50, 22, 12), (46, 84, 22, -40), (116, 86, 18, 36)):
            px, py = Z([(x, y)])[0]
            extra.append(g([S(f"M-5 0 L-3 {-h * 0.7} L0 {-h} L3 {-h * 0.7} L5 0 Z", crystal, 2, oc="#3a1a6a"),
                            path(f"M-1 -2 L-1 {-h * 0.7}", stroke="#f0e0ff", stroke_width=1.4)],
                           transform=f"translate({px:.1f} {py:.1f}) rotate({a})"))
        extra += [stroke_path(poly_d(Z([(48, 110), (56, 104), (60, 112)]), close=False), glow, 2.2),
                  stroke_path(poly_d(Z([(104, 96), (110, 90), (114, 98)]), close=False), glow, 2.2)]
    body = [legs, arm, torso, cracks, runes, head, extra]
    if pose == "die":
        # tumbled into a heap of stones, the runes gone dark
        rubble = []
        for x, y, r, c in ((40, 146, 16, dark(stone, 0.2)), (66, 140, 22, stone), (98, 144, 18, light(stone, 0.05)),
                           (124, 150, 11, dark(stone, 0.15)), (82, 150, 12, dark(stone, 0.1))):
            pts = [(x + r * math.cos(math.radians(a)), y + r * 0.75 * math.sin(math.radians(a)) * (0.6 if a < 180 else 1))
                   for a in range(200, 541, 56)]
            rubble.append(P([(px, min(py, 159)) for px, py in pts], c, 2.6))
        rubble += [P([(60, 118), (88, 116), (94, 134), (62, 136)], light(stone, 0.08), 2.6),
                   eye(72, 126, 3, 3, "die"), eye(84, 125, 3, 3, "die"),
                   stroke_path("M50 140 l6 -4 l4 6", dark(rune, 0.5), 2)]
        if ancient:
            rubble += [g([S("M-5 0 L-3 -14 L0 -20 L3 -14 L5 0 Z", "#b48cff", 2, oc="#3a1a6a")],
                         transform="translate(112 146) rotate(60)"),
                       g([S("M-5 0 L-3 -14 L0 -20 L3 -14 L5 0 Z", "#b48cff", 2, oc="#3a1a6a")],
                         transform="translate(34 140) rotate(-70)")]
        return [shadow(80, 158, 64, 4), rubble]
    tilt = {"idle": 0, "attack": -6, "hit": 5}[pose]
    return [shadow(80, 158, 46 * big, 5), g(body, transform=f"rotate({tilt} 80 160)")]


@kind("golem")
def golem(pose, doc):
    return golem_body(pose, doc, False)


@kind("ancient_golem")
def ancient_golem(pose, doc):
    return golem_body(pose, doc, True)


# ---------------------------------------------------------------- skeletons

BONE = "#ece5cf"
SKELETON_TORSO = "M70 106 C70 101 75 99 82 99 C89 99 94 101 94 106 L95 132 C95 137 89 139 82 139 C75 139 69 137 69 132 Z"
KING_TORSO = "M64 100 C64 94 71 91 82 91 C93 91 100 94 100 100 L102 134 C102 140 93 143 82 143 C71 143 62 140 62 134 Z"


def bone_leg(x, top, length, angle=0, colour=BONE):
    parts = [S(f"M{x - 2.6} {top} L{x + 2.6} {top} L{x + 2.2} {top + length - 6} L{x - 2.2} {top + length - 6} Z", colour,
               2.0, oc="#4a4234"),
             C(x, top + length * 0.45, 3.6, colour, 1.8, oc="#4a4234"),
             S(f"M{x - 4} {top + length - 6} L{x + 3} {top + length - 6} Q{x + 11} {top + length - 4} {x + 11} {top + length} "
               f"L{x - 4} {top + length} Z", colour, 2.0, oc="#4a4234")]
    return rot(parts, angle, x, top) if angle else parts


def skull(pose, cx, cy, r, glow, crack=True):
    out = [B([(cx - r, cy), (cx - r * 0.8, cy - r * 0.75), (cx, cy - r), (cx + r * 0.85, cy - r * 0.7),
              (cx + r * 1.05, cy + r * 0.1), (cx + r * 0.9, cy + r * 0.6), (cx + r * 0.3, cy + r * 0.75),
              (cx - r * 0.6, cy + r * 0.6)], BONE, 2.6, oc="#4a4234"),
           S(f"M{cx + r * 0.05} {cy + r * 0.55} L{cx + r * 0.95} {cy + r * 0.5} L{cx + r * 0.85} {cy + r * 1.0} "
             f"L{cx + r * 0.1} {cy + r * 1.05} Z", dark(BONE, 0.06), 2.2, oc="#4a4234")]
    for i in range(4):
        x = cx + r * (0.2 + i * 0.2)
        out.append(path(f"M{x:.1f} {cy + r * 0.55:.1f} L{x:.1f} {cy + r * 0.9:.1f}", stroke="#4a4234", stroke_width=1.4))
    ex, ey = cx + r * 0.28, cy - r * 0.05
    out += [ellipse(ex, ey, r * 0.25, r * 0.3, "#2a2024"), ellipse(ex + r * 0.5, ey - 1, r * 0.2, r * 0.27, "#2a2024"),
            path(f"M{cx + r * 0.68} {cy + r * 0.3} l2 -5 l2 5 Z", fill="#2a2024")]
    if pose in ("idle", "attack"):
        k = 1.0 if pose == "idle" else 1.3
        out += [circle(ex + 1, ey, r * 0.11 * k, glow), circle(ex + r * 0.5 + 1, ey - 1, r * 0.09 * k, glow)]
    elif pose == "hit":
        out += [eye(ex, ey, 2.6, 2.6, "hit"), eye(ex + r * 0.5, ey - 1, 2.2, 2.2, "hit")]
    if crack:
        out.append(stroke_path(f"M{cx - r * 0.3} {cy - r * 0.95} l3 6 l-3 5", "#6a6050", 1.4))
    return out


def ribcage(x0, x1, y0, y1, colour=BONE):
    out = [stroke_path(f"M{(x0 + x1) / 2 - 4} {y0} L{(x0 + x1) / 2 - 4} {y1 + 4}", "#4a4234", 6),
           stroke_path(f"M{(x0 + x1) / 2 - 4} {y0} L{(x0 + x1) / 2 - 4} {y1 + 4}", colour, 3.6)]
    for i in range(4):
        y = y0 + 5 + i * (y1 - y0 - 8) / 4
        d = f"M{x0 + 2} {y + 2} Q{(x0 + x1) / 2} {y - 4} {x1 - 1} {y + 2}"
        out += [stroke_path(d, "#4a4234", 5), stroke_path(d, colour, 2.8)]
    out += [S(f"M{x0 + 2} {y1 - 2} L{x1 - 2} {y1 - 2} L{x1 - 5} {y1 + 6} L{x0 + 5} {y1 + 6} Z", colour, 2, oc="#4a4234")]
    return out


@kind("skeleton")
def skeleton(pose, doc):
    if pose == "die":
        out = [shadow(80, 157, 56, 4)]
        for x, y, a in ((46, 152, 20), (64, 156, -10), (108, 154, 70), (122, 150, -30), (92, 156, 5)):
            out.append(g([S("M-10 -2 L10 -2 L10 2 L-10 2 Z", BONE, 1.8, oc="#4a4234"),
                          C(-10, 0, 3, BONE, 1.6, oc="#4a4234"), C(10, 0, 3, BONE, 1.6, oc="#4a4234")],
                         transform=f"translate({x} {y}) rotate({a})"))
        out += [g(ribcage(68, 96, 132, 150), transform="rotate(-8 82 142)"),
                g(skull("die", 0, 0, 16, "#ff3a3a"), transform="translate(48 142) rotate(-20)"),
                eye(46, 139, 2.6, 2.6, "die"), eye(54, 137, 2.2, 2.2, "die")]
        return out
    glow = "#ff4a3a"
    return [shadow(80, 158, 22, 4),
            [bone_leg(76, 137, 23, {"attack": 22, "hit": 8}.get(pose, 0), dark(BONE, 0.15)),
             bone_leg(88, 137, 23, {"attack": -26, "hit": -26}.get(pose, 0))],
            ribcage(70, 95, 101, 134),
            S("M76 96 L88 96 L88 102 L76 102 Z", BONE, 1.8, oc="#4a4234"),
            skull(pose, 84, 78, 20, glow)]


@kind("skeleton_king")
def skeleton_king(pose, doc):
    glow = "#c45aff"
    cape = doc.linear([(0, "#6a2a9a"), (1, "#2a0a3a")])
    if pose == "die":
        out = [shadow(80, 157, 64, 4),
               S("M20 156 C30 140 60 136 90 140 C110 142 130 146 142 156 Z", cape, 2.4)]
        for x, y, a in ((40, 150, 20), (118, 152, -30), (98, 156, 5)):
            out.append(g([S("M-12 -2.4 L12 -2.4 L12 2.4 L-12 2.4 Z", BONE, 1.8, oc="#4a4234"),
                          C(-12, 0, 3.4, BONE, 1.6, oc="#4a4234"), C(12, 0, 3.4, BONE, 1.6, oc="#4a4234")],
                         transform=f"translate({x} {y}) rotate({a})"))
        out += [g(ribcage(64, 100, 128, 148), transform="rotate(-8 82 140)"),
                g(skull("die", 0, 0, 19, glow), transform="translate(44 138) rotate(-20)"),
                eye(44, 134, 3, 3, "die"), eye(53, 132, 2.6, 2.6, "die"),
                g(crown(0, 0, 30, 16, gems=("#c45aff", "#f0f0f0", "#c45aff")), transform="translate(30 148) rotate(-40)")]
        return out
    sway = {"idle": 0, "attack": -10, "hit": 8}[pose]
    return [shadow(80, 158, 34, 5),
            S(f"M66 96 C54 110 {48 + sway} 140 {44 + sway} 156 L{110 + sway * 0.4} 156 C104 130 100 110 98 96 Z", cape, 2.6),
            [bone_leg(74, 139, 21, {"attack": 22, "hit": 8}.get(pose, 0), dark(BONE, 0.15)),
             bone_leg(90, 139, 21, {"attack": -26, "hit": -26}.get(pose, 0))],
            ribcage(64, 100, 94, 136),
            S("M74 88 L90 88 L90 96 L74 96 Z", BONE, 1.8, oc="#4a4234"),
            skull(pose, 86, 64, 24, glow),
            g(crown(0, 0, 36, 20, points=5, gems=("#c45aff", "#f0f0f0", "#c45aff")), transform="translate(84 44) rotate(-6)")]


# ---------------------------------------------------------------- omen folk

@kind("imp")
def imp(pose, doc):
    skin, belly, wing = "#d2426a", "#f08aa0", "#7a1a4a"
    fill = doc.radial([(0, light(skin, 0.2)), (1, dark(skin, 0.15))], cx=0.6, cy=0.35, r=0.7)
    if pose == "die":
        return [shadow(80, 157, 52, 4), lie(imp("idle_dead", doc), 76, -20, -90)]
    fp = "die" if pose == "idle_dead" else pose
    lp = "idle" if pose == "idle_dead" else pose
    flap = {"attack": -14, "hit": 14}.get(lp, 0)
    out = [] if pose == "idle_dead" else [shadow(80, 158, 22, 4)]
    wing_parts = [] if pose == "idle_dead" else [rot([S("M72 114 C56 96 40 94 30 100 C38 104 40 110 38 116 C46 112 52 116 54 122 C60 118 66 120 70 124 Z",
                   wing, 2.4),
                 path("M70 116 L34 101 M68 120 L46 114", stroke=light(wing, 0.3), stroke_width=1.4)], flap, 72, 116)]
    tail = [] if pose == "idle_dead" else [
        stroke_path("M70 138 C56 142 48 132 52 122 C54 116 60 118 60 124", ink(skin), 5.4),
        stroke_path("M70 138 C56 142 48 132 52 122 C54 116 60 118 60 124", skin, 3),
        S("M60 124 L54 114 L66 118 Z", skin, 2)]
    out += [wing_parts, tail,
            stance(lp, 76, 88, 140, 20, 8, skin, "#3a1a2a", foot_colour="#2a1420"),
            S("M72 118 C72 112 76 110 82 110 C88 110 92 112 93 118 L95 136 C95 142 89 144 83 144 C76 144 70 142 70 136 Z",
              fill, 2.6),
            ellipse(84, 130, 7, 9, belly, fill_opacity=0.8)]
    cx, cy, r = 86, 92, 19
    out += [horn(74, 78, 62, 56, 8, "#3a1a2a", -6), horn(92, 75, 100, 52, 8, "#3a1a2a", 6),
            S(f"M{cx - r * 0.7} {cy - 2} L{cx - r * 1.8} {cy - r * 0.7} L{cx - r * 0.6} {cy + r * 0.4} Z", skin, 2.2),
            C(cx, cy, r, fill)]
    ex, ey = cx + 6, cy - 3
    if fp in ("idle", "attack"):
        out += [glow_eye(ex, ey, 4.2, 3.8, "#ffe24a", fp, 1.8), glow_eye(ex + 10, ey - 1, 3.6, 3.4, "#ffe24a", fp, 1.8),
                circle(ex + 1, ey, 1.4, "#2a0a10"), circle(ex + 11, ey - 1, 1.2, "#2a0a10")]
        if fp == "attack":
            out.append(mouth(ex + 6, ey + 12, 6, "attack", teeth=True, colour="#5a0a1a"))
        else:
            out += [stroke_path(f"M{ex - 2} {ey + 10} Q{ex + 6} {ey + 16} {ex + 14} {ey + 8}", "#2a0a10", 2),
                    fang(ex + 2, ey + 11.5, 3.6), fang(ex + 10, ey + 11, 3.6)]
    else:
        out += [eye(ex, ey, 3.6, 3.4, fp), eye(ex + 10, ey - 1, 3, 3, fp), mouth(ex + 6, ey + 11, 4, fp)]
    return out


OMEN_TORSO = "M58 92 C58 82 68 78 82 78 C96 78 106 82 107 92 L110 136 C110 143 98 146 82 146 C66 146 54 143 54 136 Z"


@kind("omen_lord")
def omen_lord(pose, doc):
    robe = doc.linear([(0, "#7a3ab8"), (1, "#2a0e48")])
    skin = "#3d2a5a"
    if pose == "die":
        out = [ellipse(80, 155, 62, 6, "#1a0a2e", fill_opacity=0.6),
               S("M18 158 C24 142 50 132 80 134 C110 134 136 142 144 158 Z", robe, 2.6),
               path("M30 156 L40 146 L50 156 L62 144 L74 156 L88 144 L100 156 L112 146 L126 156", stroke="#c45aff",
                    stroke_width=2, stroke_opacity=0.6, fill="none"),
               horn(44, 140, 20, 128, 10, "#efe2cc", -8), horn(58, 138, 60, 112, 10, "#efe2cc", 8),
               C(52, 142, 14, skin, 2.4), eye(50, 140, 3, 3, "die"), eye(59, 139, 2.6, 2.6, "die")]
        for x, h in ((90, 30), (110, 22), (70, 26)):
            out.append(stroke_path(f"M{x} 134 q-5 {-h / 2} 0 {-h} q5 -6 0 -10", "#c45aff", 3, stroke_opacity=0.35))
        return out
    bob = {"idle": 0, "attack": -1, "hit": 2}[pose]
    out = [ellipse(80, 157, 36, 5, "#1a0a2e", fill_opacity=0.4)]
    # the hem of the robe: it floats, trailing wisps of violet fire
    out += [S(f"M52 {132} C48 146 40 152 36 158 L46 152 L54 158 L64 150 L76 158 L88 150 L100 158 L112 150 L124 158 "
              f"C118 148 112 140 110 {132} Z", robe, 2.6, oc="#e0b8ff"),
            path("M44 154 L54 148 L64 154 L76 148 L88 154 L100 148 L112 154", stroke="#c45aff", stroke_width=2,
                 stroke_opacity=0.7, fill="none"),
            humanoid_torso(doc, OMEN_TORSO, "#3a2060")]
    cx, cy, r = 88, 52 + bob, 21
    hornc = "#efe2cc"
    out += [horn(76, cy - 14, 40, cy - 38, 14, hornc, -16), horn(100, cy - 16, 132, cy - 42, 14, hornc, 16),
            path(f"M48 {cy - 34} L56 {cy - 36} M124 {cy - 38} L116 {cy - 38}", stroke="#c45aff", stroke_width=2),
            C(cx, cy, r, doc.radial([(0, "#8a66b8"), (1, "#3a2460")], cx=0.6, cy=0.4, r=0.7), 2.6, oc="#1a0a2a"),
            path(f"M{cx - r * 0.8} {cy - r * 0.5} Q{cx - r * 0.2} {cy - r * 1.05} {cx + r * 0.6} {cy - r * 0.75}",
                 stroke="#d8b0ff", stroke_width=1.8, stroke_opacity=0.8, stroke_linecap="round")]
    ex, ey = cx + 5, cy - 2
    if pose in ("idle", "attack"):
        out += [glow_eye(ex, ey, 6, 4, "#ff7af6", pose, 2.6), glow_eye(ex + 12, ey - 1, 5, 3.6, "#ff7af6", pose, 2.6)]
        if pose == "attack":
            out.append(mouth(ex + 6, ey + 11, 7, "attack", teeth=True, colour="#ff5af0"))
        else:
            out.append(stroke_path(f"M{ex - 2} {ey + 10} L{ex + 14} {ey + 9}", "#ff5af0", 2, stroke_opacity=0.8))
    else:
        out += [eye(ex, ey, 3.6, 3.6, "hit"), eye(ex + 11, ey - 1, 3.2, 3.2, "hit"), mouth(ex + 6, ey + 10, 5, "hit")]
    # a crown of violet flame between the horns
    for x, h in ((76, 18), (86, 26), (96, 20)):
        out.append(S(f"M{x - 5} {cy - r + 4} Q{x - 6} {cy - r - h * 0.5} {x} {cy - r - h} Q{x + 6} {cy - r - h * 0.5} "
                     f"{x + 5} {cy - r + 4} Z", "#c45aff", 1.8, oc="#5a1a8a", fill_opacity=0.9))
    out += [sparkle(40, 100, 4, "#f0b0ff"), sparkle(130, 120, 3.5, "#f0b0ff")]
    return out


# ---------------------------------------------------------------- hands

HANDS = {
    "goblin_thief": ("#a6c95c", 6.4), "goblin": ("#6fb04a", 6.4), "goblin_chief": ("#5c9a3c", 7.2),
    "orc": ("#82a35c", 8.6), "orc_warlord": ("#5f8446", 9.0), "skeleton": (BONE, 5.6), "skeleton_king": (BONE, 6.6),
    "imp": ("#d2426a", 5.6), "omen_lord": ("#3d2a5a", 7.6),
}


def hand(kind):
    colour, r = HANDS[kind]
    out = [C(12, 12, r, colour, 2.4 if r > 6 else 2.0)]
    if kind.startswith("skeleton"):
        out += [path("M8 12 L16 12 M9 9 L15 9", stroke="#8a826a", stroke_width=1.2)]
    elif kind in ("imp", "omen_lord", "goblin_chief", "orc_warlord"):
        out += [path(f"M{12 + r * 0.6} {12 - r * 0.6} l3 -2 M{12 + r * 0.85} {12} l3 0", stroke="#f4ecd8",
                     stroke_width=1.6, stroke_linecap="round")]
    out.append(path(f"M{12 - r * 0.5} {12 - r * 0.35} Q12 {12 - r * 0.7} {12 + r * 0.45} {12 - r * 0.35}",
                    stroke=light(colour, 0.5), stroke_width=1.4, stroke_linecap="round"))
    return out


# ---------------------------------------------------------------- enemy armour (each over its wearer's torso)

def _strap(x1, y1, x2, y2, colour, w=5):
    return [stroke_path(f"M{x1} {y1} L{x2} {y2}", ink(colour), w + 2.4), stroke_path(f"M{x1} {y1} L{x2} {y2}", colour, w)]


def worn_leather(doc):
    c = "#8a6440"
    fill = doc.linear([(0, light(c, 0.1)), (1, dark(c, 0.25))])
    return [S("M67 110 C67 106 72 104 78 104 L82 114 L86 104 C91 104 95 106 95 110 L97 136 C97 141 90 143 81 143 "
              "C72 143 65 141 65 136 Z", fill, 2.4),
            S("M74 118 L84 116 L86 126 L76 128 Z", "#a07a50", 1.6),
            path("M75 119 L77 127 M80 118 L82 126", stroke="#5a3a20", stroke_width=1.2),
            S("M88 128 L96 126 L97 134 L89 136 Z", "#b08a5a", 1.6),
            S("M64 130 L98 128 L98 134 L64 136 Z", "#4a3020", 2),
            circle(90, 131, 2, "#b0a080")]


def hide_armor(doc):
    hide, fur = "#9a7048", "#d8c8a8"
    fill = doc.linear([(0, light(hide, 0.1)), (1, dark(hide, 0.3))])
    out = [S("M58 100 C58 92 66 88 78 88 L82 110 L90 88 C100 88 106 92 106 100 L109 136 C109 142 98 145 82 145 "
             "C66 145 54 142 54 136 Z", fill, 2.6)]
    for x, y in ((64, 112), (98, 118), (70, 130), (94, 134)):
        out.append(ellipse(x, y, 4, 3, dark(hide, 0.3), fill_opacity=0.6))
    out += [B([(50, 92), (60, 82), (76, 82), (84, 90), (74, 98), (58, 100)], fur, 2.4),
            path("M56 90 L60 96 M64 86 L66 94 M72 86 L72 94", stroke="#8a7a5a", stroke_width=1.4),
            _strap(60, 98, 104, 128, "#5a3a22", 4.4), circle(84, 113, 3, "#c8c0a0", stroke="#5a4a3a", stroke_width=1.2),
            S("M53 128 L110 126 L110 134 L53 136 Z", "#4a2e1a", 2.2),
            S("M78 126 L90 126 L90 136 L78 136 Z", "#c8c0a0", 1.8),
            S("M80 136 L80 146 L86 142 L88 136 Z", "#efe6cc", 1.6)]
    return out


def rusted_bone_armor(doc):
    rust, iron = "#9a5a34", "#6a6a70"
    fill = doc.linear([(0, "#8a8a92"), (1, "#4a4650")])
    out = [S("M72 104 C72 101 76 100 82 100 C88 100 93 101 93 104 L94 122 C88 126 76 126 71 122 Z", fill, 2.4),
           ellipse(78, 110, 4, 3, rust, fill_opacity=0.8), ellipse(88, 116, 3, 2.4, rust, fill_opacity=0.7),
           path("M74 114 L91 114", stroke="#3a3a40", stroke_width=1.4)]
    out += [B([(62, 100), (70, 94), (80, 98), (76, 106), (66, 108)], BONE, 2.2, oc="#4a4234"),
            path("M66 100 L74 102", stroke="#8a826a", stroke_width=1.4),
            S("M70 128 L95 128 L95 134 L70 134 Z", "#5a3a2a", 1.8),
            S("M76 134 L82 144 L88 134 Z", iron, 1.6),
            circle(82, 131, 2, rust)]
    return out


def chief_armor(doc):
    leather = "#7a3a2a"
    fill = doc.linear([(0, light(leather, 0.15)), (1, dark(leather, 0.3))])
    out = [S("M62 106 C62 100 68 97 80 97 C92 97 99 100 100 106 L102 138 C102 143 93 146 81 146 C69 146 60 143 60 138 Z",
             fill, 2.6)]
    for i, y in enumerate((106, 115, 124)):
        out.append(S(f"M66 {y} L96 {y - 1} L97 {y + 6} L66 {y + 7} Z", "#b08a5a", 1.6))
    out += [B([(52, 98), (64, 88), (82, 90), (100, 88), (110, 98), (96, 104), (80, 100), (64, 104)], "#e0d0b0", 2.4),
            path("M60 96 L62 102 M70 92 L70 100 M92 92 L92 100 M102 96 L100 102", stroke="#8a7a5a", stroke_width=1.4),
            S("M59 130 L103 128 L103 137 L59 139 Z", "#3a2418", 2.2),
            C(86, 134, 7, BONE, 2, oc="#4a4234"), circle(83.5, 133, 1.6, "#2a2024"), circle(88.5, 133, 1.6, "#2a2024"),
            path("M84 138 L88 138", stroke="#2a2024", stroke_width=1.2),
            S("M66 138 L72 150 L76 138 Z", "#efe6cc", 1.4), S("M96 138 L92 150 L88 138 Z", "#efe6cc", 1.4)]
    return out


def warlord_plate(doc):
    plate = doc.linear([(0, "#c2c6d0"), (1, "#4a4e5a")])
    red = "#a8281e"
    out = [S("M54 90 C54 80 64 76 80 76 C98 76 108 80 109 90 L112 132 C112 140 100 146 82 146 C62 146 50 140 50 132 Z",
             plate, 2.8),
           path("M60 104 Q82 110 104 104 M58 118 Q82 124 106 118", stroke="#3a3e48", stroke_width=1.8),
           S("M74 90 L90 90 L92 104 L82 112 L72 104 Z", "#f0c040", 2.2),
           circle(82, 98, 3.4, red, stroke="#4a0a0a", stroke_width=1.2)]
    for x, flip in ((54, -1), (108, 1)):
        out.append(B([(x - 14, 84), (x - 4, 72), (x + 12, 74), (x + 16, 88), (x + 4, 96), (x - 10, 96)],
                     "#8a8e9a", 2.6, oc="#2a2c34"))
        for k, (dx, dy) in enumerate(((-8, 76), (2, 70), (12, 74))):
            out.append(S(f"M{x + dx - 4} {dy + 5} L{x + dx} {dy - 6} L{x + dx + 4} {dy + 5} Z", "#e8e0d0", 1.8,
                         oc="#3a3430"))
    out += [S("M48 128 L114 126 L114 136 L48 138 Z", red, 2.2),
            S("M70 136 L66 156 L78 150 L80 136 Z", red, 2), S("M90 136 L96 154 L84 150 L84 136 Z", dark(red, 0.2), 2),
            S("M76 126 L90 126 L90 138 L76 138 Z", "#f0c040", 1.8)]
    return out


def king_bone_plate(doc):
    gold = "#f0c040"
    fill = doc.linear([(0, "#fffaf0"), (1, "#c8bc98")])
    out = [S("M64 100 C64 94 71 91 82 91 C93 91 100 94 100 100 L102 132 C102 138 93 142 82 142 C71 142 62 138 62 132 Z",
             fill, 2.6, oc="#4a4030")]
    for y in (104, 114, 124):
        out.append(path(f"M66 {y} Q82 {y - 6} 98 {y}", stroke="#8a7c5a", stroke_width=2))
    out += [S("M74 96 L90 96 L90 100 L74 100 Z", gold, 1.6),
            C(82, 112, 8, BONE, 2, oc="#4a4234"), circle(79, 111, 2, "#3a0a4a"), circle(85, 111, 2, "#3a0a4a"),
            path("M80 116 L84 116", stroke="#3a0a4a", stroke_width=1.4),
            circle(82, 112, 11, "none", stroke=gold, stroke_width=2)]
    for x in (58, 106):
        out += [B([(x - 12, 96), (x - 6, 86), (x + 6, 86), (x + 12, 96), (x, 102)], BONE, 2.4, oc="#4a4234"),
                path(f"M{x - 8} 92 L{x + 8} 92", stroke=gold, stroke_width=2),
                S(f"M{x - 2} 86 L{x} 76 L{x + 2} 86 Z", BONE, 1.6, oc="#4a4234")]
    out += [S("M61 128 L103 126 L103 134 L61 136 Z", "#5a2a6a", 2),
            circle(82, 131, 3, "#c45aff", stroke="#3a0a4a", stroke_width=1.2)]
    return out


def omen_robe(doc):
    robe = doc.linear([(0, "#8a48c8"), (1, "#3a1868")])
    out = [S("M56 92 C56 82 66 77 82 77 C98 77 108 82 109 92 L112 138 C112 144 98 148 82 148 C66 148 52 144 52 138 Z",
             robe, 2.6, oc="#e0b8ff"),
           path("M54 140 Q82 148 110 140", stroke="#f0c040", stroke_width=2.6),
           S("M62 84 C70 70 94 70 104 84 L96 96 C90 88 76 88 70 96 Z", "#f0c040", 2.4),
           S("M82 96 L88 106 L82 140 L76 106 Z", "#c45aff", 1.8, oc="#3a0a5a"),
           path("M82 100 L82 136", stroke="#f0c0ff", stroke_width=1.4),
           S("M52 124 L112 122 L112 130 L52 132 Z", "#1a0a2a", 2)]
    for x, y in ((66, 110), (98, 112), (64, 138), (100, 140)):
        out.append(path(poly_d(star_pts(x, y, 4, 1.6, 4)), fill="#f0b0ff", fill_opacity=0.9))
    for x in (56, 108):
        out.append(S(f"M{x - 10} 84 Q{x} 72 {x + 10} 84 L{x + 6} 92 L{x - 6} 92 Z", "#5a2a90", 2.2, oc="#e0b8ff"))
    return out


ARMOUR.update({"worn_leather": worn_leather, "hide_armor": hide_armor, "rusted_bone_armor": rusted_bone_armor,
               "chief_armor": chief_armor, "warlord_plate": warlord_plate, "king_bone_plate": king_bone_plate,
               "omen_robe": omen_robe})


def no_armour(doc):
    return []


ARMOUR["none"] = no_armour
