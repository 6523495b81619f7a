/*
 * Builds the three game-type entries from the player's save and serves them to a scroll list as
 * its data source. Reload replaces the entries and has the list reload, and CellView ties a card
 * to its entry through SetData. Selection runs the other way: a card calls CellViewSelected, which
 * updates every entry, and an entry tells its card through selectedChanged.
 */
#include "game/home/GameTypeChooseController.h"

#include "engine/platform/FrameRate.h"
#include "engine/scene/Node.h"
#include "game/frame/RunEvents.h"
#include "game/home/GameTypeChooseCellView.h"
#include "game/player/IPlayerSaveModel.h"

namespace tarnwick {

namespace {

constexpr float kVerticalCell = 522;
constexpr float kHorizontalCell = 150;

std::string Progress(int unlocked) {
    return std::to_string(unlocked) + "/" + std::to_string(kGameTypeTopLevel);
}

}  // namespace

std::vector<std::shared_ptr<GameTypeChooseData>> GameTypeChooseController::Entries(
    const PlayerSave_outGame& save, const std::array<std::string, 3>& backs) {
    struct Row {
        const char* itemName;
        const char* name;
        const char* stars;
        int unlocked;
        bool open;
        const char* unlockDes;
    };
    // Each later type opens by the level reached in the one before it. Comparing with the limit
    // minus one lets the limit itself pass: with a limit of 30, level 30 opens the type and 29
    // does not.
    const Row rows[] = {
        {"gameType1", GameTypeName(0), "难度：★★", save.UnlockHardLevel_Normal, true, ""},
        {"gameType2", GameTypeName(1), "难度：★★★", save.UnlockHardLevel_Hard,
         save.UnlockHardLevel_Normal > kGameTypeUnlockLevel - 1, "到达普通30强化解锁"},
        {"gameType3", GameTypeName(2), "难度：★★★★", save.UnlockHardLevel_DLC1,
         save.UnlockHardLevel_Hard > kGameTypeUnlockLevel - 1, "到达困难30强化解锁"},
    };
    std::vector<std::shared_ptr<GameTypeChooseData>> out;
    // The id is also the list index, which a card compares with the current GameType, so the order
    // of the rows must not change.
    for (int id = 0; id < 3; ++id) {
        const Row& r = rows[id];
        auto d = std::make_shared<GameTypeChooseData>();
        d->itemName = r.itemName;
        d->gameTypeName = r.name;
        d->gameTypeID = id;
        d->hardTer = r.stars;
        d->hardlevel = Progress(r.unlocked);
        d->unlock = r.open;
        d->fullComplete = r.unlocked == kGameTypeTopLevel;
        d->unlockDes = r.unlockDes;
        d->background = backs[static_cast<std::size_t>(id)];
        out.push_back(std::move(d));
    }
    return out;
}

void GameTypeChooseController::Awake() {
    engine::platform::SetTargetFrameRate(60);
    CellViewSelected(nullptr);
}

void GameTypeChooseController::Start() {
    // The source is set before Reload, which makes the list ask for its cells.
    if (vScroller) vScroller->SetSource(this);
    engine::Node& self = GetNode();
    RegisterEvent<BackToHomeEvent>([this](BackToHomeEvent) { Reload(); }).UnRegisterWhenDestroyed(self);
    RegisterEvent<ChangeLevel>([this](ChangeLevel) { Reload(); }).UnRegisterWhenDestroyed(self);
    Reload();
}

void GameTypeChooseController::Reload() {
    playerSaveModel = GetModel<IPlayerSaveModel>();
    // Cards share ownership of their entries, so an old entry can outlive the clear below;
    // dropping its callback stops it from driving a card.
    for (auto& d : _data) d->selectedChanged = nullptr;
    _data.clear();
    if (playerSaveModel) _data = Entries(playerSaveModel->playerSave_OutGame, backs);
    if (vScroller) vScroller->ReloadData(vScroller->ScrollPosition());
}

void GameTypeChooseController::CellViewSelected(GameTypeChooseCellView* cell) {
    // Entries are matched by address, so a null cell, or a card still holding an entry from before
    // a Reload, deselects them all.
    const GameTypeChooseData* chosen = cell ? cell->_data.get() : nullptr;
    for (auto& d : _data) d->SetSelected(d.get() == chosen);
}

int GameTypeChooseController::CellCount(engine::ui::ScrollList&) {
    return static_cast<int>(_data.size());
}

float GameTypeChooseController::CellSize(engine::ui::ScrollList& list, int) {
    return list.vertical ? kVerticalCell : kHorizontalCell;
}

engine::Node* GameTypeChooseController::CellView(engine::ui::ScrollList& list, int index) {
    const auto& make = list.vertical ? verticalCard : horizontalCard;
    // Each layout recycles under its own name, so a vertical list is not handed a horizontal card.
    engine::Node* view = list.DequeueCell(list.vertical ? "vertical" : "horizontal", make);
    if (!view || index < 0 || index >= static_cast<int>(_data.size())) return view;
    if (auto* card = view->GetComponentInChildren<GameTypeChooseCellView>(true)) {
        // Must come before SetData, which may at once report the card as selected through this
        // pointer.
        card->controller = this;
        card->SetData(_data[static_cast<std::size_t>(index)], index);
    }
    return view;
}

}  // namespace tarnwick
