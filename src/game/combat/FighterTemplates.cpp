/*
 * Builds the node trees of the fighters in code and sets up the physics they stand in. The pooled
 * enemy and companion and the player share the same steps for looks, body, buffs and floating
 * texts, then differ in bars, labels, layers and fighter component. Pooled fighters are made on
 * demand by the registered templates, while the player is built straight under the ground, which
 * gets its floor and hit feedback first. Other code can reach parts by node name or path, so the
 * names and nesting are part of the contract.
 */
#include "game/combat/FighterTemplates.h"

#include <iterator>
#include <string>

#include "engine/assets/AssetCatalogue.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/FloatingText.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAssets.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "game/combat/AttackArea.h"
#include "game/combat/FighterParts.h"
#include "game/combat/HitFeel.h"
#include "game/combat/OtherCharacter.h"
#include "game/combat/Player.h"

namespace tarnwick {

namespace {

// Layout of a fighter, in world units from its feet.
constexpr float kBodyHeight = 1.2f;
constexpr float kBodyWidth = 0.6f;
// Pose pictures are 1.6 units tall with the feet at their bottom edge; the tallest looks reach
// about 1.57 above the feet, so bars, labels and buffs sit above that.
constexpr float kPoseCentreY = 0.8f;
// With the level label 0.2 higher, the stack over the feet runs bar 1.65, name 1.85, level 2.05,
// buffs 2.1.
constexpr float kLabelsY = 1.85f;
constexpr float kBarY = 1.65f;
constexpr float kBuffY = 2.1f;
constexpr float kBuffSpacing = 0.26f;
constexpr float kFloatY = 1.6f;
// Knock-back forces are divided by the body's mass (the fighter slows its own slide down).
constexpr float kFighterMass = 3;

// Wide enough for everything that drifts between the wrap-around at -4 and the entry at 10.
constexpr float kFloorWidth = 400;
// Solver passes in each physics step; raising either number costs time for every contact in every
// step.
constexpr int kVelocityIterations = 4;
constexpr int kPositionIterations = 2;

// The "Buff" icons in the index order the buffs address them.
constexpr const char* kBuffIcons[] = {"Blind", "Blood", "Burn", "Silence", "Sleep", "PosionDebuff"};

engine::Node* Child(engine::Node& parent, const char* name, engine::Vec2 pos = {}) {
    engine::Node* n = parent.CreateChild(name);
    n->SetLocalPosition(pos);
    return n;
}

// A higher order is drawn in front; the orders used across this tree decide what covers what.
engine::Node* SpriteChild(engine::Node& parent, const char* name, engine::Vec2 pos, int order) {
    engine::Node* n = Child(parent, name, pos);
    n->AddComponent<engine::render::SpriteRenderer>()->sortingOrder = order;
    return n;
}

FighterText* Label(engine::Node& parent, const char* name, engine::Vec2 pos, float size) {
    auto* t = Child(parent, name, pos)->AddComponent<FighterText>();
    t->size = size;
    return t;
}

using Kind = engine::render::FloatingTextEmitter::Kind;

engine::render::FloatingTextEmitter* Emitter(engine::Node& parent, const char* name, Kind kind) {
    auto* e = Child(parent, name)->AddComponent<engine::render::FloatingTextEmitter>();
    e->SetKind(kind);
    return e;
}

// Buff icons come from fighters/buff_<name>; they are left empty where the art is not drawn yet.
void LoadIcon(engine::Node& node, const std::string& name) {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return;
    // The load may finish after the fighter is gone, so the callback holds the node weakly and
    // checks it before touching it.
    engine::Weak<engine::Node> weak(&node);
    e->Assets().Load<engine::render::OptionalSprite>(
        "fighters/buff_" + name, [weak](std::shared_ptr<engine::render::OptionalSprite> icon) {
            if (weak && icon && icon->sprite) look::SetSprite(weak.Get(), std::move(icon->sprite));
        });
}

// The body, the hands and what they hold, the die pose: the parts the looks are put on.
void BuildLooks(engine::Node& root) {
    engine::Node* character = Child(root, "Character");
    engine::Node* foot = Child(*character, "FootCenter");
    // This holder and the sprite node inside it are both called "Body", and the root gets a third
    // "Body" for the collider, so a lookup by path has to start from the right parent.
    engine::Node* bodyHolder = Child(*foot, "Body");
    SpriteChild(*bodyHolder, "Body", {0, kPoseCentreY}, 10);
    SpriteChild(*foot, "Armor", {0, 0.5f}, 11);
    SpriteChild(*foot, "Hair", {0, 1.0f}, 12);
    // Order 9 puts this hand behind the body at 10; the right hand at 14 closes over the weapon
    // and shield at 13.
    SpriteChild(*foot, "Hand_L", {-0.2f, 0.45f}, 9);
    engine::Node* handR = Child(*foot, "Hand_R", {0.2f, 0.45f});
    SpriteChild(*handR, "Weapon", {}, 13);
    SpriteChild(*handR, "Shield", {}, 13);
    SpriteChild(*handR, "Hand", {}, 14);
    engine::Node* die = SpriteChild(*character, "Die", {0, kPoseCentreY}, 10);
    // The die pose has the same place and order as the body picture, so it starts inactive to keep
    // the two from being drawn together.
    die->SetActive(false);
}

void BuildBody(engine::Node& root) {
    auto* rb = root.AddComponent<engine::Rigidbody2D>();
    rb->SetMass(kFighterMass);
    // Without this, pushes and uneven contacts would tip the upright box over.
    rb->SetFreezeRotation(true);
    engine::Node* body = Child(root, "Body");
    auto* box = body->AddComponent<engine::BoxCollider2D>();
    // Colliders are placed by their centre. Half the height up, the box spans y 0 to 1.2, with its
    // bottom at the fighter's feet.
    box->SetOffset({0, kBodyHeight * 0.5f});
    box->SetSize({kBodyWidth, kBodyHeight});
    box->SetFriction(0);
    engine::Node* area = Child(*body, "AttackArea", {0, kBodyHeight * 0.5f});
    auto* trigger = area->AddComponent<engine::BoxCollider2D>();
    // A trigger reports overlaps without pushing, so reaching an opponent does not shove him.
    trigger->SetTrigger(true);
    // The area node sits at y 0.6, so this box covers x 0 to 0.8 and y 0.15 to 1.05: from the
    // fighter's middle forward along positive x.
    trigger->SetOffset({0.4f, 0});
    trigger->SetSize({0.8f, 0.9f});
    area->AddComponent<AttackArea>();
}

void BuildBuffs(engine::Node& root) {
    engine::Node* buffs = Child(root, "Buff", {0, kBuffY});
    // Centres the row on the fighter: six icons 0.26 apart start at -0.26 * 5 / 2 = -0.65 and end
    // at 0.65.
    float x = -kBuffSpacing * (static_cast<float>(std::size(kBuffIcons)) - 1) / 2;
    for (const char* name : kBuffIcons) {
        engine::Node* icon = SpriteChild(*buffs, name, {x, 0}, 30);
        x += kBuffSpacing;
        LoadIcon(*icon, name);
        icon->SetActive(false);
    }
    // The result of Find is used unchecked, so this name must stay in kBuffIcons. As a child of
    // the icon, the count is hidden along with it.
    engine::Node* count = Child(*buffs->Find("PosionDebuff"), "PosionCount", {0.1f, -0.08f});
    Label(*count, "Count", {}, 16)->color = {0.55f, 1, 0.4f, 1};
}

void BuildFloatTexts(engine::Node& root, bool player) {
    engine::Node* texts = Child(root, "FloatText", {0, kFloatY});
    Emitter(*texts, "Damage", Kind::Damage);
    Emitter(*texts, "Heal", Kind::Heal);
    // Only the player gets the last two emitters; code shared with other fighters must not count
    // on them.
    if (player) {
        Emitter(*texts, "MP", Kind::Mana);
        Emitter(*texts, "Write", Kind::White);
    }
}

FighterBar* Bar(engine::Node& parent, const char* name, engine::Vec2 pos, engine::Vec2 size,
                engine::Color fill, int order) {
    auto* bar = Child(parent, name, pos)->AddComponent<FighterBar>();
    bar->size = size;
    bar->fillColor = fill;
    bar->sortingOrder = order;
    return bar;
}

}  // namespace

// The caller owns the returned tree, which has no parent yet.
std::unique_ptr<engine::Node> BuildFighterNode(bool companion) {
    auto root = std::make_unique<engine::Node>(companion ? kCompanionTemplate : kEnemyTemplate);
    BuildLooks(*root);
    BuildBody(*root);
    BuildBuffs(*root);
    BuildFloatTexts(*root, false);
    engine::Node* tmp = Child(*root, "TMP", {0, kLabelsY});
    // Level and name both keep clear and share the "TMP" parent, so they are measured and lifted
    // as one block.
    Label(*tmp, "Level", {0, 0.2f}, 16)->keepClear = true;
    FighterText* name = Label(*tmp, "Name", {0, 0}, 20);
    name->bold = true;
    name->keepClear = true;
    Bar(*root, "HPBar", {0, kBarY}, {1.0f, 0.1f},
        companion ? engine::Color{0.3f, 0.85f, 0.35f, 1} : engine::Color{0.9f, 0.2f, 0.2f, 1}, 18);
    root->AddComponent<OtherCharacter>();
    return root;
}

void RegisterFighterTemplates(engine::Engine& engine) {
    engine.Assets().RegisterTemplate(kEnemyTemplate, [] { return BuildFighterNode(false); });
    engine.Assets().RegisterTemplate(kCompanionTemplate, [] { return BuildFighterNode(true); });
}

engine::Node* EnsureFighterFloor(engine::Node& ground) {
    // Makes repeated calls harmless: a ground that already has its floor keeps it, and no second
    // box is stacked on it.
    if (engine::Node* floor = ground.FindChild("Floor")) return floor;
    engine::Node* floor = ground.CreateChild("Floor");
    auto* box = floor->AddComponent<engine::BoxCollider2D>();
    box->SetSize({kFloorWidth, 1});
    // The box is 1 high, so moving its centre down by 0.5 puts its top at y 0. In width it reaches
    // 200 to each side.
    box->SetOffset({0, -0.5f});
    return floor;
}

// The returned pointer does not own the player: the tree belongs to parent and the pointer lasts
// as long as that node does.
Player* CreatePlayerNode(engine::Node& parent) {
    EnsureFighterFloor(parent);
    // One per battle ground: heavy hits on anyone there stop their drawing and shake the camera.
    if (!parent.GetComponent<HitFeel>()) parent.AddComponent<HitFeel>();
    auto root = std::make_unique<engine::Node>("Player");
    root->SetLayer(Player::kLayer);
    BuildLooks(*root);
    BuildBody(*root);
    // The player does not move: the world drifts towards it, enemies push against it.
    root->GetComponent<engine::Rigidbody2D>()->SetBodyType(engine::BodyType2D::Kinematic);
    // The two collider nodes get separate layers, so that the body and the attack area can follow
    // different collision rules.
    root->Find("Body")->SetLayer(Player::kLayer);
    root->Find("Body/AttackArea")->SetLayer(Player::kAttackAreaLayer);
    BuildBuffs(*root);
    BuildFloatTexts(*root, true);

    // The shield bar sits behind the HP bar and reaches past the hit points.
    engine::Node* bars = Child(*root, "Bars", {0, kBarY});
    FighterBar* shieldBar = Bar(*bars, "ShieldBar", {}, {1.4f, 0.14f}, {0.85f, 0.85f, 0.9f, 1}, 18);
    FighterBar* hpBar = Bar(*bars, "HPBar", {}, {1.4f, 0.14f}, {0.9f, 0.2f, 0.2f, 1}, 19);
    // Both bars have the same place and size, so a background here would cover the shield bar
    // drawn behind it.
    hpBar->drawBack = false;
    FighterBar* mpBar = Bar(*bars, "MPBar", {0, -0.14f}, {1.4f, 0.08f}, {0.25f, 0.5f, 1, 1}, 19);
    Label(hpBar->GetNode(), "Text", {0, 0.16f}, 16);
    Label(mpBar->GetNode(), "Text", {0.95f, 0}, 12);

    auto* player = root->AddComponent<Player>();
    // The bars are handed over before the tree joins parent, so whatever the player runs from then
    // on finds them set.
    player->HPBar = hpBar;
    player->ShieldBar = shieldBar;
    player->MPBar = mpBar;
    parent.AddChild(std::move(root));
    return player;
}

void ConfigureCombatLayers(engine::LayerMatrix& layers) {
    constexpr int kGround = layers::Ground;
    constexpr int fighters[] = {OtherCharacter::kEnemyLayer, OtherCharacter::kEnemyAttackLayer,
                                OtherCharacter::kFriendLayer, OtherCharacter::kFriendAttackLayer,
                                Player::kDeadLayer};
    // Clears every pair these layers take part in, so that only the pairs switched on below
    // collide. A pair switched on above a clearing loop that covers one of its layers would be
    // lost again.
    for (int a : fighters)
        for (int b = 0; b < engine::LayerMatrix::kLayers; ++b) layers.SetCollides(a, b, false);
    layers.SetCollides(kGround, OtherCharacter::kEnemyLayer, true);
    layers.SetCollides(kGround, OtherCharacter::kFriendLayer, true);
    // The dead keep the ground as their only contact, so they lie on the floor instead of falling
    // through it.
    layers.SetCollides(kGround, Player::kDeadLayer, true);
    // Enemies are not paired with their own layer, nor friends with theirs, so fighters of one
    // side pass through each other.
    layers.SetCollides(OtherCharacter::kEnemyLayer, OtherCharacter::kFriendLayer, true);
    layers.SetCollides(OtherCharacter::kEnemyAttackLayer, OtherCharacter::kFriendLayer, true);
    layers.SetCollides(OtherCharacter::kFriendAttackLayer, OtherCharacter::kEnemyLayer, true);

    // Effects touch only the fighters their rules aim at (and 17 the enemy effects it knocks away);
    // never each other otherwise, attack areas or the dead.
    constexpr int effects[] = {layers::EnemyEffect,  layers::FriendEffect,    layers::EnemyThrown,
                               layers::FriendThrown, layers::ReturningEffect, layers::OrbitEffect};
    for (int a : effects)
        for (int b = 0; b < engine::LayerMatrix::kLayers; ++b) layers.SetCollides(a, b, false);
    layers.SetCollides(layers::EnemyEffect, layers::Friend, true);
    layers.SetCollides(layers::FriendEffect, layers::Enemy, true);
    layers.SetCollides(layers::EnemyThrown, layers::Friend, true);
    // Of the effects, only the two thrown layers meet the ground; the others pass through it.
    layers.SetCollides(layers::EnemyThrown, kGround, true);
    layers.SetCollides(layers::FriendThrown, layers::Enemy, true);
    layers.SetCollides(layers::FriendThrown, kGround, true);
    layers.SetCollides(layers::ReturningEffect, layers::Friend, true);
    layers.SetCollides(layers::OrbitEffect, layers::Enemy, true);
    layers.SetCollides(layers::OrbitEffect, layers::EnemyEffect, true);
    layers.SetCollides(layers::OrbitEffect, layers::EnemyThrown, true);
}

void ConfigureCombatPhysics(engine::Engine& engine) {
    auto& world = engine.Module<engine::PhysicsWorld>();
    ConfigureCombatLayers(world.Layers());
    world.SetSolverIterations(kVelocityIterations, kPositionIterations);
}

}  // namespace tarnwick
