/*
 * Turns JSON table files into typed rows and collects readable problems on the way. LoadTableSet
 * goes through the table types, ReadTableFile fetches the text, ParseTableText parses it, and
 * RowReader fills the rows from a list that pairs JSON names with member pointers. Problems gather
 * in the table's own loadProblems; a single one clears the rows and keeps the table out of the
 * set. Parsing does not build the key lookup: LoadTableSet calls Init before storing a table, and
 * code that calls ParseTableText or ReadTableFile directly has to do so itself before looking up
 * keys.
 */
#include "game/data/TableReader.h"

#include <climits>
#include <nlohmann/json.hpp>
#include <variant>
#include <vector>

#include "engine/core/Files.h"
#include "game/data/TableList.h"
#include "game/data/TableSet.h"

namespace tarnwick {

namespace {

using nlohmann::json;

// Enough to show what is wrong; a file that breaks everywhere is better fixed from the first lines.
constexpr std::size_t kMaxProblems = 50;

// The alternatives are the member types a row may have in a field list. A new type needs an
// alternative here and a matching ReadMember overload, or the visit in RowReader::Read will not
// compile.
template <class Row>
using Member = std::variant<int Row::*, float Row::*, std::string Row::*, std::vector<int> Row::*,
                            std::vector<float> Row::*>;

template <class Row>
struct Field {
    // Points at a string literal made by TW_FIELD, so nothing has to own or free it.
    const char* name;
    Member<Row> member;
};

// Each table's fields in authored order; the first is the key. Fields no rule reads are absent,
// and members of that name in a file are ignored like any other unknown member.
template <class T>
const std::vector<Field<typename T::SheetData>>& Fields();

// Needs an alias R for the row type in the enclosing function. The JSON name is the member's own
// name turned into text, so renaming a member also changes the name the file must use.
#define TW_FIELD(name)  \
    Field<R> {          \
#name, &R::name \
    }

template <>
const std::vector<Field<ColorDataRow>>& Fields<ColorData>() {
    using R = ColorDataRow;
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. The other specialisations work the same way.
    static const std::vector<Field<R>> f{TW_FIELD(ID), TW_FIELD(Color)};
    return f;
}

template <>
const std::vector<Field<EnemyDataRow>>& Fields<EnemyData>() {
    using R = EnemyDataRow;
    // Names must match the file letter for letter, so the JSON has to spell Aromr as the member
    // does.
    static const std::vector<Field<R>> f{
        TW_FIELD(ID),          TW_FIELD(Name),        TW_FIELD(Name_Chinese), TW_FIELD(Des_Chinese),
        TW_FIELD(Weight),      TW_FIELD(Skill),       TW_FIELD(Skill_Power),  TW_FIELD(Idle_icon),
        TW_FIELD(Attack_icon), TW_FIELD(Hitted_icon), TW_FIELD(Die_icon),     TW_FIELD(Hair_icon),
        TW_FIELD(Hair_pos),    TW_FIELD(Weapon),      TW_FIELD(Aromr),        TW_FIELD(UpgradeType)};
    return f;
}

template <>
const std::vector<Field<EnemyLevelDataRow>>& Fields<EnemyLevelData>() {
    using R = EnemyLevelDataRow;
    static const std::vector<Field<R>> f{TW_FIELD(ID), TW_FIELD(Level), TW_FIELD(Atk), TW_FIELD(HP),
                                         TW_FIELD(DEF)};
    return f;
}

template <>
const std::vector<Field<EnemyUpgradeDataRow>>& Fields<EnemyUpgradeData>() {
    using R = EnemyUpgradeDataRow;
    // All ten Up, value and method triples are required in a row; leaving one out is reported as a
    // missing field, not read as zero.
    static const std::vector<Field<R>> f{
        TW_FIELD(ID),       TW_FIELD(Name_Chinese), TW_FIELD(UP_Count), TW_FIELD(des),
        TW_FIELD(Up_1),     TW_FIELD(value_1),      TW_FIELD(method_1), TW_FIELD(Up_2),
        TW_FIELD(value_2),  TW_FIELD(method_2),     TW_FIELD(Up_3),     TW_FIELD(value_3),
        TW_FIELD(method_3), TW_FIELD(Up_4),         TW_FIELD(value_4),  TW_FIELD(method_4),
        TW_FIELD(Up_5),     TW_FIELD(value_5),      TW_FIELD(method_5), TW_FIELD(Up_6),
        TW_FIELD(value_6),  TW_FIELD(method_6),     TW_FIELD(Up_7),     TW_FIELD(value_7),
        TW_FIELD(method_7), TW_FIELD(Up_8),         TW_FIELD(value_8),  TW_FIELD(method_8),
        TW_FIELD(Up_9),     TW_FIELD(value_9),      TW_FIELD(method_9), TW_FIELD(Up_10),
        TW_FIELD(value_10), TW_FIELD(method_10)};
    return f;
}

template <>
const std::vector<Field<EquipmentDataRow>>& Fields<EquipmentData>() {
    using R = EquipmentDataRow;
    static const std::vector<Field<R>> f{TW_FIELD(ID),
                                         TW_FIELD(EquipType),
                                         TW_FIELD(sizeAndOffset),
                                         TW_FIELD(Offset_InBattle),
                                         TW_FIELD(HandR_pos),
                                         TW_FIELD(HandL_pos),
                                         TW_FIELD(HandR_pos_attack),
                                         TW_FIELD(HandR_rot_attack),
                                         TW_FIELD(HandL_pos_attack),
                                         TW_FIELD(HandR_pos_hitted),
                                         TW_FIELD(HandL_pos_hitted),
                                         TW_FIELD(attackTime),
                                         TW_FIELD(attackType),
                                         TW_FIELD(attackSkill),
                                         TW_FIELD(attackRange),
                                         TW_FIELD(attackSpeed)};
    return f;
}

template <>
const std::vector<Field<EventDataRow>>& Fields<EventData>() {
    using R = EventDataRow;
    // Weight is an int and Value a float: 1 is accepted for both, but 1.0 is refused for Weight
    // because JSON parsing makes it a floating-point number.
    static const std::vector<Field<R>> f{TW_FIELD(ID),       TW_FIELD(Name),   TW_FIELD(Description_Chinese),
                                         TW_FIELD(Icon),     TW_FIELD(Weight), TW_FIELD(Value),
                                         TW_FIELD(MaxLevel), TW_FIELD(Ter)};
    return f;
}

template <>
const std::vector<Field<GameEventDataRow>>& Fields<GameEventData>() {
    using R = GameEventDataRow;
    static const std::vector<Field<R>> f{TW_FIELD(ID),       TW_FIELD(Des),   TW_FIELD(Choose_1),
                                         TW_FIELD(Choose_2), TW_FIELD(Des_1), TW_FIELD(Des_2)};
    return f;
}

template <>
const std::vector<Field<GameTypeDataRow>>& Fields<GameTypeData>() {
    using R = GameTypeDataRow;
    static const std::vector<Field<R>> f{TW_FIELD(ID), TW_FIELD(FirstLevel), TW_FIELD(FirstHardLevel),
                                         TW_FIELD(HardLevel_MAX), TW_FIELD(FirstEnemyID)};
    return f;
}

template <>
const std::vector<Field<HardLevelDataRow>>& Fields<HardLevelData>() {
    using R = HardLevelDataRow;
    static const std::vector<Field<R>> f{TW_FIELD(HardLevel), TW_FIELD(LevelCount), TW_FIELD(Firebone_rate),
                                         TW_FIELD(MaxHP),     TW_FIELD(MaxMP),      TW_FIELD(Boss_SpillHP),
                                         TW_FIELD(All_exNum), TW_FIELD(Boss_maxHP), TW_FIELD(Grow_coe),
                                         TW_FIELD(Grow_atk),  TW_FIELD(Des)};
    return f;
}

template <>
const std::vector<Field<HeaderDataRow>>& Fields<HeaderData>() {
    using R = HeaderDataRow;
    // The key is a lower-case id here, and lookup of JSON names is case-sensitive, so a file that
    // writes ID fails with a missing field.
    static const std::vector<Field<R>> f{TW_FIELD(id), TW_FIELD(header)};
    return f;
}

template <>
const std::vector<Field<ImageDataRow>>& Fields<ImageData>() {
    using R = ImageDataRow;
    static const std::vector<Field<R>> f{TW_FIELD(ID), TW_FIELD(Image)};
    return f;
}

template <>
const std::vector<Field<InventoryItemDataRow>>& Fields<InventoryItemData>() {
    using R = InventoryItemDataRow;
    static const std::vector<Field<R>> f{TW_FIELD(ID),    TW_FIELD(Name_Chinese), TW_FIELD(Des_Shop),
                                         TW_FIELD(Price), TW_FIELD(Des_Chinese),  TW_FIELD(image),
                                         TW_FIELD(Type)};
    return f;
}

template <>
const std::vector<Field<ItemDataRow>>& Fields<ItemData>() {
    using R = ItemDataRow;
    static const std::vector<Field<R>> f{
        TW_FIELD(ID),    TW_FIELD(ImageID), TW_FIELD(Name_Chinese), TW_FIELD(Description_Chinese),
        TW_FIELD(Value), TW_FIELD(Quality), TW_FIELD(EffectType),   TW_FIELD(Type)};
    return f;
}

template <>
const std::vector<Field<LevelDataRow>>& Fields<LevelData>() {
    using R = LevelDataRow;
    // Grade, Type, Type_Special and EventList are lists, so a single entry must still be written
    // as [3]; a bare 3 is refused.
    static const std::vector<Field<R>> f{
        TW_FIELD(ID),          TW_FIELD(Level),        TW_FIELD(Name),     TW_FIELD(Grade),
        TW_FIELD(Type),        TW_FIELD(Type_Special), TW_FIELD(Count),    TW_FIELD(CountMAX_Special),
        TW_FIELD(Count_Elite), TW_FIELD(Count_Boss),   TW_FIELD(EventList)};
    return f;
}

template <>
const std::vector<Field<ProfessionalDataRow>>& Fields<ProfessionalData>() {
    using R = ProfessionalDataRow;
    static const std::vector<Field<R>> f{TW_FIELD(ID), TW_FIELD(Name_Chinese), TW_FIELD(Upgrades),
                                         TW_FIELD(PassAward)};
    return f;
}

template <>
const std::vector<Field<RestDataRow>>& Fields<RestData>() {
    using R = RestDataRow;
    static const std::vector<Field<R>> f{TW_FIELD(ID), TW_FIELD(Name), TW_FIELD(Description_Chinese),
                                         TW_FIELD(value), TW_FIELD(skill)};
    return f;
}

template <>
const std::vector<Field<SkillDataRow>>& Fields<SkillData>() {
    using R = SkillDataRow;
    // The list members hold floats and may mix whole and decimal numbers, as in [10, 12.5].
    static const std::vector<Field<R>> f{TW_FIELD(ID),
                                         TW_FIELD(Name),
                                         TW_FIELD(Name_Chinese),
                                         TW_FIELD(Description_Chinese),
                                         TW_FIELD(up_1),
                                         TW_FIELD(up_2),
                                         TW_FIELD(up_3),
                                         TW_FIELD(MPSpend),
                                         TW_FIELD(SpendSort),
                                         TW_FIELD(CoolDown),
                                         TW_FIELD(BaseDamage),
                                         TW_FIELD(DamageSort),
                                         TW_FIELD(BaseDamage_Change),
                                         TW_FIELD(ADCoe),
                                         TW_FIELD(APCoe),
                                         TW_FIELD(Icon),
                                         TW_FIELD(Ter),
                                         TW_FIELD(Professional),
                                         TW_FIELD(Type)};
    return f;
}

template <>
const std::vector<Field<UpgradeDataRow>>& Fields<UpgradeData>() {
    using R = UpgradeDataRow;
    static const std::vector<Field<R>> f{TW_FIELD(ID),    TW_FIELD(Des_Chinese), TW_FIELD(des),
                                         TW_FIELD(Value), TW_FIELD(Icon),        TW_FIELD(Price),
                                         TW_FIELD(Type)};
    return f;
}

#undef TW_FIELD

// Gives the words for the "actual type" part of a problem message. Signed and unsigned integers
// share one word, since that split is the JSON library's and not visible in the file.
const char* KindOf(const json& v) {
    switch (v.type()) {
        case json::value_t::null:
            return "null";
        case json::value_t::boolean:
            return "布尔值";
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
            return "整数";
        case json::value_t::number_float:
            return "小数";
        case json::value_t::string:
            return "字符串";
        case json::value_t::array:
            return "数组";
        case json::value_t::object:
            return "对象";
        default:
            return "未知类型";
    }
}

// Reads one value into out; on a mismatch returns what was expected.
const char* ReadInt(const json& v, int& out) {
    // The parser stores non-negative whole numbers as unsigned and negative ones as signed, so the
    // two need separate range checks. A number with a decimal point, even 5.0, fails this test.
    if (v.is_number_integer()) {
        if (v.is_number_unsigned()) {
            const auto u = v.get<std::uint64_t>();
            // The comparison is made in 64 bits before narrowing: 2147483647 passes, while
            // 2147483648 is refused instead of wrapping to a negative number. On refusal out keeps
            // its old value.
            if (u > static_cast<std::uint64_t>(INT_MAX)) return "int 范围内的整数";
            out = static_cast<int>(u);
            return nullptr;
        }
        const auto s = v.get<std::int64_t>();
        if (s < INT_MIN || s > INT_MAX) return "int 范围内的整数";
        out = static_cast<int>(s);
        return nullptr;
    }
    return "整数";
}

// Accepts whole numbers as well, so 3 in the file becomes 3.0f; a number written as a string is
// refused.
const char* ReadFloat(const json& v, float& out) {
    if (!v.is_number()) return "数字";
    out = v.get<float>();
    return nullptr;
}

const char* ReadString(const json& v, std::string& out) {
    if (!v.is_string()) return "字符串";
    out = v.get_ref<const std::string&>();
    return nullptr;
}

// Reads the rows of one file and words its problems. It keeps references to the file label and the
// problem list, so both must outlive it.
class RowReader {
  public:
    RowReader(const std::string& file, std::vector<std::string>& problems)
        : file_(file), problems_(problems) {}

    // Fills row from obj and returns false if anything was wrong. It carries on after a bad field,
    // so one pass reports all the faults of a row, up to the limit on problems.
    template <class Row>
    bool Read(const json& obj, std::size_t rowNumber, const std::vector<Field<Row>>& fields, Row& row) {
        // Starts afresh for each row, since the key of the previous row may have been appended.
        // rowNumber counts from 1.
        where_ = file_ + ": 第 " + std::to_string(rowNumber) + " 行";
        if (!obj.is_object()) {
            Problem(where_ + "：应为对象，实际为" + KindOf(obj));
            return false;
        }
        // Name the row by its key when the key reads, so a problem can be found by ID too.
        if (auto k = obj.find(fields.front().name); k != obj.end() && k->is_number_integer())
            where_ += std::string("（") + fields.front().name + " " + k->dump() + "）";
        bool ok = true;
        // The loop follows the field list, not the object, which is how absent fields are noticed
        // and unknown members are passed over.
        for (const auto& f : fields) {
            auto it = obj.find(f.name);
            if (it == obj.end()) {
                Problem(where_ + "：缺少字段 \"" + f.name + "\"");
                ok = false;
                continue;
            }
            // ReadMember stands left of && so that it still runs when ok is already false; the
            // other way round, the first fault would hide the later ones. The visit picks the
            // overload from the member's type.
            std::visit([&](auto member) { ok = ReadMember(*it, f.name, row.*member) && ok; }, f.member);
        }
        return ok;
    }

    // Lets ParseTableText stop between rows. Within a row reading goes on, and Problem drops what
    // exceeds the limit.
    bool Full() const { return problems_.size() >= kMaxProblems; }
    void Problem(std::string text) {
        if (problems_.size() < kMaxProblems) problems_.push_back(std::move(text));
    }

  private:
    // Returns false in every case, so a ReadMember overload can report and fail in one statement.
    // element is empty for plain fields and names the position for list entries.
    bool Mismatch(const json& v, const char* field, const char* expected, const std::string& element = {}) {
        Problem(where_ + "：字段 \"" + field + "\"" + element + " 应为" + expected + "，实际为" + KindOf(v) +
                " " + Shown(v));
        return false;
    }
    // Arrays and objects are shown by their size, never written out: writing is recursive, so a
    // deeply nested one in a damaged file would overflow the stack.
    static std::string Shown(const json& v) {
        if (v.is_array()) return "[" + std::to_string(v.size()) + " 个元素]";
        if (v.is_object()) return "{" + std::to_string(v.size()) + " 个成员}";
        std::string shown = v.dump();
        // The limit counts bytes, not characters.
        if (shown.size() > 40) {
            std::size_t cut = 40;
            // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut moves back to the
            // start of one. With a quote, one ASCII letter and then three-byte characters,
            // characters start at 2, 5, up to 38, and the cut goes from 40 to 38.
            while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80)
                --cut;  // whole characters
            shown = shown.substr(0, cut) + "…";
        }
        return shown;
    }
    bool ReadMember(const json& v, const char* field, int& out) {
        if (const char* e = ReadInt(v, out)) return Mismatch(v, field, e);
        return true;
    }
    bool ReadMember(const json& v, const char* field, float& out) {
        if (const char* e = ReadFloat(v, out)) return Mismatch(v, field, e);
        return true;
    }
    bool ReadMember(const json& v, const char* field, std::string& out) {
        if (const char* e = ReadString(v, out)) return Mismatch(v, field, e);
        return true;
    }
    // Handles lists of int and of float. It stops at the first bad element, so a list adds at most
    // one problem; the elements after it keep their zeros, which does no lasting harm because a
    // problem clears the whole table.
    template <class E>
    bool ReadMember(const json& v, const char* field, std::vector<E>& out) {
        if (!v.is_array()) return Mismatch(v, field, std::is_same_v<E, int> ? "整数数组" : "数字数组");
        out.resize(v.size());
        for (std::size_t i = 0; i < v.size(); ++i) {
            const char* e = nullptr;
            // Must be resolved at compile time: ReadInt takes an int& and ReadFloat a float&, so
            // only one of the two calls compiles for a given E.
            if constexpr (std::is_same_v<E, int>)
                e = ReadInt(v[i], out[i]);
            else
                e = ReadFloat(v[i], out[i]);
            if (e) return Mismatch(v[i], field, e, " 的第 " + std::to_string(i + 1) + " 个元素");
        }
        return true;
    }

    const std::string& file_;
    std::vector<std::string>& problems_;
    // Prefix of the current row's messages: file, row number and, when it is an integer, the key.
    std::string where_;
};

std::string LineAndColumn(std::string_view text, std::size_t byte) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "第 " + std::to_string(line) + " 行第 " + std::to_string(column) + " 列";
}

}  // namespace

// Hands back a table in all its return paths, never nullptr; failure shows as a non-empty
// loadProblems with no rows.
template <class T>
std::shared_ptr<T> ParseTableText(std::string_view text, const std::string& fileLabel) {
    auto table = std::make_shared<T>();
    auto& problems = table->loadProblems;
    json doc;
    try {
        doc = json::parse(text.begin(), text.end());
    } catch (const json::parse_error& e) {
        // This handler has to come before the json::exception one: parse_error derives from that
        // class, and only it carries the byte position.
        problems.push_back(fileLabel + ": 不是有效的 JSON（" + LineAndColumn(text, e.byte) + "）：" +
                           e.what());
        return table;
    } catch (const json::exception& e) {
        // A number too large for a double ("1e400") is not a parse error and says no position.
        problems.push_back(fileLabel + ": 不是有效的 JSON：" + e.what());
        return table;
    }
    // An empty array passes and gives a table with no rows and no problems.
    if (!doc.is_array()) {
        problems.push_back(fileLabel + ": 顶层应为行的数组，实际为" + KindOf(doc));
        return table;
    }
    const auto& fields = Fields<T>();
    RowReader reader(fileLabel, problems);
    // Sized up front so that element i of the array fills row i directly.
    table->dataArray.resize(doc.size());
    for (std::size_t i = 0; i < doc.size() && !reader.Full(); ++i)
        reader.Read(doc[i], i + 1, fields, table->dataArray[i]);
    // One faulty row discards the good ones too, so rules never work on a table with gaps. The
    // results of Read can be ignored above because each failure also leaves an entry in problems.
    if (!problems.empty()) table->dataArray.clear();
    return table;
}

// Wraps ParseTableText with file access. A missing file and an unreadable one get different
// messages but come back the same way, as an empty table with one problem.
template <class T>
std::shared_ptr<T> ReadTableFile(const std::filesystem::path& file) {
    const std::string label = file.string();
    std::error_code ec;
    // The error_code overload reports failure by returning false instead of throwing. A directory
    // of that name is also treated as a missing file.
    if (!std::filesystem::is_regular_file(file, ec)) {
        auto table = std::make_shared<T>();
        table->loadProblems.push_back(label + ": 表格文件不存在");
        return table;
    }
    auto text = engine::files::ReadAll(file);
    if (!text) {
        auto table = std::make_shared<T>();
        table->loadProblems.push_back(label + ": 表格文件无法读取");
        return table;
    }
    return ParseTableText<T>(*text, label);
}

// Shortens the list to one line: with three problems it shows the first and says that 2 more
// exist. An empty list gives an empty string.
std::string SummariseLoadProblems(const std::vector<std::string>& problems) {
    if (problems.empty()) return {};
    std::string line = problems.front();
    if (problems.size() > 1)
        line += "（另有 " + std::to_string(problems.size() - 1) + " 处问题，用 --check-content 查看全部）";
    return line;
}

bool TableSet::Complete() const {
    bool all = true;
    // Once one table is absent, all stays false and the && skips the remaining Get calls.
    AllTables::ForEach([&]<class T>() { all = all && Get<T>() != nullptr; });
    return all;
}

// Loads what it can: a table that fails leaves its slot unset and the rest are still read, so one
// run gathers the problems of all the files. problems is appended to, not cleared; use Complete to
// learn whether a table is absent.
TableSet LoadTableSet(const std::filesystem::path& contentRoot, std::vector<std::string>& problems) {
    TableSet set;
    AllTables::ForEach([&]<class T>() {
        // Address doubles as the file name, so EventData is read from tables/EventData.json under
        // contentRoot.
        auto table = ReadTableFile<T>(contentRoot / "tables" / (std::string(T::Address) + ".json"));
        if (!table->loadProblems.empty()) {
            problems.insert(problems.end(), table->loadProblems.begin(), table->loadProblems.end());
            // Leaves the lambda for this table only; the walk goes on with the next type.
            return;
        }
        // Must come before the move, which empties the local pointer, and while the table can
        // still be changed. Repeated keys are logged here but do not count as load problems, so
        // such a table is still stored.
        table->Init(T::Address);
        set.Slot<T>() = std::move(table);
    });
    return set;
}

#define TW_INSTANTIATE(T)                                                                \
    template std::shared_ptr<T> ParseTableText<T>(std::string_view, const std::string&); \
    template std::shared_ptr<T> ReadTableFile<T>(const std::filesystem::path&);
// The template bodies live in this source file, so other files can link only against the instances
// made here. A new table needs an entry in TW_FOR_EACH_TABLE and a Fields specialisation above.
TW_FOR_EACH_TABLE(TW_INSTANTIATE)
#undef TW_INSTANTIATE

}  // namespace tarnwick
