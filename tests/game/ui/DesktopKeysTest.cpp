/*
 * Checks that desktop keys act by pressing interface buttons, so that a key does what a tap would
 * do and nothing where no tap could land. PathsFor, which turns a key and the current situation
 * into node paths, is tested directly. The other tests send keys through KeyInput, run frames so
 * that the key and its tap arrive, and then look at the game state and at LastPressed, which tells
 * whether the last key pressed a button.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "RunPanelsFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/KeyInput.h"
#include "game/ui/DesktopKeys.h"

namespace tarnwick {
namespace {

using engine::ui::Key;
using testing::RunPanelsTest;

class DesktopKeysTest : public RunPanelsTest {
  protected:
    void SetUp() override {
        RunPanelsTest::SetUp();
        keys = Scene().CreateNode("DesktopKeys")->AddComponent<DesktopKeys>();
        Frames(1);
    }
    // The key as the window hands it on, and the frame that delivers it and the tap it makes.
    void Press(Key k) {
        Scene().Module<engine::ui::KeyInput>().Press(k);
        Frames(2);
    }
    // Counts the presses of a shown skill slot's button.
    int* CountSlotPresses(int slot) {
        engine::Node* s = At("SkillWindow/Skill_" + std::to_string(slot));
        // A slot may be hidden, so it is switched on to make it pressable. A test that wants a
        // slot hidden has to hide it after this call.
        s->SetActive(true);
        // Node names count slots from 1, the array from 0. The listener keeps a pointer into the
        // fixture, which outlives the call, so presses are counted until the test ends.
        auto* count = &slotPresses[slot - 1];
        s->Find("BG")->GetComponent<engine::ui::Button>()->onClick.AddListener([count] { ++*count; });
        return count;
    }
    DesktopKeys* keys = nullptr;
    int slotPresses[4] = {};
};

TEST_F(DesktopKeysTest, EachKeyOfARunNamesItsButton) {
    // The first flag says that a run is going, the second that it is paused.
    const DesktopKeys::Situation run{true, false}, paused{true, true}, home{false, false};
    const std::tuple<Key, DesktopKeys::Situation, std::string> cases[] = {
        {Key::Space, run, "Canvas/Game/Top Panel/SpeedButton"},
        {Key::Escape, run, "Canvas/Game/Top Panel/SettingButton"},
        {Key::Escape, paused, "Canvas/Game/SettingPanel/Button/Close"},
        {Key::Digit1, run, "Canvas/Game/SkillWindow/Skill_1/BG"},
        {Key::Digit4, run, "Canvas/Game/SkillWindow/Skill_4/BG"},
        {Key::Escape, home, "Canvas/Home/EquipmentShopPanel/Button/Close"},
    };
    for (const auto& [key, now, path] : cases) {
        const auto paths = DesktopKeys::PathsFor(key, now);
        ASSERT_FALSE(paths.empty()) << path;
        // Only the first path is compared, as a key may have several candidates; the loop below
        // requires each of them to exist in the scene.
        EXPECT_EQ(paths.front(), path);
        // Every path is a node of the shipped interface.
        for (const std::string& p : paths) EXPECT_NE(Scene().Find(p), nullptr) << p;
    }
    for (Key k : {Key::Space, Key::Digit1, Key::Digit3, Key::F11})
        EXPECT_TRUE(DesktopKeys::PathsFor(k, home).empty()) << "only escape works at home";
    EXPECT_TRUE(DesktopKeys::PathsFor(Key::F11, run).empty()) << "fullscreen is the window's";
}

TEST_F(DesktopKeysTest, SpaceTogglesTheSpeedAsATapWould) {
    StartRun();
    Press(Key::Space);
    EXPECT_TRUE(keys->LastPressed());
    EXPECT_FLOAT_EQ(Model()->GameSpeed.Value(), 2.5f);
    EXPECT_FLOAT_EQ(Scene().TimeScale(), 2.5f);
    Press(Key::Space);
    EXPECT_FLOAT_EQ(Model()->GameSpeed.Value(), 1);
}

TEST_F(DesktopKeysTest, EscapeOpensTheSettingsAndEscapeAgainClosesThem) {
    StartRun();
    // The speed value and the time scale are set together, as the speed button leaves them. At 2.5
    // instead of 1, resuming at the old speed can be told from a reset to normal.
    Model()->GameSpeed = 2.5f;
    Scene().SetTimeScale(2.5f);
    Press(Key::Escape);
    Frames(40);  // the pop-up has opened
    EXPECT_TRUE(Shown("SettingPanel"));
    EXPECT_EQ(Scene().TimeScale(), 0) << "paused as by the pause button";

    // Covered by the settings, the speed button and the slots take no key.
    int* first = CountSlotPresses(1);
    Press(Key::Space);
    EXPECT_FALSE(keys->LastPressed());
    // Pausing stops the time scale only; the speed value survives and is what the game returns to
    // on resuming.
    EXPECT_FLOAT_EQ(Model()->GameSpeed.Value(), 2.5f);
    Press(Key::Digit1);
    EXPECT_FALSE(keys->LastPressed());
    EXPECT_EQ(*first, 0);

    Press(Key::Escape);
    EXPECT_TRUE(keys->LastPressed());
    EXPECT_FLOAT_EQ(Scene().TimeScale(), 2.5f) << "resumed at the speed it had";
    Frames(40);
    EXPECT_FALSE(Shown("SettingPanel"));
}

TEST_F(DesktopKeysTest, NumberKeysPressTheirOwnSlotOnly) {
    StartRun();
    for (int s = 1; s <= 4; ++s) CountSlotPresses(s);
    // Has to follow the counting loop, which switches every slot on.
    At("SkillWindow/Skill_3")->SetActive(false);  // no skill there: nothing to press
    const Key digits[] = {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4};
    const bool pressed[] = {true, true, false, true};
    for (int i = 0; i < 4; ++i) {
        Press(digits[i]);
        EXPECT_EQ(keys->LastPressed(), pressed[i]) << "key " << i + 1;
        // After key i + 1, each slot up to that key has exactly one press, except the hidden
        // third: 1, 1, 0, 1 at the end. This catches a key that presses a neighbour or presses
        // twice.
        for (int s = 0; s < 4; ++s) EXPECT_EQ(slotPresses[s], s <= i && pressed[s] ? 1 : 0) << i << " " << s;
    }
}

TEST_F(DesktopKeysTest, KeysOfARunDoNothingOnTheHomeScreen) {
    ASSERT_FALSE(Model()->InGame.Value());
    // Makes the slot pressable and counted, so that a silent key is due to the home screen and not
    // to a hidden slot.
    CountSlotPresses(1);
    // Escape does have a target at home, the shop's close button, but this test opens no shop, so
    // it must press nothing either.
    for (Key k : {Key::Space, Key::Digit1, Key::Escape}) {
        Press(k);
        EXPECT_FALSE(keys->LastPressed());
    }
    EXPECT_FLOAT_EQ(Model()->GameSpeed.Value(), 1);
    EXPECT_FALSE(Shown("SettingPanel"));
    EXPECT_EQ(slotPresses[0], 0);
}

}  // namespace
}  // namespace tarnwick
