#pragma once
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Engine;
}

namespace tarnwick::app {

// A skill at a level, as given on the command line ("7:3").
using SkillAtLevel = std::pair<int, int>;
// Parses "ID:LEVEL[,ID:LEVEL...]"; false with a message naming the bad entry.
bool ParseSkillList(const std::string& text, std::vector<SkillAtLevel>& out, std::string& error);

// For looking at the fighters and trying skills: once a run is in progress, gives the player the
// asked skills, starts a battle as a battle step does (BattleStartEvent) with two enemies and a boss
// of the first level, and keeps enemies coming: whenever fewer than three stand, one more walks in.
// With skills, automatic casting is on and every slot is pressed through its button whenever it can
// be. Call After(engine) after every frame and Finish(engine) once at the end.
class BattlePreview {
  public:
    BattlePreview(bool enabled, std::vector<SkillAtLevel> skills)
        : enabled_(enabled), skills_(std::move(skills)) {}
    void After(engine::Engine& engine);
    // One line each, tab-separated: damage dealt to others by source label, damage the player took
    // by attacker, and every pooled template with its live instances.
    void Finish(engine::Engine& engine) const;

  private:
    void Begin();
    void KeepEnemiesComing(engine::Engine& engine);
    void PressSlots(engine::Engine& engine);

    bool enabled_;
    std::vector<SkillAtLevel> skills_;
    bool begun_ = false;
    int framesInRun_ = 0;
    int sinceLastEnemy_ = 0;
    int enemyType_ = 0;
    int grade_ = 1;
};

}  // namespace tarnwick::app
