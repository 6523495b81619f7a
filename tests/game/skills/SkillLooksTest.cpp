/*
 * Dresses the effect nodes of skills 0 to 22 and checks what is seen of them. A node is built,
 * dressed outside the scene and then added to it; its pictures arrive some frames later, so the
 * tests run a few frames before they look. Some of them dress a spare node first just to get the
 * pictures loaded. The rest is about looks that must not depend on their effect: particles and the
 * summoning circle go on after it is switched off, and the poison cloud ignores its rotation.
 */
#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/FeedbackPlayer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/SpriteRenderer.h"
#include "game/skills/SkillFixture.h"
#include "game/skills/SkillLooks.h"
#include "game/skills/SkillTemplates.h"

namespace tarnwick::testing {
namespace {

using engine::render::FeedbackPlayer;
using engine::render::ParticleBurst;
using engine::render::SpriteRenderer;

// Parts that are switched off are searched too, which matters for areas and flames that wait for
// the rules to turn them on.
void CollectRenderers(const engine::Node& n, std::vector<SpriteRenderer*>& out) {
    if (auto* r = n.GetComponent<SpriteRenderer>()) out.push_back(r);
    for (const auto& c : n.Children()) CollectRenderers(*c, out);
}

std::vector<SpriteRenderer*> Renderers(const engine::Node& n) {
    std::vector<SpriteRenderer*> out;
    CollectRenderers(n, out);
    return out;
}

// Where each skill shows a picture: the root, or a part its rules switch on.
struct Pictured {
    // Also used as an index into the list of nodes built from skill 0 up, so it has to stay within
    // 0 to 22.
    int id;
    const char* holder;  // nullptr: the root
};
// A skill has one row for each place that is checked, so 2, 6 and 7 appear twice. Skills without a
// row, such as 3 or 8, get no picture check from this table.
constexpr Pictured kPictured[] = {
    {0, nullptr},  {1, nullptr},      {2, "Fire 0"}, {2, "Fire 3"}, {6, nullptr},  {6, "FireballArea"},
    {7, nullptr},  {7, "PosionArea"}, {12, nullptr}, {14, nullptr}, {15, nullptr}, {17, nullptr},
    {18, nullptr}, {19, nullptr},     {20, nullptr}, {21, nullptr}, {22, nullptr},
};

class SkillLooksTest : public SkillTest {
  protected:
    // A template of the skill as the factory builds it, dressed, not yet in the scene.
    std::unique_ptr<engine::Node> Built(int id) {
        std::unique_ptr<engine::Node> root = BuildSkillNode(id);
        looks->Dress(*root, id);
        return root;
    }
    // Adding the node to the scene is also what sets off the burst of those skills that play their
    // own feedback on a cast.
    engine::Node* Dressed(int id) { return Scene().Root().AddChild(Built(id)); }

    // Collects the bursts that the feedback's particle steps point to, leaving out steps without a
    // target. The pointers are borrowed from the node and stay good when its ownership moves to
    // the scene.
    static std::vector<ParticleBurst*> Bursts(const engine::Node& root) {
        std::vector<ParticleBurst*> out;
        for (const auto& step : root.FindChild("TriggerFeedBack")->GetComponent<FeedbackPlayer>()->steps)
            if (step.kind == FeedbackPlayer::Step::Kind::Particles && step.target)
                if (auto* burst = step.target->GetComponent<ParticleBurst>()) out.push_back(burst);
        return out;
    }

    void SetUp() override {
        SkillTest::SetUp();
        looks = std::make_unique<SkillLooks>(Scene());
    }

    std::unique_ptr<SkillLooks> looks;
};

TEST_F(SkillLooksTest, PicturesArriveForInstancesBuiltBeforeAndAfterTheLoads) {
    engine::log::Capture log;
    std::vector<engine::Node*> early;
    for (int id = 0; id <= 22; ++id) early.push_back(Dressed(id));
    Frames(3);
    for (const Pictured& p : kPictured) {
        SCOPED_TRACE("skill " + std::to_string(p.id) + " " + (p.holder ? p.holder : "root"));
        // No frame runs after the second node is built, so it must have its pictures at once,
        // while the early one had to receive them after it was dressed.
        for (engine::Node* root : {early[p.id], Dressed(p.id)}) {  // the second is built after the loads
            const engine::Node* holder = p.holder ? root->FindChild(p.holder) : root;
            ASSERT_NE(holder, nullptr);
            const auto renderers = Renderers(*holder);
            ASSERT_FALSE(renderers.empty());
            for (SpriteRenderer* r : renderers) EXPECT_NE(r->sprite, nullptr);
        }
    }
    EXPECT_EQ(log.ErrorCount(), 0u);
}

TEST_F(SkillLooksTest, ACastEffectWearsItsLook) {
    // Goes through a real cast, so the look is checked on the instance the skill system puts under
    // the body and not on one dressed by the test.
    skills->UseSkill(19, 1.f, player);
    Frames(3);
    AllSkill* effect = LatestEffect(player);
    ASSERT_NE(effect, nullptr);
    const auto renderers = Renderers(effect->GetNode());
    ASSERT_FALSE(renderers.empty());
    EXPECT_NE(renderers.front()->sprite, nullptr);
}

// The rules of these play no feedback when they are cast, so the effect plays its own.
constexpr int kBurstOnCast[] = {0, 1, 3, 4, 8, 10, 12, 15, 19, 20, 22};

TEST_F(SkillLooksTest, FeedbackParticlesFlyOnAfterTheEffectIsGone) {
    Dressed(0);
    Frames(2);  // the particle pictures are in
    for (int id = 0; id <= 22; ++id) {
        SCOPED_TRACE("skill " + std::to_string(id));
        std::unique_ptr<engine::Node> built = Built(id);
        const auto bursts = Bursts(*built);
        ASSERT_FALSE(bursts.empty());
        for (ParticleBurst* b : bursts) {
            EXPECT_NE(b->sprite, nullptr);
            // Removes particles that are already out, so what is alive after the node enters the
            // scene was sent by that step.
            b->Clear();
        }
        engine::Node* root = Scene().Root().AddChild(std::move(built));
        const bool onCast = std::ranges::find(kBurstOnCast, id) != std::end(kBurstOnCast);
        EXPECT_EQ(bursts.front()->Alive() > 0, onCast);

        // Played by hand so that skills with no burst of their own on a cast have particles in
        // flight as well before the node is switched off.
        root->FindChild("TriggerFeedBack")->GetComponent<FeedbackPlayer>()->PlayFeedbacks({1, 0});
        root->SetActive(false);  // back to the pool at once
        Frames(1);
        for (ParticleBurst* b : bursts) EXPECT_GT(b->Alive(), 0u);
    }
}

TEST_F(SkillLooksTest, TheSummoningCircleOutlivesItsInstantCast) {
    Dressed(12);
    Frames(2);  // the pictures are in
    engine::Node* root = Dressed(8);
    root->SetActive(false);  // the rules return it at once
    // About a third of a second at 60 frames a second: the circle must last that long although its
    // effect was gone in the first frame.
    Frames(20);
    // Searches from the scene's root, because a circle still under the effect's node would be
    // inactive along with it.
    const auto drawn = Renderers(Scene().Root());
    EXPECT_TRUE(std::ranges::any_of(drawn, [](SpriteRenderer* r) {
        return r->GetNode().ActiveInHierarchy() && r->color.a > 0 && r->sprite &&
               r->sprite->address == "fx/skill_summon_circle";
    }));
}

// The flask is mirrored and turned by 130 degrees, but its cloud must stay upright above it. A
// cloud that simply inherited the turn would have off-diagonal terms of about sin 130 = 0.77 times
// its scale in its world matrix, where the test allows 0.0001.
TEST_F(SkillLooksTest, ThePoisonCloudStaysLevelOverASpinningMirroredFlask) {
    engine::Node* root = Dressed(7);
    engine::Node* area = root->FindChild("PosionArea");
    root->SetLocalScale({-1, 1});
    root->SetLocalRotation(130);
    area->SetActive(true);
    Frames(2);
    const auto renderers = Renderers(*area);
    ASSERT_EQ(renderers.size(), 1u);
    const engine::Node& cloud = renderers[0]->GetNode();
    const engine::Affine m = cloud.WorldMatrix();
    EXPECT_NEAR(m.b, 0, 1e-4);
    EXPECT_NEAR(m.c, 0, 1e-4);
    // Height and sideways place are compared in world space, as the area's own up direction is
    // tilted with the flask.
    EXPECT_GT(cloud.WorldPosition().y, area->WorldPosition().y);
    EXPECT_NEAR(cloud.WorldPosition().x, area->WorldPosition().x, 1e-4);
}

}  // namespace
}  // namespace tarnwick::testing
