/*
 * Checks the sound player and the WAV reader against files generated on the fly. The fixture
 * writes short tones into a temporary content folder, points an engine at it and allows the audio
 * device; tests then send requests and read the player's counters instead of listening. Throttling
 * gaps and fades depend on engine time, so frames are stepped explicitly between requests. The
 * reader tests need no engine: they write known signals or damaged bytes to a file and compare the
 * measured loudness or the reported reason.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/EnvOverride.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/Log.h"
#include "engine/platform/Audio.h"
#include "engine/platform/SoundPlayer.h"
#include "engine/platform/WaveFile.h"
#include "engine/scene/Engine.h"

namespace engine::audio {
namespace {

namespace fs = std::filesystem;

constexpr int kRate = 22050;

// Writes the low byte first, as WAV requires, whatever the byte order of the machine: 22050
// (0x5622) goes out as 0x22, then 0x56.
void Put16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}
void Put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

// A mono 16-bit WAV of the given samples (-1..1), or with another sample width for the faults.
std::string WaveBytes(const std::vector<float>& samples, int bits = 16) {
    std::string data;
    for (float s : samples) {
        // Clamped before scaling, because a sample beyond 1 would not fit in 16 bits. Scaling by
        // 32767 maps -1 to -32767, so both signs reach the same height.
        const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.f, 1.f) * 32767));
        // Eight-bit WAV samples are unsigned around 128, so the other branch maps full scale to
        // 1..255: 32767 / 256 is 127, and 128 + 127 gives 255.
        if (bits == 16)
            Put16(data, static_cast<std::uint16_t>(v));
        else
            data.push_back(static_cast<char>(128 + v / 256));
    }
    std::string out = "RIFF";
    // The RIFF size leaves out the first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for
    // the data header make 36, plus the samples.
    Put32(out, static_cast<std::uint32_t>(36 + data.size()));
    out += "WAVEfmt ";
    Put32(out, 16);
    // Format 1 is plain PCM, and the next 1 is the channel count. For 16-bit mono the fields after
    // them come to 22050 samples and 44100 bytes a second, with 2 bytes per sample.
    Put16(out, 1);
    Put16(out, 1);
    Put32(out, kRate);
    Put32(out, static_cast<std::uint32_t>(kRate * bits / 8));
    Put16(out, static_cast<std::uint16_t>(bits / 8));
    Put16(out, static_cast<std::uint16_t>(bits));
    out += "data";
    Put32(out, static_cast<std::uint32_t>(data.size()));
    return out + data;
}

std::vector<float> Tone(float seconds, float amplitude = 0.3f, float hz = 440) {
    std::vector<float> s(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = amplitude * std::sin(6.2831853f * hz * static_cast<float>(i) / kRate);
    return s;
}

void WriteFile(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file can be read back at once. Opening it also empties an older file of the same name.
    std::ofstream(file, std::ios::binary) << bytes;
}

using tarnwick::test::EnvOverride;

class SoundPlayerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // A folder per test name keeps the tests from sharing files; it is cleared first in case
        // an earlier run left something behind.
        root_ = fs::temp_directory_path() / ("tarnwick-sound-" + std::string(info->name()));
        fs::remove_all(root_);
        // Three seconds each, long enough for effects to keep their channels busy while a test
        // asks for more.
        for (const char* name : {"a", "b", "c", "d", "e"}) WriteFile(Sfx(name), WaveBytes(Tone(3)));
        WriteFile(root_ / "sounds/music/x.wav", WaveBytes(Tone(2, 0.2f, 220)));
        WriteFile(root_ / "sounds/music/y.wav", WaveBytes(Tone(2, 0.2f, 330)));
        WriteFile(Sfx("broken"), "RIFF....WAVEjunk");
        engine_ = std::make_unique<Engine>();
        engine_->Assets().SetContentRoot(root_);
        AllowDevice(true);
    }
    void TearDown() override {
        // The engine owns the player, so it goes before the audio is shut down, and the files go
        // last, when nothing plays from them.
        engine_.reset();
        Shutdown();
        fs::remove_all(root_);
    }
    fs::path Sfx(const std::string& name) const { return root_ / "sounds/sfx" / (name + ".wav"); }
    SoundPlayer& Player() { return engine_->Module<SoundPlayer>(); }
    // The default step of 1/64 s is exact in binary, so eight frames add up to exactly 0.125 s
    // with no rounding near a gap's end.
    void Frames(int n, float dt = 1.f / 64.f) {
        for (int i = 0; i < n; ++i) engine_->Frame(dt);
    }

    fs::path root_;
    std::unique_ptr<Engine> engine_;
};

TEST_F(SoundPlayerTest, ABurstOfOneEffectIsHeardOncePerGap) {
    ASSERT_TRUE(DeviceOpen()) << "the tests run with SDL_AUDIODRIVER=dummy";
    // No frame runs between these requests, so the clock stands still: the first starts and the
    // other 29 fall within its gap.
    for (int i = 0; i < 30; ++i) Player().PlayEffect("sfx/a", 1, 0.125f);
    EXPECT_EQ(Player().Counts().started, 1);
    EXPECT_EQ(Player().Counts().throttled, 29);
    EXPECT_TRUE(Player().PlayEffect("sfx/b", 1, 0.125f)) << "another effect is not held back by the first";

    // Thirty requests a second for a second (frames of 1/64 s, so the clock is exact): one start
    // per gap of 8 frames.
    const int before = Player().Counts().started;
    for (int frame = 0; frame < 64; ++frame) {
        Frames(1);
        Player().PlayEffect("sfx/c", 1, 0.125f);
        // Odd frames ask twice at the same instant, and the second request must never start
        // another sound.
        if (frame % 2) Player().PlayEffect("sfx/c", 1, 0.125f);
    }
    // Starts fall on frames 0, 8, 16 and so on up to 56, which makes 8 in 64 frames.
    EXPECT_EQ(Player().Counts().started - before, 8);
}

TEST_F(SoundPlayerTest, TheOldestEffectGivesWayWhenEveryChannelIsBusy) {
    ASSERT_TRUE(DeviceOpen());
    // Five effects go to three channels, so the last two requests each have to take a channel from
    // an older sound.
    Player().SetEffectChannels(3);
    for (const char* name : {"sfx/a", "sfx/b", "sfx/c", "sfx/d", "sfx/e"})
        EXPECT_TRUE(Player().PlayEffect(name)) << name << ": the newest sound is never the one dropped";
    EXPECT_LE(Player().EffectsPlaying(), 3);
    ASSERT_FALSE(Player().Recent().empty());
    EXPECT_EQ(Player().Recent().back(), "sfx/e");
}

TEST_F(SoundPlayerTest, AnUnreadableFileLogsOnceAndStaysSilent) {
    ASSERT_TRUE(DeviceOpen());
    for (const char* address : {"sfx/missing", "sfx/broken"}) {
        SCOPED_TRACE(address);
        log::Capture capture;
        const int before = Player().Counts().unreadable;
        for (int i = 0; i < 3; ++i) {
            EXPECT_FALSE(Player().PlayEffect(address));
            Frames(10);  // past the gap: each request reaches the file
        }
        EXPECT_EQ(capture.Count(address), 1u);
        EXPECT_EQ(capture.ErrorCount(), 1u);
        // Every attempt is counted even though only the first one is logged.
        EXPECT_EQ(Player().Counts().unreadable - before, 3);
    }
    EXPECT_EQ(Player().Counts().started, 0);

    log::Capture capture;
    Player().PlayMusic("music/missing", 1, 0);
    Frames(3);
    Player().PlayMusic("music/x", 1, 0);
    // Asked for again after another track, so it is a new request and not a repeat of the current
    // one. It still logs nothing more, and with no fade the playable track is gone at once.
    Player().PlayMusic("music/missing", 1, 0);
    EXPECT_EQ(capture.Count("music/missing"), 1u);
    EXPECT_FALSE(Player().MusicAudible());
}

TEST_F(SoundPlayerTest, WithoutADeviceEveryRequestIsRefusedQuietly) {
    // SetUp has already allowed the device, so it has to be shut down before the driver name is
    // changed; the next opening then sees the new name.
    Shutdown();
    EnvOverride driver("SDL_AUDIODRIVER", "tarnwick-no-such-driver");
    AllowDevice(true);
    log::Capture capture;
    for (int frame = 0; frame < 20; ++frame) {
        EXPECT_FALSE(Player().PlayEffect("sfx/a"));
        // Alternating tracks makes every frame a real change of music, so that repeated requests
        // cannot hide repeated log lines.
        Player().PlayMusic(frame % 2 ? "music/x" : "music/y", 1, 0.5f);
        Frames(1);
    }
    EXPECT_FALSE(DeviceOpen());
    EXPECT_FALSE(Player().MusicAudible());
    EXPECT_EQ(Player().Counts().started, 0);
    // One for each PlayEffect; the twenty music requests are not part of this count.
    EXPECT_EQ(Player().Counts().noDevice, 20);
    EXPECT_EQ(capture.Count("no audio"), 1u) << "the missing device is said once";
    EXPECT_EQ(capture.ErrorCount(), 0u);
}

TEST_F(SoundPlayerTest, NothingOpensADeviceUntilItIsAllowed) {
    Shutdown();  // back to not allowed
    // Compared at the end, so that a device opened and closed again in between would show as well.
    const unsigned openings = DeviceGeneration();
    EXPECT_FALSE(Player().PlayEffect("sfx/a"));
    Player().PlayMusic("music/x", 1, 0);
    Player().Preload("sfx/b");
    PauseAll();
    ResumeAll();
    Frames(5);
    EXPECT_FALSE(DeviceOpen());
    EXPECT_EQ(DeviceGeneration(), openings) << "the dummy driver would have opened, had it been tried";
    // Only the effect is counted as refused for want of a device; the music request and the
    // preload are not.
    EXPECT_EQ(Player().Counts().noDevice, 1);
}

TEST_F(SoundPlayerTest, TheSwitchSilencesEffectsAndHoldsMusicUntilItComesBackOn) {
    ASSERT_TRUE(DeviceOpen());
    PauseAll();
    EXPECT_FALSE(Player().PlayEffect("sfx/a"));
    EXPECT_EQ(Player().Counts().silenced, 1);
    Player().PlayMusic("music/x", 1, 0.3f);
    Frames(5);
    EXPECT_FALSE(Player().MusicAudible());
    EXPECT_EQ(Player().Counts().musicStarted, 0) << "a track does not start under a paused switch";

    ResumeAll();
    Frames(1);
    EXPECT_TRUE(Player().MusicAudible());
    EXPECT_EQ(Player().Counts().musicStarted, 1);

    // Paused mid-track and resumed: the same track carries on, it is not started again.
    PauseAll();
    // Silent as soon as the switch is off, with no frame needed.
    EXPECT_FALSE(Player().MusicAudible());
    ResumeAll();
    Frames(1);
    EXPECT_TRUE(Player().MusicAudible());
    EXPECT_EQ(Player().Counts().musicStarted, 1);

    // A track asked for while paused replaces the one that was playing once the switch is on.
    PauseAll();
    Player().PlayMusic("music/y", 1, 0.3f);
    Frames(2);
    ResumeAll();
    Frames(1);
    EXPECT_EQ(Player().WantedMusic(), "music/y");
    // Track x counted once and y once: the change made under the pause is a single new start, and
    // x is not started again first.
    EXPECT_EQ(Player().Counts().musicStarted, 2);
    EXPECT_TRUE(Player().MusicAudible());
}

TEST_F(SoundPlayerTest, MusicCrossFadesAndTheSameTrackIsNotRestarted) {
    ASSERT_TRUE(DeviceOpen());
    Player().PlayMusic("music/x", 0.5f, 0.5f);
    Frames(2);
    Player().PlayMusic("music/x", 0.5f, 0.5f);
    EXPECT_EQ(Player().Counts().musicStarted, 1);
    // Back and forth faster than the fade: each switch starts the new track, none is lost.
    Player().PlayMusic("music/y", 0.5f, 0.5f);
    Player().PlayMusic("music/x", 0.5f, 0.5f);
    Player().PlayMusic("music/y", 0.5f, 0.5f);
    // The first start of x plus three switches make 4. No frame runs between the switches, so each
    // one interrupts a fade that has only just begun.
    EXPECT_EQ(Player().Counts().musicStarted, 4);
    EXPECT_EQ(Player().WantedMusic(), "music/y");
    EXPECT_TRUE(Player().MusicAudible());
    // With no fade the music ends inside the call, and the wanted track is cleared so that later
    // frames do not bring it back.
    Player().StopMusic(0);
    EXPECT_FALSE(Player().MusicAudible());
    EXPECT_TRUE(Player().WantedMusic().empty());
}

TEST(WaveFileTest, LoudnessOfKnownSignals) {
    struct Case {
        const char* name;
        std::vector<float> samples;
        float rmsDb;
        float loudestTenthDb;
    };
    std::vector<float> square(kRate / 2);
    // Fifty samples low, then fifty high. Every sample has magnitude 1, so the level is 0 dB over
    // any stretch.
    for (std::size_t i = 0; i < square.size(); ++i) square[i] = (i / 50) % 2 ? 1.f : -1.f;
    // A tenth of a second of full scale in a second of silence, on the 10 ms grid.
    std::vector<float> burst(kRate, 0.f);
    for (std::size_t i = 0; i < kRate / 10; ++i) burst[kRate / 2 + i] = (i / 50) % 2 ? 1.f : -1.f;
    // A sine of amplitude 0.5 has an RMS of 0.354, or -9.03 dB. The burst fills a tenth of its
    // file, so the whole averages -10 dB while its loudest tenth of a second reaches 0 dB.
    const std::vector<Case> cases = {
        {"full-scale square", square, 0.f, 0.f},
        {"sine at half scale", Tone(0.5f, 0.5f), -9.03f, -9.03f},
        {"short burst in silence", burst, -10.f, 0.f},
    };
    const fs::path file = fs::temp_directory_path() / "tarnwick-wave-loudness.wav";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(file, WaveBytes(c.samples));
        std::string why;
        const auto wave = ReadWave(file, &why);
        ASSERT_TRUE(wave) << why;
        EXPECT_EQ(wave->rate, kRate);
        EXPECT_EQ(wave->samples.size(), c.samples.size());
        EXPECT_NEAR(RmsDb(*wave), c.rmsDb, 0.05f);
        EXPECT_NEAR(LoudestStretchDb(*wave, 0.1f), c.loudestTenthDb, 0.05f);
    }
    fs::remove(file);
}

TEST(WaveFileTest, FilesThatAreNotSixteenBitPcmAreRefusedWithAReason) {
    std::string good = WaveBytes(Tone(0.1f));
    // The header takes 44 bytes, which leaves 16 bytes of samples behind a size field that still
    // states the full length.
    std::string truncated = good.substr(0, 60);  // the data chunk claims more than is there
    // Cut after the format chunk: 12 bytes of RIFF header, 8 of chunk header and 16 of format
    // fields.
    std::string noData = good.substr(0, 36);
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"not RIFF", "hello, not a sound file at all"},
        {"8-bit samples", WaveBytes(Tone(0.1f), 8)},
        {"truncated data", truncated},
        {"no data chunk", noData},
        {"empty", ""},
    };
    const fs::path file = fs::temp_directory_path() / "tarnwick-wave-faults.wav";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(file, c.bytes);
        std::string why;
        EXPECT_FALSE(ReadWave(file, &why));
        EXPECT_FALSE(why.empty());
    }
    fs::remove(file);
    // The file was removed just above, so this read covers a path that does not exist; it has to
    // fail like the damaged files do.
    std::string why;
    EXPECT_FALSE(ReadWave(file, &why)) << "a missing file";
}

}  // namespace
}  // namespace engine::audio
