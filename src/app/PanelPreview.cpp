/*
 * Opens one named panel for a picture, at most once per PanelPreview. Valid checks the name
 * beforehand; After is then polled and returns early until the tables are loaded and, for every
 * panel but talk, a run has been going long enough. Panels are opened by sending events with
 * sample values, by opening a popup found by node path, or both.
 */
#include "app/PanelPreview.h"

#include <array>

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "game/data/IDataModel.h"
#include "game/data/ItemData.h"
#include "game/data/SkillData.h"
#include "game/frame/CombatEvents.h"
#include "game/frame/GearEvents.h"
#include "game/frame/Popup.h"
#include "game/frame/RunEvents.h"
#include "game/frame/SkillEvents.h"
#include "game/frame/Tarnwick.h"
#include "game/player/IPlayerModel.h"

namespace tarnwick::app {

namespace {

constexpr std::array<const char*, 7> kNames{"victory",          "defeat",       "settlement", "talk",
                                            "skill-description", "item-description", "forget-skill"};
// The run's layer has slid in and the first enemies are about.
constexpr int kFramesIntoTheRun = 90;

// False when the node or its Popup is missing; for talk this leaves opened_ false, so the next
// frame tries again.
bool OpenPopup(engine::Engine& engine, const char* path) {
    engine::Node* n = engine.Find(path);
    auto* popup = n ? n->GetComponent<Popup>() : nullptr;
    if (popup) popup->Open(false);
    return popup != nullptr;
}

// The row with the longest description: the one that shows whether a panel's text fits.
template <class Table>
int LongestDescribed(const Table* table, int lastId) {
    // Stays 0 for a null table or when no row up to lastId has text. The comparison is strict, so
    // on a tie the earlier row wins.
    int best = 0;
    std::size_t longest = 0;
    if (!table) return best;
    for (const auto& row : table->dataArray)
        if (row.ID <= lastId && row.Description_Chinese.size() > longest) {
            longest = row.Description_Chinese.size();
            best = row.ID;
        }
    return best;
}

}  // namespace

bool PanelPreview::Valid(const std::string& name, std::string& error) {
    // An empty name means no panel is wanted; After then returns at once.
    if (name.empty()) return true;
    for (const char* n : kNames)
        if (name == n) return true;
    error = "no panel \"" + name + "\" (victory, defeat, settlement, talk, skill-description, item-description, "
            "forget-skill)";
    return false;
}

void PanelPreview::After(engine::Engine& engine) {
    if (name_.empty() || opened_ || !Tarnwick::Exists()) return;
    auto& c = Tarnwick::Interface();
    auto* data = c.GetModel<IDataModel>();
    if (!data || !data->Loaded()) return;
    if (name_ == "talk") {
        opened_ = OpenPopup(engine, "Canvas/Home/TalkToPlayer");
        return;
    }
    auto* player = c.GetModel<IPlayerModel>();
    // The counter rises only on frames with a run in progress, since the tests before it
    // short-circuit: 89 such frames return and the 90th goes on.
    if (!player || !player->InGame.Value() || ++inRunFrames_ < kFramesIntoTheRun) return;
    // Set before the panel is chosen, so a panel over a run gets a single attempt even if its
    // popup is not found.
    opened_ = true;
    const BattlementEndSettlement settled{1200, 35, LongestDescribed(data->itemData(), 1 << 30), 480};
    if (name_ == "victory") {
        c.SendEvent(GameEndEvent{true});
        c.SendEvent(settled);
    } else if (name_ == "defeat") {
        c.SendEvent(PlayerEnd{});
        c.SendEvent(settled);
    } else if (name_ == "settlement") {
        OpenPopup(engine, "Canvas/Game/EndGame");
        c.SendEvent(settled);
    } else if (name_ == "skill-description") {
        c.SendEvent(OpenSkillDesPanel{LongestDescribed(data->skillData(), 45)});
    } else if (name_ == "item-description") {
        c.SendEvent(OpenItemDesPanelEvent{LongestDescribed(data->itemData(), 1 << 30)});
    } else if (name_ == "forget-skill") {
        c.SendEvent(OpenForgetWindowEvent{0, 30, false});
    }
}

}  // namespace tarnwick::app
