/*
 * Follows an item id through the item table to its ImageID and through the image table to the
 * asset to load.
 */
#include "game/ui/ItemPicture.h"

#include "engine/assets/AssetCatalogue.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Engine.h"
#include "game/data/IDataModel.h"
#include "game/data/ImageData.h"
#include "game/data/ItemData.h"

namespace tarnwick {

void LoadItemPicture(engine::Engine* engine, const IDataModel* data, int itemID, SpriteArrived done) {
    const ItemDataRow* item = data && data->itemData() ? data->itemData()->GetValue(itemID) : nullptr;
    const ImageDataRow* image = item && data->imageData() ? data->imageData()->GetValue(item->ImageID) : nullptr;
    if (!engine || !image) {
        // The callback may therefore run before this function returns, and has to accept null.
        done(nullptr);
        return;
    }
    engine->Assets().Load<engine::render::Sprite>(image->Image, std::move(done));
}

}  // namespace tarnwick
