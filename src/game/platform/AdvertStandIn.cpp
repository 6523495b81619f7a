/*
 * Builds a full-screen advert out of UI nodes and runs its countdown. BuildAdvertStandIn creates
 * the canvas, card, close button and progress bar, then adds the AdvertStandIn component and gives
 * it the widgets and the session. Update counts down in real time and calls End when the time is
 * up. End and OnDestroy share ended_, so the session hears one result at most: true for a full
 * run, false when the scene goes first.
 */
#include "game/platform/AdvertStandIn.h"

#include <cmath>
#include <string>

#include "engine/assets/AssetCatalogue.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tarnwick {

namespace {

constexpr int kSortingOrder = 200;  // above the loading screen and every panel
constexpr engine::Color kGold{0.98f, 0.8f, 0.33f, 1};
constexpr engine::Color kPale{0.9f, 0.92f, 0.98f, 1};

engine::Node* Place(engine::Node& parent, const char* name, engine::Vec2 pos, engine::Vec2 size) {
    engine::Node* n = parent.CreateChild(name);
    auto& r = n->EnsureRect();
    r.anchoredPosition = pos;
    r.sizeDelta = size;
    return n;
}

// Anchors at the parent's corners with no extra size make the node fill its parent and follow its
// size.
engine::Node* Stretched(engine::Node& parent, const char* name) {
    engine::Node* n = parent.CreateChild(name);
    auto& r = n->EnsureRect();
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.sizeDelta = {0, 0};
    return n;
}

engine::ui::Text* Label(engine::Node& n, std::string text, float size, engine::Color color) {
    auto* t = n.AddComponent<engine::ui::Text>();
    t->SetText(std::move(text));
    t->fontSize = size;
    t->color = color;
    t->alignment = engine::ui::TextAnchor::MiddleCenter;
    return t;
}

// Clear until the picture arrives, a few frames later.
engine::ui::Image* Picture(engine::Node& n, const std::string& address) {
    auto* image = n.AddComponent<engine::ui::Image>();
    image->color = engine::Color::Clear();
    // Pictures let presses through by default; the close button's image turns this back on.
    image->raycastTarget = false;
    if (engine::Engine* engine = n.GetEngine()) {
        // The load can finish after the image is destroyed, so the callback holds a weak handle
        // and does nothing if it is gone. A sprite that fails to arrive leaves the image clear.
        engine::Weak<engine::ui::Image> weak(image);
        engine->Assets().Load<engine::render::Sprite>(address, [weak](std::shared_ptr<engine::render::Sprite> s) {
            if (auto* img = weak.Get(); img && s) {
                img->sprite = std::move(s);
                img->color = engine::Color::White();
            }
        });
    }
    return image;
}

// Coins hop over the card one after another, the banner breathes, the spark turns: real time, so
// a paused game still plays its advert.
void Animate(engine::Engine& engine, engine::Node& card) {
    auto& tweens = engine.Tweens();
    for (int i = 0; i < 5; ++i) {
        engine::Node* coin = card.FindChild("Coin " + std::to_string(i));
        // Coins are found by the names BuildAdvertStandIn gives them, so the two loops must agree
        // on names and count.
        if (!coin) continue;
        // The hop is relative to where the coin was placed: a coin at y -150 rises to -80 and
        // comes back. Delays of 0 to 0.48 seconds set the five apart.
        const engine::Vec2 at = coin->EnsureRect().anchoredPosition;
        tweens.AnchorPos(*coin, {at.x, at.y + 70}, 0.45f)
            .SetEase(engine::Ease::OutQuad)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetDelay(0.12f * static_cast<float>(i))
            .SetUpdate(true)
            .SetLink(*coin);
        tweens.Rotate(*coin, 360, 0.9f).SetEase(engine::Ease::Linear).SetLoops(-1).SetUpdate(true).SetLink(*coin);
    }
    if (engine::Node* banner = card.FindChild("Banner"))
        tweens.Scale(*banner, 1.06f, 0.6f)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetUpdate(true)
            .SetLink(*banner);
    if (engine::Node* spark = card.FindChild("Spark"))
        tweens.Rotate(*spark, -360, 2.4f).SetEase(engine::Ease::Linear).SetLoops(-1).SetUpdate(true).SetLink(*spark);
    // The card itself pops in once, from 0.85 to full size, with a slight overshoot.
    tweens.Scale(card, 1.f, 0.35f).From(engine::Vec2{0.85f, 0.85f}).SetEase(engine::Ease::OutBack).SetUpdate(true).SetLink(card);
}

}  // namespace

engine::Node* BuildAdvertStandIn(engine::Node& sceneRoot, float seconds,
                                 std::weak_ptr<LocalAdvertService::Session> session) {
    engine::Node* canvasNode = sceneRoot.CreateChild(AdvertStandIn::kCanvasName);
    canvasNode->EnsureRect();
    canvasNode->AddComponent<engine::ui::Canvas>()->sortingOrder = kSortingOrder;
    engine::Node* root = Stretched(*canvasNode, "Advert");

    // Takes every press meant for what lies below.
    auto* shade = Stretched(*root, "Shade")->AddComponent<engine::ui::Image>();
    shade->color = {0.02f, 0.03f, 0.07f, 0.92f};

    engine::Node* card = Place(*root, "Card", {0, 40}, {1040, 680});
    Picture(*card, "ui/advert_card");
    Picture(*Place(*card, "Spark", {-185, 175}, {170, 170}), "ui/advert_spark");
    const engine::Vec2 coins[] = {{-250, -150}, {-120, -175}, {10, -160}, {140, -180}, {270, -150}};
    for (int i = 0; i < 5; ++i)
        Picture(*Place(*card, ("Coin " + std::to_string(i)).c_str(), coins[i], {72, 72}), "ui/advert_coin");
    engine::Node* banner = Place(*card, "Banner", {120, 150}, {620, 200});
    Label(*Place(*banner, "Title", {0, 30}, {620, 110}), "塔恩维克", 92, kGold)->bold = true;
    Label(*Place(*banner, "Slogan", {0, -55}, {640, 60}), "四个技能，一路闯关！", 40, kPale);
    Label(*Place(*card, "Tag", {-455, 300}, {110, 50}), "广告", 30, {0.15f, 0.12f, 0.08f, 1})->bold = true;

    engine::Node* close = Place(*card, "Close", {478, 298}, {96, 96});
    auto* closeImage = Picture(*close, "ui/advert_close");
    // Without this the image would ignore the pointer and the button on it could not be pressed.
    closeImage->raycastTarget = true;
    auto* closeButton = close->AddComponent<engine::ui::Button>();
    closeButton->targetGraphic = closeImage;

    engine::Node* bar = Place(*root, "Bar", {0, -350}, {900, 26});
    bar->AddComponent<engine::ui::Image>()->color = {0.16f, 0.18f, 0.27f, 1};
    engine::Node* fill = Stretched(*bar, "Fill");
    // Six units less than the bar in each direction leaves a rim of three units all round: 894 by
    // 20 inside 900 by 26.
    fill->EnsureRect().sizeDelta = {-6, -6};
    auto* fillImage = fill->AddComponent<engine::ui::Image>();
    fillImage->color = kGold;
    fillImage->type = engine::ui::Image::Type::Filled;
    fillImage->fillAmount = 0;
    // Starts empty; the component writes the first text from Start.
    auto* countdown = Label(*Place(*root, "Countdown", {0, -405}, {1200, 60}), "", 38, kPale);
    Label(*Place(*root, "Hint", {0, -460}, {1200, 50}), "提前关闭将无法获得奖励", 28, {0.62f, 0.65f, 0.75f, 1});

    auto* advert = root->AddComponent<AdvertStandIn>();
    advert->duration = seconds;
    advert->countdown = countdown;
    advert->progress = fillImage;
    // The advert holds the session weakly and does not keep it alive.
    advert->session = std::move(session);
    engine::Weak<AdvertStandIn> weak(advert);
    // The listener goes through a weak handle, so a press that comes after the component is
    // destroyed does nothing.
    closeButton->onClick.AddListener([weak] {
        if (AdvertStandIn* a = weak.Get()) a->Close();
    });
    if (engine::Engine* engine = sceneRoot.GetEngine()) Animate(*engine, *card);
    return canvasNode;
}

void AdvertStandIn::Start() {
    // A negative remaining_ means the countdown has not been set; a value of zero or more is kept.
    if (remaining_ < 0) remaining_ = duration;
    ShowRemaining();
}

void AdvertStandIn::Update(float) {
    if (ended_) return;
    // Unscaled time keeps the countdown running while the game's time scale is zero.
    remaining_ -= GetEngine()->GetTime().unscaledDeltaTime;
    if (remaining_ <= 0) {
        remaining_ = 0;
        End(true);
        return;
    }
    ShowRemaining();
}

void AdvertStandIn::ShowRemaining() {
    // With a duration of 30 and 7.5 seconds left the bar stands at 0.75. A duration of zero shows
    // a full bar instead of dividing by zero.
    if (progress) progress->fillAmount = duration > 0 ? 1 - remaining_ / duration : 1;
    // Rounding up shows 5 for 4.2 seconds left, so 0 does not appear while time remains. The text
    // is rebuilt only when the whole number changes, not each frame.
    const int seconds = static_cast<int>(std::ceil(remaining_));
    if (countdown && seconds != shownSeconds_) {
        shownSeconds_ = seconds;
        countdown->SetText(std::to_string(seconds) + " 秒后可领取奖励");
    }
}

void AdvertStandIn::End(bool verified) {
    if (ended_) return;
    // Set before the callback and the Destroy below, so that neither a call back into End nor the
    // later OnDestroy reports a second time.
    ended_ = true;
    // If the session has expired or has no callback, nothing is reported, but the advert is still
    // taken down.
    if (auto s = session.lock(); s && s->end) s->end(verified);
    // The component sits on the "Advert" node, so its parent, the canvas, has to go or an empty
    // canvas would stay in the scene.
    engine::Node* canvas = GetNode().Parent();
    (canvas ? canvas : &GetNode())->Destroy();
}

void AdvertStandIn::OnDestroy() {
    // Torn down with its scene before it ended: the service hears it was closed.
    if (ended_) return;
    // Marked as ended before the callback runs, as in End, so a call to End from inside it returns
    // at once.
    ended_ = true;
    if (auto s = session.lock(); s && s->end) s->end(false);
}

}  // namespace tarnwick
