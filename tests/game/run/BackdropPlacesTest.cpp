/*
 * Checks the backdrop behind a run: which pictures a change of game type puts on the layers, that
 * the scroll position survives the change, and that an unknown type is ignored. These tests boot a
 * run scene, send ChangeBackground and let a few frames pass before they read the sprites'
 * addresses. A last test needs no scene and checks the scale that makes the backdrop cover the
 * view on screens of different shapes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "game/frame/RunEvents.h"
#include "game/run/RunTestFixture.h"
#include "game/scene/GameScene.h"

namespace tarnwick {
namespace {

using testing::RunTest;

class BackdropPlacesTest : public RunTest {
  protected:
    // Gives null both for a missing node and for a node without a renderer, so callers check one
    // result.
    engine::render::SpriteRenderer* Layer(const char* name) {
        engine::Node* n = Scene().Find(std::string("Game/Backdrop/") + name);
        return n ? n->GetComponent<engine::render::SpriteRenderer>() : nullptr;
    }
    // A missing layer or sprite becomes a text that matches no address, so the comparison fails
    // with a readable message instead of a crash.
    std::string Shown(const char* name) {
        auto* r = Layer(name);
        return r && r->sprite ? r->sprite->address : std::string("(none)");
    }
};

// Every game type has its own sky, far, mid and near layers and its own ground.
TEST_F(BackdropPlacesTest, EachGameTypeShowsItsOwnPlace) {
    BootRun();
    ASSERT_NE(Layer("Back 2"), nullptr);
    struct Case {
        int gameType;
        const char* place;
    };
    // Normal comes last, so its pictures have to replace those of another place and cannot simply
    // be left from the start.
    for (const Case c : {Case{1, "hard"}, Case{2, "omen"}, Case{0, "normal"}}) {
        SCOPED_TRACE(c.gameType);
        C().SendEvent(ChangeBackground{c.gameType});
        Frames(3);
        const std::string place = c.place;
        EXPECT_EQ(Shown("Back 2"), "world/backdrop_" + place + "_far");
        EXPECT_EQ(Shown("Back 1"), "world/backdrop_" + place + "_mid");
        EXPECT_EQ(Shown("near"), "world/backdrop_" + place + "_near");
        EXPECT_EQ(Shown("Back 0"), "world/ground_" + place);
        EXPECT_EQ(Shown("ground below"), "world/ground_" + place);
        EXPECT_EQ(Shown("Back 3"), "world/backdrop_" + place + "_sky");
    }
}

// A new picture must not restart the scroll: the layer keeps its material and the offset in it.
TEST_F(BackdropPlacesTest, ALayerKeepsItsScrollWhenItsPictureChanges) {
    BootRun();
    auto* ground = Layer("Back 0");
    ASSERT_NE(ground, nullptr);
    ASSERT_TRUE(ground->material);
    const auto material = ground->material;
    material->SetMainTextureOffset({0.37f, 0});
    C().SendEvent(ChangeBackground{2});
    Frames(3);
    ASSERT_EQ(Shown("Back 0"), "world/ground_omen");
    // Compares the pointers, not the contents: a new material with a copied offset would fail
    // here.
    EXPECT_EQ(ground->material, material);
    // The ground may scroll on during the three frames, so a small drift is allowed, but a restart
    // from 0 is not.
    EXPECT_NEAR(ground->material->MainTextureOffset().x, 0.37f, 0.05f);
}

// A game type outside the table changes nothing.
TEST_F(BackdropPlacesTest, AnUnknownGameTypeLeavesThePlace) {
    BootRun();
    // Moves to the hard place first, so a fall back to the normal one would be noticed.
    C().SendEvent(ChangeBackground{1});
    Frames(3);
    C().SendEvent(ChangeBackground{7});
    C().SendEvent(ChangeBackground{-1});
    Frames(3);
    EXPECT_EQ(Shown("Back 1"), "world/backdrop_hard_mid");
}

}  // namespace
}  // namespace tarnwick

namespace {

// The world view of a screen of that size: 100 reference pixels per unit, the reference screen
// fitted inside it.
engine::Vec2 ViewOf(float w, float h) {
    // The smaller ratio decides. For 1280 by 720 both are 2/3, giving a view of 19.2 by 10.8
    // units. For 1000 by 1000 the width decides, and the view is 19.2 by 19.2.
    const float ppu = 100 * std::min(w / 1920.f, h / 1080.f);
    return {w / ppu, h / ppu};
}

}  // namespace

TEST(BackdropCoverTest, TheBackdropCoversTheViewAtEveryScreenShape) {
    const float line = -2;  // the ground's walking line
    struct Case {
        const char* name;
        float w, h;
    };
    for (const Case& c : {Case{"16:9", 1280, 720}, Case{"19.5:9", 1560, 720}, Case{"4:3", 960, 720},
                          Case{"21:9", 2520, 1080}, Case{"square", 1000, 1000}}) {
        SCOPED_TRACE(c.name);
        const engine::Vec2 view = ViewOf(c.w, c.h);
        // At scale 1 the backdrop is 20.48 wide and reaches 3.8 below and 8 above the walking
        // line, and it grows about that line. The square screen needs its bottom at -9.6, which is
        // 7.6 below the line, so the scale must be at least 2 there, while 21:9 needs 25.2 /
        // 20.48, about 1.23, for its width.
        const float s = tarnwick::BackdropCoverScale(view, {0, 0}, line);
        EXPECT_GE(s, 1.f);
        EXPECT_GE(20.48f * s, view.x) << "bare sides";
        EXPECT_LE(line - 3.8f * s, -view.y / 2) << "bare bottom";
        EXPECT_GE(line + 8.f * s, view.y / 2) << "bare top";
    }
    EXPECT_EQ(tarnwick::BackdropCoverScale(ViewOf(1280, 720), {0, 0}, line), 1.f)
        << "the reference screen is drawn as painted";
}
