/*
 * Checks how a player gets an identifier and how the game reacts to each login result. The
 * identifier is built from the local time and a number, stored in the player save at the first
 * launch and sent with every start up of the login service. The local login service answers a few
 * frames later with a code from the settings, and the game logs a line, may start up again, and
 * enters the game. The parameterised test puts a known save in place first, so that a replaced
 * identifier can be told from a kept one.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/platform/PlayerIdentifier.h"
#include "game/platform/PlatformFixture.h"
#include "game/platform/PlatformSettings.h"

namespace tarnwick {
namespace {

using testing::PlatformTest;

// 17 digits of the time, then 0 to 999 without leading zeros.
bool IsIdentifier(const std::string& s) {
    // 17 digits of time and one to three of the number give 18 to 20. A zero at index 17 is
    // allowed only when it is the whole number, that is, at length 18.
    if (s.size() < 18 || s.size() > 20) return false;
    if (!std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); })) return false;
    return s.size() == 18 || s[17] != '0';
}

// std::tm counts years from 1900 and months from 0. An isdst of -1 leaves it to mktime to work out
// summer time, and the milliseconds are added afterwards because time_t has only whole seconds
// here.
std::chrono::system_clock::time_point LocalTime(int y, int mo, int d, int h, int mi, int s, int ms) {
    std::tm t{};
    t.tm_year = y - 1900;
    t.tm_mon = mo - 1;
    t.tm_mday = d;
    t.tm_hour = h;
    t.tm_min = mi;
    t.tm_sec = s;
    t.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&t)) + std::chrono::milliseconds(ms);
}

TEST(PlayerIdentifierTest, IsTheLocalTimeToTheMillisecondThenANumberWithoutLeadingZeros) {
    // 5:06:07.089 on 4 March 2026 becomes 20260304050607089, each part padded with zeros. The
    // number follows without padding, so 7 ends it in 0897 and 42 in 08942.
    const auto when = LocalTime(2026, 3, 4, 5, 6, 7, 89);
    const struct {
        int number;
        const char* expected;
    } cases[] = {
        {0, "202603040506070890"},
        {7, "202603040506070897"},
        {42, "2026030405060708942"},
        {999, "20260304050607089999"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatPlayerIdentifier(when, c.number), c.expected) << c.number;
    // The number is written here as 07, which makes 19 digits with a zero at index 17. The checker
    // must refuse this, or its use in the other tests would prove little.
    EXPECT_FALSE(IsIdentifier("2026030405060708907")) << "the check itself";
    EXPECT_EQ(FormatPlayerIdentifier(LocalTime(2026, 12, 31, 23, 59, 59, 999), 5), "202612312359599995");
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(IsIdentifier(MakePlayerIdentifier()));
}

class LoginTest : public PlatformTest {
  protected:
    // Launches and lets the login answer (the stand-in answers a frame after each start up).
    void Launch() {
        BootRun();
        Frames(5);
    }
};

TEST_F(LoginTest, TheFirstLaunchMakesTheIdentifierOnceAndLaterLaunchesReuseIt) {
    // Capturing starts before the launch, because the login line is logged during the first
    // frames.
    engine::log::Capture log;
    Launch();
    const std::string id = Profile()->playerSave_OutGame.GamePlayerID;
    ASSERT_TRUE(IsIdentifier(id)) << id;
    EXPECT_EQ(ProfileFile()["GamePlayerID"], id);
    ASSERT_TRUE(Login()->Initialised());
    const std::string client = Login()->ClientId();
    EXPECT_EQ(client, PlatformSettings{}.ClientId);
    EXPECT_EQ(client.size(), 18u);
    EXPECT_TRUE(std::all_of(client.begin(), client.end(), [](unsigned char c) { return std::isalnum(c); }));
    EXPECT_EQ(Login()->StartUps(), std::vector<std::string>{id});
    EXPECT_EQ(Login()->EnterGameCount(), 1);
    EXPECT_EQ(log.Count("玩家登录后判断当前玩家可以进行游戏"), 1u);

    Relaunch();
    Frames(5);
    EXPECT_EQ(Profile()->playerSave_OutGame.GamePlayerID, id);
    // Still a single entry after the relaunch: the list covers one launch, and the stored
    // identifier was sent again instead of a new one being made.
    EXPECT_EQ(Login()->StartUps(), std::vector<std::string>{id});
}

TEST_F(LoginTest, TheClientIdentifierIsASetting) {
    WriteSettings({{"ClientId", "ABCDEFGHIJ12345678"}});
    Launch();
    EXPECT_EQ(Login()->ClientId(), "ABCDEFGHIJ12345678");
}

// One login code and what should follow from it: the line logged, how many start ups the launch
// makes in all, and whether the saved identifier is replaced.
struct ResultCase {
    int code;
    const char* line;  // empty: no line
    int startUps;
    bool newIdentifier;
};

class LoginResultTest : public LoginTest, public ::testing::WithParamInterface<ResultCase> {};

// Each code is answered once, then the stand-in answers 500; a start up again is answered by that
// 500, whose own line and enter game follow.
TEST_P(LoginResultTest, EachResultLogsItsLineAndEntersTheGame) {
    const ResultCase& c = GetParam();
    // A well-formed identifier already in the save. No new one is needed at launch, so any change
    // must come from the login result.
    const std::string old = "20200101000000000123";
    WriteData("PlayerSave", nlohmann::json{{"GamePlayerID", old}}.dump());
    WriteSettings({{"LoginCodes", {c.code}}});
    engine::log::Capture log;
    Launch();

    // The first start up always carries the saved identifier. When there is a second, it carries
    // the new one for code 1001 and the old one again for 9002.
    const auto& startUps = Login()->StartUps();
    ASSERT_EQ(static_cast<int>(startUps.size()), c.startUps);
    EXPECT_EQ(startUps.front(), old);
    const std::string now = Profile()->playerSave_OutGame.GamePlayerID;
    if (c.newIdentifier) {
        EXPECT_NE(now, old);
        EXPECT_TRUE(IsIdentifier(now)) << now;
        EXPECT_EQ(startUps.back(), now);
        EXPECT_EQ(ProfileFile()["GamePlayerID"], now);
    } else {
        EXPECT_EQ(now, old);
        EXPECT_EQ(startUps.back(), old);
    }
    // Code 4242 has an empty line in the table, so no text is looked for.
    if (*c.line) {
        EXPECT_EQ(log.Count(c.line), 1u) << c.line;
    }
    // The answer to the second start up.
    EXPECT_EQ(log.Count("玩家登录后判断当前玩家可以进行游戏"), c.code == 500 ? 1u : c.startUps - 1u);
    // Every start up leads to entering the game once, whatever the code. Codes 1001 and 9002
    // therefore count two, the second from the 500 that answers the repeated start up.
    EXPECT_EQ(Login()->EnterGameCount(), c.startUps);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, LoginResultTest,
    ::testing::Values(ResultCase{500, "玩家登录后判断当前玩家可以进行游戏", 1, false},
                      ResultCase{1000, "退出账号", 1, false},
                      ResultCase{1001, "点击切换账号按钮（v1.0.2 新增）", 2, true},
                      ResultCase{1030, "未成年玩家当前无法进行游戏", 1, false},
                      ResultCase{1095, "未成年允许游戏弹窗", 1, false},
                      ResultCase{9002, "实名过程中点击了关闭实名窗", 2, false}, ResultCase{4242, "", 1, false}),
    [](const auto& info) { return std::to_string(info.param.code); });

}  // namespace
}  // namespace tarnwick
