// The content check's rules for gear and blessings: the shipped tables pass, and each kind of
// broken row is named.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/data/ContentCheck.h"
#include "game/data/TableSet.h"
#include "game/data/TableTestSupport.h"

namespace tarnwick {
namespace {

// EXPECT lets the function still return its set after a load problem, so the failure shows up next
// to the checks that follow.
TableSet Shipped() {
    std::vector<std::string> problems;
    TableSet set = LoadTableSet(testing::ShippedContent(), problems);
    EXPECT_TRUE(problems.empty());
    return set;
}

// A copy of one table of the set, edited.
template <class T, class F>
void Edit(TableSet& set, F edit) {
    // The edit works on a copy, and the set gets the new table only after Init has run on the
    // changed rows.
    auto copy = std::make_shared<T>(*set.Get<T>());
    edit(copy->dataArray);
    copy->Init();
    set.Slot<T>() = copy;
}

// A missing id is recorded as a failure and the first row is handed back, so the calling lambda
// can finish. This needs at least one row in the table.
template <class Row>
Row& RowOf(std::vector<Row>& rows, int id) {
    for (Row& r : rows)
        if (r.ID == id) return r;
    ADD_FAILURE() << "no row " << id;
    return rows.front();
}

// Plain substring search, so a case can name just the table, row and field and leave the rest of
// the message open.
bool Mentions(const std::vector<std::string>& problems, const std::string& text) {
    for (const auto& p : problems)
        if (p.find(text) != std::string::npos) return true;
    return false;
}

TEST(GearContent, TheShippedGearAndBlessingsPass) {
    const auto problems = CheckContent(Shipped());
    std::string all;
    // The problems are joined so that a failure prints all of them, not just that the list was not
    // empty.
    for (const auto& p : problems) all += p + "\n";
    EXPECT_TRUE(problems.empty()) << all;
}

TEST(GearContent, BrokenGearAndBlessingRowsAreNamed) {
    struct Case {
        const char* name;
        std::function<void(TableSet&)> breakIt;
        // Part of the message that must appear in at least one problem.
        std::string named;
    } cases[] = {
        {"the staff casts another skill",
         [](TableSet& s) { Edit<EquipmentData>(s, [](auto& rows) { RowOf(rows, 1004).attackSkill = 7; }); },
         "EquipmentData[1004].attackSkill"},
        {"the bow's interval differs from its function's",
         [](TableSet& s) { Edit<EquipmentData>(s, [](auto& rows) { RowOf(rows, 1005).attackSpeed = 1; }); },
         "EquipmentData[1005].attackSpeed"},
        {"a weapon without its picture box",
         [](TableSet& s) {
             Edit<EquipmentData>(s, [](auto& rows) { RowOf(rows, 1002).sizeAndOffset = {0, 40}; });
         },
         "EquipmentData[1002].sizeAndOffset"},
        {"an armour listed as a weapon",
         [](TableSet& s) { Edit<InventoryItemData>(s, [](auto& rows) { RowOf(rows, 2006).Type = 1; }); },
         "InventoryItemData[2006].Type"},
        {"a potion missing",
         [](TableSet& s) {
             // The row is removed, not changed, so the message names a missing key. The expected
             // text leaves out the table, and a report from whichever table needs 3001 will do.
             Edit<InventoryItemData>(
                 s, [](auto& rows) { std::erase_if(rows, [](auto& r) { return r.ID == 3001; }); });
         },
         "缺少键 3001"},
        {"a blessing for nothing",
         [](TableSet& s) { Edit<UpgradeData>(s, [](auto& rows) { RowOf(rows, 7).Price = 0; }); },
         "UpgradeData[7].Price"},
        {"a blessing with another's icon",
         [](TableSet& s) { Edit<UpgradeData>(s, [](auto& rows) { RowOf(rows, 12).Icon = 14011; }); },
         "UpgradeData[12].Icon"},
        {"a skill the gear casts is gone",
         [](TableSet& s) {
             // The gear tables stay as shipped here; the break is in the skill table they refer
             // to, which shows that the check follows ids across tables.
             Edit<SkillData>(s,
                             [](auto& rows) { std::erase_if(rows, [](auto& r) { return r.ID == 2004; }); });
         },
         "SkillData 缺少键 2004"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loaded again for each case, so the rows broken before are whole again.
        TableSet set = Shipped();
        c.breakIt(set);
        const auto problems = CheckContent(set);
        // A failure prints the first problem found as a hint, or says that there was none.
        EXPECT_TRUE(Mentions(problems, c.named))
            << (problems.empty() ? "no problem found" : problems.front());
    }
}

}  // namespace
}  // namespace tarnwick
