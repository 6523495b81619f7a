#pragma once
#include <array>
#include <string>

#include "game/frame/IControllerExtension.h"

namespace engine {
class Node;
namespace ui {
class Text;
}
}  // namespace engine

namespace tarnwick {

class IPlayerModel;
class IGameContinueSystem;
class EnemyUpgradeData;
class UpgradeData;

// The player's stats with their bonuses, the blessings and the omens taken, on four pages side by
// side; the change button slides to the next page.
class PropPanel : public IControllerExtension {
  public:
    static constexpr int kLines = 24;
    static constexpr int kPages = 4;
    static constexpr float kPageWidth = 964.15f;

    std::array<engine::Node*, kLines> describes{};
    std::array<engine::Node*, kLines> gameObjects{};
    engine::ui::Text* propPage = nullptr;
    int page = 0;
    engine::ui::Text* playerUpgrades = nullptr;
    engine::ui::Text* enemyUpgrades = nullptr;

    // Once, on data ready.
    void Init();
    void UpdateInfo();
    void UpdatePlayerUpgradeDes();
    void UpdateEnemyUpgradeDes();
    // The change button's press.
    void NextPage();
    // The text of one stat line as the panel shows it.
    std::string LineText(int line) const;

    void OnEnable() override;

  private:
    void WatchStats();
    bool init_ = false;
    IPlayerModel* player_ = nullptr;
    IGameContinueSystem* runSave_ = nullptr;
    const EnemyUpgradeData* enemyUpgradeData_ = nullptr;
    const UpgradeData* upgradeData_ = nullptr;
};

}  // namespace tarnwick
