/*
 * Runs what fighters share: look, poses, hit feedback, buffs, poison and the way back to the pool.
 * Init fetches models and body parts on its first call, then InitCommon resets the battle state
 * and has PerformUpdate start the sprite loads whose results ChangePerform shows. Loads finish
 * later, so lookVersion_ ties each result to the look that asked for it. The flag isAlive steers
 * much of the rest: poses, body motion, hits and the poison loop check it, and Die clears it
 * before it shows the dead pose and starts the recycle wait.
 */
#include "game/combat/Character.h"

#include <string>

#include "engine/assets/AssetCatalogue.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/FloatingText.h"
#include "engine/render/SpriteAssets.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/ObjectPool.h"
#include "game/combat/CombatMath.h"
#include "game/combat/FighterParts.h"
#include "game/combat/IDamageSystem.h"
#include "game/combat/Player.h"
#include "game/data/EnemyData.h"
#include "game/data/EquipmentData.h"
#include "game/data/IDataModel.h"
#include "game/data/ImageData.h"
#include "game/data/InventoryItemData.h"
#include "game/frame/CombatEvents.h"
#include "game/frame/IColorTool.h"
#include "game/frame/ITimeSystem.h"
#include "game/frame/RunEvents.h"
#include "game/player/IPlayerModel.h"
#include "game/skills/ISkillSystem.h"

namespace tarnwick {

namespace {

// Numbers a table row leaves out read as 0, so {0.2} gives (0.2, 0, 0) and an empty list gives the
// origin.
engine::Vec3 Vec(const std::vector<float>& v) {
    return {v.size() > 0 ? v[0] : 0.f, v.size() > 1 ? v[1] : 0.f, v.size() > 2 ? v[2] : 0.f};
}
engine::Vec3 Vec2D(const std::vector<float>& v) {
    engine::Vec3 r = Vec(v);
    r.z = 0;
    return r;
}
// Parts are found by path and may be absent, so a null node is skipped here rather than at each
// caller.
void SetActive(engine::Node* n, bool on) {
    if (n) n->SetActive(on);
}
// Changes x only; the y scale stays as it was.
void SetScaleX(engine::Node* n, float x) {
    if (!n) return;
    engine::Vec2 s = n->LocalScale();
    s.x = x;
    n->SetLocalScale(s);
}

}  // namespace

Character::Character() = default;
Character::~Character() = default;

void Character::Start() {
    started_ = true;
    if (auto* n = GetNode().Find("FloatText/Damage"))
        DamageText = n->GetComponent<engine::render::FloatingTextEmitter>();
    if (auto* n = GetNode().Find("FloatText/Heal"))
        HealText = n->GetComponent<engine::render::FloatingTextEmitter>();
    // Uses the cached model if FirstInit already found one and renews only the enemy table
    // pointer; the other tables come from FirstInit.
    RegisterEvent<DataAlready>([this](DataAlready) {
        if (dataModel || (dataModel = GetModel<IDataModel>())) enemyData = dataModel->enemyData();
    }).UnRegisterWhenDestroyed(GetNode());
    SetBody();
}

// Reached once per object, through the firstInit flag in both Init overloads. SetBody must run
// before the two tween builders, which give up when body is null.
void Character::FirstInit() {
    playerModel = GetModel<IPlayerModel>();
    skillSystem = GetSystem<ISkillSystem>();
    timeSystem = GetSystem<ITimeSystem>();
    colorTool = GetSystem<IColorTool>();
    dataModel = GetModel<IDataModel>();
    damageSystem = GetSystem<IDamageSystem>();
    if (dataModel) {
        enemyData = dataModel->enemyData();
        colorData = dataModel->colorData();
        imageData = dataModel->imageData();
        inventoryItemData = dataModel->inventoryItemData();
        equipmentData = dataModel->equipmentData();
    }
    SetBody();
    WalkingInit();
    StandingInit();
}

// Note the two right hands: hand_R is the holder that ChangePerform moves and turns, carrying
// weapon and shield with it, while hand_r is the drawn hand inside it.
void Character::SetBody() {
    engine::Node& n = GetNode();
    body = n.Find("Character");
    footCenter = n.Find("Character/FootCenter");
    hand_R = n.Find("Character/FootCenter/Hand_R");
    hair = n.Find("Character/FootCenter/Hair");
    hand_r = n.Find("Character/FootCenter/Hand_R/Hand");
    hand_L = n.Find("Character/FootCenter/Hand_L");
    armor = n.Find("Character/FootCenter/Armor");
    weapon = n.Find("Character/FootCenter/Hand_R/Weapon");
    shield = n.Find("Character/FootCenter/Hand_R/Shield");
    body_sprite = n.Find("Character/FootCenter/Body/Body");
    die = n.Find("Character/Die");
    // These are the parts that flash on a hit. Hair and shield are not among them and keep their
    // colour.
    engine::Node* parts[5] = {body_sprite, hand_L, hand_r, weapon, armor};
    for (std::size_t i = 0; i < tinted_.size(); ++i)
        tinted_[i] = parts[i] ? parts[i]->GetComponent<engine::render::SpriteRenderer>() : nullptr;
}

// Searches upward from the collider's node, so a collider on a child part leads to the fighter
// that carries it.
Character* Character::LookUpFighter(engine::Collider2D& collider) {
    return collider.GetNode().GetComponentInParent<Character>();
}

void Character::LoadSprite(int imageID, std::function<void(Character&, engine::render::SpritePtr)> apply) {
    if (!imageData) return;
    const ImageDataRow* row = imageData->GetValue(imageID);
    if (!row) return;
    engine::Engine* e = GetEngine();
    if (!e) return;
    engine::Weak<Character> self(this);
    // The load may outlast the fighter, hence the weak reference, and the version is copied now to
    // be compared on arrival. If a sprite is asked for at version 4 and PerformUpdate has since
    // moved on to 5, the sprite is dropped.
    const std::uint32_t version = lookVersion_;
    e->Assets().Load<engine::render::Sprite>(row->Image, [self, version, apply = std::move(apply)](
                                                             std::shared_ptr<engine::render::Sprite> sprite) {
        Character* c = self.Get();
        // The fighter may have been given another look while this was loading.
        if (!c || c->lookVersion_ != version || !sprite) return;
        apply(*c, std::move(sprite));
    });
}

// The version goes up before the checks, so even a call that returns early for want of a table or
// row cancels the loads still under way.
void Character::PerformUpdate(int _weaponID, int _armorID, int _characterID) {
    ++lookVersion_;
    if (!enemyData || !equipmentData || !inventoryItemData) return;
    const EnemyDataRow* row = enemyData->GetValue(_characterID);
    if (!row) return;

    // An icon of 0 means the look has no hair, and the node is hidden so that a reused fighter
    // does not keep the previous hair.
    if (row->Hair_icon != 0) {
        SetActive(hair, true);
        const engine::Vec3 p = Vec2D(row->Hair_pos);
        if (hair) hair->SetLocalPosition(p.XY());
        LoadSprite(row->Hair_icon,
                   [](Character& c, engine::render::SpritePtr s) { look::SetSprite(c.hair, s); });
    } else {
        SetActive(hair, false);
    }

    weaponID = _weaponID;
    if (const EquipmentDataRow* w = equipmentData->GetValue(weaponID)) {
        // Weapon and shield share the right hand and only one is shown. An EquipType other than 0
        // or 1 is placed on the weapon node and leaves the visibility of both as it was.
        engine::Node* holder = weapon;
        if (w->EquipType == 1) {
            holder = shield;
            SetActive(weapon, false);
            SetActive(shield, true);
        } else if (w->EquipType == 0) {
            SetActive(weapon, true);
            SetActive(shield, false);
        }
        if (holder) holder->SetLocalPosition(Vec2D(w->Offset_InBattle).XY());
        if (const InventoryItemDataRow* item = inventoryItemData->GetValue(weaponID)) {
            // The callback keeps a flag instead of the node pointer and picks the node from the
            // live fighter when the sprite arrives.
            const bool toShield = holder == shield;
            LoadSprite(item->image, [toShield](Character& c, engine::render::SpritePtr s) {
                look::SetSprite(toShield ? c.shield : c.weapon, s);
            });
        }
    }

    if (const InventoryItemDataRow* item = inventoryItemData->GetValue(_armorID))
        LoadSprite(item->image,
                   [](Character& c, engine::render::SpritePtr s) { look::SetSprite(c.armor, s); });
    if (const EquipmentDataRow* a = equipmentData->GetValue(_armorID))
        if (armor) armor->SetLocalPosition(Vec2D(a->Offset_InBattle).XY());

    // Drops the poses of the previous look. Until a new one has loaded, ChangePerform finds no
    // sprite for it and the body keeps the one it shows.
    mPerformance.clear();
    // Idle is the one pose that shows itself on arrival. The call also puts the hands in their
    // rest position, using the offsets SetHand has read.
    LoadSprite(row->Idle_icon, [](Character& c, engine::render::SpritePtr s) {
        c.mPerformance[CharacterState::Idle] = s;
        c.ChangePerform(CharacterState::Idle);
    });
    LoadSprite(row->Attack_icon,
               [](Character& c, engine::render::SpritePtr s) { c.mPerformance[CharacterState::Attack] = s; });
    LoadSprite(row->Hitted_icon,
               [](Character& c, engine::render::SpritePtr s) { c.mPerformance[CharacterState::Hit] = s; });
    // The dead picture has a node of its own, so it is set once here and ChangePerform merely
    // switches that node on.
    LoadSprite(row->Die_icon, [](Character& c, engine::render::SpritePtr s) {
        c.mPerformance[CharacterState::Die] = s;
        look::SetSprite(c.die, s);
    });

    LoadHands(row->Name);
    // Reads the weaponID stored above, so it must stay after that assignment.
    SetHand();
}

void Character::LoadHands(const std::string& lookName) {
    // Hands are drawn per look ("fighters/hand_<Name>"); a look without its own keeps the template's.
    engine::Engine* e = GetEngine();
    if (!e) return;
    engine::Weak<Character> self(this);
    const std::uint32_t version = lookVersion_;
    e->Assets().Load<engine::render::OptionalSprite>(
        "fighters/hand_" + lookName, [self, version](std::shared_ptr<engine::render::OptionalSprite> hand) {
            Character* c = self.Get();
            if (!c || c->lookVersion_ != version || !hand || !hand->sprite) return;
            look::SetSprite(c->hand_r, hand->sprite);
            look::SetSprite(c->hand_L, hand->sprite);
        });
}

// Copies the hand positions for rest, attack and hit from the current weapon's row. Without a row
// the previous positions stay.
void Character::SetHand() {
    if (!equipmentData) return;
    const EquipmentDataRow* w = equipmentData->GetValue(weaponID);
    if (!w) return;
    HandR_pos = Vec2D(w->HandR_pos);
    HandR_pos_attack = Vec2D(w->HandR_pos_attack);
    // Read with Vec, not Vec2D, because the attack turn uses z as its angle and Vec2D would set
    // that to 0.
    HandR_rot_attack = Vec(w->HandR_rot_attack);
    HandR_pos_hitted = Vec2D(w->HandR_pos_hitted);
    HandL_pos = Vec2D(w->HandL_pos);
    HandL_pos_attack = Vec2D(w->HandL_pos_attack);
    HandL_pos_hitted = Vec2D(w->HandL_pos_hitted);
}

void Character::ShowPose(engine::render::SpritePtr sprite) {
    if (sprite) look::SetSprite(body_sprite, std::move(sprite));
}

// A dead fighter shows the dead node whatever state is asked for, so late requests cannot stand it
// up again.
void Character::ChangePerform(CharacterState state) {
    if (!isAlive) {
        SetActive(footCenter, false);
        SetActive(die, true);
        return;
    }
    auto pose = [this](CharacterState s) {
        auto it = mPerformance.find(s);
        return it == mPerformance.end() ? nullptr : it->second;
    };
    // Puts the hands in place at once. Running hand tweens are ended first, or they would go on
    // moving the hands away from the new position.
    auto jumpHands = [this](engine::Vec3 right, engine::Vec3 left) {
        handRMove_.Kill();
        handRTurn_.Kill();
        handLMove_.Kill();
        if (hand_R) {
            hand_R->SetLocalPosition(right.XY());
            hand_R->SetLocalRotation(0);
        }
        if (hand_L) hand_L->SetLocalPosition(left.XY());
    };
    switch (state) {
        case CharacterState::Idle:
            ShowPose(pose(CharacterState::Idle));
            SetActive(footCenter, true);
            SetActive(die, false);
            jumpHands(HandR_pos, HandL_pos);
            break;
        case CharacterState::Attack: {
            ShowPose(pose(CharacterState::Attack));
            engine::Engine* e = GetEngine();
            if (!e) break;
            auto& tweens = e->Tweens();
            // An attack may begin while the last swing is still running; ending the old tweens
            // keeps two from driving the same hand.
            handRMove_.Kill();
            handRTurn_.Kill();
            handLMove_.Kill();
            if (hand_R) {
                // The right hand swings over the weapon's attackTime, read in SetAttackInfo, while
                // the left always takes 0.1 seconds.
                handRMove_ = tweens.LocalMove(*hand_R, HandR_pos_attack.XY(), attacktime)
                                 .SetEase(engine::Ease::OutQuart);
                handRTurn_ =
                    tweens.Rotate(*hand_R, HandR_rot_attack.z, attacktime).SetEase(engine::Ease::OutQuart);
            }
            if (hand_L)
                handLMove_ =
                    tweens.LocalMove(*hand_L, HandL_pos_attack.XY(), 0.1f).SetEase(engine::Ease::OutQuint);
            break;
        }
        case CharacterState::Hit:
            ShowPose(pose(CharacterState::Hit));
            jumpHands(HandR_pos_hitted, HandL_pos_hitted);
            break;
        // Die() clears isAlive before it calls here and so leaves by the early return at the top.
        // This case serves a request made while the fighter is still alive.
        case CharacterState::Die:
            SetActive(footCenter, false);
            SetActive(die, true);
            break;
    }
}

// Builds the endless walking squash, paused until ChangeActive plays it. The body starts at the
// scale where the second step ends, so the loop closes without a jump, and the IsActive check
// keeps a second sequence from being built.
void Character::WalkingInit() {
    engine::Engine* e = GetEngine();
    if (!e || !body || walking.IsActive()) return;
    auto& tweens = e->Tweens();
    body->SetLocalScale({1.03f, 0.97f});
    walking = tweens.Sequence()
                  .Append(tweens.Scale(*body, engine::Vec2{0.97f, 1.03f}, 0.2f))
                  .Append(tweens.Scale(*body, engine::Vec2{1.03f, 0.97f}, 0.2f))
                  .SetLoops(-1)
                  .SetLink(*body)
                  .Pause();
}

// The same motion as walking but weaker and slower: one loop takes 0.8 seconds instead of 0.4.
// Both sequences scale the same body node, so ChangeActive pauses one when it plays the other.
void Character::StandingInit() {
    engine::Engine* e = GetEngine();
    if (!e || !body || standing.IsActive()) return;
    auto& tweens = e->Tweens();
    body->SetLocalScale({1.01f, 0.99f});
    standing = tweens.Sequence()
                   .Append(tweens.Scale(*body, engine::Vec2{0.99f, 1.01f}, 0.4f))
                   .Append(tweens.Scale(*body, engine::Vec2{1.01f, 0.99f}, 0.4f))
                   .SetLoops(-1)
                   .SetLink(*body)
                   .Pause();
}

// Asking for the current motion again does nothing. Walking and Idle are refused to a dead
// fighter, while Die has no such check because Die() has already cleared isAlive by then.
void Character::ChangeActive(CharacterActive target) {
    switch (target) {
        case CharacterActive::Die:
            if (currentActive == CharacterActive::Die) return;
            walking.Pause();
            standing.Pause();
            currentActive = CharacterActive::Die;
            break;
        case CharacterActive::Walking:
            if (currentActive == CharacterActive::Walking || !isAlive) return;
            standing.Pause();
            walking.Play();
            currentActive = CharacterActive::Walking;
            break;
        case CharacterActive::Idle:
            if (currentActive == CharacterActive::Idle || !isAlive) return;
            standing.Play();
            walking.Pause();
            currentActive = CharacterActive::Idle;
            break;
    }
}

// Each hit restarts the flash: the old fade is ended first, or it would go on painting over the
// fresh hit colour.
void Character::BodyHitColor() {
    hitTween_.Kill();
    for (auto* r : tinted_)
        if (r) r->color = hittedColor;
    engine::Engine* e = GetEngine();
    if (!e) return;
    // One tween fades every tinted part back to white.
    const engine::Color from = hittedColor;
    // Runs t from 0 to 1 in half a second, so after 0.25 seconds the parts are halfway to white.
    // The callback holds a plain this pointer, which is why the tween is linked to the node.
    hitTween_ = e->Tweens()
                    .To([] { return 0.f; },
                        [this, from](float t) {
                            const engine::Color c = engine::Lerp(from, engine::Color::White(), t);
                            for (auto* r : tinted_)
                                if (r) r->color = c;
                        },
                        1.f, 0.5f)
                    .SetEase(engine::Ease::Linear)
                    .SetLink(GetNode());
}

// The text is set before Play, which emits one piece at the fighter's position.
void Character::FloatFrom(engine::render::FloatingTextEmitter* emitter, const std::string& text) {
    if (!emitter) return;
    emitter->SetText(text);
    emitter->Play(GetNode().WorldPosition(), 1);
}

void Character::FloatSomeText(const std::string& text) {
    FloatFrom(DamageText, text);
}

// The task waits in the time system and not among the fighter's routines, so OnDisable does not
// cancel it. The weak reference makes it do nothing once the fighter is gone.
void Character::After(float seconds, std::function<void(Character&)> fn) {
    if (!timeSystem) timeSystem = GetSystem<ITimeSystem>();
    if (!timeSystem) return;
    engine::Weak<Character> self(this);
    timeSystem->AddDelayTask(seconds, [self, fn = std::move(fn)] {
        if (Character* c = self.Get()) fn(*c);
    });
}

// Shows the hit pose for 0.3 seconds; the power plays no part here. If the fighter dies within
// that time, the delayed Idle request ends in the dead branch of ChangePerform.
void Character::GetHitted(float /*hitPower*/) {
    if (!isAlive) return;
    ChangePerform(CharacterState::Hit);
    After(0.3f, [](Character& c) { c.ChangePerform(CharacterState::Idle); });
}

void Character::GetHitted(float hitPower, float /*damage*/) {
    GetHitted(hitPower);
}

// Feedback only: flash, floating text and event, with no change to HP. A critical hit of 12 floats
// "-12!".
void Character::Damaged1(float damage, DamageType damageType, bool isCrit) {
    BodyHitColor();
    std::string text = "-" + std::to_string(combat::Trunc(damage));
    if (isCrit) text += "!";
    int channel = 0;
    if (DamageText) DamageText->SetEmphasis(isCrit && damageType != DamageType::dodge);
    switch (damageType) {
        // The word is floated here because a dodge with no damage never reaches the text at the
        // end, which needs at least 1.
        case DamageType::dodge:
            if (DamageText) DamageText->SetChannel(3);
            FloatSomeText("闪避");
            text = "闪避";
            channel = 3;
            break;
        // Poison and burn ticks flash the body but float no number and send no FighterStruck;
        // PosionLoop reports its ticks through SomeoneBePosioned.
        case DamageType::posion_orgin:
        case DamageType::burn_orgin:
            return;
        case DamageType::trueDamage:
            channel = 2;
            break;
        default:
            break;
    }
    // Damage below 1 leaves just the flash, and a dodge never counts as a strike for listeners.
    if (damage >= 1) {
        if (DamageText) DamageText->SetChannel(channel);
        FloatSomeText(text);
        if (damageType != DamageType::dodge) SendEvent(FighterStruck{this, damage, isCrit});
    }
}

// Shows the healed amount and leaves currentHP alone. Amounts that come to 0 as a whole number
// show nothing.
void Character::RestoreHP(float hp) {
    const int whole = combat::Trunc(hp);
    if (isAlive && whole != 0) FloatFrom(HealText, "+" + std::to_string(whole));
}

// Here time counts repeats, not seconds: 3 gives three texts, the first at once and the others
// half a second apart, and the routine ends after 1.5 seconds.
engine::Routine Character::RestoreLoop(float count, float time) {
    for (int i = 0; static_cast<float>(i) < time; ++i) {
        RestoreHP(count);
        co_await engine::WaitSeconds{0.5};
    }
}

void Character::KeepRestoreHP(float count, float time) {
    if (IsActiveAndEnabled()) StartRoutine(RestoreLoop(count, time));
}

void Character::RestoreMP(float /*mp*/) {}
void Character::Attack(engine::Collider2D& /*collision*/) {}
void Character::AddATKOneBattle(float atk) {
    ATK += atk;
}
void Character::PlayerInit() {
    isAlive = true;
}

// The icons are children of the "Buff" node picked by position (0, 1, 3 and 5), so reordering
// those children would light the wrong ones. With canGetBuff off, the Init reset is skipped as
// well.
void Character::GetBuff(BuffType buffType, int num) {
    if (!canGetBuff) return;
    engine::Node* buffs = GetNode().Find("Buff");
    auto show = [buffs](std::size_t i) {
        if (buffs && buffs->Child(i)) buffs->Child(i)->SetActive(true);
    };
    switch (buffType) {
        // Clearing isPosioned is what ends PosionLoop at its next check. The stack count is not
        // touched here; InitCommon sets it to 0.
        case BuffType::Init:
            isPosioned = false;
            isBurnt = false;
            isSlience = false;
            if (buffs)
                for (auto& child : buffs->Children()) child->SetActive(false);
            break;
        case BuffType::Blind:
            show(0);
            break;
        case BuffType::Silence:
            isSlience = true;
            show(3);
            break;
        case BuffType::Posion:
            // Stacks add up: 5 and then 3 make 8. A running loop reads the count anew on each
            // tick, so more poison strengthens it without a second loop.
            posionCount += num;
            if (posionCountShowOut) posionCountShowOut->SetText(std::to_string(posionCount));
            if (!isPosioned) {
                isPosioned = true;
                // A loop that has not yet seen the end of the last poisoning carries on for this one.
                engine::Engine* e = GetEngine();
                const bool running = posionLoop_ != 0 && e && e->Routines().IsRunning(posionLoop_);
                if (!running && IsActiveAndEnabled()) posionLoop_ = StartRoutine(PosionLoop());
                show(5);
            }
            break;
        case BuffType::Blood:
            show(1);
            break;
        case BuffType::Burn:
        case BuffType::Weak:
        case BuffType::Sleep:
        case BuffType::PowerUP:
            break;
    }
}

// Ticks once a second, the first a second after poisoning, until the fighter dies or the buff is
// reset.
engine::Routine Character::PosionLoop() {
    co_await engine::WaitSeconds{1};
    while (isAlive && isPosioned) {
        // The value falls as stacks grow: 30 stacks give 2700 / 60 = 45 and 60 give 30. The added
        // 30 also keeps the divisor above 0 when there are no stacks.
        charactorProp._posionWeak = 2700.f / static_cast<float>(posionCount + 30);
        // Each stack costs a thousandth of maxHP, plus a flat 4: with maxHP 1000 and 10 stacks a
        // tick is 14.
        const float tick = maxHP * 0.001f * static_cast<float>(posionCount) + 4;
        if (!damageSystem) damageSystem = GetSystem<IDamageSystem>();
        if (!playerModel) playerModel = GetModel<IPlayerModel>();
        if (damageSystem)
            damageSystem->Damage(playerModel ? playerModel->Player.Get() : nullptr, this, tick,
                                 DamageType::posion_orgin, "毒");
        SendEvent(SomeoneBePosioned{this, posionCount, tick});
        co_await engine::WaitSeconds{1};
    }
    co_await engine::WaitFrame{};
    posionLoop_ = 0;
}

// Buffs go first, which hides their icons and lets the poison loop end. The recycle wait is a
// routine, so it starts only on an active fighter.
void Character::Die() {
    GetBuff(BuffType::Init, 0);
    currentHP.SetValue(0);
    isAlive = false;
    GetNode().SetLayerRecursively(layers::Dead);
    ChangeActive(CharacterActive::Die);
    ChangePerform(CharacterState::Die);
    if (IsActiveAndEnabled()) StartRoutine(RecycleLoop());
}

// The body stays for 15 seconds. Disabling the fighter earlier stops this wait, so it cannot send
// back a fighter that has already left.
engine::Routine Character::RecycleLoop() {
    co_await engine::WaitSeconds{15};
    ReturnToPool();
}

void Character::ReturnToPool() {
    engine::Engine* e = GetEngine();
    if (!e) return;
    auto& pool = e->Module<engine::ObjectPool>();
    // A fighter that was not taken from the pool is only switched off.
    if (pool.IsTaken(GetNode()))
        pool.Return(GetNode());
    else
        GetNode().SetActive(false);
}

// Sets the side from the root's own scale rather than flipping the present one, so calling it
// twice changes nothing more. Only the drawn parts are mirrored; the root and its floating texts
// are not.
void Character::TurnSide() {
    const float own = GetNode().LocalScale().x;
    SetScaleX(footCenter, -own);
    SetScaleX(die, -own);
}

// Relies on weaponID being set already.
void Character::SetAttackInfo(float range) {
    if (equipmentData)
        if (const EquipmentDataRow* w = equipmentData->GetValue(weaponID)) {
            rangeSkill = w->attackSkill;
            attackSpeed = w->attackSpeed;
            attacktime = w->attackTime;
        }
    if (engine::Node* area = GetNode().Find("Body/AttackArea"))
        if (auto* box = area->GetComponent<engine::BoxCollider2D>()) {
            // Moving the box forward by half its width puts its rear edge at the node: a range of
            // 0.9 centres it at 0.45 and covers 0 to 0.9.
            box->SetOffset({range * 0.5f, 0});
            box->SetSize({range, 0.9f});
        }
}

// Keeps the caller's properties whole, but only the ID and the side go into InitCommon. The
// outcome is kept in initFailed_, since nothing is returned.
void Character::Init(const CharactorProp& prop, CharacterType characterType, EnemyType /*enemyType*/) {
    if (!firstInit) {
        firstInit = true;
        FirstInit();
    }
    charactorProp = prop;
    initFailed_ = !InitCommon(prop.charactorID, characterType);
}

// Only ID and type count here; level, HP, attack and the other figures are ignored.
void Character::Init(int ID, CharacterType type, int /*level*/, EnemyType /*enemyType*/, float /*hp*/,
                     float /*atk*/, float /*def*/, float /*hitPowerRate*/, float /*weight*/) {
    if (!firstInit) {
        firstInit = true;
        FirstInit();
    }
    // A reused fighter must not keep the weakening of its last battle.
    charactorProp = CharactorProp{};
    charactorProp.charactorID = ID;
    initFailed_ = !InitCommon(ID, type);
}

// Readies a new or reused fighter for battle. Returns false if its look or weapon has no row,
// after handing the fighter back.
bool Character::InitCommon(int rowID, CharacterType characterType) {
    // A reused fighter may still be mirrored from its last side, so both parts face forward before
    // an enemy is turned.
    SetScaleX(footCenter, 1);
    SetScaleX(die, 1);
    if (characterType == CharacterType::enemy) {
        TurnSide();
        myCamp = WhichCamp::enemy;
    } else {
        myCamp = WhichCamp::friend_;
    }
    posionCount = 0;
    isAlive = true;
    isAttacking = false;
    attackRange = 0.8f;
    damageDesRate = 0;
    atkDamageCount = 0;
    GetBuff(BuffType::Init, 0);

    // Both rows are required: the look names the weapon, and range and attack type come from the
    // weapon's row.
    const EnemyDataRow* row = enemyData ? enemyData->GetValue(rowID) : nullptr;
    const EquipmentDataRow* w = row && equipmentData ? equipmentData->GetValue(row->Weapon) : nullptr;
    if (!row || !w) {
        engine::log::Error("fighter \"" + GetNode().Name() + "\": no table row for look " +
                           std::to_string(rowID) +
                           (row ? " (weapon " + std::to_string(row->Weapon) + ")" : std::string()) +
                           "; it goes back to the pool");
        isAlive = false;
        ReturnToPool();
        return false;
    }
    PerformUpdate(row->Weapon, row->Aromr, rowID);
    // PerformUpdate can return before it stores the weapon, for instance without the inventory
    // table, and SetAttackInfo below needs it.
    weaponID = row->Weapon;
    // Replaces the 0.8 set above; a weapon range of 1.5 becomes 1.6.
    attackRange = w->attackRange + 0.1f;
    if (w->attackType == 0)
        isRange = false;
    else if (w->attackType == 1)
        isRange = true;
    SetAttackInfo(attackRange);
    GetNode().SetActive(true);
    return true;
}

// A stopped poison loop never reaches its own last line, so its handle is cleared here and the
// next poisoning can start a new loop.
void Character::OnDisable() {
    StopAllRoutines();
    posionLoop_ = 0;
}

}  // namespace tarnwick
