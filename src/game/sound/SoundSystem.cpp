/*
 * Turns game events into sounds and music. OnInit fetches the models, subscribes to the events,
 * starts the home music and preloads the effects; after that the handlers call Play or PlayMusic,
 * which look up the table row and pass it to the scene's player. Remembered state keeps wrong
 * sounds out: a pending crit swallows the next hit, a frame number mutes gold that a continued run
 * restores, and the last seen levels tell a raised skill from a new one. Without a current engine
 * nothing is played.
 */
#include "game/sound/SoundSystem.h"

#include "engine/platform/SoundPlayer.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UIModule.h"
#include "game/data/IDataModel.h"
#include "game/data/SkillData.h"
#include "game/frame/CombatEvents.h"
#include "game/frame/RunEvents.h"
#include "game/frame/SkillEvents.h"
#include "game/frame/UIEvents.h"
#include "game/player/IPlayerModel.h"

namespace tarnwick {

namespace {

// Skills from here on are the effects of items, professions and companions, fired on every
// attack; their hits are heard, their casts would only pile on.
constexpr int kFirstEffectOnlyCast = 2000;

}  // namespace

SoundSystem::~SoundSystem() = default;

void SoundSystem::OnInit() {
    playerModel_ = GetModel<IPlayerModel>();
    dataModel_ = GetModel<IDataModel>();
    HookButtons();

    RegisterEvent<PlayerCritEvent>([this](PlayerCritEvent) {
        // This relies on the crit event coming before the hit event of the same blow. Crit, hit,
        // hit is heard as one crit and one hit.
        critPending_ = true;
        Play(sound::Effect::Crit);
    });
    RegisterEvent<PlayerAttackHitEvent>([this](PlayerAttackHitEvent) {
        if (critPending_)
            critPending_ = false;
        else
            Play(sound::Effect::Hit);
    });
    RegisterEvent<PlayerAttackedEvent>([this](PlayerAttackedEvent) { Play(sound::Effect::Hurt); });
    RegisterEvent<SendSkillEvent>([this](SendSkillEvent e) { OnCast(e.skillID); });
    RegisterEvent<LearnANewSkill>([this](LearnANewSkill) { Play(sound::Effect::LevelUp); });
    RegisterEvent<UpdateSkillEvent>([this](UpdateSkillEvent) { OnSkillsChanged(); });
    // Without this, the next run's skills would be compared with the levels of the old one and
    // could sound like level-ups.
    RegisterEvent<ResetSkillEvent>([this](ResetSkillEvent) { levels_.clear(); });
    RegisterEvent<PopupOpened>([this](PopupOpened) { Play(sound::Effect::PanelOpen); });
    RegisterEvent<PopupClosing>([this](PopupClosing) { Play(sound::Effect::PanelClose); });

    RegisterEvent<GameStartEvent>([this](GameStartEvent e) {
        // A continued run loads its skills and gold afresh, in this same frame: what it brings
        // back is neither a level-up nor pay.
        levels_.clear();
        // A new run stores kNoFrame, the largest value, which no real frame count reaches, so its
        // coins are not muted.
        restoreFrame_ = e.isContinue ? FrameNow() : kNoFrame;
        critPending_ = false;
        PlayMusic(sound::Music::Battle);
    });
    RegisterEvent<PlayerReborn>([this](PlayerReborn) { PlayMusic(sound::Music::Battle); });
    // Only a won run says so: the end panels' buttons send the event with false on the way out.
    RegisterEvent<GameEndEvent>([this](GameEndEvent e) {
        if (!e.win) return;
        // Half the usual fade, 0.6 s, so the music makes way quickly for the victory sound.
        if (auto* p = Player()) p->StopMusic(sound::kMusicFadeSeconds / 2);
        Play(sound::Effect::Victory);
    });
    RegisterEvent<PlayerEnd>([this](PlayerEnd) {
        if (auto* p = Player()) p->StopMusic(sound::kMusicFadeSeconds / 2);
        Play(sound::Effect::Defeat);
    });
    RegisterEvent<BackToHomeEvent>([this](BackToHomeEvent) { PlayMusic(sound::Music::Home); });

    if (playerModel_) {
        // Taken before the listener is registered, so the first change is compared with the real
        // amount and not with 0.
        gold_ = playerModel_->Gold.Value();
        playerModel_->Gold.Register([this](const int& gold) {
            if (gold > gold_ && FrameNow() != restoreFrame_) Play(sound::Effect::Coin);
            // Updated on silent changes and on spending too: gold going 100, 80, 90 is heard at
            // 90, although that is below 100.
            gold_ = gold;
        });
    }

    PlayMusic(sound::Music::Home);
    if (auto* p = Player())
        for (const auto& e : sound::kEffects) p->Preload(e.address);
}

std::uint64_t SoundSystem::FrameNow() const {
    const engine::Engine* e = engine::Engine::Current();
    return e ? e->GetTime().frameCount : kNoFrame;
}

engine::audio::SoundPlayer* SoundSystem::Player() const {
    engine::Engine* e = engine::Engine::Current();
    return e ? &e->Module<engine::audio::SoundPlayer>() : nullptr;
}

void SoundSystem::HookButtons() {
    engine::Engine* e = engine::Engine::Current();
    auto* ui = e ? e->FindModule<engine::ui::UIModule>() : nullptr;
    // A second listener on the same module would ask for the button sound twice per click.
    if (!ui || ui == hooked_) return;
    hooked_ = ui;
    // The listener holds no strong reference: once this system and its self_ are destroyed, lock()
    // fails and a click does nothing here.
    std::weak_ptr<SoundSystem*> self = self_;
    ui->onAnyClick.AddListener([self](engine::Node&) {
        if (auto s = self.lock()) (*s)->Play(sound::Effect::Button);
    });
}

void SoundSystem::Play(sound::Effect effect) {
    // Tried again with every effect, since the module may not have existed in OnInit or may have
    // changed since.
    HookButtons();
    const auto& s = sound::Of(effect);
    if (auto* p = Player()) p->PlayEffect(s.address, s.volume, s.minGap);
}

void SoundSystem::PlayMusic(sound::Music music) {
    const auto& m = sound::Of(music);
    if (auto* p = Player()) p->PlayMusic(m.address, m.volume, sound::kMusicFadeSeconds);
}

void SoundSystem::OnCast(int skillID) {
    if (skillID >= kFirstEffectOnlyCast || !dataModel_) return;
    const SkillData* table = dataModel_->skillData();
    if (!table) return;
    // Looked up quietly: a cast of an unknown skill is the skill system's to report.
    const auto index = table->dataMap.IndexOf(skillID);
    if (!index) return;
    Play(sound::SkillEffect(skillID, table->dataArray[*index].DamageSort));
}

// Only a skill seen before at a lower level counts as raised. Going from {5: 1} to {5: 2, 7: 1}
// plays one sound, for skill 5; skill 7 is merely noted. Several raises in one update still give a
// single sound.
void SoundSystem::OnSkillsChanged() {
    if (!playerModel_) return;
    std::map<int, int> now;
    bool raised = false;
    for (const auto& entry : playerModel_->skillList) {
        const auto id = entry.find("skillID");
        const auto level = entry.find("skillLevel");
        if (id == entry.end() || level == entry.end()) continue;
        now[id->second] = level->second;
        if (auto before = levels_.find(id->second); before != levels_.end() && level->second > before->second)
            raised = true;
    }
    // Replaced as a whole, so a skill no longer in the list is forgotten and counts as new if it
    // returns.
    levels_ = std::move(now);
    if (raised) Play(sound::Effect::LevelUp);
}

}  // namespace tarnwick
