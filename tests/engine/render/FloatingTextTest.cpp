#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/FloatingText.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace engine::render {
namespace {

constexpr float kFrame = 1.f / 60.f;

// A fighter's two emitters, as the fighters carry them: damage and heal under one parent.
class FloatingTextTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Node* texts = engine_.CreateNode("FloatText");
        damage_ = texts->CreateChild("Damage")->AddComponent<FloatingTextEmitter>();
        damage_->SetKind(FloatingTextEmitter::Kind::Damage);
        heal_ = texts->CreateChild("Heal")->AddComponent<FloatingTextEmitter>();
        heal_->SetKind(FloatingTextEmitter::Kind::Heal);
    }
    void Float(FloatingTextEmitter* e, const char* text, Vec2 at = {}) {
        e->SetText(text);
        e->Play(at);
    }
    std::vector<FloatingTextEmitter::Look> Looks() const {
        std::vector<FloatingTextEmitter::Look> out;
        for (auto* e : {damage_, heal_})
            for (const auto& t : e->Floating()) out.push_back(e->LookOf(t));
        return out;
    }
    Engine engine_;
    FloatingTextEmitter* damage_ = nullptr;
    FloatingTextEmitter* heal_ = nullptr;
};

TEST_F(FloatingTextTest, NumbersOfOneMomentStackInsteadOfCovering) {
    Float(damage_, "-19");
    Float(damage_, "-19");
    Float(heal_, "+8");
    Float(damage_, "-7");
    engine_.Frame(kFrame);
    const auto looks = Looks();
    ASSERT_EQ(looks.size(), 4u);
    // No two are drawn over each other: a line apart, or a number's width aside.
    for (std::size_t i = 0; i < looks.size(); ++i)
        for (std::size_t j = i + 1; j < looks.size(); ++j) {
            const Vec2 d = looks[i].position - looks[j].position;
            EXPECT_TRUE(std::abs(d.y) > 0.3f || std::abs(d.x) > 0.7f) << i << " and " << j;
        }
    // However many come at once, they stay in a few rows near the fighter.
    for (int i = 0; i < 8; ++i) Float(damage_, "-1");
    for (const auto& l : Looks()) EXPECT_LT(l.position.y, 1.2f);
    // Later, once the first have risen away, a new number starts at the point itself again.
    for (int i = 0; i < 20; ++i) engine_.Frame(kFrame);
    Float(damage_, "-3");
    EXPECT_EQ(damage_->Floating().back().origin, (Vec2{0, 0}));
    // Numbers over another fighter further along are not pushed by these.
    Float(damage_, "-4", {3, 0});
    EXPECT_EQ(damage_->Floating().back().origin, (Vec2{3, 0}));
}

TEST_F(FloatingTextTest, CritsAreMuchBiggerPopAndSettleWhileEveryTextRisesAndFades) {
    Float(damage_, "-50");
    damage_->SetEmphasis(true);
    Float(damage_, "-120!", {5, 0});
    damage_->SetEmphasis(false);
    auto look = [this](std::size_t i) { return damage_->LookOf(damage_->Floating()[i]); };
    engine_.Frame(kFrame);
    const auto plainEarly = look(0), critEarly = look(1);
    for (int i = 0; i < 12; ++i) engine_.Frame(kFrame);
    const auto plainLate = look(0), critLate = look(1);
    EXPECT_GT(critLate.size, plainLate.size * 1.4f) << "clearly bigger once settled";
    EXPECT_GT(critEarly.size, critLate.size * 1.2f) << "a pop at the start";
    EXPECT_NE(critLate.color, plainLate.color);
    EXPECT_GT(plainLate.position.y, plainEarly.position.y) << "rises";
    EXPECT_EQ(plainLate.color.a, 1) << "fully readable for most of its life";
    for (int i = 0; i < 30; ++i) engine_.Frame(kFrame);
    const auto fading = look(0);
    EXPECT_LT(fading.color.a, 0.6f);
    EXPECT_GT(fading.color.a, 0);
    for (int i = 0; i < 20; ++i) engine_.Frame(kFrame);
    EXPECT_TRUE(damage_->Floating().empty());
}

TEST_F(FloatingTextTest, HealsAreGreen) {
    Float(heal_, "+8");
    const auto c = heal_->LookOf(heal_->Floating().back()).color;
    EXPECT_GT(c.g, 0.9f);
    EXPECT_LT(c.r, 0.5f);
    EXPECT_LT(c.b, 0.5f);
}

}  // namespace
}  // namespace engine::render
