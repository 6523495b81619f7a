/*
 * Keeps the current run on disk so that it can go on after the app closes. Events drive the
 * saving: a TriggerStep copies the live state of the player and the run systems into
 * playerSave_InGame and writes it, while a death, a revival or the end of the run rewrites the
 * file at once. A continue goes the other way: it reads the file again, checks it against fixed
 * limits and the game tables, and replays it into the models and systems in a set order. A refused
 * file is set aside and the run starts from the profile's equipment.
 */
#include "game/run/GameContinueSystem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "game/data/EventData.h"
#include "game/data/GameTypeData.h"
#include "game/data/HardLevelData.h"
#include "game/data/IDataModel.h"
#include "game/data/ItemData.h"
#include "game/data/LevelData.h"
#include "game/data/SkillData.h"
#include "game/data/UpgradeData.h"
#include "game/frame/CombatEvents.h"
#include "game/frame/RunEvents.h"
#include "game/player/IPlayerModel.h"
#include "game/player/IPlayerSaveModel.h"
#include "game/run/IEnemyUpgradeSystem.h"
#include "game/run/IHardLevelSystem.h"
#include "game/run/ILevelSystem.h"
#include "game/run/IProcessSystem.h"
#include "game/run/IRunSeedSystem.h"
#include "game/run/RunCalls.h"

namespace tarnwick {

namespace {

constexpr std::string_view kRunFile = "SaveDataInGame";
constexpr std::string_view kWillGetFile = "WillGetDataInGame";

// Items of this effect type act once when taken and are not carried into a restored run.
constexpr int kOneOffItemEffect = 1000;

// A saved ID the tables do not know is left out, with a line naming it; a table not yet loaded
// accepts everything.
template <class Table>
bool Known(const Table* table, int id, const char* what) {
    if (!table || table->Find(id)) return true;
    engine::log::Error(std::string("continue: unknown ") + what + " " + std::to_string(id) +
                       " in the run file; skipped");
    return false;
}

// Paired lists of the run file are read up to the shorter one.
template <class... L>
std::size_t PairedLength(const char* what, const L&... lists) {
    // Compares every list with the shortest and logs once: sizes 3, 2 and 3 give n = 2, so the
    // third entries are ignored.
    const std::size_t n = std::min({lists.size()...});
    if (((lists.size() != n) || ...))
        engine::log::Error(std::string("continue: the lists of ") + what +
                           " in the run file differ in length; the extra entries are skipped");
    return n;
}

// Magnitudes no run reaches, far above what play gives. The restore adds the saved numbers to the
// player's stats, so a damaged file beyond them would overflow those sums (and what is figured
// from them in battle) instead of being refused.
constexpr int kMaxRunAmount = 1'000'000;  // counts and stat gains
constexpr int kMaxRunGold = 100'000'000;
constexpr float kMaxRunPoints = 100'000'000.f;  // health and mana
constexpr int kMaxCardLevel = 1000;
constexpr float kMaxCardValue = 1'000'000.f;

// Returns the reason for the first number beyond its limit, or an empty string when all fit. The
// limits are symmetric, so negative amounts pass.
std::string OutOfRange(const PlayerSave_inGame& s) {
    auto whole = [](const char* name, int v, int max) {
        // Compared on both sides instead of through abs, which overflows for the lowest int.
        return v >= -max && v <= max ? std::string()
                                     : std::string(name) + " " + std::to_string(v) + " is out of range";
    };
    auto real = [](const char* name, float v, float max) {
        // Written as <= so that NaN is refused too: every comparison with it is false.
        return std::fabs(v) <= max ? std::string()
                                   : std::string(name) + " " + std::to_string(v) + " is out of range";
    };
    for (std::string why :
         {whole("Gold_inGame", s.Gold_inGame, kMaxRunGold),
          whole("RewardOrderCount", s.RewardOrderCount, kMaxRunAmount),
          whole("weapon_1006_atk", s.weapon_1006_atk, kMaxRunAmount),
          whole("weapon_1006_ap", s.weapon_1006_ap, kMaxRunAmount),
          whole("weapon_1006_hp", s.weapon_1006_hp, kMaxRunAmount),
          whole("weapon_1006_damageDesCount", s.weapon_1006_damageDesCount, kMaxRunAmount),
          real("CurrentHP", s.CurrentHP, kMaxRunPoints), real("CurrentMP", s.CurrentMP, kMaxRunPoints),
          real("PassAward_HP", s.PassAward_HP, kMaxRunPoints),
          real("PassAward_MP", s.PassAward_MP, kMaxRunPoints)})
        if (!why.empty()) return why;
    for (int level : s.cardsLevel_inGame)
        if (std::string why = whole("cardsLevel_inGame", level, kMaxCardLevel); !why.empty()) return why;
    for (float value : s.cardsValue_inGame)
        if (std::string why = real("cardsValue_inGame", value, kMaxCardValue); !why.empty()) return why;
    return {};
}

}  // namespace

// Looks up the other systems and models, registers the handlers, then loads both files. Without a
// profile model the handlers still run, but SaveGame returns false and writes nothing.
void GameContinueSystem::OnInit() {
    enemyUpgradeSystem_ = GetSystem<IEnemyUpgradeSystem>();
    potionSystem_ = GetSystem<IPotionSystem>();
    processSystem_ = GetSystem<IProcessSystem>();
    hardLevelSystem_ = GetSystem<IHardLevelSystem>();
    levelSystem_ = GetSystem<ILevelSystem>();
    cardSystem_ = GetSystem<ICardSystem>();
    equipmentFunctionSystem_ = GetSystem<IEquipmentFunctionSystem>();
    upgradeSystem_ = GetSystem<IUpgradeSystem>();
    playerSaveModel_ = GetModel<IPlayerSaveModel>();
    playerModel_ = GetModel<IPlayerModel>();
    dataModel_ = GetModel<IDataModel>();
    if (!playerSaveModel_ || !playerModel_)
        engine::log::Error("run save: the profile or the player model is missing; runs are not saved");

    RegisterEvent<GameContinueEvent>([this](GameContinueEvent) { SendEvent(LevelStepEnd{true, {}}); });
    // Marks the record in memory only; the file gets the mark with the next save. ContinueGame
    // takes a file without it for a run that has ended.
    RegisterEvent<GameStartEvent>([this](GameStartEvent) { playerSave_InGame.hasInGameFile = true; });
    RegisterEvent<TriggerStep>([this](TriggerStep) { SaveStep(); });
    RegisterEvent<GameEndEvent>([this](GameEndEvent) {
        // The file is overwritten with a default record, so the state of the finished run cannot
        // be restored from it.
        playerSave_InGame = PlayerSave_inGame{};
        SaveGame();
    });
    // A death, and a revival, must survive the app being closed before the next step.
    RegisterEvent<PlayerDie>([this](PlayerDie) {
        playerSave_InGame.die = true;
        SaveGame();
    });
    RegisterEvent<PlayerReborn>([this](PlayerReborn) {
        playerSave_InGame.die = false;
        SaveGame();
    });
    RegisterEvent<DataAlready>(
        [this](DataAlready) { itemData_ = dataModel_ ? dataModel_->itemData() : nullptr; });

    if (!playerSaveModel_) return;
    // Loaded here so that HasSavedRun and TrustSavedRun can answer before a run starts;
    // ContinueGame reads the file afresh.
    if (auto save = playerSaveModel_->LoadData<PlayerSave_inGame>(kRunFile)) {
        playerSave_InGame = std::move(*save);
        hasSavedRun_ = true;
    }
    if (auto willGet = playerSaveModel_->LoadData<WillGet_inGame>(kWillGetFile))
        willGet_InGame = std::move(*willGet);
}

// Goes from the general to the particular, because each lookup needs the one before: the game type
// row gives the offsets for the difficulty and level rows, and the level row gives the number of
// steps. The limits come first since they need no tables.
std::string GameContinueSystem::Untrusted(const PlayerSave_inGame& save) const {
    if (std::string why = OutOfRange(save); !why.empty()) return why;
    if (!dataModel_ || !dataModel_->Loaded()) return {};
    const GameTypeDataRow* type = dataModel_->gameTypeData()->Find(save.GameType_inGame);
    if (!type) return "game type " + std::to_string(save.GameType_inGame) + " is not in the tables";
    const int d = save.HardLevel_inGame;
    const HardLevelData* hard = dataModel_->hardLevelData();
    // The difficulty counts from 0 and must have a row in two ranges of the same table: with
    // FirstHardLevel 100 and FirstEnemyID 200, d = 3 needs rows 103 and 203. The bounds are tested
    // first, so neither sum is formed from a wild number.
    if (d < 0 || d > type->HardLevel_MAX || !hard->Find(d + type->FirstHardLevel) ||
        !hard->Find(d + type->FirstEnemyID))
        return "difficulty " + std::to_string(d) + " is not in the tables of game type " +
               std::to_string(save.GameType_inGame);
    // Levels count from 1: with FirstLevel 20, level 1 is row 21. Zero or less leaves the pointer
    // null and is refused below.
    const LevelDataRow* level = save.Level_inGame >= 1
                                    ? dataModel_->levelData()->Find(save.Level_inGame + type->FirstLevel)
                                    : nullptr;
    if (!level)
        return "level " + std::to_string(save.Level_inGame) + " is not in the tables of game type " +
               std::to_string(save.GameType_inGame);
    // The step is an index from 0 into EventList, so a level with ten events accepts 0 to 9, and
    // one with none accepts no step.
    if (save.Step_inGame < 0 || save.Step_inGame >= static_cast<int>(level->EventList.size()))
        return "step " + std::to_string(save.Step_inGame) + " is not a step of level " +
               std::to_string(save.Level_inGame);
    return {};
}

bool GameContinueSystem::TrustSavedRun() {
    // Also true when there is no run to check, so true alone does not mean that a run is waiting.
    if (!hasSavedRun_ || !playerSave_InGame.hasInGameFile) return true;
    const std::string why = Untrusted(playerSave_InGame);
    if (why.empty()) return true;
    SetAside(why + "; the run cannot be continued");
    // Cleared so that a later SaveGame does not write the refused values back.
    playerSave_InGame = PlayerSave_inGame{};
    return false;
}

void GameContinueSystem::SetAside(const std::string& why) {
    if (playerSaveModel_) playerSaveModel_->KeepAside(kRunFile, why);
    hasSavedRun_ = false;
}

// Resets the two records in memory only; the files keep their content until SaveGame and
// SaveWillGet are called.
void GameContinueSystem::SetNewSaveDataInGame() {
    playerSave_InGame = PlayerSave_inGame{};
    willGet_InGame = WillGet_inGame{};
}

bool GameContinueSystem::SaveGame() {
    if (!playerSaveModel_ || !playerSaveModel_->SaveData(kRunFile, playerSave_InGame)) return false;
    // Set only after a successful write, so a failed first save does not make HasSavedRun report a
    // run.
    hasSavedRun_ = true;
    return true;
}

bool GameContinueSystem::SaveWillGet() {
    return playerSaveModel_ && playerSaveModel_->SaveData(kWillGetFile, willGet_InGame);
}

// Refreshes the fields that mirror live state. Equipment, cards, eaten skills, blessings, enemy
// upgrades and the award counters are not touched here and go to disk as they stand in the record.
void GameContinueSystem::SaveStep() {
    if (!playerModel_) return;
    PlayerSave_inGame& s = playerSave_InGame;
    IPlayerModel& p = *playerModel_;
    s.skillID_inGame.clear();
    s.skillLevel_inGame.clear();
    for (const SkillEntry& e : p.skillList) {
        auto id = e.find("skillID");
        auto level = e.find("skillLevel");
        // Both lists get an entry for each skill, even when a key is absent (ID 0, level 1),
        // because Restore pairs them by position.
        s.skillID_inGame.push_back(id != e.end() ? id->second : 0);
        s.skillLevel_inGame.push_back(level != e.end() ? level->second : 1);
    }
    // The potion already in the record is read before the list is replaced; an empty list passes
    // 0.
    s.Potion_inGame = {
        runcall::PotionID(potionSystem_, s.Potion_inGame.empty() ? 0 : s.Potion_inGame.front())};
    s.itemsID_inGame = p.itemList;
    s.CurrentHP = p.currentHP.Value();
    s.CurrentMP = p.currentMP.Value();
    // A missing system is stored as 0. For the level that is a value Untrusted refuses once the
    // tables are loaded, since levels start at 1.
    s.GameType_inGame = processSystem_ ? processSystem_->GameType : 0;
    s.HardLevel_inGame = hardLevelSystem_ ? hardLevelSystem_->HardLevel() : 0;
    s.Level_inGame = levelSystem_ ? levelSystem_->Level.Value() : 0;
    s.Step_inGame = processSystem_ ? processSystem_->levelStep : 0;
    s.Gold_inGame = p.Gold.Value();
    // Written after the last field is set, so the file does not mix the values of two steps.
    SaveGame();
    // Beside the run file, so a continue draws what the uninterrupted run would have drawn.
    if (auto* seeds = GetSystem<IRunSeedSystem>()) seeds->SaveStepState(s.Level_inGame, s.Step_inGame);
}

// Works from the files, not from the records in memory. Each way out short of Restore, once both
// models are known to exist, falls back to StartOverFromProfile.
void GameContinueSystem::ContinueGame() {
    if (!playerSaveModel_ || !playerModel_) return;
    auto willGet = playerSaveModel_->LoadData<WillGet_inGame>(kWillGetFile);
    willGet_InGame = willGet ? std::move(*willGet) : WillGet_inGame{};
    auto save = playerSaveModel_->LoadData<PlayerSave_inGame>(kRunFile);
    if (!save || !save->hasInGameFile) {
        engine::log::Warn(save ? "continue: the saved run has ended; a new run starts instead"
                               : "continue: no saved run; a new run starts instead");
        StartOverFromProfile();
        return;
    }
    // The button checks before the run starts; a caller that did not is still not trusted.
    if (const std::string why = Untrusted(*save); !why.empty()) {
        SetAside(why + "; a new run starts instead");
        StartOverFromProfile();
        return;
    }
    // Taken over before the restore, which fills gaps in this record, and because later saves
    // write out the lists that SaveStep does not rebuild.
    playerSave_InGame = std::move(*save);
    // A copy: what the restore triggers may write into the run record while its lists are read.
    Restore(playerSave_InGame);
}

// Sets only the equipment and the potion, in the record and in the potion system; the other fields
// of the record stay as they are.
void GameContinueSystem::StartOverFromProfile() {
    if (!playerSaveModel_) return;
    const PlayerSave_outGame& profile = playerSaveModel_->playerSave_OutGame;
    // Weapon, armor, body: Restore reads the entries back by this position.
    playerSave_InGame.equipments_inGame = {profile.EquipedItem_weapon, profile.EquipedItem_armor,
                                           profile.EquipedItem_body};
    playerSave_InGame.Potion_inGame = {profile.EquipedItem_potion};
    runcall::SetPotionID(potionSystem_, profile.EquipedItem_potion);
}

// Needs both models, which ContinueGame has checked. Several stats are added to rather than set,
// so it must run once, on a player who does not have these gains yet; a second call would add them
// again.
void GameContinueSystem::Restore(const PlayerSave_inGame save) {
    IPlayerModel& p = *playerModel_;
    SendEvent(ChangeBackground{save.GameType_inGame});

    PlayerSave_outGame& profile = playerSaveModel_->playerSave_OutGame;
    if (save.equipments_inGame.size() >= 3) {
        profile.EquipedItem_weapon = save.equipments_inGame[0];
        profile.EquipedItem_armor = save.equipments_inGame[1];
        profile.EquipedItem_body = save.equipments_inGame[2];
    } else {
        engine::log::Error(
            "continue: the run file lists fewer than three equipped items; the profile's stay");
        // The record takes over the profile's items, so the next save lists all three again.
        playerSave_InGame.equipments_inGame = {profile.EquipedItem_weapon, profile.EquipedItem_armor,
                                               profile.EquipedItem_body};
    }
    if (!save.Potion_inGame.empty()) {
        profile.EquipedItem_potion = save.Potion_inGame.front();
        runcall::SetPotionID(potionSystem_, save.Potion_inGame.front());
    } else {
        playerSave_InGame.Potion_inGame = {profile.EquipedItem_potion};
    }

    // Awards are added on top of the base value, while gold is the full saved amount and replaces
    // what is there.
    p.HP_normal = p.HP_normal.Value() + save.PassAward_HP;
    p.mP = p.mP.Value() + save.PassAward_MP;
    p.Gold = save.Gold_inGame;
    // HardLevelSystem stores this in the profile field of the current GameType and saves the
    // profile, by now with the equipment set above.
    if (hardLevelSystem_) hardLevelSystem_->SetHardLevel(save.HardLevel_inGame);
    if (levelSystem_) levelSystem_->Level = save.Level_inGame;
    if (processSystem_) processSystem_->levelStep = save.Step_inGame;

    const SkillData* skills = dataModel_ ? dataModel_->skillData() : nullptr;
    const std::size_t nSkills = PairedLength("skills", save.skillID_inGame, save.skillLevel_inGame);
    for (std::size_t i = 0; i < nSkills; ++i)
        if (Known(skills, save.skillID_inGame[i], "skill"))
            p.LoadSkill(save.skillID_inGame[i], save.skillLevel_inGame[i]);

    for (int item : save.itemsID_inGame) {
        if (!Known(itemData_, item, "item")) continue;
        const ItemDataRow* row = itemData_ ? itemData_->Find(item) : nullptr;
        // Its effect belongs to the moment it was taken; adding it again would repeat it.
        if (row && row->EffectType == kOneOffItemEffect) continue;
        p.AddItem(item);
    }

    const EventData* cards = dataModel_ ? dataModel_->eventData() : nullptr;
    const std::size_t nCards =
        PairedLength("cards", save.cardsID_inGame, save.cardsLevel_inGame, save.cardsValue_inGame);
    for (std::size_t i = 0; i < nCards; ++i)
        if (Known(cards, save.cardsID_inGame[i], "card"))
            runcall::TriggerACard(cardSystem_, save.cardsID_inGame[i], save.cardsLevel_inGame[i],
                                  save.cardsValue_inGame[i]);

    const std::size_t nEaten = PairedLength("eaten skills", save.EatedSkill_ID, save.EatedSkill_level);
    for (std::size_t i = 0; i < nEaten; ++i)
        if (Known(skills, save.EatedSkill_ID[i], "eaten skill"))
            runcall::EatSkillFunc(equipmentFunctionSystem_, save.EatedSkill_ID[i], save.EatedSkill_level[i]);

    const UpgradeData* blessings = dataModel_ ? dataModel_->upgradeData() : nullptr;
    for (int upgrade : save.upgrade_inGame)
        if (Known(blessings, upgrade, "blessing")) runcall::ContinueUpgrade(upgradeSystem_, upgrade);

    // These choices are in the record already, so the variant that does not save is called.
    if (enemyUpgradeSystem_)
        for (int g = 0; g < EnemyUpgradeGroupCount; ++g)
            for (int index : save.enemyUpgrades[g]) enemyUpgradeSystem_->GetAnUpgrade(g, index);

    // Replays the reward orders from their count alone, at 15 health, 1 atk and 3 ap each: 4
    // orders give 60, 4 and 12.
    const int reward = save.RewardOrderCount;
    p.HP_normal = p.HP_normal.Value() + 15.f * static_cast<float>(reward);
    p.atk = p.atk.Value() + reward;
    p.ap = p.ap.Value() + 3.f * static_cast<float>(reward);

    // These four gains are stored as running totals, so each is added in one go.
    p.atk = p.atk.Value() + save.weapon_1006_atk;
    p.ap = p.ap.Value() + static_cast<float>(save.weapon_1006_ap);
    p.HP_normal = p.HP_normal.Value() + static_cast<float>(save.weapon_1006_hp);
    p.damageDesCount = p.damageDesCount.Value() + save.weapon_1006_damageDesCount;

    // Set last, so that nothing the steps above add or trigger can change the saved health and
    // mana.
    p.currentHP = save.CurrentHP;
    p.currentMP = save.CurrentMP;
}

}  // namespace tarnwick
