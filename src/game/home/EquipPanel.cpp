/*
 * Runs the locker, where the player looks through owned weapons, armor and potions and puts them
 * on. EquipPanel fills a fixed set of tiles with the items of one kind; taps then travel as events
 * that carry the tile's node as identity. A first tap selects a tile and fills the detail panel, a
 * second writes the item to the profile, saves it and sends UpdateEquipmentPerformance. The
 * profile holds what is worn, and marks are redrawn from it whenever a kind is shown.
 * EquipPanel::Init has to run first; the tiles are set up by the first ShowKind.
 */
#include "game/home/EquipPanel.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/data/IDataModel.h"
#include "game/data/InventoryItemData.h"
#include "game/frame/GearEvents.h"
#include "game/frame/RunEvents.h"
#include "game/gear/IEquipmentSystem.h"
#include "game/player/IPlayerSaveModel.h"
#include "game/ui/PanelWiring.h"

namespace tarnwick {

namespace {

engine::Node* Child(engine::Node& root, const std::string& path) {
    engine::Node* n = root.Find(path);
    if (!n) engine::log::Error("locker: no node \"" + path + "\"");
    return n;
}

void Show(const engine::Weak<engine::Node>& n, bool on) {
    if (engine::Node* node = n.Get()) node->SetActive(on);
}

// The result points into the gear system's own lists and is not a copy; a kind without a list
// gives null.
const std::vector<int>* OwnedOf(const IEquipmentSystem& gear, ItemType kind) {
    switch (kind) {
        case ItemType::weapon:
            return &gear.weapons;
        case ItemType::armor:
            return &gear.armors;
        case ItemType::potion:
            return &gear.potions;
    }
    return nullptr;
}

}  // namespace

// ---------------------------------------------------------------- tile

void Test_InventoryItem::SetUp() {
    // A second pass would subscribe twice, and a single tap could then both select and equip.
    if (setUp_) return;
    setUp_ = true;
    engine::Node& self = GetNode();
    data_ = GetModel<IDataModel>();
    equipment_ = GetSystem<IEquipmentSystem>();
    profile_ = GetModel<IPlayerSaveModel>();
    selectedFB_ = self.Find("Frame/SelectedFB");
    unselectedFB_ = self.Find("Frame/UnselectedFB");
    frame_ = self.Find("Frame");
    equipedMark_ = self.Find("EquipedMark");
    picture_.Attach(self.Find("Mask/Image"));
    RegisterEvent<EquipSomeEquipment>([this](EquipSomeEquipment e) {
        OnEquip(e);
    }).UnRegisterWhenDestroyed(self);
    RegisterEvent<ItemChoosed>([this](ItemChoosed e) { OnChosen(e); }).UnRegisterWhenDestroyed(self);
    if (auto* button = self.GetComponent<engine::ui::Button>())
        button->onClick.AddListener([this] {
            SendEvent(ItemChoosed{itemID, picture_.Current(), &GetNode()});
        });
    ShowSelected(false);
}

void Test_InventoryItem::SetItem(int id, int itemKind) {
    itemID = id;
    kind = itemKind;
}

void Test_InventoryItem::Refresh() {
    picture_.ShowItem(data_, itemID);
    int count = 0;
    if (equipment_) {
        const auto it = equipment_->inventory.find(itemID);
        if (it != equipment_->inventory.end()) count = it->second;
    }
    // Star 0 is off for every count; a count of 2 lights star 1, and 3 or more lights stars 1 and
    // 2.
    for (int i = 0; i < 3; ++i) {
        engine::Node* star = GetNode().Find("StarField/Star (" + std::to_string(i) + ")");
        // Owned items count 1, so no star shows; stars 1 and 2 stand for further copies.
        if (star) star->SetActive(i >= 1 && i <= count - 1);
    }
}

void Test_InventoryItem::ShowEquipMark(bool shown) {
    Show(equipedMark_, shown);
}

void Test_InventoryItem::Unselect() {
    selected = false;
    ShowSelected(false);
}

// The frame is cleared through its alpha and not switched off, because both feedback nodes sit
// under it and would vanish with it.
void Test_InventoryItem::ShowSelected(bool on) {
    Show(selectedFB_, on);
    Show(unselectedFB_, !on);
    if (engine::Node* f = frame_.Get())
        if (auto* img = f->GetComponent<engine::ui::Image>()) img->color.a = on ? 1.f : 0.f;
}

// The tiles that are set up all hear each tap, which is how choosing one clears the others. The
// first tap finds selected false and only sets it; it stays true after equipping, so if the second
// tap put a potion on, a third takes it off.
void Test_InventoryItem::OnChosen(const ItemChoosed& e) {
    if (e.button != &GetNode()) {
        Unselect();
        return;
    }
    ShowSelected(true);
    if (selected)
        SendEvent(EquipSomeEquipment{&GetNode(), itemID});
    else
        selected = true;
}

// Tiles other than the tapped one only drop their mark, which leaves one mark at most on show.
// Tapping a worn weapon or armor again keeps it on; only the potion slot can be emptied here, with
// 0 for nothing worn.
void Test_InventoryItem::OnEquip(const EquipSomeEquipment& e) {
    if (e.button != &GetNode()) {
        ShowEquipMark(false);
        return;
    }
    if (!profile_) return;
    PlayerSave_outGame& save = profile_->playerSave_OutGame;
    switch (kind) {
        case InventoryPotion: {
            // The profile says what is worn; the mark only shows it.
            const bool wearing = save.EquipedItem_potion == itemID;
            save.EquipedItem_potion = wearing ? 0 : itemID;
            ShowEquipMark(!wearing);
            break;
        }
        case InventoryWeapon:
            save.EquipedItem_weapon = itemID;
            ShowEquipMark(true);
            break;
        case InventoryArmor:
            save.EquipedItem_armor = itemID;
            ShowEquipMark(true);
            break;
        default:
            return;
    }
    // The slot is written and saved before the event goes out, so listeners that read the profile
    // find the new choice.
    profile_->SaveGame();
    SendEvent(UpdateEquipmentPerformance{});
}

// ---------------------------------------------------------------- detail panel

void EquipmentShowPanel::Init() {
    if (init_) return;
    init_ = true;
    engine::Node& self = GetNode();
    data_ = GetModel<IDataModel>();
    picture_.Attach(self.Find("ShowOut/Mask/Image"));
    des_ = self.Find("Des");
    RegisterEvent<DataAlready>([this](DataAlready) {
        picture_.ShowItem(data_, itemID);
        Write();
    }).UnRegisterWhenDestroyed(self);
    RegisterEvent<ItemChoosed>([this](ItemChoosed e) {
        itemID = e.itemID;
        if (e.itemImage) {
            const InventoryItemData* items = data_ ? data_->inventoryItemData() : nullptr;
            const InventoryItemDataRow* row = items ? items->Find(itemID) : nullptr;
            // The size depends on the item's type, which Put isn't given.
            if (row) picture_.SizeFor(row->Type);
            picture_.Put(e.itemImage);
        } else {
            // The tile's own picture has not arrived yet.
            picture_.ShowItem(data_, itemID);
        }
        Write();
    }).UnRegisterWhenDestroyed(self);
    if (data_ && data_->Loaded()) {
        picture_.ShowItem(data_, itemID);
        Write();
    }
}

// Keeps the previous text when the item has no row or the tables aren't there yet.
void EquipmentShowPanel::Write() {
    const InventoryItemData* items = data_ ? data_->inventoryItemData() : nullptr;
    const InventoryItemDataRow* row = items ? items->Find(itemID) : nullptr;
    engine::Node* n = des_.Get();
    auto* text = n ? n->GetComponent<engine::ui::Text>() : nullptr;
    if (row && text) text->SetText(home::LockerText(*row));
}

// ---------------------------------------------------------------- locker

void EquipPanel::Init() {
    if (init_) return;
    init_ = true;
    engine::Node& self = GetNode();
    data_ = GetModel<IDataModel>();
    equipment_ = GetSystem<IEquipmentSystem>();
    profile_ = GetModel<IPlayerSaveModel>();
    RegisterEvent<DataAlready>([this](DataAlready) { OnData(); }).UnRegisterWhenDestroyed(self);
    // The detail panel is wired up before this class sets up any tile, so it is already listening
    // at the first tap.
    if (engine::Node* des = Child(self, "ItemPanel/DesPanel"))
        if (auto* show = des->GetComponent<EquipmentShowPanel>()) show->Init();
    weapon_ = Child(self, "Character/Hand_R/Weapon");
    body_ = Child(self, "Character/Body");
    armor_ = Child(self, "Character/Armor");
    panel_ = Child(self, "ItemPanel/Panel");
    content_ = Child(self, "ItemPanel/Panel/Scroll View/Viewport/Content");
    sexToggle_ = self.Find("SexToggle");
    bodyPicture_.Attach(body_.Get());
    // tiles_[i - 1] stands for "Grid (i)". A grid that isn't found still takes its place as an
    // empty handle, so the numbering doesn't shift.
    if (engine::Node* content = content_.Get())
        for (int i = 1; i <= home::kTiles; ++i)
            tiles_.emplace_back(content->FindChild("Grid (" + std::to_string(i) + ")"));
    RegisterEvent<ChooseEquipmentType>([this](ChooseEquipmentType e) {
        ShowKind(e.itemType);
    }).UnRegisterWhenDestroyed(self);
    RegisterEvent<ChangeSex>([this](ChangeSex e) { OnChangeSex(e); }).UnRegisterWhenDestroyed(self);
    panel::OnPress(self, "Button/Close", [this] { panel::ClosePopup(GetNode()); });
    // Comes last because OnData uses the body picture and the toggle found above.
    if (data_ && data_->Loaded()) OnData();
}

void EquipPanel::OnData() {
    if (!profile_) return;
    const bool female = profile_->playerSave_OutGame.EquipedItem_body == FemaleBody;
    bodyPicture_.ShowItem(data_, female ? FemaleItem : MaleItem);
    // Set without notifying, so that showing the stored body doesn't set off the toggle's
    // listeners as a tap would. On means female.
    if (engine::Node* t = sexToggle_.Get())
        if (auto* toggle = t->GetComponent<engine::ui::Toggle>()) toggle->SetIsOnWithoutNotify(female);
}

void EquipPanel::OnChangeSex(const ChangeSex& e) {
    if (!profile_) return;
    bodyPicture_.ShowItem(data_, e.toMan ? MaleItem : FemaleItem);
    profile_->playerSave_OutGame.EquipedItem_body = e.toMan ? MaleBody : FemaleBody;
    profile_->SaveGame();
    SendEvent(UpdateEquipmentPerformance{});
}

// Each opening starts at the weapons, whatever kind was shown last; before Init there are no tiles
// to fill.
void EquipPanel::OnEnable() {
    if (!init_) return;
    ShowKind(ItemType::weapon);
    SendEvent(EquipPanelOpen{});
}

void EquipPanel::SetUpTiles() {
    if (tilesReady_) return;
    tilesReady_ = true;
    for (auto& t : tiles_)
        if (engine::Node* n = t.Get())
            if (auto* tile = n->GetComponent<Test_InventoryItem>()) tile->SetUp();
}

void EquipPanel::ShowKind(ItemType kind) {
    shown_ = kind;
    SetUpTiles();
    // Hiding the tiles first means that going from 12 weapons to 3 armors leaves no weapon showing
    // in tiles 4 to 12.
    for (auto& t : tiles_)
        if (engine::Node* n = t.Get()) n->SetActive(false);
    if (!equipment_ || !profile_) return;
    const std::vector<int>* owned = OwnedOf(*equipment_, kind);
    if (!owned) return;
    if (owned->size() > tiles_.size())
        engine::log::Error("locker: " + std::to_string(owned->size()) + " items of one kind, only " +
                           std::to_string(tiles_.size()) + " tiles; the rest are not shown");
    const int equipped = home::EquippedOf(profile_->playerSave_OutGame, kind);
    for (std::size_t i = 0; i < owned->size() && i < tiles_.size(); ++i) {
        engine::Node* n = tiles_[i].Get();
        auto* tile = n ? n->GetComponent<Test_InventoryItem>() : nullptr;
        if (!tile) continue;
        n->SetActive(true);
        // Drops the selection left by the tile's last item; otherwise the first tap on the new one
        // would equip it at once. Refresh comes after SetItem because it reads the id stored
        // there.
        tile->Unselect();
        tile->ShowEquipMark((*owned)[i] == equipped);
        tile->SetItem((*owned)[i], home::KindOfTab(kind));
        tile->Refresh();
    }
}

// ---------------------------------------------------------------- body toggle

void Text_SexChangeButton::ChangeSex(bool isMan) {
    // The event type needs its namespace here, since the method's own name hides it.
    SendEvent(tarnwick::ChangeSex{isMan});
}

}  // namespace tarnwick
