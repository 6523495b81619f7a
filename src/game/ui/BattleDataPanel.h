#pragma once
#include <string>
#include <vector>

#include "engine/ui/ScrollList.h"
#include "game/frame/IControllerExtension.h"

namespace tarnwick {

class DamageTotals;

// One row of the battle statistics.
struct BattleData {
    std::string skillName;
    int damage = 0;
    float damageLength = 0;
    std::string SpriteAddress;
};

// The battle statistics on "Game/BattleDataPanel": damage dealt by the player per source, then
// damage taken per attacker, each with a bar against its section's largest figure.
class BattleDataPanel : public IControllerExtension, public engine::ui::IScrollListSource {
  public:
    static constexpr float kBarLength = 450;
    static constexpr float kHeaderSize = 90;
    static constexpr float kRowSize = 76;
    static constexpr float kFooterSize = 60;

    enum class RowKind { Header, Row, Footer };
    struct Cell {
        RowKind kind = RowKind::Row;
        BattleData data;
    };

    engine::Node* CloseButton = nullptr;
    // Writes the balancing workbook; "ExportResult" says where, or that it failed.
    engine::Node* ExportButton = nullptr;
    engine::ui::ScrollList* list = nullptr;
    std::vector<Cell> cells;

    // Once, by the interface root.
    void Init();
    // The two sections from the damage system's totals.
    void Rebuild();
    // One section's rows, largest first, with their bars.
    static std::vector<BattleData> Section(const DamageTotals& totals);

    void Export();

    void OnEnable() override;

    int CellCount(engine::ui::ScrollList& list) override;
    float CellSize(engine::ui::ScrollList& list, int index) override;
    engine::Node* CellView(engine::ui::ScrollList& list, int index) override;

  private:
    bool init_ = false;
};

}  // namespace tarnwick
