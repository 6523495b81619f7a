#pragma once
#include <cstdint>
#include <limits>
#include <map>
#include <memory>

#include "game/sound/ISoundSystem.h"

namespace engine::audio {
class SoundPlayer;
}
namespace engine::ui {
class UIModule;
}

namespace tarnwick {

class IDataModel;
class IPlayerModel;

class SoundSystem : public ISoundSystem {
  public:
    ~SoundSystem() override;
    void Play(sound::Effect effect) override;
    void PlayMusic(sound::Music music) override;

  protected:
    void OnInit() override;

  private:
    // The running scene's player; none without a scene.
    engine::audio::SoundPlayer* Player() const;
    // Button presses are heard through the scene's pointer module, hooked once per module.
    void HookButtons();
    std::uint64_t FrameNow() const;
    void OnSkillsChanged();
    void OnCast(int skillID);

    IPlayerModel* playerModel_ = nullptr;
    IDataModel* dataModel_ = nullptr;
    engine::ui::UIModule* hooked_ = nullptr;
    // Handed to the button hook, which outlives this system when a test rebuilds the container.
    std::shared_ptr<SoundSystem*> self_ = std::make_shared<SoundSystem*>(this);
    bool critPending_ = false;  // the hit that follows a crit is the same blow
    int gold_ = 0;
    static constexpr std::uint64_t kNoFrame = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t restoreFrame_ = kNoFrame;  // the frame a continued run restored itself in
    std::map<int, int> levels_;              // skill ID -> level last seen, for hearing a level-up
};

}  // namespace tarnwick
