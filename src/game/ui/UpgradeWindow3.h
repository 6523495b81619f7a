#pragma once
#include <vector>

#include "game/frame/IControllerExtension.h"
#include "game/ui/UpgradeWindow.h"

namespace tarnwick {

// The statue's third window: three random blessings of the rare kind, bought as in the first window,
// and a redraw of all three for 500 gold. The draw is saved, so a continued run shows the same three.
class UpgradeWindow3 : public IControllerExtension {
  public:
    static constexpr int kOffers = 3;
    static constexpr int kFirstBlessing = 11;
    static constexpr int kLastBlessing = 19;
    static constexpr int kRefreshPrice = 500;

    BlessingButtons offer;
    std::vector<int> upgrades;  // the blessings on show

    // One-time set-up by the interface root.
    void Init();
    // The window's offer: the saved one for a continued run (when it still fits the table), else
    // a fresh draw, saved at once. The window opens.
    void Open(bool isContinue);
    void Buy(int k);
    void Refresh();
    void Exit();

  private:
    bool Usable(const std::vector<int>& saved) const;
    bool inited_ = false;
};

}  // namespace tarnwick
