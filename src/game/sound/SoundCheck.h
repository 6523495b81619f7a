#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace engine::audio {
struct Wave;
}

namespace tarnwick::sound {

// How loud a sound is heard, in dB of full scale: the file's loudness plus its playing volume.
float EffectPlayedDb(const engine::audio::Wave& wave, float volume);
float MusicPlayedDb(const engine::audio::Wave& wave, float volume);

// Every address of the sound table names a readable 16-bit WAV under contentRoot/sounds, and no
// effect is heard more than the margin above the quieter music. One line per problem.
std::vector<std::string> CheckSoundFiles(const std::filesystem::path& contentRoot);

}  // namespace tarnwick::sound
