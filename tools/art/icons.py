"""Icons, 128 x 128: one frame per family, one motif (or a small group) per entry.

Families: skills (frame tinted by the skill's damage kind, the skill-bar colours), items (bronze
frame, gold for the rare quality, violet for profession emblems), cards (a card with an arched
window; attribute, warrior-path, mage-path and locked styles), blessings (a golden medallion, with
rays for the second tier), potions (bottles, no frame)."""
import math

import motifs as M
from motifs import place
from paint import C, P
from svgkit import circle, dark, ellipse, g, ink, light, mix, path, rect

# the skill-bar colours of the colour table, by damage kind
KIND = {0: "#FFB347", 1: "#6CA6FF", 2: "#FF6A3D", 3: "#8BE04E", 4: "#5CFFA0", 5: "#FFE066", 6: "#E28CFF", 7: "#D0D0D0"}


def _tables():
    from make_sprites import file_of, table
    images = {r["ID"]: file_of(r["Image"]) for r in table("ImageData")}
    skill_kind = {images.get(r["Icon"], ""): r["DamageSort"] for r in table("SkillData")}
    item_quality = {images.get(r["ImageID"], ""): r["Quality"] for r in table("ItemData")}
    blessing_tier = {images.get(r["Icon"], ""): r["Type"] for r in table("UpgradeData")}
    return skill_kind, item_quality, blessing_tier


# ---------------------------------------------------------------- frames

def skill_frame(doc, colour):
    bg = doc.radial([(0, mix(colour, "#1a1826", 0.55)), (1, mix(colour, "#0c0a12", 0.85))], cx=0.5, cy=0.4, r=0.7)
    out = [rect(4, 4, 120, 120, "#17131d", rx=22, stroke="#0a080c", stroke_width=2),
           rect(10, 10, 108, 108, bg, rx=16, stroke=colour, stroke_width=3.2),
           path("M18 24 Q18 18 24 18 L104 18", stroke="#ffffff", stroke_width=2, stroke_opacity=0.25, fill="none",
                stroke_linecap="round")]
    for x, y in ((10, 10), (118, 10), (10, 118), (118, 118)):
        out.append(P([(x, y - 6), (x + 6, y), (x, y + 6), (x - 6, y)], colour, 1.6))
    return out


def item_frame(doc, quality):
    if quality >= 1000:
        rim, glow = "#b98aff", "#5a3a8a"
    elif quality >= 100:
        rim, glow = "#f6c64a", "#6a4a1a"
    else:
        rim, glow = "#b8916a", "#3e342c"
    bg = doc.radial([(0, mix(glow, "#5a5048", 0.3)), (1, "#1a1410")], cx=0.5, cy=0.42, r=0.72)
    out = [rect(5, 5, 118, 118, "#120e0c", rx=16),
           rect(9, 9, 110, 110, bg, rx=13, stroke=rim, stroke_width=4),
           rect(15, 15, 98, 98, "none", rx=9, stroke=light(rim, 0.3), stroke_width=1.2, stroke_opacity=0.5)]
    if quality >= 100:
        gem = "#e0344a" if quality < 1000 else "#f0e0ff"
        for x, y in ((9, 9), (119, 9), (9, 119), (119, 119)):
            out.append(C(x, y, 6, gem, 2, oc=ink(rim)))
    return out


CARD = {"attr": ("#6aa8c8", "#1e3444"), "warrior": ("#e8843a", "#4a2010"), "mage": ("#7a8cf4", "#1c2050"),
        "locked": ("#8a8a96", "#24242c")}


def card_frame(doc, style):
    rim, window = CARD[style]
    out = [rect(14, 4, 100, 120, "#2a1e18", rx=10),
           rect(17, 7, 94, 114, doc.linear([(0, "#f6ecd0"), (1, "#d8c49a")]), rx=8, stroke=rim, stroke_width=3.4),
           path("M28 100 L28 44 Q28 18 64 18 Q100 18 100 44 L100 100 Z",
                fill=doc.radial([(0, mix(window, rim, 0.35)), (1, window)], cx=0.5, cy=0.4, r=0.7), stroke=dark(rim, 0.4),
                stroke_width=2.4),
           path("M24 106 L104 106 L98 118 L30 118 Z", fill=rim, stroke=dark(rim, 0.45), stroke_width=2)]
    for x in (22, 106):
        out.append(P([(x, 10), (x + 4, 14), (x, 18), (x - 4, 14)], rim, 1.2))
    return out


def blessing_frame(doc, tier):
    out = []
    if tier >= 2:
        for a in range(0, 360, 22):
            out.append(g([path("M-4 -50 L0 -62 L4 -50 Z", fill="#fff2b0", fill_opacity=0.9)],
                         transform=f"translate(64 64) rotate({a})"))
    out += [circle(64, 64, 54, doc.linear([(0, "#ffe680"), (1, "#b07a1a")]), stroke="#5a3a0a", stroke_width=2.6)]
    for a in range(0, 360, 30):
        x, y = 64 + 50 * math.cos(math.radians(a)), 64 + 50 * math.sin(math.radians(a))
        out.append(circle(x, y, 2.6, "#fff6c8", stroke="#8a5a10", stroke_width=1))
    out += [circle(64, 64, 44, doc.radial([(0, "#ffffff"), (0.55, "#eef5ff"), (1, "#9ab8e0")], cx=0.5, cy=0.42, r=0.55),
                   stroke="#8a5a10", stroke_width=2.2)]
    return out


def buff_frame(doc, colour):
    return [circle(64, 64, 58, "#16121c", stroke="#0a080c", stroke_width=2),
            circle(64, 64, 52, doc.radial([(0, mix(colour, "#1a1626", 0.5)), (1, mix(colour, "#0c0a12", 0.85))]),
                   stroke=colour, stroke_width=5)]


# ---------------------------------------------------------------- skills

def up(c="#7af06a"):
    return M.arrow_up(c)


SKILLS = {
    "arcane_surge": lambda d: [M.glow(d, "#6ab0ff"), place(M.swirl(d, "#8ac8ff", 6), 62, 64, 0.7), place(M.orb(d, "#6a8aff"), 60, 60, 0.6), up()],
    "battle_cry": lambda d: [place(M.rings(d, "#ffb347", 3), 64, 50, 0.9), place(M.sword(d), 64, 70, 0.72), up()],
    "spirit_missiles": lambda d: [M.glow(d, "#8ad8ff", 50)] +
                                 [M.stroke_path(f"M{x - 16} {y + 16} L{x} {y}", "#c8f0ff", 6, stroke_opacity=0.6)
                                  for x, y in ((36, 92), (56, 68), (78, 46), (98, 26))] +
                                 [place(M.orb(d, "#7ad8ff"), x, y, 0.36) for x, y in ((36, 92), (56, 68), (78, 46), (98, 26))],
    "deadly_strike": lambda d: [place(M.sword(d, "#e8eef4", "#c0392b"), 60, 66, 0.8, 35), M.crit_star(96, 32, 18), M.droplets("#e83a4a", ((30, 96),))],
    "epiphany": lambda d: [M.glow(d, "#fff2a0", 50), place(M.burst(d, "#ffe070", 12, 46, 28), 64, 56, 0.9),
                           place(M.coin(d), 64, 86, 0.5), up("#ffe070")],
    "heal": lambda d: [M.glow(d, "#5cffa0"), place(M.heart(d, "#ff6a8a"), 60, 66, 0.78), M.plus("#7af09a", 96, 34)],
    "fireball": lambda d: [place(M.fireball(d), 66, 62, 0.9)],
    "poison_flask": lambda d: [place(M.potion(d, "#6ad84a"), 60, 66, 0.8), place(M.skull_m(d, "#e8f8d0"), 62, 80, 0.22),
                               M.droplets("#8be04e", ((96, 40), (104, 58)))],
    "summon_snake": lambda d: [place(M.magic_circle(d, "#3ec797"), 64, 92, 0.7), place(M.snake_head(d), 66, 56, 0.78)],
    "meditate": lambda d: [M.glow(d, "#6ca6ff", 46, 64, 58), place(M.lotus(d, "#a8c8ff"), 64, 70, 0.9)],
    "mystery_scroll": lambda d: [place(M.scroll(d, "#f4e2b8"), 64, 64, 0.84), place(M.qmark("#ffb833"), 64, 66, 0.55)],
    "gale_step": lambda d: [place(M.boot(d, "#7a5a9a"), 70, 66, 0.72), place(M.wing(d), 46, 54, 0.5, -10), M.speed_lines("#d8f0ff", 14, 88)],
    "force_wave": lambda d: [place(M.rings(d, "#e28cff"), 64, 64, 1.0), place(M.shield(d, "#9a6ad8", "#f0e0ff"), 64, 64, 0.5)],
    "hawk_eye": lambda d: [place(M.eye_m(d, "#f0a030"), 62, 66, 0.86), place(M.feather(d, "#c89a5a"), 96, 30, 0.36, 20)],
    "whirlwind": lambda d: [place(M.tornado(d, "#ffd8a0"), 64, 64, 0.95), place(M.axe(d), 96, 34, 0.34, 30)],
    "venom_aura": lambda d: [place(M.rings(d, "#8be04e", 2), 64, 64, 1.2), place(M.drop(d, "#6ad84a"), 64, 64, 0.5)],
    "life_spring": lambda d: [place(M.fountain(d, "#5cffa0"), 64, 66, 0.9), place(M.heart(d, "#ff6a8a"), 64, 28, 0.28)],
    "starlight": lambda d: [place(M.star(d, "#fff07a"), 48, 72, 0.6), place(M.star(d, "#cfe4ff"), 88, 42, 0.36),
                            place(M.star(d, "#cfe4ff"), 96, 86, 0.24), M.hl("M60 58 Q74 40 84 46", 0.6, 2.4)],
    "time_warp": lambda d: [place(M.swirl(d, "#b0c8ff", 5), 64, 64, 0.95), place(M.clock(d), 64, 64, 0.56)],
    "hold_fast": lambda d: [place(M.shield(d, "#c8a040", "#fff0a0", "chevron"), 64, 64, 0.95)],
    "mana_shield": lambda d: [place(M.bubble(d, "#6ab0ff"), 64, 64, 1.0), place(M.shield(d, "#4a7af0", "#cfe4ff"), 64, 66, 0.55)],
    "sword_wave": lambda d: [place(M.crescent_wave(d, "#cfeaff"), 70, 64, 0.9), place(M.sword(d), 34, 80, 0.42, 45)],
    "berserk": lambda d: [M.glow(d, "#ff3a3a", 52), place(M.claw_marks(d, "#ff4a3a"), 64, 64, 0.85), M.droplets("#c0182a", ((24, 30), (104, 100)))],
    "giant_form": lambda d: [place(M.arm(d, "#f0b890"), 60, 66, 0.86), up("#ffb347")],
    "undertow": lambda d: [place(M.wave(d, "#4a8af0"), 64, 64, 0.95), place(M.circle_arrow("#9ad8ff", 64, 64, 36, 5), 64, 64, 1.0)],
    "flash_slash": lambda d: [place(M.slash(d, "#ffffff", 3), 64, 64, 0.9), M.sparkle(98, 30, 9), M.sparkle(30, 96, 7)],
    "cleave": lambda d: [place(M.axe(d, "#e0e6ec"), 58, 58, 0.86, -30), place(M.rings(d, "#ffb347", 2), 90, 98, 0.45)],
    "mana_spring": lambda d: [place(M.fountain(d, "#6ab0ff"), 64, 66, 0.9), M.droplets("#9ad0ff", ((30, 30), (98, 30)))],
    "clear_mind": lambda d: M.circle_arrow("#cfe8ff", 64, 64, 38, 6) + [place(M.drop(d, "#9ad0ff"), 64, 66, 0.5)],
    "ultimate_mana": lambda d: [M.glow(d, "#6ab0ff", 56), place(M.burst(d, "#6ab0ff", 12, 52, 24), 64, 64, 1.0),
                                place(M.orb(d, "#e0f0ff"), 64, 64, 0.5)],
    "annihilation": lambda d: [place(M.wall(d, "#7a4ad8"), 64, 64, 0.95), place(M.skull_m(d, "#e8d8ff"), 64, 64, 0.42)],
    "blood_rage": lambda d: [M.glow(d, "#ff3a3a", 48), place(M.fist(d, "#e05050"), 62, 64, 0.8), M.droplets("#c0182a", ((26, 30), (102, 96)))],
    "toxic_burst": lambda d: [place(M.burst(d, "#8be04e", 10, 50, 28), 64, 64, 1.0), place(M.drop(d, "#3a9a2a"), 64, 66, 0.4)],
    "host_reaper": lambda d: [place(M.scythe(d, "#c8f0b0"), 64, 66, 0.9), M.droplets("#8be04e", ((28, 92), (44, 106), (96, 92)))],
    "thorn_armor": lambda d: [place(M.spiked_shield(d, "#c8a040"), 64, 64, 0.95)],
    "sanctuary": lambda d: [M.glow(d, "#fff8c0", 56), place(M.wing(d, "#fffaf0"), 40, 62, 0.55), g(place(M.wing(d, "#fffaf0"), 40, 62, 0.55), transform="translate(128 0) scale(-1 1)"),
                            place(M.heart(d, "#ff8aa0"), 64, 68, 0.45), circle(64, 30, 14, "none", stroke="#ffe070", stroke_width=4)],
    "blood_offering": lambda d: [place(M.chalice(d), 64, 72, 0.8), place(M.drop(d, "#d0202a"), 64, 30, 0.34)],
    "torment": lambda d: [place(M.chain(d), 64, 64, 0.95), place(M.eye_m(d, "#c45aff", "#f0e0ff"), 64, 64, 0.5)],
    "rewind": lambda d: M.circle_arrow("#f0d890", 64, 64, 42, 6) + [place(M.hourglass(d), 64, 64, 0.55)],
    "arcane_haste": lambda d: [place(M.rune(d, "#8af0ff", "#5a6aa8"), 70, 64, 0.78), M.speed_lines("#8af0ff", 12, 64, 3, 30)],
    "dark_ritual": lambda d: [place(M.magic_circle(d, "#e04a8a"), 64, 64, 1.0), place(M.eye_m(d, "#ff3a5a", "#2a0a1a"), 64, 64, 0.4)],
    "mana_barrier": lambda d: [place(M.hexes(d, "#6ab0ff"), 64, 64, 0.95)],
    "dark_flame": lambda d: [place(M.flame(d, "#8a3ad8", "#e8a8ff"), 64, 62, 0.95)],
    "psionic_orbs": lambda d: [ellipse(64, 64, 44, 16, "none", stroke="#e28cff", stroke_width=3, transform="rotate(-25 64 64)"),
                               place(M.orb(d, "#c45aff"), 64, 64, 0.5)] +
                              [place(M.orb(d, "#ffb0ff"), x, y, 0.22) for x, y in ((26, 80), (102, 46), (80, 90))],
    "flame_strike": lambda d: [place(M.rings(d, "#ff6a3d", 3), 64, 72, 0.9), place(M.flame(d), 64, 58, 0.7)],
    "mana_conversion": lambda d: [place(M.drop(d, "#4a8af0"), 36, 60, 0.5), place(M.shield(d, "#c8a040", "#fff0a0"), 92, 66, 0.5),
                                  M.P([(56, 58), (72, 58), (72, 50), (84, 64), (72, 78), (72, 70), (56, 70)], "#ffe066", 2.4)],
    # rest choices
    "rest_heal": lambda d: [place(M.campfire(d), 60, 70, 0.85), place(M.heart(d, "#ff6a8a"), 96, 32, 0.34)],
    "rest_mana": lambda d: [place(M.campfire(d), 60, 70, 0.85), place(M.crescent(d, "#cfe4ff"), 96, 32, 0.36)],
    "scavenge": lambda d: [place(M.sack(d), 60, 64, 0.82), place(M.coin(d), 96, 92, 0.34), place(M.coin(d), 84, 104, 0.28)],
    "training": lambda d: [place(M.axe(d), 60, 58, 0.8, -25), M.S("M28 96 L100 96 L100 112 L28 112 Z", "#a0703a", 3),
                           M.path("M40 96 L44 112 M64 96 L62 112 M86 96 L88 112", stroke="#5a3a1a", stroke_width=2)],
    # effect-only
    "arrow": lambda d: [place(M.arrow(d), 64, 64, 0.95)],
    "moonlight": lambda d: [place(M.crescent(d, "#cfe4ff"), 70, 62, 0.82), place(M.arrow(d, "#b0c8f0", "#ffffff", "#8ab0ff"), 56, 70, 0.66)],
    "banana_throw": lambda d: [place(M.banana_m(d), 64, 66, 0.9, 20), M.speed_lines("#ffe060", 12, 40, 2, 20)],
    "small_fireball": lambda d: [place(M.fireball(d), 64, 64, 0.66)],
    "eyepatch_shot": lambda d: [place(M.eyepatch(d), 64, 64, 0.95)],
    "undertow_shot": lambda d: [place(M.wave(d, "#4a8af0"), 64, 64, 0.8), M.speed_lines("#9ad8ff", 14, 98, 2, 22)],
    "flash_slash_hit": lambda d: [place(M.slash(d, "#ffffff", 1), 64, 64, 1.0), M.sparkle(90, 40, 10)],
    "poison_spread": lambda d: [place(M.drop(d, "#6ad84a"), 64, 64, 0.5)] + M.droplets("#8be04e"),
    "snake_spit": lambda d: [place(M.snake_head(d), 52, 66, 0.7), M.droplets("#8be04e", ((100, 56), (110, 70)))],
    "snake_empower": lambda d: [place(M.snake_head(d), 60, 66, 0.78), up("#ffe066")],
    "piercing_arrow": lambda d: [place(M.rings(d, "#ffb347", 1), 50, 78, 0.7), place(M.arrow(d), 64, 64, 0.95)],
    "axe_charge": lambda d: [M.glow(d, "#ffb347", 50), place(M.axe(d, "#ffe0a0"), 64, 64, 0.86, -20)],
    "axe_splash": lambda d: [place(M.axe(d), 56, 54, 0.7, -30), place(M.crescent_wave(d, "#ffd8a0"), 84, 84, 0.5, 60)],
    "ignite": lambda d: [place(M.flame(d), 64, 64, 0.8)],
    "frenzy": lambda d: [place(M.rings(d, "#ff8aa0", 3), 74, 64, 0.8), place(M.bat_m(d), 46, 64, 0.6)],
    "dark_flame_blast": lambda d: [place(M.burst(d, "#8a3ad8", 10, 50, 26), 64, 64, 1.0), place(M.flame(d, "#c45aff", "#f0c8ff"), 64, 64, 0.45)],
    "incendiary_blast": lambda d: [place(M.burst(d, "#ff6a3d", 10, 50, 26), 64, 64, 1.0), place(M.bomb(d), 64, 66, 0.42)],
}

# ---------------------------------------------------------------- items

ITEMS = {
    "oak_heart": lambda d: [place(M.heart(d, "#a0703a"), 64, 66, 0.84), place(M.leaf(d), 94, 32, 0.34)],
    "blue_shard": lambda d: [place(M.shard(d, "#4ab0ff"), 64, 64, 0.86)],
    "hourglass": lambda d: [M.stroke_path("M64 8 L64 18", "#c8a040", 3), place(M.hourglass(d), 64, 66, 0.8)],
    "whetstone": lambda d: [M.S("M14 84 L94 58 L114 76 L34 106 Z", M.grad(d, "#6a86a8", 0.3, 0.35), 3),
                            M.S("M14 84 L94 58 L98 62 L18 88 Z", "#b8cce0", 2),
                            place(M.sword(d), 66, 44, 0.62, 60), M.sparkle(58, 70, 10, "#ffe070")],
    "feather_boots": lambda d: [place(M.boot(d, "#5ab0c8"), 64, 68, 0.78), place(M.feather(d, "#f4f8ff"), 34, 40, 0.46, -20)],
    "hawk_stone": lambda d: [M.P([(64, 16), (104, 48), (88, 104), (40, 104), (24, 48)], M.grad(d, "#e09a30"), 3),
                             place(M.eye_m(d, "#5a3010", "#ffe8b0"), 64, 64, 0.5)],
    "sharp_tusk": lambda d: [place(M.tusk(d), 64, 64, 0.9)],
    "spell_page": lambda d: [place(M.page(d), 64, 64, 0.9)],
    "mana_crystal": lambda d: [place(M.crystals(d, "#b07aff"), 64, 64, 0.95)],
    "bat_fang": lambda d: [place(M.fang_m(d), 60, 62, 0.8), M.droplets("#e83a4a", ((92, 98),)), place(M.bat_m(d), 92, 30, 0.36)],
    "dew_pouch": lambda d: [place(M.pouch(d, "#6a9a5a"), 60, 68, 0.8), place(M.drop(d, "#9ad8ff"), 94, 32, 0.34)],
    "bandage": lambda d: [place(M.bandage(d), 60, 60, 0.9)],
    "calming_incense": lambda d: [place(M.incense(d), 64, 64, 0.95)],
    "moon_dew": lambda d: [place(M.vial(d, "#9ab8ff"), 56, 66, 0.8), place(M.crescent(d, "#fff4c0"), 96, 34, 0.36)],
    "ember_seed": lambda d: [M.glow(d, "#ff9a2a", 40), M.E(64, 72, 22, 28, M.grad(d, "#c8602a"), 3),
                             place(M.flame(d), 64, 40, 0.36), M.path("M64 50 L64 96", stroke="#7a2a10", stroke_width=2)],
    "pain_orb": lambda d: [place(M.orb(d, "#d03a5a"), 64, 64, 1.0), M.stroke_path("M46 44 L58 62 L52 76 M78 50 L70 66", "#3a0a14", 2.6),
                           place(M.drop(d, "#4a8af0"), 98, 96, 0.26)],
    "tome_of_wisdom": lambda d: [place(M.tome(d, "#3a5a9a"), 64, 64, 0.9), M.sparkle(100, 26, 10)],
    "turtle_charm": lambda d: [M.E(64, 68, 40, 32, M.grad(d, "#5a9a4a"), 3)] +
                              [M.P([(64 + dx - 9, 68 + dy - 6), (64 + dx, 68 + dy - 11), (64 + dx + 9, 68 + dy - 6),
                                    (64 + dx + 9, 68 + dy + 5), (64 + dx, 68 + dy + 10), (64 + dx - 9, 68 + dy + 5)],
                                   "#8ac05a", 2) for dx, dy in ((0, 0), (-20, -8), (20, -8), (-20, 12), (20, 12))] +
                              [M.stroke_path("M64 36 L64 14", "#c8a040", 3), M.C(64, 14, 5, "none", 2.6, oc="#c8a040")],
    "iron_bracer": lambda d: [place(M.bracer(d), 64, 64, 0.9)],
    "healing_sigil": lambda d: [M.C(64, 64, 38, M.grad(d, "#f0c040"), 3), M.C(64, 64, 28, "#fff8e8", 2.4),
                                M.plus("#5cc080", 64, 64, 1.5)],
    "war_crest": lambda d: [place(M.sword(d), 50, 62, 0.6, -30), place(M.sword(d), 78, 62, 0.6, 30),
                            place(M.shield(d, "#c0392b", "#f0c040", "star"), 64, 72, 0.56)],
    "soul_jar": lambda d: [place(M.jar(d), 64, 66, 0.86), M.B([(50, 86), (52, 62), (64, 52), (76, 62), (78, 86), (70, 80), (64, 88), (58, 80)],
                                                             "#b8f0ff", 2, oc="#3a7a9a", fill_opacity=0.85),
                           M.circle(59, 66, 2.6, "#2a4a6a"), M.circle(69, 66, 2.6, "#2a4a6a")],
    "vanguard_horn": lambda d: [place(M.horn_m(d), 64, 66, 0.9)],
    "undying_heart": lambda d: [M.glow(d, "#ffe070", 54), place(M.wing(d, "#fff4c0"), 36, 56, 0.45),
                                g(place(M.wing(d, "#fff4c0"), 36, 56, 0.45), transform="translate(128 0) scale(-1 1)"),
                                place(M.heart(d, "#e83a4a"), 64, 68, 0.6)],
    "lucky_coin": lambda d: [place(M.coin(d, mark=False), 64, 64, 1.05)] +
                            [M.C(64 + dx, 62 + dy, 7, "#5ac04a", 2) for dx, dy in ((-6, -6), (6, -6), (-6, 6), (6, 6))] +
                            [M.stroke_path("M66 70 L74 86", "#3a8a2a", 3)],
    "venom_sac": lambda d: [M.B([(40, 52), (60, 34), (84, 38), (98, 62), (90, 96), (64, 106), (40, 94), (32, 72)],
                                M.grad(d, "#7ad84a"), 3), M.stroke_path("M52 56 Q60 50 70 54", "#e8ffd0", 3),
                            M.droplets("#8be04e", ((64, 116),))],
    "poison_dagger": lambda d: [place(M.dagger(d, "#b8f0a0"), 62, 62, 1.08, 30), M.droplets("#6ad84a", ((86, 98), (98, 84)))],
    "swift_gloves": lambda d: [place(M.glove(d, "#5a8ac8"), 70, 64, 0.8), M.speed_lines("#d8f0ff", 10, 64, 3, 24)],
    "endless_codex": lambda d: [place(M.tome(d, "#5a2a8a"), 64, 64, 0.9),
                                M.stroke_path("M56 60 C48 50 40 60 48 66 C56 72 62 54 70 54 C80 54 82 68 72 68 C64 68 62 60 56 60 Z",
                                              "#ffe070", 3)],
    "rhythm_drum": lambda d: [place(M.drum(d), 64, 66, 0.9)],
    "slaughter_totem": lambda d: [place(M.totem(d), 64, 64, 0.9)],
    "spellblade_rune": lambda d: [place(M.rune(d, "#ff8a4a", "#6a6a7a"), 64, 64, 0.9), place(M.sword(d), 64, 64, 0.36)],
    "fate_dice": lambda d: [place(M.dice(d), 64, 64, 0.9)],
    "last_stand": lambda d: [M.stroke_path("M40 16 Q64 40 88 16", "#c8a040", 3), M.P([(64, 36), (94, 66), (64, 110), (34, 66)], M.grad(d, "#c0182a"), 3),
                             M.stroke_path("M54 56 L66 70 L58 82 L70 94", "#2a0a10", 2.6)],
    "sages_stone": lambda d: [M.glow(d, "#ff5a5a", 54), place(M.burst(d, "#ffe070", 12, 46, 36), 64, 64, 1.0),
                              M.P([(64, 34), (90, 56), (80, 92), (48, 92), (38, 56)], M.grad(d, "#e0203a"), 3),
                              M.path("M50 52 L62 46", stroke="#ffffff", stroke_width=3, stroke_opacity=0.7)],
    "twin_daggers": lambda d: [place(M.dagger(d), 50, 64, 0.86, -30), place(M.dagger(d, "#ffe8c0", "#5a3a7a"), 78, 64, 0.86, 30)],
    "meat_club": lambda d: [place(M.club(d), 64, 64, 0.95)],
    "giant_belt": lambda d: [place(M.belt(d), 64, 64, 0.95)],
    "rejuvenating_moss": lambda d: [place(M.moss(d, "#6ad07a"), 64, 70, 0.95), M.sparkle(40, 30, 8, "#c8ffd0"), M.sparkle(92, 38, 6, "#c8ffd0")],
    "battlemage_amulet": lambda d: [M.stroke_path("M36 14 Q64 44 92 14", "#c8a040", 3), M.C(64, 70, 32, M.grad(d, "#f0c040"), 3),
                                    place(M.sword(d), 54, 72, 0.36, -25), place(M.staff(d), 76, 72, 0.36, 25)],
    "arcane_lens": lambda d: [place(M.lens(d), 64, 64, 0.95)],
    "mana_fountain": lambda d: [place(M.fountain(d, "#4a8af0"), 64, 66, 0.95)],
    "regrowth_moss": lambda d: [place(M.moss(d, "#4a9a3a"), 64, 72, 0.9), place(M.leaf(d, "#8ae05a"), 64, 32, 0.36, -40)],
    "meteor_rune": lambda d: [place(M.rune(d, "#6ab0ff", "#5a5a6a"), 60, 70, 0.78), place(M.fireball(d, "#6ab0ff"), 94, 30, 0.36)],
    "rune_ward": lambda d: [place(M.shield(d, "#3a4a8a", "#8af0ff"), 64, 64, 0.95), M.stroke_path("M56 48 L56 80 M56 56 L70 50 M56 66 L72 72", "#8af0ff", 4)],
    "spell_to_steel": lambda d: [place(M.staff(d, "#5a3a8a", "#c45aff"), 50, 64, 0.8, -22), place(M.sword(d), 80, 64, 0.7, 22),
                                 M.sparkle(64, 30, 10, "#ffe0ff")],
    "plague_source": lambda d: [place(M.cloud(d, "#8be04e"), 64, 44, 0.7), place(M.skull_m(d, "#d8f0c0"), 64, 78, 0.55)],
    "bulwark": lambda d: [place(M.shield(d, "#e8eef4", "#f0c040", "cross"), 64, 64, 1.0)],
    "mirror_guard": lambda d: [place(M.mirror(d), 64, 64, 0.95)],
    "blood_grimoire": lambda d: [place(M.tome(d, "#6a0a1a", "#ff5a6a"), 64, 64, 0.9), place(M.drop(d, "#e0202a"), 70, 60, 0.3)],
    "sacrifice_shield": lambda d: [place(M.shield(d, "#6a1a2a", "#c8a040"), 64, 64, 0.95), place(M.heart(d, "#ff4a5a"), 64, 60, 0.42)],
    "bounty": lambda d: [place(M.poster(d), 64, 64, 0.9)],
    "valor_badge": lambda d: [place(M.badge(d), 64, 64, 0.92)],
    "prayer_beads": lambda d: [place(M.beads(d), 64, 62, 0.92)],
    "arcane_echo": lambda d: [place(M.rings(d, "#9ab8ff", 3), 64, 64, 1.0), place(M.rune(d, "#e0f0ff", "#4a5a9a"), 64, 64, 0.4)],
    "mana_converter": lambda d: [place(M.gear_m(d), 64, 64, 0.9), place(M.crystal(d, "#4ab0ff"), 64, 64, 0.36)],
    "shield_gauntlet": lambda d: [place(M.gauntlet(d), 64, 64, 0.9)],
    "flame_soul": lambda d: [place(M.flame(d, "#ff6a2a", "#ffe27a"), 64, 62, 0.95), M.circle(58, 78, 3.4, "#3a1a0a"),
                             M.circle(72, 78, 3.4, "#3a1a0a"), M.stroke_path("M58 90 Q65 96 72 90", "#3a1a0a", 2.4)],
    "force_core": lambda d: [place(M.rings(d, "#e28cff", 2), 64, 64, 1.1), place(M.orb(d, "#f0d0ff"), 64, 64, 0.6)],
    "paralytic_mist": lambda d: [place(M.cloud(d, "#a8e06a"), 64, 54, 0.9), place(M.lightning(d), 64, 84, 0.4)],
    "power_infusion": lambda d: [place(M.vial(d, "#ff8a3a"), 50, 64, 0.7, -20), place(M.fist(d), 86, 76, 0.42), M.arrow_up("#ffb347", 98, 30, 0.8)],
    "snake_nest": lambda d: [place(M.nest(d), 64, 66, 0.95)],
    "oath_of_holding": lambda d: [place(M.scroll(d), 60, 60, 0.78), place(M.shield(d, "#c8a040", "#fff0a0", "chevron"), 92, 90, 0.4)],
    "cushion": lambda d: [place(M.cushion(d), 64, 64, 0.95)],
    "lamp_oil": lambda d: [place(M.oil_lamp(d), 64, 70, 0.9)],
    "accelerant": lambda d: [place(M.potion(d, "#ff9a2a"), 58, 68, 0.8), place(M.flame(d), 96, 30, 0.36)],
    "flame_essence": lambda d: [place(M.crystal(d, "#ff7a3a"), 64, 64, 0.86), place(M.flame(d, "#ffb03a", "#fff4b0"), 64, 70, 0.36)],
    "ember_hourglass": lambda d: [place(M.hourglass(d, "#c86a2a", "#ff8a3a"), 64, 66, 0.86), M.sparkle(100, 30, 7, "#ffb060"),
                                  M.sparkle(26, 40, 6, "#ffb060")],
    "lava_charm": lambda d: [M.stroke_path("M38 14 Q64 40 90 14", "#5a4a4a", 3), M.B([(40, 56), (62, 38), (88, 46), (96, 78), (74, 104), (44, 96)],
                                                                             M.grad(d, "#4a3a3a"), 3),
                             M.stroke_path("M50 60 L64 70 L60 86 M64 70 L84 64", "#ff7a2a", 4)],
    "incendiary": lambda d: [place(M.bomb(d, "#8a2a1a"), 60, 66, 0.95)],
    "mana_ward_stone": lambda d: [M.B([(34, 60), (52, 30), (86, 32), (100, 62), (84, 100), (44, 98)], M.grad(d, "#3a6ab0"), 3),
                                  place(M.shield(d, "#8ad0ff", "#e0f4ff"), 66, 66, 0.42)],
    "mana_backflow": lambda d: M.circle_arrow("#6ab0ff", 64, 64, 38, 7) + [place(M.drop(d, "#4a8af0"), 64, 66, 0.44)],
    "psionic_core": lambda d: [place(M.orb(d, "#c45aff", ring="#f0b0ff"), 64, 64, 1.0)],
    "shield_battery": lambda d: [M.S("M40 30 L88 30 L88 108 L40 108 Z", M.grad(d, "#4a5a7a", horizontal=True), 3),
                                 M.S("M54 20 L74 20 L74 30 L54 30 Z", "#c8a040", 3),
                                 M.S("M46 64 L82 64 L82 102 L46 102 Z", "#ffe066", 2),
                                 place(M.shield(d, "#c8a040", "#fff0a0"), 64, 56, 0.3)],
    "snake_flute": lambda d: [place(M.flute(d), 58, 70, 0.85), place(M.snake_head(d), 92, 34, 0.34)],
    "phantom_cape": lambda d: [place(M.cape(d, "#8aa0e8"), 64, 64, 0.92)],
    "venom_vial": lambda d: [place(M.vial(d, "#6ad84a"), 64, 64, 0.92), place(M.skull_m(d, "#e8ffd0"), 64, 84, 0.2)],
    "venom_king_fang": lambda d: [place(M.fang_m(d, "#d8ffc8"), 64, 70, 0.8), place(M.crown_m(d), 64, 22, 0.5),
                                  M.droplets("#6ad84a", ((40, 104), (88, 104)))],
    # profession emblems
    "emblem_warrior": lambda d: [place(M.axe(d), 64, 64, 0.86)],
    "emblem_mage": lambda d: [place(M.staff(d), 64, 64, 0.9), M.sparkle(94, 30, 9)],
    "emblem_swordmaster": lambda d: [place(M.sword(d), 64, 64, 0.9, 20), M.speed_lines("#d8f0ff", 16, 40, 2, 24)],
    "emblem_assassin": lambda d: [place(M.mask(d), 64, 46, 0.92), place(M.dagger(d), 64, 88, 0.62, 90)],
    "emblem_paladin": lambda d: [place(M.sun(d), 64, 52, 0.6), place(M.shield(d, "#e8eef4", "#f0c040", "cross"), 64, 72, 0.6)],
    "emblem_arcanist": lambda d: [place(M.orb(d, "#6a8aff", ring="#b0c8ff"), 64, 64, 0.95)],
    "emblem_chronomancer": lambda d: [place(M.clock(d), 64, 64, 0.95)],
    "emblem_hexer": lambda d: [place(M.doll(d), 64, 64, 0.92)],
}

# ---------------------------------------------------------------- cards

CARDS = {
    "toughness": ("attr", lambda d: [place(M.shield(d, "#7a8a9a", "#d8dee6"), 64, 62, 0.72)]),
    "arcana": ("attr", lambda d: [place(M.orb(d, "#6a8aff"), 64, 60, 0.8)]),
    "spring": ("attr", lambda d: [place(M.fountain(d, "#4ab0ff"), 64, 62, 0.7)]),
    "quick_mind": ("attr", lambda d: [place(M.clock(d, "#e8f0f8", "#9ad0ff"), 64, 60, 0.62), place(M.wing(d), 34, 50, 0.3, -20),
                                      g(place(M.wing(d), 34, 50, 0.3, -20), transform="translate(128 0) scale(-1 1)")]),
    "keen_edge": ("attr", lambda d: [place(M.sword(d), 64, 62, 0.72, 30)]),
    "eagle_eye": ("attr", lambda d: [place(M.eye_m(d, "#f0a030"), 64, 60, 0.72), M.crit_star(90, 36, 10)]),
    "nimble": ("attr", lambda d: [place(M.feather(d, "#c8f0ff"), 64, 60, 0.7)]),
    "bloodthirst": ("attr", lambda d: [place(M.fang_m(d), 58, 58, 0.6), place(M.drop(d, "#d0202a"), 84, 78, 0.3)]),
    "vigor": ("attr", lambda d: [place(M.heart(d), 64, 62, 0.72)]),
    "fortune": ("attr", lambda d: [place(M.coins(d), 64, 62, 0.72)]),
    "treasure_hunt": ("attr", lambda d: [place(M.chest(d), 64, 62, 0.66)]),
    "insight": ("attr", lambda d: [place(M.burst(d, "#ffe070", 12, 46, 30), 64, 60, 0.7), place(M.eye_m(d, "#6ab0ff"), 64, 60, 0.42)]),
    "warrior": ("warrior", lambda d: [place(M.axe(d), 64, 60, 0.72)]),
    "swordmaster": ("warrior", lambda d: [place(M.sword(d), 64, 60, 0.74, 20), M.speed_lines("#fff0d0", 30, 44, 2, 18)]),
    "assassin": ("warrior", lambda d: [place(M.mask(d), 64, 48, 0.6), place(M.dagger(d), 64, 78, 0.46, 90)]),
    "paladin": ("warrior", lambda d: [place(M.sun(d), 64, 48, 0.5), place(M.shield(d, "#e8eef4", "#f0c040", "cross"), 64, 66, 0.5)]),
    "mage": ("mage", lambda d: [place(M.staff(d), 64, 60, 0.74), M.sparkle(90, 34, 8)]),
    "arcanist": ("mage", lambda d: [place(M.orb(d, "#6a8aff", ring="#b0c8ff"), 64, 60, 0.74)]),
    "chronomancer": ("mage", lambda d: [place(M.hourglass(d), 64, 60, 0.7)]),
    "hexer": ("mage", lambda d: [place(M.doll(d), 64, 60, 0.7)]),
    "unknown_path": ("locked", lambda d: [place(M.lock(d), 64, 64, 0.5), place(M.qmark("#c8c8d0", 8), 64, 44, 0.5)]),
}

# ---------------------------------------------------------------- blessings

BLESSINGS = {
    "attack": lambda d: [place(M.sword(d), 64, 64, 0.7, 30)],
    "vitality": lambda d: [place(M.heart(d), 64, 66, 0.66)],
    "mana": lambda d: [place(M.drop(d, "#3a8af0"), 64, 64, 0.66)],
    "ward": lambda d: [place(M.shield(d, "#8a9aaa", "#e8eef4"), 64, 64, 0.66)],
    "leech": lambda d: [place(M.fang_m(d), 58, 60, 0.56), place(M.drop(d, "#d0202a"), 82, 78, 0.3)],
    "crit_damage": lambda d: [place(M.burst(d, "#ff6a3a", 8, 46, 20), 64, 64, 0.74)],
    "spell_power": lambda d: [place(M.orb(d, "#6a8aff"), 64, 64, 0.72)],
    "haste": lambda d: [place(M.hourglass(d), 64, 64, 0.62), M.speed_lines("#4a6aa0", 20, 64, 2, 14)],
    "skill_damage": lambda d: [place(M.scroll(d), 64, 64, 0.56), place(M.burst(d, "#ffb347", 8, 30, 14), 84, 84, 0.5)],
    "crit_rate": lambda d: [place(M.eye_m(d, "#e0402a"), 64, 64, 0.66), M.crit_star(64, 30, 9, "#ff8a3a")],
    "thrift": lambda d: [place(M.drop(d, "#3a8af0"), 58, 64, 0.56), M.arrow_down("#ff8a6a", 88, 84, 0.8)],
    "crit_leech": lambda d: [place(M.star(d, "#ffd84a"), 56, 58, 0.5), place(M.drop(d, "#d0202a"), 82, 80, 0.32)],
    "ferocity": lambda d: [place(M.claw_marks(d, "#e04a3a"), 64, 64, 0.62)],
    "giant_strength": lambda d: [place(M.arm(d), 64, 66, 0.66)],
    "fortitude": lambda d: [place(M.shield(d, "#7a6a5a", "#c8b090", "chevron"), 64, 64, 0.7)],
    "regeneration": lambda d: [place(M.heart(d, "#4ac06a"), 64, 66, 0.58), place(M.leaf(d), 86, 40, 0.3)],
    "holy_light": lambda d: [place(M.sun(d, "#ffd84a"), 64, 64, 0.74)],
    "vengeance": lambda d: [place(M.sword(d, "#d8dee6", "#c0392b"), 64, 64, 0.64, -35), place(M.drop(d, "#d0202a"), 88, 86, 0.26)],
    "contemplation": lambda d: [place(M.lotus(d, "#b8c8ff"), 64, 70, 0.62), place(M.crescent(d, "#fff4c0"), 64, 34, 0.26)],
    "arcane_tide": lambda d: [place(M.wave(d, "#4a7af0"), 64, 66, 0.66)],
    "spell_mastery": lambda d: [place(M.magic_circle(d, "#4a6ad8"), 64, 64, 0.74), M.sparkle(64, 64, 10, "#ffffff")],
}

_cache = {}


def recipe(name):
    """The drawing of an icon address (relative to content/sprites), or None."""
    if not _cache:
        _cache["tables"] = _tables()
    skill_kind, item_quality, blessing_tier = _cache["tables"]
    family, _, slug = name.rpartition("/")
    address = name
    if family == "icon/skill" and slug in SKILLS:
        colour = KIND.get(skill_kind.get(address, 7), KIND[7])
        return lambda d: [skill_frame(d, colour), SKILLS[slug](d)]
    if family == "icon/item" and slug in ITEMS:
        q = item_quality.get(address, 0)
        return lambda d: [item_frame(d, q), place(ITEMS[slug](d), 64, 64, 0.98)]
    if family == "icon/card" and slug in CARDS:
        style, fn = CARDS[slug]
        return lambda d: [card_frame(d, style), fn(d)]
    if family == "icon/blessing" and slug in BLESSINGS:
        tier = blessing_tier.get(address, 1)
        return lambda d: [blessing_frame(d, tier), BLESSINGS[slug](d)]
    return None


POTIONS = {
    "mana_potion": lambda d: [place(M.potion(d, "#3a7af0"), 64, 64, 1.0), M.sparkle(96, 36, 7, "#cfe4ff")],
    "life_potion": lambda d: [place(M.potion(d, "#e8304a"), 64, 64, 1.0), place(M.heart(d, "#ffd0d8"), 64, 86, 0.18)],
}


def potion(slug):
    return POTIONS.get(slug)
