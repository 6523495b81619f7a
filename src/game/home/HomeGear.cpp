/*
 * Gives the home screen's item views their sizes, texts and pictures. ShowItem finds an item's
 * row, sizes the image by its kind and passes the row's image number to ShowImage, which starts a
 * load whose callback sets the sprite. A counter shared with the pending callbacks decides which
 * load may still land. Attach must come first, as without a node no picture is shown.
 */
#include "game/home/HomeGear.h"

#include "engine/assets/AssetCatalogue.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "game/data/IDataModel.h"
#include "game/data/ImageData.h"
#include "game/data/InventoryItemData.h"
#include "game/frame/TextFormat.h"
#include "game/player/PlayerSave_outGame.h"

namespace tarnwick::home {

// Kinds outside these three give nullopt, on which SizeFor leaves both size and scale untouched.
std::optional<engine::Vec2> PictureSize(int inventoryKind) {
    switch (inventoryKind) {
        case InventoryWeapon:
            return engine::Vec2{150, 270};
        case InventoryArmor:
            return engine::Vec2{150, 120};
        case InventoryPotion:
            return engine::Vec2{100, 100};
        default:
            return std::nullopt;
    }
}

float ArtScale(int inventoryKind) {
    return inventoryKind == InventoryArmor ? 2.f : 1.f;
}

int KindOfTab(ItemType tab) {
    switch (tab) {
        case ItemType::weapon:
            return InventoryWeapon;
        case ItemType::armor:
            return InventoryArmor;
        case ItemType::potion:
            return InventoryPotion;
    }
    // Reached only by a value that is none of the enumerators; the switch has no default.
    return -1;
}

int EquippedOf(const PlayerSave_outGame& save, ItemType tab) {
    switch (tab) {
        case ItemType::weapon:
            return save.EquipedItem_weapon;
        case ItemType::armor:
            return save.EquipedItem_armor;
        case ItemType::potion:
            return save.EquipedItem_potion;
    }
    return 0;
}

std::string TableText(const std::string& text) {
    // A format with no arguments: only the escaped braces change, so a stray brace stays as it is.
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        // Writes one brace of a pair and skips the other: "{{5}}" becomes "{5}", and "{{{" becomes
        // "{{".
        if ((text[i] == '{' || text[i] == '}') && i + 1 < text.size() && text[i + 1] == text[i]) ++i;
    }
    return TableLineBreaks(std::move(out));
}

std::string LockerText(const InventoryItemDataRow& row) {
    return row.Name_Chinese + ":\n" + TableText(row.Des_Chinese);
}

// Unlike LockerText this skips the brace step, so doubled braces in a shop text stay doubled.
std::string ShopText(const InventoryItemDataRow& row) {
    return row.Name_Chinese + ":\n  " + TableLineBreaks(row.Des_Shop);
}

engine::ui::Image* ItemPicture::Image() const {
    engine::Node* n = node_.Get();
    return n ? n->GetComponent<engine::ui::Image>() : nullptr;
}

void ItemPicture::ShowItem(const IDataModel* data, int itemID) {
    const InventoryItemData* items = data ? data->inventoryItemData() : nullptr;
    const InventoryItemDataRow* row = items ? items->Find(itemID) : nullptr;
    // An unknown item leaves the present picture and size as they are.
    if (!row) return;
    SizeFor(row->Type);
    ShowImage(data, row->image);
}

void ItemPicture::SizeFor(int inventoryKind) {
    engine::Node* n = node_.Get();
    auto size = PictureSize(inventoryKind);
    if (!n || !size) return;
    n->EnsureRect().sizeDelta = *size;
    const float scale = ArtScale(inventoryKind);
    n->SetLocalScale({scale, scale});
}

void ItemPicture::ShowImage(const IDataModel* data, int imageID) {
    const ImageData* images = data ? data->imageData() : nullptr;
    const ImageDataRow* row = images ? images->Find(imageID) : nullptr;
    engine::Node* n = node_.Get();
    engine::Engine* engine = n ? n->GetEngine() : nullptr;
    if (!row || !engine) return;
    // Raised before the load starts, so earlier requests are outdated at once and this one matches
    // even if its callback runs immediately.
    const int serial = ++*serial_;
    // The callback holds the counter and the node weakly: it keeps neither alive, and it does
    // nothing once either is gone.
    std::weak_ptr<int> latest = serial_;
    engine::Weak<engine::Node> target(n);
    engine->Assets().Load<engine::render::Sprite>(
        row->Image, [target, latest, serial](std::shared_ptr<engine::render::Sprite> s) {
            auto now = latest.lock();
            // A failed load, which brings no sprite, also keeps the picture already there.
            if (!now || *now != serial || !s) return;
            engine::Node* node = target.Get();
            if (auto* img = node ? node->GetComponent<engine::ui::Image>() : nullptr)
                img->sprite = std::move(s);
        });
}

void ItemPicture::Put(std::shared_ptr<const engine::render::Sprite> sprite) {
    // Raised before the null check, so pending loads are dropped even when no sprite is given.
    ++*serial_;
    if (!sprite) return;
    if (auto* img = Image()) img->sprite = std::move(sprite);
}

std::shared_ptr<const engine::render::Sprite> ItemPicture::Current() const {
    auto* img = Image();
    return img ? img->sprite : nullptr;
}

}  // namespace tarnwick::home
