#include "game/home/GameTypeChooseCellView.h"

#include "engine/assets/AssetCatalogue.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/RunEvents.h"
#include "game/home/GameTypeChooseController.h"
#include "game/home/GameTypeChooseData.h"
#include "game/run/IProcessSystem.h"

namespace tarnwick {

void GameTypeChooseCellView::SetData(std::shared_ptr<GameTypeChooseData> data, int index) {
    processSystem = GetSystem<IProcessSystem>();
    // A recycled card lets go of its old entry, unless another card has taken that entry since.
    if (_data && _data->selectedChangedOwner == this) {
        _data->selectedChanged = nullptr;
        _data->selectedChangedOwner = nullptr;
    }
    DataIndex = index;
    // The entry is stored before the card reports itself selected, so the report selects this
    // entry and not the one the card showed before.
    _data = std::move(data);
    if (!_data) return;
    if (processSystem && processSystem->GameType == index && controller) controller->CellViewSelected(this);

    ShowBackground(_data->background);
    if (gameTypeName) gameTypeName->SetText(_data->gameTypeName);
    if (des) des->SetText(_data->hardTer + "\n" + _data->hardlevel);
    if (unlockDes) unlockDes->SetText(_data->unlockDes);
    gameTypeID = _data->gameTypeID;
    unlock = _data->unlock;
    if (FullComplete) FullComplete->SetActive(_data->fullComplete);
    if (LockPanel) LockPanel->SetActive(!_data->unlock);

    engine::Weak<engine::Component> alive(this);
    _data->selectedChanged = [alive, this](bool selected) {
        if (alive) ShowSelected(selected);
    };
    _data->selectedChangedOwner = this;
    ShowSelected(_data->Selected());
}

void GameTypeChooseCellView::OnSelected() {
    if (controller) controller->CellViewSelected(this);
    if (unlock) SendEvent(ChangeBackground{gameTypeID});
}

void GameTypeChooseCellView::ShowSelected(bool selected) {
    if (selectionPanel) selectionPanel->SetActive(selected);
}

void GameTypeChooseCellView::ShowBackground(const std::string& address) {
    if (!backImage || address.empty()) return;
    engine::Engine* engine = GetNode().GetEngine();
    if (!engine) return;
    // Only the last asked-for picture lands: a recycled card may be asked again before it loads.
    const int request = ++backRequest_;
    engine::Weak<engine::Component> alive(this);
    engine->Assets().Load<engine::render::Sprite>(
        address, [alive, this, request](std::shared_ptr<engine::render::Sprite> s) {
            if (alive && s && request == backRequest_ && backImage) backImage->sprite = std::move(s);
        });
}

}  // namespace tarnwick
