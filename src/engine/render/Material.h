#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Math.h"

namespace engine::render {

// Named float parameters and the main texture offset of a sprite or image, as a shader would
// read them. The renderer honours "_HsvShift" (degrees), "_HsvSaturation" (factor),
// "_GreyscaleBlend" and "_NegativeAmount" (0..1) and "_DissolveAmount" (0 whole, 1 and above gone)
// by recolouring the picture on the CPU; Version() tells it when to do that again.
class Material {
  public:
    float GetFloat(std::string_view name, float fallback = 0) const;
    void SetFloat(std::string_view name, float value);
    bool HasFloat(std::string_view name) const;
    const std::map<std::string, float, std::less<>>& Floats() const { return floats_; }

    Vec2 MainTextureOffset() const { return offset_; }
    void SetMainTextureOffset(Vec2 o) { offset_ = o; }

    std::uint64_t Version() const { return version_; }
    std::uint64_t Id() const { return id_; }

  private:
    std::map<std::string, float, std::less<>> floats_;
    Vec2 offset_{};
    std::uint64_t version_ = 0;
    std::uint64_t id_ = NextId();
    static std::uint64_t NextId();
};

}  // namespace engine::render
