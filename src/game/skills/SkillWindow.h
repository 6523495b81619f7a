#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/scene/Math.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Pointer.h"
#include "game/frame/IControllerExtension.h"

namespace engine {
class Node;
namespace ui {
class Button;
class Image;
class ProgressBar;
class Text;
}  // namespace ui
}  // namespace engine

namespace tarnwick {

class IPlayerModel;
class IDataModel;
class ITimeSystem;
class ISkillSystem;
class IPlayerSaveModel;
class IColorTool;
class SkillData;

// The cool-down state of one skill-bar slot.
class SkillProgressBar : public IControllerExtension {
  public:
    engine::ui::ProgressBar* progressBar = nullptr;
    bool canUseSkill = true;
    bool firstInit = true;
};

// The long press of a skill-bar slot: sends SkillButton_LongPress with the slot once a press has
// been held longer than Ping seconds of real time, once per press.
class Test_SkillButton : public IControllerExtension {
  public:
    float Ping = 0.1f;
    // Called by the slot button's press (true) and release (false).
    void LongPress(bool down);
    void Update(float dt) override;
    void OnDisable() override { timing_ = false; }

  private:
    bool timing_ = false;
    double pressedAt_ = 0;
};

// The in-run bar of four skill slots: icons, costs, damage, cool-downs, casts by hand and by
// itself, the forget buttons and every cool-down clear.
class SkillWindow : public IControllerExtension {
  public:
    static constexpr int kSlots = 4;

    std::array<engine::Node*, kSlots> skillButtonList{};
    std::array<engine::ui::Button*, kSlots> BGList{};
    std::array<engine::ui::Text*, kSlots> LevelList{};
    std::array<engine::ui::Button*, kSlots> CloseList{};
    std::array<engine::Node*, kSlots> maskList{};
    std::array<engine::ui::Text*, kSlots> SpendMPList{}, SpendHPList{}, SpendGoldList{};
    std::array<engine::ui::Text*, kSlots> DamageUnitList{}, DamageNumList{};
    std::array<engine::Node*, kSlots> inMPList{};
    std::vector<engine::Color> colors;
    const SkillData* skillData = nullptr;
    bool autoSkill = false;
    bool eatSkill = false;

    // The text a damage figure shows on a slot: the number and its unit ("", "k", "m", "b").
    struct DamageLabel {
        std::string number;
        std::string unit;
    };
    static DamageLabel FormatDamage(float damage);

    void Start() override;

    // A press of slot i, by hand or by the automatic cast.
    void PressSlot(int i);
    SkillProgressBar* Bar(int i) const;
    int OwnedCount() const;
    int SkillAt(int i) const;

  private:
    void FindNodes();
    void TakeData();
    void Rebuild();
    void RefreshMP();
    void RefreshNumbers();
    void HideAll(bool removeHandlers);
    void StartCoolDown(int slot);
    void OnBarFinished(int slot);
    void AutoAtBattleStart();
    void ClearSlot(int slot);
    void ClearAll();
    bool RunningTimed(int slot) const;
    std::vector<int> RunningTimedSlots(bool skip38) const;
    void DecreaseCoolDown(int skillID, int percent);
    void ShowForgetButtons(bool show);
    bool InMPShown(int slot) const;
    void Later(float seconds, std::function<void(SkillWindow&)> fn);

    IPlayerModel* player_ = nullptr;
    IDataModel* data_ = nullptr;
    ITimeSystem* time_ = nullptr;
    ISkillSystem* skills_ = nullptr;
    IPlayerSaveModel* profile_ = nullptr;
    IColorTool* colorTool_ = nullptr;
    std::array<int, kSlots> castsSeen_{};
    std::array<unsigned, kSlots> iconRequest_{};
};

// A bar that does nothing: presses are taken and dropped.
class SkillWindow1 : public IControllerExtension {
  public:
    void Init();
};

}  // namespace tarnwick
