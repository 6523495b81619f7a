/*
 * Acts as the root of the interface, joining the home screen, the top bar and the run's panels.
 * Start caches systems, finds the nodes by path, initialises the panels, wires the buttons and
 * registers the events, in that order, since each later step uses the nodes found before. From
 * then on events drive it: a game start slides the home screen out and later brings the top bar
 * in, a game end may unlock a difficulty and show the victory, and the way home undoes the run's
 * display. Panels that wait for the data tables are set up once, in OnDataReady.
 */
#include "game/ui/MainUI.h"

#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/Player.h"
#include "game/data/GameTypeData.h"
#include "game/data/IDataModel.h"
#include "game/data/InventoryItemData.h"
#include "game/data/SkillData.h"
#include "game/frame/CombatEvents.h"
#include "game/frame/GearEvents.h"
#include "game/frame/IColorTool.h"
#include "game/frame/ITimeSystem.h"
#include "game/frame/IUISystem.h"
#include "game/frame/Popup.h"
#include "game/frame/RunEvents.h"
#include "game/frame/UIEvents.h"
#include "game/home/EquipPanel.h"
#include "game/home/EquipmentPerformance.h"
#include "game/home/EquipmentShopPanel.h"
#include "game/gear/IPotionSystem.h"
#include "game/player/IPlayerModel.h"
#include "game/run/IGameEventSystem.h"
#include "game/run/IHardLevelSystem.h"
#include "game/run/ILevelSystem.h"
#include "game/run/IProcessSystem.h"
#include "game/skills/SkillPanels.h"
#include "game/ui/BattleDataPanel.h"
#include "game/ui/EndPanel.h"
#include "game/ui/BossAwardPanel.h"
#include "game/ui/CardWindow.h"
#include "game/ui/EnemyUpgradePanel.h"
#include "game/ui/ItemPanel.h"
#include "game/ui/LosePanel.h"
#include "game/ui/PropPanel.h"
#include "game/ui/RestWindow.h"
#include "game/ui/SettingPanel.h"
#include "game/ui/ShopWindow.h"
#include "game/ui/WinPanel.h"
#include "game/ui/UpgradeWindow.h"
#include "game/ui/UpgradeWindow2.h"
#include "game/ui/UpgradeWindow3.h"

namespace tarnwick {

namespace {

constexpr float kHomeDelay = 0.7f;
constexpr float kFastSpeed = 2.5f;
// An alpha of about 0.39, given to the speed label at normal speed and to the banana icon while
// the player fights in melee.
constexpr float kDimmed = 100.f / 255.f;
constexpr float kRangedReach = 6.4f;
constexpr float kMeleeReach = 0.8f;
constexpr float kTopHidden = 100;
constexpr float kTopHome = 400;

template <class T>
T* On(const engine::Weak<engine::Node>& n) {
    // Gives null both for a node that is gone and for one without the component, so callers need a
    // single test.
    return n ? n->GetComponent<T>() : nullptr;
}

template <class T>
void InitOn(const engine::Weak<engine::Node>& n) {
    if (T* panel = On<T>(n)) panel->Init();
}

void SetActive(const engine::Weak<engine::Node>& n, bool on) {
    if (n) n->SetActive(on);
}

// Adds a listener and removes none, so wiring a button twice would run its action twice per press,
// and a toggle would cancel itself.
void OnClick(const engine::Weak<engine::Node>& n, std::function<void()> press) {
    if (auto* b = On<engine::ui::Button>(n)) b->onClick.AddListener(std::move(press));
}

}  // namespace

// A wrong path is logged once at start-up and yields null. The members then stay empty, and their
// users test them, so one missing node disables its own feature and leaves the others working.
engine::Node* MainUI::Path(const char* path) const {
    engine::Node* n = GetNode().Find(path);
    if (!n) engine::log::Error(std::string("interface root: no node \"") + path + "\"");
    return n;
}

void MainUI::Start() {
    playerModel_ = GetModel<IPlayerModel>();
    hardLevelSystem_ = GetSystem<IHardLevelSystem>();
    colorTool_ = GetSystem<IColorTool>();
    timeSystem_ = GetSystem<ITimeSystem>();
    levelSystem_ = GetSystem<ILevelSystem>();
    potionSystem_ = GetSystem<IPotionSystem>();
    uiSystem_ = GetSystem<IUISystem>();
    processSystem_ = GetSystem<IProcessSystem>();
    dataModel_ = GetModel<IDataModel>();
    FindNodes();
    InitPanels();
    WireButtons();
    RegisterEvents();
    // The tables may have been loaded before the handler for DataAlready was registered, in which
    // case that event has passed and the set-up has to be done here.
    if (dataModel_ && dataModel_->Loaded()) OnDataReady();
    auto& prefs = engine::KeyValueStore::Instance();
    // The stored flag defaults to 0, so the event goes out on the first start and not again while
    // the store keeps the 1. It is sent last, when the panels set up above can already hear it.
    if (prefs.GetInt("oldPlayer", 0) == 0) {
        SendEvent(OldPlayerLogin{});
        prefs.SetInt("oldPlayer", 1);
    }
}

void MainUI::OnDataReady() {
    // The table pointers are fetched again on each call, before the early return, so a repeated
    // DataAlready refreshes them without a second round of panel set-up.
    if (dataModel_) {
        hardLevelData_ = dataModel_->hardLevelData();
        levelData_ = dataModel_->levelData();
    }
    if (dataReady_) return;
    dataReady_ = true;
    InitOn<PropPanel>(propPanel);
    // The word class is needed because a member of the same name hides the type here; the same
    // holds for BattleDataPanel in InitPanels.
    InitOn<class EnemyUpgradePanel>(EnemyUpgradePanel);
    InitOn<UpgradeWindow>(upgradeWindow);
    InitOn<UpgradeWindow2>(upgradeWindow2);
    InitOn<UpgradeWindow3>(upgradeWindow3);
}

// Stores the nodes as weak references, so a node destroyed later reads as empty instead of
// dangling. The paths have to match the scene exactly, including the spaces and the numbers in
// brackets.
void MainUI::FindNodes() {
    Home = Path("Home");
    Game = Path("Game");
    TopPanel = Path("Game/Top Panel");
    cardPanel = Path("Game/CardWindow");
    endPanel = Path("Game/EndGame");
    losePanel = Path("Game/LoseGame");
    winPanel = Path("Game/WinGame");
    restWindow = Path("Game/RestWindow");
    upgradeWindow = Path("Game/UpgradeWindow");
    upgradeWindow2 = Path("Game/UpgradeWindow2");
    upgradeWindow3 = Path("Game/UpgradeWindow3");
    bossAwardPanel = Path("Game/MovePanel/BossAwardPanel");
    propPanel = Path("Game/MovePanel/PropPanel");
    forgetSkillWindow = Path("Game/ForgetSkillWindow");
    chooseSkillPanel = Path("Game/ChooseSkillPanel");
    itemDesPanel = Path("Game/ItemDesPanel");
    skillDesPanel = Path("Game/SkillDesPanel");
    EnemyUpgradePanel = Path("Game/EnemyUpgradePanel");
    settingPanel = Path("Game/SettingPanel");
    equipmentPanel = Path("Home/EquipPanel");
    BananaButton = Path("Game/ItemButton/BananaButton");
    PotionButton = Path("Game/ItemButton/PotionButton");
    SpeedButton = Path("Game/Top Panel/SpeedButton");
    PropButton = Path("Game/Top Panel/PropButton");
    BattleDataButton = Path("Game/Top Panel/BattleDataButton");
    BattleDataPanel = Path("Game/BattleDataPanel");
    equipmentButton = Path("Home/Game/Game_Normal/Image/Button (2)");
    equipmentButton_DLC = Path("Home/Game/Game_DLC/Image/Button (2)");
    equipmentShopButton = Path("Home/Game/Game_Normal/Image/Button (3)");
    equipmentShopPanel = Path("Home/EquipmentShopPanel");
    shopWindow = Path("Game/ShopWindow");
}

void MainUI::InitPanels() {
    InitOn<EquipmentShopPanel>(equipmentShopPanel);
    // The names cross over: endPanel, on Game/EndGame, carries a WinPanel, while winPanel, on
    // Game/WinGame, carries the EndPanel. InitOn skips a node without the requested type silently,
    // so swapping the two would leave both panels without set-up and without any error.
    InitOn<WinPanel>(endPanel);
    InitOn<CardWindow>(cardPanel);
    InitOn<RestWindow>(restWindow);
    InitOn<EndPanel>(winPanel);
    InitOn<LosePanel>(losePanel);
    InitOn<class BattleDataPanel>(BattleDataPanel);
    InitOn<BossAwardPanel>(bossAwardPanel);
    // The character preview inside the equipment panel is set up before the panel itself.
    if (equipmentPanel)
        if (engine::Node* character = equipmentPanel->FindChild("Character"))
            if (auto* preview = character->GetComponent<EquipmentPerformance>()) preview->Init();
    InitOn<EquipPanel>(equipmentPanel);
}

void MainUI::OpenShop() {
    ShopWindow* shop = On<ShopWindow>(shopWindow);
    if (!shop) return;
    // Runs at every opening, before the window shows, so the shop is prepared afresh each time.
    shop->Init();
    OpenPopup(&shop->GetNode());
}

// Nodes with a Popup component open through it, others are simply activated; ClosePopup makes the
// same choice, so a node opened here should be closed there.
void MainUI::OpenPopup(engine::Node* n) {
    if (!n) return;
    if (auto* p = n->GetComponent<Popup>())
        p->Open(true);
    else
        n->SetActive(true);
}

void MainUI::ClosePopup(engine::Node* n) {
    if (!n) return;
    if (auto* p = n->GetComponent<Popup>())
        p->Close(true);
    else
        n->SetActive(false);
}

// The label may sit on the button's own node or below it; the button's own node is tried first.
engine::ui::Text* MainUI::SpeedText() const {
    if (!SpeedButton) return nullptr;
    if (auto* t = SpeedButton->GetComponent<engine::ui::Text>()) return t;
    return SpeedButton->GetComponentInChildren<engine::ui::Text>(true);
}

void MainUI::WireButtons() {
    OnClick(PropButton, [this] {
        // The flag decides, not the node's actual state, so code that shows or hides propPanel in
        // another way has to keep propPanelOpen in step.
        SetActive(propPanel, !propPanelOpen);
        propPanelOpen = !propPanelOpen;
    });
    OnClick(BattleDataButton, [this] { SetActive(BattleDataPanel, true); });
    OnClick(BananaButton, [this] { ToggleRange(); });
    OnClick(PotionButton, [this] {
        if (potionSystem_) potionSystem_->UsePotion();
        // The button goes away with the press, whether or not the potion system is there, and
        // returns with the next GetPotion.
        SetActive(PotionButton, false);
    });
    OnClick(SpeedButton, [this] { ToggleSpeed(); });
    OnClick(equipmentButton, [this] { OpenPopup(equipmentPanel.Get()); });
    OnClick(equipmentButton_DLC, [this] { OpenPopup(equipmentPanel.Get()); });
    OnClick(equipmentShopButton, [this] { OpenPopup(equipmentShopPanel.Get()); });
}

void MainUI::RegisterEvents() {
    // Each handler captures this, so each registration is tied to the life of this node; without
    // that an event sent after its destruction would reach a dead object.
    engine::Node& self = GetNode();
    RegisterEvent<DataAlready>([this](DataAlready) { OnDataReady(); }).UnRegisterWhenDestroyed(self);
    RegisterEvent<GameStartEvent>([this](GameStartEvent e) {
        OnGameStart(e.gameType, e.isContinue);
    }).UnRegisterWhenDestroyed(self);
    RegisterEvent<GameEndEvent>([this](GameEndEvent e) { OnGameOver(e.win); }).UnRegisterWhenDestroyed(self);
    RegisterEvent<PlayerEnd>([this](PlayerEnd) { OpenPopup(losePanel.Get()); }).UnRegisterWhenDestroyed(self);
    RegisterEvent<BackToHomeEvent>([this](BackToHomeEvent) { BackToHome(); }).UnRegisterWhenDestroyed(self);
    RegisterEvent<ChooseSkillEvent>([this](ChooseSkillEvent e) {
        CloseWinPanel(e.isContinue, e.skill_willGet);
    }).UnRegisterWhenDestroyed(self);
    RegisterEvent<OpenForgetWindowEvent>([this](OpenForgetWindowEvent e) {
        OpenForgetSkillWindow(e.pos, e.skillID, e.eatSkill);
    }).UnRegisterWhenDestroyed(self);
    RegisterEvent<WillChangeSomeSkillEvent>([this](WillChangeSomeSkillEvent e) {
        // OpenForgetSkillWindow fills in the other fields of the window but not this one, so the
        // skill to be learnt reaches it only through this event.
        if (auto* w = On<ForgetSkillWindow>(forgetSkillWindow)) w->setSkillID = e.getSkillID;
    }).UnRegisterWhenDestroyed(self);
    RegisterEvent<OpenItemDesPanelEvent>([this](OpenItemDesPanelEvent e) {
        if (auto* p = On<ItemDesPanel>(itemDesPanel)) p->Init(e.itemID);
    }).UnRegisterWhenDestroyed(self);
    RegisterEvent<OpenSkillDesPanel>([this](OpenSkillDesPanel e) {
        if (auto* p = On<SkillDesPanel>(skillDesPanel)) p->Init(e.skillID);
    }).UnRegisterWhenDestroyed(self);
    RegisterEvent<OpenSettingPanelEvent>([this](OpenSettingPanelEvent) {
        // Opened first and initialised afterwards, on every opening, so Init of the settings panel
        // has to stand being repeated.
        OpenPopup(settingPanel.Get());
        InitOn<SettingPanel>(settingPanel);
    }).UnRegisterWhenDestroyed(self);
    RegisterEvent<GetBanana>([this](GetBanana) { SetActive(BananaButton, true); }).UnRegisterWhenDestroyed(self);
    RegisterEvent<BananaCount>([this](BananaCount e) {
        engine::Node* count = BananaButton ? BananaButton->FindChild("Count") : nullptr;
        // A count of 0 clears the label instead of printing a zero.
        if (auto* t = count ? count->GetComponent<engine::ui::Text>() : nullptr)
            t->SetText(e.count == 0 ? std::string() : std::to_string(e.count));
    }).UnRegisterWhenDestroyed(self);
    RegisterEvent<GetPotion>([this](GetPotion) {
        engine::Node* icon = PotionButton ? PotionButton->FindChild("Icon") : nullptr;
        const InventoryItemData* items = dataModel_ ? dataModel_->inventoryItemData() : nullptr;
        const InventoryItemDataRow* row =
            items && potionSystem_ ? items->Find(potionSystem_->potionID.Value()) : nullptr;
        // If the icon, the table row or the colour tool is missing, the old picture stays, but the
        // button still appears and the potion can be used.
        if (icon && row && colorTool_) colorTool_->GetSprite(*icon, row->image);
        SetActive(PotionButton, true);
    }).UnRegisterWhenDestroyed(self);
}

void MainUI::OnGameStart(int /*gameType*/, bool isContinue) {
    // The event system gets its way back to the interface at each game start, before the first
    // step of the run is sent.
    if (auto* events = GetSystem<IGameEventSystem>()) events->mainUI = this;
    InitOn<ChooseSkillPanel>(chooseSkillPanel);
    HomePanelOut(isContinue);
}

// Sends the home screen off and waits 0.7 s before the top bar comes in. Without a time system the
// run's interface does not appear, since TopPanelInit is reached only through the delayed task.
void MainUI::HomePanelOut(bool isContinue) {
    if (Home && uiSystem_) uiSystem_->PanelUpDown(*Home.Get(), false);
    if (!timeSystem_) return;
    engine::Weak<MainUI> self(this);
    timeSystem_->AddDelayTask(kHomeDelay, [self, isContinue] {
        if (MainUI* ui = self.Get()) ui->TopPanelInit(isContinue);
    });
}

void MainUI::HomePanelIn() {
    if (Home && uiSystem_) uiSystem_->PanelUpDown(*Home.Get(), true);
}

void MainUI::TopPanelInit(bool isContinue) {
    // The Game node is the parent of the top bar and the run's panels, so it must be active before
    // the bar moves and before the events below make panels open.
    SetActive(Game, true);
    if (TopPanel && uiSystem_) uiSystem_->TopPanelInOut(*TopPanel.Get(), true, kTopHidden);
    // With sendFirstStep off the interface comes in, but the run does not advance by itself.
    // Otherwise a continued run resumes through GameContinueEvent, and a new one starts its first
    // step as if a previous step had just ended.
    if (!sendFirstStep) return;
    if (isContinue)
        SendEvent(GameContinueEvent{});
    else
        SendEvent(LevelStepEnd{});
}

// Both outcomes take away the item buttons and leave the run; only a win goes on to the unlock and
// the victory pop-up. The defeat pop-up is opened by PlayerEnd, not from here.
void MainUI::OnGameOver(bool win) {
    SetActive(BananaButton, false);
    SetActive(PotionButton, false);
    if (playerModel_) playerModel_->InGame = false;
    if (!win) return;
    engine::Node* unlock = winPanel ? winPanel->FindChild("UnlockNewLevel") : nullptr;
    // Hides the mark left by an earlier victory, so it shows only when this win has opened a
    // level.
    if (unlock && unlock->ActiveSelf()) unlock->SetActive(false);
    const GameTypeData* types = dataModel_ ? dataModel_->gameTypeData() : nullptr;
    const GameTypeDataRow* type = types && processSystem_ ? types->Find(processSystem_->GameType) : nullptr;
    if (hardLevelSystem_ && type) {
        const int level = hardLevelSystem_->HardLevel();
        const int unlocked = hardLevelSystem_->UnlockHardLevel();
        // Only beating the highest level reached opens the next one.
        if (level == unlocked && unlocked < type->HardLevel_MAX) {
            hardLevelSystem_->SetUnlockHardLevel(unlocked + 1);
            hardLevelSystem_->SetHardLevel(level + 1);
            if (unlock) unlock->SetActive(true);
        }
    }
    OpenPopup(winPanel.Get());
}

// Returns everything the run may have changed in the interface to its home state. It may follow a
// victory, a defeat or a run left halfway, so each item is reset whatever its present state.
void MainUI::BackToHome() {
    // The speed is written to the model first, because the engine's time scale is read back from
    // it below; otherwise the home screen would go on at the fast speed.
    if (playerModel_) playerModel_->GameSpeed = 1.f;
    if (auto* t = SpeedText()) t->color = {1, 1, 1, kDimmed};
    if (engine::Engine* e = GetEngine(); e && playerModel_) e->SetTimeScale(playerModel_->GameSpeed.Value());
    for (const auto* n : {&BananaButton, &PotionButton, &upgradeWindow, &upgradeWindow2, &upgradeWindow3,
                          &restWindow, &chooseSkillPanel, &bossAwardPanel})
        SetActive(*n, false);
    if (playerModel_) playerModel_->InGame = false;
    // Only a window that is open gets closed, so Popup::Close is not run on one that is already
    // hidden.
    if (cardPanel && cardPanel->ActiveSelf()) ClosePopup(cardPanel.Get());
    // A shop left open has no stop to end any more.
    if (shopWindow && shopWindow->ActiveSelf()) ClosePopup(shopWindow.Get());
    if (TopPanel && uiSystem_) uiSystem_->TopPanelInOut(*TopPanel.Get(), false, kTopHome);
    HomePanelIn();
}

void MainUI::CloseWinPanel(bool /*isContinue*/, IntList skill_willGet) {
    ChooseSkillPanel* p = On<ChooseSkillPanel>(chooseSkillPanel);
    if (!p) return;
    // The skills are handed over before the panel is activated, so it opens with the new choice.
    // Outside a run they are still stored, but the panel stays hidden.
    p->SetSkill(skill_willGet);
    if (playerModel_ && playerModel_->InGame.Value()) p->GetNode().SetActive(true);
}

// Opens the window for replacing the skill at pos. The caption names the skill that the player's
// list holds at that position, not the one given by skillID, which is only passed on as
// oldSkillID.
void MainUI::OpenForgetSkillWindow(int pos, int skillID, bool eatSkill) {
    ForgetSkillWindow* w = On<ForgetSkillWindow>(forgetSkillWindow);
    if (!w) return;
    OpenPopup(&w->GetNode());
    w->setPos = pos;
    w->oldSkillID = skillID;
    w->eatSkill = eatSkill;
    std::string name;
    const SkillData* skills = dataModel_ ? dataModel_->skillData() : nullptr;
    // A position of -1 or past the end of the list, an entry without skillID, or an unknown skill
    // leaves the name empty; the caption is then set without one.
    if (playerModel_ && skills && pos >= 0 && pos < static_cast<int>(playerModel_->skillList.size())) {
        const SkillEntry& entry = playerModel_->skillList[static_cast<std::size_t>(pos)];
        if (auto it = entry.find("skillID"); it != entry.end())
            if (const auto* row = skills->Find(it->second)) name = row->Name_Chinese;
    }
    if (engine::Node* caption = w->GetNode().Find("Text/Text"))
        if (auto* t = caption->GetComponent<engine::ui::Text>()) t->SetText("即将遗忘掉 " + name);
}

// Switches between 1 and 2.5. Any speed other than exactly 1 counts as fast and goes back to 1,
// and the label is bright only while the game runs fast.
void MainUI::ToggleSpeed() {
    if (!playerModel_) return;
    const bool normal = playerModel_->GameSpeed.Value() == 1.f;
    playerModel_->GameSpeed = normal ? kFastSpeed : 1.f;
    if (auto* t = SpeedText()) t->color = {1, 1, 1, normal ? 1.f : kDimmed};
    if (engine::Engine* e = GetEngine()) e->SetTimeScale(playerModel_->GameSpeed.Value());
}

// Turns the player between ranged and melee fighting. The flag is flipped first, and the reach and
// the icon follow from the new value: from melee, the reach goes from 0.8 to 6.4 and the icon to
// full opacity.
void MainUI::ToggleRange() {
    auto* player = playerModel_ ? static_cast<Character*>(playerModel_->Player.Get()) : nullptr;
    if (!player) return;
    player->isRange = !player->isRange;
    player->SetAttackInfo(player->isRange ? kRangedReach : kMeleeReach);
    if (engine::Node* icon = BananaButton ? BananaButton->FindChild("Banana") : nullptr)
        if (auto* img = icon->GetComponent<engine::ui::Image>()) img->color.a = player->isRange ? 1.f : kDimmed;
}

}  // namespace tarnwick
