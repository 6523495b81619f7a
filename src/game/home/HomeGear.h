#pragma once
// What the locker, the shop and their tiles share: picture sizes, item texts and picture loads.
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Math.h"
#include "engine/scene/Node.h"
#include "game/gear/EquipmentTypes.h"

namespace engine {
namespace render {
struct Sprite;
}
namespace ui {
class Image;
}
}  // namespace engine

namespace tarnwick {

class IDataModel;
struct InventoryItemDataRow;
struct PlayerSave_outGame;

namespace home {

// Each panel has this many tiles; a kind with more items shows the first ones only.
inline constexpr int kTiles = 8;

// The picture size of an inventory-item kind on tiles and detail panels; none for kinds that keep
// the scene's size.
std::optional<engine::Vec2> PictureSize(int inventoryKind);
// The armour art leaves a wide margin around the garment (it is laid over a body in battle), so
// its pictures are drawn twice as large as their size on tiles and panels; other kinds at 1.
float ArtScale(int inventoryKind);
// The inventory-item kind a tab shows.
int KindOfTab(ItemType tab);
// The equipped item of a tab's kind in the profile (0: none).
int EquippedOf(const PlayerSave_outGame& save, ItemType tab);

// Table texts: doubled braces become single ones and backslash-n a line break.
std::string TableText(const std::string& text);
// "name:\ndescription" of the locker's detail panel.
std::string LockerText(const InventoryItemDataRow& row);
// "name:\n  shop description" of a shop tile.
std::string ShopText(const InventoryItemDataRow& row);

// The sprite of an image-table row, loaded into one image. Only the latest request lands: a
// slower earlier load (the tile showed another item meanwhile) is dropped when it arrives.
class ItemPicture {
  public:
    void Attach(engine::Node* imageNode) { node_ = imageNode; }
    engine::Node* Node() const { return node_.Get(); }
    // Loads the picture of an inventory item and sizes the image by the item's kind.
    void ShowItem(const IDataModel* data, int itemID);
    // Starts loading the sprite of the image-table row imageID.
    void ShowImage(const IDataModel* data, int imageID);
    // Sizes the image for an inventory-item kind (see PictureSize and ArtScale).
    void SizeFor(int inventoryKind);
    // Puts a sprite already at hand (none: keeps the picture) and drops pending loads.
    void Put(std::shared_ptr<const engine::render::Sprite> sprite);
    // The sprite shown now.
    std::shared_ptr<const engine::render::Sprite> Current() const;

  private:
    engine::ui::Image* Image() const;
    engine::Weak<engine::Node> node_;
    std::shared_ptr<int> serial_ = std::make_shared<int>(0);
};

}  // namespace home
}  // namespace tarnwick
