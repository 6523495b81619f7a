#pragma once
#include "game/frame/IControllerExtension.h"

namespace tarnwick {

class LevelData;
class IPlayerModel;
class IProcessSystem;
class ILevelSystem;
class IHardLevelSystem;
class IGameContinueSystem;
class ITimeSystem;

// The defeat pop-up on "Game/LoseGame": home, the battle statistics, a new run, or the run's one
// revival, paid by a rewarded advert this panel asked for (IAdvertSystem, asker Revival).
class LosePanel : public IControllerExtension {
  public:
    static constexpr float kAdvertCoolDown = 20;

    const LevelData* levelData = nullptr;
    bool canWatchAD = true;

    // Once, by the interface root.
    void Init();
    // The red button: asks for the advert (once per cool-down).
    void WatchAdvert();
    // A verified advert: the revival, when this panel asked for it and may still pay it.
    void OnADComplete();
    bool AdvertPending() const { return adPending_; }

    void OnEnable() override;

  private:
    void ShowRevival(bool offered);
    void Revive();
    bool init_ = false;
    bool adPending_ = false;
    IPlayerModel* player_ = nullptr;
    IProcessSystem* process_ = nullptr;
    ILevelSystem* level_ = nullptr;
    IHardLevelSystem* hardLevel_ = nullptr;
    IGameContinueSystem* runSave_ = nullptr;
    ITimeSystem* time_ = nullptr;
};

}  // namespace tarnwick
