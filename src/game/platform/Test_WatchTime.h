#pragma once
#include "game/frame/IControllerExtension.h"

namespace engine::ui {
class Text;
}

namespace tarnwick {

class IPlayerSaveModel;

// The advert counter: "已收看广告 {0} 次" with the profile's WatchADTime, shown when it becomes
// visible and again after every verified advert (the advert system counts it).
class Test_WatchTime : public IControllerExtension {
  public:
    void OnEnable() override;
    void Start() override;

  private:
    void Show();
    IPlayerSaveModel* profile_ = nullptr;
    engine::ui::Text* text_ = nullptr;
    bool subscribed_ = false;
};

}  // namespace tarnwick
