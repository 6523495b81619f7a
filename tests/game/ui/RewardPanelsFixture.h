#pragma once
// The reward panels on the shipped scene, with a run in progress as far as they care (InGame set).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "RunPanelsFixture.h"
#include "engine/ui/Image.h"
#include "game/data/EventData.h"
#include "game/data/IDataModel.h"
#include "game/data/ItemData.h"
#include "game/run/IGameContinueSystem.h"
#include "game/ui/BossAwardPanel.h"
#include "game/ui/CardWindow.h"

namespace tarnwick::testing {

class RewardPanelsTest : public RunPanelsTest {
  protected:
    void SetUp() override {
        RunPanelsTest::SetUp();
        Model()->InGame = true;
        data = C().GetModel<IDataModel>();
    }
    // The shipped items: the run fixture holds too few for three offers of each reward tier.
    Tables Replacements() override {
        return {{"ItemData", ReadFile(std::filesystem::path(TARNWICK_SOURCE_CONTENT) / "tables" / "ItemData.json")}};
    }
    FakeAdvert* InstallAdvert() {
        auto advert = std::make_unique<FakeAdvert>();
        FakeAdvert* raw = advert.get();
        C().RegisterSystem<IAdvertSystem>(std::move(advert));
        return raw;
    }
    BossAwardPanel* Boss() { return Component<BossAwardPanel>("MovePanel/BossAwardPanel"); }
    CardWindow* Cards() { return Component<CardWindow>("CardWindow"); }
    // Item IDs of the item table, for offers a test lays out itself.
    std::vector<int> SomeItems(std::size_t n) {
        std::vector<int> ids;
        for (const auto& row : data->itemData()->dataArray)
            if (ids.size() < n) ids.push_back(row.ID);
        return ids;
    }
    std::string ItemName(int id) { return data->itemData()->Find(id)->Name_Chinese; }
    float SlotAlpha(int i) {
        return At("MovePanel/BossAwardPanel/AwardPanel/Image (" + std::to_string(i) + ")")
            ->GetComponent<engine::ui::Image>()
            ->color.a;
    }
    bool TapSlot(int i) { return Tap("MovePanel/BossAwardPanel/AwardPanel/Image (" + std::to_string(i) + ")"); }
    bool TapCard(int i) { return Tap("CardWindow/GameObject/Card " + std::to_string(i + 1) + "/Bottom/Background (Color)"); }
    std::string CardText(int i, const std::string& child) {
        return TextAt("CardWindow/GameObject/Card " + std::to_string(i + 1) + "/Bottom/Background (Color)/" + child);
    }
    // The boss reward as the run flow offers it, and the panel's opening over.
    void OfferItems(int ter, const std::vector<int>* saved = nullptr) {
        Send(GetItemReward{ter, saved});
        Frames(40);
    }
    void OfferCards(const std::vector<int>* saved = nullptr) {
        Send(GetNormalCard{saved});
        Seconds(1.4f);
    }
    std::string SavedFile(const char* name) { return ReadFile(DataDir() / name); }

    const IDataModel* data = nullptr;
};

}  // namespace tarnwick::testing
