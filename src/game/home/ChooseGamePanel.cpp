/*
 * Runs the home screen's game-type chooser: a button that shows or hides the list, and a title
 * that follows the chosen type. The title reads the type from IProcessSystem on each event, sets
 * the name at once and loads the picture in the background. shownType_ holds the type last asked
 * for and decides whether a finished load still applies.
 */
#include "game/home/ChooseGamePanel.h"

#include "engine/assets/AssetCatalogue.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/frame/RunEvents.h"
#include "game/home/GameTypeChooseData.h"
#include "game/run/IProcessSystem.h"

namespace tarnwick {

void ChooseGamePanel::Start() {
    // The listener may outlive this component, so it tests the weak handle before it touches this.
    engine::Weak<engine::Component> alive(this);
    if (auto* b = GetNode().GetComponent<engine::ui::Button>())
        b->onClick.AddListener([alive, this] {
            if (alive) Toggle();
        });
}

void ChooseGamePanel::Toggle() {
    if (focus) focus->SetActive(!focus->ActiveSelf());
}

void GameTypeTitle::Start() {
    engine::Node& self = GetNode();
    // The run flow takes the new type first (systems hear events before controllers).
    RegisterEvent<ChangeBackground>([this](ChangeBackground) { Show(); }).UnRegisterWhenDestroyed(self);
    RegisterEvent<BackToHomeEvent>([this](BackToHomeEvent) { Show(); }).UnRegisterWhenDestroyed(self);
    Show();
}

void GameTypeTitle::Show() {
    auto* text = GetNode().GetComponent<engine::ui::Text>();
    auto* process = GetSystem<IProcessSystem>();
    if (!process) return;
    const int type = process->GameType;
    if (text) text->SetText(GameTypeName(type));
    // The name is already set, so a type outside backs still shows its name, while the earlier
    // picture stays.
    if (!back || type == shownType_ || type < 0 || type >= static_cast<int>(backs.size())) return;
    // Set before the load starts: if type 1 is chosen and then 2, the late picture for 1 finds 2
    // here and is dropped.
    shownType_ = type;
    engine::Weak<engine::Component> alive(this);
    if (engine::Engine* engine = GetNode().GetEngine())
        engine->Assets().Load<engine::render::Sprite>(
            backs[static_cast<std::size_t>(type)], [alive, this, type](std::shared_ptr<engine::render::Sprite> s) {
                if (alive && s && back && type == shownType_) back->sprite = std::move(s);
            });
}

}  // namespace tarnwick
