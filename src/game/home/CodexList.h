#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/scene/Math.h"
#include "engine/scene/Tween.h"
#include "engine/scene/Weak.h"
#include "engine/ui/ScrollList.h"
#include "game/frame/IControllerExtension.h"

namespace tarnwick {

class IItemSystem;
class ISkillSystem;
class IEquipmentSystem;
class SkillData;
class ImageData;
class ItemData;
class EnemyData;
class EquipmentData;
class InventoryItemData;

// The codex's pages. Only menuPanel to enemyPanel choose anything.
enum class AtlasPanel {
    menuPanel = 0,
    itemPanel = 1,
    skillPanel = 2,
    equipmentPanel = 3,
    enemyPanel = 4,
    otherPanel = 5,
    itemDesPanel = 6,
    skillDesPanel = 7,
    equipmentDesPanel = 8,
    enemyDesPanel = 9,
    otherDesPanel = 10,
};

enum class CodexCellKind { Header, Entry, Footer };

// Which list an entry belongs to: it sets the expanded height and the description's type size.
enum class CodexListKind { Item, Skill, Equipment, Enemy };

// One row of the codex list.
struct CodexCell {
    static constexpr float kHeaderHeight = 300;
    static constexpr float kCollapsedHeight = 200;
    static constexpr float kFooterHeight = 400;

    CodexCellKind kind = CodexCellKind::Entry;
    CodexListKind list = CodexListKind::Item;
    engine::Vec2 pictureShape;
    int index = 0;
    bool expanded = false;
    std::string headerText;
    std::string desText;
    float collapsedHeight = kCollapsedHeight;
    float expandedHeight = kCollapsedHeight;
    engine::Ease expandEase = engine::Ease::InOutSine;
    float expandTime = 0.2f;
    float collapseTime = 0.2f;
    std::string tagText;
    // Asset address of the picture; empty when the entry has none to show.
    std::string pictureName;
    std::string secondTagText;

    float Height() const;
};

// The codex's virtualised list: headers, entries that expand when tapped, and a footer. Each load
// builds one page afresh from the tables and the systems as they are at that moment.
class CodexList : public IControllerExtension, public engine::ui::IScrollListSource {
  public:
    static constexpr float kLookAhead = 1000;

    std::vector<CodexCell> cells;
    engine::ui::ScrollList* list = nullptr;

    // The tables and systems the pages are read from; the codex fetches them when data is ready.
    void LoadLocalData();
    void LoadItemData();
    void LoadSkillData();
    void LoadEquipmentData();
    void LoadEnemyData();

    // A tap on an entry: it grows to its expanded height or back, animated.
    void Toggle(int cellIndex);
    // Entries added since the list was made.
    int EntriesAdded() const { return entryCount_; }

    // The character count the expanded height is measured by: each character above U+007F counts
    // twice. For skills and equipment the colour tags are first taken out of the length (see
    // TaggedWidth).
    static int TextWidth(const std::string& text);
    static int TaggedWidth(const std::string& text);
    // Lines of 19 narrow characters, rounded to the nearest whole number, halves to even.
    static int Lines(double width);
    static float ExpandedHeight(CodexListKind list, const std::string& description);

    void Awake() override;

    int CellCount(engine::ui::ScrollList& list) override;
    float CellSize(engine::ui::ScrollList& list, int index) override;
    engine::Node* CellView(engine::ui::ScrollList& list, int index) override;

  private:
    void Begin();
    void Header(std::string text);
    CodexCell& Entry(CodexListKind list);
    void Finish();
    // The sprite address of an image-table row; empty, with the table's one log line, when the row
    // is missing.
    std::string ImageAddress(int imageID) const;
    void Show(engine::Node& view, const CodexCell& cell, int index);

    IItemSystem* itemSystem_ = nullptr;
    ISkillSystem* skillSystem_ = nullptr;
    IEquipmentSystem* equipmentSystem_ = nullptr;
    const SkillData* skillData_ = nullptr;
    const ImageData* imageData_ = nullptr;
    const ItemData* itemData_ = nullptr;
    const EnemyData* enemyData_ = nullptr;
    const EquipmentData* equipmentData_ = nullptr;
    const InventoryItemData* inventoryItemData_ = nullptr;
    int entryCount_ = 0;
    struct Pictures {
        std::unordered_set<std::string> missing;
        std::unordered_map<std::string, std::vector<engine::Weak<engine::Component>>> waiting;
    };
    std::shared_ptr<Pictures> pictures_ = std::make_shared<Pictures>();
};

}  // namespace tarnwick
