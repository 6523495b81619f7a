/*
 * Gives single interface nodes their small behaviours: a sound switch, a continue button that
 * hides itself, a level caption, a bar that shifts with the adaptation setting, and a few plain
 * buttons and page turns. They do not call one another. What they show comes from the profile, the
 * run's save, the data tables or the engine's audio state, read at Start and, for several of them,
 * again when an event arrives.
 */
#include "game/ui/SmallBehaviours.h"

#include <memory>

#include "engine/assets/AssetCatalogue.h"
#include "engine/platform/Audio.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/IDataModel.h"
#include "game/data/LevelData.h"
#include "game/frame/RunEvents.h"
#include "game/frame/UIEvents.h"
#include "game/player/IPlayerSaveModel.h"
#include "game/run/IGameContinueSystem.h"
#include "game/run/IHardLevelSystem.h"
#include "game/run/ILevelSystem.h"
#include "game/ui/PanelWiring.h"

namespace tarnwick {

namespace {

// On a node without a button nothing is wired and the press is dropped.
void OnClick(engine::Node& n, std::function<void()> press) {
    if (auto* b = n.GetComponent<engine::ui::Button>()) b->onClick.AddListener(std::move(press));
}

}  // namespace

// ---- Test_ChangeSound ----

void Test_ChangeSound::Start() {
    OnClick(GetNode(), [this] { Press(); });
    auto* profile = GetModel<IPlayerSaveModel>();
    // The profile says off while sound still plays, so one press brings the two into line. With
    // the sound already paused a press would switch it back on, so only the picture is set below.
    if (profile && !profile->playerSave_OutGame.SoundOn && !engine::audio::Paused()) {
        Press();
        return;
    }
    // Another sound button may have switched the sound already; this one shows what it did.
    music = !engine::audio::Paused();
    ShowPicture(music ? openMusic : closeMusic);
}

void Test_ChangeSound::Press() {
    auto* profile = GetModel<IPlayerSaveModel>();
    // The audio state decides the direction of the switch, since the field may be stale by now.
    music = !engine::audio::Paused();
    if (music) {
        engine::audio::PauseAll();
        if (profile) profile->playerSave_OutGame.SoundOn = false;
        ShowPicture(closeMusic);
    } else {
        engine::audio::ResumeAll();
        if (profile) profile->playerSave_OutGame.SoundOn = true;
        ShowPicture(openMusic);
    }
    music = !music;
    if (profile) profile->SaveGame();
}

void Test_ChangeSound::ShowPicture(const std::string& address) {
    auto* image = GetNode().GetComponent<engine::ui::Image>();
    engine::Engine* engine = GetEngine();
    if (!image || !engine || address.empty()) return;
    // The load may finish after the node is gone, so the raw pointers are used only while both
    // weak references hold.
    engine::Weak<engine::Component> alive(image);
    // Two quick presses: the later picture must win, whichever load completes last.
    engine::Weak<engine::Component> self(this);
    engine->Assets().Load<engine::render::Sprite>(
        address, [alive, image, self, this, address](std::shared_ptr<engine::render::Sprite> s) {
            if (!alive || !s || !self) return;
            if ((music ? openMusic : closeMusic) != address) return;
            image->sprite = std::move(s);
        });
}

// ---- Test_ContinueButton ----

void Test_ContinueButton::Follow(bool shown) {
    GetNode().SetActive(shown);
}

void Test_ContinueButton::Start() {
    auto* runSave = GetSystem<IGameContinueSystem>();
    if (!runSave || !runSave->HasSavedRun()) {
        Follow(false);
    } else if (runSave->playerSave_InGame.hasInGameFile) {
        // A saved run marked die keeps the button hidden.
        Follow(!runSave->playerSave_InGame.die);
    }
    engine::Node& self = GetNode();
    auto follow = [this, runSave] {
        if (runSave) Follow(runSave->playerSave_InGame.hasInGameFile);
    };
    // Hiding the node does not end these registrations, which last until it is destroyed, so a
    // hidden button can come back when a run is on file.
    RegisterEvent<GameEndEvent>([follow](GameEndEvent) { follow(); }).UnRegisterWhenDestroyed(self);
    RegisterEvent<BackToHomeEvent>([follow](BackToHomeEvent) { follow(); }).UnRegisterWhenDestroyed(self);
}

// ---- Test_Level ----

void Test_Level::Start() {
    engine::Node& self = GetNode();
    RegisterEvent<GameStartEvent>([this](GameStartEvent) { Show(); }).UnRegisterWhenDestroyed(self);
    RegisterEvent<BattleStartEvent>([this](BattleStartEvent) { Show(); }).UnRegisterWhenDestroyed(self);
}

void Test_Level::Show() {
    auto* data = GetModel<IDataModel>();
    auto* level = GetSystem<ILevelSystem>();
    auto* hard = GetSystem<IHardLevelSystem>();
    const int n = level ? level->Level.Value() : 0;
    // Without a row for the level the caption is cleared; with one, a missing difficulty system
    // counts as 0.
    const LevelDataRow* row = data && data->levelData() ? data->levelData()->GetValue(n) : nullptr;
    auto* text = GetNode().GetComponent<engine::ui::Text>();
    if (!text) return;
    text->SetText(row ? row->Level + "难度" + std::to_string(hard ? hard->HardLevel() : 0) : std::string());
}

// ---- Test_ParentButton ----

void Test_ParentButton::Start() {
    auto hideUnwatched = [this] {
        auto* profile = GetModel<IPlayerSaveModel>();
        // A missing profile leaves the button as it is; only a stored count of 0 hides it.
        if (profile && profile->playerSave_OutGame.WatchADTime == 0) GetNode().SetActive(false);
    };
    // With level data present the load is already over and DataAlready may not come again, so the
    // check runs now instead of waiting.
    auto* data = GetModel<IDataModel>();
    if (data && data->levelData())
        hideUnwatched();
    else
        RegisterEvent<DataAlready>([hideUnwatched](DataAlready) {
            hideUnwatched();
        }).UnRegisterWhenDestroyed(GetNode());
}

// ---- Test_ShowOutProgressBar ----

void Test_ShowOutProgressBar::Shift(float dy) {
    engine::Node& n = GetNode();
    // Moves the anchored position, unless shiftOffset is set or the node has no rect; then the
    // local position moves instead.
    if (engine::RectTransform* r = n.Rect(); r && !shiftOffset)
        r->anchoredPosition.y += dy;
    else
        n.SetLocalPosition(n.LocalPosition() + engine::Vec2{0, dy});
}

void Test_ShowOutProgressBar::Start() {
    auto* profile = GetModel<IPlayerSaveModel>();
    // Shifts are relative and add up, so on and off have to alternate. With move at 40, on takes y
    // from 0 to -40 and off brings it back to 0; a setting already on at start is applied here.
    if (profile && profile->playerSave_OutGame.Adaptation) Shift(-move);
    RegisterEvent<Adaptation>([this](Adaptation e) {
        Shift(e.adaptated ? -move : move);
    }).UnRegisterWhenDestroyed(GetNode());
}

// ---- Text_Change, Text_SwipePanel, test_OpenWinWindow ----

void Text_Change::NextPage(bool next) {
    // An assigned book goes first, then an animator on this node; with neither, the page turn is
    // ignored.
    engine::Animator* a = book ? book : GetNode().GetComponent<engine::Animator>();
    if (a) a->SetTrigger(next ? "Left" : "Right");
}

void Text_SwipePanel::MovePanel() {
    GetNode().EnsureRect().anchoredPosition.x = -1;
}

void test_OpenWinWindow::Start() {
    OnClick(GetNode(), [this] { Open(); });
}

void test_OpenWinWindow::Open() {
    // The window is held weakly, so a press after it is destroyed opens nothing.
    if (engine::Node* w = window.Get()) panel::OpenPopup(*w);
}

}  // namespace tarnwick
