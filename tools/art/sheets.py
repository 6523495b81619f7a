"""Contact sheets for review: fighters assembled the way the game assembles them, and grids of
icons. Written as SVG; rasterise them with the same renderer the game uses."""
import os

import frame
from make_sprites import file_of, table


def _inner(art, name):
    return art.doc(name).inner() if name in art.items else ""


def _place(inner, transform):
    return f'<g transform="{transform}">{inner}</g>'


def fighter_cell(art, row, pose, images, equipment, inventory):
    """The parts of one fighter in one pose, in body-frame coordinates."""
    body = file_of(images[row[{"idle": "Idle_icon", "attack": "Attack_icon", "hit": "Hitted_icon",
                               "die": "Die_icon"}[pose]]])
    shift = f"translate({-(art.items[body][0] - frame.W) / 2:g} 0)"
    if pose == "die":
        return _place(_inner(art, body), shift)
    w = equipment[row["Weapon"]]
    a = equipment[row["Aromr"]]
    key = {"idle": "", "attack": "_attack", "hit": "_hitted"}[pose]
    hr = frame.at(*w["HandR_pos" + key])
    hl = frame.at(*w["HandL_pos" + key])
    z = w["HandR_rot_attack"][2] if pose == "attack" else 0
    hand = f"fighters/hand_{row['Name']}"
    out = []
    if hand in art.items:
        out.append(_place(_inner(art, hand), f"translate({hl[0] - 12:.1f} {hl[1] - 12:.1f})"))
    out.append(_place(_inner(art, body), shift))
    arm = file_of(images[inventory[row["Aromr"]]["image"]])
    ap = frame.at(*a["Offset_InBattle"])
    out.append(_place(_inner(art, arm), f"translate({ap[0] - frame.ARMOUR_W / 2:.1f} {ap[1] - frame.ARMOUR_H / 2:.1f})"))
    if row["Hair_icon"]:
        hp = frame.at(*row["Hair_pos"])
        out.append(_place(_inner(art, file_of(images[row["Hair_icon"]])), f"translate({hp[0] - 80:.1f} {hp[1] - frame.HAIR_H / 2:.1f})"))
    wp = file_of(images[inventory[row["Weapon"]]["image"]])
    ox, oy = w["Offset_InBattle"]
    held = [_place(_inner(art, wp), f"translate({100 * ox - frame.WEAPON_W / 2:.1f} {-100 * oy - frame.WEAPON_H / 2:.1f})")]
    if hand in art.items:
        held.append(_place(_inner(art, hand), "translate(-12 -12)"))
    out.append(_place("".join(held), f"translate({hr[0]:.1f} {hr[1]:.1f}) rotate({-z})"))
    return "".join(out)


def write_sheet(path, cells, cw, ch, cols, scale=1.0, bg="#8fa3b0", guide=None):
    rows = (len(cells) + cols - 1) // cols
    W, H = cols * cw, rows * ch
    parts = [f'<rect width="{W}" height="{H}" fill="{bg}"/>']
    for i, (inner, ox, oy) in enumerate(cells):
        x, y = (i % cols) * cw, (i // cols) * ch
        if guide:
            parts.append(guide(x + ox, y + oy))
        parts.append(f'<g transform="translate({x + ox} {y + oy})">{inner}</g>')
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W * scale:.0f}" height="{H * scale:.0f}" '
           f'viewBox="0 0 {W} {H}">' + "".join(parts) + "</svg>")
    with open(path, "w") as f:
        f.write(svg)


def write_all(art, out):
    os.makedirs(out, exist_ok=True)
    images = {r["ID"]: r["Image"] for r in table("ImageData")}
    equipment = {r["ID"]: r for r in table("EquipmentData")}
    inventory = {r["ID"]: r for r in table("InventoryItemData")}
    rows = table("EnemyData")

    def guide(x, y):
        return (f'<rect x="{x}" y="{y}" width="160" height="160" fill="none" stroke="#ffffff" stroke-opacity="0.25"/>'
                f'<path d="M{x - 30} {y + 160} L{x + 190} {y + 160}" stroke="#3a3a3a" stroke-width="1"/>')

    for start in range(0, len(rows), 6):
        cells = []
        for row in rows[start:start + 6]:
            for pose in ("idle", "attack", "hit", "die"):
                try:
                    cells.append((fighter_cell(art, row, pose, images, equipment, inventory), 40, 30))
                except KeyError:
                    cells.append(("", 40, 30))
        write_sheet(os.path.join(out, f"fighters_{start // 6}.svg"), cells, 240, 210, 4, 1.0, guide=guide)

    groups = {}
    for name, (w, h, _) in art.items.items():
        if w == 128 and h == 128:
            groups.setdefault(name.rsplit("/", 1)[0], []).append(name)
    for grp, names in groups.items():
        names.sort()
        for k in range(0, len(names), 48):
            cells = [(_inner(art, n), 8, 8) for n in names[k:k + 48]]
            write_sheet(os.path.join(out, "icons_" + grp.replace("/", "_") + f"_{k // 48}.svg"), cells, 144, 144, 8,
                        0.75, bg="#39404a")


def scene(art, kind, out_path, looks):
    """A battle at the reference size (1920 x 1080, 100 px per unit): backdrop layers, the ground
    strip with its surface at y = 780, the player and some enemies (mirrored, bosses at 1.3)."""
    images = {r["ID"]: r["Image"] for r in table("ImageData")}
    equipment = {r["ID"]: r for r in table("EquipmentData")}
    inventory = {r["ID"]: r for r in table("InventoryItemData")}
    rows = {r["Name"]: r for r in table("EnemyData")}
    s = 1080 / 1024
    parts = []
    for layer in ("sky", "far", "mid", "near"):
        parts.append(_place(_inner(art, f"world/backdrop_{kind}_{layer}"), f"translate(-60 -40) scale({s:.3f})"))
    parts.append(_place(_inner(art, f"world/ground_{kind}"), "translate(0 740)"))
    for name, x, pose, scale, mirror in looks:
        cell = fighter_cell(art, rows[name], pose, images, equipment, inventory)
        sx = -scale if mirror else scale
        parts.append(_place(cell, f"translate({x} 780) scale({sx} {scale}) translate(-80 -160)"))
        parts.append(f'<rect x="{x - 50}" y="{780 - 145 * scale}" width="100" height="10" fill="#1a1a1a" fill-opacity="0.75"/>'
                     f'<rect x="{x - 50}" y="{780 - 145 * scale}" width="70" height="10" fill="#e0303a"/>')
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="1280" height="720" viewBox="0 0 1920 1080">'
           + "".join(parts) + "</svg>")
    with open(out_path, "w") as f:
        f.write(svg)


def write_scenes(art, out):
    scene(art, "normal", os.path.join(out, "scene_normal.svg"),
          [("hero_male", 520, "idle", 1, False), ("snake", 330, "idle", 1, False), ("slime", 820, "hit", 1, True),
           ("goblin", 1000, "attack", 1, True), ("wolf", 1200, "idle", 1.1, True), ("orc_warlord", 1480, "idle", 1.3, True),
           ("goblin_thief", 1720, "idle", 1, True)])
    scene(art, "hard", os.path.join(out, "scene_hard.svg"),
          [("hero_female", 520, "attack", 1, False), ("golem", 800, "idle", 1.1, True), ("mushroom", 980, "idle", 1, True),
           ("orc", 1160, "hit", 1, True), ("ancient_golem", 1460, "attack", 1.3, True), ("mimic", 1720, "idle", 1, True)])
    scene(art, "omen", os.path.join(out, "scene_omen.svg"),
          [("hero_male", 520, "idle", 1, False), ("skeleton", 780, "attack", 1, True), ("imp", 960, "idle", 1, True),
           ("shadow", 1140, "idle", 1, True), ("omen_lord", 1440, "idle", 1.3, True), ("bat", 1700, "attack", 1, True),
           ("skeleton_king", 1880, "die", 1.3, True)])


def gear_sheet(art, out_path):
    """The adventurer with each player weapon and armour, then each weapon file on its own."""
    images = {r["ID"]: r["Image"] for r in table("ImageData")}
    equipment = {r["ID"]: r for r in table("EquipmentData")}
    inventory = {r["ID"]: r for r in table("InventoryItemData")}
    rows = {r["Name"]: r for r in table("EnemyData")}
    cells = []
    weapons = [i for i, r in inventory.items() if r["Type"] == 1]
    armours = [i for i, r in inventory.items() if r["Type"] == 2]
    for k, wid in enumerate(weapons):
        row = dict(rows["hero_male" if k % 2 == 0 else "hero_female"], Weapon=wid)
        for pose in ("idle", "attack"):
            cells.append((fighter_cell(art, row, pose, images, equipment, inventory), 40, 30))
    for k, aid in enumerate(armours):
        row = dict(rows["hero_female" if k % 2 else "hero_male"], Aromr=aid)
        cells.append((fighter_cell(art, row, "idle", images, equipment, inventory), 40, 30))
    for wid in weapons + [r["Weapon"] for r in rows.values()]:
        name = file_of(images[inventory[wid]["image"]])
        cells.append(('<rect width="100" height="180" fill="#000" fill-opacity="0.15"/>' + _inner(art, name)
                      + f'<circle cx="{frame.WEAPON_GRIP[0]}" cy="{frame.WEAPON_GRIP[1]}" r="2" fill="#f00"/>', 70, 15))
    write_sheet(out_path, cells, 240, 210, 8, 0.8)
