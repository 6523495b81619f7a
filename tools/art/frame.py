"""The fighter frame: where the parts of a fighter meet.

All fighter art is drawn in one "body frame": 160 x 160 px (1.6 x 1.6 world units at 100 px per
unit), facing right, the feet at the bottom centre (80, 160). The table positions (metres above and
in front of the feet) become body-frame points through at().

Each part file is a window onto the body frame whose centre is the point where the game puts that
part's node, so a part drawn in body-frame coordinates lands in the right place:

  body, die poses  160 x 160, the frame itself: the node sits 0.8 above the feet
  hair             160 x 200, centred on Hair_pos of the enemy row
  armour           200 x 160, centred on Offset_InBattle of the armour row (0, 0.22)
  weapon, shield   100 x 180, drawn around the grip; the grip sits 0.12 behind and 0.18 below the
                   centre, so the weapon node at Offset_InBattle (0.12, 0.18) puts it in the hand
  hand             24 x 24, centred on the hand
"""

W = H = 160
FEET = (80, 160)

# Body files are 160 tall; a few long looks get a wider file, still with the feet at the bottom
# centre, so the sprite centre always sits 0.8 above the feet.
BODY_W = {"wolf": 180, "bat": 180, "slime_king": 180, "wolf_king": 200, "bat_lord": 200}


def body_width(kind):
    return BODY_W.get(kind, W)


def at(x, y):
    """Body-frame point of a table position (x forward, y up, world units from the feet)."""
    return (FEET[0] + 100 * x, FEET[1] - 100 * y)


HAND_R = at(0.28, 0.32)
HAND_R_RANGED = at(0.30, 0.36)
HAND_L = at(-0.22, 0.30)
ARMOUR_POS = at(0.0, 0.22)
WEAPON_OFFSET = (0.12, 0.18)

ARMOUR_W, ARMOUR_H = 200, 160
WEAPON_W, WEAPON_H = 100, 180
WEAPON_GRIP = (WEAPON_W / 2 - 100 * WEAPON_OFFSET[0], WEAPON_H / 2 + 100 * WEAPON_OFFSET[1])
HAND_SIZE = 24
HAIR_H = 200


def window(node_point, w, h):
    """The translation that maps body-frame drawing into a w x h part centred on node_point."""
    return f"translate({w / 2 - node_point[0]:.1f} {h / 2 - node_point[1]:.1f})"
