/*
 * Checks the path of a level between memory and disk: items are written as XML, saved under a
 * time-stamped name, listed, read back and placed by the player. Reading is all or nothing, so a
 * refused text gives an error message and no items. The XML tests work on strings alone, while the
 * fixture's tests use real files in a temporary data folder. The editor and the player are driven
 * here only through their saving and loading.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "game/level/LevelEditor.h"
#include "game/level/LevelFile.h"
#include "game/level/LevelPlayer.h"

namespace fs = std::filesystem;
using namespace tarnwick::level;

namespace {

// A fresh data folder per test, removed afterwards.
class LevelFolderTest : public ::testing::Test {
  protected:
    // The folder is named after the running test, so two tests of this fixture don't share files.
    // Removing it first clears what an aborted run may have left, which would otherwise show up in
    // the listings.
    void SetUp() override {
        data_ = fs::temp_directory_path() /
                ("level-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(data_);
        fs::create_directories(data_);
    }
    void TearDown() override { fs::remove_all(data_); }
    fs::path Folder() const { return LevelFolder(data_); }
    // Creates the level folder on first use, so a test that has not written yet can still see it
    // absent. Binary mode keeps the bytes and the size exactly as given, and the temporary stream
    // closes at the end of the statement, so the file is complete before anything reads it.
    void Write(const std::string& name, const std::string& text) {
        fs::create_directories(Folder());
        std::ofstream(Folder() / name, std::ios::binary) << text;
    }
    fs::path data_;
};

// std::tm counts years from 1900 and months from 0, so March 2026 is stored as 126 and 2.
std::tm At(int year, int mon, int day, int h, int m, int s) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = mon - 1;
    t.tm_mday = day;
    t.tm_hour = h;
    t.tm_min = m;
    t.tm_sec = s;
    return t;
}

std::string Level(const std::string& items) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Level>\n" + items + "</Level>\n";
}

// Neither sorted nor grouped by name, and with negative coordinates, so a round trip that reorders
// items or drops a sign is noticed.
const std::vector<LevelItemInfo> kSample{
    {"Ground", 3, -2}, {"Ground", -1, 0}, {"Player", -7, -2}, {"Enemy", 0, 1}, {"NextLevel", 12, -100}};

}  // namespace

TEST(LevelXml, WriterMatchesTheGoldenFileAndReadsBack) {
    const auto golden = engine::files::ReadAll(fs::path(TARNWICK_FIXTURES) / "level/sample_level.xml");
    ASSERT_TRUE(golden);
    const std::string written = WriteLevelXml(kSample);
    EXPECT_EQ(written, *golden);
    const LevelReadResult back = ReadLevelXml(written);
    ASSERT_TRUE(back.ok) << back.error;
    EXPECT_EQ(back.items, kSample);
}

TEST(LevelXml, AnEmptyLevelIsValid) {
    const LevelReadResult r = ReadLevelXml(WriteLevelXml({}));
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(r.items.empty());
}

TEST(LevelXml, BadTextIsRefusedWholeAndSaysWhy) {
    const std::string good = "<LevelItem name=\"Ground\" x=\"1\" y=\"1\"/>\n";
    struct Case {
        const char* what;
        std::string text;
        const char* mentions;
    };
    // The messages count items from 1, so a bad item after the good one is reported as number 2,
    // and the good one must not survive in the result. Numbers have to be plain integers in full:
    // "3.0", "4px" and "+4" are refused, and so is 99999999999, which does not fit a 32-bit int.
    // Any DTD is refused outright, before its entities matter. An undeclared entity gets as far as
    // the template check and fails there.
    const std::vector<Case> cases{
        {"fraction", Level(good + "<LevelItem name=\"Enemy\" x=\"1.5\" y=\"0\"/>"), "第2项：x 不是整数"},
        {"float text of a whole number", Level("<LevelItem name=\"Enemy\" x=\"2\" y=\"3.0\"/>"), "y 不是整数"},
        {"empty number", Level("<LevelItem name=\"Enemy\" x=\"\" y=\"0\"/>"), "x 不是整数"},
        {"trailing junk", Level("<LevelItem name=\"Enemy\" x=\"4px\" y=\"0\"/>"), "x 不是整数"},
        {"plus sign", Level("<LevelItem name=\"Enemy\" x=\"+4\" y=\"0\"/>"), "x 不是整数"},
        {"out of reach", Level("<LevelItem name=\"Enemy\" x=\"0\" y=\"99999999999\"/>"), "y 不是整数"},
        {"unknown template", Level(good + "<LevelItem name=\"Boss\" x=\"0\" y=\"0\"/>"), "未知模板“Boss”"},
        {"template name by case", Level("<LevelItem name=\"ground\" x=\"0\" y=\"0\"/>"), "未知模板"},
        {"missing x", Level("<LevelItem name=\"Ground\" y=\"0\"/>"), "缺少属性“x”"},
        {"missing name", Level("<LevelItem x=\"0\" y=\"0\"/>"), "缺少属性“name”"},
        {"other element", Level("<Item name=\"Ground\" x=\"0\" y=\"0\"/>"), "元素应为“LevelItem”"},
        {"wrong root", "<Map><LevelItem name=\"Ground\" x=\"0\" y=\"0\"/></Map>", "缺少根元素"},
        {"not XML", "<Level><LevelItem", "不是有效的XML"},
        {"DTD with entity expansion",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE Level [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;\">]>\n"
         "<Level><LevelItem name=\"&b;\" x=\"0\" y=\"0\"/></Level>",
         "DTD"},
        {"external entity",
         "<!DOCTYPE Level [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><Level><LevelItem name=\"&x;\" x=\"0\" "
         "y=\"0\"/></Level>",
         "DTD"},
        {"undeclared entity", Level("<LevelItem name=\"&x;\" x=\"0\" y=\"0\"/>"), "未知模板"},
        {"huge", Level(std::string(kMaxLevelFileBytes, ' ')), "过大"},
    };
    for (const Case& c : cases) {
        const LevelReadResult r = ReadLevelXml(c.text);
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_TRUE(r.items.empty()) << c.what;
        EXPECT_NE(r.error.find(c.mentions), std::string::npos) << c.what << ": " << r.error;
    }
}

TEST(LevelXml, CommentsAndSpacingAroundItemsAreAccepted) {
    // The attributes may come in any order, and "-0" is accepted as 0 although "+4" is not.
    const LevelReadResult r =
        ReadLevelXml(Level("  <!-- floor -->\n  <LevelItem  y=\"-0\" x=\"-5\" name=\"Ground\" />\n"));
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.items, (std::vector<LevelItemInfo>{{"Ground", -5, 0}}));
}

TEST(LevelFileNames, TimeStampIsYearToSecond) {
    EXPECT_EQ(TimeStampedName(At(2026, 3, 7, 9, 5, 2)), "20260307090502.xml");
}

TEST_F(LevelFolderTest, TwoSavesInOneSecondKeepBothFiles) {
    std::string error;
    const std::tm when = At(2026, 12, 25, 9, 30, 0);
    // All three saves get the same time, so the names collide on purpose. The first keeps the
    // plain stamp and later ones get a suffix starting at _2; without it the second save would
    // overwrite the first.
    const fs::path first = SaveLevelFile(Folder(), WriteLevelXml({{"Ground", 1, 1}}), when, error);
    const fs::path second = SaveLevelFile(Folder(), WriteLevelXml({{"Enemy", 2, 2}}), when, error);
    const fs::path third = SaveLevelFile(Folder(), WriteLevelXml({}), when, error);
    EXPECT_EQ(first.filename(), "20261225093000.xml");
    EXPECT_EQ(second.filename(), "20261225093000_2.xml");
    EXPECT_EQ(third.filename(), "20261225093000_3.xml");
    EXPECT_EQ(ReadLevelFile(first).items, (std::vector<LevelItemInfo>{{"Ground", 1, 1}}));
    EXPECT_EQ(ReadLevelFile(second).items, (std::vector<LevelItemInfo>{{"Enemy", 2, 2}}));
}

TEST_F(LevelFolderTest, EditorSaveMakesTheFolderAndLogsIt) {
    LevelEditor e;
    e.SetBrush(BrushType::Player);
    e.Frame({4, -1}, true, false);
    // The capture has to exist before the save, since it is asked afterwards for the lines logged
    // in between.
    engine::log::Capture capture;
    std::string error;
    const fs::path path = e.Save(data_, At(2026, 1, 2, 3, 4, 5), error);
    ASSERT_FALSE(path.empty()) << error;
    EXPECT_EQ(path, Folder() / "20260102030405.xml");
    EXPECT_EQ(ReadLevelFile(path).items, (std::vector<LevelItemInfo>{{"Player", 4, -1}}));
    EXPECT_TRUE(capture.Contains("保存"));
    EXPECT_TRUE(capture.Contains(Folder().string()));
}

TEST_F(LevelFolderTest, ListingTakesOnlyRegularXmlFilesDirectlyInTheFolder) {
    EXPECT_TRUE(ListLevelFiles(Folder()).empty());  // no folder yet
    Write("b.xml", Level(""));
    Write("a_noDotxml", Level(""));
    Write("notes.txt", "x");
    fs::create_directories(Folder() / "dir.xml");
    fs::create_directories(Folder() / "sub");
    Write("sub/deep.xml", Level(""));
    fs::create_symlink(Folder() / "b.xml", Folder() / "link.xml");
    // A name only has to end in "xml", with no dot needed, so "a_noDotxml" counts. The link is
    // left out although its target is a regular file, and so are the folder with a matching name
    // and the file one level down. The result is sorted by name: "b.xml" was written first but
    // comes second.
    EXPECT_EQ(ListLevelFiles(Folder()), (std::vector<std::string>{"a_noDotxml", "b.xml"}));
}

TEST_F(LevelFolderTest, ReaderRefusesAFolderAndAnOversizedFileBeforeReading) {
    fs::create_directories(Folder() / "dir.xml");
    EXPECT_NE(ReadLevelFile(Folder() / "dir.xml").error.find("不是普通文件"), std::string::npos);
    // One byte over the limit. The blanks are not XML either, so getting the size message shows
    // that the size is checked first.
    Write("big.xml", std::string(kMaxLevelFileBytes + 1, ' '));
    EXPECT_NE(ReadLevelFile(Folder() / "big.xml").error.find("过大"), std::string::npos);
}

TEST_F(LevelFolderTest, PlayerPlacesAGoodFileAndNothingOfABadOne) {
    Write("1good.xml", WriteLevelXml(kSample));
    // The first item is fine; the second is not: nothing at all may be placed.
    Write("2bad.xml", Level("<LevelItem name=\"Ground\" x=\"1\" y=\"1\"/><LevelItem name=\"Ground\" x=\"a\" y=\"1\"/>"));
    LevelPlayer p;
    p.Wake(data_);
    EXPECT_EQ(p.Files(), (std::vector<std::string>{"1good.xml", "2bad.xml"}));

    engine::log::Capture capture;
    // A failed pick leaves the player in selection with its list intact, which is why the good
    // file can still be picked below.
    EXPECT_FALSE(p.Pick("2bad.xml"));
    EXPECT_TRUE(p.Placed().empty());
    EXPECT_EQ(p.CurrentState(), LevelPlayer::State::Selection);
    EXPECT_NE(p.LastError().find("第2项"), std::string::npos) << p.LastError();
    EXPECT_TRUE(capture.Contains("第2项"));
    EXPECT_FALSE(p.Pick("../escape.xml"));  // only listed names are opened

    EXPECT_TRUE(p.Pick("1good.xml"));
    EXPECT_EQ(p.Placed(), kSample);
    EXPECT_EQ(p.CurrentState(), LevelPlayer::State::Playing);
    EXPECT_TRUE(p.LastError().empty());
    EXPECT_TRUE(p.Files().empty());  // the list is gone for good
    // The same name that just worked is refused now, because a pick is checked against the list
    // and the list is empty once playing starts.
    EXPECT_FALSE(p.Pick("1good.xml"));
}

TEST_F(LevelFolderTest, PlayerWithNoFolderListsNothing) {
    LevelPlayer p;
    // A missing folder counts as an empty list, not as a failure, and with nothing listed no name
    // can be picked.
    p.Wake(data_ / "missing");
    EXPECT_TRUE(p.Files().empty());
    EXPECT_FALSE(p.Pick("x.xml"));
}
