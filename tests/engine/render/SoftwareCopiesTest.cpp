#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera2D.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace engine::render {
namespace {

// The software renderer's copies made at the drawn size, tint and turn: what animation does to
// them. 480 x 270 output, 25 pixels per world unit.
class SoftwareCopiesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto r = SdlRenderer::CreateOffscreen(480, 270);
        ASSERT_TRUE(r);
        ASSERT_TRUE(r->Baking());
        sdl_ = r.get();
        renderer_ = std::move(r);
        render_ = &engine_.Module<RenderModule>();
        render_->SetRenderer(renderer_.get());
        engine_.CreateNode("Main Camera")->AddComponent<Camera2D>()->background = {0, 0, 0, 1};
    }
    static std::shared_ptr<Sprite> White(int w, int h) {
        auto s = Sprite::FromPixels("white", w, h,
                                    std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 4), 255));
        s->pixelsPerUnit = 25;  // drawn at its own size
        return s;
    }
    SpriteRenderer* Show(const std::shared_ptr<Sprite>& s) {
        auto* r = engine_.CreateNode("Sprite")->AddComponent<SpriteRenderer>();
        r->sprite = s;
        return r;
    }
    // Draws a frame and keeps its pixels; returns the textures it made.
    int Frame() {
        render_->RequestCapture();
        engine_.Frame(1.f / 60.f);
        return renderer_->Stats().textureUploads;
    }
    int CentreRed() const { return render_->Capture().At(240, 135)[0]; }

    Engine engine_;
    std::unique_ptr<Renderer> renderer_;
    SdlRenderer* sdl_ = nullptr;
    RenderModule* render_ = nullptr;
};

// A screen-sized picture fading out would otherwise be baked anew at every step.
TEST_F(SoftwareCopiesTest, AFadingLargePictureIsCopiedOnce) {
    auto* r = Show(White(480, 270));
    int uploads = 0;
    for (int step = 0; step <= 20; ++step) {
        const float a = 1.f - 0.045f * static_cast<float>(step);
        r->color = {1, 1, 1, a};
        uploads += Frame();
        EXPECT_NEAR(CentreRed(), 255 * a, 2) << step;
    }
    EXPECT_EQ(uploads, 1);
}

// A hit flash changes a fighter's colour at every frame: the plain copy is drawn tinted. A colour
// that stays is baked in, as before.
TEST_F(SoftwareCopiesTest, AChangingTintUsesThePlainCopyAndAHeldOneIsBaked) {
    auto* r = Show(White(60, 100));
    EXPECT_EQ(Frame(), 1);
    int uploads = 0;
    for (int step = 0; step < 20; ++step) {
        const float g = 0.4f + 0.03f * static_cast<float>(step);
        r->color = {1, g, g, 1};
        uploads += Frame();
        EXPECT_NEAR(render_->Capture().At(240, 135)[1], 255 * g, 2) << step;
    }
    EXPECT_EQ(uploads, 0);
    r->color = {0.5f, 1, 1, 1};
    Frame();
    EXPECT_EQ(Frame(), 1) << "held for a second frame: baked";
    EXPECT_EQ(Frame(), 0);
    EXPECT_EQ(CentreRed(), 128);
}

// Breathing, flashes and fades leave copies that are never drawn again; they are dropped, least
// recently drawn first, once they take more than the budget.
TEST_F(SoftwareCopiesTest, CopiesStayWithinTheirBudget) {
    auto* r = Show(White(200, 200));
    const std::size_t largest = 500u * 400u * 4u;
    std::size_t made = 0;
    for (int step = 0; step < 140; ++step) {
        const float sx = 1.2f + 0.009f * static_cast<float>(step);
        r->GetNode().SetLocalScale({sx, 2});
        made +=
            static_cast<std::size_t>(Frame()) * static_cast<std::size_t>(std::lround(200 * sx)) * 400u * 4u;
        EXPECT_LE(sdl_->BakedBytes(), SdlRenderer::kBakedBudget + largest) << step;
    }
    EXPECT_GT(made, SdlRenderer::kBakedBudget * 3 / 2) << "the test must go well past the budget";
    EXPECT_EQ(CentreRed(), 255);
}

}  // namespace
}  // namespace engine::render
