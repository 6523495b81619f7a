#pragma once
// The booted game with its home screen: the locker and the shop opened with the pointer from the
// home buttons, as a player does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIModule.h"
#include "game/data/EquipmentData.h"
#include "game/data/IDataModel.h"
#include "game/data/ImageData.h"
#include "game/data/InventoryItemData.h"
#include "game/gear/IEquipmentSystem.h"
#include "game/player/IPlayerSaveModel.h"
#include "game/run/RunTestFixture.h"

namespace tarnwick::testing {

class LockerTest : public RunTest {
  protected:
    void SetUp() override {
        RunTest::SetUp();
        if (!profile_.empty()) {
            std::filesystem::create_directories(DataDir());
            std::ofstream(DataDir() / "PlayerSave") << profile_;
        }
        BootRun(Replacements());
        Frames(2);
        home = Scene().Find("Canvas/Home");
        ASSERT_NE(home, nullptr);
    }
    virtual Tables Replacements() { return {}; }
    // A profile file present before the first launch.
    void StartWithProfile(std::string json) { profile_ = std::move(json); }

    static constexpr const char* kLocker = "EquipPanel";
    static constexpr const char* kShop = "EquipmentShopPanel";

    void OpenLocker() { Open("Game/Game_Normal/Image/Button (2)"); }
    void OpenShop() { Open("Game/Game_Normal/Image/Button (3)"); }
    void Open(const std::string& button) {
        ASSERT_TRUE(Tap(button)) << button;
        Frames(40);  // the opening animation is over
    }

    engine::Node* At(const std::string& path) { return home->Find(path); }
    bool Shown(const std::string& path) {
        engine::Node* n = At(path);
        return n && n->ActiveInHierarchy();
    }
    // A finger's tap; false when the node is hidden or covered.
    bool Tap(const std::string& path) {
        engine::Node* n = At(path);
        if (!n || !Scene().Module<engine::ui::UIModule>().Tap(*n)) return false;
        Frames(2);
        return true;
    }
    std::string TextAt(const std::string& path) {
        engine::Node* n = At(path);
        auto* t = n ? n->GetComponent<engine::ui::Text>() : nullptr;
        return t ? t->GetText() : "<no text at " + path + ">";
    }
    // The asset address of the picture at path ("" while none).
    std::string PictureAt(const std::string& path) {
        engine::Node* n = At(path);
        auto* img = n ? n->GetComponent<engine::ui::Image>() : nullptr;
        return img && img->sprite ? img->sprite->address : "";
    }
    // The address an inventory item's picture loads from.
    std::string PictureOf(int itemID) {
        auto* data = C().GetModel<IDataModel>();
        const auto* item = data->inventoryItemData()->Find(itemID);
        const auto* image = item ? data->imageData()->Find(item->image) : nullptr;
        return image ? image->Image : "<no picture for " + std::to_string(itemID) + ">";
    }

    static std::string LockerTile(int n) {
        return std::string(kLocker) + "/ItemPanel/Panel/Scroll View/Viewport/Content/Grid (" +
               std::to_string(n) + ")";
    }
    static std::string ShopTile(int n) {
        return std::string(kShop) + "/ItemPanel/Panel/Scroll View/Viewport/Content/Image (" +
               std::to_string(n) + ")";
    }
    static std::string Tab(const char* panel, int n) {
        return std::string(panel) + "/Tabs/Item (" + std::to_string(n) + ")";
    }

    // The items on the shown tiles of a panel, in tile order, through their pictures.
    std::vector<std::string> LockerPictures() {
        std::vector<std::string> shown;
        for (int i = 1; i <= 8; ++i)
            if (Shown(LockerTile(i))) shown.push_back(PictureAt(LockerTile(i) + "/Mask/Image"));
        return shown;
    }
    std::vector<std::string> ShopPictures() {
        std::vector<std::string> shown;
        for (int i = 0; i < 8; ++i)
            if (Shown(ShopTile(i))) shown.push_back(PictureAt(ShopTile(i) + "/ShowOut/Mask/Image"));
        return shown;
    }
    std::vector<std::string> PicturesOf(const std::vector<int>& ids) {
        std::vector<std::string> out;
        for (int id : ids) out.push_back(PictureOf(id));
        return out;
    }

    template <class E>
    void Send(const E& e) {
        C().SendEvent(e);
    }
    IPlayerSaveModel* Profile() { return C().GetModel<IPlayerSaveModel>(); }
    PlayerSave_outGame& Save() { return Profile()->playerSave_OutGame; }
    IEquipmentSystem* Gear() { return C().GetSystem<IEquipmentSystem>(); }
    nlohmann::json ProfileFile() { return nlohmann::json::parse(ReadFile(DataDir() / "PlayerSave")); }
    // Owns an item as a purchase would, with the lists rebuilt.
    void Own(int itemID) {
        Gear()->GetAnItem(itemID);
        Gear()->InfoUpdate();
    }

    engine::Node* home = nullptr;

  private:
    std::string profile_;
};

}  // namespace tarnwick::testing
