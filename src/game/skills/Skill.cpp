#include "game/skills/Skill.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/ObjectPool.h"
#include "game/combat/Character.h"
#include "game/frame/RunEvents.h"
#include "game/frame/SkillEvents.h"

namespace tarnwick {

Skill::~Skill() {
    for (const auto& h : subscriptions_) h.UnRegister();
}

template <class E>
void Skill::RecycleOn() {
    // A bare pointer keeps the handler small enough to need no allocation; the subscription
    // ends before the instance can go.
    subscriptions_.push_back(RegisterEvent<E>([this](E) { Recycle(); }));
}

void Skill::OnEnable() {
    RecycleOn<GameResetEvent>();
}

void Skill::OnDisable() {
    for (const auto& h : subscriptions_) h.UnRegister();
    subscriptions_.clear();
    // Disabled while still handed out: its holder (a fighter going back to the pool, or a scene
    // node switched off) took it along. It goes back too, or it would reappear on the holder's reuse.
    engine::Engine* e = GetEngine();
    if (!e || GetNode().DestroyRequested()) return;
    auto& pool = e->Module<engine::ObjectPool>();
    if (pool.IsTaken(GetNode())) pool.Return(GetNode());
}

void Skill::SubscribeResetSkill() {
    RecycleOn<ResetSkillEvent>();
}

void Skill::Init(float, engine::Vec3, WhichCamp, Character* caster) {
    BeginCast(caster);
    SubscribeResetSkill();
}

void Skill::Init(int, int, float, engine::Vec3, WhichCamp, Character* caster) {
    BeginCast(caster);
    SubscribeResetSkill();
}

void Skill::BeginCast(Character* caster) {
    const std::uint32_t cast = ++castNumber_;
    engine::Engine* e = GetEngine();
    if (!caster || !e || !e->Module<engine::ObjectPool>().IsTaken(caster->GetNode())) return;
    engine::Weak<Skill> self(this);
    caster->GetNode().OnNextDisable([self, cast] {
        if (Skill* s = self.Get(); s && s->castNumber_ == cast) s->Recycle();
    });
}

void Skill::Recycle() {
    if (!GetNode().ActiveSelf()) return;
    StopAllRoutines();
    engine::Engine* e = GetEngine();
    if (e && e->Module<engine::ObjectPool>().IsTaken(GetNode()))
        e->Module<engine::ObjectPool>().Return(GetNode());
    else
        GetNode().SetActive(false);
}

void Skill::Recycle(float seconds) {
    if (!IsActiveAndEnabled()) return;
    StartRoutine(RecycleThisSkill(seconds));
}

engine::Routine Skill::RecycleThisSkill(float seconds) {
    co_await engine::WaitSeconds{seconds};
    Recycle();
}

void Skill::RecycleEndBattle() {
    RecycleOn<BattleEndEvent>();
}

}  // namespace tarnwick
