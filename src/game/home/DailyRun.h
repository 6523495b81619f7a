#pragma once
#include <functional>
#include <vector>

#include "game/frame/IControllerExtension.h"

namespace engine::ui {
class Text;
}

namespace tarnwick {

struct PlayerSave_outGame;
class GameTypeData;

struct DailyDraw {
    int gameType = 0;
    int difficulty = 0;
    bool operator==(const DailyDraw&) const = default;
};

// The highest difficulty the player may choose in each game type (index = game type), or -1 for a
// type still locked.
std::vector<int> DailyChoices(const PlayerSave_outGame& profile, const GameTypeData* types);

// The day's game type and difficulty, drawn by a generator seeded with the date (YYYYMMDD) among
// the choices; plain integer arithmetic, so every machine draws the same from the same choices.
DailyDraw DrawDaily(int yyyymmdd, const std::vector<int>& choices);

// The home screen's "每日挑战" button. It starts the day's run with its seed, game type and
// difficulty, and gives the home screen back the game type and difficulty it had chosen once the
// daily run is over or left; that choice is kept in the store while the daily run is open, so a
// daily run continued after a relaunch still gives it back.
class DailyRunButton : public IControllerExtension {
  public:
    // Today as YYYYMMDD; local time unless a test sets its own day.
    std::function<int()> today;
    engine::ui::Text* typeText = nullptr;

    void Start() override;
    void OnEnable() override;
    void Press();
    // Shows today's game type on the button.
    void Refresh();
    DailyDraw Today() const;

  private:
    void GiveBackHomeChoice();
    void ForgetHomeChoice();
    bool started_ = false;
    bool runEnded_ = false;
};

}  // namespace tarnwick
