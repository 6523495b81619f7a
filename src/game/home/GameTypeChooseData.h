#pragma once
#include <functional>
#include <string>

namespace tarnwick {

// The display name of a game type; empty for a number that is none.
inline const char* GameTypeName(int gameType) {
    switch (gameType) {
        case 0:
            return "普通模式";
        case 1:
            return "困难模式";
        case 2:
            return "恶兆模式";
        default:
            return "";
    }
}

// One card of the game-type list. The selection is kept here, not on the card, because the list
// recycles its cards.
class GameTypeChooseData {
  public:
    std::string itemName;
    std::string gameTypeName;
    int gameTypeID = 0;
    std::string hardTer;
    std::string hardlevel;
    std::function<void(bool)> selectedChanged;
    // The card whose handler selectedChanged is, so that only that card clears it.
    const void* selectedChangedOwner = nullptr;
    bool unlock = false;
    bool fullComplete = false;
    std::string unlockDes;
    // The address of the card's background picture in the asset catalogue.
    std::string background;

    bool Selected() const { return _selected; }
    void SetSelected(bool value) {
        if (_selected == value) return;
        _selected = value;
        if (selectedChanged) selectedChanged(value);
    }

  private:
    bool _selected = false;
};

}  // namespace tarnwick
