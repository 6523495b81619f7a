/*
 * Feeds broken item and card tables to CheckContent and looks for the message that names the
 * broken row, then checks that good tables give no message. Every case loads the shipped tables
 * anew, and Edit puts a changed copy of one table into the set. The problem list is joined into
 * one text and searched for an expected fragment, so the wording of the messages matters here. The
 * closing test uses the same helpers to rewrite two shop texts in ways the check must accept.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/data/ContentCheck.h"
#include "game/data/EventData.h"
#include "game/data/ItemData.h"
#include "game/data/TableSet.h"
#include "game/data/TableTestSupport.h"

namespace tarnwick {
namespace {

// A load problem is reported with EXPECT, since ASSERT cannot be used in a function that returns a
// value; the test goes on with the set it got.
TableSet Shipped() {
    std::vector<std::string> problems;
    TableSet set = LoadTableSet(testing::ShippedContent(), problems);
    EXPECT_TRUE(problems.empty());
    return set;
}

// T stands in a nested type here and cannot be deduced from the lambda, so callers must name the
// table type.
template <class T>
void Edit(TableSet& set, const std::function<void(std::vector<typename T::SheetData>&)>& change) {
    auto copy = std::make_shared<T>(*set.Get<T>());
    change(copy->dataArray);
    // Init comes after the change so that whatever it builds from dataArray matches the edited
    // rows, including added or dropped ones.
    copy->Init();
    set.Slot<T>() = copy;
}

// The reference points into the vector and is lost when rows are added or erased. A missing id
// throws, which fails the test instead of letting a case edit nothing.
template <class Row>
Row& RowWith(std::vector<Row>& rows, int id) {
    auto it = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.ID == id; });
    if (it == rows.end()) throw std::runtime_error("no row " + std::to_string(id));
    return *it;
}

// An id that is not there is passed over silently; the case then fails later, when its message is
// not found.
template <class Row>
void Drop(std::vector<Row>& rows, int id) {
    std::erase_if(rows, [&](const Row& r) { return r.ID == id; });
}

// An empty list gives an empty string, which the passing test compares against so that a failure
// prints the problems.
std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
}

using Items = std::vector<ItemDataRow>;
using Cards = std::vector<EventDataRow>;

TEST(GearContentCheck, EachItemAndCardRuleNamesTheRowThatBreaksIt) {
    struct Case {
        const char* what;
        std::function<void(TableSet&)> breakIt;
        // A fragment of the message, matched anywhere in the joined list.
        const char* expected;
    } cases[] = {
        {"bounty worth other than what a continue adds back",
         [](TableSet& s) { Edit<ItemData>(s, [](Items& r) { RowWith(r, 52).Value = 10; }); },
         "ItemData[52].Value = 10 应为 15"},
        {"an effect the rules do not know",
         [](TableSet& s) { Edit<ItemData>(s, [](Items& r) { RowWith(r, 20).EffectType = 79; }); },
         "ItemData[20].EffectType = 79"},
        {"an emblem that a continue would apply twice",
         [](TableSet& s) { Edit<ItemData>(s, [](Items& r) { RowWith(r, 1011).EffectType = 4; }); },
         "ItemData[1011].EffectType 应为 1000"},
        {"an emblem in a reward pool",
         [](TableSet& s) { Edit<ItemData>(s, [](Items& r) { RowWith(r, 1012).Quality = 100; }); },
         "ItemData[1012].Quality = 100"},
        {"a missing emblem", [](TableSet& s) { Edit<ItemData>(s, [](Items& r) { Drop(r, 1023); }); },
         "ItemData 缺少键 1023"},
        {"a missing shop item", [](TableSet& s) { Edit<ItemData>(s, [](Items& r) { Drop(r, 13); }); },
         "ItemData 缺少键 13"},
        {"a boss pool of two",
         [](TableSet& s) {
             Edit<ItemData>(s, [](Items& r) {
                 int kept = 0;
                 // The count goes up only for rows of quality 100, because && stops before ++kept
                 // for the others. With five such rows, the third to fifth are set to 0 and two
                 // remain, as the message says.
                 for (auto& row : r)
                     if (row.Quality == 100 && ++kept > 2) row.Quality = 0;
             });
         },
         "品质 100 的道具只有 2 件"},
        {"a shop text the shop would show with its brace",
         [](TableSet& s) {
             Edit<ItemData>(s, [](Items& r) { RowWith(r, 3).Description_Chinese = "技能急速+{0}。"; });
         },
         "ItemData[3].Description_Chinese 有 {0}，但商店原样显示"},
        {"a shop text with another number",
         [](TableSet& s) {
             // 18 contains the digit 8, so a plain search for the value 8 would wrongly accept
             // this text.
             Edit<ItemData>(s, [](Items& r) { RowWith(r, 4).Description_Chinese = "攻击力+18。"; });
         },
         "ItemData[4].Description_Chinese 没有写出数值 8"},
        {"a text that hides its value",
         [](TableSet& s) {
             Edit<ItemData>(s, [](Items& r) { RowWith(r, 14).Description_Chinese = "战斗结束时恢复法力。"; });
         },
         "ItemData[14].Description_Chinese 没有 {0}"},
        {"a text that shows a value the effect ignores",
         [](TableSet& s) {
             Edit<ItemData>(s, [](Items& r) { RowWith(r, 36).Description_Chinese = "额外命中{0}次"; });
         },
         "ItemData[36].Description_Chinese 有 {0}，但这种效果不用 Value"},
        {"an emblem text with a value",
         [](TableSet& s) {
             Edit<ItemData>(s, [](Items& r) { RowWith(r, 1001).Description_Chinese = "{0}"; });
         },
         "ItemData[1001].Description_Chinese 有 {0}，但这件道具没有数值"},
        {"a card counted by level with another value",
         [](TableSet& s) { Edit<EventData>(s, [](Cards& r) { RowWith(r, 11).Value = 2; }); },
         "EventData[11].Value 应为 1"},
        {"an offered card without an effect",
         [](TableSet& s) {
             Edit<EventData>(s, [](Cards& r) {
                 // The new row copies card 1, so it differs from a working card by its id alone.
                 r.push_back(RowWith(r, 1));
                 r.back().ID = 13;
             });
         },
         "卡牌 13 没有效果"},
        {"an offered card that hides its value",
         [](TableSet& s) {
             Edit<EventData>(s, [](Cards& r) { RowWith(r, 2).Description_Chinese = "法术强度提升"; });
         },
         "EventData[2].Description_Chinese 没有 {0}"},
        {"an offered card worth nothing",
         [](TableSet& s) { Edit<EventData>(s, [](Cards& r) { RowWith(r, 4).Value = 0; }); },
         "EventData[4].Value 应大于 0"},
        {"a profession text that would show 0",
         [](TableSet& s) {
             Edit<EventData>(s, [](Cards& r) { RowWith(r, 2001).Description_Chinese = "+{0}"; });
         },
         "EventData[2001].Description_Chinese 有 {0}，但 Value 为 0"},
        {"map events without weight",
         [](TableSet& s) {
             Edit<EventData>(s, [](Cards& r) {
                 // The message is about all weights being 0, so the whole range of ids 1 to 5 is
                 // cleared, not one row.
                 for (int id = 1; id <= 5; ++id) RowWith(r, id).Weight = 0;
             });
         },
         "Weight 全为 0"},
        {"a negative map-event weight",
         [](TableSet& s) { Edit<EventData>(s, [](Cards& r) { RowWith(r, 3).Weight = -1; }); },
         "EventData[3].Weight 不能为负"},
        {"a missing profession card",
         [](TableSet& s) { Edit<EventData>(s, [](Cards& r) { Drop(r, 2002); }); }, "EventData 缺少键 2002"},
        {"the closed path missing", [](TableSet& s) { Edit<EventData>(s, [](Cards& r) { Drop(r, 3000); }); },
         "EventData 缺少键 3000"},
    };
    for (const auto& c : cases) {
        // A fresh set per case keeps one case's damage out of the next.
        TableSet set = Shipped();
        c.breakIt(set);
        const auto problems = Joined(CheckContent(set));
        // Other problems may be reported as well; the case asks only that its own is among them.
        EXPECT_NE(problems.find(c.expected), std::string::npos) << c.what << "\n" << problems;
    }
}

TEST(GearContentCheck, TheShippedItemsAndCardsPassAndTheirNumbersMayBeWrittenOut) {
    TableSet set = Shipped();
    EXPECT_EQ(Joined(CheckContent(set)), "");
    // A shop text may carry its number next to other text, but not inside a longer number.
    Edit<ItemData>(set, [](Items& r) {
        // The 8 stands alone in +8, and the later 18 does not spoil it.
        RowWith(r, 4).Description_Chinese = "攻击力+8，持续18秒。";
        // The 10 in 10.5 is part of a longer number and does not count; the +10 at the end does.
        RowWith(r, 3).Description_Chinese = "10.5秒内技能急速+10";
    });
    EXPECT_EQ(Joined(CheckContent(set)), "");
}

}  // namespace
}  // namespace tarnwick
