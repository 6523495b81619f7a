#pragma once
// Everything the game plays, in one table: the address under content/sounds, the volume it is
// played at and, for effects, the shortest gap between two starts of it.
#include <array>
#include <cstddef>
#include <string_view>

namespace tarnwick::sound {

enum class Effect : int {
    Hit,
    Crit,
    Hurt,
    SkillBlade,
    SkillArcane,
    SkillFire,
    SkillPoison,
    SkillHoly,
    SkillGuard,
    SkillDark,
    SkillSummon,
    SkillChime,
    Coin,
    LevelUp,
    PanelOpen,
    PanelClose,
    Button,
    Victory,
    Defeat,
};

struct EffectSound {
    Effect effect;
    std::string_view address;
    float volume;
    float minGap;  // real seconds
};

// In enum order. Hits come many to the second: quieter and spaced, so a brawl stays a rhythm.
inline constexpr std::array<EffectSound, 19> kEffects{{
    {Effect::Hit, "sfx/hit", 0.45f, 0.07f},
    {Effect::Crit, "sfx/crit", 0.55f, 0.06f},
    {Effect::Hurt, "sfx/hurt", 0.5f, 0.09f},
    {Effect::SkillBlade, "sfx/skill_blade", 0.6f, 0.08f},
    {Effect::SkillArcane, "sfx/skill_arcane", 0.6f, 0.08f},
    {Effect::SkillFire, "sfx/skill_fire", 0.6f, 0.08f},
    {Effect::SkillPoison, "sfx/skill_poison", 0.6f, 0.08f},
    {Effect::SkillHoly, "sfx/skill_holy", 0.6f, 0.08f},
    {Effect::SkillGuard, "sfx/skill_guard", 0.6f, 0.08f},
    {Effect::SkillDark, "sfx/skill_dark", 0.6f, 0.08f},
    {Effect::SkillSummon, "sfx/skill_summon", 0.6f, 0.08f},
    {Effect::SkillChime, "sfx/skill_chime", 0.6f, 0.08f},
    {Effect::Coin, "sfx/coin", 0.55f, 0.08f},
    {Effect::LevelUp, "sfx/level_up", 0.6f, 0.2f},
    {Effect::PanelOpen, "sfx/panel_open", 0.7f, 0.05f},
    {Effect::PanelClose, "sfx/panel_close", 0.7f, 0.05f},
    {Effect::Button, "sfx/button", 0.7f, 0.04f},
    {Effect::Victory, "sfx/victory", 0.6f, 1.f},
    {Effect::Defeat, "sfx/defeat", 0.6f, 1.f},
}};

enum class Music : int { Home, Battle };

struct MusicSound {
    Music music;
    std::string_view address;
    float volume;
};

inline constexpr std::array<MusicSound, 2> kMusic{{
    {Music::Home, "music/home", 0.7f},
    {Music::Battle, "music/battle", 0.55f},
}};

inline constexpr float kMusicFadeSeconds = 1.2f;

// No effect may be heard more than this above the quieter music, both as played (file loudness
// plus playing volume): an effect is measured by its loudest stretch, a loop by its whole length.
inline constexpr float kLoudnessMarginDb = 6.f;
inline constexpr float kEffectLoudnessStretchSeconds = 0.1f;

constexpr const EffectSound& Of(Effect e) {
    return kEffects[static_cast<std::size_t>(e)];
}
constexpr const MusicSound& Of(Music m) {
    return kMusic[static_cast<std::size_t>(m)];
}

// The cast sound of a skill, by its family: the skill table's damage colour says which, and the
// skills that call up fighters of their own sound like it.
Effect SkillEffect(int skillID, int damageSort);

}  // namespace tarnwick::sound
