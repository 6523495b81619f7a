// The committed sound files against the game's table of sounds: each resolves, reads, loops where
// it should, and is no louder than the music by more than the margin, as played.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/platform/SoundPlayer.h"
#include "engine/platform/WaveFile.h"
#include "game/sound/SoundAddresses.h"
#include "game/sound/SoundCheck.h"

namespace tarnwick::sound {
namespace {

namespace fs = std::filesystem;

// TARNWICK_SOURCE_CONTENT is a macro the build has to define as a path string. The tests read this
// folder and copy from it, and faults are made in the copy.
const fs::path kContent = TARNWICK_SOURCE_CONTENT;

// Failures are recorded with EXPECT because gtest's ASSERT macros need a function that returns
// void. After a failed read the caller gets an empty Wave and runs on, so it has to check samples
// before taking front or back.
engine::audio::Wave MustRead(std::string_view address) {
    const fs::path file = engine::audio::SoundPlayer::Resolve(kContent, address);
    EXPECT_FALSE(file.empty()) << address << " has no file under " << kContent / "sounds";
    std::string why;
    auto wave = engine::audio::ReadWave(file, &why);
    EXPECT_TRUE(wave) << address << ": " << why;
    return wave ? *wave : engine::audio::Wave{};
}

TEST(SoundFilesTest, EveryAddressTheGamePlaysIsAReadableSoundOfItsKind) {
    for (const auto& e : kEffects) {
        SCOPED_TRACE(std::string(e.address));
        const auto wave = MustRead(e.address);
        EXPECT_EQ(wave.channels, 1);
        EXPECT_TRUE(wave.rate == 22050 || wave.rate == 44100) << wave.rate;
        EXPECT_GT(wave.Seconds(), 0.03f);
        EXPECT_LT(wave.Seconds(), 3.f) << "an effect, not a track";
        // Enveloped at both ends: a sound that starts or stops mid-swing clicks.
        ASSERT_FALSE(wave.samples.empty());
        EXPECT_LT(std::abs(wave.samples.front()), 0.002f);
        EXPECT_LT(std::abs(wave.samples.back()), 0.002f);
    }
    for (const auto& m : kMusic) {
        SCOPED_TRACE(std::string(m.address));
        const auto wave = MustRead(m.address);
        EXPECT_EQ(wave.channels, 1);
        EXPECT_EQ(wave.rate, 22050) << "the loops are kept small";
        EXPECT_GE(wave.Seconds(), 20.f);
        EXPECT_LE(wave.Seconds(), 40.f);
    }
}

TEST(SoundFilesTest, TheMusicLoopsWithoutASeam) {
    for (const auto& m : kMusic) {
        SCOPED_TRACE(std::string(m.address));
        const auto wave = MustRead(m.address);
        // Size is unsigned, so an empty wave would wrap in the size minus one below, and a single
        // sample would divide by zero. The ASSERT ends the test before either.
        ASSERT_GT(wave.samples.size(), 2u);
        double steps = 0;
        for (std::size_t i = 1; i < wave.samples.size(); ++i)
            steps += std::abs(wave.samples[i] - wave.samples[i - 1]);
        // The mean step between neighbours, n samples having n - 1 steps. Samples 0, 0.1, 0.3 give
        // 0.3 / 2 = 0.15, so their seam has to stay under 0.45, and at 0.3 it passes.
        const double typical = steps / static_cast<double>(wave.samples.size() - 1);
        // The step from the last sample back to the first is an ordinary one, not a jump.
        EXPECT_LT(std::abs(wave.samples.front() - wave.samples.back()), 3 * typical);
    }
}

TEST(SoundFilesTest, NoEffectIsHeardFarAboveTheMusic) {
    // Starts far above any real level so that the first track replaces it.
    float quietest = 1e9f;
    for (const auto& m : kMusic) quietest = std::min(quietest, MusicPlayedDb(MustRead(m.address), m.volume));
    for (const auto& e : kEffects) {
        // Measuring against the quietest track covers the louder ones too. An effect played at -24
        // dB over a quietest track at -30 dB gives 6.
        const float over = EffectPlayedDb(MustRead(e.address), e.volume) - quietest;
        EXPECT_LE(over, kLoudnessMarginDb) << e.address << " is " << over << " dB above the quieter music";
    }
    EXPECT_TRUE(CheckSoundFiles(kContent).empty()) << "the content check agrees";
}

// A copy of the committed sounds with one fault made in it.
class SoundCheckTest : public ::testing::Test {
  protected:
    // The folder is named after the running test, so the tests of this fixture don't share one.
    // Clearing it first removes what an aborted run left and lets a test call SetUp again for a
    // fresh copy.
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("tarnwick-soundcheck-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        fs::copy(kContent / "sounds", dir_ / "sounds", fs::copy_options::recursive);
    }
    // remove_all deletes a symlink itself and does not follow it, so folders linked into dir_ keep
    // their contents.
    void TearDown() override { fs::remove_all(dir_); }
    // The address holds its own subfolder: sfx/coin becomes sounds/sfx/coin.wav under dir_.
    fs::path File(std::string_view address) const {
        return dir_ / "sounds" / (std::string(address) + ".wav");
    }

    // A 16-bit mono file of a square wave at the given amplitude, 0.4 s.
    void WriteSquare(std::string_view address, float amplitude, float seconds = 0.4f) const {
        const int rate = 22050;
        // 0.4 s at 22050 samples a second is 8820 samples, or 17640 bytes of data.
        const auto n = static_cast<std::uint32_t>(seconds * rate);
        std::ofstream out(File(address), std::ios::binary);
        // Writes the bytes in memory order, which matches the WAV layout on a little-endian host.
        auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        out << "RIFF";
        // The RIFF size leaves out the first 8 bytes of the file: 36 bytes of remaining header
        // plus the data, 17676 for 8820 samples.
        u32(36 + 2 * n);
        out << "WAVEfmt ";
        // The format chunk: 16 bytes long, PCM, one channel, the rate, bytes per second, bytes per
        // frame, bits per sample. The order and widths of these writes are the file format.
        u32(16);
        u16(1);
        u16(1);
        u32(rate);
        u32(2 * rate);
        u16(2);
        u16(16);
        out << "data";
        u32(2 * n);
        // The sign flips after 40 samples, so a cycle is 80 samples, about 276 Hz. Amplitude 0.9
        // gives samples of -29490 and 29490.
        for (std::uint32_t i = 0; i < n; ++i)
            u16(static_cast<std::uint16_t>(
                static_cast<std::int16_t>((i / 40) % 2 ? amplitude * 32767 : -amplitude * 32767)));
    }

    fs::path dir_;
};

TEST_F(SoundCheckTest, EachFaultIsNamed) {
    const struct {
        const char* name;
        std::function<void()> spoil;
        std::string address;
        // Text expected in the same message as the address. For the quieter loop the message is
        // about some effect, now too loud, and names music/home as what it was measured against.
        std::string says;
    } cases[] = {
        {"a missing effect", [&] { fs::remove(File("sfx/coin")); }, "sfx/coin", "没有"},
        {"a missing track", [&] { fs::remove(File("music/battle")); }, "music/battle", "没有"},
        {"an unreadable file",
         [&] { std::ofstream(File("sfx/hit"), std::ios::binary) << "RIFF junk, not a wave"; }, "sfx/hit",
         "无法读取"},
        {"an effect made louder", [&] { WriteSquare("sfx/crit", 0.9f); }, "sfx/crit", "dB"},
        {"a quieter music loop", [&] { WriteSquare("music/home", 0.005f, 21.f); }, "sfx/", "music/home"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Restores the whole copy, so one case's fault is not carried into the next.
        SetUp();
        c.spoil();
        const auto problems = CheckSoundFiles(dir_);
        ASSERT_FALSE(problems.empty());
        // One message has to hold both texts; other problems may be reported beside it.
        bool named = false;
        for (const auto& p : problems)
            named |= p.find(c.address) != std::string::npos && p.find(c.says) != std::string::npos;
        EXPECT_TRUE(named) << problems.front();
    }
}

TEST_F(SoundCheckTest, TheContentCheckOfTheGameReportsAMissingSoundFile) {
    const fs::path binary = TARNWICK_BINARY;
    ASSERT_TRUE(fs::exists(binary)) << "build the tarnwick target first: " << binary;
    // Linked, since this test changes nothing in them. The sounds are a real copy from SetUp, so
    // the removal below leaves the committed file alone.
    fs::create_directory_symlink(kContent / "tables", dir_ / "tables");
    fs::create_directory_symlink(kContent / "sprites", dir_ / "sprites");
    fs::remove(File("sfx/level_up"));
    const fs::path out = dir_ / "out.txt";
    // Leak detection is off because a leak report would also give a non-zero exit and hide what
    // the check itself returned. Both output streams go to the file, which is read back below.
    const std::string cmd = "ASAN_OPTIONS=detect_leaks=0 '" + binary.string() +
                            "' --check-content --content '" + dir_.string() + "' > '" + out.string() +
                            "' 2>&1";
    EXPECT_NE(std::system(cmd.c_str()), 0);
    std::ifstream in(out);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_NE(text.find("sfx/level_up"), std::string::npos) << text;
}

}  // namespace
}  // namespace tarnwick::sound
