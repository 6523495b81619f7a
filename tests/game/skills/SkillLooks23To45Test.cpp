// The looks of skills 23 to 45: every one has a hit feedback whose particles load, the skills
// that show a picture carry it where their rules act, and skill 43's bodies sit on its arms.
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

// Walks the whole subtree, a node before its children. Nodes that are switched off are included,
// so parts that wait for the rules to show them are found as well.
void CollectRenderers(const engine::Node& n, std::vector<SpriteRenderer*>& out) {
    if (auto* r = n.GetComponent<SpriteRenderer>()) out.push_back(r);
    for (const auto& c : n.Children()) CollectRenderers(*c, out);
}

class SkillLooks23To45Test : public SkillTest {
  protected:
    // Builds and dresses the node while it is still outside the scene, then gives it to the
    // scene's root. The scene owns it from there on, and the caller gets a borrowed pointer.
    engine::Node* Dressed(int id) {
        std::unique_ptr<engine::Node> root = BuildSkillNode(id);
        looks->Dress(*root, id);
        return Scene().Root().AddChild(std::move(root));
    }
    void SetUp() override {
        // The base must boot the game first, since the looks are made from its scene.
        SkillTest::SetUp();
        looks = std::make_unique<SkillLooks>(Scene());
    }
    std::unique_ptr<SkillLooks> looks;
};

TEST_F(SkillLooks23To45Test, PicturesAndBurstsArriveForEverySkill) {
    // Opened before the first node is dressed, so that errors logged while the pictures load are
    // counted at the end of the test.
    engine::log::Capture log;
    std::vector<engine::Node*> roots;
    for (int id = 23; id <= 45; ++id) roots.push_back(Dressed(id));
    Frames(3);
    // The skills whose effect is seen where it acts: on the fighter, as a field, a wall, a shot.
    const int pictured[] = {23, 24, 26, 29, 30, 32, 33, 34, 35, 37, 40, 41, 42, 43, 44, 45};
    for (int id : pictured) {
        SCOPED_TRACE("skill " + std::to_string(id));
        std::vector<SpriteRenderer*> renderers;
        // The roots are stored from skill 23 on, so skill 43 sits at index 43 - 23 = 20.
        CollectRenderers(*roots[static_cast<std::size_t>(id - 23)], renderers);
        // The loop below would pass on an empty list, so a skill without a picture has to be
        // caught here.
        ASSERT_FALSE(renderers.empty());
        for (SpriteRenderer* r : renderers) EXPECT_NE(r->sprite, nullptr);
    }
    for (int id = 23; id <= 45; ++id) {
        SCOPED_TRACE("skill " + std::to_string(id));
        auto* player = roots[static_cast<std::size_t>(id - 23)]->FindChild("TriggerFeedBack")->GetComponent<FeedbackPlayer>();
        // Steps of other kinds are passed over, so the count is what proves that the feedback has
        // particles at all.
        int particles = 0;
        for (const auto& step : player->steps)
            if (step.kind == FeedbackPlayer::Step::Kind::Particles) {
                ++particles;
                ASSERT_NE(step.target.Get(), nullptr);
                EXPECT_NE(step.target->GetComponent<ParticleBurst>()->sprite, nullptr);
            }
        EXPECT_GT(particles, 0);
    }
    EXPECT_EQ(log.ErrorCount(), 0u);
}

TEST_F(SkillLooks23To45Test, EachOrbitingBodyIsDrawnAtTheTipOfItsArm) {
    engine::Node* root = Dressed(43);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        engine::Node* arm = root->FindChild("Orbit " + std::to_string(i));
        ASSERT_NE(arm, nullptr);
        EXPECT_EQ(arm->Child(0)->Name(), "Tip") << "the rules take the first child as the tip";
        // Turning the arm swings its tip to another place. A picture that matched the tip just by
        // its position at rest, without hanging on the arm, would be left behind and fail the
        // comparison.
        arm->SetLocalRotation(90);
        arm->SetActive(true);
        std::vector<SpriteRenderer*> renderers;
        CollectRenderers(*arm, renderers);
        // Exactly one picture for each arm; a second one would leave it open which of them has to
        // sit at the tip.
        ASSERT_EQ(renderers.size(), 1u);
        const engine::Vec2 drawn = renderers[0]->GetNode().WorldPosition();
        const engine::Vec2 tip = arm->Child(0)->WorldPosition();
        EXPECT_NEAR(drawn.x, tip.x, 1e-4);
        EXPECT_NEAR(drawn.y, tip.y, 1e-4);
    }
}

}  // namespace
}  // namespace tarnwick::testing
