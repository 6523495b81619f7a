/*
 * Drives the skill offer, the forget window, the description panel and the developer panel in a
 * booted scene, by sending the events the game sends and tapping the nodes a player would tap. An
 * offer event fills the offer panel's ids, either drawn from its candidates or restored from the
 * save; one press selects, a press on the selected offer confirms, and LevelStepEnd then reports
 * the step as done. With four skills held, the confirmation instead waits for a slot to be picked,
 * and the forget window carries out the swap. Checks read the panels' fields, the player model,
 * the run save and recorded events. The last test answers two offers inside a real run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "SkillBarFixture.h"
#include "engine/ui/Image.h"
#include "game/data/ProfessionalData.h"
#include "game/frame/GearEvents.h"
#include "game/frame/RunEvents.h"
#include "game/frame/SkillEvents.h"
#include "game/frame/UIEvents.h"
#include "game/player/IProfessionalSystem.h"
#include "game/run/IGameContinueSystem.h"
#include "game/run/ILevelSystem.h"
#include "game/run/RunTestFixture.h"
#include "game/skills/SkillPanels.h"

namespace tarnwick {
namespace {

using testing::SkillBarTest;

// The panels are borrowed from the scene that the base fixture boots, so the base SetUp has to run
// before they are looked up. The pointers stay null until then, and nothing here owns what they
// point to.
class SkillPanelsTest : public SkillBarTest {
  protected:
    void SetUp() override {
        SkillBarTest::SetUp();
        offer = Scene().Find("Canvas/Game/ChooseSkillPanel")->GetComponent<ChooseSkillPanel>();
        forget = Scene().Find("Canvas/Game/ForgetSkillWindow")->GetComponent<ForgetSkillWindow>();
        // A fatal failure inside SetUp makes gtest skip the test body, so the tests can use both
        // panels without checking them again.
        ASSERT_TRUE(offer && forget);
        runSave = Tarnwick::Interface().GetSystem<IGameContinueSystem>();
        offer->Init();  // as the interface root does when a game starts
    }
    void SetLevel(int level) { Tarnwick::Interface().GetSystem<ILevelSystem>()->Level = level; }
    // Writes the id straight into the system. The filter test sends ChooseProfessionalEvent
    // instead, because it checks the panel's own list of professions.
    void SetProfession(int id) {
        Tarnwick::Interface().GetSystem<IProfessionalSystem>()->Player_Professional = id;
    }
    // The offer as the run flow asks for it, and the panel shown as the interface root shows it.
    void Offer(const std::vector<int>* saved = nullptr) {
        // The flag tells the panel whether ids are being restored; without a saved list it draws
        // its own. The event carries only a pointer, so the caller's vector has to live through
        // the two frames run here.
        Send(ChooseSkillEvent{saved != nullptr, saved});
        Frames(2);
    }
    engine::Node* Panel() { return &offer->GetNode(); }
    // Offers count from 0 here while the nodes count from 1: TapOffer(1) taps Skill_2, which shows
    // skillID[1].
    bool TapOffer(int i) {
        return TapNode(Panel()->Find("SkillPanel/Skill_" + std::to_string(i + 1) + "/Board/Frame"));
    }
    bool Shown(const char* child) { return Panel()->FindChild(child)->ActiveSelf(); }
    // Reads the whole file into one string. A file that can't be opened gives an empty string, so
    // a search for an id in it fails the test rather than crashing it.
    std::string SavedOfferFile() {
        std::ifstream in(DataDir() / "WillGetDataInGame");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::string NameOf(int id) { return data->skillData()->GetValue(id)->Name_Chinese; }

    ChooseSkillPanel* offer = nullptr;
    ForgetSkillWindow* forget = nullptr;
    IGameContinueSystem* runSave = nullptr;
};

TEST_F(SkillPanelsTest, BonusGrowsEveryTenLevels) {
    // The award is 50 for each started block of ten levels: level 9 gives 50 * (0 + 1) = 50, level
    // 10 gives 100 and level 25 gives 50 * (2 + 1) = 150. The pairs 9/10 and 19/25 sit on either
    // side of a step.
    for (auto [level, award] : {std::pair{0, 50}, {9, 50}, {10, 100}, {19, 100}, {25, 150}, {40, 250}}) {
        SetLevel(level);
        Offer();
        EXPECT_EQ(offer->passAward, award) << level;
        // Which of the two buttons shows can change with the level, so the text is read from the
        // one on display.
        engine::Node* shown =
            Shown("Close_GetHP") ? Panel()->FindChild("Close_GetHP") : Panel()->FindChild("Close_GetMP");
        EXPECT_EQ(shown->FindChild("GoldDes")->GetComponent<engine::ui::Text>()->GetText(),
                  "+" + std::to_string(award));
    }
}

TEST_F(SkillPanelsTest, BonusButtonByProfessionAndLevelParity) {
    struct Case {
        int profession, level;
        bool hp, mp;
    };
    // Profession 0 alternates, 1 always offers HP, 2 always MP.
    const Case cases[] = {{0, 4, true, false}, {0, 5, false, true}, {1, 5, true, false},
                          {1, 4, true, false}, {2, 4, false, true}, {2, 5, false, true}};
    for (const Case& c : cases) {
        // Pins the data the table relies on: professions 0, 1 and 2 carry a PassAward equal to
        // their own id, so the id can stand for the bonus mode in the cases.
        ASSERT_EQ(data->professionalData()->GetValue(c.profession)->PassAward, c.profession);
        SetProfession(c.profession);
        SetLevel(c.level);
        Offer();
        EXPECT_EQ(Shown("Close_GetHP"), c.hp) << c.profession << " " << c.level;
        EXPECT_EQ(Shown("Close_GetMP"), c.mp) << c.profession << " " << c.level;
    }
}

TEST_F(SkillPanelsTest, DrawsThreeDistinctCandidatesOfTheLevelsTiersAndSavesThem) {
    auto tierOf = [&](int id) { return data->skillData()->GetValue(id)->Ter; };
    // A new tier opens every eight levels, up to the fifth: level 7 gives 7 / 8 + 1 = 1, level 8
    // gives 2, and level 60 would give 8 but stops at 5.
    for (auto [level, maxTier] : {std::pair{0, 1}, {7, 1}, {8, 2}, {16, 3}, {32, 5}, {60, 5}}) {
        SetLevel(level);
        const auto candidates = offer->Candidates();
        // Must stop the test here, since max_element on an empty list returns the end, which the
        // next check would dereference.
        ASSERT_FALSE(candidates.empty());
        // Asks for equality, so the newest tier has to be present among the candidates, not merely
        // not exceeded.
        EXPECT_EQ(tierOf(*std::max_element(candidates.begin(), candidates.end(),
                                           [&](int a, int b) { return tierOf(a) < tierOf(b); })),
                  maxTier)
            << level;
        // The draw varies, so each level is offered ten times. Putting the ids into a set drops
        // duplicates, and three left over means three different skills.
        for (int i = 0; i < 10; ++i) {
            Offer();
            ASSERT_EQ(offer->skillID.size(), 3u);
            EXPECT_EQ(std::set<int>(offer->skillID.begin(), offer->skillID.end()).size(), 3u);
            for (int id : offer->skillID) EXPECT_LE(tierOf(id), maxTier);
        }
    }
    // The save is compared with the last of the draws, so an offer that failed to overwrite the
    // one before it would show up here.
    EXPECT_EQ(runSave->willGet_InGame.skill_willGet, offer->skillID);
    const std::string file = SavedOfferFile();
    for (int id : offer->skillID) EXPECT_NE(file.find(std::to_string(id)), std::string::npos) << file;
}

TEST_F(SkillPanelsTest, ProfessionFilterKeepsOtherProfessionsOut) {
    Send(ChooseProfessionalEvent{2});
    EXPECT_EQ(offer->professionals, (std::vector<int>{0, 2}));
    // Level 40 has all five tiers open, which gives skills of profession 1 the widest chance to
    // slip in. The candidate list is checked rather than a draw, so the result doesn't depend on
    // luck.
    SetLevel(40);
    for (int id : offer->Candidates()) EXPECT_NE(data->skillData()->GetValue(id)->Professional, 1) << id;
}

TEST_F(SkillPanelsTest, ShowsOnlyInAGameAndAContinuedRunShowsTheSavedOffer) {
    model->InGame = false;
    Offer();
    EXPECT_FALSE(Panel()->ActiveSelf());

    model->InGame = true;
    const std::vector<int> saved{6, 17, 26};
    runSave->willGet_InGame.skill_willGet = saved;
    // Hands over the save's own list, which the panel also writes when it makes an offer.
    // Comparing with the separate copy shows that the ids survive reading and writing the same
    // vector.
    Offer(&runSave->willGet_InGame.skill_willGet);
    ASSERT_TRUE(Panel()->ActiveSelf());
    EXPECT_EQ(offer->skillID, saved);
    EXPECT_EQ(offer->skillChoose, 0);
    EXPECT_TRUE(offer->canChoose);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Panel()
                        ->Find("SkillPanel/Skill_" + std::to_string(i + 1) + "/Image")
                        ->GetComponent<engine::ui::Image>()
                        ->sprite);
    const std::string des = Panel()->FindChild("Description")->GetComponent<engine::ui::Text>()->GetText();
    // rfind with position 0 matches only at the very start, so this asks that the description
    // begins with the name of offer 0, the one selected at the start.
    EXPECT_EQ(des.rfind(NameOf(6), 0), 0u) << des;
}

TEST_F(SkillPanelsTest, ARestoredOfferThatNoLongerFitsIsDrawnAfreshAndSaved) {
    // One list too short, one too long, and one of the right length with an id the skill table
    // doesn't have.
    const std::vector<std::vector<int>> broken = {{6, 17}, {6, 17, 26, 5}, {6, 17, 99999}};
    for (const auto& saved : broken) {
        // The broken list is put in the save as well, so the equality below holds only if the
        // fresh draw has replaced it.
        runSave->willGet_InGame.skill_willGet = saved;
        Offer(&saved);
        ASSERT_EQ(offer->skillID.size(), 3u);
        for (int id : offer->skillID) EXPECT_NE(data->skillData()->Find(id), nullptr);
        EXPECT_EQ(runSave->willGet_InGame.skill_willGet, offer->skillID);
    }
}

TEST_F(SkillPanelsTest, FewerThanThreeCandidatesOfferWhatExists) {
    auto* skillSystem = Tarnwick::Interface().GetSystem<ISkillSystem>();
    // Level 0 opens tier 1 alone, so these two ids are the whole pool. The draw may return them in
    // either order, hence the comparison as sets.
    skillSystem->skill_Ter[1] = {6, 17};
    SetLevel(0);
    Offer();
    EXPECT_EQ(std::set<int>(offer->skillID.begin(), offer->skillID.end()), (std::set<int>{6, 17}));
    EXPECT_TRUE(Panel()->Find("SkillPanel/Skill_2")->ActiveSelf());
    EXPECT_FALSE(Panel()->Find("SkillPanel/Skill_3")->ActiveSelf());
    // With the pool empty the offer holds no ids and even the first frame is hidden; the panel
    // must cope without a candidate.
    skillSystem->skill_Ter[1].clear();
    Offer();
    EXPECT_TRUE(offer->skillID.empty());
    EXPECT_FALSE(Panel()->Find("SkillPanel/Skill_1")->ActiveSelf());
}

TEST_F(SkillPanelsTest, FirstPressSelectsSecondConfirmsAndEndsTheStep) {
    const std::vector<int> saved{6, 17, 26};
    Offer(&saved);
    auto ends = Record<LevelStepEnd>();
    // Offer 1 is not the one selected at the start, so this press only moves the selection to
    // skill 17; taking it needs the second press below.
    ASSERT_TRUE(TapOffer(1));
    EXPECT_EQ(offer->skillChoose, 1);
    EXPECT_TRUE(model->skillList.empty()) << "a first press only selects";
    const std::string des = Panel()->FindChild("Description")->GetComponent<engine::ui::Text>()->GetText();
    EXPECT_EQ(des.rfind(NameOf(17), 0), 0u);
    // Gives the selection frame time to slide, after which it stands at the x position of the
    // chosen offer.
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(Panel()->Find("SkillPanel/Frame")->Rect()->anchoredPosition.x,
                    Panel()->Find("SkillPanel/Skill_2")->Rect()->anchoredPosition.x);

    ASSERT_TRUE(TapOffer(1));
    ASSERT_EQ(model->skillList.size(), 1u);
    EXPECT_EQ(model->GetSkillLevel(17), 1);
    EXPECT_FALSE(Panel()->ActiveSelf());
    ASSERT_EQ(ends->size(), 1u);
    EXPECT_EQ(ends->back().des, "学习技能 " + NameOf(17));

    // An owned skill offered again is raised a level; offer 0 starts selected, so one press takes it.
    const std::vector<int> again{17, 6, 26};
    Offer(&again);
    ASSERT_TRUE(TapOffer(0));
    EXPECT_EQ(model->GetSkillLevel(17), 2);
    // The list still has one entry: learning an owned skill raises its level in place instead of
    // adding a second copy.
    EXPECT_EQ(model->skillList.size(), 1u);
    ASSERT_EQ(ends->size(), 2u);
    EXPECT_EQ(ends->back().des, "学习技能 " + NameOf(17));
}

TEST_F(SkillPanelsTest, BonusButtonsTakeHpOrManaInsteadAndEndWithoutMessage) {
    SetProfession(1);  // HP only
    // Level 12 lies in the second block of ten, so the bonus is 50 * (1 + 1) = 100, the amount
    // expected for both HP and MP below.
    SetLevel(12);
    const float hp = model->HP_normal.Value(), current = model->currentHP.Value();
    Offer();
    auto ends = Record<LevelStepEnd>();
    auto skipped = Record<DontChooseSkill>();
    ASSERT_TRUE(TapNode(Panel()->FindChild("Close_GetHP")));
    // The bonus raises the maximum and the current value together, and the run save keeps the
    // amount under its own field.
    EXPECT_FLOAT_EQ(model->HP_normal.Value(), hp + 100);
    EXPECT_FLOAT_EQ(model->currentHP.Value(), current + 100);
    EXPECT_FLOAT_EQ(runSave->playerSave_InGame.PassAward_HP, 100);
    ASSERT_EQ(ends->size(), 1u);
    EXPECT_EQ(ends->back().des, "");
    EXPECT_EQ(skipped->size(), 1u);
    EXPECT_TRUE(model->skillList.empty());

    SetProfession(2);
    const float mp = model->mP.Value(), currentMP = model->currentMP.Value();
    Offer();
    ASSERT_TRUE(TapNode(Panel()->FindChild("Close_GetMP")));
    EXPECT_FLOAT_EQ(model->mP.Value(), mp + 100);
    EXPECT_FLOAT_EQ(model->currentMP.Value(), currentMP + 100);
    EXPECT_FLOAT_EQ(runSave->playerSave_InGame.PassAward_MP, 100);
    // Once chosen, a press on an offer changes only the selection.
    offer->GetNode().SetActive(true);
    offer->Choose(0);
    offer->Choose(0);
    EXPECT_TRUE(model->skillList.empty());
    // One end for the HP bonus and one for the MP bonus; the two late presses add none.
    EXPECT_EQ(ends->size(), 2u);
}

TEST_F(SkillPanelsTest, ReplacingASkillLandsInTheOldSlotAtLevelOneWithItsCoolDownCleared) {
    for (int id : {2, 5, 7, 9}) MakePlain(id, 50);
    Hold({2, 5, 7, 9});
    // Raising skill 7 to level 2 lets the later check for level 1 prove that the newcomer doesn't
    // inherit the level of the skill it replaces.
    model->GetSkill(7);  // level 2 in slot 2
    // Casting from the slot starts its cool-down, so there is something to clear when the skill is
    // replaced.
    ASSERT_TRUE(TapSlot(2));
    ASSERT_FALSE(Usable(2));

    const std::vector<int> saved{6, 17, 26};
    Offer(&saved);
    auto ends = Record<LevelStepEnd>();
    auto willChange = Record<WillChangeSomeSkillEvent>();
    ASSERT_TRUE(TapOffer(0));  // offer 0 starts selected: this press confirms it
    ASSERT_EQ(willChange->size(), 1u);
    EXPECT_EQ(willChange->back().getSkillID, 6);
    EXPECT_TRUE(ends->empty()) << "four skills held: the offer waits for a replacement";
    EXPECT_TRUE(Panel()->ActiveSelf());

    // While the offer waits, the slots show a Close button. Tapping it opens the forget window
    // with that slot's number and the offered skill's id.
    engine::Node* close = Slot(2)->FindChild("Close");
    ASSERT_TRUE(close->ActiveSelf());
    ASSERT_TRUE(TapNode(close));
    engine::Node* window = &forget->GetNode();
    Seconds(0.5f);
    ASSERT_TRUE(window->ActiveSelf());
    EXPECT_EQ(window->Find("Text/Text")->GetComponent<engine::ui::Text>()->GetText(),
              "即将遗忘掉 " + NameOf(7));
    EXPECT_EQ(forget->setPos, 2);
    EXPECT_EQ(forget->setSkillID, 6);

    ASSERT_TRUE(TapNode(window->Find("Button/Green")));
    ASSERT_EQ(model->skillList.size(), 4u);
    EXPECT_EQ(model->skillList[2].at("skillID"), 6);
    EXPECT_EQ(model->skillList[2].at("skillLevel"), 1);
    EXPECT_EQ(model->GetSkillLevel(7), 0);
    // The neighbour in slot 3 must keep its place: the new skill is written into the slot and the
    // list isn't shifted.
    EXPECT_EQ(model->skillList[3].at("skillID"), 9);
    ASSERT_EQ(ends->size(), 1u);
    EXPECT_EQ(ends->back().des, "") << "a replacement ends the offer without the learned message";
    // A second tap while the window closes changes nothing and ends no further step.
    ASSERT_TRUE(TapNode(window->Find("Button/Green")));
    EXPECT_EQ(ends->size(), 1u);
    EXPECT_EQ(model->skillList[2].at("skillID"), 6);
    EXPECT_FALSE(close->ActiveSelf());
    Frames(3);
    EXPECT_TRUE(Usable(2));
    EXPECT_FLOAT_EQ(Progress(2)->Value(), 0);
    EXPECT_EQ(TextOf(2, "Name"), NameOf(6));
    EXPECT_EQ(TextOf(2, "Level"), "Lv.1");
    Seconds(0.5f);
    EXPECT_FALSE(window->ActiveSelf());
}

TEST_F(SkillPanelsTest, ForgetWindowCancelAndEat) {
    Hold({2, 5});
    // Slot 1, skill 5, and the flag that makes the window eat the skill instead of replacing it.
    // Confirming clears the flag, which is what stops the second confirmation below from eating
    // again.
    Send(OpenForgetWindowEvent{1, 5, true});
    engine::Node* window = &forget->GetNode();
    Frames(2);
    ASSERT_TRUE(window->ActiveSelf());
    EXPECT_TRUE(forget->eatSkill);
    ASSERT_TRUE(TapNode(window->Find("Button/Green")));
    EXPECT_EQ(model->GetSkillLevel(5), 0);
    EXPECT_EQ(model->skillList.size(), 1u);
    EXPECT_FALSE(forget->eatSkill);
    Seconds(0.5f);
    EXPECT_TRUE(window->ActiveSelf()) << "eating leaves the window open";
    // A second confirmation of the same opening neither eats again nor replaces a slot.
    auto ends = Record<LevelStepEnd>();
    ASSERT_TRUE(TapNode(window->Find("Button/Green")));
    EXPECT_TRUE(ends->empty());
    EXPECT_EQ(model->skillList.size(), 1u);
    ASSERT_TRUE(TapNode(window->Find("Button/Orange")));
    Seconds(0.6f);
    EXPECT_FALSE(window->ActiveSelf());
    EXPECT_EQ(model->skillList.size(), 1u);
}

TEST_F(SkillPanelsTest, DescriptionPanelShowsNameCostAndCoolDown) {
    EditRow(5, [](SkillDataRow& r) {
        r.MPSpend = 35;
        r.CoolDown = 12.5f;
    });
    EditRow(1, [](SkillDataRow& r) {
        r.MPSpend = 20;
        // A cool-down of 9999 is shown as lasting (持续) instead of as a number of seconds.
        r.CoolDown = 9999;
    });
    Hold({5, 1});
    model->GetSkill(5);
    // Hold and GetSkill bring skill 5 to level 2, and the extra level makes the panel show Lv.3.
    model->Level_plus = 1;
    Send(OpenSkillDesPanel{5});
    Frames(2);
    engine::Node* panel = Scene().Find("Canvas/Game/SkillDesPanel");
    ASSERT_TRUE(panel->ActiveSelf());
    auto text = [panel](const char* path) {
        return panel->Find(path)->GetComponent<engine::ui::Text>()->GetText();
    };
    EXPECT_EQ(text("Name"), NameOf(5) + " <size=50>Lv.3</size>");
    EXPECT_EQ(text("Cost"), "消耗：35法力 \n冷却：12.5秒");
    EXPECT_EQ(text("ItemBackground/Des"), skills->SkillDes(5, true));
    // Sent while the panel is still open on skill 5, so the same panel has to refill its texts for
    // the new id.
    Send(OpenSkillDesPanel{1});
    Frames(2);
    EXPECT_EQ(text("Cost"), "消耗：20法力 \n冷却：持续");
    ASSERT_TRUE(TapNode(panel->Find("Button/Close")));
    EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(SkillPanelsTest, OfferTextNamesCostSortAndCoolDown) {
    EditRow(5, [](SkillDataRow& r) {
        r.MPSpend = 30;
        r.SpendSort = 2;
        r.CoolDown = 10;
    });
    EXPECT_EQ(offer->GetDes(5),
              NameOf(5) + "<size=40> (消耗 <color=yellow>30</color> 点金币,冷却:10)</size>:\n\u3000\u3000" +
                  skills->SkillDes(5, true));
}

TEST_F(SkillPanelsTest, DeveloperPanelGetsASkillByNumber) {
    auto* cheat = Scene().Find("Canvas/Game/Test_GetSkill")->GetComponent<Test_GetSkill>();
    ASSERT_NE(cheat, nullptr);
    cheat->EnterSkill("12");
    // Text that is not a number is ignored, so the list keeps just the skill entered before it.
    cheat->EnterSkill("x1");
    EXPECT_EQ(model->skillList.size(), 1u);
    EXPECT_EQ(model->GetSkillLevel(12), 1);
    // The same event opens and closes the panel: it slides out to x = 500 the first time and back
    // to 0 the second.
    Send(OpenCheat{});
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(cheat->GetNode().Rect()->anchoredPosition.x, 500);
    Send(OpenCheat{});
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(cheat->GetNode().Rect()->anchoredPosition.x, 0);
}

}  // namespace
}  // namespace tarnwick

namespace tarnwick {
namespace {

// A run whose level is two skill offers in a row, answered through the panel as a player would.
class SkillOfferRunTest : public testing::RunTest {
  protected:
    // Returns false for a missing node or one that takes no tap. The extra frame lets the tap take
    // effect before the caller looks at the result.
    bool Tap(engine::Node* n) {
        if (!n || !Scene().Module<engine::ui::UIModule>().Tap(*n)) return false;
        Frames(1);
        return true;
    }
};

TEST_F(SkillOfferRunTest, TheRunsSkillStepsAreAnsweredThroughThePanel) {
    // Replaces the level table with a single level whose events are two skill steps, so the second
    // offer can only come from the run flow moving on.
    BootRun({{"LevelData", testing::LevelTable({{.events = "[2, 2]"}})}});
    ActAsInterfaceRoot();
    auto ends = Record<LevelStepEnd>();
    auto steps = Record<TriggerStep>();
    Process()->StartOneGame(false);
    engine::Node* panel = Scene().Find("Canvas/Game/ChooseSkillPanel");
    ASSERT_TRUE(FramesUntil([&] { return panel->ActiveSelf(); }, 300));
    auto* offer = panel->GetComponent<ChooseSkillPanel>();
    ASSERT_EQ(offer->skillID.size(), 3u);
    EXPECT_EQ(RunSave()->willGet_InGame.skill_willGet, offer->skillID);
    // Remembered before the tap, because the next offer overwrites the panel's ids.
    const int first = offer->skillID[0];
    const std::size_t held = Model()->skillList.size();

    ASSERT_TRUE(Tap(panel->Find("SkillPanel/Skill_1/Board/Frame")));
    EXPECT_FALSE(panel->ActiveSelf());
    // The drawn skill may already be held. Then its level rises and the list keeps its size;
    // otherwise it joins at level 1, so both checks are bounds rather than exact values.
    EXPECT_GE(Model()->GetSkillLevel(first), 1);
    EXPECT_LE(Model()->skillList.size(), held + 1);
    ASSERT_FALSE(ends->empty());
    EXPECT_EQ(ends->back().des,
              "学习技能 " + C().GetModel<IDataModel>()->skillData()->GetValue(first)->Name_Chinese);

    // The run flow goes on to the second offer.
    ASSERT_TRUE(FramesUntil([&] { return panel->ActiveSelf(); }, 120));
    EXPECT_EQ(steps->size(), 2u);
    ASSERT_TRUE(
        Tap(panel->FindChild(panel->FindChild("Close_GetHP")->ActiveSelf() ? "Close_GetHP" : "Close_GetMP")));
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(ends->back().des, "");
}

}  // namespace
}  // namespace tarnwick
