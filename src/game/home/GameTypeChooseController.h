#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/ScrollList.h"
#include "game/frame/IControllerExtension.h"
#include "game/home/GameTypeChooseData.h"

namespace tarnwick {

class GameTypeChooseCellView;
class IPlayerSaveModel;
struct PlayerSave_outGame;

// The highest difficulty level a game type can reach; its card is complete there.
inline constexpr int kGameTypeTopLevel = 50;
// The hard and omen modes open once the type before them reaches this level.
inline constexpr int kGameTypeUnlockLevel = 30;

// The home screen's list of game types: the list's data source, rebuilt from the profile at
// start, on the way home and whenever a difficulty changes.
class GameTypeChooseController : public IControllerExtension, public engine::ui::IScrollListSource {
  public:
    std::vector<std::shared_ptr<GameTypeChooseData>> _data;
    engine::ui::ScrollList* vScroller = nullptr;
    // The card templates: each makes one card (with its GameTypeChooseCellView) under the list.
    std::function<engine::Node*(engine::Node& content)> verticalCard;
    std::function<engine::Node*(engine::Node& content)> horizontalCard;
    // Background picture addresses, index = game type number.
    std::array<std::string, 3> backs;
    IPlayerSaveModel* playerSaveModel = nullptr;

    // The three entries a profile gives, in game-type order.
    static std::vector<std::shared_ptr<GameTypeChooseData>> Entries(const PlayerSave_outGame& save,
                                                                     const std::array<std::string, 3>& backs);

    void Awake() override;
    void Start() override;

    void Reload();
    // Selects the entry of the given card (none for nullptr) and deselects every other.
    void CellViewSelected(GameTypeChooseCellView* cell);

    int CellCount(engine::ui::ScrollList& list) override;
    float CellSize(engine::ui::ScrollList& list, int index) override;
    engine::Node* CellView(engine::ui::ScrollList& list, int index) override;
};

}  // namespace tarnwick
