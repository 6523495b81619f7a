#include <gtest/gtest.h>

#include <memory>

#include "engine/render/RenderModule.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIModule.h"

namespace engine::ui {
namespace {

// The renderer knows nothing of canvases: the UI draws them through the pass it adds, and lays
// them out on the renderer's output whichever of the two was made first.
TEST(CanvasPassTest, CanvasesAreLaidOutOnAndDrawnIntoTheRenderersOutput) {
    for (const bool uiFirst : {false, true}) {
        auto renderer = render::CreateOffscreenRenderer(640, 360);
        ASSERT_TRUE(renderer);
        Engine e;
        if (uiFirst) e.Module<UIModule>();
        auto& render = e.Module<render::RenderModule>();
        render.SetRenderer(renderer.get());
        e.Frame(1.f / 60.f);
        EXPECT_EQ(e.FindModule<UIModule>() != nullptr, uiFirst) << "drawing the world needs no UI";

        Node* canvas = e.CreateNode("Canvas");
        canvas->AddComponent<Canvas>();
        EXPECT_EQ(e.Module<UIModule>().ScreenSize(), (Vec2{640, 360})) << uiFirst;
        EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->Scale(), 1.f / 3) << uiFirst;
        Node* box = canvas->CreateChild("Box");
        auto& rect = box->EnsureRect();
        rect.anchorMin = rect.anchorMax = {0, 0};
        rect.anchoredPosition = {300, 150};  // canvas units: 100, 50 output pixels from the bottom left
        rect.sizeDelta = {60, 60};
        box->AddComponent<Image>()->color = {1, 0, 0, 1};
        render.RequestCapture();
        e.Frame(1.f / 60.f);
        ASSERT_TRUE(render.HasCapture());
        EXPECT_EQ(render.Capture().At(100, 360 - 50)[0], 255) << uiFirst;
        EXPECT_NE(render.Capture().At(100, 360 - 70)[0], 255) << uiFirst;
    }
}

}  // namespace
}  // namespace engine::ui
