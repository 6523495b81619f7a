#pragma once
#include <memory>

#include "engine/scene/Component.h"
#include "game/platform/LocalAdvertService.h"

namespace engine {
class Node;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace tarnwick {

// The advert on screen ("AdvertCanvas/Advert"): counts down on unscaled time, then verifies the
// reward and closes; its close button ("Card/Close") ends it early without a reward.
class AdvertStandIn : public engine::Component {
  public:
    static constexpr const char* kCanvasName = "AdvertCanvas";

    float duration = 5;
    engine::ui::Text* countdown = nullptr;
    engine::ui::Image* progress = nullptr;

    float Remaining() const { return remaining_; }
    void Close() { End(false); }

    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

    std::weak_ptr<LocalAdvertService::Session> session;

  private:
    void End(bool verified);
    void ShowRemaining();
    float remaining_ = -1;
    int shownSeconds_ = -1;
    bool ended_ = false;
};

// Builds the advert under a canvas of its own at the scene root; returns the canvas node.
engine::Node* BuildAdvertStandIn(engine::Node& sceneRoot, float seconds,
                                 std::weak_ptr<LocalAdvertService::Session> session);

}  // namespace tarnwick
