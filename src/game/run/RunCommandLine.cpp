/*
 * Starts or continues a run from a request, without a player at the controls. After is called
 * repeatedly and does nothing until the data is loaded and the start button has had a frame to set
 * itself up; then it acts once. A new run goes through the home screen's own buttons where they
 * are active, otherwise through direct events and calls. What was really chosen ends up in
 * report_.
 */
#include "game/run/RunCommandLine.h"

#include <algorithm>
#include <functional>
#include <string>

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollList.h"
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

// Searches depth first, a node before its children, and does not ask whether nodes are active.
// Gives nullptr when the tree has no such button.
GameStartButtom* FindButton(engine::Node& n) {
    if (auto* b = n.GetComponent<GameStartButtom>()) return b;
    for (const auto& child : n.Children())
        if (auto* b = FindButton(*child)) return b;
    return nullptr;
}

std::string NotUnlocked(int wanted, int chosen) {
    return "; difficulty " + std::to_string(wanted) + " is not unlocked, " + std::to_string(chosen) + " chosen";
}

}  // namespace

// A button on a hidden node counts as absent, which sends After down its direct path. The game
// type list is taken even when hidden, because ChooseOnHome opens it itself.
RunAutostart::HomeWidgets::HomeWidgets(engine::Engine& engine) {
    auto button = [&](const char* path) -> engine::ui::Button* {
        engine::Node* n = engine.Root().Find(path);
        return n && n->ActiveInHierarchy() ? n->GetComponent<engine::ui::Button>() : nullptr;
    };
    chooser = button("Canvas/Home/ChooseGamePanel");
    left = button("Canvas/Home/HardLevel/Left");
    right = button("Canvas/Home/HardLevel/Right");
    start = button("Canvas/Home/Game/Game_Normal/Image/Button");
    if (engine::Node* n = engine.Root().Find("Canvas/Home/GameTypeList")) {
        list = n;
        scroller = n->GetComponentInChildren<engine::ui::ScrollList>(true);
    }
}

// Presses on the home screen what a player would: the chooser, the card, the chooser again, then
// the arrows until the difficulty is the one asked for or goes no further.
std::string RunAutostart::ChooseOnHome(HomeWidgets& home) {
    auto& c = Tarnwick::Interface();
    auto* process = c.GetSystem<IProcessSystem>();
    auto* hardLevel = c.GetSystem<IHardLevelSystem>();
    std::string note;
    // The game type comes before the difficulty because levels are kept per game type; changing it
    // later would leave the arrows set for the wrong one.
    if (request_.gameType && *request_.gameType != process->GameType) {
        const int wanted = *request_.gameType;
        // The chooser toggles the list, so it is pressed only while the list is closed, and below
        // only while it is open.
        if (home.list && !home.list->ActiveSelf()) home.chooser->Click();
        engine::ui::Button* card = nullptr;
        if (home.scroller && wanted >= 0 && wanted < home.scroller->CellCount()) {
            // Scrolled to first, so that the wanted cell has a view to take the card from.
            home.scroller->JumpToCell(wanted);
            if (engine::Node* view = home.scroller->ViewOf(wanted))
                if (engine::Node* n = view->FindChild("Card")) card = n->GetComponent<engine::ui::Button>();
        }
        if (card) card->Click();
        if (home.list && home.list->ActiveSelf()) home.chooser->Click();
        // Success is read from the process system, not from the click: a card that was found but
        // changed nothing is reported as locked.
        if (process->GameType != wanted)
            note += "; game type " + std::to_string(wanted) + " is " + (card ? "locked" : "not on the list") + ", " +
                    std::to_string(process->GameType) + " chosen";
    }
    if (request_.difficulty && home.left && home.right) {
        const int wanted = *request_.difficulty;
        // From 1 with 4 wanted and 3 unlocked, two presses reach 3 and the third changes nothing,
        // which ends the loop and adds the note. The guard bounds the presses at 200 in case the
        // level moves but never meets the request.
        for (int guard = 0; guard < 200 && hardLevel->HardLevel() != wanted; ++guard) {
            const int before = hardLevel->HardLevel();
            (hardLevel->HardLevel() < wanted ? home.right : home.left)->Click();
            if (hardLevel->HardLevel() == before) break;
        }
        if (hardLevel->HardLevel() != wanted) note += NotUnlocked(wanted, hardLevel->HardLevel());
    }
    return note;
}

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
    // With waitFrames_ at 1 this call returns and leaves 0; the next call goes on.
    if (waitFrames_-- > 0) return;
    // Set before the outcome is known, so a refused continue is reported once and not tried again
    // in later frames.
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
    std::string note;
    // Only the chooser and the start button are required; without the arrows a requested
    // difficulty is left as it is.
    if (HomeWidgets home{engine}; home.chooser && home.start) {
        note = ChooseOnHome(home);
        home.start->Click();
    } else {
        // No home screen in this scene: the same choices, made directly.
        if (request_.gameType) c.SendEvent(ChangeBackground{*request_.gameType});
        if (request_.difficulty) {
            // With 4 unlocked, a request for 7 becomes 4 and is noted, and a negative one becomes
            // 0.
            const int level = std::clamp(*request_.difficulty, 0, hardLevel->UnlockHardLevel());
            if (level != *request_.difficulty) note = NotUnlocked(*request_.difficulty, level);
            hardLevel->SetHardLevel(level);
        }
        button_->GameStartNow();
    }
    pressed_ = true;
    report_ = "新的对局 (new run): game type " + std::to_string(process->GameType) + ", difficulty " +
              std::to_string(hardLevel->HardLevel()) + note;
}

// levelStep has already moved past the step that was started, hence "next step": after the first
// step of level 2 the text gives level 2, next step 1.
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
