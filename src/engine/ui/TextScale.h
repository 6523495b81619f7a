#pragma once
#include <cstdint>

#include "engine/scene/Engine.h"

namespace engine::ui {

// How much larger than designed the interface's labels are drawn (1 = as designed). A label grows
// by this factor where its rect has the room and shrinks back toward its designed size where not.
class TextScale : public EngineModule {
  public:
    static constexpr float kSmallest = 0.5f;
    static constexpr float kLargest = 3.f;

    explicit TextScale(Engine&) {}

    float Value() const { return value_; }
    // Clamped to kSmallest..kLargest; labels lay themselves out again on their next draw.
    void Set(float value);
    // Changes each time the value does.
    std::uint64_t Serial() const { return serial_; }

  private:
    float value_ = 1;
    std::uint64_t serial_ = 0;
};

// The factor the labels of this engine use: 1 where none was ever set.
float TextScaleOf(const Engine* engine);

}  // namespace engine::ui
