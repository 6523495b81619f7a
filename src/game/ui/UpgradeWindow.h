#pragma once
#include <array>
#include <string>

#include "engine/scene/Weak.h"
#include "game/frame/IControllerExtension.h"

namespace engine {
class Node;
}

namespace tarnwick {

class IColorTool;
class IDataModel;
class IPlayerModel;
class IUpgradeSystem;

// The four offer buttons "Button/Button (k)" of a blessing window, each with the blessing it sells
// and its price, which rises by half the table price with every purchase.
class BlessingButtons {
  public:
    static constexpr int kButtons = 4;
    struct Offer {
        int id = -1;  // -1: the button is hidden
        int goldNeed = 0;
    };
    std::array<engine::Weak<engine::Node>, kButtons> buttons;
    std::array<Offer, kButtons> offers;

    void Find(engine::Node& window);
    void HideAll();
    // Button k sells blessing id with the text des, at the price of what the run has bought.
    void Show(int k, int id, const std::string& des);
    // Pays for button k's blessing and applies it; false (nothing changes) when gold is short.
    bool Buy(int k);

  private:
    void ShowPrice(int k);
    IColorTool* colorTool_ = nullptr;
    IDataModel* data_ = nullptr;
    IPlayerModel* player_ = nullptr;
    IUpgradeSystem* upgrades_ = nullptr;
};

// The statue's first window: the blessings of the player's profession, each bought again and again
// at a rising price, until the player leaves.
class UpgradeWindow : public IControllerExtension {
  public:
    BlessingButtons offer;

    // One-time set-up by the interface root.
    void Init();
    // Fills the buttons each time the window opens.
    void OnEnable() override;
    void Buy(int k);
    void Exit();

  private:
    void Show();
    bool inited_ = false;
};

}  // namespace tarnwick
