/*
 * Plays a chest's opening as a timed routine and can take it all back. OpenChestFunc, unless the
 * chest is already open, sets isOpen and starts Opening, which reveals the items, frees them one
 * at a time and moves them to the chest's parent node. GetChest cancels that routine and reverses
 * the same changes, so the chest can be opened again.
 */
#include "game/run/Test_Chest.h"

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Node.h"

namespace tarnwick {

namespace {

engine::Rigidbody2D* BodyOf(engine::Node* item) {
    return item ? item->GetComponentInChildren<engine::Rigidbody2D>(true) : nullptr;
}

constexpr engine::Vec2 kChestPosition{1.36f, 0.54f};
constexpr engine::Vec2 kStandPosition{0.41f, 4.14f};

}  // namespace

void Test_Chest::OpenChestFunc() {
    if (isOpen) return;
    isOpen = true;
    StartRoutine(Opening());
}

engine::Routine Test_Chest::Opening() {
    if (auto* a = GetComponent<engine::Animator>()) a->SetTrigger("open");
    co_await engine::WaitSeconds{0.4};
    for (engine::Node* item : items)
        if (item) item->SetActive(true);
    co_await engine::WaitSeconds{0.8};
    auto& random = engine::Random::Instance();
    const int n = static_cast<int>(items.size());
    for (int i = 0; i < n; ++i) {
        co_await engine::WaitSeconds{random.RangeF(0.2f, 0.6f)};
        engine::Node* item = items[static_cast<std::size_t>(i)];
        // A null entry still costs its delay and still counts in n, so the other items keep their
        // timing and throw.
        if (!item) continue;
        // Items earlier in the list fly further left.
        const int r = random.Range(-50 * (n - i), -40 * (n - i));
        if (auto* body = BodyOf(item)) {
            body->SetBodyType(engine::BodyType2D::Dynamic);
            // With three items the first gets r from -150 up to about -120, a sideways force of
            // roughly -170 to -140; the last gets roughly -70 to -60.
            body->AddForce({static_cast<float>(r - 20), FlyUp});
        }
        item->SetParent(GetNode().Parent(), true);
    }
}

void Test_Chest::GetChest() {
    // Must come first: an Opening still waiting would otherwise wake after the reset and throw the
    // items again.
    StopAllRoutines();
    if (engine::Node* stand = GetNode().Parent()) stand->SetActive(true);
    isOpen = false;
    if (auto* a = GetComponent<engine::Animator>()) a->Rebind();
    GetNode().SetLocalPosition(kChestPosition);
    GetNode().SetLocalRotation(0);
    if (engine::Node* stand = GetNode().Parent()) stand->SetLocalPosition(kStandPosition);
    for (engine::Node* item : items) {
        if (!item) continue;
        if (auto* body = BodyOf(item)) body->SetBodyType(engine::BodyType2D::Static);
        item->SetParent(itemParent);
        item->SetLocalPosition({0, 0});
        item->SetActive(false);
    }
}

}  // namespace tarnwick
