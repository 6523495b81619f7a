#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine::audio {

// A 16-bit PCM WAV file read without the audio device: the content check and the loudness check
// look at sounds where no device may be opened.
struct Wave {
    int rate = 0;
    int channels = 0;
    std::vector<float> samples;  // mono (channels averaged), -1..1
    float Seconds() const {
        return rate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(rate) : 0;
    }
};

// Empty with the reason in `why` when the file is missing, not a WAV, or not 16-bit PCM.
std::optional<Wave> ReadWave(const std::filesystem::path& file, std::string* why = nullptr);

// Loudness in dB relative to full scale (a full-scale square wave is 0 dB; silence is very low).
float RmsDb(const Wave& wave);
// The loudest stretch of the given length (hop 10 ms): a short effect is heard by its peak, not by
// its quiet tail. A wave shorter than the stretch is measured whole.
float LoudestStretchDb(const Wave& wave, float seconds);

}  // namespace engine::audio
