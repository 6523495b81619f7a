#pragma once
// The shipped game booted with its tables and every effect template loaded, and helpers to edit a
// skill row, hold skills and watch what a cast sends.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/ObjectPool.h"
#include "game/combat/Character.h"
#include "game/combat/Player.h"
#include "game/data/IDataModel.h"
#include "game/data/SkillData.h"
#include "game/frame/SkillEvents.h"
#include "game/frame/Tarnwick.h"
#include "game/player/IPlayerModel.h"
#include "game/skills/AllSkill.h"
#include "game/skills/ISkillSystem.h"
#include "game/skills/SkillSystem.h"
#include "support/GameTestFixture.h"

namespace tarnwick::testing {

template <class E>
class Heard {
  public:
    Heard() {
        handle_ = Tarnwick::Interface().RegisterEvent<E>([this](E e) { got.push_back(e); });
    }
    ~Heard() { handle_.UnRegister(); }
    Heard(const Heard&) = delete;
    Heard& operator=(const Heard&) = delete;
    std::size_t size() const { return got.size(); }
    const E& last() const { return got.back(); }
    std::vector<E> got;

  private:
    kit::Unregister handle_;
};

class SkillTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        Boot();
        skills = static_cast<SkillSystem*>(Tarnwick::Interface().GetSystem<ISkillSystem>());
        model = Tarnwick::Interface().GetModel<IPlayerModel>();
        data = Tarnwick::Interface().GetModel<IDataModel>();
        ready = std::make_unique<Heard<SkillLoadReady>>();
        ASSERT_TRUE(FramesUntil([&] { return ready->size() > 0 && model->Player.Get(); }));
        player = static_cast<Character*>(model->Player.Get());
    }

    // Edits row id of the loaded skill table in place (adding it when missing): panels keep the
    // table they were given, so it is changed rather than replaced.
    void EditRow(int id, const std::function<void(SkillDataRow&)>& edit) {
        auto& table = const_cast<SkillData&>(*data->skillData());
        SkillDataRow* row = nullptr;
        for (auto& r : table.dataArray)
            if (r.ID == id) row = &r;
        if (!row) {
            table.dataArray.push_back(table.dataArray.front());
            row = &table.dataArray.back();
            row->ID = id;
            table.Init();
        }
        edit(*row);
    }

    // Holds the skill at a stored level.
    void Hold(int id, int level = 1) {
        for (int i = 0; i < level; ++i) model->GetSkill(id);
    }

    engine::ObjectPool& Pool() { return Scene().Module<engine::ObjectPool>(); }

    // A fighter of the given camp, standing under the ground, not pooled, with a "Body".
    Character* MakeFighter(WhichCamp camp, float scaleX = 1) {
        engine::Node* n = Scene().CreateNode("test fighter");
        n->CreateChild("Body");
        n->SetLocalScale({scaleX, 1});
        auto* c = n->AddComponent<Character>();
        c->myCamp = camp;
        return c;
    }

    // The effect spawned by the latest cast, found under the caster's body.
    static AllSkill* LatestEffect(Character* caster) {
        engine::Node* body = caster->GetNode().FindChild("Body");
        AllSkill* found = nullptr;
        for (const auto& child : body->Children())
            if (auto* s = child->GetComponent<AllSkill>(); s && child->ActiveSelf()) found = s;
        return found;
    }

    SkillSystem* skills = nullptr;
    IPlayerModel* model = nullptr;
    IDataModel* data = nullptr;
    Character* player = nullptr;
    std::unique_ptr<Heard<SkillLoadReady>> ready;
};

}  // namespace tarnwick::testing
