/*
 * Tests the loaded data tables against what the rules and panels rely on and returns the problems
 * found as lines of Chinese text; an empty list means nothing was found. CheckContent hands a
 * TableSet to a Checker, whose Run reports tables that did not load and repeated keys first, then
 * goes through the checks by topic. Those checks share Need for keys looked up by number, Ref for
 * fields that name a row of another table, and Problem for adding text, and they write to one
 * problem list and one set of keys already reported. CheckSpriteFiles works on its own and
 * compares image addresses with the files on disk.
 */
#include "game/data/ContentCheck.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "engine/ui/HtmlColor.h"
#include "game/data/RuleIds.h"
#include "game/data/TableSet.h"

namespace tarnwick {

namespace {

// Rule-side constants the tables must satisfy.
constexpr int kMaxOmenChanges = 10;
constexpr int kKindsPerShopTab = 8;  // locker and shop have eight tiles per kind
// Upper limit for the length of a profession's Upgrades list, tested in Professions.
constexpr int kMaxProfessionBlessings = 4;
// EnemyData keys that serve as the player's looks. LevelRow refuses them, like the companion
// below, both as enemies and as the look of a boss.
constexpr std::array kPlayerBodies{6, 7};
constexpr int kCompanion = 17;
// The keys are not contiguous, so an enemy added to the codex has to be added here by hand to be
// checked.
constexpr std::array kCodexEnemies{9, 10, 11, 12, 13, 14, 15, 16, 18, 20};
// Order matters: Equipment pairs index 0 with the weapon kind and index 1 with the armour kind,
// and passes index 0 to Weapon.
constexpr std::array kStartingGear{StartWeapon, StartArmor};
constexpr std::array kBodyItems{4001, 4002};
constexpr std::array kProfessions{0, 1, 2, 11, 12, 13, 21, 22, 23};
constexpr std::size_t kMinItemsPerPool = 3;  // a reward shows three items
constexpr int kLastActingCard = 12;          // cards 1 to 12 act; the others below 1000 do nothing
constexpr int kRestChoices = 5;
constexpr int kBlessings = 21;  // blessings 0 to 20; the third window draws from 11 to 19
// Serves two checks: colours 0 to 7 must exist in ColorData, and a skill's DamageSort must lie in
// that same range.
constexpr int kDamageColours = 8;
constexpr std::array kFixedColours{1, 100, 101, 102, 202, 401};
// Limits BaseDamage to four entries and also caps the number of format arguments that Formats
// grants a skill description.
constexpr int kMaxDamageEntries = 4;
constexpr int kOfferChoices = 3;  // a skill offer shows three different skills
// Values of InventoryItemData.Type. Kind 4 has no name here, yet Equipment accepts it, because the
// test there is for the range 0 to 5.
constexpr int kInventoryWeapon = 1, kInventoryArmour = 2, kInventoryPotion = 3, kInventoryBody = 0;
constexpr int kInventoryEnemyGear = 5;  // carried by monsters only: never listed, owned or sold
constexpr int kBlessingImages = 14000;  // image key of blessing N is 14000 + N

// Both ends are included, so Range(0, 7) gives eight numbers; a start above the end gives an empty
// list.
std::vector<int> Range(int from, int toInclusive) {
    std::vector<int> v;
    for (int i = from; i <= toInclusive; ++i) v.push_back(i);
    return v;
}

// What is wrong with a text that is filled in like a format with args arguments ({0}, {1}, … and
// {{ }} for braces), or empty when it is fine.
std::string FormatFault(const std::string& text, std::size_t args) {
    // One pass from left to right that returns at the first fault, so a text with several faults
    // yields one message until that fault is corrected.
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A closing brace met here cannot belong to a placeholder, because the end of the loop
        // jumps past those. It is either the first half of }} or a stray one.
        if (text[i] == '}') {
            if (i + 1 < text.size() && text[i + 1] == '}') {
                ++i;
                continue;
            }
            return "有多余的 }";
        }
        if (text[i] != '{') continue;
        // Has to come before the search for a closing brace: in {{0}} the doubled brace is literal
        // text, and without this step the 0 would be taken for an argument.
        if (i + 1 < text.size() && text[i + 1] == '{') {
            ++i;
            continue;
        }
        const std::size_t close = text.find('}', i);
        if (close == std::string::npos) return "有未闭合的 {";
        const std::string inside = text.substr(i + 1, close - i - 1);
        // Cuts off an alignment or format part, so {0,5:F1} leaves the index 0. With neither a
        // comma nor a colon, find_first_of gives npos and substr keeps the whole text.
        const std::string index = inside.substr(0, inside.find_first_of(",:"));
        // Two digits at most, digits only: this bounds the index to 99 and means the std::stoul
        // below cannot throw on its input.
        if (index.empty() || index.size() > 2 ||
            !std::all_of(index.begin(), index.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return "占位符 {" + inside + "} 无效";
        // Indexes count from 0, so with one argument {0} passes and {1} is a fault; with no
        // arguments even {0} is one.
        if (std::stoul(index) >= args)
            return "用到 {" + index + "}，但只有 " + std::to_string(args) + " 个参数";
        // Lands on the closing brace and lets the loop's increment step over it; otherwise the
        // next turn would report it as stray.
        i = close;
    }
    return {};
}

// Serves a single Run, since the problem list is moved out at the end. It keeps a reference to the
// tables, so the TableSet has to outlive it.
class Checker {
  public:
    explicit Checker(const TableSet& t) : t_(t) {}

    // The conditions name the tables that a check reads through Tab without testing them again.
    // Tables reached through Need, Ref or an inner Have need no mention, as those skip a table
    // that did not load. When you add a check, extend its condition with each table it reads
    // directly.
    std::vector<std::string> Run() {
        Present();
        Duplicates();
        if (Have<ImageData>()) Images();
        if (Have<EquipmentData>() && Have<InventoryItemData>()) Equipment();
        if (Have<EnemyData>()) Enemies();
        if (Have<GameTypeData>() && Have<HardLevelData>() && Have<LevelData>() && Have<EnemyLevelData>())
            Runs();
        if (Have<EnemyUpgradeData>()) Omens();
        if (Have<ColorData>()) Colours();
        if (Have<SkillData>()) Skills();
        if (Have<RestData>()) Rests();
        if (Have<EventData>()) Cards();
        if (Have<EventData>()) CardEffects();
        if (Have<ItemData>()) Items();
        if (Have<ItemData>()) ItemEffects();
        if (Have<ItemData>()) ItemTexts();
        if (Have<ProfessionalData>()) Professions();
        if (Have<UpgradeData>()) Blessings();
        if (Have<GameEventData>() && Have<HeaderData>()) Book();
        if (Have<EquipmentData>() && Have<InventoryItemData>()) GearFunctions();
        if (Have<SkillData>()) GearSkills();
        if (Have<UpgradeData>()) BlessingRows();
        Formats();
        // A member is not moved implicitly on return, so without std::move the whole list would be
        // copied.
        return std::move(problems_);
    }

  private:
    // A null pointer from the TableSet is taken to mean that the table did not load.
    template <class T>
    bool Have() const {
        return t_.Get<T>() != nullptr;
    }
    // Dereferences without a test, so the caller must have established Have<T>() first; a table
    // that did not load would be a null dereference here.
    template <class T>
    const T& Tab() const {
        return *t_.Get<T>();
    }
    void Problem(std::string text) { problems_.push_back(std::move(text)); }

    // Names a row for the messages: key 5 of ColorData becomes ColorData[5], and the overload
    // below adds the field, as in ColorData[5].Color.
    template <class T>
    static std::string At(int key) {
        return std::string(T::Address) + "[" + std::to_string(key) + "]";
    }
    template <class T>
    static std::string At(int key, const char* field) {
        return At<T>(key) + "." + field;
    }

    // A row the rules look up directly; missing gives the lookup error at run time.
    // Reported once per key, with the first reason found.
    template <class T>
    void Need(int key, const std::string& why) {
        // Stays silent when the whole table is absent, because Present has already said so and one
        // line per key would bury that message.
        if (!Have<T>() || Tab<T>().Find(key)) return;
        // The insert doubles as the test: a key that is already in the set returns false and ends
        // the call. The first caller's reason is therefore the one shown, which makes the order of
        // the checks visible in the output.
        if (!missing_.emplace(T::Address, key).second) return;
        Problem(std::string(T::Address) + " 缺少键 " + std::to_string(key) + "（" + why + "）");
    }
    // A field that names a row of another table.
    template <class Target>
    void Ref(const std::string& where, int value) {
        // Unlike Need, this reports the same absent key again for another field, since the message
        // is about the row that holds the reference and each such row needs correcting.
        if (!Have<Target>()) return;
        if (!Tab<Target>().Find(value))
            Problem(where + " = " + std::to_string(value) + "：" + Target::Address + " 中没有这个键");
    }

    // Runs first so that the reader learns which tables are absent before the results of checks
    // that were shortened because of it.
    void Present() {
        AllTables::ForEach([&]<class T>() {
            if (!Have<T>()) Problem(std::string(T::Address) + " 未能加载，依赖它的检查已跳过");
        });
    }

    // A key used three times gives two problems, one for each row after the first.
    void Duplicates() {
        AllTables::ForEach([&]<class T>() {
            if (!Have<T>()) return;
            // Created anew for each table, so equal keys in different tables do not clash.
            std::set<int> seen;
            for (const auto& row : Tab<T>().dataArray)
                if (!seen.insert(T::KeyOf(row)).second)
                    Problem(std::string(T::Address) + " 的键 " + std::to_string(T::KeyOf(row)) +
                            " 重复，只有第一行生效");
        });
    }

    // Covers the keys only: images must have a non-empty address and icon fields must name an
    // ImageData row. Whether a picture file exists is left to CheckSpriteFiles.
    void Images() {
        for (const auto& r : Tab<ImageData>().dataArray)
            if (r.Image.empty()) Problem(At<ImageData>(r.ID, "Image") + " 为空");
        if (Have<EnemyData>())
            for (const auto& r : Tab<EnemyData>().dataArray) {
                Ref<ImageData>(At<EnemyData>(r.ID, "Idle_icon"), r.Idle_icon);
                Ref<ImageData>(At<EnemyData>(r.ID, "Attack_icon"), r.Attack_icon);
                Ref<ImageData>(At<EnemyData>(r.ID, "Hitted_icon"), r.Hitted_icon);
                Ref<ImageData>(At<EnemyData>(r.ID, "Die_icon"), r.Die_icon);
                // Zero stands for no hair and is skipped, while the four icons above get no such
                // exemption. Enemies applies the same condition before it asks for Hair_pos.
                if (r.Hair_icon != 0) Ref<ImageData>(At<EnemyData>(r.ID, "Hair_icon"), r.Hair_icon);
            }
        if (Have<InventoryItemData>())
            for (const auto& r : Tab<InventoryItemData>().dataArray)
                Ref<ImageData>(At<InventoryItemData>(r.ID, "image"), r.image);
        if (Have<ItemData>())
            for (const auto& r : Tab<ItemData>().dataArray)
                Ref<ImageData>(At<ItemData>(r.ID, "ImageID"), r.ImageID);
        if (Have<EventData>())
            for (const auto& r : Tab<EventData>().dataArray)
                Ref<ImageData>(At<EventData>(r.ID, "Icon"), r.Icon);
        if (Have<SkillData>())
            for (const auto& r : Tab<SkillData>().dataArray)
                Ref<ImageData>(At<SkillData>(r.ID, "Icon"), r.Icon);
        if (Have<UpgradeData>())
            for (const auto& r : Tab<UpgradeData>().dataArray)
                Ref<ImageData>(At<UpgradeData>(r.ID, "Icon"), r.Icon);
    }

    // Compares list lengths only and leaves the numbers themselves unchecked.
    void Geometry(const EquipmentDataRow& r) {
        // Pairs each field with its least length. The lists are held by reference to the row, so
        // nothing is copied and the array must not outlive this call.
        const struct {
            const char* name;
            const std::vector<float>& v;
            std::size_t n;
        } arrays[] = {{"sizeAndOffset", r.sizeAndOffset, 4},
                      {"Offset_InBattle", r.Offset_InBattle, 2},
                      {"HandR_pos", r.HandR_pos, 2},
                      {"HandL_pos", r.HandL_pos, 2},
                      {"HandR_pos_attack", r.HandR_pos_attack, 2},
                      {"HandR_rot_attack", r.HandR_rot_attack, 3},
                      {"HandL_pos_attack", r.HandL_pos_attack, 2},
                      {"HandR_pos_hitted", r.HandR_pos_hitted, 2},
                      {"HandL_pos_hitted", r.HandL_pos_hitted, 2}};
        // The lengths are minimums: a position with three numbers passes, one with a single number
        // is reported with its actual count.
        for (const auto& a : arrays)
            if (a.v.size() < a.n)
                Problem(At<EquipmentData>(r.ID, a.name) + " 只有 " + std::to_string(a.v.size()) +
                        " 个数，至少需要 " + std::to_string(a.n) + " 个");
    }

    // A weapon as a fighter wields it: shown in a holder, with a range, and a skill when ranged.
    void Weapon(int id, const std::string& who) {
        // Needs EquipmentData to be loaded. An unknown id returns silently because the callers
        // report it themselves, through Need, through Ref or through the test of gear rows in
        // Equipment.
        const auto* w = Tab<EquipmentData>().Find(id);
        if (!w) return;
        if (w->EquipType != 0 && w->EquipType != 1)
            Problem(At<EquipmentData>(id, "EquipType") + " = " + std::to_string(w->EquipType) + "：" + who +
                    "手持的装备只能是 0（武器）或 1（盾牌）");
        // Required of melee weapons too, whereas the interval below matters only for attackType 1.
        if (w->attackRange <= 0)
            Problem(At<EquipmentData>(id, "attackRange") + " 应大于 0（" + who + "的攻击范围）");
        if (w->attackType == 1 && w->attackSpeed <= 0)
            Problem(At<EquipmentData>(id, "attackSpeed") + " 应大于 0（" + who + "的远程攻击间隔）");
    }

    // Checks the link between the two tables in both directions: equipment needs an inventory row
    // with the same key, and inventory rows of a gear kind need an equipment row.
    void Equipment() {
        const auto& equipment = Tab<EquipmentData>();
        const auto& inventory = Tab<InventoryItemData>();
        for (const auto& r : equipment.dataArray) {
            Geometry(r);
            if (!inventory.Find(r.ID))
                Problem(At<EquipmentData>(r.ID) +
                        " 在 InventoryItemData 中没有同键的行（装备的图片与种类取自那里）");
            // Skill 0 on a weapon that is not ranged means no skill and is passed over. On a
            // ranged one 0 is looked up like any other key, so it has to exist.
            if (Have<SkillData>() && (r.attackType == 1 || r.attackSkill != 0))
                Ref<SkillData>(At<EquipmentData>(r.ID, "attackSkill"), r.attackSkill);
        }
        // Filled while the rows are scanned and compared with the tile count only afterwards, so a
        // kind that is too large gives one problem with its full count.
        std::map<int, int> perKind;
        for (const auto& r : inventory.dataArray) {
            ++perKind[r.Type];
            // Enemy gear is included because monsters fight with it and need its equipment values,
            // even though it does not appear in the shop.
            const bool gear =
                r.Type == kInventoryWeapon || r.Type == kInventoryArmour || r.Type == kInventoryEnemyGear;
            if (gear && !equipment.Find(r.ID))
                Problem(At<InventoryItemData>(r.ID) + " 是武器或护甲，但 EquipmentData 中没有同键的行");
            if (r.Type < kInventoryBody || r.Type > kInventoryEnemyGear)
                Problem(At<InventoryItemData>(r.ID, "Type") + " = " + std::to_string(r.Type) +
                        "：不是已知的物品种类");
        }
        // A kind without rows reads as 0, since operator[] inserts it. Eight weapons fit and a
        // ninth is reported; bodies and enemy gear are not limited.
        for (int kind : {kInventoryWeapon, kInventoryArmour, kInventoryPotion})
            if (perKind[kind] > kKindsPerShopTab)
                Problem("InventoryItemData 中种类 " + std::to_string(kind) + " 有 " +
                        std::to_string(perKind[kind]) + " 件，装备柜与商店每类只有 " +
                        std::to_string(kKindsPerShopTab) + " 格");
        // Parallel to kStartingGear: entry i here is the kind that starting item i must have.
        const int kinds[] = {kInventoryWeapon, kInventoryArmour};
        for (std::size_t i = 0; i < kStartingGear.size(); ++i) {
            Need<EquipmentData>(kStartingGear[i], "初始装备");
            Need<InventoryItemData>(kStartingGear[i], "初始装备");
            // Find may return null, which Need has just reported, so only an existing row has its
            // kind compared.
            if (const auto* r = inventory.Find(kStartingGear[i]); r && r->Type != kinds[i])
                Problem(At<InventoryItemData>(kStartingGear[i], "Type") + " 应为 " +
                        std::to_string(kinds[i]));
        }
        Weapon(kStartingGear[0], "玩家");
        for (int body : kBodyItems) {
            Need<InventoryItemData>(body, "角色形象");
            if (const auto* r = inventory.Find(body); r && r->Type != kInventoryBody)
                Problem(At<InventoryItemData>(body, "Type") + " 应为 0（形象）");
        }
        // Applies the wielding rules to what the player can hold. Enemy gear is left out here and
        // goes through Weapon from Enemies instead, for the enemies that carry it.
        for (const auto& r : inventory.dataArray)
            if (r.Type == kInventoryWeapon) Weapon(r.ID, "玩家");
    }

    void Enemies() {
        const auto& enemies = Tab<EnemyData>();
        // These keys are used by number elsewhere in the rules, so no field refers to them and a
        // scan of the rows alone would not notice that one is gone.
        for (int body : kPlayerBodies) Need<EnemyData>(body, "玩家形象");
        Need<EnemyData>(kCompanion, "召唤的随从");
        for (int id : kCodexEnemies) Need<EnemyData>(id, "图鉴列出的敌人");
        for (const auto& r : enemies.dataArray) {
            // CheckSpriteFiles builds the codex address from this name in the same way, as
            // Character[Name Idle].
            if (r.Name.empty()) Problem(At<EnemyData>(r.ID, "Name") + " 为空（图鉴图片地址由它组成）");
            if (r.Hair_icon != 0 && r.Hair_pos.size() < 2)
                Problem(At<EnemyData>(r.ID, "Hair_pos") + " 应有 2 个数");
            // The same two fields are looked up in both gear tables under separate conditions, so
            // that one table failing to load does not suppress the check against the other.
            if (Have<EquipmentData>()) {
                Ref<EquipmentData>(At<EnemyData>(r.ID, "Weapon"), r.Weapon);
                Ref<EquipmentData>(At<EnemyData>(r.ID, "Aromr"), r.Aromr);
                Weapon(r.Weapon, "敌人");
            }
            if (Have<InventoryItemData>()) {
                Ref<InventoryItemData>(At<EnemyData>(r.ID, "Weapon"), r.Weapon);
                Ref<InventoryItemData>(At<EnemyData>(r.ID, "Aromr"), r.Aromr);
            }
            // No exemption for 0 in this field or the next: an enemy without a special skill or
            // omen group still has to name an existing row.
            Ref<SkillData>(At<EnemyData>(r.ID, "Skill"), r.Skill);
            Ref<EnemyUpgradeData>(At<EnemyData>(r.ID, "UpgradeType"), r.UpgradeType);
        }
    }

    // Checks one level row for one game type. It also adds to two sets owned by Runs: bossLevels
    // collects enemy levels for a later lookup, and checkedRows remembers the rows already
    // handled.
    void LevelRow(int gameType, const GameTypeDataRow& g, int key, std::set<int>& bossLevels,
                  std::set<int>& checkedRows) {
        const auto* r = Tab<LevelData>().Find(key);
        // A null row was already reported by the Need call just before this one in Runs. The
        // difficulties of a game type walk over the same level keys, and the set keeps the row's
        // problems from being repeated for each of them.
        if (!r || !checkedRows.insert(key).second) return;
        const std::string at = At<LevelData>(key);
        if (r->EventList.empty()) Problem(at + ".EventList 为空");
        for (int step : r->EventList)
            if (step < FirstStepKind || step > LastStepKind)
                Problem(at + ".EventList 含有步骤 " + std::to_string(step) + "：步骤种类为 " +
                        std::to_string(FirstStepKind) + " 到 " + std::to_string(LastStepKind));
        if (r->Type.empty()) Problem(at + ".Type 为空：战斗无法抽取敌人种类");
        // An empty special list is fine as long as the level asks for no special enemies.
        if (r->CountMAX_Special > 0 && r->Type_Special.empty())
            Problem(at + ".Type_Special 为空，但 CountMAX_Special = " + std::to_string(r->CountMAX_Special));
        const auto* enemies = t_.Get<EnemyData>();
        if (enemies) {
            // Tells apart rows of EnemyData that exist but are looks of the player or the
            // companion, which a plain key lookup would accept.
            auto notAnEnemy = [](int kind) {
                return kind == kCompanion ||
                       std::find(kPlayerBodies.begin(), kPlayerBodies.end(), kind) != kPlayerBodies.end();
            };
            for (const auto* list : {&r->Type, &r->Type_Special})
                for (int kind : *list) {
                    const std::string field =
                        at + (list == &r->Type ? ".Type" : ".Type_Special") + " 中的种类";
                    Ref<EnemyData>(field, kind);
                    if (notAnEnemy(kind))
                        Problem(field + " " + std::to_string(kind) + " 是玩家形象或随从，不能作为敌人");
                }
            // The look of a boss is the row after its kind. Kind 9 needs row 10; kind 16 would
            // lead to 17, the companion, and kind 5 to 6, a player body, so both of those are
            // reported.
            if (r->Count_Boss > 0)
                for (int kind : r->Type) {
                    // An unknown kind was reported by Ref above; asking for its boss look as well
                    // would only repeat the matter.
                    if (!enemies->Find(kind)) continue;
                    if (!enemies->Find(kind + 1))
                        Problem(at + ".Type 中的种类 " + std::to_string(kind) +
                                " 可能成为首领，但 EnemyData 缺少首领形象 " + std::to_string(kind + 1));
                    else if (notAnEnemy(kind + 1))
                        Problem(at + ".Type 中的种类 " + std::to_string(kind) +
                                " 可能成为首领，但其首领形象 " + std::to_string(kind + 1) +
                                " 是玩家形象或随从");
                }
        }
        // The size is tested first so that the two elements can be read without running past the
        // end. The early return protects the loop below, which indexes the same elements.
        if (r->Grade.size() != 2 || r->Grade[1] <= r->Grade[0]) {
            Problem(at + ".Grade 应为 [最小, 最大)，且最大值大于最小值");
            return;
        }
        const auto& strength = Tab<EnemyLevelData>();
        // The upper end is excluded: a Grade of 1 and 4 checks grades 1, 2 and 3.
        for (int grade = r->Grade[0]; grade < r->Grade[1]; ++grade) {
            // The game type shifts the grade to its own block of rows. With FirstEnemyID at 100,
            // grade 3 is read from row 103.
            const int id = grade + g.FirstEnemyID;
            const auto* s = strength.Find(id);
            if (!s) {
                Problem(at + ".Grade 含等级 " + std::to_string(grade) + "：EnemyLevelData 缺少键 " +
                        std::to_string(id) + "（游戏类型 " + std::to_string(gameType) + "）");
                continue;
            }
            // Two steps in the same table: the shifted row gives a Level, and that Level is in
            // turn a key without any shift.
            if (!strength.Find(s->Level))
                Problem(At<EnemyLevelData>(id, "Level") + " = " + std::to_string(s->Level) +
                        "：EnemyLevelData 中没有这个敌人等级的行（敌人强度按等级查找）");
            // Only levels that can hold a boss matter, because the health factor that Runs looks
            // up afterwards is read for bosses.
            if (r->Count_Boss > 0) bossLevels.insert(s->Level);
        }
    }

    // Follows the lookups of a run from game type to difficulty to level, so that gaps show up for
    // combinations a player can reach rather than for rows in isolation.
    void Runs() {
        const auto& types = Tab<GameTypeData>();
        const auto& hard = Tab<HardLevelData>();
        for (int gt : {0, 1, 2}) Need<GameTypeData>(gt, "游戏类型");
        // Shared by all game types in the loop below, which is why LevelRow receives them by
        // reference.
        std::set<int> bossLevels, checkedRows;
        int longest = 0;
        for (const auto& g : types.dataArray) {
            if (g.HardLevel_MAX < 0 || g.HardLevel_MAX > MaxHardLevel)
                Problem(At<GameTypeData>(g.ID, "HardLevel_MAX") + " = " + std::to_string(g.HardLevel_MAX) +
                        "：难度最高为 " + std::to_string(MaxHardLevel));
            // An out-of-range maximum has been reported, and clamping lets the remaining checks go
            // on with usable values; a negative one still gets difficulty 0 checked.
            const int maxD = std::clamp(g.HardLevel_MAX, 0, MaxHardLevel);
            for (int d = 0; d <= maxD; ++d) {
                const std::string why = "游戏类型 " + std::to_string(g.ID) + " 难度 " + std::to_string(d);
                // One difficulty reads four rows of the same table, the first by its bare number
                // and the others shifted by a base from the game type. If two bases coincide, Need
                // reports the shared key once, with the reason that came first.
                Need<HardLevelData>(d, why + "：初始生命、法力与篝火倍率");
                Need<HardLevelData>(d + g.FirstHardLevel, why + "：关卡数与攻击成长");
                Need<HardLevelData>(d + g.FirstEnemyID, why + "：生命成长");
                Need<HardLevelData>(d + g.FirstLevel, why + "：额外敌人");
                const auto* run = hard.Find(d + g.FirstHardLevel);
                // Already reported by the second Need above; without the row there is no level
                // count to walk through.
                if (!run) continue;
                if (run->LevelCount < 1) {
                    Problem(At<HardLevelData>(run->HardLevel, "LevelCount") + " 应至少为 1");
                    continue;
                }
                if (run->Des.empty())
                    Problem(At<HardLevelData>(run->HardLevel, "Des") + " 为空（主页显示难度说明）");
                // Kept as the maximum over all game types and difficulties for the check of
                // unshifted level rows below.
                longest = std::max(longest, run->LevelCount);
                // Goes one row beyond the last level: a LevelCount of 10 requires rows 1 to 11,
                // each shifted by FirstLevel.
                for (int level = 1; level <= run->LevelCount + 1; ++level) {
                    Need<LevelData>(level + g.FirstLevel, why + " 的第 " + std::to_string(level) + " 关");
                    LevelRow(g.ID, g, level + g.FirstLevel, bossLevels, checkedRows);
                }
            }
        }
        // Titles and end panels read rows by level number alone, for every game type.
        for (int level = 1; level <= longest + 1; ++level)
            Need<LevelData>(level, "标题与结算面板按关卡号读取");
        // Has to follow the loop over the game types, since LevelRow fills the set there. The
        // enemy level is used directly as a key of HardLevelData.
        for (int lvl : bossLevels)
            Need<HardLevelData>(lvl, "首领生命倍率按敌人等级 " + std::to_string(lvl) + " 读取");
    }

    void Omens() {
        const auto& omens = Tab<EnemyUpgradeData>();
        // Looks for groups that should exist, while the loop after it looks for rows that should
        // not.
        for (int g = 0; g < EnemyUpgradeGroupCount; ++g) Need<EnemyUpgradeData>(g, "恶兆组");
        for (const auto& r : omens.dataArray) {
            if (r.ID < 0 || r.ID >= EnemyUpgradeGroupCount)
                Problem(At<EnemyUpgradeData>(r.ID) + "：恶兆组只能为 0 到 " +
                        std::to_string(EnemyUpgradeGroupCount - 1) + "（存档只保存这些组）");
            if (r.UP_Count < 0 || r.UP_Count > kMaxOmenChanges)
                Problem(At<EnemyUpgradeData>(r.ID, "UP_Count") + " = " + std::to_string(r.UP_Count) +
                        "：最多 " + std::to_string(kMaxOmenChanges) + " 项");
            // The cap keeps Up(n) within its ten texts even when UP_Count is too large, a case
            // reported just above. A negative count makes the loop do nothing.
            for (int n = 1; n <= std::min(r.UP_Count, kMaxOmenChanges); ++n)
                if (r.Up(n).empty())
                    Problem(At<EnemyUpgradeData>(r.ID) + ".Up_" + std::to_string(n) +
                            " 为空，但 UP_Count = " + std::to_string(r.UP_Count));
            if (r.Name_Chinese.empty()) Problem(At<EnemyUpgradeData>(r.ID, "Name_Chinese") + " 为空");
        }
        // A group may have no changes unless it is among those offered to the player, since an
        // offered one would have nothing to show.
        for (int g : OfferedOmenGroups)
            if (const auto* r = omens.Find(g); r && r->UP_Count < 1)
                Problem(At<EnemyUpgradeData>(g, "UP_Count") + " 为 0：这一组会在恶兆步骤中出现");
    }

    void Colours() {
        // Gathers the keys that are read by number before looking any of them up: damage colours
        // first, then the fixed ones, then one per skill tier.
        std::vector<int> needed = Range(0, kDamageColours - 1);
        needed.insert(needed.end(), kFixedColours.begin(), kFixedColours.end());
        if (Have<SkillData>()) {
            std::set<int> tiers;
            for (const auto& s : Tab<SkillData>().dataArray)
                if (s.Ter >= 1) tiers.insert(s.Ter);
            // Tier 3 needs colour 203. Tier 2 gives 202, which is also in the fixed list, and Need
            // still reports it only once.
            for (int ter : tiers) needed.push_back(200 + ter);
        }
        for (int id : needed) Need<ColorData>(id, "界面按编号读取的颜色");
        // Looks at all rows, including colours that no key above asks for.
        for (const auto& r : Tab<ColorData>().dataArray)
            if (!engine::ui::ParseHtmlColor(r.Color))
                Problem(At<ColorData>(r.ID, "Color") + " = \"" + r.Color + "\"：不是可解析的颜色");
    }

    void Skills() {
        const auto& skills = Tab<SkillData>();
        // The three ranges are cast by number, so a gap in them would surface only when the skill
        // is used.
        for (int id : Range(LearnableSkills.first, LearnableSkills.last)) Need<SkillData>(id, "可学习的技能");
        for (int id : Range(RestAndGearSkills.first, RestAndGearSkills.last))
            Need<SkillData>(id, "篝火与装备使用的效果技能");
        for (int id : Range(EffectSkills.first, EffectSkills.last)) Need<SkillData>(id, "效果技能");
        // Holds pointers into the table's rows, which stay valid because the table is const here
        // and not changed during the check.
        std::map<int, std::vector<const SkillDataRow*>> byTier;
        for (const auto& s : skills.dataArray) {
            const std::string at = At<SkillData>(s.ID);
            if (s.Name.empty())
                Problem(at + ".Name 为空（技能效果模板的地址）");
            else if (!IsSkillId(s.ID) || s.Name != SkillTemplateAddress(s.ID))
                Problem(at + ".Name = \"" + s.Name + "\"：没有这个地址的技能效果模板（模板按编号登记为 \"" +
                        SkillTemplateAddress(s.ID) + "\"）");
            const std::size_t n = s.BaseDamage.size();
            if (n < 1 || n > kMaxDamageEntries)
                Problem(at + ".BaseDamage 有 " + std::to_string(n) + " 项，应为 1 到 " +
                        std::to_string(kMaxDamageEntries) + " 项");
            // The three lists are read in step with BaseDamage, one entry per damage value, so a
            // differing length would leave an entry without its partner.
            if (s.BaseDamage_Change.size() != n || s.ADCoe.size() != n || s.APCoe.size() != n)
                Problem(at + " 的 BaseDamage_Change、ADCoe、APCoe 应与 BaseDamage 项数相同");
            if (s.DamageSort < 0 || s.DamageSort >= kDamageColours)
                Problem(at + ".DamageSort = " + std::to_string(s.DamageSort) + "：伤害颜色只有 0 到 " +
                        std::to_string(kDamageColours - 1));
            if (s.SpendSort < 0 || s.SpendSort > 2)
                Problem(at + ".SpendSort 应为 0（法力）、1（生命）或 2（金币）");
            // Effect skills may have a tier outside the offered ones, but inside that range the
            // reward draw would hand them out as skills to learn.
            if (s.ID >= FirstEffectOnlySkill && s.Ter >= FirstOfferTier && s.Ter <= LastOfferTier)
                Problem(at + ".Ter：效果技能不应出现在技能奖励中");
            // Rows with problems are filed too, so a fault in one field does not also make its
            // tier look empty.
            byTier[s.Ter].push_back(&s);
        }
        if (byTier[4].empty()) Problem("SkillData 中没有 4 阶技能（未知卷轴会化为随机的 4 阶技能）");
        for (int ter = FirstOfferTier; ter <= LastOfferTier; ++ter)
            if (byTier[ter].empty())
                Problem("SkillData 中没有 " + std::to_string(ter) + " 阶技能（技能奖励按阶抽取）");
        // The first offer is stricter than the later ones: it takes tier 1 and profession 0 alone,
        // so the wider count further down would not cover it.
        const auto firstTierOfProfession0 = std::count_if(
            byTier[1].begin(), byTier[1].end(), [](const SkillDataRow* r) { return r->Professional == 0; });
        if (firstTierOfProfession0 < kOfferChoices)
            Problem("SkillData 中职业 0 的 1 阶技能只有 " + std::to_string(firstTierOfProfession0) +
                    " 个，至少需要 " + std::to_string(kOfferChoices) +
                    " 个（第一次技能奖励给出三个不同的技能）");
        // The offer draws three different skills from the tiers the level allows, for the
        // profession filters a run can have.
        const int longest = LongestRun();
        // Professions a run can draw from: 0 is in each filter, joined by 1, by 2 or by both. The
        // message names the last entry.
        const std::vector<std::vector<int>> filters{{0, 1, 2}, {0, 1}, {0, 2}};
        for (int level = 0; level <= longest + 1; ++level) {
            // The cast drops the fraction: levels 0 to 7 give 2, level 8 gives 3 and level 32
            // gives 6. The loop below stops short of that number, so those levels draw from tier
            // 1, tiers 1 and 2, and tiers 1 to 5, where the cap of 6 holds it.
            const int a = static_cast<int>(level * 0.125 + 2);
            for (const auto& filter : filters) {
                int candidates = 0;
                for (int ter = 1; ter < std::min(a, 6); ++ter)
                    for (const auto* s : byTier[ter])
                        if (std::find(filter.begin(), filter.end(), s->Professional) != filter.end())
                            ++candidates;
                if (candidates < 3) {
                    Problem("第 " + std::to_string(level) + " 关的技能奖励只有 " +
                            std::to_string(candidates) + " 个候选（职业 " + std::to_string(filter.back()) +
                            "），至少需要 3 个");
                    // Stops at the first shortage. Higher levels only add tiers, so the lowest
                    // failing level is the tightest case and further lines would mostly repeat it.
                    return;
                }
            }
        }
    }

    // Takes the maximum over the whole table, not just over difficulties that a game type reaches
    // as Runs does. Without the table it returns 0, and Skills then still checks levels 0 and 1.
    int LongestRun() const {
        if (!Have<HardLevelData>()) return 0;
        int longest = 0;
        for (const auto& r : Tab<HardLevelData>().dataArray) longest = std::max(longest, r.LevelCount);
        return longest;
    }

    // The five choices are read by number, and each row, also beyond those five, must name an
    // existing skill.
    void Rests() {
        for (int id = 1; id <= kRestChoices; ++id)
            Need<RestData>(id, "篝火的第 " + std::to_string(id) + " 个选项");
        for (const auto& r : Tab<RestData>().dataArray) Ref<SkillData>(At<RestData>(r.ID, "skill"), r.skill);
    }

    void Cards() {
        const auto& cards = Tab<EventData>();
        // Rows 1 to 5 have a second use: their Weight decides the draw of map events, which
        // CardEffects examines further.
        for (int id = 1; id <= 5; ++id) Need<EventData>(id, "地图事件权重");
        for (const ProfessionCard& p : ProfessionCards) Need<EventData>(p.card, "职业卡");
        Need<EventData>(ClosedProfessionCard, "职业卡");
        int offered = 0;
        for (const auto& r : cards.dataArray) {
            // Only cards of Ter 1 enter the normal draw, so the level limit and the count of at
            // least three concern those alone.
            if (r.Ter != 1) continue;
            ++offered;
            if (r.MaxLevel < 1) Problem(At<EventData>(r.ID, "MaxLevel") + " 应至少为 1");
            if (r.ID >= 1000) Problem(At<EventData>(r.ID, "Ter") + " = 1：职业卡不应出现在普通卡牌中");
        }
        if (offered < 3)
            Problem("EventData 中可出现的卡牌（Ter 为 1）只有 " + std::to_string(offered) +
                    " 张，至少需要 3 张");
    }

    // What a card does must be what its text says, and the map events need a weight to draw by.
    void CardEffects() {
        const auto& cards = Tab<EventData>();
        int weight = 0;
        for (int id = 1; id <= 5; ++id)
            if (const EventDataRow* r = cards.Find(id)) {
                // A negative weight is reported and then counted as 0, so that -5 and 5 add up to
                // 5 instead of cancelling out and raising the complaint below as well.
                if (r->Weight < 0) Problem(At<EventData>(id, "Weight") + " 不能为负（地图事件按权重抽取）");
                weight += std::max(r->Weight, 0);
            }
        // The test for row 1 avoids a misleading message when the rows are absent, which Cards
        // reports on its own.
        if (weight == 0 && cards.Find(1)) Problem("EventData 第 1 到 5 行的 Weight 全为 0，地图事件无从抽取");
        for (const auto& r : cards.dataArray) {
            // Decided once per card, since both branches compare it with Value: an offered card
            // must show its number, and another card must not show one that is 0.
            const bool shows = ShowsValue(r.Description_Chinese);
            if (r.Ter == OfferedCardTer) {
                if (r.ID < 1 || r.ID > kLastActingCard)
                    Problem(At<EventData>(r.ID, "Ter") + " = 1，但卡牌 " + std::to_string(r.ID) +
                            " 没有效果（只有 1 到 " + std::to_string(kLastActingCard) + " 号卡牌有效）");
                if (r.Value <= 0)
                    Problem(At<EventData>(r.ID, "Value") + " 应大于 0（卡牌的效果量按等级乘以它）");
                if (!shows)
                    Problem(At<EventData>(r.ID, "Description_Chinese") + " 没有 {0}，看不出卡牌的数值：" +
                            r.Description_Chinese);
            } else if (shows && r.Value == 0) {
                Problem(At<EventData>(r.ID, "Description_Chinese") + " 有 {0}，但 Value 为 0：" +
                        r.Description_Chinese);
            }
            // These cards count uses by level, so the number in the text equals the number of uses
            // only when Value is 1.
            const bool byLevel = std::find(CardsCountedByLevel.begin(), CardsCountedByLevel.end(), r.ID) !=
                                 CardsCountedByLevel.end();
            if (byLevel && r.Value != 1)
                Problem(At<EventData>(r.ID, "Value") + " 应为 1：这张卡按等级计次，{0} 显示的是次数");
        }
    }

    void Items() {
        const auto& items = Tab<ItemData>();
        for (int id = FirstShopItem; id <= LastShopItem; ++id) Need<ItemData>(id, "商店出售的道具");
        for (const ProfessionCard& p : ProfessionCards) Need<ItemData>(p.emblem, "职业卡给予的道具");
        for (int pool : ItemPools) {
            // Counted by Quality, which is how the reward pools are told apart. std::count_if
            // returns a signed number, hence the cast before comparing it with a size.
            const auto n = std::count_if(items.dataArray.begin(), items.dataArray.end(),
                                         [&](const ItemDataRow& r) { return r.Quality == pool; });
            if (static_cast<std::size_t>(n) < kMinItemsPerPool)
                Problem("ItemData 中品质 " + std::to_string(pool) + " 的道具只有 " + std::to_string(n) +
                        " 件，至少需要 " + std::to_string(kMinItemsPerPool) +
                        " 件（精英与首领奖励从中抽取）");
        }
    }

    // Effects the rules know, emblems that a continued run does not apply twice and that no pool
    // deals, and the bounty's health per kill as the continue adds it back.
    void ItemEffects() {
        const auto& items = Tab<ItemData>();
        for (const auto& r : items.dataArray) {
            // An effect is either in the acting range or the emblem value; anything else would be
            // an item that the rules do not know.
            const bool acts = r.EffectType >= FirstItemEffect && r.EffectType <= LastItemEffect;
            if (!acts && r.EffectType != EmblemItemEffect)
                Problem(At<ItemData>(r.ID, "EffectType") + " = " + std::to_string(r.EffectType) +
                        "：没有这种效果（1 到 " + std::to_string(LastItemEffect) + "，或职业道具 " +
                        std::to_string(EmblemItemEffect) + "）");
            // The amount per kill exists both in the table and as a constant used when a run is
            // continued. If they differed, a continued run would restore a different amount of
            // health than was gained.
            if (r.EffectType == BountyItemEffect && r.Value != BountyHealthPerKill)
                Problem(At<ItemData>(r.ID, "Value") + " = " + std::to_string(r.Value) + " 应为 " +
                        std::to_string(BountyHealthPerKill) + "：继续游戏时按每次击杀 " +
                        std::to_string(BountyHealthPerKill) + " 点生命补回");
        }
        for (const ProfessionCard& p : ProfessionCards) {
            const ItemDataRow* emblem = items.Find(p.emblem);
            // An absent emblem is reported by Items, which checks the same list.
            if (!emblem) continue;
            // Continuing a run replays the profession card, and the card gives the emblem again.
            // An emblem with an acting effect would therefore be applied a second time.
            if (emblem->EffectType != EmblemItemEffect)
                Problem(At<ItemData>(p.emblem, "EffectType") + " 应为 " + std::to_string(EmblemItemEffect) +
                        "：职业卡 " + std::to_string(p.card) + " 在继续游戏时重放，会再给一次");
            if (std::find(ItemPools.begin(), ItemPools.end(), emblem->Quality) != ItemPools.end())
                Problem(At<ItemData>(p.emblem, "Quality") + " = " + std::to_string(emblem->Quality) +
                        "：职业道具不应出现在奖励中");
        }
    }

    // The value an item's text shows must be the one its effect uses. The shop shows the texts of
    // its items unformatted, so those write the number out.
    void ItemTexts() {
        for (const auto& r : Tab<ItemData>().dataArray) {
            const std::string where = At<ItemData>(r.ID, "Description_Chinese");
            const bool shows = ShowsValue(r.Description_Chinese);
            // Items outside the acting range have no number to show, so the only possible problem
            // is a text that claims one, and the remaining tests are skipped.
            if (r.EffectType < FirstItemEffect || r.EffectType > LastItemEffect) {
                if (shows) Problem(where + " 有 {0}，但这件道具没有数值：" + r.Description_Chinese);
                continue;
            }
            const bool usesValue = std::find(ItemEffectsWithoutValue.begin(), ItemEffectsWithoutValue.end(),
                                             r.EffectType) == ItemEffectsWithoutValue.end();
            // The text of this effect speaks in seconds and need not contain the raw Value, so it
            // is exempt from the tests that look for the number.
            const bool inSeconds = r.EffectType == BurnIntervalItemEffect;
            // Shop texts appear as they are, so a placeholder would be shown literally and the
            // number has to be typed out. Other items are the reverse case: they need {0} when
            // their effect uses Value and must not have it when it does not.
            if (r.ID >= FirstShopItem && r.ID <= LastShopItem) {
                if (shows)
                    Problem(where + " 有 {0}，但商店原样显示道具说明：" + r.Description_Chinese);
                else if (usesValue && !inSeconds && !ShowsNumber(r.Description_Chinese, r.Value))
                    Problem(where + " 没有写出数值 " + std::to_string(r.Value) + "：" +
                            r.Description_Chinese);
            } else if (usesValue && !inSeconds && !shows) {
                Problem(where + " 没有 {0}，看不出数值 " + std::to_string(r.Value) + "：" +
                        r.Description_Chinese);
            } else if (!usesValue && shows) {
                Problem(where + " 有 {0}，但这种效果不用 Value：" + r.Description_Chinese);
            }
        }
    }

    // A format text that fills in the value ({0}, also with an alignment or a format).
    static bool ShowsValue(const std::string& text) {
        // The shortest match has three characters, hence the look-ahead by two. Adding to i rather
        // than subtracting from size() avoids an unsigned wrap for texts shorter than that.
        for (std::size_t i = 0; i + 2 < text.size(); ++i) {
            if (text[i] != '{') continue;
            // Steps over an escaped brace pair, so that {{0}} is not mistaken for a placeholder.
            if (text[i + 1] == '{') {
                ++i;
                continue;
            }
            // Accepts {0}, {0,5} and {0:F1}, and rejects {01} because the character after the 0
            // must end the index.
            if (text[i + 1] == '0' && std::string_view(",:}").find(text[i + 2]) != std::string_view::npos)
                return true;
        }
        return false;
    }
    // The number written out whole, not as a part of a longer one.
    static bool ShowsNumber(const std::string& text, int n) {
        const std::string digits = std::to_string(n);
        // The point counts as part of a number, so 5 is not found in 0.5. It also means that a 5
        // directly followed by an ASCII full stop does not count.
        const auto numeral = [](char c) { return (c >= '0' && c <= '9') || c == '.'; };
        // Goes on after a rejected hit: for 5 in the text 50 or 5, the first hit fails because a
        // digit follows it and the second one succeeds.
        for (auto at = text.find(digits); at != std::string::npos; at = text.find(digits, at + 1)) {
            const std::size_t end = at + digits.size();
            if ((at == 0 || !numeral(text[at - 1])) && (end == text.size() || !numeral(text[end])))
                return true;
        }
        return false;
    }

    void Professions() {
        for (int id : kProfessions) Need<ProfessionalData>(id, "职业");
        for (const auto& r : Tab<ProfessionalData>().dataArray) {
            if (r.Upgrades.size() > static_cast<std::size_t>(kMaxProfessionBlessings))
                Problem(At<ProfessionalData>(r.ID, "Upgrades") + " 有 " + std::to_string(r.Upgrades.size()) +
                        " 项，祝福窗口只有 " + std::to_string(kMaxProfessionBlessings) + " 个位置");
            // Looked up even when the list is too long, so both problems of one profession show in
            // a single run.
            for (int id : r.Upgrades)
                Ref<UpgradeData>(At<ProfessionalData>(r.ID, "Upgrades") + " 中的祝福", id);
            if (r.PassAward < 0 || r.PassAward > 2)
                Problem(At<ProfessionalData>(r.ID, "PassAward") + " 应为 0、1 或 2");
        }
    }

    // Makes sure the rows exist, while BlessingRows looks at what is in them.
    void Blessings() {
        for (int id = 0; id < kBlessings; ++id) Need<UpgradeData>(id, "祝福");
    }

    // The gear whose functions the rules switch on: each listed, of its kind, and a ranged weapon
    // carrying the attack skill and interval its function gives the fighter.
    void GearFunctions() {
        const auto& equipment = Tab<EquipmentData>();
        const auto& inventory = Tab<InventoryItemData>();
        // Reports either the absent row or the wrong kind, never both, because the kind is
        // compared only when Find succeeds.
        auto kindOf = [&](int id, int kind, const char* what) {
            Need<InventoryItemData>(id, what);
            if (const auto* r = inventory.Find(id); r && r->Type != kind)
                Problem(At<InventoryItemData>(id, "Type") + " = " + std::to_string(r->Type) + "：" + what +
                        "应为种类 " + std::to_string(kind));
        };
        for (int id : PlayerWeapons) {
            Need<EquipmentData>(id, "带装备效果的武器");
            kindOf(id, kInventoryWeapon, "带装备效果的武器");
        }
        for (int id : PlayerArmors) {
            Need<EquipmentData>(id, "带装备效果的护甲");
            kindOf(id, kInventoryArmour, "带装备效果的护甲");
        }
        // Potions need only an inventory row; unlike weapons and armour they are not required to
        // have a row in EquipmentData.
        for (int id : PlayerPotions) kindOf(id, kInventoryPotion, "药水");
        for (const RangedWeapon& r : RangedWeapons) {
            const auto* w = equipment.Find(r.weapon);
            // Silent here, since Need covers the weapons listed in PlayerWeapons.
            if (!w) continue;
            // Skill and interval are given twice, in the table and in the rules' list, and have to
            // agree. The interval is compared for exact equality without a tolerance.
            if (w->attackSkill != r.attackSkill)
                Problem(At<EquipmentData>(r.weapon, "attackSkill") + " = " + std::to_string(w->attackSkill) +
                        "：装备效果让这把武器施放技能 " + std::to_string(r.attackSkill));
            if (w->attackSpeed != r.attackSpeed)
                Problem(At<EquipmentData>(r.weapon, "attackSpeed") + " 应为 " + std::to_string(r.attackSpeed) +
                        "（装备效果设定的远程攻击间隔）");
        }
        // Restricted to the three kinds that are sold. Bodies and enemy gear may lack a price or
        // texts without a message.
        for (const auto& r : inventory.dataArray)
            if ((r.Type == kInventoryWeapon || r.Type == kInventoryArmour || r.Type == kInventoryPotion) &&
                (r.Price < 0 || r.Name_Chinese.empty() || r.Des_Shop.empty() || r.Des_Chinese.empty()))
                Problem(At<InventoryItemData>(r.ID) + "：商店出售的物品需要名称、两段说明和不小于 0 的价格");
    }

    // Skills that gear, potions, professions, item passives and eaten skills cast by ID.
    void GearSkills() {
        // Kept by hand to match the casts in the rules: a skill newly cast by gear, a potion or a
        // passive is not checked until its number is added.
        for (int id : {5, 6, 8, 12, 16, 19, 20, 24, 27, 2001, 2002, 2004, 2007, 2011, 2013, 2016})
            Need<SkillData>(id, "装备效果施放的技能");
    }

    // Every blessing is sold: a price, its icon at the blessing image key, a text to show.
    void BlessingRows() {
        for (const auto& r : Tab<UpgradeData>().dataArray) {
            // Rows outside the range are passed over, so extra entries in the table are not held
            // to the rules for sold blessings.
            if (r.ID < 0 || r.ID >= BlessingCount) continue;
            if (r.Price <= 0) Problem(At<UpgradeData>(r.ID, "Price") + " 应大于 0（祝福以金币购买）");
            // Written as a negation so that a value that does not compare as greater, such as a
            // floating-point NaN, is reported as well.
            if (!(r.Value > 0)) Problem(At<UpgradeData>(r.ID, "Value") + " 应大于 0");
            // Blessing 3 must therefore have icon 14003.
            if (r.Icon != kBlessingImages + r.ID)
                Problem(At<UpgradeData>(r.ID, "Icon") + " = " + std::to_string(r.Icon) + "：祝福图标的键应为 " +
                        std::to_string(kBlessingImages + r.ID));
            if (r.Des_Chinese.empty() || r.des.empty()) Problem(At<UpgradeData>(r.ID) + " 缺少说明文字");
        }
    }

    // Adds the full text after the fault, so that the place can be found without opening the
    // table.
    void Format(const std::string& where, const std::string& text, std::size_t args) {
        if (auto fault = FormatFault(text, args); !fault.empty()) Problem(where + " " + fault + "：" + text);
    }

    // Texts the panels fill in as formats, with the number of arguments each gets.
    void Formats() {
        // The argument count given here must match what the panel passes. Too high a count lets a
        // bad index through, and too low a count reports a valid text.
        if (Have<ItemData>())
            for (const auto& r : Tab<ItemData>().dataArray)
                Format(At<ItemData>(r.ID, "Description_Chinese"), r.Description_Chinese, 1);
        if (Have<EventData>())
            for (const auto& r : Tab<EventData>().dataArray)
                Format(At<EventData>(r.ID, "Description_Chinese"), r.Description_Chinese, 1);
        if (Have<UpgradeData>())
            for (const auto& r : Tab<UpgradeData>().dataArray) {
                Format(At<UpgradeData>(r.ID, "Des_Chinese"), r.Des_Chinese, 1);
                Format(At<UpgradeData>(r.ID, "des"), r.des, 1);
            }
        if (Have<EnemyUpgradeData>())
            for (const auto& r : Tab<EnemyUpgradeData>().dataArray)
                for (int n = 1; n <= std::min(r.UP_Count, kMaxOmenChanges); ++n)
                    Format(At<EnemyUpgradeData>(r.ID) + ".Up_" + std::to_string(n), r.Up(n), 1);
        // Name and description are checked as one text joined by a colon, so a brace in the name
        // counts as well, although the message names the description.
        if (Have<RestData>())
            for (const auto& r : Tab<RestData>().dataArray)
                Format(At<RestData>(r.ID, "Description_Chinese"), r.Name + ":" + r.Description_Chinese, 1);
        // A skill gets one argument for each BaseDamage entry, so three entries allow {0} to {2}.
        // The clamp gives an empty list one argument and an overlong list four; Skills reports
        // both lengths separately.
        if (Have<SkillData>())
            for (const auto& r : Tab<SkillData>().dataArray)
                Format(At<SkillData>(r.ID, "Description_Chinese"), r.Description_Chinese,
                       std::clamp<std::size_t>(r.BaseDamage.size(), 1, kMaxDamageEntries));
        // With no arguments a placeholder is always a fault, and a literal brace still has to be
        // doubled.
        if (Have<InventoryItemData>())
            for (const auto& r : Tab<InventoryItemData>().dataArray)
                Format(At<InventoryItemData>(r.ID, "Des_Chinese"), r.Des_Chinese, 0);
        if (Have<EnemyData>())
            for (const auto& r : Tab<EnemyData>().dataArray)
                Format(At<EnemyData>(r.ID, "Des_Chinese"), r.Des_Chinese, 0);
    }

    void Book() {
        Need<GameEventData>(BookGameEvent, "奇遇之书的事件");
        Need<HeaderData>(BookHeader, "奇遇之书的标题");
    }

    const TableSet& t_;
    std::vector<std::string> problems_;
    // Pairs a table's Address with a key. The string_view does not own its text, which is fine for
    // a constant like ColorData::Address that lives as long as the program.
    std::set<std::pair<std::string_view, int>> missing_;
};

}  // namespace

// The Checker is a temporary that ends with this statement; the list survives because Run returns
// it by value.
std::vector<std::string> CheckContent(const TableSet& tables) {
    return Checker(tables).Run();
}

// Can be called without CheckContent. A table that did not load is skipped without a message here,
// since CheckContent reports that.
std::vector<std::string> CheckSpriteFiles(const TableSet& tables, const std::filesystem::path& contentRoot) {
    auto exists = [&](const std::string& address) {
        std::string stem = address;
        // Turns a sprite sheet address into a folder and a file: Character[Wolf Idle] becomes
        // Character/Wolf Idle. The length drops both brackets, here 20 - 9 - 2 = 9 characters.
        // Finding the bracket first also guarantees that back() is not called on an empty string.
        if (const auto open = stem.find('['); open != std::string::npos && stem.back() == ']')
            stem = stem.substr(0, open) + "/" + stem.substr(open + 1, stem.size() - open - 2);
        const auto base = contentRoot / "sprites" / stem;
        // With an error code the lookup does not throw on a file system error; such a file simply
        // counts as not found.
        std::error_code ec;
        for (const char* ext : {".svg", ".png"}) {
            auto file = base;
            // Appends to the name instead of using replace_extension, which would cut a name
            // containing a dot at that dot.
            file += ext;
            if (std::filesystem::exists(file, ec)) return true;
        }
        return false;
    };
    std::vector<std::string> problems;
    if (const auto* images = tables.Get<ImageData>())
        for (const auto& r : images->dataArray)
            if (!r.Image.empty() && !exists(r.Image))
                problems.push_back("ImageData[" + std::to_string(r.ID) + "].Image = \"" + r.Image +
                                   "\"：sprites 下没有这个图片（.svg 或 .png）");
    // Codex pictures are addressed by enemy name and not through an ImageData key, so the loop
    // above cannot cover them.
    if (const auto* enemies = tables.Get<EnemyData>())
        for (const auto& r : enemies->dataArray)
            if (const std::string codex = "Character[" + r.Name + " Idle]"; !exists(codex))
                problems.push_back("EnemyData[" + std::to_string(r.ID) + "].Name：图鉴图片 \"" + codex +
                                   "\" 不存在");
    return problems;
}

}  // namespace tarnwick
