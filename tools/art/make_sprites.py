#!/usr/bin/env python3
"""Writes the game's SVG art under content/sprites from hand-tuned recipes.

    python3 tools/art/make_sprites.py            # write every picture
    python3 tools/art/make_sprites.py --check    # only list the table addresses without a recipe
    python3 tools/art/make_sprites.py --sheets DIR   # also write contact sheets (SVG) for review

Every address of ImageData gets its file; fighter parts are placed by the numbers of the tables
(Hair_pos, Offset_InBattle), so regenerate after those change.
"""
import argparse
import hashlib
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import frame  # noqa: E402
from svgkit import Doc, g  # noqa: E402

ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
TABLES = os.path.join(ROOT, "content", "tables")
SPRITES = os.path.join(ROOT, "content", "sprites")


def table(name):
    with open(os.path.join(TABLES, name + ".json"), encoding="utf-8") as f:
        return json.load(f)


def prefix_of(address):
    return "p" + hashlib.md5(address.encode()).hexdigest()[:5] + "_"


def file_of(address):
    """The file of an asset address, as the sprite loader finds it: relative to content/sprites, no
    extension; "Atlas[Name]" is the file "Atlas/Name". A leading "sprites/" is dropped."""
    a = address[len("sprites/"):] if address.startswith("sprites/") else address
    if "[" in a and a.endswith("]"):
        head, _, name = a[:-1].partition("[")
        a = head + "/" + name
    return a


class Art:
    """The pictures to write: file (relative to content/sprites, no extension) -> (w, h, draw)."""

    def __init__(self):
        self.items = {}

    def add(self, name, w, h, draw):
        self.items[name] = (w, h, draw)

    def doc(self, name):
        w, h, draw = self.items[name]
        d = Doc(w, h, prefix_of(name))
        d.add(draw(d))
        return d


def collect(art, missing):
    import fighters
    import gear
    import armour
    import icons
    import world
    import ui

    images = {r["ID"]: r["Image"] for r in table("ImageData")}
    enemies = table("EnemyData")
    equipment = {r["ID"]: r for r in table("EquipmentData")}
    inventory = {r["ID"]: r for r in table("InventoryItemData")}
    done = set()

    # fighters: bodies per pose, hair, hands
    for row in enemies:
        kind = row["Name"]
        for field, pose in (("Idle_icon", "idle"), ("Attack_icon", "attack"), ("Hitted_icon", "hit"),
                            ("Die_icon", "die")):
            img = row[field]
            if img not in images:
                missing.append(f"EnemyData {row['ID']} {field} {img}: no ImageData row")
                continue
            if not fighters.has(kind):
                missing.append(f"{images[img]}: no body recipe for look '{kind}'")
                continue
            bw = frame.body_width(kind)
            art.add(file_of(images[img]), bw, frame.H,
                    lambda d, k=kind, p=pose, bw=bw: g(fighters.body(k, p, d), transform=f"translate({(bw - frame.W) / 2:g} 0)"))
            done.add(img)
        if row["Hair_icon"]:
            img = row["Hair_icon"]
            point = frame.at(*row["Hair_pos"])
            art.add(file_of(images[img]), frame.W, frame.HAIR_H,
                    lambda d, k=kind, pt=point: g(fighters.hair(k, d), transform=frame.window(pt, frame.W, frame.HAIR_H)))
            done.add(img)
        if fighters.has_hand(kind):
            art.add(f"fighters/hand_{kind}", frame.HAND_SIZE, frame.HAND_SIZE,
                    lambda d, k=kind: fighters.hand(k))

    # weapons and armour: which rows are worn by whom
    wearers = {}
    for row in enemies:
        wearers.setdefault(row["Aromr"], []).append(row["Name"])
    weapon_ids = {row["Weapon"] for row in enemies} | {i for i, r in inventory.items() if r["Type"] == 1}
    armour_ids = set(wearers) | {i for i, r in inventory.items() if r["Type"] == 2}
    for iid, inv in inventory.items():
        img = inv["image"]
        if img not in images:
            missing.append(f"InventoryItemData {iid} image {img}: no ImageData row")
            continue
        name = file_of(images[img])
        slug = name.split("equipment/", 1)[-1]
        eq = equipment.get(iid)
        if iid in weapon_ids:
            recipe = gear.WEAPONS.get(slug)
            if not recipe or not eq:
                missing.append(f"{images[img]}: no weapon recipe")
                continue
            ox, oy = eq["Offset_InBattle"]
            gx, gy = frame.WEAPON_W / 2 - 100 * ox, frame.WEAPON_H / 2 + 100 * oy
            fn, tilt = recipe
            art.add(name, frame.WEAPON_W, frame.WEAPON_H,
                    lambda d, fn=fn, t=tilt, gx=gx, gy=gy: g(fn(d), transform=f"translate({gx:.1f} {gy:.1f}) rotate({t})"))
        elif iid in armour_ids:
            fn = armour.recipe(slug, wearers.get(iid, ["hero_male"]))
            if not fn or not eq:
                missing.append(f"{images[img]}: no armour recipe")
                continue
            point = frame.at(*eq["Offset_InBattle"])
            art.add(name, frame.ARMOUR_W, frame.ARMOUR_H,
                    lambda d, fn=fn, pt=point: g(fn(d), transform=frame.window(pt, frame.ARMOUR_W, frame.ARMOUR_H)))
        elif inv["Type"] == 3:
            fn = icons.potion(slug)
            if not fn:
                missing.append(f"{images[img]}: no potion recipe")
                continue
            art.add(name, 128, 128, fn)
        elif inv["Type"] == 0:
            kind = {"body_male": "hero_male", "body_female": "hero_female"}.get(slug)
            if not kind:
                missing.append(f"{images[img]}: no body-look recipe")
                continue
            art.add(name, frame.W, frame.H, lambda d, k=kind: fighters.portrait(k, d))
        else:
            missing.append(f"{images[img]}: inventory item {iid} of kind {inv['Type']} is neither worn nor held")
            continue
        done.add(img)

    # icons: every remaining image-table address under icon/
    for img, address in images.items():
        if img in done:
            continue
        name = file_of(address)
        fn = icons.recipe(name)
        if fn is None:
            missing.append(f"{address}: no recipe")
            continue
        art.add(name, 128, 128, fn)
        done.add(img)

    for name, (w, h, fn) in world.ART.items():
        art.add(name, w, h, fn)
    for name, (w, h, fn) in ui.ART.items():
        art.add(name, w, h, fn)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--check", action="store_true")
    ap.add_argument("--sheets")
    ap.add_argument("--only", help="write only files whose name contains this")
    ap.add_argument("--prune", action="store_true", help="delete pictures of earlier runs that no recipe makes now")
    args = ap.parse_args()
    art, missing = Art(), []
    collect(art, missing)
    for m in missing:
        print("MISSING", m)
    if args.check:
        return 1 if missing else 0
    written = 0
    for name in sorted(art.items):
        if args.only and args.only not in name:
            continue
        target = os.path.join(SPRITES, name + ".svg")
        if name.startswith("ui/") and name in PROTECTED:
            continue
        os.makedirs(os.path.dirname(target), exist_ok=True)
        text = art.doc(name).text()
        with open(target, "w", encoding="utf-8") as f:
            f.write(text)
        written += 1
    print(f"wrote {written} files")
    if args.prune and not args.only:
        prune(set(art.items))
    if args.sheets:
        import sheets
        sheets.write_all(art, args.sheets)
    return 1 if missing else 0


def prune(keep):
    """Removes .svg files this generator wrote before and makes no more (renamed addresses)."""
    for base, _, files in os.walk(SPRITES):
        for f in files:
            if not f.endswith(".svg"):
                continue
            name = os.path.relpath(os.path.join(base, f), SPRITES)[:-4].replace(os.sep, "/")
            if name in keep or name in PROTECTED:
                continue
            if name.startswith("ui/") and not name.split("/", 1)[1].startswith(MINE_IN_UI):
                continue
            os.remove(os.path.join(base, f))
            print("removed", name)
    for base, dirs, files in sorted(os.walk(SPRITES), key=lambda t: -len(t[0])):
        if base != SPRITES and not os.listdir(base):
            os.rmdir(base)


# ui/ is shared: only these file names there are made here.
MINE_IN_UI = ("buff_", "bar_")

# Files another developer owns; never overwritten.
PROTECTED = {"ui/logo", "ui/loading_logo", "ui/loading_background"}

if __name__ == "__main__":
    sys.exit(main())
