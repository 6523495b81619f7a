/*
 * Gives skill effects their visible side: a table maps skill IDs to pictures, particle bursts and
 * screen feedback, and dressing an effect's node tree adds the matching child nodes, components
 * and feedback steps. The added components then work by themselves: enabling the effect restarts
 * its motions and trails and may play its feedback. Sprites are requested together on the first
 * dressing that has a look; a drawable made before its sprite arrives waits in a slot kept by
 * address. Shared bursts and lingering pictures hang on a separate stage node, so they outlast the
 * effect that played them.
 */
#include "game/skills/SkillLooks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/assets/AssetCatalogue.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/FeedbackPlayer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Weak.h"
#include "game/data/RuleIds.h"

namespace tarnwick {

namespace {

using engine::Color;
using engine::Vec2;
using engine::render::FeedbackPlayer;
using engine::render::ParticleBurst;
using engine::render::SpriteRenderer;
using Step = FeedbackPlayer::Step;

// Fighters' parts draw at 9 to 14 and their bars at 18 and 19: auras sit just above the parts,
// shots above the bars (a fireball passing a health bar stays in front), particles above both.
constexpr int kGroundOrder = 8;
constexpr int kAuraOrder = 16;
constexpr int kShotOrder = 24;
constexpr int kParticleOrder = 45;
// An effect that stays with its caster sits at the caster's feet; auras centre on its middle.
constexpr float kMiddle = 0.7f;
constexpr float kPi = 3.14159265f;
// A trail that jumps further than this in one frame was moved, not flown: it starts again there.
constexpr float kTrailJump = 2.f;

// Particle looks, played at a point. They live on a node of their own outside the effects, so a
// burst keeps flying after the effect that played it has gone back to its pool.
enum class Burst : std::uint8_t {
    Arcane,
    Blade,
    Spirit,
    SpiritTrail,
    Gold,
    Upgrade,
    Heal,
    Fire,
    Ember,
    Poison,
    Summon,
    Mana,
    PrismRed,
    PrismGreen,
    PrismBlue,
    Wind,
    Leaf,
    Force,
    Time,
    Stone,
    Bubble,
    Sword,
    SwordTrail,
    Rage,
    Star,
    StarTrail,
    Smoke,
    PoisonCloud,
    Void,
    VoidTrail,
    Blood,
    DarkFlame,
    OrbitTrail,
    Moon,
    // Not a look: it sizes the array of shared burst nodes and ends the loop that collects
    // addresses. A new burst goes above it and needs its own case in StyleOf, or it gets the empty
    // style with no sprite and no particles.
    Count,
};

// Settings of one particle look, copied onto a ParticleBurst by Configure, which adds the fixed
// upward direction and the common draw order. Every end colour in StyleOf has alpha 0, so
// particles fade out rather than vanish.
struct BurstStyle {
    const char* name;
    const char* sprite;
    int count;
    float speedMin, speedMax, lifetime, gravity, size, spread;
    Color start, end;
};

// White at alpha 0. The leaf and stone bursts start white and end here, so only their alpha
// changes over a particle's life and no tint comes in.
constexpr Color kFade{1, 1, 1, 0};

// These addresses are also the slot keys, so bursts that name the same constant share one request
// and one sprite.
constexpr const char* kStar = "fx/skill_spark_star";
constexpr const char* kEmber = "fx/skill_spark_ember";
constexpr const char* kCross = "fx/skill_spark_cross";
constexpr const char* kBubble = "fx/skill_spark_bubble";
constexpr const char* kDrop = "fx/skill_spark_drop";
constexpr const char* kSwirl = "fx/skill_spark_swirl";
constexpr const char* kLeaf = "fx/skill_spark_leaf";
constexpr const char* kChip = "fx/skill_spark_chip";
constexpr const char* kPuff = "fx/skill_spark_puff";

// The return list fills BurstStyle by position, so the parameters, this list and the fields must
// keep one order. Swapping two floats, such as lifetime and gravity, would still compile.
BurstStyle Make(const char* name, const char* sprite, int count, float speedMin, float speedMax,
                float lifetime, float gravity, float size, float spread, Color start, Color end) {
    return {name, sprite, count, speedMin, speedMax, lifetime, gravity, size, spread, start, end};
}

// Name, particle, count, speed range, lifetime, gravity, size, spread around straight up, colours.
BurstStyle StyleOf(Burst b) {
    // They are played at a fighter's feet: bursts on a fighter rise through it, hits splash upwards.
    switch (b) {
        case Burst::Arcane:
            return Make("arcane", kStar, 16, 1.8f, 3.2f, 0.8f, -1.5f, 0.24f, 140, {0.75f, 0.75f, 1, 1},
                        {0.45f, 0.4f, 1, 0});
        case Burst::Blade:
            return Make("blade", kEmber, 14, 2, 3.8f, 0.6f, -3, 0.22f, 120, {1, 0.45f, 0.3f, 1},
                        {0.85f, 0.1f, 0.1f, 0});
        case Burst::Spirit:
            return Make("spirit", kStar, 14, 2, 4, 0.5f, -2, 0.24f, 220, {0.75f, 0.95f, 1, 1},
                        {0.35f, 0.65f, 1, 0});
        // The trail styles have a count of 1 and a spread of 360. LookTrail states the number
        // itself at each point it emits from, and a full spread leaves no preferred direction
        // behind a flying picture.
        case Burst::SpiritTrail:
            return Make("spirit trail", kStar, 1, 0.1f, 0.4f, 0.35f, 0.5f, 0.14f, 360, {0.7f, 0.95f, 1, 0.9f},
                        {0.4f, 0.6f, 1, 0});
        case Burst::Gold:
            return Make("gold", kStar, 10, 1.8f, 3.4f, 0.6f, -2, 0.34f, 160, {1, 0.95f, 0.6f, 1},
                        {1, 0.75f, 0.2f, 0});
        case Burst::Upgrade:
            return Make("upgrade", kStar, 18, 2.5f, 4.5f, 0.9f, -1, 0.22f, 40, {1, 1, 0.8f, 1},
                        {1, 0.8f, 0.3f, 0});
        case Burst::Heal:
            return Make("heal", kCross, 14, 1.6f, 3, 1, -1, 0.28f, 100, {0.6f, 1, 0.6f, 1},
                        {0.3f, 0.9f, 0.35f, 0});
        case Burst::Fire:
            return Make("fire", kEmber, 20, 2, 4.5f, 0.6f, 1.5f, 0.3f, 220, {1, 0.9f, 0.4f, 1},
                        {1, 0.3f, 0.05f, 0});
        case Burst::Ember:
            return Make("ember", kEmber, 1, 0.2f, 0.6f, 0.35f, 1.5f, 0.2f, 360, {1, 0.85f, 0.35f, 1},
                        {0.9f, 0.25f, 0.05f, 0});
        case Burst::Poison:
            return Make("poison", kBubble, 14, 1.2f, 2.6f, 0.9f, -0.5f, 0.22f, 150, {0.7f, 1, 0.35f, 0.95f},
                        {0.35f, 0.75f, 0.1f, 0});
        case Burst::Summon:
            return Make("summon", kStar, 20, 1.5f, 3.5f, 1, 0.5f, 0.22f, 60, {0.7f, 1, 0.9f, 1},
                        {0.2f, 0.85f, 0.65f, 0});
        case Burst::Mana:
            return Make("mana", kDrop, 14, 1.8f, 3.2f, 0.9f, -2, 0.26f, 110, {0.6f, 0.8f, 1, 1},
                        {0.25f, 0.45f, 1, 0});
        // Skill 10 plays the three prism bursts together, so their 8 particles each add up to 24.
        case Burst::PrismRed:
            return Make("prism red", kStar, 8, 2, 3.8f, 0.8f, -1.5f, 0.26f, 150, {1, 0.5f, 0.5f, 1},
                        {1, 0.8f, 0.3f, 0});
        case Burst::PrismGreen:
            return Make("prism green", kStar, 8, 2, 3.8f, 0.8f, -1.5f, 0.26f, 150, {0.5f, 1, 0.55f, 1},
                        {0.4f, 1, 0.9f, 0});
        case Burst::PrismBlue:
            return Make("prism blue", kStar, 8, 2, 3.8f, 0.8f, -1.5f, 0.26f, 150, {0.55f, 0.65f, 1, 1},
                        {0.9f, 0.5f, 1, 0});
        case Burst::Wind:
            return Make("wind", kSwirl, 12, 2.2f, 3.8f, 0.7f, -1, 0.3f, 160, {0.9f, 1, 1, 0.9f},
                        {0.7f, 0.95f, 1, 0});
        case Burst::Leaf:
            return Make("leaf", kLeaf, 8, 2, 3.5f, 0.9f, -3, 0.24f, 160, Color::White(), kFade);
        case Burst::Force:
            return Make("force", kStar, 22, 3, 5.5f, 0.45f, 0, 0.2f, 200, {0.95f, 0.9f, 1, 1},
                        {0.65f, 0.45f, 1, 0});
        case Burst::Time:
            return Make("time", kStar, 16, 1.6f, 3, 0.9f, -1, 0.24f, 140, {0.65f, 0.9f, 1, 1},
                        {0.9f, 0.7f, 1, 0});
        case Burst::Stone:
            return Make("stone", kChip, 12, 2, 3.5f, 0.7f, -8, 0.2f, 120, Color::White(), kFade);
        case Burst::Bubble:
            return Make("bubble", kBubble, 12, 1.2f, 2.4f, 1, 0, 0.26f, 140, {0.8f, 0.95f, 1, 0.95f},
                        {0.55f, 0.85f, 1, 0});
        case Burst::Sword:
            return Make("sword", kStar, 12, 2.5f, 4.5f, 0.4f, -3, 0.22f, 220, {0.9f, 0.97f, 1, 1},
                        {0.5f, 0.8f, 1, 0});
        case Burst::SwordTrail:
            return Make("sword trail", kStar, 1, 0.1f, 0.3f, 0.25f, 0, 0.14f, 360, {0.85f, 0.95f, 1, 0.8f},
                        {0.5f, 0.8f, 1, 0});
        case Burst::Rage:
            return Make("rage", kEmber, 20, 2, 3.8f, 0.8f, 0.5f, 0.28f, 110, {1, 0.45f, 0.25f, 1},
                        {0.75f, 0.05f, 0.05f, 0});
        case Burst::Star:
            return Make("star", kStar, 14, 2, 4, 0.55f, -3, 0.26f, 220, {1, 0.97f, 0.7f, 1},
                        {1, 0.85f, 0.3f, 0});
        case Burst::StarTrail:
            return Make("star trail", kStar, 1, 0.1f, 0.4f, 0.4f, -0.5f, 0.14f, 360, {1, 0.95f, 0.6f, 0.9f},
                        {1, 0.8f, 0.3f, 0});
        // Puffs that stay a moment where a short-lived area was: the blast's smoke, the cloud's haze.
        case Burst::Smoke:
            return Make("smoke", kPuff, 8, 0.5f, 1.5f, 0.9f, 0.8f, 0.7f, 200, {1, 0.6f, 0.25f, 0.9f},
                        {0.3f, 0.25f, 0.25f, 0});
        case Burst::PoisonCloud:
            return Make("poison cloud", kPuff, 10, 0.3f, 1, 1.4f, 0.2f, 0.85f, 180,
                        {0.65f, 0.95f, 0.3f, 0.8f}, {0.3f, 0.6f, 0.1f, 0});
        case Burst::Void:
            return Make("void", kSwirl, 16, 1.6f, 3.2f, 0.8f, -1, 0.28f, 160, {0.75f, 0.45f, 1, 1},
                        {0.2f, 0.05f, 0.35f, 0});
        case Burst::VoidTrail:
            return Make("void trail", kSwirl, 1, 0.1f, 0.5f, 0.45f, -1, 0.22f, 360, {0.7f, 0.4f, 1, 0.9f},
                        {0.2f, 0.05f, 0.35f, 0});
        case Burst::Blood:
            return Make("blood", kDrop, 14, 1.8f, 3.4f, 0.7f, 4, 0.22f, 150, {1, 0.3f, 0.4f, 1},
                        {0.5f, 0, 0.1f, 0});
        case Burst::DarkFlame:
            return Make("dark flame", kEmber, 16, 1.6f, 3.6f, 0.7f, -2, 0.28f, 100, {0.9f, 0.6f, 1, 1},
                        {0.35f, 0.05f, 0.6f, 0});
        case Burst::OrbitTrail:
            return Make("orbit trail", kStar, 1, 0.1f, 0.3f, 0.3f, 0, 0.16f, 360, {0.7f, 1, 1, 0.9f},
                        {0.8f, 0.4f, 1, 0});
        case Burst::Moon:
            return Make("moon", kStar, 12, 1.8f, 3.6f, 0.5f, -2, 0.22f, 200, {0.95f, 0.97f, 1, 1},
                        {0.6f, 0.7f, 1, 0});
        case Burst::Count:
            break;
    }
    // Reached for Count and for a value without a case. The null sprite makes Addresses skip it
    // and Configure leave the burst without a picture.
    return Make("none", nullptr, 0, 0, 0, 0, 0, 0, 0, kFade, kFade);
}

// Where a picture sits on the node it is put under.
enum class Place : std::uint8_t {
    Origin,   // the node itself: a hand, a flask that spins about itself
    Trigger,  // the centre of the node's trigger area: what a shot hits with
    Middle,   // a fighter's middle, for looks that stay at the caster's feet
    Ground,   // flat on the ground under the caster
};

// Show adds a LookMotion for every value but None. The picture's rate is degrees a second for Spin
// and a time in seconds for Pulse, Pop and Ring; Upright does not read it.
enum class Motion : std::uint8_t {
    None,
    Spin,     // turns at rate degrees a second
    Pulse,    // breathes once every rate seconds
    Pop,      // grows out over rate seconds, then keeps its size
    Ring,     // grows and fades out over rate seconds, shown once per cast
    Upright,  // stays level and above the node however the node turns
};

// One sprite of a look as plain data, from which Dress makes a node. The methods return a changed
// copy and leave the original alone; each sets different fields, so the order in a chain does not
// matter.
struct Picture {
    const char* under = nullptr;  // nullptr: the root; "Fire *": every child named "Fire <n>"
    const char* address = nullptr;
    Vec2 size;  // units; fitted: a factor of the node's trigger area
    Place place = Place::Origin;
    int order = kShotOrder;
    Motion motion = Motion::None;
    float rate = 0;
    // The upper limit of the opacity, since a motion multiplies its own factor in: 0.9 under
    // Pulse, whose factor runs from 0.7 to 1, swings between 0.63 and 0.9.
    float alpha = 1;
    std::optional<Burst> trail;
    bool fitted = false;
    Vec2 shift;  // from where the place puts it
    // Shown once per cast beside the effects rather than on one, so that it plays to its end even
    // when the effect goes back to its pool at once.
    bool lingering = false;

    Picture Moving(Motion m, float r) const {
        Picture p = *this;
        p.motion = m;
        p.rate = r;
        return p;
    }
    Picture Faded(float a) const {
        Picture p = *this;
        p.alpha = a;
        return p;
    }
    Picture Trailing(Burst b) const {
        Picture p = *this;
        p.trail = b;
        return p;
    }
    Picture Fitted() const {
        Picture p = *this;
        p.fitted = true;
        return p;
    }
    Picture Shifted(Vec2 by) const {
        Picture p = *this;
        p.shift = by;
        return p;
    }
    Picture Lingering() const {
        Picture p = *this;
        p.lingering = true;
        return p;
    }
};

// The place does not choose the draw order: an aura or ground picture has to pass its own, or it
// is drawn among the shots.
Picture Pic(const char* address, Vec2 size, Place place, int order = kShotOrder,
            const char* under = nullptr) {
    Picture p;
    p.under = under;
    p.address = address;
    p.size = size;
    p.place = place;
    p.order = order;
    return p;
}

// The amount goes unchanged into the Particles step; a burst listed without one plays at 1.
struct Played {
    Burst burst;
    float amount = 1;
};

// A look with neither pictures nor bursts counts as no look: Dress returns at once, so a shake, a
// flash or an own burst needs at least one of the two beside it.
struct Look {
    std::vector<Picture> pictures;
    std::vector<Played> bursts;
    float shake = 0;
    Color flash = Color::Clear();
    bool swell = false;  // the root's pictures swell whenever the feedback plays
    // The rules play no feedback for the cast itself: the effect plays it where it appears.
    bool onCast = false;
    // A burst of the effect's own at its first picture, for rules that restart it.
    std::optional<Burst> own;

    Look Swelling() const {
        Look l = *this;
        l.swell = true;
        return l;
    }
    Look Shaking(float amount) const {
        Look l = *this;
        l.shake = amount;
        return l;
    }
    Look Flashing(Color c) const {
        Look l = *this;
        l.flash = c;
        return l;
    }
    Look OnCast() const {
        Look l = *this;
        l.onCast = true;
        return l;
    }
    Look Owning(Burst b) const {
        Look l = *this;
        l.own = b;
        return l;
    }
};

Look Of(std::vector<Picture> pictures, std::vector<Played> bursts) {
    Look l;
    l.pictures = std::move(pictures);
    l.bursts = std::move(bursts);
    return l;
}

// Builds the look afresh at each call. Dress and Addresses both read this table, so a picture
// added here is also requested, provided its skill ID lies in SkillIdRanges. An ID without a case,
// such as 2011, gets the empty look and its effect stays undressed.
Look LookOf(int skillID) {
    using enum Place;
    using enum Motion;
    switch (skillID) {
        case 0:
            return Of({Pic("fx/skill_arcane_orb", {0.42f, 0.42f}, Origin).Moving(Pulse, 0.8f)},
                      {{Burst::Arcane}})
                .Swelling()
                .OnCast();
        case 1:
            return Of({Pic("fx/skill_blade_glow", {0.45f, 0.9f}, Origin).Moving(Pulse, 0.5f).Faded(0.9f)},
                      {{Burst::Blade}})
                .Swelling()
                .OnCast();
        // One wisp goes under each direct child whose name starts with "Fire ", each with its own
        // pulse and trail. The root carries no picture here, so a swell would find nothing to act
        // on.
        case 2:
            return Of({Pic("fx/skill_spirit_wisp", {0.44f, 0.44f}, Trigger, kShotOrder, "Fire *")
                           .Moving(Pulse, 0.4f)
                           .Trailing(Burst::SpiritTrail)},
                      {{Burst::Spirit}});
        case 3:
            return Of({}, {{Burst::Gold}, {Burst::Blade, 0.8f}}).OnCast();
        case 4:
            return Of({}, {{Burst::Upgrade}}).OnCast();
        case 5:
        case 16:
            return Of({}, {{Burst::Heal}});
        // The ball hangs on the root, the explosion on the FireballArea child, stretched to that
        // child's trigger area. Pop reaches full size after 0.06 seconds and then holds it, so the
        // picture keeps matching the area for as long as the child stays active.
        case 6:
            return Of({Pic("fx/skill_fireball", {0.8f, 0.52f}, Trigger)
                           .Trailing(Burst::Ember)
                           .Shifted({-0.16f, 0}),
                       Pic("fx/skill_fire_explosion", {1, 1}, Trigger, kShotOrder, "FireballArea")
                           .Moving(Pop, 0.06f)
                           .Fitted()},
                      {{Burst::Fire}, {Burst::Smoke}})
                .Shaking(0.05f);
        // Upright cancels the turn the cloud would inherit from the nodes above it. The factors
        // make the haze larger than the area that poisons: a trigger area of 2 by 2 units gets a
        // picture of 2.2 by 2.6.
        case 7:
            return Of({Pic("fx/skill_poison_flask", {0.36f, 0.46f}, Origin),
                       Pic("fx/skill_poison_cloud", {1.1f, 1.3f}, Trigger, kAuraOrder, "PosionArea")
                           .Moving(Upright, 0)
                           .Faded(0.9f)
                           .Fitted()},
                      {{Burst::Poison}, {Burst::PoisonCloud}});
        // Lingering puts the circle on the shared stage, so its ring of 1.2 seconds finishes even
        // when the effect is recycled right after the cast. Skill 2009 uses the same sprite on the
        // effect itself, where the ring ends with the effect.
        case 8:
            return Of({Pic("fx/skill_summon_circle", {1.8f, 0.6f}, Ground, kGroundOrder)
                           .Moving(Ring, 1.2f)
                           .Lingering()},
                      {{Burst::Summon}})
                .OnCast();
        case 9:
            return Of({}, {{Burst::Mana}});
        case 10:
            return Of({}, {{Burst::PrismRed}, {Burst::PrismGreen}, {Burst::PrismBlue}}).OnCast();
        case 11:
            return Of({}, {{Burst::Wind}, {Burst::Leaf}});
        // A fitted ring with factor 1 grows from 35 percent of the trigger area to exactly its
        // size. With a rate of 1 it starts to fade after half a second and is invisible after one.
        case 12:
            return Of({Pic("fx/skill_force_ring", {1, 1}, Trigger, kAuraOrder).Moving(Ring, 1).Fitted()},
                      {{Burst::Force}})
                .Shaking(0.06f)
                .Flashing({0.85f, 0.78f, 1, 0.18f})
                .OnCast();
        case 13:
            return Of({}, {{Burst::Gold, 1.3f}});
        // At -900 degrees a second the picture makes two and a half turns, against the direction
        // of skill 17's star. The trail measures the distance its node has moved, so turning on
        // the spot leaves no leaves; only flight does.
        case 14:
            return Of({Pic("fx/skill_whirlwind", {1, 1}, Trigger)
                           .Moving(Spin, -900)
                           .Faded(0.95f)
                           .Trailing(Burst::Leaf)},
                      {{Burst::Wind}});
        case 15:
            return Of({Pic("fx/skill_poison_aura", {1.7f, 1.6f}, Middle, kAuraOrder)
                           .Moving(Pulse, 1.4f)
                           .Faded(0.9f)},
                      {{Burst::Poison, 0.6f}})
                .Swelling()
                .OnCast();
        case 17:
            return Of(
                {Pic("fx/skill_star", {0.56f, 0.56f}, Trigger).Moving(Spin, 360).Trailing(Burst::StarTrail)},
                {{Burst::Star}});
        case 18:
            return Of(
                {Pic("fx/skill_clock", {1.3f, 1.3f}, Middle, kAuraOrder).Moving(Ring, 0.9f).Faded(0.9f)},
                {{Burst::Time}});
        case 19:
            return Of({Pic("fx/skill_stone_skin", {1.35f, 1.65f}, Middle, kAuraOrder)
                           .Moving(Pulse, 2)
                           .Faded(0.85f)},
                      {{Burst::Stone}})
                .Swelling()
                .OnCast();
        case 20:
            // It follows the caster's shield, in the right hand: the bubble centres on the body.
            return Of({Pic("fx/skill_bubble", {1.6f, 1.6f}, Origin, kAuraOrder)
                           .Shifted({-0.2f, 0.27f})
                           .Moving(Pulse, 1.6f)
                           .Faded(0.9f)},
                      {{Burst::Bubble}})
                .Swelling()
                .OnCast()
                .Owning(Burst::Bubble);
        case 21:
            return Of({Pic("fx/skill_sword_wave", {0.62f, 1.3f}, Trigger).Trailing(Burst::SwordTrail)},
                      {{Burst::Sword}});
        case 22:
            return Of({Pic("fx/skill_rage_aura", {1.6f, 1.8f}, Middle, kAuraOrder)
                           .Moving(Pulse, 0.6f)
                           .Faded(0.9f)},
                      {{Burst::Rage}})
                .Swelling()
                .Flashing({1, 0.2f, 0.1f, 0.12f})
                .OnCast();
        // Skills 23 to 45. Most of their rules play no feedback of their own: the look plays at
        // the cast. Those that hit with feedback (detonation, execution, torment, the fields,
        // the strike) also play it on what they hit.
        case 23:
            return Of({Pic("fx/skill_giant_aura", {1.7f, 2.1f}, Middle, kAuraOrder).Moving(Pulse, 1.2f).Faded(0.9f)},
                      {{Burst::Gold}, {Burst::Stone}})
                .Swelling()
                .OnCast();
        case 24:
            return Of({Pic("fx/skill_mana_surge", {1.6f, 1.8f}, Middle, kAuraOrder).Moving(Pulse, 0.7f).Faded(0.9f)},
                      {{Burst::Mana}})
                .OnCast();
        case 25:
            return Of({}, {{Burst::Sword}, {Burst::Blade, 0.6f}}).OnCast();
        case 26:
            return Of({Pic("fx/skill_cleave_arc", {1, 1}, Trigger).Moving(Ring, 0.25f).Fitted()}, {{Burst::Blade}})
                .OnCast();
        case 27:
            return Of({}, {{Burst::Mana}}).OnCast();
        case 28:
            return Of({}, {{Burst::Mana}, {Burst::Time, 0.6f}}).OnCast();
        case 29:
            return Of({Pic("fx/skill_mana_blast", {2.6f, 2.6f}, Middle, kAuraOrder).Moving(Pulse, 0.5f).Faded(0.9f)},
                      {{Burst::Arcane}})
                .OnCast();
        // The shift of 1 is half the height of 2, so a sprite drawn around its centre stands with
        // its lower edge at the node.
        case 30:
            return Of({Pic("fx/skill_void_wall", {0.9f, 2}, Origin).Shifted({0, 1}).Trailing(Burst::VoidTrail)},
                      {{Burst::Void}})
                .OnCast();
        case 31:
        case 36:
            return Of({}, {{Burst::Blood}, {Burst::Rage, 0.6f}}).OnCast();
        case 32:
            return Of({Pic("fx/skill_toxic_burst", {1, 1}, Trigger, kAuraOrder).Moving(Ring, 0.6f).Fitted()},
                      {{Burst::Poison}});
        case 33:
            return Of({Pic("fx/skill_execution_mark", {1, 1}, Trigger, kAuraOrder).Moving(Ring, 0.8f).Fitted()},
                      {{Burst::Poison}, {Burst::Blood, 0.6f}});
        case 34:
            return Of({Pic("fx/skill_thorn_armor", {1.6f, 1.9f}, Middle, kAuraOrder).Moving(Pulse, 1.5f).Faded(0.9f)},
                      {{Burst::Stone}})
                .Swelling()
                .OnCast();
        case 35:
            return Of({Pic("fx/skill_holy_shield", {1.8f, 2}, Middle, kAuraOrder).Moving(Pulse, 0.9f).Faded(0.9f)},
                      {{Burst::Heal}, {Burst::Gold, 0.6f}})
                .Swelling()
                .OnCast();
        case 37:
            return Of({Pic("fx/skill_torment_hook", {0.5f, 0.5f}, Trigger).Moving(Spin, 540).Trailing(Burst::Blood)},
                      {{Burst::Blood}});
        case 38:
        case 39:
            return Of({}, {{Burst::Time}}).OnCast();
        case 40:
            return Of({Pic("fx/skill_dark_ritual", {5.2f, 1.1f}, Ground, kGroundOrder).Moving(Pulse, 2)},
                      {{Burst::Blood}, {Burst::Void, 0.5f}});
        case 41:
            return Of({Pic("fx/skill_mana_barrier", {1.6f, 2}, Middle, kAuraOrder).Moving(Pulse, 1.2f).Faded(0.85f)},
                      {{Burst::Mana}})
                .OnCast();
        // The size is a factor here but the shift is still in units. On a trigger area of 4 by 2
        // the field is drawn 4 by 1.2, and its centre lies 0.25 below the area's centre whatever
        // the area's size.
        case 42:
            return Of({Pic("fx/skill_dark_flame_field", {1, 0.6f}, Trigger, kGroundOrder)
                           .Shifted({0, -0.25f})
                           .Moving(Pulse, 0.8f)
                           .Faded(0.8f)
                           .Fitted()},
                      {{Burst::DarkFlame}});
        // Spin turns each body about its own centre, 1.5 units from its "Orbit" node. It does not
        // carry the body around; that takes a turn of the node above, which then also lays the
        // trail.
        case 43:
            return Of({Pic("fx/skill_orbit_body", {0.55f, 0.55f}, Origin, kShotOrder, "Orbit *")
                           .Shifted({0, 1.5f})
                           .Moving(Spin, 300)
                           .Trailing(Burst::OrbitTrail)},
                      {{Burst::Arcane}})
                .OnCast();
        case 44:
            return Of({Pic("fx/skill_flame_strike", {1, 1}, Trigger).Moving(Pop, 0.25f).Fitted()}, {{Burst::Fire}})
                .Shaking(0.06f);
        case 45:
            return Of({Pic("fx/skill_mana_rune", {1.5f, 1.5f}, Middle, kAuraOrder).Moving(Pulse, 2).Faded(0.85f)},
                      {{Burst::Mana}})
                .OnCast();
        case 1000:
            return Of({Pic("fx/skill_rest_glow", {3.6f, 1.2f}, Ground, kGroundOrder).Moving(Ring, 1)},
                      {{Burst::Heal}});
        case 1001:
            return Of({}, {{Burst::Mana}});
        case 1002:
            return Of({}, {{Burst::Gold}});
        case 1003:
            return Of({}, {{Burst::Upgrade}}).OnCast();
        case 2000:
            return Of({Pic("fx/skill_arrow", {0.6f, 0.15f}, Trigger)}, {{Burst::Stone, 0.6f}});
        case 2001:
            return Of({Pic("fx/skill_moon_bolt", {0.8f, 0.4f}, Trigger).Trailing(Burst::SpiritTrail)},
                      {{Burst::Moon}});
        case 2002:
            return Of({Pic("fx/skill_banana", {0.45f, 0.45f}, Trigger)}, {{Burst::Gold, 0.7f}});
        case 2003:
            return Of({Pic("fx/skill_fireball", {0.45f, 0.3f}, Trigger).Trailing(Burst::Ember)},
                      {{Burst::Fire, 0.6f}});
        case 2004:
            return Of({Pic("fx/skill_bullet", {0.4f, 0.16f}, Trigger)}, {{Burst::Stone, 0.5f}});
        case 2005:
            return Of({Pic("fx/skill_undertow", {0.6f, 0.5f}, Trigger).Moving(Spin, -540)},
                      {{Burst::Bubble, 0.7f}});
        case 2006:
            return Of({Pic("fx/skill_flash_slash", {1.1f, 1.1f}, Middle).Moving(Ring, 0.35f)},
                      {{Burst::Sword}});
        case 2007:
            return Of({Pic("fx/skill_poison_cloud", {1, 1}, Trigger, kAuraOrder)
                           .Moving(Ring, 1)
                           .Faded(0.85f)
                           .Fitted()},
                      {{Burst::PoisonCloud}})
                .OnCast();
        case 2008:
            return Of({Pic("fx/skill_venom_spit", {0.42f, 0.22f}, Trigger)}, {{Burst::Poison, 0.7f}});
        case 2009:
            return Of({Pic("fx/skill_summon_circle", {1.8f, 0.6f}, Ground, kGroundOrder).Moving(Ring, 1.2f)},
                      {{Burst::Heal}, {Burst::Summon, 0.6f}});
        case 2010:
            return Of({Pic("fx/skill_piercing_arrow", {0.7f, 0.2f}, Trigger).Trailing(Burst::SpiritTrail)},
                      {{Burst::Spirit, 0.7f}});
        case 2012:
            // The area sits at the target's feet; the swing is drawn around its middle.
            return Of({Pic("fx/skill_axe_splash", {1, 0.7f}, Trigger)
                           .Moving(Ring, 0.5f)
                           .Fitted()
                           .Shifted({0, 0.6f})},
                      {{Burst::Blade, 0.7f}})
                .OnCast();
        // No bursts: the picture alone keeps this look from counting as empty, and the effect's
        // feedback gets no particle step.
        case 2013:
            return Of({Pic("fx/skill_burning", {0.7f, 0.9f}, Origin, kAuraOrder)
                           .Moving(Pulse, 0.4f)
                           .Faded(0.85f)
                           .Shifted({0, 0.35f})},
                      {});
        case 2014:
            return Of({Pic("fx/skill_frenzy_ring", {2.2f, 2.2f}, Middle, kAuraOrder).Moving(Ring, 0.8f)},
                      {{Burst::Rage, 0.7f}});
        case 2015:
            return Of({Pic("fx/skill_dark_flame_blast", {1, 1}, Trigger)
                           .Moving(Ring, 0.6f)
                           .Fitted()
                           .Shifted({0, 0.6f})},
                      {{Burst::DarkFlame}, {Burst::Smoke}})
                .Shaking(0.04f)
                .OnCast();
        case 2016:
            return Of({Pic("fx/skill_fire_explosion", {1, 1}, Trigger)
                           .Moving(Ring, 0.6f)
                           .Fitted()
                           .Shifted({0, 0.6f})},
                      {{Burst::Fire}, {Burst::Smoke}})
                .Shaking(0.04f)
                .OnCast();
        default:
            return {};
    }
}

// The node's trigger area, in its own space: centre and size; none without one.
std::optional<std::pair<Vec2, Vec2>> TriggerArea(const engine::Node& node) {
    // The box wins when a node has both shapes. A circle is reported as the square around it: a
    // radius of 0.5 gives a size of 1 by 1.
    if (const auto* box = node.GetComponent<engine::BoxCollider2D>())
        return std::pair{box->Offset(), box->Size()};
    if (const auto* circle = node.GetComponent<engine::CircleCollider2D>())
        return std::pair{circle->Offset(), Vec2{circle->Radius() * 2, circle->Radius() * 2}};
    return std::nullopt;
}

// Drives a picture's size, turn and fade; the size is the renderer's, so a feedback swell of the
// node's scale adds to it rather than fighting it.
class LookMotion final : public engine::Component {
  public:
    Motion motion = Motion::None;
    float rate = 0;
    // The size at factor 1. Apply multiplies from it afresh every frame, so the motion never
    // drifts, and a size written directly to the renderer lasts only until the next update.
    Vec2 size;
    float alpha = 1;
    Vec2 lift;  // upright: where it stays above its parent
    SpriteRenderer* renderer = nullptr;

    // Runs each time a reused effect is switched on again. The zeroed clock replays Pop and Ring
    // from their start, and Apply(0) sets the first size and opacity before any Update; otherwise
    // a finished ring would stay invisible on its second use.
    void OnEnable() override {
        t_ = 0;
        Apply(0);
    }
    void Update(float dt) override {
        t_ += dt;
        Apply(dt);
    }

  private:
    void Apply(float dt) {
        // Show sets the renderer only after adding this component, so there may be nothing to
        // drive yet.
        if (!renderer) return;
        float k = 1, a = 1;
        switch (motion) {
            case Motion::None:
                break;
            case Motion::Spin:
                // Adds to the present angle, so a reused effect goes on from where it stopped. A
                // rate of 360 and a frame of 0.02 seconds give 7.2 degrees.
                GetNode().SetLocalRotation(GetNode().LocalRotation() + rate * dt);
                break;
            case Motion::Pulse: {
                // Size and opacity follow the same sine: 5 percent either way for the size, 0.7 to
                // 1 for the opacity. The floor of 0.05 keeps a rate of 0 from dividing by zero.
                const float s = std::sin(2 * kPi * t_ / std::max(rate, 0.05f));
                k = 1 + 0.05f * s;
                a = 0.85f + 0.15f * s;
                break;
            }
            case Motion::Pop: {
                // Progress stops at 1, so the picture keeps its full size afterwards. The growth
                // slows towards the end: halfway through, the factor is already 0.55 + 0.45 * 0.75
                // = 0.8875.
                const float u = std::min(t_ / std::max(rate, 0.01f), 1.f);
                k = 0.55f + 0.45f * (1 - (1 - u) * (1 - u));
                break;
            }
            case Motion::Ring: {
                // Growth is fast at first and the fade waits for the second half. At half the time
                // the size factor is about 0.92 and the opacity still 1; at three quarters the
                // opacity is 0.5. At the end it stays 0, so the ring remains unseen until the node
                // is enabled again.
                const float u = std::min(t_ / std::max(rate, 0.01f), 1.f);
                k = 0.35f + 0.65f * (1 - (1 - u) * (1 - u) * (1 - u));
                a = u < 0.5f ? 1 : std::max(0.f, 1 - (u - 0.5f) * 2);
                break;
            }
            case Motion::Upright:
                KeepUpright();
                // The picture breathes by 3 percent with a fixed period of 1.8 seconds. The node
                // itself is levelled anew each frame, because the parent may have turned since the
                // last one.
                k = 1 + 0.03f * std::sin(2 * kPi * t_ / 1.8f);
                break;
        }
        renderer->size = Vec2{size.x * k, size.y * k};
        renderer->color.a = alpha * a;
    }

    // Level however the parent is turned or mirrored, at a fixed lift above it.
    void KeepUpright() {
        const engine::Node* parent = GetNode().Parent();
        if (!parent) return;
        const engine::Affine m = parent->WorldMatrix();
        // A negative determinant means that an odd number of axes is flipped somewhere above, as
        // when a fighter faces the other way by a negative scale.
        const bool mirrored = m.a * m.d - m.b * m.c < 0;
        // In the mirrored case the x axis is negated first, which takes the flip out of the angle.
        // A mirror also reverses the sense of a child's rotation: a parent turned by 30 degrees is
        // cancelled with -30 normally, but with +30 when mirrored.
        const float turn = mirrored ? std::atan2(-m.b, -m.a) : std::atan2(m.b, m.a);
        GetNode().SetLocalRotation((mirrored ? turn : -turn) / engine::kDegToRad);
        const Vec2 at = parent->WorldPosition();
        // Set in world space after the turn, so the lift points straight up however the parent is
        // turned, and the parent's scale does not stretch it.
        GetNode().SetWorldPosition({at.x + lift.x, at.y + lift.y});
    }

    float t_ = 0;
};

// Leaves particles behind a moving picture, one every spacing units flown.
class LookTrail final : public engine::Component {
  public:
    // Weak, since the particles belong to the shared stage and not to this picture. Once that node
    // is gone the trail still follows the picture but emits nothing.
    engine::Weak<ParticleBurst> burst;
    float spacing = 0.12f;

    // A reused effect reappears somewhere else. Unprimed, the first Update only notes the
    // position, so no particles are strung from the old place to the new one.
    void OnEnable() override { primed_ = false; }
    void Update(float) override {
        const Vec2 at = GetNode().WorldPosition();
        if (!primed_) {
            primed_ = true;
            last_ = at;
            return;
        }
        const float dx = at.x - last_.x, dy = at.y - last_.y;
        const float d = std::sqrt(dx * dx + dy * dy);
        if (d > kTrailJump) {
            last_ = at;
            return;
        }
        // The last position is kept here, so the steps of a slow picture add up over several
        // frames until they reach the spacing.
        if (d < spacing) return;
        if (ParticleBurst* b = burst.Get()) {
            // At most 4 particles a frame, spread evenly up to the present position, which makes
            // the spacing a lower limit. A step of 0.3 with a spacing of 0.12 gives 2 particles,
            // at 0.15 and 0.3; a step of 1 would give 8 and is cut to 4, one every 0.25.
            const int n = std::min(static_cast<int>(d / spacing), 4);
            for (int i = 1; i <= n; ++i) {
                const float f = static_cast<float>(i) / static_cast<float>(n);
                b->EmitAt({last_.x + dx * f, last_.y + dy * f}, 1);
            }
        }
        last_ = at;
    }

  private:
    bool primed_ = false;
    Vec2 last_;
};

// Plays the effect's feedback where it appears: at its caster, whose body it is put under.
class LookOnCast final : public engine::Component {
  public:
    // A lingering picture on the stage and where it appears, as an offset in world units from the
    // effect's root.
    struct Echo {
        engine::Weak<engine::Node> node;
        Vec2 offset;
    };
    // Dress fills the player and the echoes after adding this component, so an enable that comes
    // with the adding finds both empty and plays nothing.
    engine::Weak<FeedbackPlayer> player;
    std::vector<Echo> echoes;

    // The position is read once, at the moment of enabling, so the effect must already be placed
    // under its caster when it becomes active.
    void OnEnable() override {
        const Vec2 at = GetNode().WorldPosition();
        if (FeedbackPlayer* p = player.Get()) p->PlayFeedbacks(at);
        // Before the cast's rules turn the effect to its side: echoes are drawn the same both ways.
        for (const Echo& e : echoes)
            if (engine::Node* n = e.node.Get()) {
                // One node serves all instances of the effect: a second cast while the picture
                // still shows moves it to the new caster and starts it over.
                n->SetWorldPosition({at.x + e.offset.x, at.y + e.offset.y});
                // Off and on again: its motion starts over.
                n->SetActive(false);
                n->SetActive(true);
            }
    }
};

}  // namespace

// Lives behind a shared_ptr so that load callbacks can hold it weakly: a sprite that arrives after
// the last owner has gone finds nothing to lock and is dropped. weak_from_this relies on that
// owner, so a State has to be made with make_shared, as the constructor of SkillLooks does.
struct SkillLooks::State : std::enable_shared_from_this<SkillLooks::State> {
    explicit State(engine::Engine& e) : engine(&e) {}

    // The loading state of one address. Until it is answered, drawables queue in the two lists.
    // Answered with a sprite, it hands that out directly; answered with null, drawables stay
    // without a picture and are no longer queued.
    struct Slot {
        engine::render::SpritePtr sprite;
        bool answered = false;
        std::vector<engine::Weak<SpriteRenderer>> renderers;
        std::vector<engine::Weak<ParticleBurst>> bursts;
    };

    // Not owned. The engine must outlive this state, which goes on creating stage nodes through it
    // at later dressings.
    engine::Engine* engine;
    bool requested = false;
    std::unordered_map<std::string, Slot> slots;
    engine::Weak<engine::Node> stage;
    // Indexed by the Burst value and filled on first use. An entry reads as empty once its node is
    // destroyed, and BurstNode then makes a new one.
    std::array<engine::Weak<engine::Node>, static_cast<std::size_t>(Burst::Count)> bursts;
    // Keyed by sprite address alone, so a second lingering picture with the same sprite would
    // share the first one's node, with its size, order and motion.
    std::unordered_map<std::string, engine::Weak<engine::Node>> echoes;

    void RequestAll() {
        if (requested) return;
        // Set before the loop, so that a call made while the requests are still going out does not
        // send them again.
        requested = true;
        for (const std::string& address : Addresses()) {
            slots.try_emplace(address);
            std::weak_ptr<State> self = weak_from_this();
            engine->Assets().Load<engine::render::Sprite>(
                address, [self, address](std::shared_ptr<engine::render::Sprite> sprite) {
                    if (auto s = self.lock()) s->Arrive(address, std::move(sprite));
                });
        }
    }

    void Arrive(const std::string& address, engine::render::SpritePtr sprite) {
        Slot& slot = slots[address];
        slot.answered = true;
        slot.sprite = std::move(sprite);
        if (slot.sprite) {
            // Weak entries pass over drawables that were destroyed while the sprite was loading.
            for (auto& r : slot.renderers)
                if (SpriteRenderer* renderer = r.Get()) renderer->sprite = slot.sprite;
            for (auto& b : slot.bursts)
                if (ParticleBurst* burst = b.Get()) burst->sprite = slot.sprite;
        }
        // Emptied whether or not a sprite came: each address is requested once, so nothing would
        // serve the lists later.
        slot.renderers = {};
        slot.bursts = {};
    }

    // The member pointer selects the waiting list that fits the drawable's type, so renderers and
    // particle bursts share the same rules. The weak entry keeps a queued drawable from being
    // written to after its node has gone.
    template <class T>
    void Give(T& drawable, const std::string& address, std::vector<engine::Weak<T>> Slot::*waiting) {
        Slot& slot = slots[address];
        if (slot.sprite)
            drawable.sprite = slot.sprite;
        else if (!slot.answered)
            (slot.*waiting).emplace_back(&drawable);
    }

    // Made on first need, and made again if its node was destroyed. The shared bursts and the
    // echoes are its children.
    engine::Node* Stage() {
        if (!stage) stage = engine->CreateNode("SkillLooks");
        return stage.Get();
    }

    // The picture's renderer and motion on n.
    void Show(engine::Node& n, const Picture& p, Vec2 size) {
        auto* r = n.AddComponent<SpriteRenderer>();
        r->sortingOrder = p.order;
        // The size passed in rather than the one in the picture, because Dress has already applied
        // the factor of a fitted picture.
        r->size = size;
        r->color.a = p.alpha;
        Give(*r, p.address, &Slot::renderers);
        if (p.motion != Motion::None) {
            auto* m = n.AddComponent<LookMotion>();
            m->motion = p.motion;
            m->rate = p.rate;
            m->size = size;
            m->alpha = p.alpha;
            // Read at this moment, so the node must have its local position before Show is called;
            // otherwise Upright would hold the picture at its parent's origin.
            m->lift = n.LocalPosition();
            m->renderer = r;
        }
        if (p.trail) {
            auto* t = n.AddComponent<LookTrail>();
            t->burst = BurstNode(*p.trail)->GetComponent<ParticleBurst>();
        }
    }

    // One per picture, shared by every instance of the effect.
    engine::Node* Echo(const Picture& p, Vec2 size) {
        auto& held = echoes[p.address];
        if (engine::Node* n = held.Get()) return n;
        engine::Node* n = Stage()->CreateChild(std::string("echo ") + p.address);
        // Stays off until a cast switches it on, so that dressing an effect does not show the
        // picture at the stage.
        n->SetActive(false);
        Show(*n, p, size);
        held = n;
        return n;
    }

    engine::Node* BurstNode(Burst b) {
        auto& held = bursts[static_cast<std::size_t>(b)];
        if (engine::Node* n = held.Get()) return n;
        engine::Node* n = Stage()->CreateChild(StyleOf(b).name);
        Configure(*n->AddComponent<ParticleBurst>(), b);
        held = n;
        return n;
    }

    // Serves both the shared burst nodes and an effect's own burst, so the two look the same for
    // one style. The sprite may come later through the waiting list; the other settings apply at
    // once.
    void Configure(ParticleBurst& burst, Burst b) {
        const BurstStyle style = StyleOf(b);
        ParticleBurst* p = &burst;
        p->count = style.count;
        p->speedMin = style.speedMin;
        p->speedMax = style.speedMax;
        p->lifetime = style.lifetime;
        p->gravity = style.gravity;
        p->size = style.size;
        p->directionDeg = 90;
        p->spreadDeg = style.spread;
        p->startColor = style.start;
        p->endColor = style.end;
        p->sortingOrder = kParticleOrder;
        if (style.sprite) Give(*p, style.sprite, &Slot::bursts);
    }
};

// Requests nothing yet; the sprites are asked for by the first Dress of a skill that has a look.
SkillLooks::SkillLooks(engine::Engine& engine) : state_(std::make_shared<State>(engine)) {}

// The sprite addresses of the looks and then of the bursts, each listed once, with both ends of an
// ID range included. A picture of a skill outside SkillIdRanges is missing here, so it is never
// requested unless another look or burst names the same address.
std::vector<std::string> SkillLooks::Addresses() {
    std::vector<std::string> out;
    auto add = [&out](const char* address) {
        if (address && std::find(out.begin(), out.end(), address) == out.end()) out.emplace_back(address);
    };
    for (SkillIdRange range : SkillIdRanges)
        for (int id = range.first; id <= range.last; ++id)
            for (const Picture& p : LookOf(id).pictures) add(p.address);
    for (int b = 0; b < static_cast<int>(Burst::Count); ++b) add(StyleOf(static_cast<Burst>(b)).sprite);
    return out;
}

namespace {

// The nodes a picture goes under. A name that is not found gives an empty list, and the picture is
// then left out without a message. The nodes are collected before Dress adds any child, so the
// loop over the root's children is not disturbed.
std::vector<engine::Node*> Holders(engine::Node& root, const char* under) {
    std::vector<engine::Node*> out;
    if (!under) {
        out.push_back(&root);
        return out;
    }
    const std::string_view name(under);
    if (name.ends_with(" *")) {
        // Only the star is cut off and the space stays in the prefix: "Fire *" matches "Fire 1"
        // but not "FireballArea".
        const std::string_view prefix = name.substr(0, name.size() - 1);
        for (const auto& child : root.Children())
            if (std::string_view(child->Name()).starts_with(prefix)) out.push_back(child.get());
    } else if (engine::Node* n = root.FindChild(name)) {
        out.push_back(n);
    }
    return out;
}

// Walks the whole tree depth first, parents before children, and collects the players on nodes of
// this exact name. The order matters to Dress, which plays a cast through the first one found.
void FeedbackNodes(engine::Node& node, std::vector<FeedbackPlayer*>& out) {
    if (node.Name() == "TriggerFeedBack")
        if (auto* player = node.GetComponent<FeedbackPlayer>()) out.push_back(player);
    for (const auto& child : node.Children()) FeedbackNodes(*child, out);
}

}  // namespace

// Pictures come first and feedback second, because the swell steps point at picture nodes made in
// the first half. Nothing marks a root as dressed: a second call would add another set of pictures
// and append every step again, so call it once per root.
void SkillLooks::Dress(engine::Node& root, int skillID) const {
    const Look look = LookOf(skillID);
    if (look.pictures.empty() && look.bursts.empty()) return;
    State& s = *state_;
    s.RequestAll();

    std::vector<engine::Node*> swelling;
    std::optional<Vec2> firstAt;
    std::vector<LookOnCast::Echo> echoes;
    for (const Picture& p : look.pictures)
        for (engine::Node* holder : Holders(root, p.under)) {
            const auto area = TriggerArea(*holder);
            Vec2 at{};
            switch (p.place) {
                case Place::Origin:
                    break;
                case Place::Trigger:
                    if (area) at = area->first;
                    break;
                case Place::Middle:
                    at = {0, kMiddle};
                    break;
                case Place::Ground:
                    at = {0, 0.05f};
                    break;
            }
            // Without a trigger area a fitted picture falls back to its own numbers as units, so a
            // factor of {1, 1} becomes a picture of 1 by 1 unit.
            const Vec2 size =
                p.fitted && area ? Vec2{area->second.x * p.size.x, area->second.y * p.size.y} : p.size;
            at = {at.x + p.shift.x, at.y + p.shift.y};
            // An echo belongs to the stage, so the effect gets no child for it. It takes no part
            // in the swell and does not count as the first picture.
            if (p.lingering) {
                echoes.push_back({s.Echo(p, size), at});
                continue;
            }
            engine::Node* n = holder->CreateChild("Look");
            n->SetLocalPosition(at);
            s.Show(*n, p, size);
            // Only pictures directly on the root swell; those under a named child, such as an
            // explosion area, keep their scale.
            if (look.swell && holder == &root) swelling.push_back(n);
            if (holder == &root && !firstAt) firstAt = at;
        }
    if (look.own) {
        engine::Node* n = root.CreateChild("Look burst");
        // Sits where the root's first picture is, which for skill 20 is {-0.2, 0.27}. A look
        // without a picture on the root puts it at the fighter's middle instead.
        n->SetLocalPosition(firstAt.value_or(Vec2{0, kMiddle}));
        s.Configure(*n->AddComponent<ParticleBurst>(), *look.own);
    }

    std::vector<FeedbackPlayer*> players;
    FeedbackNodes(root, players);
    // Each feedback player in the tree gets the full set of steps, so the look plays whichever of
    // them the rules trigger. An effect without a player keeps its pictures but has no bursts,
    // swell, shake or flash from here.
    for (FeedbackPlayer* player : players) {
        for (const Played& b : look.bursts) {
            Step step;
            step.kind = Step::Kind::Particles;
            step.amount = b.amount;
            // Effects with the same burst aim at the same node, so a change to its settings shows
            // in all of them.
            step.target = s.BurstNode(b.burst);
            player->steps.push_back(step);
        }
        for (engine::Node* n : swelling) {
            Step step;
            step.kind = Step::Kind::ScalePunch;
            step.amount = 0.18f;
            step.seconds = 0.3f;
            step.target = n;
            player->steps.push_back(step);
        }
        if (look.shake > 0) {
            Step step;
            step.kind = Step::Kind::Shake;
            step.amount = look.shake;
            step.seconds = 0.15f;
            player->steps.push_back(step);
        }
        // The alpha decides whether there is a flash at all: skill 22 passes 0.12 and gets a step
        // of a quarter of a second.
        if (look.flash.a > 0) {
            Step step;
            step.kind = Step::Kind::Flash;
            step.color = look.flash;
            step.seconds = 0.25f;
            player->steps.push_back(step);
        }
    }
    // Added when there is something to do at the moment of enabling: feedback to play, for which a
    // player must exist, or echoes to show. A look that has only echoes gets the component as
    // well, but its player stays empty.
    if ((look.onCast && !players.empty()) || !echoes.empty()) {
        auto* cast = root.AddComponent<LookOnCast>();
        // One player is enough, since all of them carry the same steps; playing each would repeat
        // the bursts at the cast.
        if (look.onCast && !players.empty()) cast->player = players.front();
        cast->echoes = std::move(echoes);
    }
}

}  // namespace tarnwick
