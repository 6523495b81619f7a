#pragma once
#include "game/sound/SoundAddresses.h"
#include "kit/Architecture.h"

namespace tarnwick {

// What the game plays and when: it listens on the bus and plays the table's sounds through the
// engine's sound player, under the sound switch.
class ISoundSystem : public kit::ISystem {
  public:
    virtual void Play(sound::Effect effect) = 0;
    virtual void PlayMusic(sound::Music music) = 0;
};

}  // namespace tarnwick
