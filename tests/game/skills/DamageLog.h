#pragma once
// Every hit the game deals, with who it was credited to, its type and hit power: stands in front of
// the damage system under its interface and passes each hit on. Effects resolve the damage system
// when they are first used, so it must be in place before the first cast.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Weak.h"
#include "game/combat/Character.h"
#include "game/combat/IDamageSystem.h"
#include "game/frame/Tarnwick.h"

namespace tarnwick::testing {

class DamageLog : public IDamageSystem {
  public:
    struct Hit {
        engine::Weak<Character> attacker;
        bool credited = false;  // an attacker was named at all
        engine::Weak<Character> sufferer;
        float damage = 0;
        DamageType type = DamageType::normal;
        std::string source;
        float hitPower = 1;
    };
    std::vector<Hit> hits;

    explicit DamageLog(IDamageSystem* real) : real_(real) {}

    static DamageLog* Install() {
        auto* real = Tarnwick::Interface().GetSystem<IDamageSystem>();
        auto log = std::make_unique<DamageLog>(real);
        DamageLog* raw = log.get();
        Tarnwick::Interface().RegisterSystem<IDamageSystem>(std::move(log));
        return raw;
    }

    void Damage(Character* attacker, Character* sufferer, float damage, DamageType type,
                const std::string& source) override {
        Damage(attacker, sufferer, damage, type, source, 1);
    }
    void Damage(Character* attacker, Character* sufferer, float damage, DamageType type, const std::string& source,
                float hitPower) override {
        hits.push_back({attacker, attacker != nullptr, sufferer, damage, type, source, hitPower});
        real_->Damage(attacker, sufferer, damage, type, source, hitPower);
    }
    const DamageTotals& DamageFor_player() const override { return real_->DamageFor_player(); }
    const DamageTotals& DamageFor_enemy() const override { return real_->DamageFor_enemy(); }
    const BattleStatistics& Statistics() const override { return real_->Statistics(); }
    void RecordOpenBattle() override { real_->RecordOpenBattle(); }
    std::string ExportData() override { return real_->ExportData(); }
    bool ExportData(const std::string& file) override { return real_->ExportData(file); }
    float CalculateDamage(int skillID, const CharactorProp& prop, float rate) override {
        return real_->CalculateDamage(skillID, prop, rate);
    }

    std::vector<Hit> Of(const std::string& source) const {
        std::vector<Hit> out;
        for (const Hit& h : hits)
            if (h.source == source) out.push_back(h);
        return out;
    }

  protected:
    void OnInit() override {}

  private:
    IDamageSystem* real_;
};

}  // namespace tarnwick::testing
