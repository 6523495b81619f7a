// What a player hears: the game's moments through the sound system to the engine's player, under
// the sound switch, and a whole run on a machine without an audio device.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/EnvOverride.h"
#include "engine/core/Log.h"
#include "engine/platform/Audio.h"
#include "engine/platform/SoundPlayer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/UIModule.h"
#include "game/data/IDataModel.h"
#include "game/data/SkillData.h"
#include "game/frame/CombatEvents.h"
#include "game/frame/RunEvents.h"
#include "game/frame/SkillEvents.h"
#include "game/player/IPlayerModel.h"
#include "game/run/RunTestFixture.h"
#include "game/sound/SoundAddresses.h"

namespace tarnwick::testing {
namespace {

namespace fs = std::filesystem;
using sound::Effect;

// Makes a std::string of the address, for joining to a file name and for searching the log.
std::string AddressOf(Effect e) {
    return std::string(sound::Of(e).address);
}

using tarnwick::test::EnvOverride;

class SoundSystemTest : public RunTest {
  protected:
    // 14400 frames, which is four minutes at 60 frames a second. It bounds the wait, so a run that
    // gets stuck fails instead of hanging.
    static constexpr int kLong = 60 * 60 * 4;

    void SetUp() override {
        RunTest::SetUp();
        engine::audio::AllowDevice(true);
    }
    // The run fixture is taken down first and the audio shut down after it. The audio state is
    // reached through free functions, not through the scene, so it needs this step of its own
    // before the next test.
    void TearDown() override {
        RunTest::TearDown();
        engine::audio::Shutdown();
    }

    // The run fixture's content folder with the shipped sounds in it.
    Tarnwick& BootWithSounds(const Tables& tables) {
        fs::create_directories(dataDir_ / "content");
        fs::create_directory_symlink(fs::path(TARNWICK_SOURCE_CONTENT) / "sounds",
                                     dataDir_ / "content" / "sounds");
        return BootRun(tables);
    }
    // Three short levels: battles and skill offers.
    static Tables ShortRun() {
        return {{"LevelData", LevelTable({{.id = 1, .events = "[1, 2]"},
                                          {.id = 2, .events = "[2, 1]"},
                                          {.id = 3, .events = "[1]"}})}};
    }
    Tarnwick& BootShortRun() { return BootWithSounds(ShortRun()); }

    engine::audio::SoundPlayer& Player() { return Scene().Module<engine::audio::SoundPlayer>(); }
    // A running total, not the sounds of the moment. Tests that care about one action take the
    // count before it and compare.
    int Starts(Effect e) { return Player().StartsOf(sound::Of(e).address); }

    // Returns false, without running a frame, when the node is missing, hidden or does not take
    // the tap. That lets callers poll it until a button is ready. A tap that lands runs one frame
    // so the game can react.
    bool Press(const std::string& path) {
        engine::Node* n = Scene().Find(path);
        if (!n || !n->ActiveInHierarchy() || !Scene().Module<engine::ui::UIModule>().Tap(*n)) return false;
        Frames(1);
        return true;
    }
    bool Shown(const std::string& path) {
        engine::Node* n = Scene().Find(path);
        return n && n->ActiveInHierarchy();
    }
    // Before asking whether the goal is reached, it takes the first skill of an open offer, which
    // would otherwise hold up the run. The result of that press is ignored: if the panel does not
    // take it yet, the next frame tries again.
    bool PlayUntil(const std::function<bool()>& done) {
        return FramesUntil(
            [&] {
                if (Shown("Canvas/Game/ChooseSkillPanel"))
                    Press("Canvas/Game/ChooseSkillPanel/SkillPanel/Skill_1/Board/Frame");
                return done();
            },
            kLong);
    }
    // Polls for up to 120 frames, as the button may not take a tap right after the boot.
    bool PressStart() {
        return FramesUntil([&] { return Press("Canvas/Home/Game/Game_Normal/Image/Button"); }, 120);
    }
    // The fighter gets the fireball and casts it on its own.
    void GiveFireball() {
        ASSERT_TRUE(FramesUntil([&] { return Model()->InGame.Value(); }, 600));
        Model()->GetSkill(6);
        C().SendEvent(AutoSkill{true});
    }
};

TEST_F(SoundSystemTest, ARunIsHeardFromTheStartButtonToTheVictory) {
    BootShortRun();
    EXPECT_EQ(Player().WantedMusic(), sound::Of(sound::Music::Home).address);
    EXPECT_TRUE(Player().MusicAudible());
    EXPECT_EQ(Player().Counts().started, 0) << "start-up is quiet but for the music";

    ASSERT_TRUE(PressStart());
    EXPECT_EQ(Starts(Effect::Button), 1);
    GiveFireball();
    EXPECT_EQ(Player().WantedMusic(), sound::Of(sound::Music::Battle).address);
    ASSERT_TRUE(PlayUntil([&] { return Shown("Canvas/Game/WinGame"); })) << "no victory";
    // Gives the victory panel and its sounds time to begin before they are counted.
    Frames(60);

    // The two are added because a critical blow is heard as Crit in place of Hit, so a run of
    // critical blows alone would leave Hit at zero.
    EXPECT_GE(Starts(Effect::Hit) + Starts(Effect::Crit), 1) << "the fighter's blows";
    EXPECT_GE(Starts(Effect::SkillFire), 1) << "the fireball's cast";
    EXPECT_GE(Starts(Effect::LevelUp), 1) << "the fireball learned";
    EXPECT_GE(Starts(Effect::Coin), 1) << "the battles' pay";
    EXPECT_GE(Starts(Effect::PanelOpen), 1) << "the victory panel";
    EXPECT_EQ(Starts(Effect::Victory), 1);
    EXPECT_EQ(Starts(Effect::Defeat), 0);
    EXPECT_TRUE(Player().WantedMusic().empty()) << "the fanfare plays alone";
    // However many blows fell, no more hits began than the gap lets through.
    const double seconds = Scene().GetTime().unscaledTime;
    // The division counts the whole gaps that fit in the time, and the 1 is for the first hit,
    // which waits for none. With a gap of 0.1 s, 12.34 seconds would allow 123 + 1 = 124 starts.
    EXPECT_LE(Starts(Effect::Hit), static_cast<int>(seconds / sound::Of(Effect::Hit).minGap) + 1);

    ASSERT_TRUE(Press("Canvas/Game/WinGame/Button/Close"));
    Frames(2);
    EXPECT_GE(Starts(Effect::PanelClose), 1);
    EXPECT_EQ(Player().WantedMusic(), sound::Of(sound::Music::Home).address);
    EXPECT_EQ(Starts(Effect::Victory), 1) << "leaving the victory panel is no second victory";
}

TEST_F(SoundSystemTest, WithoutAnAudioDeviceARunGoesOnSilently) {
    // Closes the audio before the driver name is changed, since SDL reads SDL_AUDIODRIVER when its
    // audio starts. The override stays in scope for the whole test, so a later attempt to open a
    // device meets the same unknown driver.
    engine::audio::Shutdown();
    EnvOverride driver("SDL_AUDIODRIVER", "tarnwick-no-such-driver");
    engine::audio::AllowDevice(true);
    // Capturing begins before the boot so that a message written during start-up is counted too.
    engine::log::Capture capture;
    BootShortRun();
    ASSERT_TRUE(PressStart());
    GiveFireball();
    ASSERT_TRUE(PlayUntil([&] { return Shown("Canvas/Game/WinGame"); })) << "no victory";
    Frames(60);
    ASSERT_TRUE(Press("Canvas/Game/WinGame/Button/Close"));
    Frames(120);

    EXPECT_FALSE(engine::audio::DeviceOpen());
    EXPECT_EQ(Player().Counts().started, 0);
    // Refused requests are counted, which shows that the silence comes from the device and not
    // from a game that stopped asking.
    EXPECT_GT(Player().Counts().noDevice, 10) << "the game asked for its sounds all along";
    EXPECT_EQ(capture.Count("no audio"), 1u) << "the missing device is said once";
    EXPECT_EQ(capture.ErrorCount(), 0u);
}

TEST_F(SoundSystemTest, AMissingSoundFileIsSaidOnceAndTheRunGoesOn) {
    const fs::path sounds = dataDir_ / "content" / "sounds";
    fs::create_directories(sounds.parent_path());
    // A real copy and not the link of BootWithSounds: removing a file through the link would
    // delete the shipped one. For the same reason the run is started with BootRun directly, as the
    // folder already exists.
    fs::copy(fs::path(TARNWICK_SOURCE_CONTENT) / "sounds", sounds, fs::copy_options::recursive);
    fs::remove(sounds / (AddressOf(Effect::Hit) + ".wav"));
    engine::log::Capture capture;
    BootRun(ShortRun());
    ASSERT_TRUE(PressStart());
    ASSERT_TRUE(PlayUntil([&] { return Shown("Canvas/Game/WinGame"); })) << "no victory";

    // One message names the file, and the next check finds one error in all, so the missing file
    // is the whole of what went wrong. Later requests raise the unreadable count without another
    // message.
    EXPECT_EQ(capture.Count(AddressOf(Effect::Hit)), 1u);
    EXPECT_EQ(capture.ErrorCount(), 1u);
    EXPECT_GT(Player().Counts().unreadable, 0) << "the fighter's blows asked for it";
    EXPECT_EQ(Starts(Effect::Hit), 0);
    EXPECT_EQ(Starts(Effect::Victory), 1) << "the other sounds play on";
}

TEST_F(SoundSystemTest, WithTheSoundOffNothingStartsAndSwitchedOnTheMusicComesBack) {
    BootShortRun();
    ASSERT_TRUE(Press("Canvas/Home/Sound"));
    ASSERT_TRUE(engine::audio::Paused());
    EXPECT_FALSE(Player().MusicAudible());
    // Taken after the switch was pressed, so a sound of that press itself is not counted against
    // the silence.
    const int before = Player().Counts().started;

    ASSERT_TRUE(PressStart());
    GiveFireball();
    ASSERT_TRUE(FramesUntil([&] { return Model()->inBattle; }, 600));
    // Silenced counts requests dropped because the sound is off. Waiting for more than 5 proves
    // that effects were asked for, without which an unchanged start count would mean nothing.
    ASSERT_TRUE(FramesUntil([&] { return Player().Counts().silenced > 5; }, 60 * 60))
        << "a battle asks for sounds";
    EXPECT_EQ(Player().Counts().started, before) << "not one effect began";
    EXPECT_FALSE(Player().MusicAudible());
    // The wanted track is kept up to date while nothing is audible. Switching on can therefore go
    // straight to the battle music, not back to the home track that was playing when the sound
    // went off.
    EXPECT_EQ(Player().WantedMusic(), sound::Of(sound::Music::Battle).address) << "the run's track waits";

    ASSERT_TRUE(Press("Canvas/Game/Top Panel/SettingButton"));
    // Time for the settings panel to open far enough to take a tap.
    Frames(40);
    ASSERT_TRUE(Press("Canvas/Game/SettingPanel/Sound"));
    EXPECT_FALSE(engine::audio::Paused());
    // The music comes back on a frame after the switch, not inside the tap.
    Frames(1);
    EXPECT_TRUE(Player().MusicAudible());
    EXPECT_EQ(Player().WantedMusic(), sound::Of(sound::Music::Battle).address);
    ASSERT_TRUE(Press("Canvas/Game/SettingPanel/Button/Close"));
    EXPECT_GT(Player().Counts().started, before) << "effects are heard again";
}

TEST_F(SoundSystemTest, EachMomentIsHeardAsItsOwnSound) {
    BootShortRun();
    // Effects in heard have to start exactly once more, and those in notHeard not at all. Effects
    // in neither list are not checked.
    struct Case {
        const char* moment;
        std::function<void()> act;
        std::vector<Effect> heard;
        std::vector<Effect> notHeard;
    };
    // The cases share one run and their order matters. Gold is raised by 10 before 5 is spent, and
    // skill 6 is learned, then raised a level, then forgotten. Moving one changes what the later
    // ones start from.
    const Case cases[] = {
        {"a blow lands", [&] { C().SendEvent(PlayerAttackHitEvent{}); }, {Effect::Hit}, {Effect::Crit}},
        {"a critical blow is one sound",
         [&] {
             C().SendEvent(PlayerCritEvent{});
             C().SendEvent(PlayerAttackHitEvent{});
         },
         {Effect::Crit},
         {Effect::Hit}},
        {"the fighter is struck",
         [&] { C().SendEvent(PlayerAttackedEvent{}); },
         {Effect::Hurt},
         {Effect::Hit}},
        {"gold comes in", [&] { Model()->Gold = Model()->Gold.Value() + 10; }, {Effect::Coin}, {}},
        {"gold is spent", [&] { Model()->Gold = Model()->Gold.Value() - 5; }, {}, {Effect::Coin}},
        {"a skill is learned", [&] { Model()->GetSkill(6); }, {Effect::LevelUp}, {}},
        {"a skill goes up a level", [&] { Model()->GetSkill(6); }, {Effect::LevelUp}, {}},
        {"a skill is forgotten", [&] { Model()->ForgetSkill(6); }, {}, {Effect::LevelUp}},
        {"the run is lost", [&] { C().SendEvent(PlayerEnd{}); }, {Effect::Defeat}, {Effect::Victory}},
        {"the run is won", [&] { C().SendEvent(GameEndEvent{true}); }, {Effect::Victory}, {Effect::Defeat}},
        {"an end panel is left",
         [&] { C().SendEvent(GameEndEvent{false}); },
         {},
         {Effect::Victory, Effect::Defeat}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moment);
        // Without the wait, a sound could be held back by the gap since the previous case, as with
        // the two LevelUp cases in a row.
        Frames(80);  // past every gap
        std::map<Effect, int> before;
        for (const auto& e : sound::kEffects) before[e.effect] = Starts(e.effect);
        // No frame runs between the act and the counts, so the sound has to start while the event
        // or the value change is being handled. Sounds put off to a later frame would fail here.
        c.act();
        for (Effect e : c.heard) EXPECT_EQ(Starts(e), before[e] + 1) << AddressOf(e);
        for (Effect e : c.notHeard) EXPECT_EQ(Starts(e), before[e]) << AddressOf(e);
    }
}

TEST_F(SoundSystemTest, AContinuedRunBringsItsGoldBackWithoutACoin) {
    BootShortRun();
    ASSERT_TRUE(PressStart());
    ASSERT_TRUE(PlayUntil([&] { return Model()->Gold.Value() > 0; })) << "the first battle pays";
    Frames(180);  // the next step begins and is saved with the gold
    // Read after the wait, so it is the amount the continued run is compared with.
    const int gold = Model()->Gold.Value();

    Relaunch();
    ASSERT_TRUE(FramesUntil([&] { return Press("Canvas/Home/Game/Game_Normal/Image/Button (1)"); }, 120));
    Frames(5);
    // Stops here if the gold was not restored, since the missing coin below would then prove
    // nothing.
    ASSERT_EQ(Model()->Gold.Value(), gold) << "the run came back";
    // The first run was paid, yet the count is zero: it belongs to the player of the relaunched
    // scene. Gold going from nothing to the saved amount is a rise like any other, so the restore
    // has to be told apart from pay.
    EXPECT_EQ(Starts(Effect::Coin), 0);
    Model()->Gold = gold + 1;
    EXPECT_EQ(Starts(Effect::Coin), 1) << "pay after the restore is heard";
}

TEST_F(SoundSystemTest, SkillsSoundLikeTheirFamily) {
    // The boot is needed for the skill table, which is taken from the running game's data model.
    BootShortRun();
    const SkillData* table = C().GetModel<IDataModel>()->skillData();
    ASSERT_NE(table, nullptr);
    const struct {
        int skill;
        Effect effect;
    } cases[] = {
        {21, Effect::SkillBlade},   // 剑气
        {2, Effect::SkillArcane},   // 灵界术
        {6, Effect::SkillFire},     // 火球术
        {7, Effect::SkillPoison},   // 毒药瓶
        {5, Effect::SkillHoly},     // 治疗术
        {20, Effect::SkillGuard},   // 法力护盾
        {40, Effect::SkillDark},    // 邪恶仪式
        {8, Effect::SkillSummon},   // 召唤灵蛇
        {43, Effect::SkillSummon},  // 异能活化
        {28, Effect::SkillChime},   // 清心咒
    };
    for (const auto& c : cases) {
        const SkillDataRow* row = table->GetValue(c.skill);
        ASSERT_NE(row, nullptr) << c.skill;
        // The sound is picked from the skill's id and its DamageSort. The sort is read from the
        // table and not written in the cases, so a changed row is tested as the game would see it.
        EXPECT_EQ(sound::SkillEffect(c.skill, row->DamageSort), c.effect) << "skill " << c.skill;
    }
}

}  // namespace
}  // namespace tarnwick::testing
