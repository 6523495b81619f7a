#include "game/ui/SettingPanel.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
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

}  // namespace

void SettingPanel::Init() {
    FirstInit();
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
    auto cache = [this, data] {
        if (!data) return;
        levelData = data->levelData();
        professionalData = data->professionalData();
    };
    cache();
    RegisterEvent<DataAlready>([cache](DataAlready) { cache(); }).UnRegisterWhenDestroyed(self);

    engine::ui::Toggle* adaptation = ToggleAt(self, "Adaptation");
    engine::ui::Toggle* autoSkill = ToggleAt(self, "AutoSkill");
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
        engine::Weak<engine::ui::Toggle> weak(adaptation);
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

    auto back = [this] {
        Resume();
        panel::ClosePopup(GetNode());
    };
    panel::OnPress(self, "Button/Close", back);
    panel::OnPress(self, "Button/Green", back);
    // Leaving keeps the run on file: no GameEndEvent, so the continue button can take it up again.
    panel::OnPress(self, "Button/Orange", [this] {
        Resume();
        panel::ClosePopup(GetNode());
        SendEvent(GameResetEvent{});
        SendEvent(ResetItemEvent{});
        SendEvent(BackToHomeEvent{});
    });
}

void SettingPanel::Resume() {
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
