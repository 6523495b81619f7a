/*
 * Estimates text widths without a font and decodes UTF-8 one code point at a time. NextCodePoint
 * needs i to be inside the string and moves it forward on every call, so a loop over malformed
 * text still ends.
 */
#include "engine/render/TextMetrics.h"

namespace engine::render {

bool IsWideCharacter(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) ||
           (cp >= 0x20000 && cp <= 0x3FFFF);
}

float ApproximateMetrics::Advance(char32_t cp, float size, bool bold) const {
    // At size 20 a wide character takes 20, a space 6 and anything else 11, or 11.55 in bold.
    float w = IsWideCharacter(cp) ? size : (cp == U' ' ? size * 0.3f : size * 0.55f);
    return bold ? w * 1.05f : w;
}

const ApproximateMetrics& ApproximateMetrics::Instance() {
    static const ApproximateMetrics m;
    return m;
}

char32_t NextCodePoint(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t cp = 0;
    if (b0 < 0x80) {
        ++i;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    if (i + static_cast<std::size_t>(extra) >= s.size()) {
        i = s.size();
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        if ((b & 0xC0) != 0x80) {
            // The offending byte is left for the next call, since it may begin a character itself.
            i += static_cast<std::size_t>(k);
            return 0xFFFD;
        }
        // Each following byte adds six bits: E4 B8 AD goes 0x4, 0x138, 0x4E2D.
        cp = (cp << 6) | (b & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

}  // namespace engine::render
