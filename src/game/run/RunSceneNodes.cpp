/*
 * Builds in code the node tree the run flow plays in. BuildRunSceneNodes makes the ground, its map
 * objects, the book and the chest, and creates the controller node last. BuildBook and BuildChest
 * assemble one prop each and return its component with the part pointers filled in. Props wait in
 * two ways: the map objects and the chest's stand are switched off, while the book's root stays
 * active and is merely placed low, at ClosedHeight.
 */
#include "game/run/RunSceneNodes.h"

#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TypingText.h"
#include "game/run/Bonfire.h"
#include "game/run/GroundLevel.h"
#include "game/run/Test_Book.h"
#include "game/run/Test_Chest.h"
#include "game/run/Test_CreatEnemy.h"

namespace tarnwick {

namespace {

// The ground line the fighters stand on, in world units (100 pixels each, camera on the origin).
constexpr engine::Vec2 kGroundPosition{0.f, -2.f};
// Map objects wait out of sight until a step places them.
constexpr engine::Vec2 kOffStage{10.f, 0.f};

// The statue gets a Bonfire component just as the bonfire does, so a change to that class reaches
// both objects.
engine::Node* MapObject(engine::Node& ground, const char* name) {
    engine::Node* n = ground.CreateChild(name);
    n->SetLocalPosition(kOffStage);
    n->AddComponent<Bonfire>();
    n->SetActive(false);
    return n;
}

// A state that eases the node to a scale, for the book's and the chest's opening and closing.
engine::Animator::ClipBuilder ScaleClip(engine::Vec2 to, float seconds) {
    // Both values are captured by copy, because the builder may run long after ScaleClip has
    // returned.
    return [to, seconds](engine::TweenHandle& clip, engine::Node& node, engine::TweenManager& tweens) {
        clip.Append(tweens.Scale(node, to, seconds).SetEase(engine::Ease::OutBack));
    };
}

// The label starts switched off; Test_Book activates each one when its turn in the story comes.
engine::Node* TypingLabel(engine::Node& parent, const char* name, engine::Vec2 size) {
    engine::Node* n = parent.CreateChild(name);
    n->EnsureRect().sizeDelta = size;
    n->AddComponent<engine::ui::Text>()->fontSize = 28;
    n->AddComponent<engine::ui::TypingText>()->useUnscaledTime = false;
    n->SetActive(false);
    return n;
}

}  // namespace

Test_Book* BuildBook(engine::Node& parent) {
    engine::Node* root = parent.CreateChild("book of choices");
    // The root carries the height and its child "book" the scale, so Test_Book's move and the
    // animator's clips work on different nodes.
    root->SetLocalPosition({0, Test_Book::ClosedHeight});
    engine::Node* book = root->CreateChild("book");
    auto* animator = book->AddComponent<engine::Animator>();
    animator->AddState("Closed", ScaleClip({0.8f, 0.8f}, 0.01f));
    // The 0.5 seconds here and in "Close" equal kAnimationTime in Test_Book.cpp, which waits by
    // the clock and not for the clip's end, so change them together.
    animator->AddState("Open", ScaleClip({1.f, 1.f}, 0.5f));
    animator->AddState("Close", ScaleClip({0.8f, 0.8f}, 0.5f));
    // Test_Book::Animate passes these trigger names as plain strings, so they must match exactly.
    animator->AddTrigger("Open", "Open");
    animator->AddTrigger("Close", "Close");
    engine::Node* page = book->CreateChild("text");
    page->EnsureRect().sizeDelta = {600, 800};
    page->SetActive(false);
    auto* b = root->AddComponent<Test_Book>();
    // Test_Book::Start hooks its listeners to these nodes once, so the pointers must be set before
    // it runs.
    b->book = book;
    b->text = page;
    b->text_1 = TypingLabel(*page, "text_1", {560, 480});
    b->text_2 = TypingLabel(*page, "text_2", {560, 200});
    b->Choose_1 = TypingLabel(*page, "Choose_1", {560, 60});
    b->Choose_2 = TypingLabel(*page, "Choose_2", {560, 60});
    b->Choose_1->AddComponent<engine::ui::Button>();
    b->Choose_2->AddComponent<engine::ui::Button>();
    return b;
}

Test_Chest* BuildChest(engine::Node& parent, int itemCount) {
    engine::Node* stand = parent.CreateChild("chest stand");
    engine::Node* chestNode = stand->CreateChild("chest");
    auto* animator = chestNode->AddComponent<engine::Animator>();
    animator->AddState("Closed", ScaleClip({1.f, 1.f}, 0.01f));
    animator->AddState("Open", ScaleClip({1.1f, 0.9f}, 0.4f));
    animator->AddTrigger("open", "Open");
    auto* chest = chestNode->AddComponent<Test_Chest>();
    chest->chestSprite = chestNode->CreateChild("sprite");
    chest->itemParent = chestNode->CreateChild("items");
    for (int i = 0; i < itemCount; ++i) {
        engine::Node* item = chest->itemParent->CreateChild("item " + std::to_string(i));
        engine::Node* bodyNode = item->CreateChild("body");
        auto* body = bodyNode->AddComponent<engine::Rigidbody2D>();
        // A static body is not moved by gravity or collisions, so the item stays where it is
        // placed.
        body->SetBodyType(engine::BodyType2D::Static);
        bodyNode->AddComponent<engine::BoxCollider2D>()->SetSize({0.4f, 0.4f});
        item->SetActive(false);
        chest->items.push_back(item);
    }
    // Called only after the sprite, the item parent and the whole item list are in place.
    chest->GetChest();
    return chest;
}

void BuildRunSceneNodes(engine::Engine& engine) {
    // "GameControllerMgr" is created as the last step below, so finding it means the rest was
    // already built.
    if (engine.Find("GameControllerMgr")) return;
    engine::Node* game = engine.Find("Game");
    if (!game) game = engine.CreateNode("Game");
    engine::Node* ground = game->CreateChild("GroundLevel");
    ground->SetTag("GroundLevel");
    ground->SetLocalPosition(kGroundPosition);
    ground->AddComponent<GroundLevel>();
    MapObject(*ground, "bonfire");
    MapObject(*ground, "statue");
    BuildBook(*ground);
    // The chest component sits on the "chest" node, whose parent is the stand. Switching off the
    // stand hides the chest with all its parts, and switching it on again brings them back.
    BuildChest(*ground, 3)->GetNode().Parent()->SetActive(false);

    engine.CreateNode("GameControllerMgr")->AddComponent<Test_CreatEnemy>();
}

}  // namespace tarnwick
