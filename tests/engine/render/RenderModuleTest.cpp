#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera2D.h"
#include "engine/render/FloatingText.h"
#include "engine/render/RenderModule.h"
#include "engine/render/ScreenFeedback.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine::render {
namespace {

// Frames drawn by the software renderer at 480 x 270: a quarter of the reference canvas, so one
// output pixel is 4 canvas units and a world unit (100 reference pixels) is 25 pixels. Each test
// runs with baked copies (the software way) and with direct scaled drawing (the GPU way).
class RenderModuleTest : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        renderer_ = CreateOffscreenRenderer(480, 270);
        ASSERT_TRUE(renderer_);
        static_cast<SdlRenderer*>(renderer_.get())->SetBaking(GetParam());
        render_ = &engine_.Module<RenderModule>();
        render_->SetRenderer(renderer_.get());
        Node* cam = engine_.CreateNode("Main Camera");
        cam->AddComponent<Camera2D>()->background = {0, 0, 0, 1};
        canvas_ = engine_.CreateNode("Canvas");
        canvas_->AddComponent<ui::Canvas>();
    }
    const Pixels& Draw() {
        render_->RequestCapture();
        engine_.Frame(1.f / 60.f);
        EXPECT_TRUE(render_->HasCapture());
        return render_->Capture();
    }
    static std::array<int, 3> Rgb(const Pixels& p, int x, int y) {
        const auto* c = p.At(x, y);
        return {c[0], c[1], c[2]};
    }
    // A sprite of w x h pixels, left half one colour and right half another.
    static std::shared_ptr<Sprite> TwoTone(int w, int h, std::array<std::uint8_t, 3> left,
                                           std::array<std::uint8_t, 3> right) {
        std::vector<std::uint8_t> px(static_cast<std::size_t>(w * h * 4));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                auto& c = x < w / 2 ? left : right;
                std::uint8_t* p = &px[static_cast<std::size_t>((y * w + x) * 4)];
                p[0] = c[0], p[1] = c[1], p[2] = c[2], p[3] = 255;
            }
        return Sprite::FromPixels("two-tone", w, h, std::move(px));
    }
    Node* Ui(Node& parent, const char* name, Vec2 centre, Vec2 size, Color c) {
        Node* n = parent.CreateChild(name);
        auto& r = n->EnsureRect();
        r.anchorMin = r.anchorMax = {0, 0};
        r.anchoredPosition = centre;
        r.sizeDelta = size;
        n->AddComponent<ui::Image>()->color = c;
        return n;
    }

    Engine engine_;
    std::unique_ptr<Renderer> renderer_;
    RenderModule* render_ = nullptr;
    Node* canvas_ = nullptr;
};

using Rgb3 = std::array<int, 3>;

TEST_P(RenderModuleTest, WorldSpritesFollowTheCameraFlipAndSortingOrder) {
    // 20 x 10 pixels at 10 pixels per unit: 2 x 1 units, so 50 x 25 output pixels.
    auto s = TwoTone(20, 10, {0, 255, 0}, {0, 0, 255});
    s->pixelsPerUnit = 10;
    Node* a = engine_.CreateNode("A");
    auto* ar = a->AddComponent<SpriteRenderer>();
    ar->sprite = s;
    const Pixels& p1 = Draw();
    EXPECT_EQ(Rgb(p1, 240 - 12, 135), (Rgb3{0, 255, 0}));
    EXPECT_EQ(Rgb(p1, 240 + 12, 135), (Rgb3{0, 0, 255}));
    EXPECT_EQ(Rgb(p1, 240 + 30, 135), (Rgb3{0, 0, 0}));

    ar->flipX = true;
    engine_.Find("Main Camera")->SetLocalPosition({1, 0});  // the world moves 25 pixels left
    const Pixels& p2 = Draw();
    EXPECT_EQ(Rgb(p2, 215 - 12, 135), (Rgb3{0, 0, 255}));
    EXPECT_EQ(Rgb(p2, 215 + 12, 135), (Rgb3{0, 255, 0}));

    // A red square (2 x 2 units at x 1) over A's right half, then under it by sorting order.
    Node* b = engine_.CreateNode("B");
    b->SetLocalPosition({1, 0});
    auto red = TwoTone(20, 20, {255, 0, 0}, {255, 0, 0});
    red->pixelsPerUnit = 10;
    auto* br = b->AddComponent<SpriteRenderer>();
    br->sprite = red;
    EXPECT_EQ(Rgb(Draw(), 230, 135), (Rgb3{255, 0, 0})) << "same order: shown later, drawn later";
    br->sortingOrder = -1;
    const Pixels& p3 = Draw();
    EXPECT_EQ(Rgb(p3, 230, 135), (Rgb3{0, 255, 0}));
    EXPECT_EQ(Rgb(p3, 255, 135), (Rgb3{255, 0, 0}));
}

TEST_P(RenderModuleTest, TurnedAndTintedSpritesKeepTheirPicture) {
    auto s = TwoTone(20, 10, {0, 255, 0}, {255, 255, 255});
    s->pixelsPerUnit = 10;
    Node* a = engine_.CreateNode("A");
    a->SetLocalRotation(90);  // counter-clockwise: the left half ends at the bottom
    auto* ar = a->AddComponent<SpriteRenderer>();
    ar->sprite = s;
    ar->color = {1, 0, 0, 1};
    const Pixels& p = Draw();
    EXPECT_EQ(Rgb(p, 240, 135 + 12), (Rgb3{0, 0, 0})) << "green times red";
    EXPECT_EQ(Rgb(p, 240, 135 - 12), (Rgb3{255, 0, 0}));
    EXPECT_EQ(Rgb(p, 240 + 20, 135 - 12), (Rgb3{0, 0, 0})) << "25 pixels wide now";
    ar->color = {1, 1, 1, 0.5f};
    a->SetLocalRotation(30);
    const auto half = Rgb(Draw(), 240, 135 - 3);
    EXPECT_NEAR(half[0], 128, 4);
    EXPECT_NEAR(half[1], 128, 4);
}

TEST_P(RenderModuleTest, CanvasIsScaledToTheOutputAndMasksClip) {
    Ui(*canvas_, "Red", {960, 540}, {400, 400}, {1, 0, 0, 1});  // 100 x 100 output pixels in the middle
    Node* view = Ui(*canvas_, "View", {400, 540}, {200, 200}, {0, 0, 1, 1});
    view->AddComponent<ui::RectMask>();
    Ui(*view, "Inside", {100, 100}, {400, 100}, {0, 1, 0, 1});  // sticks out of the view left and right
    const Pixels& p = Draw();
    EXPECT_EQ(Rgb(p, 240, 135), (Rgb3{255, 0, 0}));
    EXPECT_EQ(Rgb(p, 240 + 52, 135), (Rgb3{0, 0, 0}));
    EXPECT_EQ(Rgb(p, 100, 135), (Rgb3{0, 255, 0}));
    EXPECT_EQ(Rgb(p, 100, 135 - 20), (Rgb3{0, 0, 255}));
    EXPECT_EQ(Rgb(p, 100 - 35, 135), (Rgb3{0, 0, 0})) << "clipped at the view's edge";

    view->AddComponent<ui::CanvasGroup>()->alpha = 0.5f;
    const auto half = Rgb(Draw(), 100, 135 - 20);
    EXPECT_NEAR(half[2], 128, 3);
}

TEST_P(RenderModuleTest, MaterialRecoloursAndTextureOffsetWraps) {
    auto s = TwoTone(20, 10, {255, 0, 0}, {0, 255, 0});
    s->pixelsPerUnit = 10;
    Node* a = engine_.CreateNode("A");
    auto* ar = a->AddComponent<SpriteRenderer>();
    ar->sprite = s;
    ar->material = std::make_shared<Material>();
    ar->material->SetMainTextureOffset({0.5f, 0});  // halves swap places
    const Pixels& p1 = Draw();
    EXPECT_EQ(Rgb(p1, 240 - 12, 135), (Rgb3{0, 255, 0}));
    EXPECT_EQ(Rgb(p1, 240 + 12, 135), (Rgb3{255, 0, 0}));
    ar->material->SetMainTextureOffset({0, 0});
    ar->material->SetFloat("_NegativeAmount", 1);
    const Pixels& p2 = Draw();
    EXPECT_EQ(Rgb(p2, 240 - 12, 135), (Rgb3{0, 255, 255}));
    ar->material->SetFloat("_NegativeAmount", 0);
    ar->material->SetFloat("_HsvShift", 120);  // a changed parameter is seen at once
    EXPECT_EQ(Rgb(Draw(), 240 - 12, 135), (Rgb3{0, 255, 0}));
}

TEST_P(RenderModuleTest, ChineseTextIsDrawnInTheGameFont) {
    auto* sdl = dynamic_cast<SdlRenderer*>(renderer_.get());
    ASSERT_TRUE(sdl && sdl->HasFont()) << "fonts-wqy-microhei must be installed";
    Node* n = canvas_->CreateChild("Label");
    auto& r = n->EnsureRect();
    r.anchorMin = r.anchorMax = {0, 0};
    r.anchoredPosition = {960, 540};
    r.sizeDelta = {1600, 200};
    auto* t = n->AddComponent<ui::Text>();
    t->SetText("正在加载配置表");
    t->fontSize = 120;
    t->color = {1, 1, 0, 1};
    t->alignment = ui::TextAnchor::MiddleCenter;
    const Pixels& p = Draw();
    int lit = 0, outside = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const auto* c = p.At(x, y);
            const bool yellow = c[0] > 128 && c[1] > 128 && c[2] < 64;
            const bool inRect = x >= 40 && x < 440 && y >= 110 && y < 160;
            (inRect ? lit : outside) += yellow;
        }
    EXPECT_GT(lit, 600) << "seven ideographs of 30 pixels";
    EXPECT_EQ(outside, 0);
}

TEST_P(RenderModuleTest, ScreenFeedbackFlashesAndShakesOnRealTime) {
    auto& fb = engine_.Module<ScreenFeedback>();
    engine_.SetTimeScale(0);  // feedback still fades while the game is paused
    fb.Flash({1, 0, 0, 1}, 0.5f);
    fb.Shake(0.2f, 0.5f);
    const auto early = Rgb(Draw(), 10, 10);
    EXPECT_GT(early[0], 200);
    EXPECT_NE(fb.ShakeOffset(), (Vec2{0, 0}));
    EXPECT_LE(fb.ShakeOffset().Length(), 0.2f * 1.5f);
    for (int i = 0; i < 30; ++i) engine_.Frame(1.f / 60.f);
    EXPECT_EQ(Rgb(Draw(), 10, 10), (Rgb3{0, 0, 0}));
    EXPECT_EQ(fb.ShakeOffset(), (Vec2{0, 0}));
    EXPECT_FALSE(fb.Active());
}

TEST_P(RenderModuleTest, FloatingTextChannelsLookDifferent) {
    Node* n = engine_.CreateNode("Fighter");
    auto* e = n->AddComponent<FloatingTextEmitter>();
    e->SetKind(FloatingTextEmitter::Kind::Damage);
    e->SetText("-123");
    for (int ch : {0, 2, 3}) {
        e->SetChannel(ch);
        e->Play({0, 0});
    }
    engine_.Frame(0.3f);
    ASSERT_EQ(e->Floating().size(), 3u);
    const auto l0 = e->LookOf(e->Floating()[0]), l2 = e->LookOf(e->Floating()[1]),
               l3 = e->LookOf(e->Floating()[2]);
    EXPECT_GT(l0.position.y, 0) << "rises";
    EXPECT_GT(l2.size, l0.size);
    EXPECT_LT(l3.size, l0.size);
    EXPECT_NE(l2.color, l0.color);
    EXPECT_NE(l3.color, l0.color);
    EXPECT_NE(l3.position.x, 0) << "drifts aside";
    EXPECT_EQ(l0.position.x, 0);
    engine_.Frame(0.25f);
    engine_.Frame(0.25f);
    engine_.Frame(0.25f);
    EXPECT_TRUE(e->Floating().empty()) << "gone after its life";
}

// Backdrops are large pictures with solid, clear and partly clear parts; the software renderer
// copies the solid parts, skips the clear ones and blends the rest, all to the same picture.
TEST_P(RenderModuleTest, LargePicturesShowTheirSolidClearAndPartlyClearParts) {
    constexpr int w = 600, h = 300;
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w * h * 4), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &px[static_cast<std::size_t>((y * w + x) * 4)];
            if (x < 200) p[0] = 255, p[3] = 255;                   // solid red
            if (x >= 400) p[2] = 255, p[3] = y < 150 ? 128 : 255;  // blue: half clear above, solid below
        }
    auto s = Sprite::FromPixels("backdrop", w, h, std::move(px));
    s->pixelsPerUnit = 25;  // 24 x 12 units: 600 x 300 output pixels, wider than the output
    engine_.Find("Main Camera")->GetComponent<Camera2D>()->background = {0, 1, 0, 1};
    auto* r = engine_.CreateNode("Backdrop")->AddComponent<SpriteRenderer>();
    r->sprite = s;
    // The picture spans x -60..540 and y -15..285 of the output.
    const Pixels& p = Draw();
    EXPECT_EQ(Rgb(p, 100, 135), (Rgb3{255, 0, 0}));
    EXPECT_EQ(Rgb(p, 240, 135), (Rgb3{0, 255, 0})) << "clear: the background shows";
    EXPECT_EQ(Rgb(p, 400, 200), (Rgb3{0, 0, 255}));
    const auto half = Rgb(p, 400, 60);
    EXPECT_NEAR(half[1], 127, 3);
    EXPECT_NEAR(half[2], 128, 3);

    r->color = {1, 1, 1, 0.5f};  // fading: the solid parts blend too
    const Pixels& faded = Draw();
    EXPECT_NEAR(Rgb(faded, 100, 135)[0], 128, 3);
    EXPECT_NEAR(Rgb(faded, 100, 135)[1], 127, 3);
    EXPECT_EQ(Rgb(faded, 240, 135), (Rgb3{0, 255, 0}));
    r->color = {1, 0, 0, 1};
    EXPECT_EQ(Rgb(Draw(), 400, 200), (Rgb3{0, 0, 0})) << "blue times red";
}

// The UI above draws through a pass; the render module knows it only as that.
TEST_P(RenderModuleTest, PassesDrawOverTheWorldAndUnderTheFlash) {
    struct Stripe : RenderPass {
        int* draws;
        explicit Stripe(int* d) : draws(d) {}
        void Draw(Renderer& r) override {
            ++*draws;
            const Vec2 c[4] = {{0, 100}, {480, 100}, {480, 170}, {0, 170}};
            r.DrawQuad(nullptr, nullptr, c, {0, 0}, {1, 1}, {0, 0, 1, 1});
        }
    };
    int draws = 0;
    render_->AddPass(std::make_unique<Stripe>(&draws));
    auto s = TwoTone(40, 40, {255, 0, 0}, {255, 0, 0});  // 100 x 100 output pixels in the middle
    s->pixelsPerUnit = 10;
    engine_.CreateNode("World")->AddComponent<SpriteRenderer>()->sprite = s;
    const Pixels& p = Draw();
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(Rgb(p, 240, 135), (Rgb3{0, 0, 255})) << "over the world";
    EXPECT_EQ(Rgb(p, 240, 90), (Rgb3{255, 0, 0}));
    engine_.Module<ScreenFeedback>().Flash({1, 1, 1, 1}, 1);
    EXPECT_GT(Rgb(Draw(), 240, 135)[0], 200) << "under the flash";
}

// A held sprite is drawn as it was when the hold began while its node goes on moving, then
// catches up; the hold counts real time, so a paused game does not stretch it.
TEST_P(RenderModuleTest, AHeldSpriteStaysWhereItWasDrawnThenCatchesUp) {
    auto white = TwoTone(8, 8, {255, 255, 255}, {255, 255, 255});
    auto blue = TwoTone(8, 8, {0, 0, 255}, {0, 0, 255});
    white->pixelsPerUnit = blue->pixelsPerUnit = 10;  // 0.8 units: 20 output pixels
    Node* n = engine_.CreateNode("Fighter");
    auto* r = n->AddComponent<SpriteRenderer>();
    r->sprite = white;
    EXPECT_EQ(Rgb(Draw(), 240, 135), (Rgb3{255, 255, 255}));

    engine_.SetTimeScale(0);
    r->Hold(3.f / 60.f);
    r->Hold(10);  // a second hold while one runs changes nothing
    const double gameTime = engine_.GetTime().time;
    n->SetLocalPosition({2, 0});  // 50 pixels right
    r->sprite = blue;
    r->color = {1, 0, 0, 1};  // the tint is live: a hit flash shows on the frozen pose
    const Pixels& held = Draw();
    EXPECT_EQ(Rgb(held, 240, 135), (Rgb3{255, 0, 0})) << "the old picture, where it was, tinted now";
    EXPECT_EQ(Rgb(held, 290, 135), (Rgb3{0, 0, 0})) << "nothing at the new place yet";
    EXPECT_TRUE(r->Held());
    r->color = Color::White();
    for (int i = 0; i < 3; ++i) engine_.Frame(1.f / 60.f);
    const Pixels& after = Draw();
    EXPECT_FALSE(r->Held());
    EXPECT_EQ(Rgb(after, 290, 135), (Rgb3{0, 0, 255})) << "caught up";
    EXPECT_EQ(Rgb(after, 240, 135), (Rgb3{0, 0, 0}));
    EXPECT_EQ(engine_.GetTime().time, gameTime) << "the paused game stayed paused";
    EXPECT_EQ(engine_.TimeScale(), 0);

    // HoldDrawing holds what is shown under a node; a hidden part is left alone.
    Node* hidden = n->CreateChild("Hidden");
    auto* hr = hidden->AddComponent<SpriteRenderer>();
    hidden->SetActive(false);
    HoldDrawing(*n, 0.1f);
    EXPECT_TRUE(r->Held());
    EXPECT_FALSE(hr->Held());
    // Leaving the scene lets go: a pooled fighter comes back drawn where it is.
    n->SetActive(false);
    n->SetActive(true);
    EXPECT_FALSE(r->Held());
}

// The shake moves the world, never the canvases, and is exactly gone afterwards.
TEST_P(RenderModuleTest, TheShakeMovesTheWorldOnly) {
    auto green = TwoTone(8, 8, {0, 255, 0}, {0, 255, 0});
    green->pixelsPerUnit = 10;
    engine_.CreateNode("World")->AddComponent<SpriteRenderer>()->sprite = green;
    Ui(*canvas_, "Red", {200, 200}, {40, 40}, {1, 0, 0, 1});  // 10 x 10 output pixels at (50, 220)
    const Vec2 before = render_->WorldToScreen({0, 0});
    auto& fb = engine_.Module<ScreenFeedback>();
    fb.Shake(0.5f, 0.3f);
    bool moved = false;
    for (int i = 0; i < 5; ++i) {
        const Pixels& p = Draw();
        EXPECT_EQ(Rgb(p, 50, 220), (Rgb3{255, 0, 0})) << "the canvas holds still";
        moved = moved || render_->WorldToScreen({0, 0}) != before;
    }
    EXPECT_TRUE(moved);
    for (int i = 0; i < 20; ++i) engine_.Frame(1.f / 60.f);
    EXPECT_EQ(render_->WorldToScreen({0, 0}), before);
    EXPECT_EQ(Rgb(Draw(), 240, 135), (Rgb3{0, 255, 0}));
}

INSTANTIATE_TEST_SUITE_P(Drawing, RenderModuleTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Baked" : "Direct"); });

}  // namespace
}  // namespace engine::render
