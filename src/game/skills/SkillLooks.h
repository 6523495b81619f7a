#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Engine;
class Node;
}  // namespace engine

namespace tarnwick {

// The pictures, particles and hit feedback of the effect templates.
class SkillLooks {
  public:
    // Loads every effect sprite once, at the first dress: a game without casts (a test container,
    // content without these pictures) asks for none of them.
    explicit SkillLooks(engine::Engine& engine);

    // Dresses a freshly built template of that skill: sprite children, particle bursts, and the
    // steps of its "TriggerFeedBack" FeedbackPlayer. Safe to call before the sprites arrive:
    // instances built before then get theirs when they arrive.
    void Dress(engine::Node& root, int skillID) const;

    // Every sprite address the looks use.
    static std::vector<std::string> Addresses();

  private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace tarnwick
