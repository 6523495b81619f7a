/*
 * Keeps the clamped text scale and raises its serial only on a real change; without an engine or
 * module the factor is 1.
 */
#include "engine/ui/TextScale.h"

#include <algorithm>

namespace engine::ui {

void TextScale::Set(float value) {
    value = std::clamp(value, kSmallest, kLargest);
    if (value == value_) return;
    value_ = value;
    ++serial_;
}

float TextScaleOf(const Engine* engine) {
    const TextScale* s = engine ? engine->FindModule<TextScale>() : nullptr;
    return s ? s->Value() : 1.f;
}

}  // namespace engine::ui
