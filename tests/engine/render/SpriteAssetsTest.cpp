/*
 * Writes small pictures into a temporary content folder and checks what loading makes of them: the
 * size of an SVG with and without its pixels, the answers for missing or unreadable art, and
 * drawing from a sprite that came without pixels. Some tests call LoadSpriteFile directly, with a
 * flag that says whether pixels are wanted. Others go through an engine: Write puts the file in
 * place, Prepare points the catalogue at the folder and registers the sprite kind, and LoadThrough
 * then asks for an address and runs two frames for the answer.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/assets/AssetCatalogue.h"
#include "engine/core/Log.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Png.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteAssets.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace engine::render {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSvg = "http://www.w3.org/2000/svg";

// Callers give just the attributes under test; the namespace is added here. The case with single
// quotes has to spell out its whole root tag instead.
std::string Svg(const std::string& rootAttributes, const std::string& body = "") {
    return std::string("<svg xmlns=\"") + kSvg + "\" " + rootAttributes + ">" + body + "</svg>";
}

// A content folder of its own with the pictures each test writes.
class SpriteAssetsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test's name is part of the path, so tests running side by side in separate processes
        // do not wipe each other's files.
        root_ = fs::temp_directory_path() /
                ("tarnwick-sprites-" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was cut short never reached TearDown and may have left files here. A path
        // that does not exist is no error for remove_all.
        fs::remove_all(root_);
        fs::create_directories(root_ / "sprites");
    }
    void TearDown() override { fs::remove_all(root_); }

    // The file part is joined straight onto the address, so it is normally just the ending:
    // "world/hill" and ".svg" give sprites/world/hill.svg.
    void Write(const std::string& address, const std::string& file, const std::string& bytes) const {
        const fs::path p = root_ / "sprites" / (address + file);
        // The address may contain folders, and an output stream does not create those.
        fs::create_directories(p.parent_path());
        // The temporary stream closes at the end of this statement, so the bytes are written out
        // before a test loads them.
        std::ofstream(p, std::ios::binary) << bytes;
    }

    // Loads through an engine's catalogue, as the game does, and returns what arrived.
    template <class T>
    static std::shared_ptr<T> LoadThrough(Engine& e, const std::string& address) {
        std::shared_ptr<T> got;
        // A null result is a valid answer for art that is missing or broken, so a flag of its own
        // tells that from a callback that never came.
        bool called = false;
        e.Assets().Load<T>(address, [&](std::shared_ptr<T> s) {
            got = std::move(s);
            called = true;
        });
        e.Frame(1.f / 60.f);
        e.Frame(1.f / 60.f);
        EXPECT_TRUE(called) << address;
        return got;
    }
    // Has to run before LoadThrough, which relies on the content root and the registered kind.
    void Prepare(Engine& e) const {
        e.Assets().SetSynchronous(true);
        e.Assets().SetContentRoot(root_);
        RegisterSpriteKind(e.Assets());
    }

    fs::path root_;
};

TEST_F(SpriteAssetsTest, WithoutPixelsAnSvgKeepsTheSizeItIsRasterisedAt) {
    struct Case {
        const char* name;
        std::string svg;
        Vec2 size;
    };
    // The x offset matters in the case without any size: the expected width is that of the bounds,
    // 50, not the 53 reached from the origin.
    const std::string square = "<rect x=\"3\" width=\"50\" height=\"5\" fill=\"red\"/>";
    // Lengths count 96 pixels to the inch and round up: 10pt is 13.3 and gives 14, 2cm is 75.6 and
    // gives 76, 30mm is 113.4 and gives 114. Percentages do not scale the viewBox: a height of 50%
    // with a viewBox 30 high still gives 30.
    const Case cases[] = {
        {"pixels and a viewBox", Svg("width=\"40\" height=\"20\" viewBox=\"0 0 80 40\"", square), {40, 20}},
        {"fractions round up", Svg("width=\"10.7\" height=\"20.2px\"", square), {11, 21}},
        {"viewBox only", Svg("viewBox=\"0 0 33.5 12.9\"", square), {34, 13}},
        {"points and inches", Svg("width=\"10pt\" height=\"1in\"", square), {14, 96}},
        {"centimetres and millimetres", Svg("width=\"2cm\" height=\"30mm\"", square), {76, 114}},
        {"shares of the viewport take the viewBox",
         Svg("width=\"100%\" height=\"50%\" viewBox=\"0 0 40 30\"", square),
         {40, 30}},
        {"single quotes and spaces",
         "<svg xmlns='" + std::string(kSvg) + "' height = '7' width='12'>" + square + "</svg>",
         {12, 7}},
        // Nothing says the size: the shapes' bounds do, which only drawing finds.
        {"no size at all", Svg("", square), {50, 5}},
    };
    for (const Case& c : cases) {
        Write(c.name, ".svg", c.svg);
        std::string error;
        // The drawn sprite is the reference; the one loaded without pixels must report the same
        // size, or layout would differ between the two.
        auto drawn = LoadSpriteFile(c.name, root_, error, true);
        auto sized = LoadSpriteFile(c.name, root_, error, false);
        ASSERT_TRUE(drawn && sized) << c.name << ": " << error;
        EXPECT_EQ(drawn->size, c.size) << c.name;
        EXPECT_EQ(drawn->width, static_cast<int>(c.size.x)) << c.name;
        EXPECT_EQ(drawn->height, static_cast<int>(c.size.y)) << c.name;
        EXPECT_EQ(sized->size, drawn->size) << c.name;
        EXPECT_TRUE(sized->rgba.empty()) << c.name;
        EXPECT_EQ(sized->width * sized->height, 0) << c.name;
        EXPECT_TRUE(sized->svg) << c.name << ": the source stays, to be drawn from later";
    }
    // An empty result means the size cannot be read from the text alone. The next check makes sure
    // that a tag merely beginning with "svg" is not taken for the root.
    EXPECT_FALSE(SvgSize("<svg width=\"2em\" height=\"3em\"/>")) << "a font-relative size needs drawing";
    EXPECT_FALSE(SvgSize("<svgx width=\"2\" height=\"3\"/>"));
}

TEST_F(SpriteAssetsTest, UnderTheNullRendererASpriteKeepsSizeAndAnchorButNoPixels) {
    Write("world/hill", ".svg",
          Svg("width=\"64\" height=\"32\"", "<rect width=\"64\" height=\"32\" fill=\"#0f0\"/>"));
    // Declared outside the block so that the sprite outlives the engine that loaded it and can be
    // compared with the second one.
    std::shared_ptr<Sprite> drawn;
    {
        Engine e;
        Prepare(e);
        drawn = LoadThrough<Sprite>(e, "world/hill");
    }
    // Declared before the engine, which is therefore destroyed first; the render module is given a
    // plain pointer to it.
    NullRenderer nothing;
    Engine e;
    // The runner sets its renderer first, the scene registers the kind later: either order works.
    e.Module<RenderModule>().SetRenderer(&nothing);
    Prepare(e);
    auto sized = LoadThrough<Sprite>(e, "world/hill");
    ASSERT_TRUE(drawn && sized);
    EXPECT_EQ(drawn->rgba.size(), 64u * 32u * 4u);
    EXPECT_TRUE(sized->rgba.empty());
    EXPECT_EQ(sized->size, drawn->size);
    EXPECT_EQ(sized->pivot, drawn->pivot);
    EXPECT_EQ(sized->pixelsPerUnit, drawn->pixelsPerUnit);

    // Another engine's catalogue is not told by this one's renderer.
    Engine other;
    // No renderer is set on this engine, so its sprite must come with pixels although the engine
    // above, still alive, loads without them.
    Prepare(other);
    auto again = LoadThrough<Sprite>(other, "world/hill");
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->rgba.empty());
}

// Three outcomes are told apart: art that exists gives an answer holding a sprite, a missing file
// gives an answer with a null sprite and no error, and an unreadable file gives no answer at all
// and an error.
TEST_F(SpriteAssetsTest, OptionalArtIsAnAnswerWhetherOrNotItIsDrawn) {
    Write("fighters/hand_orc", ".svg",
          Svg("width=\"16\" height=\"16\"", "<circle cx=\"8\" cy=\"8\" r=\"8\"/>"));
    Write("fighters/hand_broken", ".png", "not a picture");
    Engine e;
    Prepare(e);
    log::Capture log;
    auto orc = LoadThrough<OptionalSprite>(e, "fighters/hand_orc");
    auto bat = LoadThrough<OptionalSprite>(e, "fighters/hand_bat");
    ASSERT_TRUE(orc && orc->sprite);
    ASSERT_TRUE(bat);
    EXPECT_FALSE(bat->sprite);
    EXPECT_EQ(log.ErrorCount(), 0u) << "a look without hands is no error";
    // Compares pointers, not pictures: asking for the same address as either type must lead to one
    // shared sprite.
    EXPECT_EQ(LoadThrough<Sprite>(e, "fighters/hand_orc"), orc->sprite) << "one sprite per address";

    auto broken = LoadThrough<OptionalSprite>(e, "fighters/hand_broken");
    EXPECT_FALSE(broken);
    EXPECT_TRUE(log.Contains("fighters/hand_broken")) << "art that is there but cannot be read is an error";
    // Emptied so that the last check can be met only by the load that follows.
    log.Clear();
    EXPECT_FALSE(LoadThrough<Sprite>(e, "fighters/hand_bat"));
    EXPECT_TRUE(log.Contains("fighters/hand_bat")) << "a picture asked for as such must exist";
}

TEST_F(SpriteAssetsTest, ASpriteLoadedWithoutPixelsIsStillDrawnBySoftware) {
    Write("ui/red", ".svg",
          Svg("width=\"20\" height=\"20\"", "<rect width=\"20\" height=\"20\" fill=\"#ff0000\"/>"));
    std::string error;
    auto sized = LoadSpriteFile("ui/red", root_, error, false);
    ASSERT_TRUE(sized) << error;
    // 20 pixels at 10 per unit make 2 units, which is 50 output pixels around the centre, well
    // over the one sampled below.
    sized->pixelsPerUnit = 10;
    auto renderer = CreateOffscreenRenderer(480, 270);
    ASSERT_TRUE(renderer);
    Engine e;
    auto& render = e.Module<RenderModule>();
    render.SetRenderer(renderer.get());
    e.CreateNode("Main Camera")->AddComponent<Camera2D>()->background = {0, 0, 0, 1};
    e.CreateNode("Red")->AddComponent<SpriteRenderer>()->sprite = sized;
    render.RequestCapture();
    e.Frame(1.f / 60.f);
    ASSERT_TRUE(render.HasCapture());
    const auto* c = render.Capture().At(240, 135);
    EXPECT_EQ(c[0], 255);
    EXPECT_EQ(c[1], 0);
    EXPECT_TRUE(sized->rgba.empty()) << "the renderer keeps its own copy";
}

}  // namespace
}  // namespace engine::render
