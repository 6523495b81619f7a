/*
 * Converts level items to XML text and back, and handles the folder the files live in. Reading
 * goes from file checks to ReadLevelXml, which validates item by item and hands out a result only
 * when all of them pass. Saving picks an unused time-stamped name and writes the text atomically.
 */
#include "game/level/LevelFile.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Files.h"

namespace fs = std::filesystem;

namespace tarnwick::level {

namespace {

// pugixml may hand over the document in several chunks, so each one is appended.
struct StringWriter : pugi::xml_writer {
    std::string out;
    void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
};

// Whole numbers only, in the "C" form whatever the locale: an optional minus and digits.
bool ParseWhole(const char* text, int& out) {
    const std::string_view s(text);
    if (s.empty()) return false;
    const char* first = s.data();
    if (*first == '+') return false;
    const auto [end, ec] = std::from_chars(first, s.data() + s.size(), out);
    // The whole text must be consumed: "12a" stops at the "a" and is refused. "100001" parses but
    // lies beyond kGridReach, and a number too large for int sets ec. Since out may already hold
    // 12 or 100001 on a refusal, callers must drop it when this returns false.
    return ec == std::errc() && end == s.data() + s.size() && out >= -kGridReach && out <= kGridReach;
}

// Starts from a fresh result, so items read before the fault are not passed on.
LevelReadResult Fail(std::string why) {
    LevelReadResult r;
    r.error = std::move(why);
    return r;
}

// Counts from one for the reader: index 0 gives "第1项".
std::string ItemLabel(std::size_t index) {
    return "第" + std::to_string(index + 1) + "项";
}

}  // namespace

std::string WriteLevelXml(const std::vector<LevelItemInfo>& items) {
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    pugi::xml_node root = doc.append_child("Level");
    for (const LevelItemInfo& i : items) {
        pugi::xml_node n = root.append_child("LevelItem");
        n.append_attribute("name") = i.Name.c_str();
        // std::to_string of an int has no locale in it: no grouping, always a plain minus.
        n.append_attribute("x") = std::to_string(i.X).c_str();
        n.append_attribute("y") = std::to_string(i.Y).c_str();
    }
    StringWriter w;
    doc.save(w, "  ", pugi::format_default, pugi::encoding_utf8);
    return w.out;
}

LevelReadResult ReadLevelXml(std::string_view text) {
    // ReadLevelFile checks the size on disk; this check also covers text that comes from
    // elsewhere.
    if (text.size() > kMaxLevelFileBytes)
        return Fail("关卡文件过大（" + std::to_string(text.size()) + " 字节，上限 " +
                    std::to_string(kMaxLevelFileBytes) + "）");
    pugi::xml_document doc;
    // The document type is parsed only so that it can be refused; pugixml never expands entities
    // beyond the five predefined ones and character references.
    const unsigned flags = (pugi::parse_default | pugi::parse_doctype) & ~pugi::parse_pi;
    const pugi::xml_parse_result parsed =
        doc.load_buffer(text.data(), text.size(), flags, pugi::encoding_utf8);
    if (!parsed)
        return Fail(std::string("关卡文件不是有效的XML：") + parsed.description() + "（位置 " +
                    std::to_string(parsed.offset) + "）");
    pugi::xml_node level;
    for (pugi::xml_node n : doc.children()) {
        if (n.type() == pugi::node_doctype) return Fail("关卡文件不得包含文档类型定义（DTD）");
        if (n.type() == pugi::node_element) {
            // A second top-level element is refused here, while level stays null if there is none,
            // which the check after the loop catches.
            if (level) return Fail("关卡文件只能有一个根元素");
            level = n;
        }
    }
    if (!level || std::string_view(level.name()) != "Level") return Fail("关卡文件缺少根元素“Level”");

    LevelReadResult r;
    std::size_t index = 0;
    for (pugi::xml_node n : level.children()) {
        // Text between the items is passed over and does not advance index, so the number in an
        // error counts elements only.
        if (n.type() != pugi::node_element) continue;
        const std::string label = ItemLabel(index);
        if (std::string_view(n.name()) != "LevelItem")
            return Fail(label + "：元素应为“LevelItem”，实为“" + n.name() + "”");
        const pugi::xml_attribute name = n.attribute("name"), x = n.attribute("x"), y = n.attribute("y");
        // All three attributes are known to exist before any value is read, so a missing one is
        // reported as missing and not as a bad number.
        for (const auto& [attr, key] : {std::pair{name, "name"}, std::pair{x, "x"}, std::pair{y, "y"}})
            if (!attr) return Fail(label + "：缺少属性“" + key + "”");
        if (!BrushFromName(name.value()))
            return Fail(label + "：未知模板“" + name.value() + "”");
        LevelItemInfo info{name.value(), 0, 0};
        if (!ParseWhole(x.value(), info.X)) return Fail(label + "：x 不是整数：“" + x.value() + "”");
        if (!ParseWhole(y.value(), info.Y)) return Fail(label + "：y 不是整数：“" + y.value() + "”");
        r.items.push_back(std::move(info));
        ++index;
    }
    // Set only after every item has passed. A "Level" without items is valid and gives an empty
    // list.
    r.ok = true;
    return r;
}

LevelReadResult ReadLevelFile(const fs::path& path) {
    std::error_code ec;
    // symlink_status looks at the link itself, so a link to a regular file is refused too.
    const fs::file_status st = fs::symlink_status(path, ec);
    if (ec || !fs::is_regular_file(st)) return Fail("不是普通文件：" + path.filename().string());
    const auto size = fs::file_size(path, ec);
    if (ec) return Fail("无法读取关卡文件：" + path.filename().string());
    if (size > kMaxLevelFileBytes)
        return Fail("关卡文件过大（" + std::to_string(size) + " 字节，上限 " + std::to_string(kMaxLevelFileBytes) +
                    "）");
    std::ifstream in(path, std::ios::binary);
    std::string text(static_cast<std::size_t>(size), '\0');
    // Exactly the measured number of bytes must arrive; a file that shrank after file_size makes
    // the read fail.
    if (!in || !in.read(text.data(), static_cast<std::streamsize>(text.size())))
        return Fail("无法读取关卡文件：" + path.filename().string());
    return ReadLevelXml(text);
}

fs::path LevelFolder(const fs::path& dataFolder) {
    return dataFolder / "LevelFiles";
}

std::string TimeStampedName(const std::tm& local) {
    char buf[32];
    // Fixed-width fields from year down to second make the sorted names in ListLevelFiles run in
    // time order.
    std::strftime(buf, sizeof buf, "%Y%m%d%H%M%S", &local);
    return std::string(buf) + ".xml";
}

std::vector<std::string> ListLevelFiles(const fs::path& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    fs::directory_iterator it(folder, ec), end;
    if (ec) return out;
    for (; it != end; it.increment(ec)) {
        // An error part way ends the listing, and the names gathered so far are still returned.
        if (ec) break;
        // Links are not followed: only files that live in the folder itself are offered.
        const fs::file_status st = it->symlink_status(ec);
        if (ec || !fs::is_regular_file(st)) continue;
        const std::string name = it->path().filename().string();
        // Only the last three characters count, so a name ending in "xml" without a dot is listed
        // as well.
        if (name.size() >= 3 && name.compare(name.size() - 3, 3, "xml") == 0) out.push_back(name);
    }
    std::sort(out.begin(), out.end());
    return out;
}

fs::path SaveLevelFile(const fs::path& folder, std::string_view text, const std::tm& local, std::string& error) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        error = "无法创建文件夹 " + folder.string() + "：" + ec.message();
        return {};
    }
    const std::string stamped = TimeStampedName(local);
    // Cuts the four characters of ".xml" so that a counter can go in front of them.
    const std::string stem = stamped.substr(0, stamped.size() - 4);
    fs::path path = folder / stamped;
    // symlink_status makes even a link with no target count as a taken name.
    for (int n = 2; fs::exists(fs::symlink_status(path, ec)); ++n) path = folder / (stem + "_" + std::to_string(n) + ".xml");
    if (!engine::files::WriteAtomic(path, text)) {
        error = "无法写入 " + path.string();
        return {};
    }
    return path;
}

}  // namespace tarnwick::level
