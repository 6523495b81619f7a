/*
 * Manages the omens that strengthen enemies during a run. Load turns the omen table into lists of
 * the changes each group has, GetSomeUpgradeChoose draws a few untaken ones to offer, and the two
 * GetAnUpgrade methods record a choice, one of them also in the run's save. GetPropAfterUpgrade
 * later adds up what was taken and applies it to the base stats of an enemy. The lists of taken
 * omens are shared by all of these and are emptied when a game starts.
 */
#include "game/run/EnemyUpgradeSystem.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/EnemyData.h"
#include "game/data/EnemyUpgradeData.h"
#include "game/data/IDataModel.h"
#include "game/data/RuleIds.h"
#include "game/frame/RunEvents.h"
#include "game/run/IEnemyPropSystem.h"
#include "game/run/IGameContinueSystem.h"

namespace tarnwick {

namespace {

constexpr int kOfferSize = 3;
// Each offered omen is one of this many lowest untaken indices of its group.
constexpr int kLowestIndices = 3;

// What the omens of one enemy add up to, each starting where a fighter without omens stands.
struct OmenTotals {
    // Percentages add up and do not compound: two changes of 20 make 140, not 144. Fields that
    // start at 0 are plain amounts, so they have no effect until an omen names them.
    int atkPercent = 100;
    int hpPercent = 100;
    int flatDef = 0;
    int defPercent = 100;
    int attackSpeed = 100;
    int critRate = 0;
    int critDamage = 150;
    int dodge = 0;
    int pierce = 0;
    int pierceRate = 0;
    int steal = 0;
    int hit = 100;
    int damageDesRate = 0;
    int weightPercent = 100;
    int restoreHP = 0;
    int skillLevel = 1;
    int shieldDamagePercent = 100;

    // The method number from the table picks the total to change. The numbers are part of the data
    // format, so an existing case must keep its meaning.
    void Add(int method, int value) {
        switch (method) {
            case 0:
                atkPercent += value;
                break;
            case 1:
                hpPercent += value;
                break;
            case 2:
                flatDef += value;
                break;
            case 3:
                defPercent += value;
                break;
            case 4:
                attackSpeed += value;
                break;
            case 5:
                critRate += value;
                break;
            case 6:
                critDamage += value;
                break;
            case 7:
                dodge += value;
                break;
            case 8:
                pierce += value;
                break;
            case 9:
                pierceRate += value;
                break;
            case 10:
                steal += value;
                break;
            case 11:
                hit += value;
                break;
            case 12:
                damageDesRate += value;
                break;
            case 13:
                weightPercent += value;
                break;
            case 14:
                restoreHP += value;
                break;
            case 18:
                skillLevel += value;
                break;
            case 19:
                shieldDamagePercent += value;
                break;
            default:
                break;  // 15 to 17 and unknown methods change nothing
        }
    }
};

// MyEnemyUpgrades returns a reference, so the empty answer needs an object that outlives the call.
const std::vector<int> kNone;

float F(int v) {
    return static_cast<float>(v);
}

}  // namespace

void EnemyUpgradeSystem::OnInit() {
    gameContinueSystem_ = GetSystem<IGameContinueSystem>();
    enemyPropSystem_ = GetSystem<IEnemyPropSystem>();
    RegisterEvent<GameStartEvent>([this](GameStartEvent) { ClearAllUpgrade(); });
    RegisterEvent<DataAlready>([this](DataAlready) { Load(); });
}

// Starts from empty lists each time, which also drops the omens taken so far; without the omen
// table the groups stay empty and nothing can be offered.
void EnemyUpgradeSystem::Load() {
    auto* data = GetModel<IDataModel>();
    enemyUpgradeData_ = data ? data->enemyUpgradeData() : nullptr;
    enemyData_ = data ? data->enemyData() : nullptr;
    allUpgrades.clear();
    enemyUpgrades.clear();
    enemyTypeList.clear();
    if (!enemyUpgradeData_) return;
    for (int key : enemyUpgradeData_->Keys()) {
        const EnemyUpgradeDataRow& row = *enemyUpgradeData_->Find(key);
        int count = row.UP_Count;
        if (count > EnemyUpgradeDataRow::MaxChanges || count < 0) {
            engine::log::Error("omen group " + std::to_string(key) + ": UP_Count " + std::to_string(count) +
                               " is outside 0 to 10; clamped");
            // An unclamped count would let later steps ask the row for changes it has no cells
            // for.
            count = std::clamp(count, 0, EnemyUpgradeDataRow::MaxChanges);
        }
        std::vector<int>& all = allUpgrades[key];
        // Changes are numbered from 1, so a count of 3 gives 1, 2, 3. The ascending order matters,
        // because the draw takes the front of the list to be the lowest indices.
        for (int i = 1; i <= count; ++i) all.push_back(i);
        // Creates the empty list of taken omens, so each known group has an entry before the first
        // choice.
        enemyUpgrades[key];
        enemyTypeList.push_back(key);
    }
}

// Draws up to three different omens for the player to choose from. Nothing is marked as taken
// here; that happens only when a choice comes back through one of the GetAnUpgrade methods.
std::vector<EnemyUpgradeChoice> EnemyUpgradeSystem::GetSomeUpgradeChoose() {
    upgradesCanGet.clear();
    upgradesCanWillGet.clear();
    upgradesWillGet.clear();
    std::vector<int> candidates;
    for (int group : OfferedOmenGroups) {
        auto all = allUpgrades.find(group);
        if (all == allUpgrades.end()) continue;
        std::vector<int> left = all->second;
        // erase removes by value and keeps the order of the rest, so the list stays ascending.
        for (int taken : enemyUpgrades[group]) std::erase(left, taken);
        if (left.empty()) continue;
        // Two copies on purpose: this one keeps all that was open at the start of the draw, the
        // next one shrinks with each pick.
        upgradesCanGet[group] = left;
        upgradesCanWillGet[group] = std::move(left);
        candidates.push_back(group);
    }
    auto& random = engine::Random::Instance();
    for (int n = 0; n < kOfferSize; ++n) {
        // A group whose last open omen was just drawn drops out. When no group is left the offer
        // is shorter than three, or empty.
        std::erase_if(candidates, [this](int g) { return upgradesCanWillGet[g].empty(); });
        if (candidates.empty()) break;
        // The group is drawn first and the omen second, so a group with many open omens has no
        // more entries in the draw than one with a single omen. The same group can come up again.
        const int group =
            candidates[static_cast<std::size_t>(random.Range(0, static_cast<int>(candidates.size())))];
        std::vector<int>& left = upgradesCanWillGet[group];
        // With 2, 5, 6, 9 left the pick is among 2, 5 and 6; if 5 goes, the next pick from this
        // group is among 2, 6 and 9. The min keeps a shorter list in range.
        const int pos = random.Range(0, std::min(kLowestIndices, static_cast<int>(left.size())));
        upgradesWillGet.push_back({group, left[static_cast<std::size_t>(pos)]});
        // Removed so that one offer cannot show the same omen twice.
        left.erase(left.begin() + pos);
    }
    return upgradesWillGet;
}

// Looks up with find and not with brackets, which would create the unknown group. Callers test
// this first, so a bad id from a save or an offer leaves the lists untouched.
bool EnemyUpgradeSystem::Exists(int group, int index) const {
    auto all = allUpgrades.find(group);
    if (all == allUpgrades.end()) {
        engine::log::Error("omen group " + std::to_string(group) + " does not exist; omen skipped");
        return false;
    }
    if (std::find(all->second.begin(), all->second.end(), index) == all->second.end()) {
        engine::log::Error("omen group " + std::to_string(group) + " has no change " + std::to_string(index) +
                           "; omen skipped");
        return false;
    }
    return true;
}

// Records the omen in memory only: no save entry and no event. An omen already taken is not
// refused and would count twice in the totals.
void EnemyUpgradeSystem::GetAnUpgrade(int group, int index) {
    if (Exists(group, index)) enemyUpgrades[group].push_back(index);
}

void EnemyUpgradeSystem::GetAnUpgradeAndSave(int group, int index) {
    if (!Exists(group, index)) return;
    enemyUpgrades[group].push_back(index);
    if (gameContinueSystem_) {
        // EnemyUpgrades gives nullptr for a group that the save has no list for. The omen still
        // works for the current run then, but a restored run will not have it.
        if (std::vector<int>* saved = gameContinueSystem_->playerSave_InGame.EnemyUpgrades(group))
            saved->push_back(index);
        else
            engine::log::Error("omen group " + std::to_string(group) + " cannot be saved with the run");
    }
    // Sent after both lists are updated, so listeners see the new omen.
    SendEvent(EnemyUpgradeEvent{});
}

// The result refers to the live list, not to a copy, so it shows later choices too.
const std::vector<int>& EnemyUpgradeSystem::MyEnemyUpgrades(int group) const {
    auto it = enemyUpgrades.find(group);
    return it == enemyUpgrades.end() ? kNone : it->second;
}

void EnemyUpgradeSystem::ClearAllUpgrade() {
    // Empties the lists but keeps the group entries that Load made.
    for (auto& [group, taken] : enemyUpgrades) taken.clear();
}

// Builds the stats of one enemy without changing any stored state, so it can be called for each
// new fighter and picks up omens taken since the last call. Without an enemy row the weight is 0
// and only group 0 applies.
CharactorProp EnemyUpgradeSystem::GetPropAfterUpgrade(int enemyID, int enemyLevel) {
    const EnemyDataRow* enemy = enemyData_ ? enemyData_->GetValue(enemyID) : nullptr;
    const float weight = enemy ? enemy->Weight : 0.f;
    // Group 0 concerns every enemy; an enemy of group 0 gets its omens once.
    std::vector<int> groups{0};
    if (enemy && enemy->UpgradeType != 0) groups.push_back(enemy->UpgradeType);

    OmenTotals t;
    for (int g : groups) {
        auto taken = enemyUpgrades.find(g);
        const EnemyUpgradeDataRow* row = enemyUpgradeData_ ? enemyUpgradeData_->Find(g) : nullptr;
        // A group without taken entries or without a table row adds nothing; the other group still
        // counts.
        if (taken == enemyUpgrades.end() || !row) continue;
        for (int n : taken->second) t.Add(row->Method(n), row->Value(n));
    }

    // enemyLevel serves as the row id in the level table here. The run's level and difficulty are
    // already worked into the attack and health that come back.
    const int atk = enemyPropSystem_ ? enemyPropSystem_->GetATK(enemyLevel, enemyID) : 0;
    const int hp = enemyPropSystem_ ? enemyPropSystem_->GetHP(enemyLevel, enemyID) : 0;
    const int def = enemyPropSystem_ ? enemyPropSystem_->GetDEF(enemyLevel, enemyID) : 0;

    CharactorProp prop;
    prop.charactorID = enemyID;
    prop.Level = enemyLevel;
    // A base attack of 40 with omens of 20 and 30 percent is taken at 150 percent and gives 60.
    prop.atk = F(t.atkPercent) / 100.f * F(atk);
    prop.MaxHP = F(t.hpPercent) / 100.f * F(hp);
    // Flat defence is added before the percentage, so it is scaled as well: base 10, flat 5 and
    // 200 percent give 30, not 25.
    prop.def = F(t.defPercent) * (F(t.flatDef) + F(def)) / 100.f;
    prop.attackType = 0;
    prop.Weight = weight;
    // From here on the totals are handed over as they are, without the division by 100 used for
    // attack, health and defence.
    prop._attackSpeedRate = F(t.attackSpeed);
    prop._critRate = F(t.critRate);
    prop._critDamage = F(t.critDamage);
    prop._dodge = F(t.dodge);
    prop._pierce = F(t.pierce);
    prop._pierceRate = F(t.pierceRate);
    prop._steal = F(t.steal);
    prop._hit = F(t.hit);
    prop._damageDesRate = F(t.damageDesRate);
    prop._weightRate = F(t.weightPercent);
    prop._resotreHPRate = F(t.restoreHP);
    prop._skillLevel = t.skillLevel;
    prop._shieldDamageRate = F(t.shieldDamagePercent);
    return prop;
}

}  // namespace tarnwick
