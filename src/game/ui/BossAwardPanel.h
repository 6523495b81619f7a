#pragma once
#include <vector>

#include "engine/scene/Weak.h"
#include "game/frame/EventTypes.h"
#include "game/frame/IControllerExtension.h"

namespace engine {
class Node;
}

namespace tarnwick {

class IAdvertSystem;
class IColorTool;
class IDataModel;
class IGameContinueSystem;
class IItemSystem;
class IPlayerModel;
class IProcessSystem;
class ITimeSystem;

// The item reward after an elite or a boss battle: three items, the first press on one selects it,
// the second takes it. Boss rewards may be drawn again twice a run for a rewarded advert; two equal
// offers give one free redraw, three equal offers give the item three times.
class BossAwardPanel : public IControllerExtension {
  public:
    static constexpr int kSlots = 3;
    static constexpr int kMaxAdvertRefreshes = 2;

    std::vector<engine::Weak<engine::Node>> items;
    std::vector<int> itemID;
    engine::Weak<engine::Node> des, tittle, bonus, refresh, refreshDes, refresh2;
    int itemchoose = -1;
    int itemTer = 0;
    int refreshTime = 0;
    bool canChoose = true;
    bool getAll = false;
    bool canWatchAD = true;
    int sameCount = 0;

    // One-time set-up by the interface root: the nodes, the buttons and the run's events.
    void Init();
    void OnEnable() override;

    // The offers of ter: the given list (a continued run's saved offer) when it still fits the
    // table, else three fresh draws, which are saved at once.
    void SetItem(int ter, IntList given);
    // Slot n pressed: selects it, or takes it when it is already selected.
    void Choose(int n);
    // Draws three new offers while the panel is open and nothing has been taken yet.
    void ResetItem();
    // The advert refresh button.
    void WatchAdvert();
    // A reward has been taken and is about to be granted.
    bool Granting() const { return granting_; }

  private:
    bool Usable(const std::vector<int>& offer) const;
    void ShowRefreshesLeft();
    void OnAdvertWatched();
    void Confirm();
    void ClearSelection();

    IPlayerModel* player_ = nullptr;
    IDataModel* data_ = nullptr;
    IItemSystem* itemSystem_ = nullptr;
    IGameContinueSystem* runSave_ = nullptr;
    IColorTool* colorTool_ = nullptr;
    ITimeSystem* time_ = nullptr;
    IProcessSystem* process_ = nullptr;
    bool inited_ = false;
    bool granting_ = false;
    bool advertThisShowing_ = false;
    unsigned advertAsks_ = 0;
};

}  // namespace tarnwick
