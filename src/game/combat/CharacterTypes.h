#pragma once
// The enumerations every fighter shares. Kept apart from Character.h so that event records,
// skills and panels can name them without pulling in the fighter.
//
// `friend` is a keyword, so that one value is spelled `friend_`.

namespace tarnwick {

enum class CharacterType : int { enemy = 0, friend_ = 1, player = 2 };
enum class WhichCamp : int { friend_ = 0, enemy = 1, player = 2 };
enum class CharacterState : int { Idle = 0, Attack = 1, Hit = 2, Die = 3 };
enum class CharacterActive : int { Idle = 0, Walking = 1, Die = 2 };
enum class BuffType : int {
    Init = 0,
    Burn = 1,
    Blind = 2,
    Silence = 3,
    Posion = 4,
    Weak = 5,
    Blood = 6,
    Sleep = 7,
    PowerUP = 8
};
enum class EnemyType : int { Normal = 0, Elite = 1, Boss = 2 };
// Kinds of attack; nothing reads it, it is part of the authored vocabulary.
enum class AttackType : int { normal = 0, range = 1, fire = 2, posion = 3, magic = 4, puncture = 5 };

// The rule set of one hit. Callers pick it; the pipeline turns a dodged hit into `dodge`.
enum class DamageType : int {
    dodge = 0,
    attack = 1,
    normal = 2,
    pierce = 3,
    posion = 4,
    posion_orgin = 5,
    burn = 6,
    burn_orgin = 7,
    trueDamage = 8,
};

}  // namespace tarnwick
