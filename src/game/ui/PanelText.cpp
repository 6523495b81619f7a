/*
 * Builds the strings of the in-run panels from floats and table rows, keeping nothing between
 * calls. Stat lines round first and print second, so a total and its difference follow the same
 * rule. Values put into table templates go through Number instead, which keeps all their digits.
 */
#include "game/ui/PanelText.h"

#include <charconv>
#include <cmath>

#include "engine/core/Log.h"
#include "game/data/LevelData.h"

namespace tarnwick::paneltext {

namespace {

double RoundOne(double v) {
    // Infinity and NaN become 0 here, before the arithmetic. Halves go to the even digit: 12.25
    // gives 122.5, then 122, then 12.2.
    if (!std::isfinite(v)) return 0;
    // nearbyint rounds halves to even in the default rounding mode.
    const double r = std::nearbyint(v * 10) / 10;
    return r == 0 ? 0 : r;  // no "-0"
}

std::string Plain(double v) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

}  // namespace

std::string OneDecimal(float v) {
    return Plain(RoundOne(static_cast<double>(v)));
}

std::string Number(float v) {
    if (!std::isfinite(v)) return "0";
    // Catches negative zero too, which would print as "-0".
    if (v == 0) return "0";
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

std::string FillFirst(const std::string& text, const std::string& value) {
    std::string out;
    out.reserve(text.size() + value.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Near the end of text, compare looks at fewer than three characters and simply fails to
        // match.
        if (text.compare(i, 3, "{0}") == 0) {
            out += value;
            // With the loop's own ++i this skips all three characters of "{0}"; the inserted value
            // is not scanned again.
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string WithoutEscapedBreaks(std::string text) {
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at))
        text.erase(at, 2);
    return text;
}

std::string propDes(const std::string& name, float all, float base) {
    std::string text = name + " " + OneDecimal(all);
    // A total that printed as 0 must also count as 0 in the difference.
    const float safeAll = std::isfinite(all) ? all : 0.f;
    const float safeBase = std::isfinite(base) ? base : 0.f;
    // Rounded before the sign test, so 10.04 against 10 shows no difference, while 12.5 against 10
    // shows "(+2.5)".
    const double d = RoundOne(static_cast<double>(safeAll - safeBase));
    if (d > 0)
        text += "<color=#ADFF2F>(+" + Plain(d) + ")</color>";
    else if (d < 0)
        text += "<color=#FF3366>(" + Plain(d) + ")</color>";
    return text;
}

std::string propDes_2(const std::string& name, float all, float base, int type) {
    // The unit lands after the difference: 15 against 10 with type 0 reads "15(+5)%".
    std::string text = propDes(name, all, base);
    switch (type) {
        case 0:
            text += "%";
            break;
        case 1:
            text += "/s";
            break;
        case 2:
            text += "%/s";
            break;
        default:
            break;
    }
    return text;
}

std::string LevelLine(const LevelData* levels, int row, int difficulty) {
    const LevelDataRow* level = levels ? levels->GetValue(row) : nullptr;
    if (!level) {
        engine::log::Error("level line: no level row " + std::to_string(row));
        return {};
    }
    return "当前关卡：" + level->Level + "<size=40>(难度：" + std::to_string(difficulty) + ")</size>";
}

}  // namespace tarnwick::paneltext
