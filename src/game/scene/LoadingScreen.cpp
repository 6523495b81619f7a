/*
 * Covers the start of the program with a screen made in code and follows the tables as they
 * arrive. BuildLoadingScreen creates the nodes and hands their components to LoadingScreen, whose
 * methods use these pointers unchecked, so the component has to be created through it or wired the
 * same way. Start fetches the data model; Update then polls it each frame and either moves the
 * bar, shows the errors once, or starts the fade that ends with the node switched off. Pictures
 * load separately, so the screen is already visible in plain colours.
 */
#include "game/scene/LoadingScreen.h"

#include <string>

#include "engine/assets/AssetCatalogue.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "game/data/IDataModel.h"
#include "game/frame/RunEvents.h"

namespace tarnwick {

namespace {

constexpr engine::Color kGold{0.95f, 0.76f, 0.31f, 1};
constexpr engine::Color kFailure{0.93f, 0.33f, 0.3f, 1};

// Sets position and size but leaves the anchors alone; the nodes that stretch with their parent
// set theirs by hand.
engine::Node* Place(engine::Node& parent, const char* name, engine::Vec2 pos, engine::Vec2 size) {
    engine::Node* n = parent.CreateChild(name);
    auto& r = n->EnsureRect();
    r.anchoredPosition = pos;
    r.sizeDelta = size;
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

// The picture arrives a few frames later; until then the image shows nothing (or its colour).
void LoadInto(engine::ui::Image& image, const std::string& address, engine::Color once) {
    // The load can finish after the image is gone. The raw pointer in the callback is used only
    // after this weak reference has proved that the component still lives.
    engine::Weak<engine::Component> alive(&image);
    image.GetEngine()->Assets().Load<engine::render::Sprite>(
        address, [alive, img = &image, once](std::shared_ptr<engine::render::Sprite> s) {
            if (!alive || !s) return;
            img->sprite = std::move(s);
            // Colour and sprite change together: the logo is fully clear until now, and the dark
            // starting colours would tint the other pictures.
            img->color = once;
        });
}

std::string Progress(int n) {
    return "正在加载配置表…（" + std::to_string(n) + "/" + std::to_string(LoadingScreen::kTables) + "）";
}

}  // namespace

void BuildLoadingScreen(engine::Node& root) {
    // The DataAlready handler uses this group to let presses through, and Update fades its alpha
    // without a null check.
    root.AddComponent<engine::ui::CanvasGroup>();
    engine::Node* bg = root.CreateChild("Background");
    auto& br = bg->EnsureRect();
    br.anchorMin = {0, 0};
    br.anchorMax = {1, 1};
    br.sizeDelta = {0, 0};
    auto* bgImage = bg->AddComponent<engine::ui::Image>();
    bgImage->color = {0.08f, 0.09f, 0.15f, 1};

    engine::Node* logo = Place(root, "Logo", {0, 190}, {900, 300});
    auto* logoImage = logo->AddComponent<engine::ui::Image>();
    logoImage->color = engine::Color::Clear();
    logoImage->preserveAspect = true;
    logoImage->raycastTarget = false;

    Label(*Place(root, "Title", {0, -20}, {1200, 110}), "塔恩维克", 84, {1, 0.95f, 0.85f, 1})->bold = true;

    engine::Node* barNode = Place(root, "Bar", {0, -200}, {1000, 36});
    barNode->AddComponent<engine::ui::Image>()->color = {0.17f, 0.19f, 0.28f, 1};
    engine::Node* fill = barNode->CreateChild("Fill");
    auto& fr = fill->EnsureRect();
    fr.anchorMin = {0, 0};
    fr.anchorMax = {1, 1};
    // On stretched anchors a negative sizeDelta shrinks the node: inside the 1000 by 36 bar the
    // fill is 992 by 28, a rim of 4 on each side.
    fr.sizeDelta = {-8, -8};
    auto* fillImage = fill->AddComponent<engine::ui::Image>();
    fillImage->color = kGold;
    fillImage->type = engine::ui::Image::Type::Filled;
    fillImage->fillAmount = 0;
    auto* bar = barNode->AddComponent<engine::ui::ProgressBar>();
    bar->fill = fillImage;
    bar->increaseSpeed = 3;
    // The bar keeps moving even while the time scale is 0.
    bar->useUnscaledTime = true;
    bar->SetValue(0);

    auto* status =
        Label(*Place(root, "Status", {0, -270}, {1600, 60}), Progress(0), 40, {0.86f, 0.88f, 0.95f, 1});
    auto* errors = Label(*Place(root, "Errors", {0, -330}, {1700, 420}), "", 30, kFailure);
    // Error text may hold angle brackets, which must show as written and not be read as markup.
    errors->richText = false;
    errors->alignment = engine::ui::TextAnchor::UpperCenter;
    errors->GetNode().SetActive(false);

    auto* screen = root.AddComponent<LoadingScreen>();
    screen->bar = bar;
    screen->barFill = fillImage;
    screen->status = status;
    screen->errors = errors;

    // LoadInto goes through the engine's assets; a root without an engine still gets every node,
    // in plain colours.
    if (root.GetEngine()) {
        LoadInto(*bgImage, "ui/loading_background", engine::Color::White());
        LoadInto(*logoImage, "ui/logo", engine::Color::White());
        LoadInto(*barNode->GetComponent<engine::ui::Image>(), "ui/loading_bar_back", engine::Color::White());
        LoadInto(*fillImage, "ui/loading_bar_fill", engine::Color::White());
    }
}

int LoadingScreen::TablesLoaded() const {
    if (!data_) return 0;
    const IDataModel& d = *data_;
    // The list must hold exactly kTables entries, now 18. A table added here alone would push the
    // bar's value above 1, and one left out would keep it from reaching the end.
    const void* tables[] = {
        d.enemyData(),        d.eventData(),    d.imageData(),       d.skillData(),         d.itemData(),
        d.restData(),         d.colorData(),    d.levelData(),       d.inventoryItemData(), d.equipmentData(),
        d.professionalData(), d.upgradeData(),  d.hardLevelData(),   d.gameEventData(),     d.headerData(),
        d.enemyLevelData(),   d.gameTypeData(), d.enemyUpgradeData()};
    int n = 0;
    for (const void* t : tables) n += t != nullptr;
    return n;
}

// The handler captures this, so its registration is tied to the life of the node.
void LoadingScreen::Start() {
    data_ = GetModel<IDataModel>();
    // The home screen takes presses from the moment the tables are in, not once the fade is over.
    RegisterEvent<DataAlready>([this](DataAlready) {
        if (auto* group = GetNode().GetComponent<engine::ui::CanvasGroup>()) group->blocksRaycasts = false;
    }).UnRegisterWhenDestroyed(GetNode());
}

void LoadingScreen::Update(float) {
    if (!data_ || leaving_) return;
    // Failure is tested before progress and returns every frame, so a failed load never reaches
    // the fade; failed_ keeps the error text from being built again.
    if (data_->LoadFailed()) {
        if (!failed_) ShowFailure();
        return;
    }
    const int n = TablesLoaded();
    // shown_ starts at -1, so even a count of 0 is written on the first pass. After that the bar
    // and text change only with the count: 9 tables move the bar to 0.5.
    if (n != shown_) {
        shown_ = n;
        bar->MoveTo(static_cast<float>(n) / kTables);
        status->SetText(Progress(n));
    }
    // Waits for the bar to stop as well as for the data, so the player sees it arrive. leaving_ is
    // set first because Update runs on during the fade and would start another one each frame.
    if (data_->Loaded() && !bar->Running()) {
        leaving_ = true;
        auto* group = GetNode().GetComponent<engine::ui::CanvasGroup>();
        engine::Weak<engine::Node> self(&GetNode());
        // The lambdas hold the group as a raw pointer, so the tween is linked to the node that
        // owns it.
        GetEngine()
            ->Tweens()
            .To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 0.f, 0.4f)
            .SetUpdate(true)
            .SetLink(GetNode())
            .OnComplete([self] {
                if (engine::Node* n = self.Get()) n->SetActive(false);
            });
    }
}

void LoadingScreen::ShowFailure() {
    failed_ = true;
    status->SetText("内容加载失败，游戏无法开始");
    status->color = kFailure;
    barFill->color = kFailure;
    std::string lines;
    const auto& errs = data_->LoadErrors();
    // At most ten problems are listed; with 13 errors, ten lines are followed by one that says 3
    // more remain.
    constexpr std::size_t kShown = 10;
    for (std::size_t i = 0; i < errs.size() && i < kShown; ++i) lines += errs[i] + "\n";
    if (errs.size() > kShown) lines += "…另有 " + std::to_string(errs.size() - kShown) + " 条问题";
    errors->SetText(lines);
    errors->GetNode().SetActive(true);
    bar->GetNode().SetActive(false);
}

}  // namespace tarnwick
