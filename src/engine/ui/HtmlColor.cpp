/*
 * Turns a colour text into a Color by one of two routes: hex digits after a '#', or a lookup in a
 * small table of lower-case names. Both routes produce one 32-bit value, red in the top byte and
 * alpha in the lowest, which a shared helper scales to floats. Text that fits neither route gives
 * an empty result, so the caller decides what an unknown colour means.
 */
#include "engine/ui/HtmlColor.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <string>

namespace engine::ui {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct Named {
    std::string_view name;
    std::uint32_t rgba;
};

// The names rich text and the colour table use, with their HTML values.
constexpr std::array<Named, 24> kNames{{
    {"red", 0xFF0000FF},      {"cyan", 0x00FFFFFF},      {"aqua", 0x00FFFFFF},    {"blue", 0x0000FFFF},
    {"darkblue", 0x0000A0FF}, {"lightblue", 0xADD8E6FF}, {"purple", 0x800080FF},  {"yellow", 0xFFFF00FF},
    {"lime", 0x00FF00FF},     {"fuchsia", 0xFF00FFFF},   {"magenta", 0xFF00FFFF}, {"white", 0xFFFFFFFF},
    {"silver", 0xC0C0C0FF},   {"grey", 0x808080FF},      {"gray", 0x808080FF},    {"black", 0x000000FF},
    {"orange", 0xFFA500FF},   {"brown", 0xA52A2AFF},     {"maroon", 0x800000FF},  {"green", 0x008000FF},
    {"olive", 0x808000FF},    {"navy", 0x000080FF},      {"teal", 0x008080FF},    {"clear", 0x00000000},
}};

// Dividing by 255 maps 0xFF to exactly 1; 0xFFA500FF gives about (1, 0.647, 0, 1).
Color FromRgba(std::uint32_t v) {
    return {static_cast<float>((v >> 24) & 0xFF) / 255.f, static_cast<float>((v >> 16) & 0xFF) / 255.f,
            static_cast<float>((v >> 8) & 0xFF) / 255.f, static_cast<float>(v & 0xFF) / 255.f};
}

}  // namespace

std::optional<Color> ParseHtmlColor(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text.front() == '#') {
        text.remove_prefix(1);
        const std::size_t n = text.size();
        if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
        int digits[8] = {};
        for (std::size_t i = 0; i < n; ++i)
            if ((digits[i] = HexDigit(text[i])) < 0) return std::nullopt;
        // Alpha starts at 255, so the forms with three or six digits come out opaque.
        std::uint32_t channels[4] = {0, 0, 0, 255};
        if (n <= 4) {
            // Times 17 doubles the digit: 'A' is 10, 10 * 17 is 170, which is 0xAA.
            for (std::size_t i = 0; i < n; ++i) channels[i] = static_cast<std::uint32_t>(digits[i] * 17);
        } else {
            for (std::size_t i = 0; i < n / 2; ++i)
                channels[i] = static_cast<std::uint32_t>(digits[2 * i] * 16 + digits[2 * i + 1]);
        }
        return FromRgba(channels[0] << 24 | channels[1] << 16 | channels[2] << 8 | channels[3]);
    }
    std::string lower(text);
    // std::tolower is undefined for negative values, hence the cast to unsigned char first.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& n : kNames)
        if (n.name == lower) return FromRgba(n.rgba);
    return std::nullopt;
}

}  // namespace engine::ui
