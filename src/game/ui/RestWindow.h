#pragma once
#include <array>

#include "engine/scene/Weak.h"
#include "game/frame/IControllerExtension.h"

namespace engine {
class Node;
}

namespace tarnwick {

class IDataModel;
class IEquipmentFunctionSystem;
class IHardLevelSystem;
class IPlayerModel;
class ISkillSystem;

// The bonfire stop: each rest point buys one restoring effect, cast as a skill on the fighter.
// The choices are the rows of the rest table in order; the snake and the weapon choice only show
// while the gear that grants them is worn.
class RestWindow : public IControllerExtension {
  public:
    static constexpr int kChoices = 5;
    static constexpr int kSnakeChoice = 3;
    static constexpr int kWeaponChoice = 4;

    std::array<engine::Weak<engine::Node>, kChoices> restButton;
    engine::Weak<engine::Node> restPtPanel;
    int restPt = 0;

    // One-time set-up by the interface root.
    void Init();
    void OnEnable() override;
    // Choice k (0-based) taken: one rest point spent; the last one closes the stop.
    void Choose(int k);
    void UpdateTexts();

  private:
    void ShowChoices();
    bool init_ = false;
    // The snake comes once per stop, whatever the points left.
    bool snakeTaken_ = false;
    IPlayerModel* player_ = nullptr;
    IDataModel* data_ = nullptr;
    ISkillSystem* skills_ = nullptr;
    IHardLevelSystem* hardLevel_ = nullptr;
    IEquipmentFunctionSystem* gear_ = nullptr;
};

}  // namespace tarnwick
