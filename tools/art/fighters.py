"""The fighter looks by the Name of their EnemyData row."""
import heroes
import monsters


def has(kind):
    return kind in heroes.HEROES or kind in monsters.KINDS


def body(kind, pose, doc):
    if kind in heroes.HEROES:
        return heroes.body(kind, pose, doc)
    return monsters.KINDS[kind](pose, doc)


def hair(kind, doc):
    return heroes.hair(kind, doc)


def has_hand(kind):
    return kind in heroes.HEROES or kind in monsters.HANDS


def hand(kind):
    if kind in heroes.HEROES:
        return heroes.hand(kind)
    return monsters.hand(kind)


def portrait(kind, doc):
    return heroes.portrait(kind, doc)
