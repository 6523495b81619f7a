/*
 * Answers requests for colours and pictures by looking up an ID in tables fetched when DataAlready
 * arrives. Before that, GetColor returns clear and GetSprite does nothing. Colours are parsed at
 * once on each call, while sprites arrive later through a load callback.
 */
#include "game/frame/ColorTool.h"

#include "engine/assets/AssetCatalogue.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/HtmlColor.h"
#include "engine/ui/Image.h"
#include "game/data/ColorData.h"
#include "game/data/IDataModel.h"
#include "game/data/ImageData.h"
#include "game/frame/RunEvents.h"

namespace tarnwick {

void ColorTool::OnInit() {
    RegisterEvent<DataAlready>([this](DataAlready) {
        auto* data = GetModel<IDataModel>();
        colorData_ = data->colorData();
        imageData_ = data->imageData();
    });
}

engine::Color ColorTool::GetColor(int colorID) {
    if (!colorData_) return engine::Color::Clear();
    const auto* row = colorData_->GetValue(colorID);
    if (!row) return engine::Color::Clear();
    return engine::ui::ParseHtmlColor(row->Color).value_or(engine::Color::Clear());
}

void ColorTool::GetSprite(engine::Node& image, int imageID) {
    if (!imageData_) return;
    const auto* row = imageData_->GetValue(imageID);
    engine::Engine* engine = image.GetEngine();
    if (!row || !engine) return;
    // The load can finish after the node is gone, so the callback keeps only a weak reference and
    // gives up when it is empty.
    engine::Weak<engine::Node> target(&image);
    engine->Assets().Load<engine::render::Sprite>(
        row->Image, [target](std::shared_ptr<engine::render::Sprite> s) {
            engine::Node* n = target.Get();
            if (!n || !s) return;
            // An Image takes precedence over a SpriteRenderer; a node with neither is left
            // unchanged.
            if (auto* img = n->GetComponent<engine::ui::Image>())
                img->sprite = std::move(s);
            else if (auto* sr = n->GetComponent<engine::render::SpriteRenderer>())
                sr->sprite = std::move(s);
        });
}

}  // namespace tarnwick
