#pragma once
#include "engine/scene/Weak.h"
#include "game/frame/IControllerExtension.h"
#include "game/frame/SkillEvents.h"

namespace engine {
class Node;
namespace ui {
class Text;
}
}  // namespace engine

namespace tarnwick {

class IPlayerModel;
class IHardLevelSystem;
class IColorTool;
class ITimeSystem;
class ILevelSystem;
class IPotionSystem;
class IUISystem;
class IProcessSystem;
class IDataModel;
class HardLevelData;
class LevelData;

// The interface root on the top canvas: finds every panel by its path, sets them up once, wires
// the top bar and item buttons, and turns the run's events into panels opening and closing.
class MainUI : public IControllerExtension {
  public:
    engine::Weak<engine::Node> Home, Game, TopPanel, cardPanel, endPanel, losePanel, winPanel, restWindow,
        upgradeWindow, upgradeWindow2, upgradeWindow3, bossAwardPanel, propPanel, forgetSkillWindow,
        chooseSkillPanel, itemDesPanel, skillDesPanel, EnemyUpgradePanel, settingPanel, equipmentPanel,
        BananaButton, PotionButton, SpeedButton, PropButton, BattleDataButton, BattleDataPanel,
        equipmentButton, equipmentButton_DLC, equipmentShopButton, equipmentShopPanel;
    // The shop stop, "Game/ShopWindow": no level step opens it; OpenShop is the way in.
    engine::Weak<engine::Node> shopWindow;

    // The skill lab holds the run at its start: no first step is asked for.
    bool sendFirstStep = true;
    // Whether the stats panel is open; kept across runs.
    bool propPanelOpen = false;

    void Start() override;

    void OnGameStart(int gameType, bool isContinue);
    void HomePanelOut(bool isContinue);
    void HomePanelIn();
    void TopPanelInit(bool isContinue);
    void OnGameOver(bool win);
    void CloseWinPanel(bool isContinue, IntList skill_willGet);
    void OpenForgetSkillWindow(int pos, int skillID, bool eatSkill);

    // Sets the shop up on its first opening and opens its pop-up over the run.
    void OpenShop();
    void ToggleSpeed();
    void ToggleRange();

  private:
    engine::Node* Path(const char* path) const;
    void FindNodes();
    void InitPanels();
    void WireButtons();
    void RegisterEvents();
    // The panels set up once the tables are in; at start when they already are.
    void OnDataReady();
    void BackToHome();
    void OpenPopup(engine::Node* n);
    void ClosePopup(engine::Node* n);
    engine::ui::Text* SpeedText() const;

    IPlayerModel* playerModel_ = nullptr;
    IHardLevelSystem* hardLevelSystem_ = nullptr;
    IColorTool* colorTool_ = nullptr;
    ITimeSystem* timeSystem_ = nullptr;
    ILevelSystem* levelSystem_ = nullptr;
    IPotionSystem* potionSystem_ = nullptr;
    IUISystem* uiSystem_ = nullptr;
    IProcessSystem* processSystem_ = nullptr;
    IDataModel* dataModel_ = nullptr;
    const HardLevelData* hardLevelData_ = nullptr;
    const LevelData* levelData_ = nullptr;
    bool dataReady_ = false;
};

}  // namespace tarnwick
