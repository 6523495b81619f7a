/*
 * Prepares table texts for display by filling numbered placeholders and turning written line
 * breaks into real ones. Both work on a copy and leave the caller's text alone.
 */
#include "game/frame/TextFormat.h"

namespace tarnwick {

std::string FillFormat(const std::string& text, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(text.size() + 64);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Matches exactly one digit between braces, so {0} to {9} can be filled while {10} stays
        // as written. The length check comes first and keeps the two look-ahead reads inside the
        // text.
        if (text[i] == '{' && i + 2 < text.size() && text[i + 2] == '}' && text[i + 1] >= '0' &&
            text[i + 1] <= '9') {
            const std::size_t k = static_cast<std::size_t>(text[i + 1] - '0');
            // With too few arguments the placeholder is copied through: "{1}" with one argument
            // stays "{1}".
            if (k < args.size()) {
                out += args[k];
                // Two here and one from the loop step over all three characters. Inserted text is
                // not scanned again, so braces inside an argument stay as they are.
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::string TableLineBreaks(std::string text) {
    // The search resumes just after the inserted break, so each replacement is passed once and the
    // loop ends.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

}  // namespace tarnwick
