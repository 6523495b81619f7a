/*
 * Reads 16-bit PCM WAV files into mono float samples and measures their loudness in decibels
 * relative to full scale. ReadWave walks the chunks first and mixes the channels afterwards. The
 * two measuring functions take the resulting Wave and both finish in ToDb, so their results can be
 * compared directly.
 */
#include "engine/platform/WaveFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>

namespace engine::audio {

namespace {

// Builds the value from little-endian bytes, whatever the host's byte order: 44 AC 00 00 (hex)
// gives 44100.
std::uint32_t U32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t U16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

std::optional<Wave> Fail(std::string* why, std::string text) {
    // The caller may pass null when the reason is not wanted.
    if (why) *why = std::move(text);
    return std::nullopt;
}

// The floor keeps log10 away from zero, so silence gives -120 dB; a mean square of 0.25 gives
// about -6 dB.
float ToDb(double meanSquare) {
    return static_cast<float>(10.0 * std::log10(std::max(meanSquare, 1e-12)));
}

}  // namespace

std::optional<Wave> ReadWave(const std::filesystem::path& file, std::string* why) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return Fail(why, "cannot open");
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF" ||
        std::string(bytes.begin() + 8, bytes.begin() + 12) != "WAVE")
        return Fail(why, "not a WAV file");
    Wave w;
    int bits = 0;
    const unsigned char* data = nullptr;
    std::size_t dataSize = 0;
    // Chunks are walked by their declared sizes, each checked against what is left of the file.
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string id(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                             bytes.begin() + static_cast<std::ptrdiff_t>(at + 4));
        const std::size_t size = U32(&bytes[at + 4]);
        const std::size_t body = at + 8;
        // The loop condition keeps body within the file, so this subtraction cannot wrap, while
        // body + size could where size_t has 32 bits.
        if (size > bytes.size() - body) return Fail(why, "chunk \"" + id + "\" runs past the end");
        if (id == "fmt ") {
            if (size < 16) return Fail(why, "short format chunk");
            if (U16(&bytes[body]) != 1) return Fail(why, "not PCM");
            w.channels = U16(&bytes[body + 2]);
            w.rate = static_cast<int>(U32(&bytes[body + 4]));
            bits = U16(&bytes[body + 14]);
        } else if (id == "data") {
            data = &bytes[body];
            dataSize = size;
        }
        // Chunks are padded to an even length, so a size of 5 moves on by 6.
        at = body + size + (size & 1);
    }
    // Tested after the walk, so the format and data chunks may come in either order.
    if (!w.channels || !w.rate) return Fail(why, "no format chunk");
    if (bits != 16) return Fail(why, std::to_string(bits) + "-bit samples, not 16");
    if (!data) return Fail(why, "no data chunk");
    // An incomplete last frame is dropped: 10 data bytes in stereo make 2 frames of 4 bytes.
    const std::size_t frames = dataSize / (2u * static_cast<std::size_t>(w.channels));
    w.samples.resize(frames);
    for (std::size_t f = 0; f < frames; ++f) {
        float sum = 0;
        for (int c = 0; c < w.channels; ++c) {
            // The signed cast restores negative samples: 0x8000 becomes -32768, which scales to
            // -1.
            const auto raw = static_cast<std::int16_t>(
                U16(data + (f * static_cast<std::size_t>(w.channels) + static_cast<std::size_t>(c)) * 2));
            sum += static_cast<float>(raw) / 32768.f;
        }
        w.samples[f] = sum / static_cast<float>(w.channels);
    }
    return w;
}

float RmsDb(const Wave& wave) {
    double sum = 0;
    for (float s : wave.samples) sum += static_cast<double>(s) * s;
    return ToDb(wave.samples.empty() ? 0 : sum / static_cast<double>(wave.samples.size()));
}

float LoudestStretchDb(const Wave& wave, float seconds) {
    // At least one sample, so the division by window below is never by zero.
    const auto window = static_cast<std::size_t>(std::max(1.f, seconds * static_cast<float>(wave.rate)));
    if (wave.samples.size() <= window) return RmsDb(wave);
    const auto hop = static_cast<std::size_t>(std::max(1, wave.rate / 100));
    double best = 0;
    // Windows overlap, starting a hundredth of a second apart: at 44100 Hz the starts are 0, 441,
    // 882 and so on, as long as a whole window fits.
    for (std::size_t start = 0; start + window <= wave.samples.size(); start += hop) {
        double sum = 0;
        for (std::size_t i = start; i < start + window; ++i)
            sum += static_cast<double>(wave.samples[i]) * wave.samples[i];
        best = std::max(best, sum / static_cast<double>(window));
    }
    return ToDb(best);
}

}  // namespace engine::audio
