/*
 * Checks the settings pop-up, the sound and safe-area components and the two gold counters against
 * a scene built by the panel fixture. The pop-up tests start a run, open the window through
 * Pause() and then press its controls, reading the outcome from the time scale, the recorded
 * events, the profile or the save file. Tests of a lone component set the profile first, hang the
 * component on a new node and let one frame pass. The counter tests write the model's value and
 * watch the shown number follow it, after waiting out the gold counter's first second where that
 * matters.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "RunPanelsFixture.h"
#include "engine/platform/Audio.h"
#include "engine/ui/Toggle.h"
#include "game/data/ProfessionalData.h"
#include "game/frame/GearEvents.h"
#include "game/frame/SkillEvents.h"
#include "game/player/IPlayerSaveModel.h"
#include "game/player/IProfessionalSystem.h"
#include "game/ui/GoldPanel.h"
#include "game/ui/SmallBehaviours.h"

namespace tarnwick {
namespace {

using testing::RunPanelsTest;

class SettingsTest : public RunPanelsTest {
  protected:
    // Audio is switched through free functions, not through the scene, and some tests here end
    // with it paused. It is shut down before the fixture's own teardown, so that the pause does
    // not reach the next test.
    void TearDown() override {
        engine::audio::Shutdown();
        RunPanelsTest::TearDown();
    }
    // Pressing the pause button and letting the pop-up finish opening (on real time).
    void Pause() {
        // A failed ASSERT in a helper returns from the helper alone, so the test that called
        // Pause() goes on and fails at its own checks.
        ASSERT_TRUE(Tap("Top Panel/SettingButton"));
        Frames(40);
    }
    IPlayerSaveModel* Profile() { return C().GetModel<IPlayerSaveModel>(); }
    // Handles of the listeners a test registers by hand, kept here past the statement that made
    // them.
    std::vector<kit::Unregister> keep_;
};

TEST_F(SettingsTest, PauseAndResumeKeepTheGameSpeed) {
    struct Case {
        const char* button;
        float speed;
    } cases[] = {{"SettingPanel/Button/Green", 2.5f},
                 {"SettingPanel/Button/Close", 1},
                 {"SettingPanel/Button/Green", 1}};
    for (const Case& c : cases) {
        StartRun();
        // The model's speed and the scene's scale are set together, as they would stand in a run.
        // In the first case the scale goes from 2.5 to 0 while the window is open and back to 2.5
        // at the press.
        Model()->GameSpeed = c.speed;
        Scene().SetTimeScale(c.speed);
        auto opened = Record<OpenSettingPanelEvent>();
        Pause();
        EXPECT_EQ(opened->size(), 1u);
        EXPECT_EQ(Scene().TimeScale(), 0);
        EXPECT_TRUE(Shown("SettingPanel"));
        ASSERT_TRUE(Tap(c.button));
        // Read before any frame passes: the speed returns with the press itself, while the window
        // needs the frames below to finish closing.
        EXPECT_FLOAT_EQ(Scene().TimeScale(), c.speed) << c.button;
        Frames(40);
        EXPECT_FALSE(Shown("SettingPanel"));
    }
}

TEST_F(SettingsTest, LeavingFromSettingsSendsNoGameEndAndTheRunStaysContinuable) {
    StartRun();
    auto triggers = Record<TriggerStep>();
    // The run has to reach its first step before it is left, since the save file read at the end
    // must describe a run under way.
    ASSERT_TRUE(FramesUntil([&] { return !triggers->empty(); }, 300));
    Model()->GameSpeed = 2.5f;
    Pause();
    std::vector<std::string> order;
    // The listeners go in after the pause, so the list holds what the Orange button causes and
    // nothing earlier. Comparing the whole list checks the order and also that no GameEnd slipped
    // in.
    keep_.push_back(C().RegisterEvent<GameEndEvent>([&](GameEndEvent) { order.push_back("GameEnd"); }));
    keep_.push_back(C().RegisterEvent<GameResetEvent>([&](GameResetEvent) { order.push_back("Reset"); }));
    keep_.push_back(C().RegisterEvent<ResetItemEvent>([&](ResetItemEvent) { order.push_back("ResetItem"); }));
    keep_.push_back(C().RegisterEvent<BackToHomeEvent>([&](BackToHomeEvent) { order.push_back("Home"); }));
    ASSERT_TRUE(Tap("SettingPanel/Button/Orange"));
    EXPECT_EQ(order, (std::vector<std::string>{"Reset", "ResetItem", "Home"}));
    // Back home the interface root sets the speed, and so the time scale, back to 1.
    EXPECT_FLOAT_EQ(Scene().TimeScale(), 1);
    // Read from disk, not from the model, to show that the flag was really written.
    std::ifstream in(DataDir() / "SaveDataInGame");
    const std::string file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_NE(file.find("\"hasInGameFile\": true"), std::string::npos) << file;
}

TEST_F(SettingsTest, ToggleChangesAreStoredSavedAndAnnounced) {
    StartRun();
    // Set before the first opening, because that is when the toggle takes its state from the
    // profile.
    Profile()->playerSave_OutGame.AutoSkill = true;
    Pause();
    auto* adaptation = At("SettingPanel/Adaptation")->GetComponent<engine::ui::Toggle>();
    auto* autoSkill = At("SettingPanel/AutoSkill")->GetComponent<engine::ui::Toggle>();
    EXPECT_FALSE(adaptation->IsOn());
    EXPECT_TRUE(autoSkill->IsOn()) << "set from the profile at the first opening";

    auto adaptations = Record<Adaptation>();
    ASSERT_TRUE(Tap("SettingPanel/Adaptation"));
    ASSERT_EQ(adaptations->size(), 1u);
    EXPECT_TRUE(adaptations->front().adaptated);
    EXPECT_TRUE(Profile()->playerSave_OutGame.Adaptation);
    std::ifstream in(DataDir() / "PlayerSave");
    const std::string file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_NE(file.find("\"Adaptation\": true"), std::string::npos);

    auto autos = Record<AutoSkill>();
    Send(AutoSkill{false});  // switched elsewhere (the skill description)
    EXPECT_FALSE(autoSkill->IsOn());
    // The recorder also hears the event sent by the test, which makes the one entry. A toggle that
    // announced its own change in answer would make it two.
    EXPECT_EQ(autos->size(), 1u) << "following the event sends nothing back";
}

TEST_F(SettingsTest, EachOpeningShowsLevelAndProfession) {
    StartRun();
    auto* professions = C().GetModel<IDataModel>()->professionalData();
    // A row taken from the table keeps the expected name in step with the data.
    const auto& row = professions->dataArray.back();
    C().GetSystem<IProfessionalSystem>()->Player_Professional = row.ID;
    C().GetSystem<ILevelSystem>()->Level = 1;
    Pause();
    EXPECT_EQ(TextAt("SettingPanel/Profession"), "职业：" + row.Name_Chinese);
    EXPECT_EQ(TextAt("SettingPanel/Level"),
              "当前关卡：第1关<size=40>(难度：" +
                  std::to_string(C().GetSystem<IHardLevelSystem>()->HardLevel()) + ")</size>");
}

TEST_F(SettingsTest, SoundButtonPausesAllAudioAndRemembersIt) {
    StartRun();
    Pause();
    ASSERT_TRUE(Tap("SettingPanel/Sound"));
    EXPECT_TRUE(engine::audio::Paused());
    EXPECT_FALSE(Profile()->playerSave_OutGame.SoundOn);
    ASSERT_TRUE(Tap("SettingPanel/Sound"));
    EXPECT_FALSE(engine::audio::Paused());
    EXPECT_TRUE(Profile()->playerSave_OutGame.SoundOn);
}

TEST_F(SettingsTest, SoundStaysOffWhenTheProfileSaysSo) {
    // Has to precede the component, which is expected to pause the audio from the stored setting
    // by the end of its first frame.
    Profile()->playerSave_OutGame.SoundOn = false;
    engine::Node* n = Scene().CreateNode("sound button");
    n->AddComponent<engine::ui::Button>();
    auto* sound = n->AddComponent<Test_ChangeSound>();
    Frames(1);
    EXPECT_TRUE(engine::audio::Paused());
    EXPECT_FALSE(sound->music);
    EXPECT_FALSE(Profile()->playerSave_OutGame.SoundOn);
}

TEST_F(SettingsTest, TwoSoundButtonsShareTheOneSwitch) {
    Profile()->playerSave_OutGame.SoundOn = false;
    auto make = [this](const char* name) {
        engine::Node* n = Scene().CreateNode(name);
        n->AddComponent<engine::ui::Button>();
        return n->AddComponent<Test_ChangeSound>();
    };
    auto* home = make("home sound");
    // Lets the first button start before the second exists, so that the second meets audio that is
    // already paused.
    Frames(1);
    auto* settings = make("settings sound");
    Frames(1);
    EXPECT_TRUE(engine::audio::Paused()) << "the second button does not undo the first's pause";
    EXPECT_FALSE(settings->music);
    settings->Press();
    EXPECT_FALSE(engine::audio::Paused());
    // The settings button has just turned the sound on, while this one last knew it as off. If it
    // flipped its own memory instead of the shared setting, this press would leave the sound on.
    home->Press();
    EXPECT_TRUE(engine::audio::Paused()) << "the home button sees the sound on and turns it off";
    EXPECT_FALSE(Profile()->playerSave_OutGame.SoundOn);
}

TEST_F(SettingsTest, SafeAreaShiftFollowsTheAdaptationSwitch) {
    Profile()->playerSave_OutGame.Adaptation = true;
    engine::Node* n = Scene().Find("Canvas")->CreateChild("bar");
    n->EnsureRect().anchoredPosition = {0, 500};
    n->AddComponent<Test_ShowOutProgressBar>();
    Frames(1);
    EXPECT_FLOAT_EQ(n->Rect()->anchoredPosition.y, 420);
    Send(Adaptation{false});
    EXPECT_FLOAT_EQ(n->Rect()->anchoredPosition.y, 500);
    Send(Adaptation{true});
    // 500 becomes 420, a shift of 80. Switching on again must give 420 and not 340, so the shift
    // is taken from the original place and does not add up.
    EXPECT_FLOAT_EQ(n->Rect()->anchoredPosition.y, 420);
}

class CountersTest : public RunPanelsTest {};

TEST_F(CountersTest, GoldCountsUpWithShrinkingStepsAndAnEnlargedText) {
    auto* counter = Component<GoldPanel>("Top Panel/Gold");
    engine::Node* text = At("Top Panel/Gold/Text");
    Seconds(1.1f);  // the gold counter listens from 1 s on
    Model()->Gold = 1000;
    std::vector<int> shown{counter->gold()};
    // The limit of 600 samples ends the loop if the counter never settles; the check for 1000
    // below then fails instead of the test hanging.
    while (counter->Counting() && shown.size() < 600) {
        Frames(1);
        shown.push_back(counter->gold());
        if (counter->Counting()) {
            EXPECT_FLOAT_EQ(text->LocalScale().x, 1.2f);
        }
    }
    ASSERT_EQ(shown.back(), 1000);
    EXPECT_GT(shown.size(), 10u) << "counted over several frames";
    // A step needs two samples and a comparison of steps three, hence the start at 2. Samples 0,
    // 100, 190 pass with steps of 100 and 90; a next sample of 295 would fail, its step being 105.
    for (std::size_t i = 2; i < shown.size(); ++i) {
        EXPECT_GE(shown[i], shown[i - 1]);
        EXPECT_LE(shown[i] - shown[i - 1], shown[i - 1] - shown[i - 2]) << "steps shrink near the target";
    }
    EXPECT_FLOAT_EQ(text->LocalScale().x, 1);
    EXPECT_EQ(TextAt("Top Panel/Gold/Text"), "1000");
}

TEST_F(CountersTest, CountersReachTheirValueInBothDirections) {
    auto* gold = Component<GoldPanel>("Top Panel/Gold");
    auto* superGold = Component<SuperGoldPanel>("Top Panel/SuperGold");
    auto* profile = C().GetModel<IPlayerSaveModel>();
    EXPECT_EQ(superGold->superGold(), profile->SuperGold.Value()) << "shows the value when first active";
    Seconds(1.1f);
    // Covers a fall by one, a long fall, zero and a rise from zero. The offset of 7 keeps the two
    // counters apart, so one showing the other's value is caught.
    for (int target : {1000, 999, 3, 0, 250}) {
        Model()->Gold = target;
        profile->SuperGold = target + 7;
        Seconds(3);
        EXPECT_EQ(gold->gold(), target);
        EXPECT_EQ(superGold->superGold(), target + 7);
        EXPECT_EQ(TextAt("Top Panel/SuperGold/Text"), std::to_string(target + 7));
        EXPECT_FALSE(gold->Counting());
    }
}

TEST_F(CountersTest, GoldChangedDuringTheFirstSecondIsStillShown) {
    auto* gold = Component<GoldPanel>("Top Panel/Gold");
    // Written before the counter listens for changes, so it has to pick the value up by itself
    // once it starts.
    Model()->Gold = 40;
    Seconds(3);
    EXPECT_EQ(gold->gold(), 40);
}

}  // namespace
}  // namespace tarnwick
