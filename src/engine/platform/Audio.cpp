/*
 * Opens the SDL mixer lazily and keeps the pause switch separate from the device, so the switch
 * holds its state without one. PauseAll and ResumeAll also go through DeviceOpen, so either may
 * open the device once AllowDevice(true) has been called.
 */
#include "engine/platform/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

#include "engine/core/Log.h"

namespace engine::audio {

namespace {

enum class Device { Untried, Open, Missing };
Device device = Device::Untried;
bool paused = false;
bool allowed = false;
unsigned generation = 0;

void EnsureDevice() {
    if (device != Device::Untried || !allowed) return;
    // Set before trying, so a failed opening is not retried on each call; Shutdown sets it back to
    // Untried.
    device = Device::Missing;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::Warn(std::string("no audio: ") + SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log::Warn(std::string("no audio: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    device = Device::Open;
    ++generation;
}

}  // namespace

bool DeviceOpen() {
    EnsureDevice();
    return device == Device::Open;
}

void PauseAll() {
    paused = true;
    if (!DeviceOpen()) return;
    Mix_Pause(-1);
    Mix_PauseMusic();
}

void ResumeAll() {
    paused = false;
    if (!DeviceOpen()) return;
    Mix_Resume(-1);
    Mix_ResumeMusic();
}

bool Paused() {
    return paused;
}

void Shutdown() {
    if (device == Device::Open) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // The generation keeps its value here, so the next opening gets a number different from the
    // last.
    device = Device::Untried;
    paused = false;
    allowed = false;
}

void AllowDevice(bool allow) {
    allowed = allow;
}

bool DeviceAllowed() {
    return allowed;
}

unsigned DeviceGeneration() {
    return generation;
}

}  // namespace engine::audio
