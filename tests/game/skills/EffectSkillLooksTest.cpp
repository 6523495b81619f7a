// The looks of the effect-only skills: their pictures arrive on the parts their rules fly or switch
// on, and the feedback of their hits and casts has particles with pictures.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/FeedbackPlayer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/RuleIds.h"
#include "game/skills/SkillFixture.h"
#include "game/skills/SkillLooks.h"
#include "game/skills/SkillTemplates.h"

namespace tarnwick::testing {
namespace {

using engine::render::FeedbackPlayer;
using engine::render::ParticleBurst;
using engine::render::SpriteRenderer;

void CollectRenderers(const engine::Node& n, std::vector<SpriteRenderer*>& out) {
    if (auto* r = n.GetComponent<SpriteRenderer>()) out.push_back(r);
    for (const auto& c : n.Children()) CollectRenderers(*c, out);
}

// The skills that show a picture of their own, and those whose rules play a feedback (on a hit
// target, the player, or where the cast appears).
constexpr int kPictured[] = {1000, 2000, 2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008,
                             2009, 2010, 2012, 2013, 2014, 2015, 2016};
constexpr int kFeedback[] = {1000, 1001, 1002, 1003, 2000, 2001, 2002, 2003, 2004, 2005, 2006,
                             2007, 2008, 2009, 2010, 2012, 2014, 2015, 2016};

class EffectSkillLooksTest : public SkillTest {
  protected:
    engine::Node* Dressed(int id) {
        std::unique_ptr<engine::Node> root = BuildSkillNode(id);
        looks->Dress(*root, id);
        return Scene().Root().AddChild(std::move(root));
    }
    void SetUp() override {
        SkillTest::SetUp();
        looks = std::make_unique<SkillLooks>(Scene());
    }
    std::unique_ptr<SkillLooks> looks;
};

TEST_F(EffectSkillLooksTest, PicturesAndFeedbackParticlesArrive) {
    engine::log::Capture log;
    std::vector<engine::Node*> roots;
    for (int id : kFeedback) roots.push_back(Dressed(id));
    for (int id : kPictured) roots.push_back(Dressed(id));
    Frames(3);
    for (int id : kPictured) {
        SCOPED_TRACE(id);
        std::vector<SpriteRenderer*> renderers;
        CollectRenderers(*Dressed(id), renderers);
        ASSERT_FALSE(renderers.empty());
        for (SpriteRenderer* r : renderers) EXPECT_NE(r->sprite, nullptr);
    }
    for (int id : kFeedback) {
        SCOPED_TRACE(id);
        engine::Node* root = Dressed(id);
        int particles = 0;
        for (const auto& step : root->FindChild("TriggerFeedBack")->GetComponent<FeedbackPlayer>()->steps)
            if (step.kind == FeedbackPlayer::Step::Kind::Particles && step.target)
                if (auto* burst = step.target->GetComponent<ParticleBurst>()) {
                    ++particles;
                    EXPECT_NE(burst->sprite, nullptr);
                }
        EXPECT_GT(particles, 0);
    }
    EXPECT_EQ(log.ErrorCount(), 0u);
}

// Every picture a look names is drawn for this game.
TEST_F(EffectSkillLooksTest, EveryAddressIsASpriteFile) {
    for (const std::string& address : SkillLooks::Addresses()) {
        SCOPED_TRACE(address);
        EXPECT_TRUE(std::filesystem::exists(std::string(TARNWICK_SOURCE_CONTENT) + "/sprites/" + address + ".svg"));
    }
}

}  // namespace
}  // namespace tarnwick::testing
