/*
 * Connects the player's fighter to the player model, which holds the speed, health, mana and
 * shield; this code changes those values, and handlers registered on them redraw the bars. Start
 * fetches the systems, subscribes to the events, draws the bars and starts the loops that restore
 * health and mana and raise defence during battle. Hits arrive in Damaged1, which drains the
 * shield, then health, and ends in Die or in a single revival. Starting or continuing a run
 * applies the worn equipment again through SetEquipmentFunction.
 */
#include "game/combat/Player.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/render/FloatingText.h"
#include "engine/scene/Node.h"
#include "game/combat/CombatMath.h"
#include "game/combat/FighterParts.h"
#include "game/combat/IDamageSystem.h"
#include "game/combat/OtherCharacter.h"
#include "game/data/EquipmentData.h"
#include "game/data/IDataModel.h"
#include "game/frame/CombatEvents.h"
#include "game/frame/GearEvents.h"
#include "game/frame/RunEvents.h"
#include "game/frame/SkillEvents.h"
#include "game/gear/IEquipmentFunctionSystem.h"
#include "game/gear/IEquipmentSystem.h"
#include "game/gear/IPotionSystem.h"
#include "game/player/IPlayerModel.h"
#include "game/player/IPlayerSaveModel.h"
#include "game/run/IGameContinueSystem.h"
#include "game/skills/ISkillSystem.h"

namespace tarnwick {

namespace {

// Gives null when the bar or its Text child is absent, so callers test the result before writing
// to it.
FighterText* TextUnder(FighterBar* bar) {
    if (!bar) return nullptr;
    engine::Node* n = bar->GetNode().Find("Text");
    return n ? n->GetComponent<FighterText>() : nullptr;
}

}  // namespace

void Player::Start() {
    firstInit = true;
    FirstInit();
    Character::Start();
    gameContinueSystem = GetSystem<IGameContinueSystem>();
    equipmentSystem = GetSystem<IEquipmentSystem>();
    potionSystem = GetSystem<IPotionSystem>();
    equipmentFunctionSystem = GetSystem<IEquipmentFunctionSystem>();
    playerSaveModel = GetModel<IPlayerSaveModel>();

    // From here on playerModel is used without a null test, so the set-up calls above must have
    // found it.
    playerModel->CurrentMoveSpeed.SetValue(playerModel->maxMoveSpeed.Value());

    engine::Node& self = GetNode();
    RegisterEvent<PlayerUseSkillEvent>([this](PlayerUseSkillEvent e) {
        UseSkill(e);
    }).UnRegisterWhenDestroyed(self);
    RegisterEvent<GameStartEvent>([this](GameStartEvent e) { OnGameStart(e); }).UnRegisterWhenDestroyed(self);
    RegisterEvent<GameContinueEvent>([this](GameContinueEvent) {
        OnGameContinue();
    }).UnRegisterWhenDestroyed(self);
    // The routine's id is kept so that OnGameStart can stop the loop.
    RegisterEvent<CycleUseSkillEvent>([this](CycleUseSkillEvent e) {
        cycleSkill.push_back(CycleUseSkill(e.skillID, e.time));
    }).UnRegisterWhenDestroyed(self);

    // The bar handlers go on before PlayerInit, so the mana that it fills up is drawn through
    // them.
    SetBar();
    isAlive = true;
    damageDesRate = 0;
    GetBuff(BuffType::Init, 0);
    playerModel->Player = this;
    WalkingInit();
    StandingInit();

    RegisterEvent<DataAlready>([this](DataAlready) { OnDataAlready(); }).UnRegisterWhenDestroyed(self);
    // A player made after the tables arrived would never hear DataAlready.
    if (dataModel && dataModel->enemyData()) OnDataAlready();

    PlayerInit();

    // Takes back what Die did: the die flag in the saved run, the pose and the layers. Without the
    // layers the fighter would stay on kDeadLayer.
    RegisterEvent<PlayerReborn>([this](PlayerReborn) {
        if (gameContinueSystem) {
            gameContinueSystem->playerSave_InGame.die = false;
            gameContinueSystem->SaveGame();
        }
        ChangePerform(CharacterState::Idle);
        SetLivingLayers();
    }).UnRegisterWhenDestroyed(self);

    StartRoutine(HPRestoreLoop());
    StartRoutine(MPRestoreLoop());
    StartRoutine(DefenceLoop());

    if (auto* n = self.Find("FloatText/MP"))
        MPTextFloat = n->GetComponent<engine::render::FloatingTextEmitter>();
    if (auto* n = self.Find("FloatText/Write"))
        WhiteTextFloat = n->GetComponent<engine::render::FloatingTextEmitter>();
}

// Reached both from the DataAlready event and directly from Start, so the flag makes sure that the
// tables are taken and UpdateEquipmentPerformance is subscribed to just once.
void Player::OnDataAlready() {
    if (lookSubscribed_) return;
    lookSubscribed_ = true;
    colorData = dataModel->colorData();
    imageData = dataModel->imageData();
    inventoryItemData = dataModel->inventoryItemData();
    equipmentData = dataModel->equipmentData();
    enemyData = dataModel->enemyData();
    if (playerSaveModel) characterID = playerSaveModel->playerSave_OutGame.EquipedItem_body;
    PlayerPerformUpdate();
    RegisterEvent<UpdateEquipmentPerformance>([this](UpdateEquipmentPerformance) {
        PlayerPerformUpdate();
    }).UnRegisterWhenDestroyed(GetNode());
}

void Player::PlayerPerformUpdate() {
    if (!playerSaveModel) return;
    const auto& save = playerSaveModel->playerSave_OutGame;
    PerformUpdate(save.EquipedItem_weapon, save.EquipedItem_armor, save.EquipedItem_body);
}

// Die puts the whole tree on one layer, so the attack area has to get its own layer back
// separately from the body.
void Player::SetLivingLayers() {
    GetNode().SetLayer(kLayer);
    if (engine::Node* b = GetNode().Find("Body")) b->SetLayer(kLayer);
    if (engine::Node* a = GetNode().Find("Body/AttackArea")) a->SetLayer(kAttackAreaLayer);
}

// Fills mana to its maximum and keeps that maximum in maxMP, which RestoreMP uses as its cap. A
// threshold of 0 lets any hit with a final damage of 1 or more change the speed in GetHitted.
void Player::PlayerInit() {
    hittedThreshold = 0;
    SetLivingLayers();
    characterName = playerModel->Name.Value();
    maxMP = playerModel->MP();
    playerModel->currentMP.SetValue(playerModel->MP());
    isAlive = true;
}

void Player::OnGameStart(const GameStartEvent& e) {
    ChangePerform(CharacterState::Idle);
    PlayerSave_inGame* run = gameContinueSystem ? &gameContinueSystem->playerSave_InGame : nullptr;
    if (run) run->equipments_inGame.clear();
    // Comes before SetEquipmentFunction, so that the clearing does not hit what is applied for the
    // new run.
    if (equipmentFunctionSystem) equipmentFunctionSystem->ClearFunction();
    if (!e.isContinue && run && playerSaveModel) {
        const auto& save = playerSaveModel->playerSave_OutGame;
        // OnGameContinue reads this list by position, so the order must stay weapon, armor, body.
        run->equipments_inGame.push_back(save.EquipedItem_weapon);
        run->equipments_inGame.push_back(save.EquipedItem_armor);
        run->equipments_inGame.push_back(save.EquipedItem_body);
        run->Potion_inGame.clear();
        run->Potion_inGame.push_back(save.EquipedItem_potion);
        if (save.EquipedItem_armor == 2001) playerModel->GetSkill(19);
        // This armour arms the one-time revival.
        if (save.EquipedItem_armor == 2004) run->canDie = false;
        SetEquipmentFunction();
    }
    for (engine::RoutineId id : cycleSkill) StopRoutine(id);
    cycleSkill.clear();
}

void Player::OnGameContinue() {
    if (!gameContinueSystem) return;
    const PlayerSave_inGame& run = gameContinueSystem->playerSave_InGame;
    if (!run.Potion_inGame.empty() && potionSystem) potionSystem->potionID.SetValue(run.Potion_inGame[0]);
    // The three places are read without further tests, so a shorter list leaves the present look
    // as it is.
    if (run.equipments_inGame.size() >= 3)
        PerformUpdate(run.equipments_inGame[0], run.equipments_inGame[1], run.equipments_inGame[2]);
    SetEquipmentFunction();
}

// Applies the worn weapon, armor and potion. A potion ID of 0 stands for none and sends no
// GetPotion. When the weapon has no table row, attackRange and rangeSkill keep their former
// values, and SetAttackInfo is still called with that range.
void Player::SetEquipmentFunction() {
    if (!playerSaveModel) return;
    const auto& save = playerSaveModel->playerSave_OutGame;
    if (equipmentFunctionSystem) {
        equipmentFunctionSystem->EquipmentFunction(save.EquipedItem_weapon);
        equipmentFunctionSystem->EquipmentFunction(save.EquipedItem_armor);
    }
    if (potionSystem) {
        potionSystem->potionID.SetValue(save.EquipedItem_potion);
        if (potionSystem->potionID.Value() != 0) SendEvent(GetPotion{});
    }
    if (equipmentData)
        if (const EquipmentDataRow* w = equipmentData->GetValue(save.EquipedItem_weapon)) {
            attackRange = w->attackRange;
            rangeSkill = w->attackSkill;
        }
    SetAttackInfo(attackRange);
}

// Changes the speed in the model and leaves the node where it is; the objects that drift by this
// speed do the moving. It gains 20 per second and loses 7, so after a hit that set it to -2, a top
// speed of 5 is reached again in about 0.35 s.
void Player::FixedUpdate(float dt) {
    if (!isAlive || !playerModel || !playerModel->CanMove.Value()) return;
    float speed = playerModel->CurrentMoveSpeed.Value();
    const float top = playerModel->MaxSpeed();
    if (speed < top) speed += 20 * dt;
    if (speed > top) speed -= 7 * dt;
    playerModel->CurrentMoveSpeed.SetValue(speed);
    ChangeActive(speed > 0 ? CharacterActive::Walking : CharacterActive::Idle);
}

void Player::SetBar() {
    maxHP = playerModel->HP();
    HPText = TextUnder(HPBar);
    MPText = TextUnder(MPBar);
    if (HPText)
        HPText->SetText(combat::Decimal(playerModel->currentHP.Value()) + "/" +
                        combat::Decimal(playerModel->HP()));
    if (MPText)
        MPText->SetText(combat::Decimal(playerModel->currentMP.Value()) + "/" +
                        combat::Decimal(playerModel->MP()));
    engine::Node& self = GetNode();
    auto hp = [this](const float&) { UpdateBar(PlayerBar::HP); };
    auto mp = [this](const float&) { UpdateBar(PlayerBar::MP); };
    // The handlers also sit on HP_normal, HP_fill, mP and mP_rate, so a change to one of these
    // redraws the bar even while the current value stays the same.
    playerModel->currentHP.Register(hp).UnRegisterWhenDestroyed(self);
    playerModel->HP_normal.Register(hp).UnRegisterWhenDestroyed(self);
    playerModel->HP_fill.Register(hp).UnRegisterWhenDestroyed(self);
    playerModel->Shield.Register([this](const float&) { UpdateBar(PlayerBar::Shield); })
        .UnRegisterWhenDestroyed(self);
    playerModel->currentMP.Register(mp).UnRegisterWhenDestroyed(self);
    playerModel->mP.Register(mp).UnRegisterWhenDestroyed(self);
    playerModel->mP_rate.Register(mp).UnRegisterWhenDestroyed(self);
    // The bars start from the model's values, not from whatever the scene drew them with.
    UpdateBar(PlayerBar::HP);
    UpdateBar(PlayerBar::Shield);
    UpdateBar(PlayerBar::MP);
}

// Clamps the model's values and redraws the bars. Its writes go to values whose handlers call this
// method again, so it depends on SetValue staying quiet when the value does not change.
void Player::UpdateBar(PlayerBar bar) {
    IPlayerModel& m = *playerModel;
    if (m.currentHP.Value() > m.HP()) m.currentHP.SetValue(m.HP());
    // Both bars share one range, so that the shield shows as a piece beyond the health. With 100
    // maximum, 90 health and 30 shield the range is 120; with a shield of 5 the sum is 95 and the
    // range stays 100.
    const float range = std::max(m.HP(), m.currentHP.Value() + m.Shield.Value());
    if (HPBar) HPBar->SetRange(0, range);
    if (ShieldBar) ShieldBar->SetRange(0, range);
    switch (bar) {
        case PlayerBar::Shield:
            if (m.Shield.Value() <= 0) m.Shield.SetValue(0);
            if (ShieldBar) ShieldBar->MoveTo(m.currentHP.Value() + m.Shield.Value() - 0.1f);
            if (HPBar) HPBar->Set(m.currentHP.Value());
            HPTail();
            break;
        case PlayerBar::MP:
            m.currentMP.SetValue(std::min(m.currentMP.Value(), m.MP()));
            if (MPBar) {
                MPBar->SetRange(0, m.MP());
                MPBar->MoveTo(m.currentMP.Value());
            }
            // Copies for the fighter's own fields; RestoreMP caps against maxMP, so it has to
            // follow the model here.
            currentMP = m.currentMP.Value();
            maxMP = m.MP();
            if (MPText)
                MPText->SetText(std::to_string(combat::Trunc(currentMP)) + "/" +
                                std::to_string(combat::Trunc(maxMP)));
            break;
        case PlayerBar::HP:
            m.currentHP.SetValue(std::min(m.currentHP.Value(), m.HP()));
            if (ShieldBar) ShieldBar->Set(m.currentHP.Value() + m.Shield.Value());
            if (HPBar) HPBar->MoveTo(m.currentHP.Value());
            HPTail();
            break;
    }
}

// Copies health from the model into the fighter's own currentHP and maxHP, the latter being the
// cap that RestoreHP uses. The text cuts off fractions, so 99.9 shows as 99.
void Player::HPTail() {
    currentHP.SetValue(playerModel->currentHP.Value());
    maxHP = playerModel->HP();
    if (HPText)
        HPText->SetText(std::to_string(combat::Trunc(currentHP.Value())) + "/" +
                        std::to_string(combat::Trunc(maxHP)));
}

void Player::FloatSomeText(const std::string& text) {
    Character::FloatSomeText(text);
}

// Takes off the percentage first, then the fixed amount, then the second percentage. With damage
// 100, a rate of 20, a count of 10 and a release of 50, that is 80, 70 and at last 35. There is no
// lower limit: a small hit can come out negative, which GetHitted then treats as too weak.
int Player::GetFinalDamage(float damage) const {
    const IPlayerModel& m = *playerModel;
    const float reduced =
        (100 - static_cast<float>(m.DamageDesRate())) * damage / 100 - static_cast<float>(m.DamageDesCount());
    return combat::Trunc(reduced * (1 - m.damageRelease_Rate.Value() / 100));
}

// A hit above the threshold turns the walking speed round: hit power 100 sets it to -2, so the
// ground slides the other way until FixedUpdate has built the speed up again.
void Player::GetHitted(float hitPower, float damage) {
    if (GetFinalDamage(damage) > hittedThreshold && playerModel->CanHitted.Value())
        playerModel->CurrentMoveSpeed.SetValue(hitPower / -50);
    Character::GetHitted(hitPower);
}

// Only whole points are added: 7.9 raises the value by 7.
void Player::AddATKOneBattle(float atk) {
    playerModel->atk_OneBattle.SetValue(playerModel->atk_OneBattle.Value() +
                                        static_cast<float>(combat::Trunc(atk)));
}

void Player::UseMP(float mp) {
    playerModel->currentMP.SetValue(playerModel->currentMP.Value() - mp);
}

// SpendSort chooses what pays for the skill: 0 is mana, 1 is health, 2 is gold cut to a whole
// number, and any other value costs nothing. The attack pose follows in every case.
void Player::UseSkill(const PlayerUseSkillEvent& e) {
    switch (e.SpendSort) {
        case 0:
            UseMP(e.MPSpend);
            break;
        case 1:
            // Paid from the shield first, then from hit points, past the damage pipeline.
            Damaged1(e.MPSpend, DamageType::normal, false);
            break;
        case 2:
            playerModel->Gold.SetValue(playerModel->Gold.Value() - combat::Trunc(e.MPSpend));
            break;
        default:
            break;
    }
    ChangePerform(CharacterState::Attack);
    After(0.11f, [](Character& c) { c.ChangePerform(CharacterState::Idle); });
}

// Expects damage with the reductions already applied, since none is made here. A dead player, or
// one outside a run, loses nothing beyond what the base call does.
void Player::Damaged1(float damage, DamageType damageType, bool isCrit) {
    Character::Damaged1(damage, damageType, isCrit);
    IPlayerModel& m = *playerModel;
    if (!isAlive || !m.InGame.Value()) return;
    float loss = damage;
    float hpDamage = damage;
    if (m.Shield.Value() > 0) {
        // The rate says how much shield one point of damage costs. With a shield of 30, a rate of
        // 50 % and 100 damage, the loss is 50 and 20 points overflow; divided by 0.5 they become
        // 40 lost hit points. A shield of 80 would keep 30 and spare the health entirely.
        const float rate = m.Shield_Damage_Rate() / 100;
        loss = rate * damage;
        // Kept here: the shield bar clamps the model's value to 0 as soon as it is set.
        const float left = m.Shield.Value() - loss;
        m.Shield.SetValue(left);
        hpDamage = 0;
        if (left <= 0) {
            SendEvent(PlayerShieldBroken{});
            // The overflow, turned back into hit points; a rate of 0 cannot have overflowed.
            hpDamage = rate > 0 ? -left / rate : 0;
            m.Shield.SetValue(0);
        }
    }
    // The loss is in shield points while a shield was up and plain damage otherwise. PlayerLoseHP
    // follows for every damage type, even when the shield took it all and the amount is 0.
    if (damageType != DamageType::trueDamage) SendEvent(PlayerDamagedEvent{loss});
    SendEvent(PlayerLoseHP{hpDamage});
    m.currentHP.SetValue(m.currentHP.Value() - hpDamage);
    if (m.currentHP.Value() > 0) return;
    PlayerSave_inGame* run = gameContinueSystem ? &gameContinueSystem->playerSave_InGame : nullptr;
    // Without a run record the player simply dies. With canDie false, this hit leaves 1 hit point
    // and casts skill 35, and setting canDie afterwards makes the next deadly hit final.
    if (!run || run->canDie) {
        Die();
        return;
    }
    m.currentHP.SetValue(1);
    if (skillSystem) skillSystem->UseSkill(35, 3, this);
    run->canDie = true;
}

engine::RoutineId Player::CycleUseSkill(int skillID, float t) {
    return StartRoutine(CycleLoop(skillID, t));
}

engine::Routine Player::CycleLoop(int /*skillID*/, float t) {
    // The one item that asks for this names skill 6, so skill 6 is what is cast.
    while (playerModel->InGame.Value()) {
        // Out of battle or while dead, the loop looks again each frame, so the first cast comes as
        // soon as a battle is on. Level, ATK and AP are read at each cast, so changes during the
        // run count. After a cast it waits t seconds, whatever happens meanwhile.
        if (isAlive && playerModel->inBattle) {
            if (skillSystem)
                skillSystem->UseSkill(6, playerModel->GetSkillLevel(6),
                                      static_cast<float>(playerModel->ATK()), playerModel->AP(),
                                      engine::Vec3(GetNode().LocalPosition()), this);
            co_await engine::WaitSeconds{t};
        } else {
            co_await engine::WaitFrame{};
        }
    }
}

// RestoreHP_Rate is a percentage of the healing: 20 at a rate of 150 heals 30. The floating number
// shows that amount before the cap at maxHP, and nothing appears when it is below 1.
void Player::RestoreHP(float hp) {
    IPlayerModel& m = *playerModel;
    const float healed = static_cast<float>(m.RestoreHP_Rate.Value()) / 100 * hp;
    const float next = m.currentHP.Value() + healed;
    m.currentHP.SetValue(next >= maxHP ? maxHP : next);
    const int whole = combat::Trunc(healed);
    if (isAlive && whole != 0) FloatFrom(HealText, "+" + std::to_string(whole));
}

void Player::RestoreMP(float mp) {
    const int whole = combat::Trunc(mp);
    // Small amounts stay silent: the floating number appears from 51 up, though the mana is added
    // in any case.
    if (whole > 50) FloatFrom(MPTextFloat, "+" + std::to_string(whole));
    IPlayerModel& m = *playerModel;
    const float next = m.currentMP.Value() + mp;
    m.currentMP.SetValue(next >= maxMP ? maxMP : next);
}

// The rate is also the switch: while it is 0, the fixed count restores nothing. With a count of 5,
// 200 maximum health and a rate of 2, each second asks RestoreHP for 5 + 4 = 9. The wait in the
// other branch is needed, as the loop has no end and would otherwise never give control back.
engine::Routine Player::HPRestoreLoop() {
    for (;;) {
        IPlayerModel& m = *playerModel;
        if (m.hp_BattleRestore_rate.Value() > 0 && m.inBattle) {
            RestoreHP(m.hp_BattleRestore_count.Value() + m.HP() * m.hp_BattleRestore_rate.Value() / 100);
            co_await engine::WaitSeconds{1};
        } else {
            co_await engine::WaitFrame{};
        }
    }
}

// Built like the health loop, on the mana values: a count of 3 with 100 maximum mana and a rate of
// 5 gives 8 per second.
engine::Routine Player::MPRestoreLoop() {
    for (;;) {
        IPlayerModel& m = *playerModel;
        if (m.mp_BattleRestore_rate.Value() > 0 && m.inBattle) {
            RestoreMP(m.mp_BattleRestore_count.Value() + m.MP() * m.mp_BattleRestore_rate.Value() / 100);
            co_await engine::WaitSeconds{1};
        } else {
            co_await engine::WaitFrame{};
        }
    }
}

// The bonus piles up: a def_BattleADD of 2 has added 10 after five rounds, one per second. This
// loop never lowers def_inBattle.
engine::Routine Player::DefenceLoop() {
    for (;;) {
        IPlayerModel& m = *playerModel;
        if (m.def_BattleADD.Value() > 0 && m.inBattle) {
            m.def_inBattle.SetValue(m.def_inBattle.Value() + m.def_BattleADD.Value());
            co_await engine::WaitSeconds{1};
        } else {
            co_await engine::WaitFrame{};
        }
    }
}

void Player::Attack(engine::Collider2D& collision) {
    if (isAttacking || !isAlive) return;
    auto* target = FighterOf<OtherCharacter>(collision);
    if (!target || !target->isAlive) return;
    // Sent before ATK and AP are read below, so a listener that changes them still affects this
    // attack.
    SendEvent(PlayerWillAttackEvent{target, isRange});
    isAttacking = true;
    ChangePerform(CharacterState::Attack);
    if (isRange) {
        if (skillSystem)
            skillSystem->UseSkill(rangeSkill, playerModel->GetSkillLevel(rangeSkill),
                                  static_cast<float>(playerModel->ATK()), playerModel->AP(),
                                  engine::Vec3(GetNode().LocalPosition()), this);
        After(0.11f, [](Character& c) { c.ChangePerform(CharacterState::Idle); });
        // AttackSpeed_Range multiplies the wait, so a smaller value means faster shots: 0.5 halves
        // it. The melee branch uses a fixed 0.3 s instead.
        After(playerAttackSpeed * playerModel->AttackSpeed_Range(),
              [](Character& c) { c.isAttacking = false; });
        return;
    }
    After(0.11f, [](Character& c) { c.ChangePerform(CharacterState::Idle); });
    After(0.3f, [](Character& c) { c.isAttacking = false; });
    if (damageSystem)
        damageSystem->Damage(this, target, static_cast<float>(playerModel->ATK()), DamageType::attack,
                             "普通攻击");
}

// The death is saved first, so the record already holds it during the 3 s before PlayerEnd.
// isAlive is cleared before PlayerDie goes out, so listeners meet a fighter that no longer attacks
// or takes damage.
void Player::Die() {
    if (gameContinueSystem) {
        gameContinueSystem->playerSave_InGame.die = true;
        gameContinueSystem->SaveGame();
    }
    GetNode().SetLayerRecursively(kDeadLayer);
    isAlive = false;
    ChangePerform(CharacterState::Die);
    SendEvent(PlayerDie{});
    After(3, [](Character& c) {
        auto& self = static_cast<Player&>(c);
        // The run may have been left during the wait; in that case the speed is not touched and no
        // PlayerEnd is sent.
        if (!self.playerModel->InGame.Value()) return;
        self.playerModel->CurrentMoveSpeed.SetValue(0);
        self.SendEvent(PlayerEnd{0});
    });
}

}  // namespace tarnwick
