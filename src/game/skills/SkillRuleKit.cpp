/*
 * Carries out the steps that skill rules share: delayed tasks, damage, placing an effect on its
 * caster's body and casts made by a rule. Timer tasks are tied to one cast through its number,
 * routine tasks to the effect itself. The services come from the effect passed in, and where one
 * is missing the step does nothing or counts as 0.
 */
#include "game/skills/SkillRuleKit.h"

#include "game/combat/Character.h"
#include "game/combat/IDamageSystem.h"
#include "game/frame/ITimeSystem.h"
#include "game/player/IPlayerModel.h"
#include "game/skills/ISkillSystem.h"

namespace tarnwick::skillrules {

bool Alive(const Character* c) {
    return c && c->isAlive;
}

void DecreaseCD(int skillID, int percent) {
    Send(DecreaseSomeSkillCDEvent{skillID, percent});
}

void Later(AllSkill& s, float seconds, std::function<void(AllSkill&)> task) {
    if (!s.timeSystem) return;
    engine::Weak<AllSkill> self(&s);
    const std::uint32_t cast = s.CastNumber();
    s.timeSystem->AddDelayTask(seconds, [self, cast, task = std::move(task)] {
        AllSkill* me = self.Get();
        // The weak reference covers a destroyed effect, the number a reused one, and the active
        // check one that is switched off itself or through a parent.
        if (me && me->CastNumber() == cast && me->GetNode().ActiveInHierarchy()) task(*me);
    });
}

namespace {
// Takes the task by value so that it lives in the coroutine's frame until the wait is over; a
// reference would dangle once RunAfter returns.
engine::Routine After(float seconds, std::function<void()> task) {
    co_await engine::WaitSeconds{seconds};
    task();
}
}  // namespace

void RunAfter(AllSkill& s, float seconds, std::function<void()> task) {
    if (s.IsActiveAndEnabled()) s.StartRoutine(After(seconds, std::move(task)));
}

void Deal(AllSkill& s, Character* attacker, Character* target, float amount, DamageType type,
          const char* label) {
    if (s.damageSystem && target) s.damageSystem->Damage(attacker, target, amount, type, label);
}

engine::Node* CasterPart(Character* caster, std::string_view path) {
    if (!caster) return nullptr;
    if (engine::Node* n = caster->GetNode().Find(path)) return n;
    const std::size_t slash = path.rfind('/');
    return caster->GetNode().FindDescendant(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

void PlaceAt(AllSkill& s, engine::Node* part) {
    if (part) s.GetNode().SetWorldPosition(part->WorldPosition());
}

float PlayerATK(const AllSkill& s) {
    return s.playerModel ? static_cast<float>(s.playerModel->ATK()) : 0.f;
}
float PlayerAP(const AllSkill& s) {
    return s.playerModel ? s.playerModel->AP() : 0.f;
}

void CastAsPlayer(AllSkill& s, int skillID, int level) {
    Character* player = s.PlayerFighter();
    if (!s.skillSystem || !player) return;
    s.skillSystem->UseSkill(skillID, level, PlayerATK(s), PlayerAP(s),
                            engine::Vec3(player->GetNode().LocalPosition()), player);
}

}  // namespace tarnwick::skillrules
