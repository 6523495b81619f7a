#pragma once
#include <vector>

#include "engine/scene/Weak.h"
#include "game/frame/IControllerExtension.h"
#include "game/run/IEnemyUpgradeSystem.h"

namespace engine {
class Node;
}

namespace tarnwick {

class IDataModel;
class ITimeSystem;

// The omen step: three enemy upgrades to choose one from. A pick is taken, the cards dissolve, and
// 2.5 s later the step ends. Picks are refused for the first 4 s after a pick cleared them.
class EnemyUpgradePanel : public IControllerExtension {
  public:
    std::vector<engine::Weak<engine::Node>> Names, Dess, buttons;
    std::vector<EnemyUpgradeChoice> upgradesWillGet;
    bool canChoose = true;

    // One-time set-up by the interface root: the slots, and the step's events.
    void Init();
    void OnEnable() override;
    void Choose(EnemyUpgradeChoice pick);

  private:
    void Show();
    IEnemyUpgradeSystem* omens_ = nullptr;
    IDataModel* data_ = nullptr;
    ITimeSystem* time_ = nullptr;
    bool inited_ = false;
    unsigned openings_ = 0;
};

// On an omen card: it appears out of a dissolve with its text fading in, and dissolves away when
// the omen is chosen.
class Test_Dissolve : public IControllerExtension {
  public:
    void Start() override;
    void OnEnable() override;

  private:
    void Run(float from, float to, float seconds, float textTo, float textDelay, float textSeconds);
};

}  // namespace tarnwick
