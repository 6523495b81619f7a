/*
 * Builds the codex lists of items, skills, equipment and enemies and feeds them to a ScrollList.
 * LoadLocalData fetches the systems and tables, so it has to run before a loader. Each loader
 * fills cells between Begin and Finish with headings, entries and a closing footer, and estimates
 * every entry's open height from its description. The scroll list then asks for count, size and
 * view by index. Views are reused, so Show sets an entry's changing parts each time, and pictures
 * arrive later through the shared table in pictures_.
 */
#include "game/home/CodexList.h"

#include <cmath>
#include <memory>
#include <unordered_set>

#include "engine/assets/AssetCatalogue.h"
#include "engine/core/Log.h"
#include "engine/platform/FrameRate.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/EnemyData.h"
#include "game/data/IDataModel.h"
#include "game/data/ImageData.h"
#include "game/data/InventoryItemData.h"
#include "game/data/ItemData.h"
#include "game/data/SkillData.h"
#include "game/frame/TextFormat.h"
#include "game/gear/IEquipmentSystem.h"
#include "game/gear/IItemSystem.h"
#include "game/scene/SceneKit.h"
#include "game/skills/ISkillSystem.h"

namespace tarnwick {

namespace {

using engine::Node;
using engine::Vec2;
using engine::ui::TextAnchor;

constexpr float kRowWidth = 1160;
constexpr float kCapHeight = 60;
constexpr engine::Color kName{1, 0.9f, 0.62f, 1};
constexpr engine::Color kSoft{0.86f, 0.8f, 0.7f, 1};

// The first code point of text at i, and how many bytes it takes (a broken byte counts as one
// character of its own, so a bad table text still measures).
char32_t Decode(const std::string& text, std::size_t i, std::size_t& length) {
    // Taken as unsigned, since a negative char would spoil the shifts and comparisons below.
    const auto b = static_cast<unsigned char>(text[i]);
    // The lead byte's top bits give the length: 0xE6 >> 4 is 0xE, so three bytes. A byte that
    // can't lead a sequence gives 0.
    std::size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > text.size()) {
        length = 1;
        return b;
    }
    // The mask drops the length bits and each following byte adds six more: E6 99 AE goes 0x6,
    // 0x199, 0x666E, which is 普.
    char32_t c = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
    for (std::size_t k = 1; k < n; ++k) {
        const auto cont = static_cast<unsigned char>(text[i + k]);
        // Only the lead byte is used up here, so decoding picks up again at the very next byte.
        if ((cont >> 6) != 0x2) {
            length = 1;
            return b;
        }
        c = (c << 6) | (cont & 0x3F);
    }
    length = n;
    return c;
}

std::vector<char32_t> CodePoints(const std::string& text) {
    std::vector<char32_t> out;
    // Decode sets len to at least 1 even for broken bytes, so the loop always moves on.
    for (std::size_t i = 0, len = 0; i < text.size(); i += len) out.push_back(Decode(text, i, len));
    return out;
}

std::string RemoveAll(std::string text, const std::string& what) {
    // The search goes on from the same position, because the rest of the text has moved up into
    // the gap. what must not be empty, or find would match forever.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) text.erase(at, what.size());
    return text;
}

// A child anchored to its parent's top edge, x from the centre and y downward from the top.
Node* Top(Node& parent, const std::string& name, Vec2 pos, Vec2 size) {
    Node* n = scene::Place(parent, name, {0, 0}, size);
    auto& r = n->EnsureRect();
    // Both anchors sit on the middle of the top edge, so the child keeps its size and its distance
    // from the top while the row grows.
    r.anchorMin = r.anchorMax = {0.5f, 1};
    r.anchoredPosition = {pos.x, -pos.y};
    return n;
}

// A child stretched over its parent less the given margins.
Node* Inset(Node& parent, const std::string& name, float left, float top, float right, float bottom) {
    Node* n = parent.CreateChild(name);
    auto& r = n->EnsureRect();
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.pivot = {0.5f, 0.5f};
    // On a stretched rect, sizeDelta is the difference from the parent's size. Margins of 250,
    // 196, 40 and 24 make it 290 narrower and 220 lower, with the centre moved by (105, -86).
    r.sizeDelta = {-(left + right), -(top + bottom)};
    r.anchoredPosition = {(left - right) / 2, (bottom - top) / 2};
    return n;
}

// The text is left blank for CellView, which finds it by the path Banner/Text, so the names here
// and there must agree.
Node* MakeHeader(Node& content) {
    Node* n = content.CreateChild("Header");
    n->EnsureRect();
    Node* banner = scene::Place(*n, "Banner", {0, -40}, {1120, 170});
    scene::Picture(*banner, "ui/codex_header");
    scene::Label(*scene::Place(*banner, "Text", {0, 4}, {900, 110}), "", 64, scene::kParchment)->bold = true;
    return n;
}

Node* MakeFooter(Node& content) {
    Node* n = content.CreateChild("Footer");
    n->EnsureRect();
    scene::Picture(*Top(*n, "Line", {0, 90}, {900, 80}), "ui/codex_footer");
    return n;
}

// Three pieces, so a row keeps its rim and corners at every height.
Node* MakeEntry(Node& content) {
    Node* n = content.CreateChild("Entry");
    n->EnsureRect();
    // Keeps the row's content inside its bounds while its height is still changing.
    n->AddComponent<engine::ui::RectMask>();
    Node* top = n->CreateChild("Top");
    auto& tr = top->EnsureRect();
    tr.anchorMin = {0, 1};
    tr.anchorMax = {1, 1};
    tr.pivot = {0.5f, 1};
    // 20 less than the row is 10 on each side, the same as the margins of Mid, so the three pieces
    // line up.
    tr.sizeDelta = {-20, kCapHeight};
    scene::Picture(*top, "ui/codex_entry_top", true);
    // Mid takes all the height the two caps leave: 180 in a row of 300.
    scene::Picture(*Inset(*n, "Mid", 10, kCapHeight, 10, kCapHeight), "ui/codex_entry_mid", true);
    Node* bottom = n->CreateChild("Bottom");
    auto& br = bottom->EnsureRect();
    br.anchorMin = {0, 0};
    br.anchorMax = {1, 0};
    br.pivot = {0.5f, 0};
    br.sizeDelta = {-20, kCapHeight};
    scene::Picture(*bottom, "ui/codex_entry_bottom", true);
    n->AddComponent<engine::ui::Button>();

    // Top counts x from the centre, so the row's left edge is -580 and the frame's centre lands at
    // -450.
    const float left = -kRowWidth / 2;
    Node* frame = Top(*n, "Frame", {left + 130, 100}, {190, 190});
    scene::Picture(*frame, "ui/codex_picture_frame");
    // The size is only a start; Show sets it from the cell's pictureShape.
    scene::Place(*frame, "Picture", {0, 0}, {120, 120})->AddComponent<engine::ui::Image>()->preserveAspect = true;
    auto* name = scene::Label(*Top(*n, "Header", {-40, 62}, {600, 70}), "", 50, kName, TextAnchor::MiddleLeft);
    name->bold = true;
    scene::Label(*Top(*n, "SecondTag", {-40, 136}, {600, 56}), "", 36, kSoft, TextAnchor::MiddleLeft);
    Node* badge = Top(*n, "TagBadge", {420, 66}, {220, 76});
    scene::Picture(*badge, "ui/codex_tag");
    scene::Label(*scene::Fill(*badge, "Tag"), "", 38, scene::kParchment)->bold = true;
    Node* arrow = Top(*n, "Arrow", {500, 150}, {56, 40});
    // Both arrows share one place, and Show turns on the one that fits the row's state.
    scene::Picture(*scene::Fill(*arrow, "Down"), "ui/codex_arrow_down");
    scene::Picture(*scene::Fill(*arrow, "Up"), "ui/codex_arrow_up");
    // The top margin of 196 keeps the description below the name, the tags and the picture.
    auto* des = scene::Label(*Inset(*n, "Des", 250, 196, 40, 24), "", 40, scene::kParchment, TextAnchor::UpperLeft);
    des->lineSpacing = 1.25f;
    des->GetNode().SetActive(false);
    return n;
}

void SetText(Node& view, const char* path, const std::string& text) {
    // A path or text component that isn't there is passed over silently, so a child renamed in a
    // Make function simply stays blank.
    Node* n = view.Find(path);
    if (auto* t = n ? n->GetComponent<engine::ui::Text>() : nullptr) t->SetText(text);
}

// The description's type size per list, so that its lines fill the height the rule gives them.
float DesSize(CodexListKind list) {
    switch (list) {
        case CodexListKind::Item:
            return 48;
        case CodexListKind::Enemy:
            return 50;
        case CodexListKind::Skill:
        case CodexListKind::Equipment:
            break;
    }
    return 42;
}

// Remembers which picture a view asked for last, so a late load never lands on a view that has
// been recycled for another entry.
class CodexPicture : public engine::Component {
  public:
    std::string address;
};

}  // namespace

float CodexCell::Height() const {
    switch (kind) {
        case CodexCellKind::Header:
            return kHeaderHeight;
        case CodexCellKind::Footer:
            return kFooterHeight;
        case CodexCellKind::Entry:
            break;
    }
    return expanded ? expandedHeight : collapsedHeight;
}

int CodexList::TextWidth(const std::string& text) {
    int n = 0;
    // Characters beyond ASCII count double, so "Lv普通" measures 2 + 4 = 6.
    for (char32_t c : CodePoints(text)) n += c > 0x7F ? 2 : 1;
    return n;
}

int CodexList::TaggedWidth(const std::string& text) {
    std::string bare = RemoveAll(RemoveAll(RemoveAll(text, "<color=blue>"), "<color=orange>"), "</color>");
    const std::size_t length = CodePoints(bare).size();
    // The wide characters are counted among that many first characters of the text as it is, tags
    // and all.
    const std::vector<char32_t> tagged = CodePoints(text);
    // Starts from one per bare character and adds one for each wide character found. For
    // "<color=blue>法师</color>" the bare length is 2 and the first two characters of the tagged
    // text are "<c", so the width is 2 and not 4.
    int n = static_cast<int>(length);
    for (std::size_t i = 0; i < length && i < tagged.size(); ++i)
        if (tagged[i] > 0x7F) ++n;
    return n;
}

int CodexList::Lines(double width) {
    // Rounds to the nearest line instead of up: a width of 28 gives 1, 29 gives 2, and anything
    // below 10 gives 0, which leaves only the fixed part of the height.
    return static_cast<int>(std::nearbyint(width / 19.0));
}

float CodexList::ExpandedHeight(CodexListKind list, const std::string& description) {
    // Lines times a step, plus a fixed part. A width of 60 is 3 lines: 3 * 80 + 400 = 640 for an
    // item, 3 * 60 + 280 = 460 for a skill or equipment, 3 * 90 + 150 = 420 for an enemy.
    switch (list) {
        case CodexListKind::Item:
            return static_cast<float>(Lines(TextWidth(description)) * 80 + 400);
        case CodexListKind::Skill:
            return static_cast<float>(Lines(TaggedWidth(description)) * 60 + 280);
        case CodexListKind::Equipment:
            return static_cast<float>(Lines(TaggedWidth(description)) * 60 + 280);
        case CodexListKind::Enemy:
            break;
    }
    return static_cast<float>(Lines(TextWidth(description)) * 90 + 150);
}

void CodexList::Awake() {
    engine::platform::SetTargetFrameRate(60);
    // A list that was set beforehand is kept; otherwise the one on this node is used.
    if (!list) list = GetNode().GetComponent<engine::ui::ScrollList>();
    if (list) {
        list->SetSource(this);
        list->lookAhead = kLookAhead;
    }
}

void CodexList::LoadLocalData() {
    skillSystem_ = GetSystem<ISkillSystem>();
    itemSystem_ = GetSystem<IItemSystem>();
    equipmentSystem_ = GetSystem<IEquipmentSystem>();
    auto* data = GetModel<IDataModel>();
    // Without the data model every table is null, and the loaders test for that before each
    // lookup.
    skillData_ = data ? data->skillData() : nullptr;
    imageData_ = data ? data->imageData() : nullptr;
    itemData_ = data ? data->itemData() : nullptr;
    enemyData_ = data ? data->enemyData() : nullptr;
    equipmentData_ = data ? data->equipmentData() : nullptr;
    inventoryItemData_ = data ? data->inventoryItemData() : nullptr;
}

void CodexList::Begin() {
    cells.clear();
}

void CodexList::Header(std::string text) {
    CodexCell c;
    c.kind = CodexCellKind::Header;
    c.headerText = std::move(text);
    cells.push_back(std::move(c));
}

CodexCell& CodexList::Entry(CodexListKind kind) {
    CodexCell& c = cells.emplace_back();
    c.kind = CodexCellKind::Entry;
    c.list = kind;
    // The number runs over entries alone and is not reset by Begin, so it is no position in cells,
    // where headings count too.
    c.index = entryCount_++;
    // Use the reference only until the next cell is added, since growth may move the cells.
    return c;
}

void CodexList::Finish() {
    CodexCell footer;
    footer.kind = CodexCellKind::Footer;
    cells.push_back(footer);
    // Reloaded only now, so the scroll list measures the full set with its footer.
    if (list) list->ReloadData();
}

std::string CodexList::ImageAddress(int imageID) const {
    const auto* row = imageData_ ? imageData_->GetValue(imageID) : nullptr;
    // A missing row gives an empty address, for which Show starts no load.
    return row ? row->Image : std::string();
}

void CodexList::LoadItemData() {
    Begin();
    const std::pair<int, const char*> sections[] = {{0, "物品·<color=#ffffff>普通</color>"},
                                                    {100, "物品·<color=#ffffff>精品</color>"}};
    for (const auto& [quality, title] : sections) {
        // Added before the pool is looked up, so a section with no items still has its heading.
        Header(title);
        if (!itemSystem_) continue;
        const auto pool = itemSystem_->item_Ter.find(quality);
        if (pool == itemSystem_->item_Ter.end()) continue;
        // A refilled pool holds the IDs it still had twice; the codex names each item once.
        std::unordered_set<int> listed;
        for (int id : pool->second) {
            if (!listed.insert(id).second) continue;
            CodexCell& c = Entry(CodexListKind::Item);
            c.pictureShape = {120, 120};
            const auto* row = itemData_ ? itemData_->GetValue(id) : nullptr;
            // An ID without a row still gets an entry, with blank texts and an open height of 400
            // for its empty description.
            if (row) {
                c.headerText = row->Name_Chinese;
                // Any quality other than 0 and 100 leaves the tag empty, and Show then hides the
                // badge.
                c.tagText = row->Quality == 100 ? "<color=yellow>精品</color>" : row->Quality == 0 ? "普通" : "";
                c.pictureName = ImageAddress(row->ImageID);
                c.desText = FillFormat(row->Description_Chinese, {std::to_string(row->Value)});
            }
            c.secondTagText = c.tagText;
            c.expandedHeight = ExpandedHeight(CodexListKind::Item, c.desText);
        }
    }
    Finish();
}

void CodexList::LoadSkillData() {
    Begin();
    const std::pair<int, const char*> sections[] = {
        {1, "技能·<color=#D4D4D4>灰</color>"}, {2, "技能·<color=#ffffff>白</color>"},
        {3, "技能·<color=#34FF43>绿</color>"}, {4, "技能·<color=#FFB833>橙</color>"},
        {5, "技能·<color=#FFFF5A>金</color>"}};
    // Declared outside both loops, so an undecided tag can carry over from the entry before, even
    // across a heading.
    std::string tag;
    for (const auto& [tier, title] : sections) {
        Header(title);
        if (!skillSystem_) continue;
        const auto ids = skillSystem_->skill_Ter.find(tier);
        if (ids == skillSystem_->skill_Ter.end()) continue;
        for (int id : ids->second) {
            CodexCell& c = Entry(CodexListKind::Skill);
            c.pictureShape = {120, 120};
            const auto* row = skillData_ ? skillData_->GetValue(id) : nullptr;
            if (row) {
                switch (row->Professional) {
                    case 2:
                        tag = "<color=blue>法师</color>";
                        break;
                    case 1:
                        tag = "<color=orange>战士</color>";
                        break;
                    case 0:
                        tag = "通用";
                        break;
                    default:  // an undecided tag keeps the one before it
                        break;
                }
                c.headerText = row->Name_Chinese;
                c.tagText = tag;
                c.pictureName = ImageAddress(row->Icon);
                c.desText = skillSystem_->SkillDes(id, false);
            }
            c.secondTagText = c.tagText;
            c.expandedHeight = ExpandedHeight(CodexListKind::Skill, c.desText);
        }
    }
    Finish();
}

void CodexList::LoadEquipmentData() {
    Begin();
    std::string tag;
    // Stands in for all three lists when there is no equipment system, which leaves just the
    // headings. The sections hold pointers, so it has to live as long as the loop.
    const std::vector<int> none;
    const std::pair<const std::vector<int>*, const char*> sections[] = {
        {equipmentSystem_ ? &equipmentSystem_->allWeapons : &none, "武器·<color=#ffffff>基础</color>"},
        {equipmentSystem_ ? &equipmentSystem_->allArmors : &none, "防具·<color=#ffffff>基础</color>"},
        {equipmentSystem_ ? &equipmentSystem_->allPotions : &none, "药水·<color=#ffffff>基础</color>"}};
    for (const auto& [ids, title] : sections) {
        Header(title);
        for (int id : *ids) {
            CodexCell& c = Entry(CodexListKind::Equipment);
            // The shape for type 0, for other types not listed below and for a missing row; the
            // cases for 1 to 3 replace it.
            c.pictureShape = {84, 84};
            const auto* row = inventoryItemData_ ? inventoryItemData_->GetValue(id) : nullptr;
            if (row) {
                switch (row->Type) {
                    case 0:
                        tag = "通用";
                        break;
                    case 1:
                        tag = "<color=orange>武器</color>";
                        c.pictureShape = {105, 189};
                        break;
                    case 2:
                        tag = "<color=blue>防具</color>";
                        c.pictureShape = {105, 84};
                        break;
                    case 3:
                        tag = "<color=green>药水</color>";
                        c.pictureShape = {70, 70};
                        break;
                    default:  // an undecided tag keeps the one before it
                        break;
                }
                c.headerText = row->Name_Chinese;
                c.tagText = tag;
                c.pictureName = ImageAddress(row->image);
                c.desText = TableLineBreaks(FillFormat(row->Des_Chinese, {}));
            }
            c.secondTagText = c.tagText;
            c.expandedHeight = ExpandedHeight(CodexListKind::Equipment, c.desText);
        }
    }
    Finish();
}

void CodexList::LoadEnemyData() {
    Begin();
    // The IDs are written out by hand, and entries appear in this order. A new enemy shows up only
    // once its ID is added here.
    const std::pair<std::vector<int>, const char*> sections[] = {
        {{9, 10, 11, 12, 13, 14, 15, 16}, "敌人·<color=#ffffff>基础</color>"}, {{18, 20}, "敌人·<color=#ffffff>DLC</color>"}};
    for (const auto& [ids, title] : sections) {
        Header(title);
        for (int id : ids) {
            CodexCell& c = Entry(CodexListKind::Enemy);
            c.pictureShape = {150, 100};
            const auto* row = enemyData_ ? enemyData_->GetValue(id) : nullptr;
            if (row) {
                c.headerText = row->Name_Chinese;
                // The address is built from the row's Name and not looked up in the image table: a
                // Name of X gives "Character[X Idle]".
                c.pictureName = "Character[" + row->Name + " Idle]";
                c.desText = FillFormat(row->Des_Chinese, {});
            }
            // tagText is never set for enemies, so their badge stays hidden.
            c.expandedHeight = ExpandedHeight(CodexListKind::Enemy, c.desText);
        }
    }
    Finish();
}

void CodexList::Toggle(int cellIndex) {
    // The index was captured when the view was filled, so it is checked against the cells as they
    // are now.
    if (cellIndex < 0 || cellIndex >= static_cast<int>(cells.size())) return;
    CodexCell& c = cells[static_cast<std::size_t>(cellIndex)];
    if (c.kind != CodexCellKind::Entry) return;
    // Read before expanded flips, because Height answers by that flag.
    const float from = list ? list->SizeOf(cellIndex) : c.Height();
    c.expanded = !c.expanded;
    if (list) {
        // A cell with no view at the moment only changes its flag and size; CellView fills in the
        // rest when it next needs one.
        if (Node* v = list->ViewOf(cellIndex)) Show(*v, c, cellIndex);
        list->ResizeCell(cellIndex, from, c.Height(), c.expanded ? c.expandTime : c.collapseTime, c.expandEase);
    }
}

int CodexList::CellCount(engine::ui::ScrollList&) {
    return static_cast<int>(cells.size());
}

float CodexList::CellSize(engine::ui::ScrollList&, int index) {
    // No range check here, so index has to be one below CellCount.
    return cells[static_cast<std::size_t>(index)].Height();
}

void CodexList::Show(Node& view, const CodexCell& c, int index) {
    SetText(view, "Header", c.headerText);
    SetText(view, "SecondTag", FillFormat("{0}", {c.secondTagText}));
    SetText(view, "TagBadge/Tag", c.tagText);
    if (Node* badge = view.Find("TagBadge")) badge->SetActive(!c.tagText.empty());
    if (Node* des = view.Find("Des")) {
        des->SetActive(c.expanded);
        if (auto* t = des->GetComponent<engine::ui::Text>()) {
            t->fontSize = DesSize(c.list);
            t->SetText(c.desText);
        }
    }
    if (Node* down = view.Find("Arrow/Down")) down->SetActive(!c.expanded);
    if (Node* up = view.Find("Arrow/Up")) up->SetActive(c.expanded);
    if (auto* b = view.GetComponent<engine::ui::Button>()) {
        // A reused view still has the listener of its former row, and without this a click would
        // toggle that row as well.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([this, index] { Toggle(index); });
    }
    Node* picture = view.Find("Frame/Picture");
    auto* image = picture ? picture->GetComponent<engine::ui::Image>() : nullptr;
    if (!image) return;
    // Done before the early return below, since the shape belongs to the cell and not to the
    // picture.
    picture->EnsureRect().sizeDelta = c.pictureShape;
    auto* slot = picture->GetComponent<CodexPicture>();
    if (!slot) slot = picture->AddComponent<CodexPicture>();
    // The same entry shown again, as Toggle does, keeps its sprite and doesn't flicker.
    if (slot->address == c.pictureName && image->sprite) return;
    // Recorded even when empty, so a load still under way for the former entry no longer matches
    // this view.
    slot->address = c.pictureName;
    image->sprite = nullptr;
    image->color.a = 0;  // nothing drawn until the picture is in
    engine::Engine* engine = GetEngine();
    // One request per address: a picture that failed is not asked for again (it would log at every
    // scroll), and views that want a picture still on its way wait for that one load.
    if (c.pictureName.empty() || pictures_->missing.contains(c.pictureName) || !engine) return;
    // operator[] makes the list on the first request, so a size of 1 after adding means that no
    // load is running yet.
    auto& waiting = pictures_->waiting[c.pictureName];
    waiting.emplace_back(slot);
    if (waiting.size() > 1) return;
    // Copied, because the cell may be gone before the load is done. The callback also captures the
    // table instead of this, so it never touches the list itself.
    const std::string address = c.pictureName;
    auto pictures = pictures_;
    engine->Assets().Load<engine::render::Sprite>(address, [pictures, address](std::shared_ptr<engine::render::Sprite> s) {
        // The waiting views are taken out and the entry erased before anything else, on failure
        // too. Otherwise a later request would queue behind a load that has already finished.
        std::vector<engine::Weak<engine::Component>> views = std::move(pictures->waiting[address]);
        pictures->waiting.erase(address);
        if (!s) {
            pictures->missing.insert(address);  // the catalogue has logged it
            return;
        }
        for (const auto& v : views) {
            // The handle is empty once its view is destroyed. The cast holds because Show puts
            // nothing but CodexPicture slots into waiting.
            auto* p = static_cast<CodexPicture*>(v.Get());
            // The view has since been given another entry and waits for a different picture.
            if (!p || p->address != address) continue;
            if (auto* img = p->GetNode().GetComponent<engine::ui::Image>()) {
                img->sprite = s;
                img->color.a = 1;
            }
        }
    });
}

Node* CodexList::CellView(engine::ui::ScrollList& scroll, int index) {
    const CodexCell& c = cells[static_cast<std::size_t>(index)];
    // Each kind has its own key and builder, because SetText and Show look children up by name and
    // a view of another kind would lack them.
    switch (c.kind) {
        case CodexCellKind::Header: {
            Node* v = scroll.DequeueCell("header", MakeHeader);
            if (v) SetText(*v, "Banner/Text", c.headerText);
            return v;
        }
        case CodexCellKind::Footer:
            return scroll.DequeueCell("footer", MakeFooter);
        case CodexCellKind::Entry:
            break;
    }
    Node* v = scroll.DequeueCell("entry", MakeEntry);
    if (v) Show(*v, c, index);
    return v;
}

}  // namespace tarnwick
