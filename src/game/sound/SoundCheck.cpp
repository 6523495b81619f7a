/*
 * Checks the files behind the sound tables and collects the problems as text. The music is read
 * first, because its quietest played loudness is what the effects are measured against. Played
 * loudness is a sum in dB: the level measured in the file plus the playing volume converted to dB.
 * A file that cannot be found or read, or that holds no samples, is reported and left out of the
 * comparison.
 */
#include "game/sound/SoundCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <string_view>

#include "engine/platform/SoundPlayer.h"
#include "engine/platform/WaveFile.h"
#include "game/sound/SoundAddresses.h"

namespace tarnwick::sound {

namespace {

// A volume of 0.5 gives about -6 dB. The floor keeps the logarithm finite: volume 0 comes out as
// -120 dB.
float VolumeDb(float volume) {
    return 20.f * std::log10(std::max(volume, 1e-6f));
}

std::string Db(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(v));
    return buf;
}

// An empty wave is reported but still returned, so callers have to test the samples as well as the
// optional.
std::optional<engine::audio::Wave> Read(const std::filesystem::path& root, std::string_view address,
                                        std::vector<std::string>& problems) {
    const std::string name(address);
    const auto file = engine::audio::SoundPlayer::Resolve(root, address);
    if (file.empty()) {
        problems.push_back("声音 \"" + name + "\"：sounds 下没有 " + name + ".wav");
        return std::nullopt;
    }
    std::string why;
    auto wave = engine::audio::ReadWave(file, &why);
    if (!wave)
        problems.push_back("声音 \"" + name + "\"：无法读取 " + file.string() + "（" + why + "）");
    else if (wave->samples.empty())
        problems.push_back("声音 \"" + name + "\"：文件里没有声音");
    return wave;
}

}  // namespace

float EffectPlayedDb(const engine::audio::Wave& wave, float volume) {
    return engine::audio::LoudestStretchDb(wave, kEffectLoudnessStretchSeconds) + VolumeDb(volume);
}

float MusicPlayedDb(const engine::audio::Wave& wave, float volume) {
    return engine::audio::RmsDb(wave) + VolumeDb(volume);
}

std::vector<std::string> CheckSoundFiles(const std::filesystem::path& contentRoot) {
    std::vector<std::string> problems;
    float quietestMusic = std::numeric_limits<float>::infinity();
    std::string_view quietestName;
    for (const auto& m : kMusic)
        if (auto wave = Read(contentRoot, m.address, problems); wave && !wave->samples.empty())
            if (const float db = MusicPlayedDb(*wave, m.volume); db < quietestMusic) {
                quietestMusic = db;
                quietestName = m.address;
            }
    for (const auto& e : kEffects) {
        auto wave = Read(contentRoot, e.address, problems);
        // Skipped only after Read, so that file problems of the effects are still reported when no
        // music could be measured.
        if (!wave || wave->samples.empty() || quietestName.empty()) continue;
        // With the quieter music at -20 dB, an effect at -13 dB is 7 dB over and is reported; one
        // at exactly the margin passes.
        const float over = EffectPlayedDb(*wave, e.volume) - quietestMusic;
        if (over > kLoudnessMarginDb)
            problems.push_back("声音 \"" + std::string(e.address) + "\"：比音乐 \"" +
                               std::string(quietestName) + "\" 响 " + Db(over) + " dB，超过 " +
                               Db(kLoudnessMarginDb) + " dB");
    }
    return problems;
}

}  // namespace tarnwick::sound
