// The day's seed and draw are plain arithmetic on the date: fixed values, the same on every machine.
#include <gtest/gtest.h>

#include <vector>

#include "game/data/GameTypeData.h"
#include "game/home/DailyRun.h"
#include "game/player/PlayerSave_outGame.h"
#include "game/run/RunSeedSystem.h"

namespace tarnwick {
namespace {

TEST(DailySeedTest, FixedDatesGiveFixedTypeableSeeds) {
    // Worked out once, by hand-written arithmetic outside the game.
    EXPECT_EQ(runseed::DailySeed(20261225), 5820047106124711750ull);
    EXPECT_EQ(runseed::DailySeed(20270101), 5282060778474923871ull);
    EXPECT_EQ(runseed::DailySeed(20260301), 3170135523484440242ull);
    // The loop counts plain integers, so it also passes numbers that are no dates, such as
    // 20260132 to 20260200; the upper bound has to hold for these too.
    for (int d = 20260101; d <= 20261231; ++d) EXPECT_LE(runseed::DailySeed(d), runseed::kMaxTypedSeed);
    EXPECT_EQ(runseed::DateText(20260301), "2026-03-01");
}

// Each place in choices is one game type and holds its highest open difficulty, with -1 for a
// closed type. With {40, 10, -1} on 20261225 the draw is type 1 at difficulty 4, within that
// type's 10.
struct DrawCase {
    int date;
    std::vector<int> choices;
    DailyDraw expected;
};

TEST(DailyDrawTest, FixedDatesDrawFixedChoices) {
    const DrawCase cases[] = {
        {20261225, {50, 50, 50}, {1, 9}},
        {20270101, {50, 50, 50}, {2, 18}},
        {20261225, {40, 10, -1}, {1, 4}},
        {20260301, {40, 10, -1}, {0, 1}},
        // a first profile has one choice only
        {20261225, {0, -1, -1}, {0, 0}},
        {20270101, {0, -1, -1}, {0, 0}},
    };
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(DrawDaily(c.date, c.choices), c.expected);
    }
}

TEST(DailyDrawTest, EveryDayOfAYearStaysInsideTheUnlocks) {
    const std::vector<int> choices{12, -1, 3};
    int types[3] = {0, 0, 0};
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= 31; ++d) {
            // Day 31 is tried in each month, so 20260231 is drawn as well. The check on gameType
            // must come first: it ends the test before a type outside the range could index
            // choices or types.
            const DailyDraw draw = DrawDaily(20260000 + m * 100 + d, choices);
            ASSERT_TRUE(draw.gameType == 0 || draw.gameType == 2) << m << "-" << d;
            ASSERT_GE(draw.difficulty, 0);
            ASSERT_LE(draw.difficulty, choices[static_cast<std::size_t>(draw.gameType)]);
            ++types[draw.gameType];
        }
    // Both open types come up over a year.
    EXPECT_GT(types[0], 0);
    EXPECT_GT(types[2], 0);
}

TEST(DailyChoicesTest, TheProfileOpensTypesAndDifficultiesAsTheHomeListDoes) {
    GameTypeData types;
    types.dataArray = {{0, 0, 0, 50, 0}, {1, 100, 100, 50, 100}, {2, 200, 200, 20, 200}};
    types.Init();
    struct Case {
        int normal, hard, omen;
        std::vector<int> expected;
    } cases[] = {
        {0, 0, 0, {0, -1, -1}},
        {29, 0, 0, {29, -1, -1}},
        {30, 0, 0, {30, 0, -1}},
        {50, 30, 45, {50, 30, 20}},  // capped at the type's highest difficulty
    };
    // The values 29 and 30 stand on both sides of a threshold: at 29 the second type stays closed
    // (-1), at 30 it opens at difficulty 0. In the last case 45 comes out as 20, the fourth value
    // of the third row above.
    for (const Case& c : cases) {
        PlayerSave_outGame p;
        p.UnlockHardLevel_Normal = c.normal;
        p.UnlockHardLevel_Hard = c.hard;
        p.UnlockHardLevel_DLC1 = c.omen;
        EXPECT_EQ(DailyChoices(p, &types), c.expected) << c.normal << "/" << c.hard << "/" << c.omen;
    }
}

}  // namespace
}  // namespace tarnwick
