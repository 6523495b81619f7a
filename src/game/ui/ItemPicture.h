#pragma once
#include <functional>
#include <memory>

namespace engine {
class Engine;
namespace render {
class Sprite;
}
}  // namespace engine

namespace tarnwick {

class IDataModel;

using SpriteArrived = std::function<void(std::shared_ptr<engine::render::Sprite>)>;

// Loads the picture of an item (its ImageID in the image table). done runs in a later frame with
// the sprite, or at once with nothing when the item or its image row is missing.
void LoadItemPicture(engine::Engine* engine, const IDataModel* data, int itemID, SpriteArrived done);

}  // namespace tarnwick
