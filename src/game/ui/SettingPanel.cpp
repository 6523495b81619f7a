/*
 * Drives the settings pop-up, the pause button that stops time for it, and the text size the
 * labels take at start. The pause button sets the time scale to zero, and the panel's ways out go
 * through Resume, which puts the player's game speed back. Init refreshes the run's lines at every
 * opening and leaves the wiring to FirstInit, which acts once. The two switches write to the
 * profile, save it and send an event, while the text size lives in the key-value store.
 */
#include "game/ui/SettingPanel.h"

#include <algorithm>
#include <string>

#include "engine/core/KeyValueStore.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextScale.h"
#include "engine/ui/Toggle.h"
#include "game/data/IDataModel.h"
#include "game/data/ProfessionalData.h"
#include "game/frame/GearEvents.h"
#include "game/frame/RunEvents.h"
#include "game/frame/SkillEvents.h"
#include "game/frame/UIEvents.h"
#include "game/player/IPlayerModel.h"
#include "game/player/IPlayerSaveModel.h"
#include "game/player/IProfessionalSystem.h"
#include "game/run/IHardLevelSystem.h"
#include "game/run/ILevelSystem.h"
#include "game/ui/PanelCommands.h"
#include "game/ui/PanelText.h"
#include "game/ui/PanelWiring.h"

namespace tarnwick {

namespace {

engine::ui::Toggle* ToggleAt(engine::Node& root, const char* path) {
    engine::Node* n = root.Find(path);
    return n ? n->GetComponent<engine::ui::Toggle>() : nullptr;
}

// Turns a value that is no step into the first step: 125 stays 125, while 110 becomes 100. Reading
// and storing both pass through here, so ApplyTextScale only receives listed steps.
int KnownStep(int hundredths) {
    const bool known = std::find(kTextScaleSteps.begin(), kTextScaleSteps.end(), hundredths) != kTextScaleSteps.end();
    return known ? hundredths : kTextScaleSteps[0];
}

void ApplyTextScale(engine::Engine& engine, int hundredths) {
    // Steps are kept as whole hundredths so that they compare exactly; 125 becomes the factor 1.25
    // only here.
    engine.Module<engine::ui::TextScale>().Set(static_cast<float>(hundredths) / 100.f);
}

constexpr engine::Color kChosenCaption{0.98f, 0.82f, 0.36f, 1};
constexpr engine::Color kOtherCaption{1, 1, 1, 1};
constexpr engine::Color kOtherBack{0.62f, 0.6f, 0.58f, 1};

}  // namespace

int SavedTextScale() {
    return KnownStep(engine::KeyValueStore::Instance().GetInt(kTextScaleKey, kTextScaleSteps[0]));
}

void ChooseTextScale(engine::Engine& engine, int hundredths) {
    hundredths = KnownStep(hundredths);
    engine::KeyValueStore::Instance().SetInt(kTextScaleKey, hundredths);
    ApplyTextScale(engine, hundredths);
}

void TextScaleAtStart::Awake() {
    if (engine::Engine* engine = GetEngine()) ApplyTextScale(*engine, SavedTextScale());
}

void SettingPanel::Init() {
    // Has to come first, since it fetches the systems and tables that the lines below read.
    FirstInit();
    ShowTextScale();
    const int level = level_ ? level_->Level.Value() : 0;
    const int difficulty = hardLevel_ ? hardLevel_->HardLevel() : 0;
    panel::SetText(GetNode(), "Level", paneltext::LevelLine(levelData, level, difficulty));
    const int id = profession_ ? profession_->Player_Professional.Value() : 0;
    const ProfessionalDataRow* row = professionalData ? professionalData->GetValue(id) : nullptr;
    panel::SetText(GetNode(), "Profession", "职业：" + (row ? row->Name_Chinese : std::string()));
}

void SettingPanel::FirstInit() {
    if (init_) return;
    init_ = true;
    engine::Node& self = GetNode();
    player_ = GetModel<IPlayerModel>();
    profile_ = GetModel<IPlayerSaveModel>();
    level_ = GetSystem<ILevelSystem>();
    hardLevel_ = GetSystem<IHardLevelSystem>();
    profession_ = GetSystem<IProfessionalSystem>();
    auto* data = GetModel<IDataModel>();
    // The tables may not be loaded at the first opening, so the pointers are taken now and again
    // on DataAlready. The handler keeps its own copy of this lambda, which outlives the call.
    auto cache = [this, data] {
        if (!data) return;
        levelData = data->levelData();
        professionalData = data->professionalData();
    };
    cache();
    RegisterEvent<DataAlready>([cache](DataAlready) { cache(); }).UnRegisterWhenDestroyed(self);

    engine::ui::Toggle* adaptation = ToggleAt(self, "Adaptation");
    engine::ui::Toggle* autoSkill = ToggleAt(self, "AutoSkill");
    // The stored state is set before the listeners are added and without notifying, so showing it
    // neither saves the profile nor sends an event.
    if (profile_) {
        if (adaptation) adaptation->SetIsOnWithoutNotify(profile_->playerSave_OutGame.Adaptation);
        if (autoSkill) autoSkill->SetIsOnWithoutNotify(profile_->playerSave_OutGame.AutoSkill);
    }
    if (adaptation) {
        adaptation->onValueChanged.AddListener([this](bool on) {
            if (profile_) {
                profile_->playerSave_OutGame.Adaptation = on;
                profile_->SaveGame();
            }
            SendEvent(Adaptation{on});
        });
        // The toggle may be destroyed before the panel's own node, so the handler holds it weakly.
        engine::Weak<engine::ui::Toggle> weak(adaptation);
        // The panel also hears the event its own listener sends. Setting the toggle without
        // notifying keeps that from firing the listener again in a loop.
        RegisterEvent<Adaptation>([weak](Adaptation e) {
            if (auto* t = weak.Get()) t->SetIsOnWithoutNotify(e.adaptated);
        }).UnRegisterWhenDestroyed(self);
    }
    if (autoSkill) {
        autoSkill->onValueChanged.AddListener([this](bool on) {
            if (profile_) {
                profile_->playerSave_OutGame.AutoSkill = on;
                profile_->SaveGame();
            }
            SendEvent(AutoSkill{on});
        });
        engine::Weak<engine::ui::Toggle> weak(autoSkill);
        RegisterEvent<AutoSkill>([weak](AutoSkill e) {
            if (auto* t = weak.Get()) t->SetIsOnWithoutNotify(e.autoSkill);
        }).UnRegisterWhenDestroyed(self);
    }

    for (std::size_t k = 0; k < kTextScaleSteps.size(); ++k) {
        panel::OnPress(self, "TextSize/Option (" + std::to_string(k) + ")", [this, k] {
            if (engine::Engine* engine = GetEngine()) ChooseTextScale(*engine, kTextScaleSteps[k]);
            // The marks are drawn from the store and not from k, so they show the step that was
            // really saved.
            ShowTextScale();
        });
    }

    auto back = [this] {
        Resume();
        panel::ClosePopup(GetNode());
    };
    panel::OnPress(self, "Button/Close", back);
    panel::OnPress(self, "Button/Green", back);
    // Leaving keeps the run on file: no GameEndEvent, so the continue button can take it up again.
    panel::OnPress(self, "Button/Orange", [this] {
        // Time runs again before the events go out, so the home screen is not entered at a time
        // scale of zero.
        Resume();
        panel::ClosePopup(GetNode());
        SendEvent(GameResetEvent{});
        SendEvent(ResetItemEvent{});
        SendEvent(BackToHomeEvent{});
    });
}

// The chosen step stands out; the others are greyed.
void SettingPanel::ShowTextScale() {
    // This is a listed step even when the store holds some other value, so exactly one option is
    // marked.
    const int chosen = SavedTextScale();
    for (std::size_t k = 0; k < kTextScaleSteps.size(); ++k) {
        engine::Node* option = GetNode().Find("TextSize/Option (" + std::to_string(k) + ")");
        if (!option) continue;
        const bool on = kTextScaleSteps[k] == chosen;
        if (auto* back = option->GetComponent<engine::ui::Image>()) back->color = on ? engine::Color::White() : kOtherBack;
        if (engine::ui::Text* caption = panel::TextAt(*option, "Text")) caption->color = on ? kChosenCaption : kOtherCaption;
    }
}

void SettingPanel::Resume() {
    // The player's own speed is restored instead of 1: a run played at 2 goes on at 2 after the
    // pause.
    if (engine::Engine* engine = GetEngine(); engine && player_)
        engine->SetTimeScale(player_->GameSpeed.Value());
}

void SettingButton::Start() {
    if (auto* b = GetNode().GetComponent<engine::ui::Button>()) b->onClick.AddListener([this] { Press(); });
}

void SettingButton::Press() {
    SendCommand<GamePause>();
    if (engine::Engine* engine = GetEngine()) engine->SetTimeScale(0);
}

}  // namespace tarnwick
