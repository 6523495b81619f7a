#pragma once

namespace engine {
class Node;
}

namespace tarnwick {

// The home screen's "战绩" button and the history board it opens ("Canvas/Home/HistoryPanel").
void BuildHistory(engine::Node& home);

}  // namespace tarnwick
