/*
 * Opens the codex on a chosen page, once, by calling the same components the home screen holds.
 * After is called each frame and returns early until the tables are loaded and the codex menu is
 * active; Valid lets the caller refuse a bad page name beforehand.
 */
#include "app/CodexPreview.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/ScrollList.h"
#include "game/data/IDataModel.h"
#include "game/frame/Tarnwick.h"
#include "game/home/CodexList.h"
#include "game/home/Test_Atlas.h"

namespace tarnwick::app {

namespace {

// Leaves out untouched when it returns false. The empty string has no page either, which is how
// After stays idle when no page was asked for.
bool PageOf(const std::string& page, AtlasPanel& out) {
    if (page == "menu") out = AtlasPanel::menuPanel;
    else if (page == "item") out = AtlasPanel::itemPanel;
    else if (page == "skill") out = AtlasPanel::skillPanel;
    else if (page == "equipment") out = AtlasPanel::equipmentPanel;
    else if (page == "enemy") out = AtlasPanel::enemyPanel;
    else return false;
    return true;
}

}  // namespace

bool CodexPreview::Valid(const std::string& page, std::string& error) {
    AtlasPanel p;
    if (page.empty() || PageOf(page, p)) return true;
    error = "no codex page \"" + page + "\" (menu, item, skill, equipment, enemy)";
    return false;
}

void CodexPreview::After(engine::Engine& engine) {
    AtlasPanel page;
    if (done_ || !PageOf(page_, page) || !Tarnwick::Exists()) return;
    auto* data = Tarnwick::Interface().GetModel<IDataModel>();
    engine::Node* node = engine.Find("Canvas/Home/Test_Atlas");
    auto* atlas = node ? node->GetComponent<Test_Atlas>() : nullptr;
    // Its start-up has run once the menu has been shown.
    if (!data || !data->Loaded() || !atlas || !atlas->menuPanel || !atlas->menuPanel->ActiveSelf()) return;
    // Set before anything is opened, so there is one attempt even if the page turns out to have no
    // controller.
    done_ = true;
    atlas->OpenAtlas();
    if (page == AtlasPanel::menuPanel) return;
    atlas->OpenPanel(page);
    if (!atlas->controller) return;
    const auto& cells = atlas->controller->cells;
    for (int i = 0; i < static_cast<int>(cells.size()); ++i)
        if (cells[static_cast<std::size_t>(i)].kind == CodexCellKind::Entry) {
            // Only the first Entry cell is toggled; cells of other kinds before it are passed
            // over. The loop ends right after, so the cells are not walked again once Toggle has
            // run.
            atlas->controller->Toggle(i);
            // The open row at the top, so the rows below it show too.
            if (auto* list = atlas->controller->list) list->SetScrollPosition(list->CellOffset(i) - 40);
            break;
        }
}

}  // namespace tarnwick::app
