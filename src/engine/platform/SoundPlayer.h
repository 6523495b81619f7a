#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/Engine.h"

struct Mix_Chunk;

namespace engine::audio {

// What the player did with the requests it got; tests and the game's own checks read it.
struct SoundCounts {
    int started = 0;       // effects that began to play
    int throttled = 0;     // the same effect began less than its gap ago
    int silenced = 0;      // the sound switch is off
    int noDevice = 0;      // no audio device (not allowed, or none opens)
    int unreadable = 0;    // the file is missing or cannot be decoded
    int musicStarted = 0;  // tracks that began (a cross-fade counts the new one)
};

// Effects and looping music by address, played through the one audio switch (Audio.h). An address
// names a file under <content>/sounds without its extension ("sfx/hit" is sfx/hit.wav). The device
// opens on the first request that needs it; without one every request is refused quietly. A file
// that cannot be read logs one line, once per address, and stays silent.
//
// Music plays on two channels of its own so one track can fade out while the next fades in. Effects
// share the remaining channels; when all are busy the oldest gives way.
class SoundPlayer : public EngineModule {
  public:
    static constexpr float kDefaultGap = 0.05f;

    explicit SoundPlayer(Engine& engine);
    ~SoundPlayer() override;
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // The file an address names under a content folder; empty when there is none.
    static std::filesystem::path Resolve(const std::filesystem::path& contentRoot, std::string_view address);

    // Starts an effect at volume 0..1 unless the same address began less than minGap real seconds
    // ago (thirty hits a second are heard as a few, not as noise).
    bool PlayEffect(std::string_view address, float volume = 1, float minGap = kDefaultGap);
    // Loops a track, cross-fading from the one playing. Asking for the track already wanted does
    // nothing. With the switch off the track waits and starts when the switch comes back on.
    void PlayMusic(std::string_view address, float volume, float fadeSeconds);
    void StopMusic(float fadeSeconds);
    const std::string& WantedMusic() const { return wantedMusic_; }
    // A track is playing and the switch is on.
    bool MusicAudible() const;

    // Effects heard at once (at least 1).
    void SetEffectChannels(int channels);
    int EffectChannels() const { return effectChannels_; }
    int EffectsPlaying() const;

    // Loads an address ahead of its first use (when a device is open).
    void Preload(std::string_view address);

    const SoundCounts& Counts() const { return counts_; }
    // How often the effect at an address began to play.
    int StartsOf(std::string_view address) const;
    // The addresses of the effects started lately, oldest first (a short history for tests).
    const std::vector<std::string>& Recent() const { return recent_; }

    void OnLateFrame() override;

  private:
    bool Ready();
    Mix_Chunk* Chunk(std::string_view address);
    void FreeAll();
    void StartWantedMusic();
    int FreeEffectChannel() const;

    Engine& engine_;
    unsigned generation_ = 0;  // the device opening the channels and chunks belong to
    int effectChannels_ = 8;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;  // null: unreadable, logged once
    std::unordered_map<std::string, double> lastStart_;   // real seconds
    std::vector<std::string> recent_;
    std::unordered_map<std::string, int> starts_;
    SoundCounts counts_;

    std::string wantedMusic_;
    float musicVolume_ = 1;
    float musicFade_ = 0;
    bool musicPending_ = false;  // wanted but not started (the switch was off)
    int musicChannel_ = 0;       // which of the two music channels carries the wanted track
    std::string playingMusic_;
};

}  // namespace engine::audio
