// Owned gear between runs, the gear and potion carried into a run, blessings and the shop commands,
// on the booted game with its run flow and save files.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/KeyValueStore.h"
#include "game/combat/Player.h"
#include "game/data/RuleIds.h"
#include "game/data/UpgradeData.h"
#include "game/frame/GameStartButtom.h"
#include "game/frame/GearEvents.h"
#include "game/frame/SkillEvents.h"
#include "game/gear/EquipmentFunctionSystem.h"
#include "game/gear/IEquipmentSystem.h"
#include "game/gear/IPotionSystem.h"
#include "game/gear/IUpgradeSystem.h"
#include "game/gear/ShopCommands.h"
#include "game/run/RunTestFixture.h"

namespace tarnwick::testing {
namespace {

constexpr const char* kRunFile = "SaveDataInGame";

// The accessors ask the game for its systems on each call and keep no pointers, because several
// tests relaunch the game halfway and the old objects must not be used after that.
class GearOwnershipTest : public RunTest {
  protected:
    IPlayerSaveModel* Profile() { return C().GetModel<IPlayerSaveModel>(); }
    IEquipmentSystem* Gear() { return C().GetSystem<IEquipmentSystem>(); }
    IPotionSystem* Potions() { return C().GetSystem<IPotionSystem>(); }
    IUpgradeSystem* Blessings() { return C().GetSystem<IUpgradeSystem>(); }
    // The tests read ReactionCount and canSummonSnake through the concrete class. The cast is
    // unchecked, so the registered system has to be this type.
    EquipmentFunctionSystem* Functions() {
        return static_cast<EquipmentFunctionSystem*>(C().GetSystem<IEquipmentFunctionSystem>());
    }
    // Loads the saved run anew on each call, so it shows what was written, while RunSave() shows
    // what is in memory.
    std::optional<PlayerSave_inGame> RunFile() { return Profile()->LoadData<PlayerSave_inGame>(kRunFile); }
    std::optional<PlayerSave_outGame> ProfileFile() {
        return Profile()->LoadData<PlayerSave_outGame>("PlayerSave");
    }
    Player* Fighter() { return static_cast<Player*>(Model()->Player.Get()); }

    // The button spends one frame in the scene before it is pressed.
    void PressContinue() {
        auto* node = Scene().CreateNode("continue button");
        auto* button = node->AddComponent<GameStartButtom>();
        Frames(1);
        button->GameContinue();
    }
    // Needed before a run starts, and again after a Relaunch, which is why the continue tests call
    // it a second time.
    void PlayAlong() {
        InstallSpawnSpy()->succeed = false;
        ActAsInterfaceRoot();
        AnswerOmens();
    }
    // A run under way, its first step saved.
    void StartRun() {
        PlayAlong();
        // Recording begins before the run does, so a step sent right at the start is not missed.
        auto steps = Record<TriggerStep>();
        Process()->StartOneGame(false);
        // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
        ASSERT_TRUE(FramesUntil([&] { return !steps->empty(); }, 120));
    }
    // A profile on disk before the game is booted, with a value in the legacy key-value store.
    void WriteProfileBeforeBoot(const std::string& json, const std::string& legacyKey, int value) {
        UseDataFolder();
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the game boots and reads it.
        std::ofstream(engine::files::DataPath("PlayerSave")) << json;
        auto& store = engine::KeyValueStore::Instance();
        store.SetInt(legacyKey, value);
        ASSERT_TRUE(store.Save());
    }
    static bool Has(const std::vector<int>& v, int id) {
        return std::find(v.begin(), v.end(), id) != v.end();
    }
};

TEST_F(GearOwnershipTest, AFreshProfileOwnsTheStartingPairAndNothingElse) {
    BootRun();
    std::vector<int> owned;
    // The inventory also has entries for gear that is not owned, with the value 0, so the flag
    // decides and not the presence of the key.
    for (const auto& [id, has] : Gear()->inventory)
        if (has) owned.push_back(id);
    EXPECT_EQ(owned, (std::vector<int>{StartWeapon, StartArmor}));
    EXPECT_EQ(Gear()->weapons, (std::vector<int>{StartWeapon}));
    EXPECT_EQ(Gear()->armors, (std::vector<int>{StartArmor}));
    EXPECT_TRUE(Gear()->potions.empty());
    const auto saved = ProfileFile();
    ASSERT_TRUE(saved);
    // The first boot marks the legacy carry-over as done even when there was nothing to carry
    // over.
    EXPECT_TRUE(saved->Exchanged);
    EXPECT_TRUE(Has(saved->items, StartWeapon) && Has(saved->items, StartArmor));
    // Every weapon, armour and potion of the table, owned or not, sorted by kind.
    EXPECT_EQ(Gear()->allWeapons.size(), PlayerWeapons.size());
    // These lists hold unowned gear too, so their sizes are compared with the id lists and not
    // with the inventory.
    EXPECT_EQ(Gear()->allArmors.size(), PlayerArmors.size());
    EXPECT_EQ(Gear()->allPotions.size(), PlayerPotions.size());
    EXPECT_EQ(Gear()->equiped.at(equipmentType::weapon), StartWeapon);
}

TEST_F(GearOwnershipTest, LegacyOwnershipIsCarriedOverOnceAndTheStartingPairKept) {
    // An older profile that lost even its starting pair, and an item bought in an older version.
    WriteProfileBeforeBoot(R"({"Exchanged": false, "items": []})", LegacyInventoryKey(1004), 1);
    BootRun();
    EXPECT_EQ(Gear()->inventory.at(1004), 1);
    // 1004 comes from the legacy key, while 1003 is given back although the profile listed no
    // items at all.
    EXPECT_EQ(Gear()->weapons, (std::vector<int>{1003, 1004}));
    EXPECT_EQ(Gear()->armors, (std::vector<int>{StartArmor}));
    auto saved = ProfileFile();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->Exchanged);
    EXPECT_TRUE(Has(saved->items, 1004));

    // Set later, the old keys are not read again.
    engine::KeyValueStore::Instance().SetInt(LegacyInventoryKey(2003), 1);
    ASSERT_TRUE(engine::KeyValueStore::Instance().Save());
    Relaunch();
    EXPECT_EQ(Gear()->inventory.at(2003), 0);
    EXPECT_EQ(Gear()->inventory.at(1004), 1);
    EXPECT_EQ(Gear()->armors, (std::vector<int>{StartArmor}));
}

TEST_F(GearOwnershipTest, BuyingTwiceListsTheItemOnceAndSavesIt) {
    BootRun();
    Gear()->GetAnItem(3004);
    Gear()->GetAnItem(3004);
    Gear()->InfoUpdate();
    EXPECT_EQ(Gear()->potions, (std::vector<int>{3004}));
    const auto saved = ProfileFile();
    ASSERT_TRUE(saved);
    // The list in memory and the list in the file are checked separately, as a duplicate could
    // hide in either.
    EXPECT_EQ(std::count(saved->items.begin(), saved->items.end(), 3004), 1);
}

TEST_F(GearOwnershipTest, ARunStartsWithTheEquippedGearsFunctions) {
    BootRun();
    // The profile is changed directly, so the event below is needed to make the game take up the
    // new gear.
    Profile()->playerSave_OutGame.EquipedItem_weapon = 1004;
    Profile()->playerSave_OutGame.EquipedItem_armor = 2002;
    C().SendEvent(UpdateEquipmentPerformance{});  // as the locker does on equipping
    StartRun();
    ASSERT_NE(Fighter(), nullptr);
    EXPECT_TRUE(Fighter()->isRange);
    EXPECT_EQ(Fighter()->rangeSkill, 6);
    EXPECT_TRUE(Functions()->canSummonSnake.Value());
    EXPECT_EQ(Functions()->ReactionCount(), 1u);  // the armour's rest reaction
    // The first entry of the run's equipment is the weapon.
    EXPECT_EQ(RunSave()->playerSave_InGame.equipments_inGame[0], 1004);

    // The next run, with the starting pair, keeps nothing of the last one's gear.
    Model()->InGame = false;
    Profile()->playerSave_OutGame.EquipedItem_weapon = StartWeapon;
    Profile()->playerSave_OutGame.EquipedItem_armor = StartArmor;
    C().SendEvent(UpdateEquipmentPerformance{});
    // Started directly, without StartRun, since the checks that follow need no saved step.
    Process()->StartOneGame(false);
    EXPECT_FALSE(Fighter()->isRange);
    EXPECT_FALSE(Functions()->canSummonSnake.Value());
}

TEST_F(GearOwnershipTest, AUsedPotionIsGoneFromTheContinuedRun) {
    BootRun();
    Profile()->playerSave_OutGame.EquipedItem_potion = LifePotion;
    StartRun();
    ASSERT_EQ(Potions()->potionID.Value(), LifePotion);
    ASSERT_EQ(RunFile()->Potion_inGame, (std::vector<int>{LifePotion}));

    // The potion is spent in the file before it acts.
    std::vector<int> inFileWhenCast;
    // Reads the file at the moment of the cast, not afterwards, which is what proves the order. If
    // skill 5 were never cast, the list would stay empty and the comparison with {0} below would
    // fail.
    auto cast = C().RegisterEvent<SendSkillEvent>([&](SendSkillEvent e) {
        if (e.skillID == 5) inFileWhenCast = RunFile()->Potion_inGame;
    });
    Potions()->UsePotion();
    // The listener refers to a local variable and has done its work, so it is taken off before
    // more frames run.
    cast.UnRegister();
    // A spent potion leaves a 0 in its place; the entry itself is not removed.
    EXPECT_EQ(inFileWhenCast, (std::vector<int>{0}));
    EXPECT_EQ(Potions()->potionID.Value(), 0);

    // Later steps save the run again; none of them brings the potion back.
    auto steps = Record<TriggerStep>();
    ASSERT_TRUE(FramesUntil([&] { return !steps->empty(); }, 60 * 10));
    EXPECT_EQ(RunFile()->Potion_inGame, (std::vector<int>{0}));

    Relaunch();
    PlayAlong();
    PressContinue();
    // Recording starts after the press, so the test relies on the continue event coming in a later
    // frame.
    auto continued = Record<GameContinueEvent>();
    ASSERT_TRUE(FramesUntil([&] { return !continued->empty(); }, 120));
    EXPECT_EQ(Potions()->potionID.Value(), 0);
    // Drinking again does nothing.
    auto heals = Record<SendSkillEvent>();
    Potions()->UsePotion();
    EXPECT_TRUE(heals->empty());
}

TEST_F(GearOwnershipTest, BlessingsOfAContinuedRunKeepTheirStatsAndPrices) {
    BootRun();
    StartRun();
    // As the blessing window buys: the count first, then the purchase.
    for (int id : {0, 0, 1, 6}) {
        // The purchase does not raise the count itself; the caller has to do it. The ids 0, 0, 1,
        // 6 leave counts of 2, 1 and 1.
        ++Blessings()->upgradeLevel[id];
        Blessings()->TriggerUpgradeAndSave(id);
    }
    // Taken after the purchases and before the relaunch, so that blessings lost or applied twice
    // on continuing would show as a difference.
    const int atk = Model()->atk.Value();
    const float hp = Model()->HP_normal.Value();
    const float ap = Model()->ap.Value();
    ASSERT_TRUE(RunSave()->SaveGame());

    Relaunch();
    PlayAlong();
    PressContinue();
    EXPECT_EQ(Model()->atk.Value(), atk);
    EXPECT_FLOAT_EQ(Model()->HP_normal.Value(), hp);
    EXPECT_FLOAT_EQ(Model()->ap.Value(), ap);
    EXPECT_EQ(Blessings()->upgradeLevel.at(0), 2);
    EXPECT_EQ(Blessings()->upgradeLevel.at(1), 1);
    EXPECT_EQ(Blessings()->upgradeLevel.at(6), 1);
    EXPECT_EQ(Blessings()->upgradeLevel.at(2), 0);
    const int price = C().GetModel<IDataModel>()->upgradeData()->GetValue(0)->Price;
    // With two purchases behind it, the next one costs twice the base price, so the price depends
    // on the restored count.
    EXPECT_EQ(BlessingPrice(price, Blessings()->upgradeLevel.at(0)), price * 2);

    // A new run prices from the base again.
    Model()->InGame = false;
    Process()->StartOneGame(false);
    EXPECT_EQ(Blessings()->upgradeLevel.at(0), 0);
}

TEST_F(GearOwnershipTest, EachBlessingMovesItsStat) {
    BootRun();
    // A fraction in every value shows which ones take the whole-number part.
    auto& table = const_cast<UpgradeData&>(*C().GetModel<IDataModel>()->upgradeData());
    // The fraction is cut off and 0.5 added: 12 becomes 12.5, and 0.3 becomes 0.5. Whole-number
    // stats then rise by 12 or 0, the others by the full value.
    for (auto& row : table.dataArray) row.Value = static_cast<float>(static_cast<int>(row.Value)) + 0.5f;
    IPlayerModel& m = *Model();
    // The ids 13, 17 and 19 are left out because they move no stat read here; they are tested as
    // passives further down.
    struct Case {
        int id;
        std::function<float()> read;
        bool whole;
    } cases[] = {
        {0, [&] { return float(m.atk.Value()); }, true},
        {1, [&] { return m.HP_normal.Value(); }, true},
        {2, [&] { return m.mP.Value(); }, true},
        {3, [&] { return float(m.damageDesCount.Value()); }, true},
        {4, [&] { return m.steal.Value(); }, false},
        {5, [&] { return float(m.critDamage.Value()); }, true},
        {6, [&] { return m.ap.Value(); }, false},
        {7, [&] { return m.cDDecrease.Value(); }, false},
        {8, [&] { return m.SkillDamageRate.Value(); }, false},
        {9, [&] { return m.critRate.Value(); }, false},
        {10, [&] { return m.mPSpendDecrease.Value(); }, false},
        {11, [&] { return m.steal_OnCrit.Value(); }, false},
        {12, [&] { return m.attackDamage_Rate.Value(); }, false},
        {14, [&] { return m.damageRelease_Rate.Value(); }, false},
        {15, [&] { return m.hp_BattleRestore_rate.Value(); }, false},
        {16, [&] { return float(m.RestoreHP_Rate.Value()); }, true},
        {18, [&] { return m.mp_BattleRestore_rate.Value(); }, false},
        {20, [&] { return m.ap_Fix.Value(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const float v = table.GetValue(c.id)->Value;
        // Only the change is compared, so the starting value of a stat and the cases run before it
        // do not matter.
        const float before = c.read();
        Blessings()->TriggerUpgrade(c.id);
        EXPECT_FLOAT_EQ(c.read() - before, c.whole ? std::trunc(v) : v);
    }

    // Health and mana blessings also heal their full value, before the healing rate.
    m.RestoreHP_Rate = 100;
    // Blessing 16 has already moved the healing rate above, so it is set to 100 first. With a
    // value of 20.5, current health goes from 10 to 30.5, although the maximum rises by just 20.
    m.currentHP = 10.f;
    Blessings()->TriggerUpgrade(1);
    EXPECT_FLOAT_EQ(m.currentHP.Value(), 10 + table.GetValue(1)->Value);
    m.currentMP = 0.f;
    Blessings()->TriggerUpgrade(2);
    EXPECT_FLOAT_EQ(m.currentMP.Value(), table.GetValue(2)->Value);

    // Three blessings are passives, installed once per purchase.
    for (int id : {13, 17, 19, 13}) {
        // Blessing 13 comes twice in the list on purpose: a second purchase adds another reaction
        // and does not replace the first.
        const auto before = Functions()->ReactionCount();
        Blessings()->TriggerUpgrade(id);
        EXPECT_EQ(Functions()->ReactionCount(), before + 1) << id;
    }

    // Unknown blessings change nothing but are still recorded.
    const auto reactions = Functions()->ReactionCount();
    const int atk = m.atk.Value();
    const float hp = m.HP_normal.Value();
    auto& saved = RunSave()->playerSave_InGame.upgrade_inGame;
    // Emptied so that the record holds just the two unknown ids checked below.
    saved.clear();
    // 21 lies just above the highest id used in this test and -1 below the lowest, so both ends of
    // the range are covered.
    Blessings()->TriggerUpgradeAndSave(21);
    Blessings()->TriggerUpgradeAndSave(-1);
    EXPECT_EQ(saved, (std::vector<int>{21, -1}));
    EXPECT_EQ(Functions()->ReactionCount(), reactions);
    EXPECT_EQ(m.atk.Value(), atk);
    EXPECT_FLOAT_EQ(m.HP_normal.Value(), hp);
}

TEST_F(GearOwnershipTest, AResetPutsEveryBlessingCountBackToZero) {
    BootRun();
    Blessings()->upgradeLevel[3] = 2;
    Blessings()->upgradeLevel[20] = 1;
    C().SendEvent(GameResetEvent{});
    // Writing through the index operator would add a missing key, so the size shows that the map
    // still has one entry per blessing before the counts are checked.
    ASSERT_EQ(Blessings()->upgradeLevel.size(), static_cast<std::size_t>(BlessingCount));
    for (const auto& [id, count] : Blessings()->upgradeLevel) EXPECT_EQ(count, 0) << id;
}

TEST_F(GearOwnershipTest, TheShopCommandsAnnounceThePurchaseAndTheNormalCard) {
    BootRun();
    auto bought = Record<BuyItemEvent>();
    auto cards = Record<GetNormalCard>();
    C().SendCommand<BuyItemCommand>();
    EXPECT_EQ(bought->size(), 1u);
    EXPECT_TRUE(cards->empty());
    C().SendCommand<ShopClearCommand>();
    EXPECT_EQ(cards->size(), 1u);
    // Clearing the shop gives the card without announcing a second purchase.
    EXPECT_EQ(bought->size(), 1u);
}

}  // namespace
}  // namespace tarnwick::testing
