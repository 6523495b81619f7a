#pragma once
// The game booted on the run fixture tables with the run panels built under "Canvas/Game"; the test
// plays the interface root: it initialises the panels and opens them as the root does.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIModule.h"
#include "game/frame/CombatEvents.h"
#include "game/frame/GameStartButtom.h"
#include "game/frame/Popup.h"
#include "game/frame/UIEvents.h"
#include "game/platform/IAdvertSystem.h"
#include "game/run/RunTestFixture.h"
#include "game/scene/RunPanelsScene.h"
#include "game/ui/BattleDataPanel.h"
#include "game/ui/EndPanel.h"
#include "game/ui/LosePanel.h"
#include "game/ui/PropPanel.h"
#include "game/ui/SettingPanel.h"
#include "game/ui/WinPanel.h"

namespace tarnwick::testing {

// Counts the adverts asked for; Reward() ends the one showing with a verified reward, as the
// advertising service does: ADComplete, during which IsRewardFor names its asker.
class FakeAdvert : public IAdvertSystem {
  public:
    int shown = 0;
    bool ShowRewardedVideo(AdvertAsker asker) override {
        ++shown;
        showing_ = asker;
        pending_ = true;
        return true;
    }
    bool IsPending(AdvertAsker asker) const override { return pending_ && showing_ == asker; }
    bool IsRewardFor(AdvertAsker asker) const override { return rewarding_ && showing_ == asker; }
    void Reward() {
        rewarding_ = pending_;
        pending_ = false;
        SendEvent(ADComplete{});
        rewarding_ = false;
    }

  protected:
    void OnInit() override {}

  private:
    AdvertAsker showing_ = AdvertAsker::TestButton;
    bool pending_ = false;
    bool rewarding_ = false;
};

class RunPanelsTest : public RunTest {
  protected:
    void SetUp() override {
        RunTest::SetUp();
        BootRun(Replacements());
        BuildPanels();
    }
    // The panels on the scene as it is now (also after a relaunch).
    void BuildPanels() {
        game = Scene().Find("Canvas/Game");
        ASSERT_NE(game, nullptr);
        // The scene has built the panels and the interface root sets them up when it starts.
        Frames(2);
        // As in a run: the home screen has slid away and the run's layer takes the presses.
        if (engine::Node* home = Scene().Find("Canvas/Home")) home->SetActive(false);
        // The top bar as a run shows it.
        if (engine::Node* top = game->FindChild("Top Panel")) top->EnsureRect().anchoredPosition.y = 0;
    }
    virtual Tables Replacements() { return {}; }

    template <class T>
    T* Component(const std::string& path) {
        engine::Node* n = game->Find(path);
        return n ? n->GetComponent<T>() : nullptr;
    }
    engine::Node* At(const std::string& path) { return game->Find(path); }
    std::string TextAt(const std::string& path) {
        engine::Node* n = At(path);
        auto* t = n ? n->GetComponent<engine::ui::Text>() : nullptr;
        return t ? t->GetText() : "<no text at " + path + ">";
    }
    bool Shown(const std::string& path) {
        engine::Node* n = At(path);
        return n && n->ActiveInHierarchy();
    }
    void OpenPopup(const std::string& path) {
        At(path)->GetComponent<Popup>()->Open(false);
        Frames(40);  // the opening animation is over
    }
    // A finger's tap on the node; false when something covers it or it is not shown.
    bool Tap(const std::string& path) {
        engine::Node* n = At(path);
        if (!n || !Scene().Module<engine::ui::UIModule>().Tap(*n)) return false;
        Frames(1);
        return true;
    }
    template <class E>
    void Send(const E& e) {
        C().SendEvent(e);
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

    // A run in progress, started as the start button does, with the root's stand-in.
    void StartRun() {
        ActAsInterfaceRoot();
        Process()->StartOneGame(false);
        Frames(2);
    }

    // As the home screen's continue button does.
    void PressContinue() {
        auto* node = Scene().CreateNode("continue button");
        auto* button = node->AddComponent<GameStartButtom>();
        Frames(1);
        button->GameContinue();
    }

    engine::Node* game = nullptr;
};

}  // namespace tarnwick::testing
