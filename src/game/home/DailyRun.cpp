/*
 * Draws one game type and difficulty from the date and the player's unlocks, and starts a run with
 * them from the home screen. DailyChoices turns the profile into a cap per type, DrawDaily picks
 * among the caps, and Today joins the two for both the label and the press. A press stores the
 * home choice before the day's difficulty overwrites the live one. Returning home restores that
 * choice, and the stored keys go once the run has ended or a new run that isn't daily starts.
 */
#include "game/home/DailyRun.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/GameTypeData.h"
#include "game/data/IDataModel.h"
#include "game/frame/GameStartButtom.h"
#include "game/frame/RunEvents.h"
#include "game/home/GameTypeChooseController.h"
#include "game/home/GameTypeChooseData.h"
#include "game/player/IPlayerModel.h"
#include "game/player/IPlayerSaveModel.h"
#include "game/run/IHardLevelSystem.h"
#include "game/run/IProcessSystem.h"
#include "game/run/IRunSeedSystem.h"
#include "game/run/RunSeedSystem.h"

namespace tarnwick {

namespace {

constexpr const char* kStartButton = "Canvas/Home/Game/Game_Normal/Image/Button";
// The home choice to give back, present while a daily run is open.
constexpr const char* kHomeType = "dailyHomeGameType";
constexpr const char* kDailyType = "dailyGameType";
constexpr const char* kDailyTypeLevel = "dailyGameTypeHomeLevel";

// Keeps the day's draw apart from the day's seed, which starts from the same date.
constexpr std::uint64_t kDrawSalt = 0xDA11'7C0F'FEE5'EED5ull;

}  // namespace

// Each type after the first opens by the level unlocked in the type before it, so type 2 looks at
// the hard unlock and not at its own.
std::vector<int> DailyChoices(const PlayerSave_outGame& profile, const GameTypeData* types) {
    const bool open[3] = {true, profile.UnlockHardLevel_Normal >= kGameTypeUnlockLevel,
                          profile.UnlockHardLevel_Hard >= kGameTypeUnlockLevel};
    const int unlocked[3] = {profile.UnlockHardLevel_Normal, profile.UnlockHardLevel_Hard,
                             profile.UnlockHardLevel_DLC1};
    std::vector<int> out(3, -1);
    for (int t = 0; t < 3; ++t) {
        const GameTypeDataRow* row = types ? types->Find(t) : nullptr;
        if (!open[t] || (types && !row)) continue;
        // The inner max keeps the upper bound at 0 or more, as std::clamp needs low <= high. With
        // a HardLevel_MAX of 20, an unlock of 35 gives 20 and one of -1 gives 0, which still
        // counts as open.
        out[static_cast<std::size_t>(t)] = std::clamp(unlocked[t], 0, row ? std::max(0, row->HardLevel_MAX) : 50);
    }
    return out;
}

DailyDraw DrawDaily(int yyyymmdd, const std::vector<int>& choices) {
    std::vector<int> open;
    for (std::size_t t = 0; t < choices.size(); ++t)
        if (choices[t] >= 0) open.push_back(static_cast<int>(t));
    // Guards the modulo below, which would divide by zero on an empty list.
    if (open.empty()) return {};
    std::uint64_t state = static_cast<std::uint64_t>(yyyymmdd) ^ kDrawSalt;
    auto next = [&state] {
        const std::uint64_t r = runseed::SplitMix64(state);
        state += 0x9E37'79B9'7F4A'7C15ull;
        return r;
    };
    DailyDraw d;
    // The order of the two draws is part of the result: type first, then difficulty. With choices
    // {12, 5, -1} the open types are 0 and 1; if type 1 comes out, the second draw is taken modulo
    // 6 and gives 0 to 5.
    d.gameType = open[next() % open.size()];
    d.difficulty = static_cast<int>(next() % static_cast<std::uint64_t>(choices[static_cast<std::size_t>(d.gameType)] + 1));
    return d;
}

void DailyRunButton::Start() {
    if (started_) return;
    started_ = true;
    if (!today) today = runseed::LocalDate;
    engine::Node& self = GetNode();
    if (auto* b = self.GetComponent<engine::ui::Button>()) b->onClick.AddListener([this] { Press(); });
    RegisterEvent<DataAlready>([this](DataAlready) { Refresh(); }).UnRegisterWhenDestroyed(self);
    RegisterEvent<GameStartEvent>([this](GameStartEvent e) {
        runEnded_ = false;
        auto* seeds = GetSystem<IRunSeedSystem>();
        // A new run over a left daily run ends that one for good.
        if (!e.isContinue && seeds && seeds->DailyDate().empty()) ForgetHomeChoice();
    }).UnRegisterWhenDestroyed(self);
    RegisterEvent<GameEndEvent>([this](GameEndEvent) { runEnded_ = true; }).UnRegisterWhenDestroyed(self);
    RegisterEvent<BackToHomeEvent>([this](BackToHomeEvent) {
        // Restoring reads the keys, so it comes before they are deleted. A run left unfinished
        // keeps them, and can restore the choice again after it is continued.
        GiveBackHomeChoice();
        if (runEnded_) ForgetHomeChoice();
        Refresh();
    }).UnRegisterWhenDestroyed(self);
    Refresh();
}

void DailyRunButton::OnEnable() {
    if (started_) Refresh();
}

DailyDraw DailyRunButton::Today() const {
    auto* profile = GetModel<IPlayerSaveModel>();
    auto* data = GetModel<IDataModel>();
    if (!profile) return {};
    const GameTypeData* types = data && data->Loaded() ? data->gameTypeData() : nullptr;
    return DrawDaily(today ? today() : runseed::LocalDate(), DailyChoices(profile->playerSave_OutGame, types));
}

void DailyRunButton::Refresh() {
    if (typeText) typeText->SetText(GameTypeName(Today().gameType));
}

void DailyRunButton::Press() {
    engine::Engine* engine = GetEngine();
    engine::Node* startNode = engine ? engine->Find(kStartButton) : nullptr;
    auto* starter = startNode ? startNode->GetComponent<GameStartButtom>() : nullptr;
    auto* data = GetModel<IDataModel>();
    auto* process = GetSystem<IProcessSystem>();
    auto* hard = GetSystem<IHardLevelSystem>();
    auto* seeds = GetSystem<IRunSeedSystem>();
    auto* player = GetModel<IPlayerModel>();
    // All of this is checked before the first write, so a refused press leaves the store, type and
    // difficulty as they were.
    if (!starter || !starter->canClick || !data || !data->Loaded() || !process || !hard || !seeds || !player) {
        engine::log::Info("daily run pressed while a run cannot start; ignored");
        return;
    }
    const int date = today ? today() : runseed::LocalDate();
    const DailyDraw draw = Today();
    auto& store = engine::KeyValueStore::Instance();
    const int homeType = process->GameType;
    // The difficulty the daily type had, read with that type chosen.
    process->GameType = draw.gameType;
    store.SetInt(kHomeType, homeType);
    store.SetInt(kDailyType, draw.gameType);
    store.SetInt(kDailyTypeLevel, hard->HardLevel());
    SendEvent(ChangeBackground{draw.gameType});
    hard->SetHardLevel(draw.difficulty);
    seeds->SetNextSeed(runseed::DailySeed(date), runseed::DateText(date));
    starter->GameStartNow();
}

// The daily type is chosen first so that SetHardLevel puts the old level back on that type; the
// home type then goes out through ChangeBackground. With home type 2 and daily type 0 at level 7,
// level 7 returns to type 0 and 2 is sent.
void DailyRunButton::GiveBackHomeChoice() {
    auto& store = engine::KeyValueStore::Instance();
    auto* process = GetSystem<IProcessSystem>();
    auto* hard = GetSystem<IHardLevelSystem>();
    if (!store.HasKey(kHomeType) || !process || !hard) return;
    process->GameType = store.GetInt(kDailyType, 0);
    hard->SetHardLevel(store.GetInt(kDailyTypeLevel, 0));
    SendEvent(ChangeBackground{store.GetInt(kHomeType, 0)});
}

void DailyRunButton::ForgetHomeChoice() {
    auto& store = engine::KeyValueStore::Instance();
    for (const char* key : {kHomeType, kDailyType, kDailyTypeLevel}) store.DeleteKey(key);
}

}  // namespace tarnwick
