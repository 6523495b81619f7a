#pragma once
// The shipped game booted with its scene (skill bar and skill panels included), the effect
// templates loaded, and helpers to press the bar's controls as a finger would.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGeometry.h"
#include "engine/ui/UIModule.h"
#include "game/combat/Character.h"
#include "game/data/IDataModel.h"
#include "game/data/SkillData.h"
#include "game/frame/SkillEvents.h"
#include "game/frame/Tarnwick.h"
#include "game/player/IPlayerModel.h"
#include "game/skills/ISkillSystem.h"
#include "game/skills/SkillWindow.h"
#include "support/GameTestFixture.h"

namespace tarnwick::testing {

class SkillBarTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        BeforeBoot();
        Boot();
        auto& c = Tarnwick::Interface();
        model = c.GetModel<IPlayerModel>();
        data = c.GetModel<IDataModel>();
        skills = c.GetSystem<ISkillSystem>();
        auto ready = std::make_shared<bool>(false);
        keep_.push_back(c.RegisterEvent<SkillLoadReady>([ready](SkillLoadReady) { *ready = true; }));
        ASSERT_TRUE(FramesUntil([&] { return *ready && model->Player.Get(); }));
        // As in a run: the home screen has slid away and the run's layer takes the presses.
        if (engine::Node* home = Scene().Find("Canvas/Home")) home->SetActive(false);
        bar = Scene().Find("Canvas/Game/SkillWindow")->GetComponent<SkillWindow>();
        ASSERT_NE(bar, nullptr);
        model->InGame = true;
        model->currentMP = 10000.f;
    }

    virtual void BeforeBoot() {}

    // The shipped skill table with edit applied to row id.
    void EditRow(int id, const std::function<void(SkillDataRow&)>& edit) {
        auto table = std::make_shared<SkillData>(*data->skillData());
        for (auto& r : table->dataArray)
            if (r.ID == id) edit(r);
        table->Init();
        data->SetSkillData(table);
        bar->skillData = data->skillData();
    }
    // A timed skill that costs nothing, casts only by hand and hits for a fixed figure.
    void MakePlain(int id, float coolDown, int type = 2) {
        EditRow(id, [&](SkillDataRow& r) {
            r.CoolDown = coolDown;
            r.MPSpend = 0;
            r.SpendSort = 0;
            r.Type = type;
        });
    }

    // Learns the skills in order and lets their icons arrive, which shows the slots.
    void Hold(std::initializer_list<int> ids) {
        for (int id : ids) model->GetSkill(id);
        Frames(3);
    }

    engine::Node* Slot(int i) const { return bar->skillButtonList[static_cast<std::size_t>(i)]; }
    engine::ui::ProgressBar* Progress(int i) const { return bar->Bar(i)->progressBar; }
    bool Usable(int i) const { return bar->Bar(i)->canUseSkill; }
    bool MaskShown(int i) const { return Slot(i)->FindChild("mask")->ActiveSelf(); }
    std::string TextOf(int i, const char* path) const {
        return Slot(i)->Find(path)->GetComponent<engine::ui::Text>()->GetText();
    }

    engine::ui::UIModule& Pointer() { return Scene().Module<engine::ui::UIModule>(); }
    // A finger's tap on a node, delivered in the next frame.
    bool TapNode(engine::Node* n) {
        if (!n || !Pointer().Tap(*n)) return false;
        Frames(1);
        return true;
    }
    bool TapSlot(int i) { return TapNode(Slot(i)->FindChild("BG")); }
    bool TapPath(const std::string& path) { return TapNode(Scene().Find(path)); }
    engine::Vec2 CentreOf(engine::Node* n) { return engine::ui::GeometryOf(*n)->CanvasCenter(); }

    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    double Now() { return Scene().GetTime().time; }

    template <class E>
    std::shared_ptr<std::vector<E>> Record() {
        auto seen = std::make_shared<std::vector<E>>();
        keep_.push_back(Tarnwick::Interface().RegisterEvent<E>([seen](E e) { seen->push_back(e); }));
        return seen;
    }
    template <class E>
    void Send(const E& e) {
        Tarnwick::Interface().SendEvent(e);
    }

    IPlayerModel* model = nullptr;
    IDataModel* data = nullptr;
    ISkillSystem* skills = nullptr;
    SkillWindow* bar = nullptr;

  private:
    std::vector<kit::Unregister> keep_;
};

}  // namespace tarnwick::testing
