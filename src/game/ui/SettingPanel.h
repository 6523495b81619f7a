#pragma once
#include <array>

#include "engine/scene/Component.h"
#include "game/frame/IControllerExtension.h"

namespace engine {
class Engine;
}

namespace tarnwick {

// The text size steps of the settings in hundredths, and the key-value store's key for the one
// chosen (the profile is not the place: its members are fixed).
inline constexpr std::array<int, 3> kTextScaleSteps{100, 125, 150};
inline constexpr const char* kTextScaleKey = "TextScale";
// The stored step; a missing key or a value that is no step reads as 100.
int SavedTextScale();
// Stores the step (one of kTextScaleSteps, else 100) and applies it to the engine's labels.
void ChooseTextScale(engine::Engine& engine, int hundredths);

// On the interface's canvas: the labels take the stored text size before the first frame is drawn.
class TextScaleAtStart : public engine::Component {
  public:
    void Awake() override;
};

class LevelData;
class ProfessionalData;
class IPlayerModel;
class IPlayerSaveModel;
class ILevelSystem;
class IHardLevelSystem;
class IProfessionalSystem;

// The settings pop-up on "Game/SettingPanel": the screen-adaptation and automatic-cast switches
// (kept in the profile), the text size ("TextSize", its steps in "Option (0)" to "Option (2)"),
// where the run stands, and the ways back into the run or out of it.
class SettingPanel : public IControllerExtension {
  public:
    const LevelData* levelData = nullptr;
    const ProfessionalData* professionalData = nullptr;

    // At every opening, after the pop-up opened; the first also wires the panel.
    void Init();

  private:
    void FirstInit();
    void Resume();
    void ShowTextScale();
    bool init_ = false;
    IPlayerModel* player_ = nullptr;
    IPlayerSaveModel* profile_ = nullptr;
    ILevelSystem* level_ = nullptr;
    IHardLevelSystem* hardLevel_ = nullptr;
    IProfessionalSystem* profession_ = nullptr;
};

// The pause button: opens the settings and stops the game's time.
class SettingButton : public IControllerExtension {
  public:
    void Start() override;
    void Press();
};

}  // namespace tarnwick
