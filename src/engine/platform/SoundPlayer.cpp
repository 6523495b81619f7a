#include "engine/platform/SoundPlayer.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <system_error>

#include "engine/assets/AssetCatalogue.h"
#include "engine/core/Log.h"
#include "engine/platform/Audio.h"

namespace engine::audio {

namespace {

constexpr int kMusicChannels = 2;  // 0 and 1: the outgoing and the incoming track
constexpr int kEffectGroup = 1;
constexpr std::size_t kRecentKept = 64;

int ToMixVolume(float v) {
    if (!(v > 0)) return 0;
    return std::min(MIX_MAX_VOLUME, static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
}

int Milliseconds(float seconds) {
    return seconds > 0 ? static_cast<int>(std::lround(seconds * 1000)) : 0;
}

}  // namespace

SoundPlayer::SoundPlayer(Engine& engine) : engine_(engine) {}

SoundPlayer::~SoundPlayer() {
    FreeAll();
}

std::filesystem::path SoundPlayer::Resolve(const std::filesystem::path& contentRoot,
                                           std::string_view address) {
    if (address.empty()) return {};
    std::filesystem::path file = contentRoot / "sounds" / std::filesystem::path(std::string(address));
    file += ".wav";
    std::error_code ec;
    return std::filesystem::is_regular_file(file, ec) ? file : std::filesystem::path{};
}

void SoundPlayer::FreeAll() {
    // Freeing halts whatever still plays the chunk; after the device closed it only frees.
    for (auto& [address, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    chunks_.clear();
    playingMusic_.clear();
}

bool SoundPlayer::Ready() {
    if (!DeviceOpen()) return false;
    if (generation_ == DeviceGeneration()) return true;
    // A device opened anew (or for the first time): chunks decoded for another one are dropped,
    // addresses already found unreadable stay silent, and the channels are laid out again.
    std::vector<std::string> unreadable;
    for (auto& [address, chunk] : chunks_)
        if (!chunk) unreadable.push_back(address);
    FreeAll();
    for (auto& a : unreadable) chunks_.emplace(std::move(a), nullptr);
    generation_ = DeviceGeneration();
    Mix_AllocateChannels(kMusicChannels + effectChannels_);
    Mix_ReserveChannels(kMusicChannels);
    Mix_GroupChannels(kMusicChannels, kMusicChannels + effectChannels_ - 1, kEffectGroup);
    if (!wantedMusic_.empty()) musicPending_ = true;
    return true;
}

void SoundPlayer::SetEffectChannels(int channels) {
    effectChannels_ = std::max(1, channels);
    if (generation_ != 0 && generation_ == DeviceGeneration() && DeviceOpen()) {
        Mix_AllocateChannels(kMusicChannels + effectChannels_);
        Mix_GroupChannels(kMusicChannels, kMusicChannels + effectChannels_ - 1, kEffectGroup);
    }
}

int SoundPlayer::EffectsPlaying() const {
    if (generation_ == 0 || generation_ != DeviceGeneration() || !DeviceOpen()) return 0;
    int n = 0;
    for (int ch = kMusicChannels; ch < kMusicChannels + effectChannels_; ++ch)
        if (Mix_Playing(ch)) ++n;
    return n;
}

Mix_Chunk* SoundPlayer::Chunk(std::string_view address) {
    std::string key(address);
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;
    const std::filesystem::path root = engine_.Assets().ContentRoot();
    const std::filesystem::path file = Resolve(root, address);
    Mix_Chunk* chunk = nullptr;
    if (file.empty())
        log::Error("sound \"" + key + "\": no file " + (root / "sounds" / (key + ".wav")).string());
    else if (!(chunk = Mix_LoadWAV(file.string().c_str())))
        log::Error("sound \"" + key + "\": cannot read " + file.string() + ": " + Mix_GetError());
    chunks_.emplace(std::move(key), chunk);
    return chunk;
}

void SoundPlayer::Preload(std::string_view address) {
    if (Ready()) Chunk(address);
}

int SoundPlayer::FreeEffectChannel() const {
    int ch = Mix_GroupAvailable(kEffectGroup);
    if (ch >= 0) return ch;
    ch = Mix_GroupOldest(kEffectGroup);
    if (ch < 0) return kMusicChannels;  // the oldest just ended: its channel is free
    Mix_HaltChannel(ch);
    return ch;
}

bool SoundPlayer::PlayEffect(std::string_view address, float volume, float minGap) {
    // An effect started under a paused switch would burst out on resume, long after its moment.
    if (Paused()) {
        ++counts_.silenced;
        return false;
    }
    if (!Ready()) {
        ++counts_.noDevice;
        return false;
    }
    const double now = engine_.GetTime().unscaledTime;
    std::string key(address);
    if (auto it = lastStart_.find(key); it != lastStart_.end() && now - it->second < minGap) {
        ++counts_.throttled;
        return false;
    }
    Mix_Chunk* chunk = Chunk(address);
    if (!chunk) {
        ++counts_.unreadable;
        return false;
    }
    const int ch = FreeEffectChannel();
    // The volume goes on the channel before the chunk, so no buffer is mixed at the old one.
    Mix_Volume(ch, ToMixVolume(volume));
    if (Mix_PlayChannel(ch, chunk, 0) < 0) {
        ++counts_.noDevice;
        return false;
    }
    lastStart_[key] = now;
    ++counts_.started;
    ++starts_[key];
    if (recent_.size() >= kRecentKept) recent_.erase(recent_.begin());
    recent_.push_back(std::move(key));
    return true;
}

int SoundPlayer::StartsOf(std::string_view address) const {
    const auto it = starts_.find(std::string(address));
    return it == starts_.end() ? 0 : it->second;
}

void SoundPlayer::PlayMusic(std::string_view address, float volume, float fadeSeconds) {
    if (address == wantedMusic_) return;
    wantedMusic_ = std::string(address);
    musicVolume_ = volume;
    musicFade_ = fadeSeconds;
    musicPending_ = true;
    // Under a paused switch the old track is not heard: it ends now rather than fading on resume.
    if (Paused() && !playingMusic_.empty() && Ready()) {
        Mix_HaltChannel(musicChannel_);
        playingMusic_.clear();
    }
    StartWantedMusic();
}

void SoundPlayer::StopMusic(float fadeSeconds) {
    PlayMusic("", musicVolume_, fadeSeconds);
}

void SoundPlayer::StartWantedMusic() {
    if (!musicPending_ || Paused() || !Ready()) return;
    musicPending_ = false;
    const int fade = Milliseconds(musicFade_);
    if (!playingMusic_.empty()) {
        if (fade > 0)
            Mix_FadeOutChannel(musicChannel_, fade);
        else
            Mix_HaltChannel(musicChannel_);
        musicChannel_ = 1 - musicChannel_;
        playingMusic_.clear();
    }
    if (wantedMusic_.empty()) return;
    Mix_Chunk* chunk = Chunk(wantedMusic_);
    if (!chunk) return;
    // A track still fading out on this channel (two switches in quick succession) ends now.
    Mix_HaltChannel(musicChannel_);
    Mix_Volume(musicChannel_, ToMixVolume(musicVolume_));
    const int r = fade > 0 ? Mix_FadeInChannel(musicChannel_, chunk, -1, fade)
                           : Mix_PlayChannel(musicChannel_, chunk, -1);
    if (r < 0) return;
    playingMusic_ = wantedMusic_;
    ++counts_.musicStarted;
}

bool SoundPlayer::MusicAudible() const {
    if (Paused() || playingMusic_.empty() || generation_ != DeviceGeneration() || !DeviceOpen()) return false;
    return Mix_Playing(musicChannel_) != 0;
}

void SoundPlayer::OnLateFrame() {
    if (musicPending_) StartWantedMusic();
}

}  // namespace engine::audio
