/*
 * Puts the current level's label and name on the title and plays its feedback animation as each
 * battle starts. Awake subscribes to three events, each released with the node: DataAlready
 * refreshes the table pointer, GameStartEvent prepares the feedback player, and BattleStartEvent
 * sets the text and then schedules the animation.
 */
#include "game/ui/TittlePanel.h"

#include "engine/core/Log.h"
#include "engine/render/FeedbackPlayer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Weak.h"
#include "game/data/IDataModel.h"
#include "game/data/LevelData.h"
#include "game/frame/ITimeSystem.h"
#include "game/frame/RunEvents.h"
#include "game/run/ILevelSystem.h"
#include "game/ui/PanelWiring.h"

namespace tarnwick {

void TittlePanel::Awake() {
    engine::Node& self = GetNode();
    level_ = GetSystem<ILevelSystem>();
    auto* data = GetModel<IDataModel>();
    if (data) levelData = data->levelData();
    // The table is fetched again here because it may not have been loaded when Awake first asked
    // for it.
    RegisterEvent<DataAlready>([this, data](DataAlready) {
        if (data) levelData = data->levelData();
    }).UnRegisterWhenDestroyed(self);
    RegisterEvent<GameStartEvent>([this](GameStartEvent) {
        if (auto* feedback = GetNode().GetComponent<engine::render::FeedbackPlayer>())
            feedback->Initialization();
    }).UnRegisterWhenDestroyed(self);
    RegisterEvent<BattleStartEvent>([this](BattleStartEvent) {
        ShowTitle();
        auto* time = GetSystem<ITimeSystem>();
        if (!time) return;
        // The delayed task holds a weak node, not this, so a panel destroyed within the half
        // second is simply skipped.
        engine::Weak<engine::Node> node(&GetNode());
        time->AddDelayTask(kAnimationDelay, [node] {
            if (engine::Node* n = node.Get())
                if (auto* feedback = n->GetComponent<engine::render::FeedbackPlayer>())
                    feedback->PlayFeedbacks();
        });
    }).UnRegisterWhenDestroyed(self);
}

void TittlePanel::ShowTitle() {
    const int level = level_ ? level_->Level.Value() : 0;
    const LevelDataRow* row = levelData ? levelData->GetValue(level) : nullptr;
    if (!row) engine::log::Error("level title: no level row " + std::to_string(level));
    panel::SetText(GetNode(), "TMP", row ? row->Level + "\n" + row->Name : std::string());
}

}  // namespace tarnwick
