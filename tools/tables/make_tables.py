#!/usr/bin/env python3
"""Writes the 18 configuration tables under content/tables/ from the lists below.

The regular tables (difficulty rows, enemy strength, levels, images) are computed; the rest is
written out by hand here. Run from anywhere: python3 tools/tables/make_tables.py
The JSON files are what the game reads; edit the numbers here and re-run, or edit the JSON
directly for a one-off change (then bring this script along).
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "content", "tables")

images = {}


def img(key, address):
    if key in images and images[key] != address:
        raise SystemExit(f"image key {key} used for {images[key]} and {address}")
    images[key] = address
    return key


# ---------------------------------------------------------------- colours
colors = [
    (0, "物理伤害", "#FFB347"), (1, "法术伤害", "#6CA6FF"), (2, "火焰伤害", "#FF6A3D"), (3, "毒素伤害", "#8BE04E"),
    (4, "治疗", "#5CFFA0"), (5, "护盾", "#FFE066"), (6, "真实伤害", "#E28CFF"), (7, "辅助", "#D0D0D0"),
    (100, "普通敌人名字", "#FFFFFF"), (101, "精英敌人名字", "#C77DFF"), (102, "首领名字", "#FF4D4D"),
    (201, "技能·灰", "#D4D4D4"), (202, "技能·白", "#FFFFFF"), (203, "技能·绿", "#34FF43"),
    (204, "技能·橙", "#FFB833"), (205, "技能·金", "#FFFF5A"), (401, "购买按钮", "#F5C242"),
]
ColorData = [{"ID": i, "Name": n, "Color": c} for i, n, c in colors]

# ---------------------------------------------------------------- equipment
# Hand poses of a fighter holding a one-handed weapon (world units, the fighter is about 1 tall).
MELEE_HANDS = {
    "HandR_pos": [0.28, 0.32], "HandL_pos": [-0.22, 0.30], "HandR_pos_attack": [0.42, 0.46],
    "HandR_rot_attack": [0, 0, -80], "HandL_pos_attack": [-0.12, 0.34], "HandR_pos_hitted": [0.20, 0.26],
    "HandL_pos_hitted": [-0.28, 0.26],
}
RANGED_HANDS = {
    "HandR_pos": [0.30, 0.36], "HandL_pos": [-0.18, 0.32], "HandR_pos_attack": [0.36, 0.40],
    "HandR_rot_attack": [0, 0, -15], "HandL_pos_attack": [-0.10, 0.34], "HandR_pos_hitted": [0.22, 0.30],
    "HandL_pos_hitted": [-0.24, 0.28],
}

# id, name, slug, price, shop text, viewer text, ranged skill (0 melee), range, speed, hands
weapons = [
    (1001, "震慑战锤", "awe_hammer", 300,
     "首次击中敌人时将其震慑，削弱其伤害并为你提供护盾。",
     "普通攻击首次命中一名敌人时将其震慑：该敌人此后只能造成60%的伤害，你获得其攻击力40%的护盾。", 0, 0.9, 0.3),
    (1002, "符文长剑", "rune_sword", 400,
     "越战越强的符文之剑，蓄满符文后释放逆流之力。",
     "每场战斗的前40次命中，各提升10点法术强度与5点攻击力；第40次命中时施放「逆流之力」。", 0, 0.8, 0.3),
    (1003, "生命短剑", "life_dagger", 0,
     "冒险者的第一把剑，命中时汲取生命。",
     "普通攻击命中时恢复0.8%最大生命值。\\n每位冒险者出发时都会带上它。", 0, 0.8, 0.3),
    (1004, "烈焰法杖", "flame_staff", 350,
     "以火球代替挥砍，远远地点燃敌人。",
     "普通攻击改为发射「火球术」（远程），伤害随火球术等级与法术强度提升。", 6, 6.0, 0.25),
    (1005, "月辉长弓", "moon_bow", 400,
     "射出穿透一切的月光之箭。",
     "普通攻击改为射出穿透敌人的月光箭（远程），可借「逆流之力」附加伤害。", 2001, 6.4, 0.4),
    (1006, "旅者之斧", "traveler_axe", 300,
     "老练旅者的伙伴，篝火旁总能多歇一会儿。",
     "篝火处多一次休息机会；休息时可以选择「锻炼」，随机获得一项永久属性。", 0, 0.9, 0.3),
    (1007, "狂战巨剑", "berserk_blade", 450,
     "越砍越狠的巨剑，嗜战者的最爱。",
     "每场战斗的前20次命中，各提升4%攻击力外加5点攻击力。", 0, 1.0, 0.3),
    (1008, "香蕉", "banana", 250,
     "看起来很好吃，扔出去更好用。",
     "获得香蕉按钮，可切换为投掷香蕉的远程攻击；每场战斗前10次命中各提升3%攻速与5%暴击率。", 2002, 0.8, 0.4),
]
armors = [
    (2001, "旅人皮甲", "traveler_leather", 0,
     "结实耐穿的皮甲，附赠一招防身之术。",
     "出发时学会技能「坚守」；受到伤害时恢复5点生命，并在1秒内获得1%伤害减免。"),
    (2002, "驭蛇者长袍", "snake_robe", 350,
     "驭蛇者的长袍，袖口里总有灵蛇探出头来。",
     "在篝火处可以召唤灵蛇；每次抵达篝火时自动施放「召唤灵蛇」。"),
    (2003, "奥术斗篷", "arcane_cloak", 400,
     "被击中时斗篷会释放储存的法术。",
     "受到伤害时有21%几率随机施放一个技能。"),
    (2004, "不死鸟胸甲", "phoenix_plate", 500,
     "浴火重生的胸甲，能让主人逃过一劫。",
     "每10关获得一次免死机会；每场战斗开始时获得护盾（10%最大生命+攻击力+50%法术强度）。"),
    (2005, "影舞者皮衣", "shadow_vest", 350,
     "轻如无物，让人捉摸不定。",
     "闪避+10%；闪避攻击时恢复15%最大法力，下一次攻击必定暴击。"),
    (2006, "海盗大衣", "pirate_coat", 300,
     "独眼船长的大衣，口袋里藏着火枪。",
     "受到伤害时有15%几率发动「眼罩·反击」，朝前方射出反击子弹。"),
    (2007, "毒藤甲", "venom_vine", 300,
     "缠满毒藤的护甲，碰到它的人都会后悔。",
     "中毒吸血+2%；被攻击时有60%几率使攻击者中毒。"),
    (2008, "厚脸皮甲", "thick_skin", 350,
     "脸皮够厚，刀枪不入。",
     "被攻击时反弹伤害（脸皮反伤）；每损失1点生命，获得0.05点护盾。"),
]
potions = [
    (3001, "法力药水", "mana_potion", 80, "危急时刻恢复法力。", "战斗中点击药水按钮使用：恢复50%最大法力。每次冒险限用一瓶。"),
    (3004, "生命药水", "life_potion", 100, "危急时刻恢复生命。", "战斗中点击药水按钮使用：恢复50%最大生命。每次冒险限用一瓶。"),
]
bodies = [
    (4001, "男性冒险者", "body_male", "冒险者的男性形象。"),
    (4002, "女性冒险者", "body_female", "冒险者的女性形象。"),
]
# Gear only monsters carry: never sold, owned or listed (inventory kind 5).
enemy_weapons = [
    (1101, "黏液触须", "slime_tendril", 0, 0.7, 0.5),
    (1102, "利齿", "fangs", 0, 0.7, 0.5),
    (1103, "生锈短刀", "rusty_knife", 0, 0.8, 0.5),
    (1104, "短弓", "short_bow", 2000, 5.0, 2.2),
    (1105, "兽人战斧", "orc_axe", 0, 1.0, 0.5),
    (1106, "石拳", "stone_fist", 0, 0.9, 0.5),
    (1107, "骨剑", "bone_sword", 0, 0.8, 0.5),
    (1108, "恶兆火球", "omen_fireball", 2003, 4.5, 2.5),
    (1109, "菌丝触须", "mycelium", 0, 0.6, 0.5),
    (1111, "暗影之爪", "shadow_claw", 0, 0.8, 0.5),
    (1112, "毒牙", "venom_fang", 0, 0.6, 0.5),
    (1113, "酋长弯刀", "chief_scimitar", 0, 0.9, 0.5),
    (1114, "督军巨斧", "warlord_axe", 0, 1.1, 0.5),
    (1115, "君王骨剑", "king_bone_sword", 0, 1.0, 0.5),
    (1116, "深渊法杖", "abyss_staff", 2003, 5.0, 2.0),
]
enemy_armors = [
    (2100, "无", "none"), (2101, "破旧皮甲", "worn_leather"), (2102, "兽皮甲", "hide_armor"),
    (2103, "锈蚀骨甲", "rusted_bone_armor"), (2104, "酋长战甲", "chief_armor"), (2105, "督军重甲", "warlord_plate"),
    (2106, "君王骨铠", "king_bone_plate"), (2107, "恶兆法袍", "omen_robe"),
]

EquipmentData, InventoryItemData = [], []


def equip_row(i, name, equip_type, ranged_skill, rng, speed, armor):
    ranged = bool(ranged_skill) and not armor and i != 1008  # the banana is thrown only in ranged mode
    hands = RANGED_HANDS if ranged else MELEE_HANDS
    row = {"ID": i, "Name_Chinese": name, "EquipType": equip_type,
           "sizeAndOffset": [0, -20, 150, 120] if armor else [0, 40, 150, 270],
           "Offset_InBattle": [0.0, 0.22] if armor else [0.12, 0.18]}
    row.update(hands)
    row.update({"attackTime": 0.0 if armor else 0.12,
                "attackType": 1.0 if ranged else 0.0,
                "attackSkill": ranged_skill, "attackRange": 0.0 if armor else rng,
                "attackSpeed": 0.0 if armor else speed})
    EquipmentData.append(row)


for i, name, slug, price, shop, des, skill, rng, speed in weapons:
    equip_row(i, name, 0, skill, rng, speed, False)
    InventoryItemData.append({"ID": i, "Name_Chinese": name, "Des_Shop": shop, "Price": price, "Des_Chinese": des,
                              "image": img(i, f"equipment/{slug}"), "Type": 1})
for i, name, slug, price, shop, des in armors:
    equip_row(i, name, 0, 0, 0, 0, True)
    InventoryItemData.append({"ID": i, "Name_Chinese": name, "Des_Shop": shop, "Price": price, "Des_Chinese": des,
                              "image": img(i, f"equipment/{slug}"), "Type": 2})
for i, name, slug, price, shop, des in potions:
    InventoryItemData.append({"ID": i, "Name_Chinese": name, "Des_Shop": shop, "Price": price, "Des_Chinese": des,
                              "image": img(i, f"equipment/{slug}"), "Type": 3})
for i, name, slug, des in bodies:
    InventoryItemData.append({"ID": i, "Name_Chinese": name, "Des_Shop": des, "Price": 0, "Des_Chinese": des,
                              "image": img(i, f"equipment/{slug}"), "Type": 0})
for i, name, slug, skill, rng, speed in enemy_weapons:
    equip_row(i, name, 0, skill, rng, speed, False)
    InventoryItemData.append({"ID": i, "Name_Chinese": name, "Des_Shop": "", "Price": 0,
                              "Des_Chinese": "怪物使用的武器。", "image": img(i, f"equipment/enemy/{slug}"),
                              "Type": 5})
for i, name, slug in enemy_armors:
    equip_row(i, name, 0, 0, 0, 0, True)
    InventoryItemData.append({"ID": i, "Name_Chinese": name, "Des_Shop": "", "Price": 0,
                              "Des_Chinese": "怪物穿戴的护甲。", "image": img(i, f"equipment/enemy/{slug}"),
                              "Type": 5})

# ---------------------------------------------------------------- fighter looks
# id, look name, display name, codex text, weight, boss skill, skill power (-1: its attack),
# hair position (None: no hair), weapon, armour, omen group
enemies = [
    (0, "slime", "史莱姆", "林地里最常见的软泥怪，靠弹跳撞击冒险者。行动迟缓，却总是成群出现。", 1.0, 16, 0, None, 1101, 2100, 2),
    (1, "slime_king", "史莱姆王", "吞下了无数同类的巨型史莱姆。受到重创时会涌出治愈之泉，为身边的怪物疗伤。", 1.8, 16, 0, None, 1101, 2100, 8),
    (2, "bat", "吸血蝙蝠", "栖息在林间的蝙蝠，成群扑咬猎物、吸食鲜血，稍不留神就会被团团围住。", 0.6, 2014, 0, None, 1102, 2100, 1),
    (3, "bat_lord", "蝙蝠领主", "蝙蝠群的首领。它的尖啸能让同伴陷入狂乱，短时间内变得又快又狠。", 1.2, 2014, 0, None, 1102, 2100, 8),
    (4, "wolf", "灰狼", "荒原上的掠食者，擅长结伴围猎，扑击迅猛。", 1.1, 1, -1, None, 1102, 2100, 1),
    (5, "wolf_king", "狼王", "统领狼群的巨狼。濒死时会陷入狂怒，攻击力成倍暴涨。", 2.0, 1, -1, None, 1102, 2100, 8),
    (6, "hero_male", "冒险者", "来自塔恩维克的年轻冒险者，背着行囊踏上征途。", 1.0, 5, 0, [0.0, 0.56], 1003, 2001, 10),
    (7, "hero_female", "冒险者", "来自塔恩维克的年轻冒险者，目光坚定，剑术娴熟。", 1.0, 5, 0, [0.0, 0.58], 1003, 2001, 10),
    (8, "mushroom", "毒蘑菇", "会走路的毒蘑菇，常在战斗中从地里突然钻出，浑身散发着刺鼻的孢子。", 0.9, 15, 0, None, 1109, 2100, 2),
    (9, "goblin_thief", "哥布林盗贼", "躲在队伍后方放冷箭的哥布林，身手敏捷，最爱打冒险者钱袋的主意。", 0.8, 2000, -1, None, 1104, 2101, 5),
    (10, "goblin", "哥布林战士", "挥舞生锈短刀的哥布林。单个不足为惧，成群结队时十分难缠。", 1.0, 21, -1, None, 1103, 2101, 5),
    (11, "goblin_chief", "哥布林酋长", "头戴骨冠的哥布林首领，弯刀使得虎虎生风，重伤时会挥出凌厉的剑气。", 1.6, 21, -1, None, 1113, 2104, 8),
    (12, "orc", "兽人斧手", "身材魁梧的兽人战士，巨斧一挥便能把人击飞。", 1.6, 26, -1, None, 1105, 2102, 5),
    (13, "orc_warlord", "兽人督军", "身经百战的兽人督军，重伤时会发出横扫一切的劈砍。", 2.4, 26, -1, None, 1114, 2105, 8),
    (14, "golem", "岩石魔像", "由山岩拼成的魔像，皮糙肉厚，拳头沉重。", 2.5, 19, 30, None, 1106, 2100, 4),
    (15, "ancient_golem", "远古魔像", "沉睡千年的远古魔像。受损时岩层会不断硬化，大幅减少所受的伤害。", 3.2, 19, 40, None, 1106, 2100, 8),
    (16, "mimic", "宝箱怪", "伪装成宝箱的怪物。贪心的冒险者往往在伸手的那一刻，才看见它满嘴的獠牙。", 1.5, 2014, 0, None, 1102, 2100, 6),
    (17, "snake", "灵蛇", "受召唤而来的灵蛇，缠咬敌人并使其中毒；得到强化后会改为远远地喷吐毒液。", 0.7, 2008, 0, None, 1112, 2100, 9),
    (18, "skeleton", "骷髅兵", "恶兆降临后从坟墓中爬出的亡灵士兵，不知疼痛，也无法被任何法术治愈。", 1.0, 1, 40, None, 1107, 2103, 3),
    (19, "skeleton_king", "骷髅君王", "统御亡灵大军的君王。重伤时白骨之力暴涨，同样无法被治愈。", 2.2, 1, -1, None, 1115, 2106, 8),
    (20, "imp", "恶兆小鬼", "从裂隙中钻出的小恶魔，躲在远处投掷火球，嬉笑着看冒险者狼狈躲闪。", 0.8, 6, -1, None, 1108, 2100, 7),
    (21, "omen_lord", "恶兆领主", "恶兆的化身，操纵深渊烈焰。重伤时会召下巨大的火球。", 2.0, 6, -1, None, 1116, 2107, 8),
    (22, "shadow", "暗影潜伏者", "潜伏在阴影里的怪物，总在冒险者最松懈的时候扑出来。", 0.9, 2014, 0, None, 1111, 2100, 7),
]
EnemyData = []
for i, look, name, des, weight, skill, power, hair, weapon, armor, group in enemies:
    base = 100 + 10 * i
    # The codex shows "Character[<Name> Idle]"; the idle pose uses that same sprite.
    poses = [img(base + k, f"Character[{look} {pose}]") for k, pose in enumerate(["Idle", "Attack", "Hit", "Die"])]
    hair_icon = img(base + 4, f"Character[{look} Hair]") if hair else 0
    EnemyData.append({"ID": i, "Name": look, "Name_Chinese": name, "Des_Chinese": des, "Weight": weight,
                      "Skill": skill, "Skill_Power": power, "Idle_icon": poses[0], "Attack_icon": poses[1],
                      "Hitted_icon": poses[2], "Die_icon": poses[3], "Hair_icon": hair_icon,
                      "Hair_pos": hair if hair else [0.0, 0.0], "Weapon": weapon, "Aromr": armor,
                      "UpgradeType": group})

# ---------------------------------------------------------------- omen groups
# Groups 0, 1, 3, 5 and 7 are the ones an omen step offers; the others belong to looks that omens
# never reach (boss looks, the companion, the player) or to families no offer names yet.
omen_groups = [
    (0, "万物之兆", "所有敌人都会受到这一恶兆的影响。", [
        ("所有敌人攻击力+{0}%", 10, 0), ("所有敌人生命值+{0}%", 15, 1), ("所有敌人护甲+{0}", 10, 2),
        ("所有敌人暴击率+{0}%", 10, 5), ("所有敌人生命值+{0}%", 20, 1), ("所有敌人攻击力+{0}%", 15, 0),
        ("所有敌人闪避+{0}%", 8, 7), ("所有敌人\\n伤害减免+{0}%", 10, 12), ("所有敌人\\n暴击伤害+{0}%", 50, 6),
        ("所有敌人生命值+{0}%", 30, 1)]),
    (1, "兽群之兆", "蝙蝠与狼群变得更加凶猛。", [
        ("攻击力+{0}%", 15, 0), ("吸血+{0}%", 10, 10), ("闪避+{0}%", 10, 7), ("暴击率+{0}%", 15, 5),
        ("生命值+{0}%", 25, 1), ("命中+{0}", 20, 11), ("攻击力+{0}%", 20, 0), ("暴击伤害+{0}%", 60, 6),
        ("吸血+{0}%", 15, 10), ("生命值+{0}%", 35, 1)]),
    (2, "软泥之兆", "史莱姆与菌类在恶兆中疯狂滋长。", [
        ("生命值+{0}%", 20, 1), ("体重+{0}%", 30, 13), ("生命回复+{0}", 2, 14)]),
    (3, "亡灵之兆", "亡灵大军愈发不死不休。", [
        ("生命值+{0}%", 20, 1), ("护甲+{0}", 15, 2), ("护甲+{0}%", 20, 3), ("伤害减免+{0}%", 8, 12),
        ("攻击力+{0}%", 15, 0), ("技能等级+{0}", 1, 18), ("生命值+{0}%", 30, 1), ("无视护甲+{0}", 20, 8),
        ("伤害减免+{0}%", 10, 12), ("攻击力+{0}%", 25, 0)]),
    (4, "岩石之兆", "魔像的岩层变得更加坚硬。", [
        ("护甲+{0}", 20, 2), ("护甲+{0}%", 25, 3), ("体重+{0}%", 40, 13)]),
    (5, "绿皮之兆", "哥布林与兽人磨快了刀斧。", [
        ("攻击力+{0}%", 15, 0), ("暴击率+{0}%", 10, 5), ("无视{0}%护甲", 20, 9), ("生命值+{0}%", 20, 1),
        ("攻击速度+{0}%", 20, 4), ("暴击伤害+{0}%", 50, 6), ("命中+{0}", 20, 11), ("攻击力+{0}%", 20, 0),
        ("无视护甲+{0}", 25, 8), ("生命值+{0}%", 30, 1)]),
    (6, "宝藏之兆", "宝箱怪的胃口越来越大。", [
        ("攻击力+{0}%", 20, 0), ("生命值+{0}%", 20, 1)]),
    (7, "深渊之兆", "深渊的力量渗入了裂隙中的恶魔。", [
        ("攻击力+{0}%", 15, 0), ("技能等级+{0}", 1, 18), ("闪避+{0}%", 12, 7), ("攻击速度+{0}%", 25, 4),
        ("生命值+{0}%", 25, 1), ("暴击率+{0}%", 15, 5), ("技能等级+{0}", 1, 18), ("暴击伤害+{0}%", 60, 6),
        ("伤害减免+{0}%", 10, 12), ("攻击力+{0}%", 25, 0)]),
    (8, "王者之兆", "首领们的威压与日俱增。", [
        ("生命值+{0}%", 20, 1), ("攻击力+{0}%", 15, 0), ("伤害减免+{0}%", 10, 12)]),
    (9, "灵蛇之兆", "灵蛇的野性被唤醒。", [
        ("攻击力+{0}%", 10, 0), ("生命值+{0}%", 10, 1)]),
    (10, "镜像之兆", "恶兆映出冒险者自己的影子。", [
        ("攻击力+{0}%", 10, 0), ("闪避+{0}%", 10, 7)]),
    (11, "终焉之兆", "传说中终结一切的恶兆，至今尚未降临。", [
        ("攻击力+{0}%", 30, 0), ("生命值+{0}%", 50, 1), ("伤害减免+{0}%", 20, 12)]),
]
EnemyUpgradeData = []
for gid, name, des, changes in omen_groups:
    row = {"ID": gid, "Name_Chinese": name, "UP_Count": len(changes), "des": des}
    for n in range(1, 11):
        text, value, method = changes[n - 1] if n <= len(changes) else ("", 0, 15)
        row[f"Up_{n}"] = text
        row[f"value_{n}"] = value
        row[f"method_{n}"] = method
    EnemyUpgradeData.append(row)

# ---------------------------------------------------------------- skills
NONE = "无额外效果"
# id, name, icon slug, profession, tier, auto-cast type, cool-down, cost, cost kind, damage kind,
# base, per level, attack coefficient, spell coefficient, description, lv.3, lv.6, lv.9
# A cool-down of 9999 means once per battle (bars are cleared after every battle).
skills = [
    (0, "奥术涌动", "arcane_surge", 2, 2, 1, 9999, 40, 0, 1, [40], [15], [0], [0.2],
     "本场战斗中法术强度提升{0}点。", "额外获得10%法术加成", "法术加成共提升35%", "法术加成共提升80%"),
    (1, "战意激昂", "battle_cry", 1, 1, 1, 9999, 30, 0, 0, [10], [5], [0.2], [0],
     "本场战斗中攻击力提升{0}点。", "攻击伤害+5%", "攻击伤害共+15%", "攻击伤害共+35%"),
    (2, "灵界术", "spirit_missiles", 2, 2, 0, 6, 30, 0, 1, [30], [10], [0], [0.6],
     "召唤四枚灵魂飞弹，锁定敌人后依次追击，每枚造成{0}点伤害。", NONE, NONE, NONE),
    (3, "致命一击", "deadly_strike", 1, 1, 3, 8, 20, 0, 0, [30], [5], [0], [0],
     "下一次普通攻击必定暴击，并吸取造成伤害{0}%的生命。", NONE, NONE, NONE),
    (4, "灵光一闪", "epiphany", 0, 3, 2, 9999, 150, 2, 7, [1], [0], [0], [0],
     "花费金币，随机使一个已学会的技能提升1级。每场战斗限一次。", NONE, NONE, NONE),
    (5, "治疗术", "heal", 0, 1, 3, 10, 40, 0, 4, [80], [30], [0], [0.8],
     "恢复{0}点生命值。", NONE, NONE, NONE),
    (6, "火球术", "fireball", 2, 1, 0, 4, 20, 0, 2, [40], [12], [0], [0.8],
     "发射火球，造成{0}点燃烧伤害并点燃敌人；击中燃烧中的敌人时改为引发爆炸，波及周围。",
     "爆炸伤害提升至2倍", "爆炸伤害提升至3倍", "爆炸伤害提升至6倍"),
    (7, "毒药瓶", "poison_flask", 0, 1, 0, 5, 20, 0, 3, [20], [8], [0.2], [0.3],
     "投掷毒药瓶，造成{0}点伤害并施加2层中毒，碎裂后留下持续施毒的毒雾。",
     "额外投掷1瓶毒药", "额外投掷2瓶毒药", "额外投掷3瓶毒药"),
    (8, "召唤灵蛇", "summon_snake", 0, 2, 1, 20, 60, 0, 7, [20], [5], [0], [0],
     "召唤一条灵蛇助战，其生命值为你最大生命与最大法力之和的{0}%。",
     "额外召唤1条灵蛇", "再额外召唤1条灵蛇", "召唤后强化灵蛇为远程喷毒，治疗它们并随机提升一个技能"),
    (9, "冥想", "meditate", 2, 1, 3, 12, 0, 0, 1, [50], [15], [0], [0.2],
     "静心冥想，恢复{0}点法力值。", NONE, NONE, NONE),
    (10, "未知卷轴", "mystery_scroll", 0, 2, 2, 1, 0, 0, 7, [0], [0], [0], [0],
     "展开卷轴，化为一个随机的橙色技能，等级保持不变。", NONE, NONE, NONE),
    (11, "疾风步", "gale_step", 1, 2, 1, 9999, 30, 0, 0, [30], [10], [0], [0],
     "本场战斗中暴击伤害提升{0}%，移动速度大幅提升。", "闪避+10%", "闪避共+30%", "每次闪避时暴击伤害+50%"),
    (12, "原力冲击", "force_wave", 0, 2, 0, 8, 40, 0, 6, [60], [20], [0.5], [0.5],
     "获得{0}点护盾，同时释放冲击波，对身边的敌人造成等量的真实伤害并击退。", NONE, NONE, NONE),
    (13, "鹰眼", "hawk_eye", 1, 3, 1, 9999, 40, 0, 0, [15], [3], [0], [0],
     "本场战斗中暴击率与暴击伤害各提升{0}%。",
     "暴击时有3%几率获得暴击伤害40%的护盾", "护盾几率提升至8%", "护盾几率提升至20%"),
    (14, "回旋风暴", "whirlwind", 1, 2, 0, 6, 30, 0, 0, [40], [15], [0.8], [0],
     "掷出回旋风暴，对敌人造成{0}点伤害并击退，命中后飞回手中。",
     "接住回旋风暴时冷却减少50%", "接住时立即重置冷却", "接住时重置冷却，并获得等同伤害的护盾"),
    (15, "剧毒光环", "venom_aura", 0, 3, 1, 9999, 50, 0, 3, [3], [1], [0], [0],
     "本场战斗中，触碰到你的敌人会获得{0}层中毒。",
     "被触碰的敌人每5秒再获得2层中毒", "每5秒改为获得4层中毒", "每5秒改为获得10层中毒"),
    (16, "生命之泉", "life_spring", 0, 2, 3, 15, 40, 0, 4, [0], [0], [0], [0],
     "涌出生命之泉，为所有随从恢复35%最大生命值。", NONE, NONE, NONE),
    (17, "星光术", "starlight", 2, 1, 0, 3, 15, 0, 1, [25], [8], [0], [0.5],
     "发射跳动的星光弹，造成{0}点伤害；每次命中使自身冷却减少22%（每次施放最多4次）。", NONE, NONE, NONE),
    (18, "时间扭曲", "time_warp", 2, 3, 1, 9999, 50, 0, 1, [20], [5], [0], [0],
     "本场战斗中技能急速提升{0}点。", "每10秒获得50点法术强度", "每10秒获得100点法术强度", "每10秒获得200点法术强度"),
    (19, "坚守", "hold_fast", 0, 1, 1, 9999, 20, 0, 5, [20], [8], [0], [0],
     "本场战斗中护甲提升{0}点。", "战斗中每秒额外获得2点护甲", "改为每秒获得4点护甲", "改为每秒获得6点护甲"),
    (20, "法力护盾", "mana_shield", 2, 2, 0, 12, 50, 0, 5, [80], [30], [0], [1.0],
     "获得{0}点护盾，直到护盾耗尽；新的法力护盾会替换旧的。",
     "护盾受击时恢复1%最大法力", "改为恢复2%最大法力", "改为恢复4%最大法力"),
    (21, "剑气", "sword_wave", 1, 1, 0, 4, 20, 0, 0, [35], [10], [0.7], [0],
     "挥出穿透的剑气，对路径上的所有敌人造成{0}点伤害。", "剑气伤害+1", "剑气伤害+2", "剑气伤害+4"),
    (22, "狂化", "berserk", 1, 3, 2, 9999, 50, 1, 0, [10], [2], [0], [0],
     "本场战斗中吸血提升{0}%，获得20%最大生命值的额外生命且不再被击退，但每次攻击命中都会损失{0}点生命。",
     "额外生命提升至40%", "额外生命提升至60%", "额外获得当前生命15%的护盾"),
    (23, "巨人化", "giant_form", 1, 4, 1, 9999, 60, 0, 4, [30], [5], [0], [0],
     "身躯变得巨大：本场战斗中最大生命值提升{0}%，并恢复{0}%当前生命。",
     "攻击伤害+15%", "法术加成+15%", "攻击伤害与法术加成再各+15%"),
    (24, "逆流之力", "undertow", 2, 4, 1, 9999, 40, 0, 1, [50], [10], [0], [0],
     "本场战斗中攻速提升；每次攻击消耗5%当前法力，附加一道逆流冲击，伤害为所耗法力的{0}%。",
     "每次命中恢复已损失法力的1%", "改为恢复已损失法力的3%", "每次命中还会提升最大法力"),
    (25, "闪光连斩", "flash_slash", 1, 5, 3, 10, 40, 0, 0, [3], [1], [0], [0],
     "下一次普通攻击命中后，追加{0}次闪光斩击，每次造成99%攻击力的伤害。",
     "斩击伤害提升至133%攻击力", "斩击伤害提升至166%攻击力", "一次追加满9次斩击时立即重置冷却"),
    (26, "劈砍", "cleave", 1, 1, 0, 3, 10, 0, 0, [30], [10], [0.6], [0],
     "向前劈砍，造成{0}点伤害并将敌人击飞；每次受到伤害时冷却减少40%。",
     "施放后2秒内移动速度提升", "施放后2秒内暴击伤害+20%", "施放后2秒内闪避+10%"),
    (27, "法力涌泉", "mana_spring", 2, 2, 3, 15, 0, 0, 1, [100], [25], [0], [0.3],
     "恢复{0}点法力值。", NONE, NONE, NONE),
    (28, "清心咒", "clear_mind", 2, 3, 2, 25, 0, 0, 7, [0], [0], [0], [0],
     "5秒内受到的伤害减少10%，并重置所有技能的冷却。",
     "恢复40点法力", "改为恢复100点法力", "恢复100点法力，并获得100点法术强度"),
    (29, "终极魔力", "ultimate_mana", 2, 5, 2, 40, 100, 0, 1, [50], [10], [0], [0],
     "倾注全部法力（保留100点），蓄力2秒后引发魔力爆发，造成所耗法力{0}%的伤害；蓄力期间免疫伤害。",
     "爆发击杀敌人时，永久提升10点法术强度、最大法力与法力", "击杀时改为永久提升25点",
     "施放时额外获得2500点法力，爆发后立即重置冷却"),
    (30, "湮灭降临", "annihilation", 2, 5, 0, 10, 80, 0, 1, [40], [15], [0], [0.5],
     "召唤缓缓推进的湮灭之墙，持续对触碰到的敌人造成{0}点伤害；击杀敌人时重置冷却。",
     "15%几率再次降临", "25%几率再次降临", "60%几率再次降临"),
    (31, "血怒", "blood_rage", 1, 3, 1, 9999, 30, 0, 0, [2], [0.5], [0], [0],
     "本场战斗中普通攻击额外造成最大生命值{0}%的伤害。",
     "护盾存在时此加成提高20%", "护盾存在时此加成提高40%", "加成提高40%，并获得30%伤害减免"),
    (32, "毒性激化", "toxic_burst", 0, 3, 0, 6, 40, 0, 3, [8], [3], [0], [0.1],
     "激化周围中毒敌人体内的毒素：额外施加3层中毒，按层数造成每层{0}点伤害，并恢复伤害20%的生命。",
     "获得伤害8%的护盾", "改为获得伤害16%的护盾", "改为获得伤害40%的护盾"),
    (33, "宿主斩杀", "host_reaper", 0, 4, 0, 8, 50, 0, 3, [0], [0], [0], [0],
     "使周围中毒的敌人将毒素扩散给身边的敌人。",
     "2秒内斩杀中毒超过200层的敌人", "斩杀时永久提升50点最大生命", "斩杀阈值降低至100层"),
    (34, "刺甲", "thorn_armor", 1, 2, 1, 9999, 40, 0, 5, [10], [2], [0], [0],
     "获得最大生命值{0}%的护盾；本场战斗中被攻击时反弹伤害，护盾存在时反弹加倍。",
     "护盾承伤比例+10%", "护盾承伤比例+20%", "护盾承伤比例+30%"),
    (35, "神圣庇护", "sanctuary", 0, 3, 2, 30, 60, 0, 4, [8], [2], [0], [0],
     "4秒内免疫伤害，并分4次恢复最大生命值{0}%的生命。",
     "持续时间延长至5秒", "持续时间延长至6秒", "化为永久被动：每场战斗首次受到伤害时自动施放"),
    (36, "血祭", "blood_offering", 2, 2, 2, 8, 0, 0, 1, [20], [5], [0], [0],
     "献祭20%最大生命值，恢复最大法力值{0}%的法力；生命不足20%时无法献祭。",
     "获得献祭生命50%的护盾", "5秒内法术加成+20%", "5秒内法术加成共+50%"),
    (37, "折磨", "torment", 2, 3, 0, 8, 40, 0, 1, [20], [8], [0], [0.4],
     "射出诅咒附着在敌人身上，每0.4秒造成约{0}点伤害；目标死亡时获得60点法术强度，诅咒转移到下一个敌人。",
     NONE, NONE, NONE),
    (38, "时光回溯", "rewind", 0, 2, 3, 15, 30, 0, 7, [10], [3], [0], [0],
     "随机重置一个技能的冷却，本场战斗中技能急速提升{0}点。", NONE, NONE, NONE),
    (39, "奥术急速", "arcane_haste", 2, 4, 3, 12, 30, 0, 7, [20], [5], [0], [0],
     "奥术之力加速流转：随机重置一个技能的冷却，本场战斗中技能急速提升{0}点。", NONE, NONE, NONE),
    (40, "邪恶仪式", "dark_ritual", 0, 5, 1, 9999, 80, 0, 6, [15], [5], [0], [0.15],
     "在身边展开邪恶法阵，每秒对范围内的敌人造成{0}点真实伤害，削减其最大生命并使其缩小；吸取的生命化为你的额外生命。",
     "吸取生命的治疗提升至1.5倍", "治疗提升至2.5倍", "直接斩杀缩小到极限的敌人"),
    (41, "法力屏障", "mana_barrier", 2, 4, 1, 9999, 30, 0, 1, [2], [0.5], [0], [0],
     "本场战斗中受到伤害的90%改由法力承受，每{0}点伤害消耗1点法力；法力不足时屏障暂时失效。",
     "承受的伤害降低10%", "承受的伤害降低20%", "承受的伤害降低20%，并有20%转化为护盾"),
    (42, "黯焰领域", "dark_flame", 2, 5, 1, 9999, 80, 0, 2, [20], [8], [0], [0.3],
     "展开黯焰领域，每秒对范围内的敌人造成{0}点燃烧伤害并将其点燃；燃烧中的敌人有5%几率爆炸。",
     "燃烧间隔缩短0.1秒", "燃烧间隔缩短0.3秒", "燃烧间隔缩短0.3秒，燃烧伤害转化为护盾"),
    (43, "异能活化", "psionic_orbs", 0, 4, 0, 10, 50, 0, 0, [0], [0], [0], [0],
     "召唤环绕自身的异能体，触碰敌人时造成伤害（40%攻击力+15%法术强度+技能等级加成）；本场战斗每次施放都会增加异能体数量。",
     "每次召唤2个异能体", "每次召唤3个异能体", "异能体可以拦截敌方技能"),
    (44, "烈焰冲击", "flame_strike", 2, 3, 0, 5, 40, 0, 2, [60], [20], [0], [0.9],
     "引发烈焰冲击，对周围的敌人造成{0}点燃烧伤害并击退。", NONE, NONE, NONE),
    (45, "法力转化", "mana_conversion", 2, 5, 1, 9999, 40, 0, 5, [100], [20], [0], [0],
     "战斗中每2秒消耗5%最大法力，转化为其{0}%的护盾，并在1秒内获得10%伤害减免。",
     "转化时法术加成+15%", "转化时法术加成+30%", "转化时法术加成+50%"),
]
# Effect-only skills: cast by rests, gear, ranged attacks and other skills; never offered (tier 0)
# and kept out of the timed list (cool-down above 1000), so gear that casts a random timed skill
# never picks one of them.
effect_skills = [
    (1000, "篝火休憩", "rest_heal", 4, [0], [0], "恢复全队30%最大生命值（受难度影响）。"),
    (1001, "篝火冥想", "rest_mana", 1, [0], [0], "恢复30%最大法力值（受难度影响）。"),
    (1002, "拾荒", "scavenge", 7, [0], [0], "在营地周围搜寻，获得金币（受难度影响）。"),
    (1003, "锻炼", "training", 7, [0], [0], "随机获得一项永久属性。"),
    (2000, "射箭", "arrow", 0, [1.0], [0], "射出箭矢，造成{0}点伤害；高等级时有30%几率穿透。"),
    (2001, "月光", "moonlight", 1, [1.0], [0.3], "射出穿透的月光箭，造成{0}点伤害。"),
    (2002, "香蕉", "banana_throw", 0, [1.2], [0], "投出旋转的香蕉，造成{0}点伤害，弹回后仍能造成少量伤害。"),
    (2003, "小火球", "small_fireball", 2, [1.0], [0], "发射小火球，造成{0}点伤害。"),
    (2004, "眼罩·反击", "eyepatch_shot", 0, [0.8], [0], "射出反击子弹，造成{0}点伤害。"),
    (2005, "逆流", "undertow_shot", 1, [0], [0], "逆流冲击，伤害由逆流之力决定。"),
    (2006, "闪光斩击", "flash_slash_hit", 0, [0], [0], "一次闪光斩击。"),
    (2007, "毒素扩散", "poison_spread", 3, [0], [0], "使周围的敌人获得2层中毒。"),
    (2008, "毒蛇·远程", "snake_spit", 3, [1.0], [0], "喷吐毒液，造成{0}点毒素伤害并施加1层中毒。"),
    (2009, "灵蛇强化", "snake_empower", 7, [0], [0], "强化灵蛇为远程喷毒并治疗它们，随机提升一个技能。"),
    (2010, "穿透箭", "piercing_arrow", 0, [1.0], [0], "射出穿透箭，造成{0}点伤害。"),
    (2011, "狂战斧", "axe_charge", 0, [0], [0], "下一次攻击命中时，狂战斧劈向目标周围的敌人。"),
    (2012, "战士被动·狂战斧", "axe_splash", 0, [0.5], [0], "对目标周围的敌人造成{0}点伤害。"),
    (2013, "燃烧", "ignite", 2, [0], [0], "点燃目标，使其持续受到燃烧伤害。"),
    (2014, "狂乱尖啸", "frenzy", 7, [0], [0], "3秒内使触碰到的同伴攻击力提升30%、移动加快，并获得20%伤害减免。"),
    (2015, "黯焰爆炸", "dark_flame_blast", 2, [0], [0], "燃烧的敌人发生爆炸，造成范围燃烧伤害。"),
    (2016, "爆燃剂", "incendiary_blast", 2, [0], [0], "引发爆炸，造成范围燃烧伤害。"),
]
SkillData = []
for (i, name, slug, prof, ter, typ, cd, mp, sort, dsort, base, chg, ad, ap, des, u1, u2, u3) in skills:
    SkillData.append({"ID": i, "Name": f"Skill {i}", "Name_Chinese": name, "Description_Chinese": des,
                      "up_1": u1, "up_2": u2, "up_3": u3, "MPSpend": mp, "SpendSort": sort, "CoolDown": cd,
                      "BaseDamage": base, "DamageSort": dsort, "BaseDamage_Change": chg, "ADCoe": ad, "APCoe": ap,
                      "Icon": img(5000 + i, f"icon/skill/{slug}"), "Ter": ter, "Professional": prof,
                      "Type": typ})
EFFECT_BASE = {2004: 20, 2012: 10}
for i, name, slug, dsort, ad, ap, des in effect_skills:
    SkillData.append({"ID": i, "Name": f"Skill {i}", "Name_Chinese": name, "Description_Chinese": des,
                      "up_1": "无", "up_2": "无", "up_3": "无", "MPSpend": 0, "SpendSort": 0, "CoolDown": 9999,
                      "BaseDamage": [EFFECT_BASE.get(i, 0)], "DamageSort": dsort, "BaseDamage_Change": [0],
                      "ADCoe": ad, "APCoe": ap, "Icon": img(5000 + i, f"icon/skill/{slug}"), "Ter": 0,
                      "Professional": 0, "Type": 2})

# ---------------------------------------------------------------- items
# Item ID = its effect type for the relics 1 to 78; the shop sells 1 to 13. Quality 0 is the
# common pool (elites, cards, shop), 100 the boss pool.
items = [
    (1, "橡木之心", "oak_heart", 150, 0, "生命", "最大生命值+{0}，并立即恢复{0}点生命。"),
    (2, "蓝晶碎片", "blue_shard", 60, 0, "法力", "最大法力值+{0}，并立即恢复{0}点法力。"),
    (3, "沙漏挂坠", "hourglass", 10, 0, "冷却", "技能急速+{0}。"),
    (4, "磨刀石", "whetstone", 8, 0, "攻击", "攻击力+{0}。"),
    (5, "轻羽靴", "feather_boots", 3, 0, "移动", "战斗中的移动速度+{0}。"),
    (6, "鹰眼石", "hawk_stone", 8, 0, "暴击", "暴击率+{0}%。"),
    (7, "锋利獠牙", "sharp_tusk", 30, 0, "暴击", "暴击伤害+{0}%。"),
    (8, "咒文残页", "spell_page", 10, 0, "技能", "技能伤害+{0}%。"),
    (9, "魔力水晶", "mana_crystal", 30, 0, "法术", "法术强度+{0}。"),
    (10, "蝙蝠之牙", "bat_fang", 3, 0, "吸血", "吸血+{0}%。"),
    (11, "晨露药囊", "dew_pouch", 10, 0, "恢复", "每场战斗开始时恢复{0}%最大生命值。"),
    (12, "营地绷带", "bandage", 15, 0, "恢复", "每场战斗结束时恢复{0}%最大生命值。"),
    (13, "宁神香", "calming_incense", 20, 0, "恢复", "每场战斗开始时恢复{0}%最大法力值。"),
    (14, "月光露水", "moon_dew", 25, 0, "恢复", "每场战斗结束时恢复{0}%最大法力值。"),
    (15, "篝火火种", "ember_seed", 1, 100, "恢复", "每次在篝火休息时可多选择{0}次。"),
    (16, "痛苦法珠", "pain_orb", 2, 0, "法力", "受到伤害时恢复{0}%最大法力值。"),
    (17, "智慧之书", "tome_of_wisdom", 1, 100, "技能", "随机提升已学会技能的等级，共{0}次。"),
    (18, "龟甲护符", "turtle_charm", 8, 100, "防御", "伤害减免+{0}%。"),
    (19, "铁皮护腕", "iron_bracer", 10, 0, "防御", "每次受到的伤害减少{0}点。"),
    (20, "治愈圣徽", "healing_sigil", 25, 0, "恢复", "受到的治疗效果+{0}%。"),
    (21, "战神纹章", "war_crest", 15, 100, "攻击", "攻击力+{0}%。"),
    (22, "灵魂瓶", "soul_jar", 8, 0, "法力", "击杀敌人时恢复{0}%最大法力值。"),
    (23, "先锋号角", "vanguard_horn", 5, 0, "恢复", "战斗开始后15秒内，每击杀一名敌人恢复{0}%最大生命值。"),
    (24, "不灭之心", "undying_heart", 60, 100, "恢复", "每场战斗结束时，生命值低于{0}%则恢复至{0}%。"),
    (25, "幸运金币", "lucky_coin", 30, 0, "金币", "战斗获得的金币+{0}%。"),
    (26, "毒囊", "venom_sac", 2, 0, "毒素", "敌人每受到一次毒素伤害，你恢复其{0}%的生命。"),
    (27, "淬毒匕首", "poison_dagger", 30, 0, "毒素", "普通攻击命中时有{0}%几率使敌人中毒。"),
    (28, "迅捷手套", "swift_gloves", 15, 0, "攻击", "攻速+{0}，远程攻击更加迅速。"),
    (29, "无尽法典", "endless_codex", 0, 100, "技能", "每施放6个技能，下一个技能不消耗法力。"),
    (30, "节拍鼓", "rhythm_drum", 5, 0, "暴击", "每第{0}次普通攻击命中后，下一次攻击必定暴击。"),
    (31, "嗜杀图腾", "slaughter_totem", 10, 0, "攻击", "击杀敌人后10秒内攻击力+{0}%，可叠加。"),
    (32, "法剑符文", "spellblade_rune", 3, 0, "暴击", "战斗中每施放{0}个技能，下一次攻击必定暴击。"),
    (33, "命运骰子", "fate_dice", 40, 0, "攻击", "每场战斗开始时，随机获得1至{0}点攻击力。"),
    (34, "绝境吊坠", "last_stand", 15, 0, "吸血", "生命值低于30%时吸血+{0}%。"),
    (35, "贤者之石", "sages_stone", 1, 100, "技能", "所有已学技能的等级+{0}。"),
    (36, "双生匕首", "twin_daggers", 0, 100, "攻击", "每次攻击额外命中一次，但攻击伤害降低为40%。"),
    (37, "大肉骨棒", "meat_club", 2, 100, "攻击", "普通攻击命中后，追加造成目标最大生命值{0}%的伤害。"),
    (38, "巨人腰带", "giant_belt", 20, 0, "生命", "每场战斗开始时获得{0}%最大生命值的额外生命。"),
    (39, "回春苔藓", "rejuvenating_moss", 15, 0, "恢复", "受到伤害时恢复伤害量{0}%的生命。"),
    (40, "战斗法师护符", "battlemage_amulet", 0, 100, "法术", "战斗中每施放一个技能，本场战斗法术强度+40、攻击力+10。"),
    (41, "奥术透镜", "arcane_lens", 10, 100, "暴击", "暴击率+{0}%，技能也能造成暴击。"),
    (42, "法力之泉", "mana_fountain", 20, 0, "法力", "最大法力值+{0}%。"),
    (43, "再生苔藓", "regrowth_moss", 3, 0, "恢复", "战斗中每秒恢复{0}点与0.5%最大生命值。"),
    (44, "流星符文", "meteor_rune", 2, 0, "法力", "战斗中每秒恢复{0}点与0.5%最大法力值。"),
    (45, "咒文护盾", "rune_ward", 0, 0, "防御", "施放技能后5秒内，伤害减免+2%、每次受伤减少10点。"),
    (46, "魔武合一", "spell_to_steel", 100, 100, "攻击", "法术强度的{0}%转化为攻击力，但技能不再享受法术强度。"),
    (47, "瘟疫之源", "plague_source", 0, 100, "毒素", "敌人死亡时，毒素扩散给身边的敌人。"),
    (48, "铁壁圣盾", "bulwark", 0, 100, "防御", "每场战斗开始时获得护盾（2倍法术强度+6倍攻击力）。"),
    (49, "反光护镜", "mirror_guard", 20, 0, "防御", "暴击时获得暴击伤害{0}%的护盾。"),
    (50, "血魔法典", "blood_grimoire", 3, 100, "法术", "获得最大生命值{0}%的法术强度。"),
    (51, "献祭之盾", "sacrifice_shield", 0, 100, "防御", "最大生命值降低30%；每场战斗开始时获得40%最大生命值的护盾。"),
    (52, "悬赏令", "bounty", 15, 100, "生命", "每击杀一名敌人，永久提升{0}点最大生命、1点攻击力与3点法术强度。"),
    (53, "战意徽章", "valor_badge", 5, 0, "攻击", "每场战斗的前10次施放技能，各提升基础攻击力{0}%的攻击力。"),
    (54, "祈祷念珠", "prayer_beads", 3, 0, "恢复", "施放技能时恢复{0}%最大生命值。"),
    (55, "奥术回响", "arcane_echo", 30, 0, "法术", "战斗中每施放4个技能，法术强度+{0}（最多5次）。"),
    (56, "法力转化器", "mana_converter", 10, 0, "法术", "每场战斗开始时，获得最大法力值{0}%的法术强度。"),
    (57, "坚盾手甲", "shield_gauntlet", 10, 0, "防御", "普通攻击命中时获得攻击力{0}%的护盾。"),
    (58, "火焰之魂", "flame_soul", 5, 100, "燃烧", "战斗中每{0}秒自动施放一次火球术。"),
    (59, "原力核心", "force_core", 0, 100, "防御", "护盾被打破时释放原力冲击（每4秒最多一次）。"),
    (60, "麻痹毒雾", "paralytic_mist", 0, 100, "毒素", "毒药瓶的毒雾会定住敌人；每定住4名敌人，毒药瓶冷却减少20%。"),
    (61, "力量灌注", "power_infusion", 0, 100, "攻击", "施放战意激昂时，额外获得80%法术强度的攻击力。"),
    (62, "蛇巢", "snake_nest", 0, 100, "召唤", "可同时拥有的灵蛇+3；每场战斗结束时治疗所有随从。"),
    (63, "坚守誓约", "oath_of_holding", 0, 100, "防御", "施放坚守时，按技能等级获得额外伤害减免。"),
    (64, "缓冲护垫", "cushion", 0, 0, "防御", "护盾吸收伤害时的损耗降低30%；重复获得时效果减半。"),
    (65, "助燃油", "lamp_oil", 20, 0, "燃烧", "燃烧间隔缩短0.2秒。"),
    (66, "易燃剂", "accelerant", 20, 100, "燃烧", "攻击燃烧中的敌人时追加30%伤害；普通攻击有{0}%几率点燃敌人。"),
    (67, "烈焰精华", "flame_essence", 30, 0, "燃烧", "燃烧伤害+{0}%。"),
    (68, "余烬沙漏", "ember_hourglass", 50, 0, "燃烧", "敌人受到燃烧伤害时，有5%几率使一个技能的冷却减少{0}%。"),
    (69, "熔岩护符", "lava_charm", 30, 0, "燃烧", "敌人受到燃烧伤害时，你获得伤害{0}%的护盾。"),
    (70, "爆燃剂", "incendiary", 0, 100, "燃烧", "敌人受到燃烧伤害时，有5%几率引发爆炸。"),
    (71, "法力护盾石", "mana_ward_stone", 30, 0, "防御", "消耗法力时，获得所耗法力{0}%的护盾。"),
    (72, "法力回流", "mana_backflow", 10, 0, "法术", "消耗法力时，本场战斗法术强度提升所耗法力的{0}%。"),
    (73, "异能核心", "psionic_core", 0, 100, "技能", "强化异能活化。"),
    (74, "护盾电池", "shield_battery", 30, 0, "防御", "战斗结束后保留{0}%的护盾。"),
    (75, "蛇笛", "snake_flute", 1, 0, "召唤", "可同时拥有的灵蛇+{0}。"),
    (76, "幻影披风", "phantom_cape", 5, 0, "防御", "闪避+{0}%。"),
    (77, "剧毒瓶", "venom_vial", 5, 0, "毒素", "毒性+{0}。"),
    (78, "毒王之牙", "venom_king_fang", 10, 100, "毒素", "毒性+{0}。"),
]
# Emblems granted with a profession card; the card itself is replayed when a saved run continues,
# so effect type 1000 keeps them from being applied twice. Quality 1000 keeps them out of every pool.
emblems = [
    (1001, "战士之证", "emblem_warrior", "你选择了战士之路。"),
    (1002, "法师之证", "emblem_mage", "你选择了法师之路。"),
    (1011, "剑术大师之证", "emblem_swordmaster", "你成为了剑术大师。"),
    (1012, "刺客之证", "emblem_assassin", "你成为了刺客。"),
    (1013, "圣骑士之证", "emblem_paladin", "你成为了圣骑士。"),
    (1021, "奥术师之证", "emblem_arcanist", "你成为了奥术师。"),
    (1022, "时光术士之证", "emblem_chronomancer", "你成为了时光术士。"),
    (1023, "咒术师之证", "emblem_hexer", "你成为了咒术师。"),
]
SHOP_ITEMS = range(1, 14)  # the shop shows their text unformatted, so the number is written in
ItemData = []
for i, name, slug, value, quality, label, des in items:
    if i in SHOP_ITEMS:
        des = des.replace("{0}", str(value))
    ItemData.append({"ID": i, "ImageID": img(8000 + i, f"icon/item/{slug}"), "Name_Chinese": name,
                     "Description_Chinese": des, "Price": 100 if quality == 0 else 300, "Value": value,
                     "Quality": quality, "EffectType": i, "Type": label})
for i, name, slug, des in emblems:
    ItemData.append({"ID": i, "ImageID": img(8000 + i, f"icon/item/{slug}"), "Name_Chinese": name,
                     "Description_Chinese": des, "Price": 0, "Value": 0, "Quality": 1000, "EffectType": 1000,
                     "Type": "职业"})

# ---------------------------------------------------------------- cards
# id, name, icon slug, text (formatted with the value), value per card level, highest level,
# weight (rows 1 to 5 weigh the map-event kinds), offered in a run (Ter 1)
cards = [
    (1, "坚韧", "toughness", "护甲+{0}", 4, 5, 30, 1),
    (2, "奥术", "arcana", "法术强度+{0}", 12, 5, 20, 1),
    (3, "灵泉", "spring", "最大法力值+{0}", 25, 5, 20, 1),
    (4, "迅思", "quick_mind", "技能急速+{0}", 4, 5, 15, 1),
    (5, "锋锐", "keen_edge", "攻击力+{0}", 4, 5, 15, 1),
    (6, "鹰眼", "eagle_eye", "暴击率+{0}%", 2.5, 4, 0, 1),
    (7, "灵巧", "nimble", "闪避+{0}%", 2, 4, 0, 1),
    (8, "嗜血", "bloodthirst", "吸血+{0}%", 1.5, 4, 0, 1),
    (9, "体魄", "vigor", "最大生命值+{0}，并恢复等量生命", 70, 5, 0, 1),
    (10, "财富", "fortune", "获得{0}金币", 60, 5, 0, 1),
    (11, "寻宝", "treasure_hunt", "获得{0}件随机道具", 1, 3, 0, 1),
    (12, "顿悟", "insight", "随机提升已学技能的等级{0}次", 1, 2, 0, 1),
    (1000, "战士", "warrior", "踏上战士之路：最大生命值+300；每次攻击都会蓄起狂战斧，劈向目标周围的敌人。", 0, 1, 0, 0),
    (1001, "剑术大师", "swordmaster", "最大生命值+800，技能急速+20；每场战斗的前40次命中各提升3点技能急速。", 0, 1, 0, 0),
    (1002, "刺客", "assassin", "最大生命值+400，暴击率+20%；此后的前100次命中各提升2%攻击伤害。", 0, 1, 0, 0),
    (1003, "圣骑士", "paladin", "最大生命值+1000，伤害减免+10%；受到伤害时恢复1.5%最大生命值。", 0, 1, 0, 0),
    (2000, "法师", "mage", "踏上法师之路：最大生命值+200；普通攻击命中时恢复已损失法力的3%，并造成等量的法术伤害。", 0, 1, 0, 0),
    (2001, "奥术师", "arcanist", "最大生命值+800，法术强度+100，技能消耗+20；每场战斗结束时恢复40%法力。", 0, 1, 0, 0),
    (2002, "时光术士", "chronomancer", "最大生命值+1000（恢复800），技能急速+20，且技能急速效果翻倍。", 0, 1, 0, 0),
    (2003, "咒术师", "hexer", "最大生命值+200，技能伤害+20%；施放技能时有30%几率再次施放。", 0, 1, 0, 0),
    (3000, "？？？", "unknown_path", "另一条命运之路尚未开启。", 0, 1, 0, 0),
]
EventData = [{"ID": i, "Name": n, "Description_Chinese": d, "Icon": img(10000 + i, f"icon/card/{slug}"),
              "Weight": w, "Value": v, "Price": 0, "MaxLevel": m, "Ter": t}
             for i, n, slug, d, v, m, w, t in cards]

# ---------------------------------------------------------------- blessings
# Type 1: the name is a format with the value; type 2: a name, and des is the format.
blessings = [
    (0, "攻击力+{0}", "永久提升攻击力。", 5, 150, 1, "attack"),
    (1, "最大生命值+{0}", "永久提升最大生命值，并恢复等量生命。", 80, 150, 1, "vitality"),
    (2, "最大法力值+{0}", "永久提升最大法力值，并恢复等量法力。", 40, 150, 1, "mana"),
    (3, "固定减伤+{0}", "每次受到的伤害减少。", 5, 200, 1, "ward"),
    (4, "吸血+{0}%", "造成伤害时恢复生命。", 2, 250, 1, "leech"),
    (5, "暴击伤害+{0}%", "提升暴击造成的伤害。", 20, 200, 1, "crit_damage"),
    (6, "法术强度+{0}", "永久提升法术强度。", 20, 150, 1, "spell_power"),
    (7, "技能急速+{0}", "缩短技能冷却。", 8, 200, 1, "haste"),
    (8, "技能伤害+{0}%", "提升所有技能的伤害。", 8, 250, 1, "skill_damage"),
    (9, "暴击率+{0}%", "提升暴击几率。", 4, 200, 1, "crit_rate"),
    (10, "法力消耗-{0}", "降低所有技能的法力消耗。", 5, 250, 1, "thrift"),
    (11, "暴击嗜血", "暴击时吸血+{0}%。", 5, 300, 2, "crit_leech"),
    (12, "凶猛", "攻击伤害+{0}%。", 10, 300, 2, "ferocity"),
    (13, "巨人之力", "每场战斗开始时获得{0}%最大生命值的额外生命，并恢复等量生命。", 10, 400, 2, "giant_strength"),
    (14, "坚韧不拔", "受到的伤害降低{0}%。", 5, 400, 2, "fortitude"),
    (15, "再生", "战斗中每秒恢复{0}%最大生命值。", 0.5, 350, 2, "regeneration"),
    (16, "圣光", "受到的治疗效果+{0}%。", 20, 300, 2, "holy_light"),
    (17, "复仇", "每次受到伤害，本场战斗攻击力+{0}%。", 1, 400, 2, "vengeance"),
    (18, "冥思", "战斗中每秒恢复{0}%最大法力值。", 1, 350, 2, "contemplation"),
    (19, "奥能激荡", "每场战斗开始时法术强度提升{0}%。", 20, 400, 2, "arcane_tide"),
    (20, "法术强化+{0}%", "提升最终法术强度。", 5, 300, 1, "spell_mastery"),
]
UpgradeData = [{"ID": i, "Des_Chinese": n, "des": d, "Value": v, "Icon": img(14000 + i, f"icon/blessing/{slug}"),
                "Price": p, "Type": t} for i, n, d, v, p, t, slug in blessings]

# ---------------------------------------------------------------- professions
# PassAward: 1 offers only the health bonus, 2 only mana, 0 alternates by level.
ProfessionalData = [
    {"ID": 0, "Name_Chinese": "冒险者", "Upgrades": [0, 1, 2, 9], "PassAward": 0},
    {"ID": 1, "Name_Chinese": "战士", "Upgrades": [0, 1, 5, 4], "PassAward": 1},
    {"ID": 2, "Name_Chinese": "法师", "Upgrades": [6, 2, 7, 8], "PassAward": 2},
    {"ID": 11, "Name_Chinese": "剑术大师", "Upgrades": [0, 7, 9, 5], "PassAward": 1},
    {"ID": 12, "Name_Chinese": "刺客", "Upgrades": [9, 5, 4, 0], "PassAward": 1},
    {"ID": 13, "Name_Chinese": "圣骑士", "Upgrades": [1, 3, 0, 2], "PassAward": 1},
    {"ID": 21, "Name_Chinese": "奥术师", "Upgrades": [6, 2, 10, 20], "PassAward": 2},
    {"ID": 22, "Name_Chinese": "时光术士", "Upgrades": [7, 6, 10, 2], "PassAward": 2},
    {"ID": 23, "Name_Chinese": "咒术师", "Upgrades": [8, 6, 20, 7], "PassAward": 2},
]

# ---------------------------------------------------------------- rest stop (choice k is row k + 1)
RestData = [
    {"ID": 1, "Name": "休憩", "Description_Chinese": "恢复{0}%最大生命值", "value": 30, "skill": 1000},
    {"ID": 2, "Name": "冥想", "Description_Chinese": "恢复{0}%最大法力值", "value": 30, "skill": 1001},
    {"ID": 3, "Name": "拾荒", "Description_Chinese": "在营地周围搜寻，获得{0}金币", "value": 120, "skill": 1002},
    {"ID": 4, "Name": "召唤灵蛇", "Description_Chinese": "吹响蛇笛，召唤灵蛇加入队伍（每次休息限一次）", "value": 0,
     "skill": 8},
    {"ID": 5, "Name": "锻炼", "Description_Chinese": "挥斧锻炼，随机获得一项永久属性", "value": 0, "skill": 1003},
]

# ---------------------------------------------------------------- the book of choices
GameEventData = [
    {"ID": 10, "Des": "溪边的石台上摆着一只落满灰尘的木匣，匣盖上刻着古老的符文。", "Choose_1": "小心地打开木匣",
     "Choose_2": "不去碰它，继续赶路", "Des_1": "木匣里只有一张泛黄的字条：\\n“勇气比黄金更珍贵。”",
     "Des_2": "你绕开石台离去，身后的符文闪了一下，又暗了下去。"},
    {"ID": 11, "Des": "篝火边坐着一位白发吟游诗人，他拨动琴弦，问你愿不愿意听一段往事。", "Choose_1": "坐下来听他讲",
     "Choose_2": "婉言谢绝", "Des_1": "诗人唱起了塔恩维克的古老传说，\\n你仿佛看见了前辈冒险者的背影。",
     "Des_2": "诗人笑了笑：“路还长，保重。”"},
    {"ID": 12, "Des": "林间小路旁，一位受伤的旅人靠在树下，向你伸出颤抖的手。\\n他的行囊里似乎有什么东西在发光。",
     "Choose_1": "扶起他，分给他一些干粮", "Choose_2": "趁他不备，夺走行囊",
     "Des_1": "旅人感激地握住你的手：\\n“愿星光指引你，冒险者。”", "Des_2": "行囊里只有几块会发光的石头。\\n身后传来旅人长长的叹息。"},
]
HeaderData = [
    {"id": 10, "header": "【溪畔木匣】"},
    {"id": 11, "header": "【篝火夜话】"},
    {"id": 13, "header": "【林间奇遇】"},
]

# ---------------------------------------------------------------- game types and difficulty
# Each game type's rows sit at one offset in the level, difficulty and enemy-level tables. The rows
# of difficulty D itself (type 0's) also give every type its starting health and mana, its rest
# scaling and the boss skill threshold, and row L gives the health factor of a boss of enemy level L.
MAX_HARD = 50
game_types = [  # id, name, offset, final-level counts, attack growth, health growth, extra enemies
    (0, "普通模式", 0, (20, 25, 30), (0, 6), (0, 10), (0, 10)),
    (1, "困难模式", 100, (30, 35, 40), (100, 6), (150, 10), (1, 10)),
    (2, "恶兆模式", 200, (30, 35, 40), (120, 6), (180, 10), (1, 10)),
]
GameTypeData = [{"ID": t, "Type": name, "FirstLevel": off, "FirstHardLevel": off, "HardLevel_MAX": MAX_HARD,
                 "FirstEnemyID": off} for t, name, off, *_ in game_types]


def level_count(counts, d):
    return counts[0] if d < 15 else counts[1] if d < 35 else counts[2]


def own_rows(d):
    """Fields read from row D itself, for every game type."""
    return {"Firebone_rate": 150 - 2 * d, "MaxHP": 1000 - 6 * d, "MaxMP": 300 - 2 * d, "Boss_SpillHP": 30 + d}


def boss_max_hp(enemy_level):
    return 200 + 5 * enemy_level


def growth_at(grow, level):
    return grow * level / (level + 60)


HardLevelData = []
max_level_count = 0
for t, name, off, counts, (atk0, atk_step), (hp0, hp_step), (ex0, ex_per) in game_types:
    for d in range(MAX_HARD + 1):
        lc = level_count(counts, d)
        max_level_count = max(max_level_count, lc)
        ga, gc, ex = atk0 + atk_step * d, hp0 + hp_step * d, ex0 + d // ex_per
        row = {"HardLevel": off + d, "LevelCount": lc}
        row.update(own_rows(d))
        row.update({"All_exNum": ex, "Boss_maxHP": boss_max_hp(d),
                    "Grow_coe": float(gc), "Grow_atk": float(ga)})
        parts = [f"共{lc}关", f"初始生命{own_rows(d)['MaxHP']}"]
        if ga or gc:
            parts.append(f"终局敌人攻击+{round(growth_at(ga, lc))}%、生命+{round(growth_at(gc, lc))}%")
        else:
            parts.append("敌人不会随关卡成长")
        if ex:
            parts.append(f"每场额外敌人{ex}名")
        if own_rows(d)["Firebone_rate"] != 100:
            parts.append(f"篝火恢复{own_rows(d)['Firebone_rate']}%")
        row["Des"] = "，".join(parts)
        HardLevelData.append(row)

# ---------------------------------------------------------------- enemy strength
# Rows 1 to 50: the strength of each enemy level (ID = Level). A game type's grade rows start at
# its offset and name the enemy level a grade stands for; type 0 uses the level rows directly.
MAX_ENEMY_LEVEL = 50
LEVEL_ROWS = max_level_count + 1           # every level a run can show, and the one after the last
GRADE_SPAN = 2                              # a level's enemies are of grades L and L + 1
level_shift = {1: 5, 2: 8}                  # hard and omen enemies are this many levels higher


def strength(n):
    return {"Atk": round(5 + 1.4 * n + 0.04 * n * n), "HP": round(50 + 28 * n + 1.6 * n * n),
            "DEF": round(2 + 1.5 * n)}


EnemyLevelData = [dict({"ID": n, "Level": n}, **strength(n)) for n in range(1, MAX_ENEMY_LEVEL + 1)]
for t, shift in level_shift.items():
    off = game_types[t][2]
    for g in range(1, LEVEL_ROWS + GRADE_SPAN):
        lvl = g + shift
        assert lvl <= MAX_ENEMY_LEVEL
        EnemyLevelData.append(dict({"ID": off + g, "Level": lvl}, **strength(lvl)))

# ---------------------------------------------------------------- levels
# Five levels make a region; the fifth is a boss level whose first step is the boss battle, so a
# run that ends on it ends on its boss. Titles and panels read row L of type 0 for every type, so
# labels and names depend on the level number only.
# Each game type walks its own places, matching its battle backdrop: forest, ember ruins, violet void.
regions_by_type = {
    0: ["翠绿林地", "幽暗沼泽", "荒芜石原", "哥布林矿洞", "兽人营地", "熔岩裂谷", "霜寒高地", "深渊边境", "深渊之门"],
    1: ["余烬废墟", "焦土沼泽", "灰烬荒原", "熔渣矿洞", "焚毁营地", "烈焰裂谷", "黑曜高地", "炼狱边境", "炼狱之门"],
    2: ["紫晶林地", "虚影沼泽", "星陨石原", "幽晶矿洞", "暗影营地", "虚空裂谷", "寂静高地", "虚空边境", "虚空之门"],
}
regions = regions_by_type[0]
kinds = {  # region -> (kinds for normal, elite and boss enemies, special kinds)
    "base": [([0, 2], [8]), ([0, 2, 4], [8, 9]), ([4, 10], [9]), ([10, 12], [9, 16]), ([12, 10, 4], [16, 9]),
             ([14, 12], [16, 8]), ([14, 4, 12], [16, 9]), ([14, 12, 10], [16, 9, 8]), ([14, 12], [16])],
    "omen": [([0, 18], [8]), ([2, 18, 4], [8, 22]), ([18, 20, 10], [9, 22]), ([20, 12, 18], [22, 16]),
             ([18, 20, 12], [22, 16]), ([20, 14, 18], [22, 16]), ([18, 20, 14], [22, 9]),
             ([20, 18, 14, 12], [22, 16, 9]), ([20, 18], [22])],
}
BATTLE, SKILL, ITEM, BOSS_REWARD, REST, PROFESSION, STATUE1, STATUE2, STATUE3, CARD, OMEN = range(1, 12)
boss_statues = {5: STATUE1, 15: STATUE3, 20: STATUE1, 25: STATUE2, 30: STATUE3, 35: STATUE1, 40: STATUE3}


def steps(level, omens):
    if level == 1:
        return [BATTLE, SKILL, BATTLE, SKILL]
    if level == 3:
        return [BATTLE, ITEM, PROFESSION, SKILL]
    if level % 5 == 0:
        after = [PROFESSION, REST] if level == 10 else [REST, boss_statues.get(level, STATUE1)]
        return [BATTLE, BOSS_REWARD] + ([OMEN] if omens else []) + after
    return {1: [BATTLE, SKILL, BATTLE, CARD],
            2: [BATTLE, CARD, BATTLE, SKILL] + ([OMEN] if omens else []),
            3: [BATTLE, ITEM, SKILL],
            4: [BATTLE, SKILL, CARD, REST]}[level % 5]


def level_name(level, game_type=0):
    names = regions_by_type[game_type]
    region = names[min((level - 1) // 5, len(names) - 1)]
    if level > 40:
        return region
    if level % 5 == 0:
        return region + "·首领巢穴"
    if level % 5 == 3:
        return region + "·精英营地"
    return region


LevelData = []
for t, name, off, *_ in game_types:
    harder = t > 0
    for level in range(1, LEVEL_ROWS + 1):
        region = min((level - 1) // 5, len(regions) - 1)
        normal_kinds, special_kinds = kinds["omen" if t == 2 else "base"][region]
        boss, elite = level % 5 == 0, level % 5 == 3
        count = (1 + level // 8) if boss else (3 if harder else 2) + level // 4
        LevelData.append({
            "ID": off + level, "Level": f"第{level}关", "Name": level_name(level, t),
            "Grade": [level, level + GRADE_SPAN], "Type": normal_kinds, "Type_Special": special_kinds,
            "Count": count,
            "CountMAX_Special": 0 if level == 1 else 1 + level // (10 if harder else 15),
            "Count_Elite": (1 + level // (10 if harder else 12)) if elite else 0,
            "Count_Boss": (1 + (1 if harder and level >= 35 else 0)) if boss else 0,
            "LevelType": 2 if boss else 1 if elite else 0,
            "EventList": steps(level, t == 2),
        })

# ---------------------------------------------------------------- images
ImageData = [{"ID": k, "Image": images[k]} for k in sorted(images)]

# ---------------------------------------------------------------- write
tables = {
    "GameTypeData": GameTypeData, "EnemyData": EnemyData, "EventData": EventData, "ImageData": ImageData,
    "SkillData": SkillData, "ItemData": ItemData, "RestData": RestData, "ColorData": ColorData,
    "LevelData": LevelData, "InventoryItemData": InventoryItemData, "EquipmentData": EquipmentData,
    "HardLevelData": HardLevelData, "ProfessionalData": ProfessionalData, "UpgradeData": UpgradeData,
    "GameEventData": GameEventData, "HeaderData": HeaderData, "EnemyLevelData": EnemyLevelData,
    "EnemyUpgradeData": EnemyUpgradeData,
}


os.makedirs(OUT, exist_ok=True)
for name, rows in tables.items():
    text = "[\n" + ",\n".join("  " + json.dumps(r, ensure_ascii=False, separators=(", ", ": ")) for r in rows) + "\n]\n"
    with open(os.path.join(OUT, name + ".json"), "w", encoding="utf-8") as f:
        f.write(text)
    print(f"{name}: {len(rows)} rows")
