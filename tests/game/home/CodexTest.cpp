/*
 * Checks the codex on the home screen, from the height rule for its entries to the sliding panel,
 * its pages and the scrolling list. The fixture boots the game on altered tables, then a test
 * opens the panel, presses a menu button and compares the cells the page was filled with against
 * the tables and the game's systems. Cells are the data and the list's views are what is drawn, so
 * some tests look at both. Slides, fades and folding take time, so the number of frames run
 * between a press and a check matters.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIModule.h"
#include "game/data/IDataModel.h"
#include "game/data/ImageData.h"
#include "game/data/InventoryItemData.h"
#include "game/data/SkillData.h"
#include "game/gear/IEquipmentSystem.h"
#include "game/gear/IItemSystem.h"
#include "game/home/CodexList.h"
#include "game/home/Test_Atlas.h"
#include "game/run/RunTestFixture.h"
#include "game/scene/CodexScene.h"
#include "game/skills/ISkillSystem.h"

namespace tarnwick::testing {
namespace {

using nlohmann::json;

// Counts copies of s, not bytes, so a multi-byte character such as "字" can be repeated whole. An n
// of 0 gives an empty string.
std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// The text's width n is divided by 19 and rounded to a number of lines, and the list kind sets the
// base height and the height per line. Items take 400 + 80 per line, skills and equipment 280 +
// 60, enemies 150 + 90. So 38 wide characters, n = 76, make 4 lines: 720 for an item and 510 for
// an enemy.
TEST(CodexHeightTest, ExpandedHeightsFollowTheCharacterRule) {
    const std::string wide38 = Repeat("字", 38);
    // Colour tags leave the skill's length, and its wide characters are looked for only among
    // that many first characters of the tagged text.
    const std::string tagged = "<color=blue>法师</color>" + Repeat("字", 36);
    struct Case {
        CodexListKind list;
        std::string text;
        float height;
    };
    // The tags around "法师" are 20 characters long. Without them the text has 38 characters, and
    // the first 38 of the tagged text are those 20 plus 18 wide ones, which gives the skill 38 +
    // 18 = 56. An item counts the tags too: 20 + 2 * 38 = 96.
    const Case cases[] = {
        {CodexListKind::Item, wide38, 720},       // n 76, 4 lines
        {CodexListKind::Skill, wide38, 520},
        {CodexListKind::Equipment, wide38, 520},
        {CodexListKind::Enemy, wide38, 510},
        {CodexListKind::Item, "", 400},
        {CodexListKind::Enemy, "", 150},
        {CodexListKind::Item, Repeat("a", 28), 480},  // 1.47 lines: 1
        {CodexListKind::Skill, tagged, 460},          // n = 38 + 18 = 56: 3 lines
        {CodexListKind::Item, tagged, 800},           // n = 20 + 76 = 96: 5 lines
        {CodexListKind::Equipment, "<color=orange>斧</color>", 280},  // n = 2: 0 lines
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(CodexList::ExpandedHeight(c.list, c.text), c.height)
            << static_cast<int>(c.list) << " " << c.text;
    }
    // Halves go to the even neighbour.
    for (auto [n, lines] : {std::pair{47.5, 2}, {66.5, 4}, {28.5, 2}, {85.5, 4}, {48.0, 3}, {0.0, 0}})
        EXPECT_EQ(CodexList::Lines(n), lines) << n;
    // A broken byte measures as one wide character and does not swallow its neighbours.
    EXPECT_EQ(CodexList::TextWidth(std::string("\xE5") + "ab"), 4);
}

// The game on the run fixture's tables, with the codex's own rows: items of both pools (one with a
// picture key that has no image row), a skill whose profession names no tag, enemies with a row
// missing and one whose picture was never drawn, and gear with a table line break.
class CodexTest : public RunTest {
  protected:
    // This one node carries both the CodexList, which holds the cells, and the ScrollList, which
    // shows them.
    static constexpr const char* kList = "Canvas/Home/Test_Atlas/Board/DesPanel/List";

    // Replacements runs before the boot so that the game loads the altered rows, and it also sets
    // firstTier1 and secondTier2. The components exist only once the scene is up, so they are
    // looked up last. A failed assertion here keeps the test body from running.
    void SetUp() override {
        RunTest::SetUp();
        BootRun(Replacements());
        atlas = Scene().Find("Canvas/Home/Test_Atlas")->GetComponent<Test_Atlas>();
        codex = Scene().Find(kList)->GetComponent<CodexList>();
        list = Scene().Find(kList)->GetComponent<engine::ui::ScrollList>();
        ASSERT_TRUE(atlas && codex && list);
    }

    // Reads a table from the game's own content, so the tests work on real rows apart from the
    // ones changed below. Parsing throws if the file cannot be read.
    static json Content(const std::string& table) {
        std::ifstream in(std::string(TARNWICK_SOURCE_CONTENT) + "/tables/" + table + ".json");
        return json::parse(in);
    }

    // Gives each replaced table as JSON text under its name. The image table is not among them,
    // which is why an item can point at an image ID without a row. Besides building the tables it
    // records the two skill IDs that the skill page test looks up.
    Tables Replacements() {
        json items = json::array();
        // The value replaces {0} in the description: 150 turns "最大生命值+{0}" into "最大生命值+150".
        // Quality decides the pool: 0 is the first section of the item page and 100 the second.
        auto item = [&](int id, int image, const char* name, const char* des, int value, int quality) {
            items.push_back({{"ID", id}, {"ImageID", image}, {"Name_Chinese", name}, {"Description_Chinese", des},
                             {"Price", 100}, {"Value", value}, {"Quality", quality}, {"EffectType", 0}, {"Type", ""}});
        };
        item(1, 8001, "橡木之心", "最大生命值+{0}，并立即恢复{0}点生命。", 150, 0);
        item(2, 8002, "蓝晶碎片", "法力+{0}", 60, 0);
        item(3, 99999, "无图之物", "没有图", 1, 0);
        item(4, 8004, "金色羽毛", "攻击力+{0}", 12, 100);
        item(5, 8005, "王冠", "暴击+{0}%", 7, 100);
        // With quality 1000 this item belongs to neither section, so the item page must leave it
        // out.
        item(1001, 9001, "战士之证", "你选择了战士之路。", 0, 1000);

        json skills = Content("SkillData");
        // The first tier-1 skill names no profession, so its tag is still the empty one; the
        // second tier-2 skill names none either and keeps the tag of the skill before it.
        int tier2 = 0;
        for (auto& row : skills) {
            // The check for a negative firstTier1 makes this apply once, to the first tier-1 row
            // in the table. Profession 7, like 9 below, is outside the values 0 to 2 that have a
            // tag.
            if (row["Ter"] == 1 && firstTier1 < 0) {
                firstTier1 = row["ID"];
                row["Professional"] = 7;
            }
            // The counter moves only on tier-2 rows, because the tier is tested first, and it
            // equals 2 exactly once.
            if (row["Ter"] == 2 && ++tier2 == 2) {
                secondTier2 = row["ID"];
                row["Professional"] = 9;
            }
        }

        json enemies = Content("EnemyData");
        json kept = json::array();
        for (auto& row : enemies) {
            // Row 12 is dropped while the enemy page still asks for it. Row 13 stays but gets a
            // name for which there is no picture.
            if (row["ID"] == 12) continue;
            if (row["ID"] == 13) row["Name"] = "undrawn";
            kept.push_back(row);
        }
        // The text for row 2001 holds a backslash and an n, not a newline. The codex has to turn
        // the pair into a real line break.
        json gear = Content("InventoryItemData");
        for (auto& row : gear)
            if (row["ID"] == 2001) row["Des_Chinese"] = "第一行\\n第二行";
        return {{"ItemData", items.dump()},
                {"SkillData", skills.dump()},
                {"EnemyData", kept.dump()},
                {"InventoryItemData", gear.dump()}};
    }

    // Runs a single frame after the tap, so that a caller can still see a fade or slide at its
    // start. A missing or inactive node gives false.
    bool Press(const std::string& path) {
        engine::Node* n = Scene().Find(path);
        if (!n || !n->ActiveInHierarchy() || !Scene().Module<engine::ui::UIModule>().Tap(*n)) return false;
        Frames(1);
        return true;
    }
    // The 45 frames let the slide finish. The button toggles the panel, so calling this on an open
    // codex would close it.
    void OpenCodex() {
        ASSERT_TRUE(Press("Canvas/Home/AtlasButton"));
        Frames(45);
        ASSERT_TRUE(atlas->isOpen);
    }
    // The pointers lead into codex->cells, so they have to be fetched again after another page is
    // loaded.
    std::vector<const CodexCell*> Entries() const {
        std::vector<const CodexCell*> out;
        for (const CodexCell& c : codex->cells)
            if (c.kind == CodexCellKind::Entry) out.push_back(&c);
        return out;
    }
    // headerText has two uses: the section title in a header cell and the entry's name in an entry
    // cell. Here only the titles are wanted.
    std::vector<std::string> Headers() const {
        std::vector<std::string> out;
        for (const CodexCell& c : codex->cells)
            if (c.kind == CodexCellKind::Header) out.push_back(c.headerText);
        return out;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const CodexCell* c : Entries()) out.push_back(c->headerText);
        return out;
    }
    // Gives an empty string when there is no image row, which is also what such an entry's
    // pictureName holds.
    std::string ImageOf(int imageID) {
        const auto* row = C().GetModel<IDataModel>()->imageData()->Find(imageID);
        return row ? row->Image : "";
    }

    Test_Atlas* atlas = nullptr;
    CodexList* codex = nullptr;
    engine::ui::ScrollList* list = nullptr;
    // Both IDs start at -1, which Replacements takes to mean that no row has been chosen yet.
    int firstTier1 = -1;
    int secondTier2 = -1;
};

// The panel's x is 0 when closed and -1280 when open. Menu, page and back button are checked
// together, because the back button and the page belong together and the menu takes their place.
TEST_F(CodexTest, TheButtonSlidesThePanelInAndTheMenuOpensEachPage) {
    engine::Node& panel = atlas->GetNode();
    EXPECT_FLOAT_EQ(panel.Rect()->anchoredPosition.x, 0);
    engine::Node* button = Scene().Find("Canvas/Home/AtlasButton");
    ASSERT_NE(button, nullptr);
    // In the top-left corner of the reference screen.
    EXPECT_LT(button->Rect()->anchoredPosition.x, -600);
    EXPECT_GT(button->Rect()->anchoredPosition.y, 300);
    OpenCodex();
    EXPECT_FLOAT_EQ(panel.Rect()->anchoredPosition.x, -1280);
    EXPECT_TRUE(atlas->menuPanel->ActiveInHierarchy());
    EXPECT_FALSE(atlas->backButton->ActiveSelf());
    EXPECT_FALSE(atlas->desPanel->ActiveSelf());

    const std::pair<const char*, std::string> pages[] = {{"Item", "物品·<color=#ffffff>普通</color>"},
                                                         {"Skill", "技能·<color=#D4D4D4>灰</color>"},
                                                         {"Equipment", "武器·<color=#ffffff>基础</color>"},
                                                         {"Enemy", "敌人·<color=#ffffff>基础</color>"},
                                                         {"Other", "物品·<color=#ffffff>普通</color>"}};
    // Each round ends with the back button, since Press refuses a button on a hidden menu and the
    // next page could not be opened.
    for (const auto& [button, header] : pages) {
        ASSERT_TRUE(Press(std::string("Canvas/Home/Test_Atlas/Board/MenuPanel/") + button)) << button;
        EXPECT_FALSE(atlas->menuPanel->ActiveSelf());
        ASSERT_TRUE(atlas->desPanel->ActiveSelf());
        ASSERT_FALSE(codex->cells.empty());
        EXPECT_EQ(codex->cells.front().headerText, header) << button;
        EXPECT_EQ(codex->cells.back().kind, CodexCellKind::Footer);
        auto* fade = atlas->desPanel->GetComponent<engine::ui::CanvasGroup>();
        // Only one frame has passed since the press, so the page must still be almost transparent.
        // The 65 frames below let the fade finish.
        EXPECT_LT(fade->alpha, 0.2f);
        Frames(65);
        EXPECT_FLOAT_EQ(fade->alpha, 1);
        ASSERT_TRUE(Press("Canvas/Home/Test_Atlas/Board/BackButton"));
        EXPECT_TRUE(atlas->menuPanel->ActiveSelf());
        EXPECT_FALSE(atlas->desPanel->ActiveSelf());
        EXPECT_FALSE(atlas->backButton->ActiveSelf());
    }

    // Closed from a page, the panel opens again on its menu.
    ASSERT_TRUE(Press("Canvas/Home/Test_Atlas/Board/MenuPanel/Skill"));
    // The corner button works while a page is showing and closes the whole panel, unlike the back
    // button, which returns to the menu.
    ASSERT_TRUE(Press("Canvas/Home/AtlasButton"));
    Frames(45);
    EXPECT_FALSE(atlas->isOpen);
    EXPECT_FLOAT_EQ(panel.Rect()->anchoredPosition.x, 0);
    EXPECT_TRUE(atlas->menuPanel->ActiveSelf());
    EXPECT_FALSE(atlas->desPanel->ActiveSelf());
    EXPECT_FALSE(atlas->backButton->ActiveSelf());
}

// OpenAtlas is a toggle, so calling it while the panel slides in sends it back out, and isOpen
// ends up false.
TEST_F(CodexTest, ASecondPressMidSlideTurnsThePanelRound) {
    engine::Node& panel = atlas->GetNode();
    ASSERT_TRUE(Press("Canvas/Home/AtlasButton"));
    Frames(10);
    const float part = panel.Rect()->anchoredPosition.x;
    // Shows that the slide is well under way after 10 frames, since turning round at x = 0 would
    // prove nothing. With part at -400, say, a restart from the far end would put x near -1280,
    // below the bound of -450 used further down.
    EXPECT_LT(part, -100);
    atlas->OpenAtlas();
    Frames(1);
    // Back from where it was, not from the far end.
    EXPECT_GT(panel.Rect()->anchoredPosition.x, part - 50);
    Frames(45);
    EXPECT_FALSE(atlas->isOpen);
    EXPECT_FLOAT_EQ(panel.Rect()->anchoredPosition.x, 0);
}

// A page takes its entries from the item pools when it is opened, so a change to a pool shows only
// after going back and opening the page again. Entry indexes are not reset by this: five entries
// in the first load use 0 to 4, so the second load starts at 5.
TEST_F(CodexTest, TheItemPagesShowThePoolsAsTheyAreNow) {
    OpenCodex();
    auto* items = C().GetSystem<IItemSystem>();
    // The capture has to start before the page is opened, because the message about the missing
    // image row is logged during loading.
    engine::log::Capture log;
    ASSERT_TRUE(Press("Canvas/Home/Test_Atlas/Board/MenuPanel/Item"));
    EXPECT_EQ(Headers(), (std::vector<std::string>{"物品·<color=#ffffff>普通</color>", "物品·<color=#ffffff>精品</color>"}));
    EXPECT_EQ(Names(), (std::vector<std::string>{"橡木之心", "蓝晶碎片", "无图之物", "金色羽毛", "王冠"}));
    const auto e = Entries();
    EXPECT_EQ(e[0]->tagText, "普通");
    EXPECT_EQ(e[0]->secondTagText, "普通");
    EXPECT_EQ(e[3]->tagText, "<color=yellow>精品</color>");
    EXPECT_EQ(e[0]->desText, "最大生命值+150，并立即恢复150点生命。");
    EXPECT_EQ(e[4]->desText, "暴击+7%");
    EXPECT_EQ(e[0]->pictureName, ImageOf(8001));
    // ImageOf would also give an empty string if row 8001 were missing, so the comparison above
    // needs this check beside it.
    EXPECT_FALSE(e[0]->pictureName.empty());
    EXPECT_EQ(e[0]->pictureShape, (engine::Vec2{120, 120}));
    // The item without an image row: no picture, the table's one line, and the rest of the entry.
    EXPECT_EQ(e[2]->pictureName, "");
    EXPECT_EQ(log.Count("dataMap中找不到key：99999"), 1u);
    EXPECT_EQ(e[2]->headerText, "无图之物");
    Frames(3);
    // The section header is cell 0, so entry e[2] is cell 3 and e[0] is cell 1.
    engine::Node* view = list->ViewOf(3);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Find("Frame/Picture")->GetComponent<engine::ui::Image>()->sprite, nullptr);
    EXPECT_NE(list->ViewOf(1)->Find("Frame/Picture")->GetComponent<engine::ui::Image>()->sprite, nullptr);

    // Dealt items leave the page.
    const int dealt = items->GetAnItem(0);
    ASSERT_TRUE(Press("Canvas/Home/Test_Atlas/Board/BackButton"));
    ASSERT_TRUE(Press("Canvas/Home/Test_Atlas/Board/MenuPanel/Item"));
    const std::vector<std::string> left = Names();
    EXPECT_EQ(left.size(), 4u);
    // The first pool holds the IDs 1, 2 and 3, so whatever is neither 1 nor 2 must be 3.
    const std::string gone = dealt == 1 ? "橡木之心" : dealt == 2 ? "蓝晶碎片" : "无图之物";
    EXPECT_EQ(std::count(left.begin(), left.end(), gone), 0) << dealt;
    // The running index goes on across loads.
    EXPECT_EQ(Entries().front()->index, 5);

    // A pool refilled with one ID left holds that ID twice; the codex names each item once.
    items->item_Ter[0] = {2, 1, 3, 2};
    // The page follows the order of the pool and keeps the first place of a repeated ID, so {2, 1,
    // 3, 2} is listed as 2, 1, 3.
    ASSERT_TRUE(Press("Canvas/Home/Test_Atlas/Board/BackButton"));
    ASSERT_TRUE(Press("Canvas/Home/Test_Atlas/Board/MenuPanel/Item"));
    EXPECT_EQ(Names(), (std::vector<std::string>{"蓝晶碎片", "橡木之心", "无图之物", "金色羽毛", "王冠"}));
}

TEST_F(CodexTest, TheSkillPageListsEachTierWithItsTagsAndDescriptions) {
    OpenCodex();
    ASSERT_TRUE(Press("Canvas/Home/Test_Atlas/Board/MenuPanel/Skill"));
    auto* skills = C().GetSystem<ISkillSystem>();
    const auto* table = C().GetModel<IDataModel>()->skillData();
    EXPECT_EQ(Headers(), (std::vector<std::string>{"技能·<color=#D4D4D4>灰</color>", "技能·<color=#ffffff>白</color>",
                                                   "技能·<color=#34FF43>绿</color>", "技能·<color=#FFB833>橙</color>",
                                                   "技能·<color=#FFFF5A>金</color>"}));
    // Each section holds its tier's skills in the system's order.
    std::vector<std::string> expected;
    for (int tier = 1; tier <= 5; ++tier)
        for (int id : skills->skill_Ter[tier]) expected.push_back(table->Find(id)->Name_Chinese);
    EXPECT_EQ(Names(), expected);

    // Holds the last tag, as a profession outside 0 to 2 takes over the tag of the skill before
    // it. It lives outside both loops, so it carries over from one tier to the next, and it starts
    // empty for the very first skill.
    std::string previous;
    // Counts on across the tiers, because Entries leaves out the headers and is one continuous
    // run.
    int at = 0;
    for (int tier = 1; tier <= 5; ++tier)
        for (int id : skills->skill_Ter[tier]) {
            const CodexCell& c = *Entries()[static_cast<std::size_t>(at++)];
            const auto* row = table->Find(id);
            const std::string tag = row->Professional == 2   ? "<color=blue>法师</color>"
                                    : row->Professional == 1 ? "<color=orange>战士</color>"
                                    : row->Professional == 0 ? "通用"
                                                             : previous;
            EXPECT_EQ(c.tagText, tag) << id;
            previous = tag;
            EXPECT_EQ(c.desText, skills->SkillDes(id, false)) << id;
            EXPECT_EQ(c.pictureName, ImageOf(row->Icon)) << id;
            EXPECT_FLOAT_EQ(c.expandedHeight, CodexList::ExpandedHeight(CodexListKind::Skill, c.desText));
        }
    // The two rows of the fixture that name no profession.
    const auto byId = [&](int id) {
        for (const CodexCell* c : Entries())
            if (c->headerText == table->Find(id)->Name_Chinese) return c;
        // The cast gives both returns of the lambda the same type, which its deduced return type
        // requires.
        return static_cast<const CodexCell*>(nullptr);
    };
    ASSERT_NE(byId(firstTier1), nullptr);
    EXPECT_EQ(byId(firstTier1)->tagText, "");
    ASSERT_NE(byId(secondTier2), nullptr);
    // The altered row is the second of its tier, so the skill before it is the first one. The tag
    // must also be non-empty, or two empty tags would pass as a match.
    const int firstTier2 = skills->skill_Ter[2].front();
    EXPECT_EQ(byId(secondTier2)->tagText, byId(firstTier2)->tagText);
    EXPECT_FALSE(byId(secondTier2)->tagText.empty());
    EXPECT_NE(Entries().front()->desText.find("lv.3"), std::string::npos);
}

TEST_F(CodexTest, TheEquipmentPageListsAllGearByKind) {
    OpenCodex();
    ASSERT_TRUE(Press("Canvas/Home/Test_Atlas/Board/MenuPanel/Equipment"));
    auto* gear = C().GetSystem<IEquipmentSystem>();
    const auto* table = C().GetModel<IDataModel>()->inventoryItemData();
    EXPECT_EQ(Headers(), (std::vector<std::string>{"武器·<color=#ffffff>基础</color>", "防具·<color=#ffffff>基础</color>",
                                                   "药水·<color=#ffffff>基础</color>"}));
    // The IDs are joined in the order of the page's sections, weapons, armour, potions, so that
    // entry i can be compared with ids[i].
    std::vector<int> ids = gear->allWeapons;
    ids.insert(ids.end(), gear->allArmors.begin(), gear->allArmors.end());
    ids.insert(ids.end(), gear->allPotions.begin(), gear->allPotions.end());
    ASSERT_EQ(Entries().size(), ids.size());
    struct Kind {
        std::string tag;
        engine::Vec2 shape;
    };
    // Indexed by the row's Type: 0 is general, 1 weapon, 2 armour and 3 potion, each with its own
    // tag and picture shape.
    const Kind kinds[] = {{"通用", {84, 84}},
                          {"<color=orange>武器</color>", {105, 189}},
                          {"<color=blue>防具</color>", {105, 84}},
                          {"<color=green>药水</color>", {70, 70}}};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const CodexCell& c = *Entries()[i];
        const auto* row = table->Find(ids[i]);
        EXPECT_EQ(c.headerText, row->Name_Chinese);
        EXPECT_EQ(c.tagText, kinds[row->Type].tag) << ids[i];
        EXPECT_EQ(c.pictureShape, kinds[row->Type].shape) << ids[i];
        EXPECT_EQ(c.pictureName, ImageOf(row->image));
        if (ids[i] == 2001) {
            EXPECT_EQ(c.desText, "第一行\n第二行");
        }
    }
}

// The page starts at row 9, so e[3] is row 12 and e[4] is row 13. A missing row keeps its place as
// an empty entry, which is why the count is still 10.
TEST_F(CodexTest, TheEnemyPageShowsItsRowsAndAMissingRowOrPictureOnlyOnce) {
    OpenCodex();
    engine::log::Capture log;
    ASSERT_TRUE(Press("Canvas/Home/Test_Atlas/Board/MenuPanel/Enemy"));
    EXPECT_EQ(Headers(), (std::vector<std::string>{"敌人·<color=#ffffff>基础</color>", "敌人·<color=#ffffff>DLC</color>"}));
    const auto e = Entries();
    ASSERT_EQ(e.size(), 10u);
    EXPECT_EQ(e[0]->headerText, "哥布林盗贼");  // row 9
    EXPECT_EQ(e[0]->pictureName, "Character[goblin_thief Idle]");
    EXPECT_EQ(e[0]->pictureShape, (engine::Vec2{150, 100}));
    EXPECT_EQ(e[0]->tagText, "");
    EXPECT_FALSE(e[0]->desText.empty());
    EXPECT_EQ(e[9]->pictureName, "Character[imp Idle]");  // row 20
    // Row 12 is missing: an empty entry and the table's one line.
    EXPECT_EQ(e[3]->headerText, "");
    EXPECT_EQ(e[3]->desText, "");
    EXPECT_EQ(e[3]->pictureName, "");
    EXPECT_EQ(log.Count("dataMap中找不到key：12"), 1u);

    // Row 13's picture was never drawn: the catalogue says so once, even when the row is shown
    // again after scrolling away.
    Frames(3);
    EXPECT_EQ(log.Count("undrawn"), 1u);
    // Going to the end and back makes the list show row 13 afresh, which would log a second time
    // if the failed lookup were not remembered.
    list->SetScrollPosition(list->MaxScroll());
    Frames(2);
    list->SetScrollPosition(0);
    Frames(3);
    EXPECT_EQ(log.Count("undrawn"), 1u);
    ASSERT_NE(list->ViewOf(5), nullptr);
    // With the header as cell 0, cell 5 is row 13, without a sprite, and cell 4 is the missing row
    // 12, with an empty name.
    EXPECT_EQ(list->ViewOf(5)->Find("Frame/Picture")->GetComponent<engine::ui::Image>()->sprite, nullptr);
    EXPECT_EQ(list->ViewOf(4)->Find("Header")->GetComponent<engine::ui::Text>()->GetText(), "");
}

TEST_F(CodexTest, TappingAnEntryExpandsItAndTappingAgainFoldsItUp) {
    OpenCodex();
    ASSERT_TRUE(Press("Canvas/Home/Test_Atlas/Board/MenuPanel/Skill"));
    Frames(65);
    engine::Node* view = list->ViewOf(1);
    ASSERT_NE(view, nullptr);
    const CodexCell& cell = codex->cells[1];
    ASSERT_EQ(cell.kind, CodexCellKind::Entry);
    EXPECT_FLOAT_EQ(list->SizeOf(1), 200);
    EXPECT_FALSE(view->Find("Des")->ActiveSelf());
    // Taken before the tap, so the shift of the following cell can be measured. An entry that
    // unfolds from 200 to 460 must push it down by 260.
    const float next = list->CellOffset(2);

    ASSERT_TRUE(Scene().Module<engine::ui::UIModule>().Tap(*view));
    // Three frames are too few for the unfolding to finish, so the size must lie strictly between
    // 200 and the full height. The 15 frames below complete it.
    Frames(3);
    EXPECT_TRUE(cell.expanded);
    EXPECT_GT(list->SizeOf(1), 200);
    EXPECT_LT(list->SizeOf(1), cell.expandedHeight);
    Frames(15);
    EXPECT_FLOAT_EQ(list->SizeOf(1), cell.expandedHeight);
    EXPECT_FLOAT_EQ(list->CellOffset(2), next + cell.expandedHeight - 200);
    EXPECT_TRUE(view->Find("Des")->ActiveSelf());
    EXPECT_EQ(view->Find("Des")->GetComponent<engine::ui::Text>()->GetText(), cell.desText);

    ASSERT_TRUE(Scene().Module<engine::ui::UIModule>().Tap(*view));
    Frames(18);
    EXPECT_FALSE(cell.expanded);
    EXPECT_FLOAT_EQ(list->SizeOf(1), 200);
    EXPECT_FALSE(view->Find("Des")->ActiveSelf());
    // A header does not fold.
    codex->Toggle(0);
    // Toggling cell 0, a header, leaves its size at the fixed header height.
    EXPECT_FLOAT_EQ(list->SizeOf(0), CodexCell::kHeaderHeight);
}

TEST_F(CodexTest, TheListMakesViewsOnlyForRowsNearTheViewport) {
    OpenCodex();
    ASSERT_TRUE(Press("Canvas/Home/Test_Atlas/Board/MenuPanel/Skill"));
    ASSERT_GT(list->CellCount(), 40);
    const float viewport = list->ViewportLength();
    // Covers the top, the middle and the end, then the top again, to show that rows come back
    // after their views were given up.
    for (float pos : {0.f, 3000.f, list->MaxScroll(), 0.f}) {
        list->SetScrollPosition(pos);
        Frames(1);
        for (int i : list->VisibleCells()) {
            EXPECT_GT(list->CellOffset(i) + list->SizeOf(i), pos - CodexList::kLookAhead) << i;
            EXPECT_LT(list->CellOffset(i), pos + viewport + CodexList::kLookAhead) << i;
        }
        // The rows within the look-ahead are all shown.
        const std::vector<int> shown = list->VisibleCells();
        for (int i = 0; i < list->CellCount(); ++i) {
            // A row counts as near when some part of it lies within the viewport widened by
            // kLookAhead at both ends. Expecting a count of exactly 1 or 0 catches a missing row,
            // a needless one and one listed twice.
            const bool near = list->CellOffset(i) + list->SizeOf(i) > pos - CodexList::kLookAhead &&
                              list->CellOffset(i) < pos + viewport + CodexList::kLookAhead;
            EXPECT_EQ(std::count(shown.begin(), shown.end(), i), near ? 1 : 0) << i << " at " << pos;
        }
    }
    // Views are recycled: far fewer were ever made than there are rows.
    EXPECT_LT(list->CreatedViews(), list->CellCount() / 2);
}

// Builds a second codex in a scene that is already running, so it cannot count on being there when
// the tables load. Its page is opened directly through OpenPanel, and the 10 entries match the
// enemy page of the first codex.
TEST_F(CodexTest, ACodexMadeAfterTheTablesAreInStillFillsItsPages) {
    engine::Node* later = Scene().Find("Canvas")->CreateChild("Later");
    auto& r = later->EnsureRect();
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    BuildCodex(*later);
    // Gives the new components two frames to start before the page is requested.
    Frames(2);
    auto* late = later->FindChild("Test_Atlas")->GetComponent<Test_Atlas>();
    late->OpenPanel(AtlasPanel::enemyPanel);
    ASSERT_NE(late->controller, nullptr);
    EXPECT_EQ(std::count_if(late->controller->cells.begin(), late->controller->cells.end(),
                            [](const CodexCell& c) { return c.kind == CodexCellKind::Entry; }),
              10);
}

}  // namespace
}  // namespace tarnwick::testing
