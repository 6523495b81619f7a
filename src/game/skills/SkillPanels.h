#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/scene/Weak.h"
#include "game/frame/EventTypes.h"
#include "game/frame/IControllerExtension.h"
#include "kit/Architecture.h"

namespace engine {
class Node;
namespace ui {
class Text;
}
}  // namespace engine

namespace tarnwick {

class IPlayerModel;
class IDataModel;
class ISkillSystem;
class IGameContinueSystem;
class IColorTool;
class ILevelSystem;
class IProfessionalSystem;

// Ends a skill offer.
class ChooseSkillCommand : public kit::ICommand {
  public:
    void Execute() override;
};

// Hides the skill bar's forget buttons: no skill is being replaced.
class NotChangeSkillCommand : public kit::ICommand {
  public:
    void Execute() override;
};

// Three skills offered after a level step: learn or raise one (the first press selects, the second
// confirms), or take the HP or MP bonus instead.
class ChooseSkillPanel : public IControllerExtension {
  public:
    std::vector<int> skillID;
    std::array<engine::Node*, 3> chooseList{};
    engine::Node* chooseArrow = nullptr;
    engine::Node* des = nullptr;
    engine::Node* CloseButton_HP = nullptr;
    engine::Node* CloseButton_MP = nullptr;
    int skillChoose = 0;
    bool canChoose = false;
    int passAward = 0;
    std::vector<int> professionals{0, 1, 2};
    int _willChooseSkillID = -1;
    bool init = false;

    void Init();
    // The offer: the given list (a continued run's saved offer), or three fresh draws when it is
    // none or no longer fits the table.
    void SetSkill(IntList given);
    std::string GetDes(int id) const;
    // The skills that could be offered at the run's current level.
    std::vector<int> Candidates() const;
    // Presses of offer n's frame go here.
    void Choose(int n);

  private:
    bool Usable(const std::vector<int>& offer) const;
    void TakeBonus(bool hp);
    float AnchoredX(int n) const;

    IPlayerModel* player_ = nullptr;
    IDataModel* data_ = nullptr;
    ISkillSystem* skills_ = nullptr;
    IGameContinueSystem* runSave_ = nullptr;
    IColorTool* colorTool_ = nullptr;
    ILevelSystem* level_ = nullptr;
    IProfessionalSystem* profession_ = nullptr;
};

// Confirms the replacement of an owned skill (or, when eating, only removes it).
class ForgetSkillWindow : public IControllerExtension {
  public:
    int setPos = 0;
    int setSkillID = 0;
    int oldSkillID = 0;
    bool eatSkill = false;

    void Start() override;
    void OnEnable() override;
    // Once per opening: a second press while the window closes would end the next step too.
    void Confirm();
    void CloseWindow();

  private:
    void Wire();
    bool wired_ = false;
    bool confirmed_ = false;
    IPlayerModel* player_ = nullptr;
};

// The description of a held skill, opened by a long press on its slot.
class SkillDesPanel : public IControllerExtension {
  public:
    bool init = false;
    void Init(int skillID);

  private:
    IPlayerModel* player_ = nullptr;
    IDataModel* data_ = nullptr;
    ISkillSystem* skills_ = nullptr;
    unsigned request_ = 0;
};

// Developer panel: a skill or an item by number. The engine has no text field, so the entries
// come in as the texts typed.
class Test_GetSkill : public IControllerExtension {
  public:
    bool open = false;
    void Start() override;
    void EnterSkill(const std::string& text);
    void EnterItem(const std::string& text);
};

}  // namespace tarnwick
