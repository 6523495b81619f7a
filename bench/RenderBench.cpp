// One frame of a busy battle screen drawn by the software renderer at 1280 x 720: 300 world
// sprites (96 x 96 pictures with transparent corners; a tenth turned, a third mirrored, some
// tinted), 40 UI images (panels, icons, bars) and 60 text labels of Chinese and digits. Textures
// and text textures are made in the warm-up; the timed part is the draw of the whole frame,
// clear included, without presenting.
#include <benchmark/benchmark.h>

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
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// Paints round test pictures in memory, builds a static screen from them and times repeated draws
// of it into an offscreen target. Blob fills a disc and fades its outer tenth: at 0.95 of the
// radius alpha is 255 x 0.05 x 10, about 127, and beyond the radius pixels stay transparent. Its
// size must exceed 1, as the radius is a divisor. Scene places everything and draws a few times
// beforehand, so the timed loop finds its textures made; each benchmark case then switches parts
// of that scene off or changes how it is drawn.
std::shared_ptr<engine::render::Sprite> Blob(int size, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(size * size * 4), 0);
    const float c = (size - 1) / 2.f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(x - c, y - c) / c;
            if (d > 1) continue;
            std::uint8_t* p = &px[static_cast<std::size_t>((y * size + x) * 4)];
            p[0] = r, p[1] = g, p[2] = b;
            p[3] = static_cast<std::uint8_t>(d > 0.9f ? 255 * (1 - d) * 10 : 255);
        }
    return engine::render::Sprite::FromPixels("blob", size, size, std::move(px));
}

// Holds the engine, the renderer it draws with and a borrowed pointer to the render module. The
// whole screen is laid out by index arithmetic without random numbers, so each case draws the same
// picture.
struct Scene {
    engine::Engine engine;
    std::unique_ptr<engine::render::Renderer> renderer = engine::render::CreateOffscreenRenderer(1280, 720);
    engine::render::RenderModule* render = nullptr;

    Scene() {
        render = &engine.Module<engine::render::RenderModule>();
        render->SetRenderer(renderer.get());
        engine.CreateNode("Main Camera")->AddComponent<engine::render::Camera2D>();

        std::vector<std::shared_ptr<engine::render::Sprite>> art;
        // Twelve separate pictures, from red 60 and green 200 to red 225 and green 90, so the
        // sprites do not all share one texture.
        for (int i = 0; i < 12; ++i)
            art.push_back(Blob(96, static_cast<std::uint8_t>(60 + i * 15),
                               static_cast<std::uint8_t>(200 - i * 10), 120));
        for (int i = 0; i < 300; ++i) {
            engine::Node* n = engine.CreateNode("Sprite");
            // spread over the visible world: 19.2 x 10.8 units
            n->SetLocalPosition({-9.f + 18.f * static_cast<float>(i % 25) / 24.f,
                                 -5.f + 10.f * static_cast<float>(i / 25) / 11.f});
            // i is a multiple of 10 here, so the angles are 0, 10, 20 and so on up to 80 degrees.
            if (i % 10 == 0) n->SetLocalRotation(static_cast<float>(i % 90));
            auto* sr = n->AddComponent<engine::render::SpriteRenderer>();
            sr->sprite = art[static_cast<std::size_t>(i) % art.size()];
            sr->flipX = i % 3 == 0;
            // Neighbours in a row get different orders from 0 to 3, so the creation order is not
            // the drawing order. As 12 pictures divide evenly by 4, a given picture keeps one
            // order.
            sr->sortingOrder = i % 4;
            if (i % 7 == 0) sr->color = {1, 0.6f, 0.6f, 1};
        }

        engine::Node* canvas = engine.CreateNode("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        auto icon = Blob(128, 240, 200, 80);
        for (int i = 0; i < 40; ++i) {
            engine::Node* n = canvas->CreateChild("Image");
            auto& r = n->EnsureRect();
            r.anchorMin = r.anchorMax = {0, 0};
            // Ten columns and four rows, x from 100 to 1720 and y from 120 to 840.
            r.anchoredPosition = {100.f + static_cast<float>(i % 10) * 180.f,
                                  120.f + static_cast<float>(i / 10) * 240.f};
            r.sizeDelta = i % 4 == 0 ? engine::Vec2{300, 200} : engine::Vec2{120, 120};
            auto* img = n->AddComponent<engine::ui::Image>();
            // Ten of the forty are large translucent panels without a sprite, which need blending
            // over whatever lies behind; the other thirty share one icon.
            if (i % 4 == 0)
                img->color = {0.1f, 0.1f, 0.15f, 0.7f};
            else
                img->sprite = icon;
            // i = 1, 9, 17, 25 and 33: five images, all of them icons since none is a multiple of
            // 4, are drawn as bars filled to 0.6.
            if (i % 8 == 1) {
                img->type = engine::ui::Image::Type::Filled;
                img->fillAmount = 0.6f;
            }
        }
        const char* words[] = {"攻击力 +12", "生命值 1200/1500", "第 3 关",
                               "金币 9,999", "火球术 Lv.6",      "冷却：3秒"};
        for (int i = 0; i < 60; ++i) {
            engine::Node* n = canvas->CreateChild("Text");
            auto& r = n->EnsureRect();
            r.anchorMin = r.anchorMax = {0, 0};
            r.anchoredPosition = {180.f + static_cast<float>(i % 6) * 300.f,
                                  60.f + static_cast<float>(i / 6) * 100.f};
            r.sizeDelta = {300, 60};
            auto* t = n->AddComponent<engine::ui::Text>();
            // Every fifth label carries a colour tag. Steps of 5 through 6 words reach each word,
            // so the 60 labels hold twelve different strings: six plain and six tagged.
            t->SetText(i % 5 == 0 ? std::string("<color=#FFD700>") + words[i % 6] + "</color>"
                                  : words[i % 6]);
            t->fontSize = 32;
            t->alignment = engine::ui::TextAnchor::MiddleCenter;
        }
        // One engine frame runs before the draws, and all of it happens in the constructor,
        // outside the timed loop.
        engine.Frame(1.f / 60.f);
        for (int i = 0; i < 3; ++i) render->Draw();
    }
};

// range(0): 0 the whole frame, 1 the world only, 2 the canvas only, 3 the whole frame drawn
// directly (scaled, tinted and turned by the blitter, as without baked copies)
void BM_RenderFrame(benchmark::State& state) {
    Scene s;
    if (!s.renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    // The cast is unchecked, so CreateOffscreenRenderer has to return an SdlRenderer for this
    // case.
    if (state.range(0) == 3) static_cast<engine::render::SdlRenderer*>(s.renderer.get())->SetBaking(false);
    if (state.range(0) == 1) s.engine.Find("Canvas")->SetActive(false);
    // Only the sprite nodes go; the camera and canvas stay active.
    if (state.range(0) == 2)
        for (auto& n : s.engine.Root().Children())
            if (n->Name() == "Sprite") n->SetActive(false);
    // No engine frame runs in here, so nothing moves and only drawing is timed.
    for (auto _ : state) {
        s.render->Draw();
        // Makes the compiler treat memory as read and written, so that the drawing's writes cannot
        // be dropped as unused.
        benchmark::ClobberMemory();
    }
    const auto& st = s.renderer->Stats();
    state.counters["quads"] = st.quads;
    state.counters["triangles"] = st.triangles;
    state.counters["texts"] = st.texts;
}
BENCHMARK(BM_RenderFrame)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
