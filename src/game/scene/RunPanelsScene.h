#pragma once

namespace engine {
class Node;
}

namespace tarnwick {

// The run's end, settings, statistics and stats panels under the in-run layer ("WinGame",
// "LoseGame", "EndGame", "SettingPanel", "BattleDataPanel", "MovePanel/PropPanel"), each inactive
// until opened, and the counters, pause button and level title on "Top Panel".
void BuildRunPanels(engine::Node& game);

}  // namespace tarnwick
