#pragma once

namespace engine {
class Engine;
}

namespace tarnwick::app {

// --open-shop: no level step opens the shop, so the command line opens it over a run in progress
// (started or continued), as any caller of the shop would. After(engine) after every frame.
class ShopPreview {
  public:
    explicit ShopPreview(bool on) : on_(on) {}
    void After(engine::Engine& engine);

  private:
    bool on_;
    bool opened_ = false;
};

}  // namespace tarnwick::app
