#include "app/BattlePreview.h"

#include <cstdio>

#include "engine/scene/Node.h"
#include "game/data/GameTypeData.h"
#include "game/data/IDataModel.h"
#include "game/data/LevelData.h"
#include "game/frame/Tarnwick.h"
#include "game/player/IPlayerModel.h"
#include "game/run/ICreatEnemySystem.h"
#include "game/run/IProcessSystem.h"

namespace tarnwick::app {

void BattlePreview::After(engine::Engine&) {
    if (!enabled_ || done_) return;
    auto& c = Tarnwick::Interface();
    auto* model = c.GetModel<IPlayerModel>();
    auto* data = c.GetModel<IDataModel>();
    if (!model || !data || !data->Loaded() || !model->InGame.Value()) return;
    // The fighter templates arrive a few frames after the tables.
    if (++framesInRun_ < 30) return;
    done_ = true;
    const int gameType = c.GetSystem<IProcessSystem>()->GameType;
    const auto* type = data->gameTypeData() ? data->gameTypeData()->GetValue(gameType) : nullptr;
    const auto* level =
        type && data->levelData() ? data->levelData()->GetValue(1 + type->FirstLevel) : nullptr;
    if (!level || level->Type.empty() || level->Grade.empty()) {
        std::fprintf(stderr, "battle preview: no first level row to take enemies from\n");
        return;
    }
    auto* creation = c.GetSystem<ICreatEnemySystem>();
    const int grade = level->Grade.front();
    const int first = level->Type.front();
    const int second = level->Type[level->Type.size() > 1 ? 1 : 0];
    // Spread out, so that they arrive one after another rather than stacked.
    engine::Node* made[] = {creation->CreatSomeone(first, 0, grade, 0),
                            creation->CreatSomeone(second, 0, grade, 0),
                            creation->CreatSomeone(first, 0, grade, 2)};
    float behind = 0;
    for (engine::Node* n : made) {
        if (!n) continue;
        n->SetLocalPosition(n->LocalPosition() + engine::Vec2{behind, 0});
        behind += 1.8f;
    }
    std::printf("battle preview: two enemies and a boss of level 1 on the ground\n");
}

}  // namespace tarnwick::app
