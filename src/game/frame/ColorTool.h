/*
 * Declares the colour and picture lookup, which holds non-owning table pointers between calls.
 */
#pragma once
#include "game/frame/IColorTool.h"

namespace tarnwick {

class ColorData;
class ImageData;

class ColorTool : public IColorTool {
  public:
    engine::Color GetColor(int colorID) override;
    void GetSprite(engine::Node& image, int imageID) override;

  protected:
    void OnInit() override;

  private:
    // Both pointers stay null until DataAlready, and the lookups check for that.
    const ColorData* colorData_ = nullptr;
    const ImageData* imageData_ = nullptr;
};

}  // namespace tarnwick
