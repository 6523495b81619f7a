#include "game/run/RunCommandLine.h"

#include <algorithm>
#include <functional>
#include <string>

#include "engine/scene/Engine.h"
#include "game/data/IDataModel.h"
#include "game/frame/GameStartButtom.h"
#include "game/frame/RunEvents.h"
#include "game/frame/Tarnwick.h"
#include "game/player/IPlayerModel.h"
#include "game/run/IGameContinueSystem.h"
#include "game/run/IHardLevelSystem.h"
#include "game/run/ILevelSystem.h"
#include "game/run/IProcessSystem.h"

namespace tarnwick {

namespace {

GameStartButtom* FindButton(engine::Node& n) {
    if (auto* b = n.GetComponent<GameStartButtom>()) return b;
    for (const auto& child : n.Children())
        if (auto* b = FindButton(*child)) return b;
    return nullptr;
}

}  // namespace

void RunAutostart::After(engine::Engine& engine) {
    if (finished_ || (!request_.startRun && !request_.continueRun)) return;
    auto& c = Tarnwick::Interface();
    auto* data = c.GetModel<IDataModel>();
    if (!data || !data->Loaded()) return;
    if (!button_) {
        button_ = FindButton(engine.Root());
        // Without a home screen in the scene a button of its own does the pressing.
        if (!button_)
            button_ = engine.CreateNode("command line start button")->AddComponent<GameStartButtom>();
        waitFrames_ = 1;  // its start step runs in the next frame
    }
    if (waitFrames_-- > 0) return;
    finished_ = true;

    auto* process = c.GetSystem<IProcessSystem>();
    auto* hardLevel = c.GetSystem<IHardLevelSystem>();
    auto* save = c.GetSystem<IGameContinueSystem>();
    if (request_.continueRun) {
        if (!save->HasSavedRun() || !save->playerSave_InGame.hasInGameFile) {
            report_ = "没有可以继续的对局 (no saved run to continue)";
            return;
        }
        if (!save->TrustSavedRun()) {
            report_ = "存档无法继续，已另存 (the saved run cannot be continued; kept aside)";
            return;
        }
        button_->GameContinue();
        pressed_ = true;
        report_ = "继续对局 (continued): " + DescribeRun();
        return;
    }
    // As on the home screen: the game-type list announces the type, the difficulty buttons move
    // between 0 and the highest level unlocked.
    if (request_.gameType) c.SendEvent(ChangeBackground{*request_.gameType});
    std::string note;
    if (request_.difficulty) {
        const int wanted = *request_.difficulty;
        const int level = std::clamp(wanted, 0, hardLevel->UnlockHardLevel());
        if (level != wanted)
            note = "; difficulty " + std::to_string(wanted) + " is not unlocked, " + std::to_string(level) +
                   " chosen";
        hardLevel->SetHardLevel(level);
    }
    button_->GameStartNow();
    pressed_ = true;
    report_ = "新的对局 (new run): game type " + std::to_string(process->GameType) + ", difficulty " +
              std::to_string(hardLevel->HardLevel()) + note;
}

std::string DescribeRun() {
    if (!Tarnwick::Exists()) return "no game";
    auto& c = Tarnwick::Interface();
    auto* player = c.GetModel<IPlayerModel>();
    if (!player->InGame.Value()) return "不在对局中 (no run in progress)";
    return "第 " + std::to_string(c.GetSystem<ILevelSystem>()->Level.Value()) + " 关，第 " +
           std::to_string(c.GetSystem<IProcessSystem>()->levelStep) + " 步 (level " +
           std::to_string(c.GetSystem<ILevelSystem>()->Level.Value()) + ", next step " +
           std::to_string(c.GetSystem<IProcessSystem>()->levelStep) + ")";
}

}  // namespace tarnwick
