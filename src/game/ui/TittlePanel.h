#pragma once
#include "game/frame/IControllerExtension.h"

namespace tarnwick {

class LevelData;
class ILevelSystem;

// The level title: at each battle start the level's label and name, then the title animation.
class TittlePanel : public IControllerExtension {
  public:
    static constexpr float kAnimationDelay = 0.5f;
    const LevelData* levelData = nullptr;

    void Awake() override;
    // The title of the level being fought; an empty text (and a log line) when its row is missing.
    void ShowTitle();

  private:
    ILevelSystem* level_ = nullptr;
};

}  // namespace tarnwick
