/*
 * Shows the player's stats and the run's blessings and omens on a strip of pages that slides
 * sideways. Init must run first: it finds the nodes, fetches the model, save and tables, and
 * registers the listeners. Stat lines are then rewritten by UpdateInfo when a watched stat changes
 * on a visible panel, when the panel is enabled and when a battle ends. The two upgrade texts are
 * rebuilt whole from the run's save, at Init and on their own events.
 */
#include "game/ui/PropPanel.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/combat/Player.h"
#include "game/data/EnemyUpgradeData.h"
#include "game/data/IDataModel.h"
#include "game/data/RuleIds.h"
#include "game/data/UpgradeData.h"
#include "game/frame/CombatEvents.h"
#include "game/frame/RunEvents.h"
#include "game/player/IPlayerModel.h"
#include "game/run/IGameContinueSystem.h"
#include "game/ui/PanelText.h"

namespace tarnwick {

namespace {

using paneltext::propDes;
using paneltext::propDes_2;

engine::ui::Text* TextOf(engine::Node* n) {
    return n ? n->GetComponent<engine::ui::Text>() : nullptr;
}

// The skill-cooldown line turns haste c into the share of the cool-down it removes.
float CoolDownShare(float c) {
    // Haste 50 gives 50 / 1.5 = 33.3 and haste 100 gives 100 / 2 = 50, so each further point of
    // haste removes less.
    return c / (c / 100 + 1);
}

}  // namespace

void PropPanel::Init() {
    // A second call would register each listener again.
    if (init_) return;
    init_ = true;
    engine::Node& self = GetNode();
    engine::Node* change = self.FindChild("ChangeButton");
    propPage = TextOf(self.Find("ChangeButton/Page"));
    if (propPage) propPage->SetText("(1/4)");
    if (auto* b = change ? change->GetComponent<engine::ui::Button>() : nullptr)
        b->onClick.AddListener([this] { NextPage(); });

    // The model, save system and tables may each be null; the methods that use them check and
    // leave their text empty or with its heading alone.
    player_ = GetModel<IPlayerModel>();
    runSave_ = GetSystem<IGameContinueSystem>();
    if (auto* data = GetModel<IDataModel>()) {
        enemyUpgradeData_ = data->enemyUpgradeData();
        upgradeData_ = data->upgradeData();
    }
    for (int i = 0; i < kLines; ++i) {
        const std::string page = i < 12 ? "Background/Prop/PropPanel" : "Background/Prop/PropPanel (1)";
        const std::string line = page + "/Des (" + std::to_string(i % 12) + ")";
        gameObjects[static_cast<std::size_t>(i)] = self.Find(line);
        describes[static_cast<std::size_t>(i)] = self.Find(line + "/Text (TMP)");
    }
    playerUpgrades = TextOf(self.Find("Background/Prop/PropPanel (2)/Des"));
    enemyUpgrades = TextOf(self.Find("Background/Prop/PropPanel (3)/Des"));

    // The listeners capture this, so each one is tied to the node's life and is removed when the
    // node is destroyed.
    RegisterEvent<BackToHomeEvent>([this](BackToHomeEvent) {
        GetNode().SetActive(false);
    }).UnRegisterWhenDestroyed(self);
    RegisterEvent<EnemyUpgradeEvent>([this](EnemyUpgradeEvent) {
        UpdateEnemyUpgradeDes();
    }).UnRegisterWhenDestroyed(self);
    // A continued run can come with upgrades already in its save, so both upgrade texts are
    // rebuilt.
    RegisterEvent<GameContinueEvent>([this](GameContinueEvent) {
        UpdatePlayerUpgradeDes();
    }).UnRegisterWhenDestroyed(self);
    RegisterEvent<GameContinueEvent>([this](GameContinueEvent) {
        UpdateEnemyUpgradeDes();
    }).UnRegisterWhenDestroyed(self);
    RegisterEvent<PlayerUpgradeEvent>([this](PlayerUpgradeEvent) {
        UpdatePlayerUpgradeDes();
    }).UnRegisterWhenDestroyed(self);
    // The move speed line depends on inBattle, which WatchStats does not watch, so the end of a
    // battle rewrites the lines itself, even while the panel is hidden.
    RegisterEvent<BattleEndEvent>([this](BattleEndEvent) { UpdateInfo(); }).UnRegisterWhenDestroyed(self);
    WatchStats();
    // OnEnable refreshes only the stat lines, so the upgrade texts need their first content here.
    UpdatePlayerUpgradeDes();
    UpdateEnemyUpgradeDes();
}

void PropPanel::WatchStats() {
    if (!player_) return;
    engine::Node& self = GetNode();
    // Hidden lines are rewritten when the panel is shown, so a change while hidden costs nothing.
    auto watch = [this, &self](auto&... values) {
        (values
             .Register([this](const auto&) {
                 if (GetNode().ActiveInHierarchy()) UpdateInfo();
             })
             .UnRegisterWhenDestroyed(self),
         ...);
    };
    IPlayerModel& p = *player_;
    // A stat that LineText reads must be listed here, or its change alone will not refresh an open
    // panel.
    watch(p.def, p.def_BattleADD, p.def_inBattle, p.dodge, p.dodge_inBattle, p.attackDamage_Rate,
          p.attackDamage_Rate_OneBattle, p.ap_Rate, p.ap_Rate_inBattle, p.attackSpeed_Range,
          p.attackSpeed_Range_OneBattle, p.posionPower, p.BurnAPRate, p.BurnDamageRate, p.burnTime,
          p.burnTime_oneBattle, p.PosionTime, p.atk, p.atk_OneBattle, p.atk_Rate, p.atk_Rate_OneBattle, p.ap,
          p.ap_OneBattle, p.hpTurnAP_rate, p.critRate, p.critRate_OneBattle, p.critDamage_OneBattle,
          p.critDamage_OneBattle, p.critRate_OneAttack, p.SkillDamageRate, p.critDamage, p.cDDecrease,
          p.cDDecrease_OneBattle, p.cDDecrease_Rest, p.steal, p.steal_OneBattle, p.steal_OneAttack,
          p.steal_OnLowHealth, p.mPSpendDecrease_OneSkill, p.mPSpendDecrease_OneBattle, p.mPSpendDecrease,
          p.damageDesRate, p.damageDesRate_OneBattle, p.damageDesRate_OneHitted, p.damageDesCount,
          p.damageDesCount_OneBattle, p.damageDesCount_OneHitted, p.HP_fill, p.HP_normal, p.mP,
          p.mP_oneBattle, p.maxMoveSpeed, p.maxMoveSpeed_EveryBattle, p.maxMoveSpeed_OneAttack,
          p.maxMoveSpeed_OneBattle, p.shield_Damage_Rate, p.shield_Damage_Rate_oneBattle);
}

void PropPanel::OnEnable() {
    // The node can be enabled before Init has found the lines and the model.
    if (!init_) return;
    // Catches up on the stat changes skipped while the panel was hidden.
    UpdateInfo();
    GetNode().SetAsLastSibling();
}

void PropPanel::NextPage() {
    // The last page wraps back to the first. page counts from 0, the label from 1.
    page = page == kPages - 1 ? 0 : page + 1;
    if (propPage) propPage->SetText("(" + std::to_string(page + 1) + "/4)");
    if (engine::Node* strip = GetNode().Find("Background/Prop"); strip && GetEngine())
        GetEngine()
            ->Tweens()
            .AnchorPosX(*strip, static_cast<float>(page) * -kPageWidth, 0.3f)
            .SetUpdate(true);
}

std::string PropPanel::LineText(int line) const {
    if (!player_) return {};
    const IPlayerModel& p = *player_;
    // In most lines the getter gives the current total and the stored value is the base, so the
    // coloured difference shows what is added or lost on top.
    switch (line) {
        case 0:
            return propDes("攻击力", static_cast<float>(p.ATK()), static_cast<float>(p.atk.Value()));
        case 1:
            return propDes("护甲", p.DEF(), p.def.Value());
        case 2:
            return propDes_2("暴击率", p.CritRate(), p.critRate.Value(), 0);
        case 3:
            return propDes_2("爆伤", static_cast<float>(p.CritDamage()),
                             static_cast<float>(p.critDamage.Value()), 0);
        case 4:
            return propDes_2("吸血", p.Steal(), p.steal.Value(), 0);
        case 5:
            return propDes("生命值", p.HP(), p.HP_normal.Value());
        case 6:
            return propDes("法力值", p.MP(), p.mP.Value());
        case 7:
            return propDes("法伤", p.AP(), p.ap.Value());
        case 8:
            // Both sides are converted before they are compared: haste 100 over a base of 50 shows
            // 50 with (+16.7), not (+50).
            return propDes_2("技能冷却", CoolDownShare(p.CDDecrease()), CoolDownShare(p.cDDecrease.Value()),
                             0);
        case 9:
            return propDes("伤害减少", static_cast<float>(p.DamageDesCount()),
                           static_cast<float>(p.damageDesCount.Value()));
        case 10:
            return propDes_2("伤害减免", static_cast<float>(p.DamageDesRate()),
                             static_cast<float>(p.damageDesRate.Value()), 0);
        case 11:
            return propDes_2("闪避率", p.Dodge(), p.dodge.Value(), 0);
        case 12:
            return propDes("消耗减少", p.MPSpendDecrease(), p.mPSpendDecrease.Value());
        case 13:
            // These rates count from 100, so only the part above it is shown: 120 over a base of
            // 110 reads 20 with (+10).
            return propDes_2("攻击加成", p.AttackDamage_Rate() - 100, p.attackDamage_Rate.Value() - 100, 0);
        case 14:
            return propDes_2("法术加成", p.AP_rate() - 100, p.ap_Rate.Value() - 100, 0);
        case 15: {
            // Without a fighter the speed is 0 and the line shows 0 with no difference.
            const Player* fighter = p.Player.Get();
            const float speed = fighter ? fighter->attackSpeed : 0.f;
            // The stored range is a percentage on top of 100, turned into a factor here: 25 at
            // speed 2 gives 2 * 125 / 100 = 2.5.
            return propDes_2("攻速", speed * p.AttackSpeed_Range(),
                             speed * (p.attackSpeed_Range.Value() + 100) / 100, 1);
        }
        case 16:
            return propDes("技能急速", p.CDDecrease(), p.cDDecrease.Value());
        case 17: {
            // The base is the power over an interval of 1: posionPower 30 gives 3, and a
            // PosionTime of 0.5 makes the total 6.
            const float power = static_cast<float>(p.posionPower.Value()) / 10;
            return propDes_2("毒性伤害", power / p.PosionTime.Value(), power, 2);
        }
        case 18: {
            // AP 100 at a BurnAPRate of 50 gives 50 + 15 = 65, kept whole by a BurnDamageRate of
            // 100. Both sides share this figure, so the difference shows only the change of
            // interval: 0.5 against 1 reads 130 with (+65).
            const float perBurn = (p.AP() * p.BurnAPRate.Value() / 100 + 15) * p.BurnDamageRate.Value() / 100;
            // A burning interval of 0 or below would divide into infinity: the line shows 0 then.
            auto perSecond = [perBurn](float interval) { return interval > 0 ? perBurn / interval : 0.f; };
            return propDes_2("燃烧伤害", perSecond(p.BurnTime()), perSecond(p.burnTime.Value()), 1);
        }
        case 19: {
            // In battle the every-battle bonus counts as part of the base, so it does not show up
            // as a coloured gain.
            const float base = p.inBattle ? p.maxMoveSpeed.Value() + p.maxMoveSpeed_EveryBattle.Value()
                                          : p.maxMoveSpeed.Value();
            return propDes("移速", p.MaxSpeed(), base);
        }
        case 20:
            return propDes_2("护盾减伤", p.Shield_Damage_Rate(), p.shield_Damage_Rate.Value(), 0);
        case 21:
        case 22:
        case 23:
            return propDes("法伤", p.AP(), p.ap.Value());
        default:
            return {};
    }
}

void PropPanel::UpdateInfo() {
    for (int i = 0; i < kLines; ++i)
        if (auto* t = TextOf(describes[static_cast<std::size_t>(i)])) t->SetText(LineText(i));
}

void PropPanel::UpdatePlayerUpgradeDes() {
    if (!playerUpgrades) return;
    std::string text = "<color=#FFA042><size=45>祝福</size></color>\n";
    // Summed per blessing, in the order each was first bought.
    std::vector<int> order;
    std::map<int, float> sums;
    if (runSave_ && upgradeData_) {
        for (int id : runSave_->playerSave_InGame.upgrade_inGame) {
            const UpgradeDataRow* row = upgradeData_->GetValue(id);
            // Ids without a table row are dropped before they reach order, which is why the loops
            // below use the row without a null check.
            if (!row) continue;
            if (!sums.count(id)) order.push_back(id);
            // A blessing bought twice with Value 5 becomes one line showing 10.
            sums[id] += row->Value;
        }
    }
    // Two passes put all Type 1 blessings above the blank line and all Type 2 below it, each group
    // still in buying order. Other types are not shown.
    for (int id : order) {
        const UpgradeDataRow* row = upgradeData_->Find(id);
        if (row->Type == 1)
            text += paneltext::FillFirst("<color=#FFED97>" + row->Des_Chinese + "</color>\n",
                                         paneltext::Number(sums[id]));
    }
    text += "\n";
    for (int id : order) {
        const UpgradeDataRow* row = upgradeData_->Find(id);
        if (row->Type == 2)
            text += paneltext::FillFirst("<color=#FFED97>" + row->Des_Chinese + "</color>:\n  " + row->des,
                                         paneltext::Number(sums[id])) +
                    "\n";
    }
    playerUpgrades->SetText(text);
}

void PropPanel::UpdateEnemyUpgradeDes() {
    if (!enemyUpgrades) return;
    std::string text = "<color=red><size=45>恶兆</size></color>\n";
    if (runSave_ && enemyUpgradeData_) {
        // Omens are listed by group, not by when they were taken, and unlike blessings they are
        // not summed: each entry gets its own line.
        for (int g = 0; g < EnemyUpgradeGroupCount; ++g) {
            const auto& taken = runSave_->playerSave_InGame.enemyUpgrades[g];
            if (taken.empty()) continue;
            const EnemyUpgradeDataRow* row = enemyUpgradeData_->GetValue(g);
            if (!row) continue;
            for (int n : taken) {
                std::string format = row->Up(n);
                // Group 0 goes without the name prefix.
                if (g != 0) format = row->Name_Chinese + ":" + format;
                // Stripped before the real line break is added, so each omen stays one line of
                // text.
                format = paneltext::WithoutEscapedBreaks(format);
                text += paneltext::FillFirst(format, std::to_string(row->Value(n))) + "\n";
            }
        }
    }
    enemyUpgrades->SetText(text);
}

}  // namespace tarnwick
