/*
 * Plays whole runs through the game's own UI and reports each step and run to a sink, as text or
 * JSON. After is the per-frame driver: it waits for the data, runs Setup once, then moves from the
 * home screen through starting and playing to the end panel and home again. Presses are only
 * queued as taps, so their effect is seen in later frames through the models, the panels on screen
 * and the events. The event handlers write the reports and share current_, the record of the run
 * in progress, with the frame code.
 */
#include "game/autopilot/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGeometry.h"
#include "engine/ui/UIModule.h"
#include "game/autopilot/AutoPanels.h"
#include "game/data/GameTypeData.h"
#include "game/data/IDataModel.h"
#include "game/data/LevelData.h"
#include "game/data/RuleIds.h"
#include "game/frame/RunEvents.h"
#include "game/frame/Tarnwick.h"
#include "game/player/IPlayerModel.h"
#include "game/player/IPlayerSaveModel.h"
#include "game/run/IGameContinueSystem.h"
#include "game/run/IHardLevelSystem.h"
#include "game/run/ILevelSystem.h"
#include "game/run/IProcessSystem.h"
#include "game/run/IRunSeedSystem.h"

namespace tarnwick {

namespace {

constexpr const char* kHome = "Canvas/Home";
constexpr const char* kStart = "Canvas/Home/Game/Game_Normal/Image/Button";
constexpr const char* kContinue = "Canvas/Home/Game/Game_Normal/Image/Button (1)";
// A panel is read only once it has been on screen this long (its opening motion and any delayed
// activation of its buttons are over), and presses are this far apart, as a quick player's are.
constexpr long long kSettleFrames = 45;
constexpr long long kPressGapFrames = 15;

// A number that matches no case falls through to "unknown" instead of stopping the report.
const char* StepKindName(int kind) {
    switch (static_cast<StepKind>(kind)) {
        case StepKind::Battle: return "battle";
        case StepKind::ChooseSkill: return "skill";
        case StepKind::ItemReward: return "elite-item";
        case StepKind::BossItemReward: return "boss-item";
        case StepKind::Rest: return "rest";
        case StepKind::ExchangeProfession: return "profession";
        case StepKind::Pray: return "statue";
        case StepKind::Pray2: return "statue-2";
        case StepKind::Pray3: return "statue-3";
        case StepKind::NormalCard: return "card";
        case StepKind::EnemyUpgrades: return "omen";
    }
    return "unknown";
}

std::string Fixed1(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

}  // namespace

// A panel's node path with its reader. panels_ keeps the order of AutoPanelReaders, and InRun
// relies on it to find the top-most panel.
struct Autopilot::Panel {
    std::string path;
    AutoPanelReader read;
};

Autopilot::Autopilot(AutopilotOptions options, Sink sink) : options_(std::move(options)), sink_(std::move(sink)) {
    for (auto& [path, read] : AutoPanelReaders()) panels_.push_back({path, read});
}

// The registered callbacks capture this, so they have to be gone before the object is.
Autopilot::~Autopilot() {
    for (const auto& s : subscriptions_) s.UnRegister();
}

// Setting finished_ makes After return at once from then on, so an error ends the whole batch, not
// only the current run.
void Autopilot::Fail(const std::string& why) {
    failed_ = true;
    finished_ = true;
    Emit("autoplay error: " + why, nlohmann::json{{"type", "error"}, {"run", run_}, {"message", why}}.dump());
}

// Callers build both forms and one is passed on; without a sink nothing is reported.
void Autopilot::Emit(const std::string& text, const std::string& json) {
    if (sink_) sink_(options_.json ? json : text);
}

void Autopilot::Setup() {
    // Set before anything can fail, so a failed setup is not run again and the events are not
    // registered twice.
    setUp_ = true;
    auto& c = Tarnwick::Interface();
    subscriptions_.push_back(c.RegisterEvent<TriggerStep>([this](TriggerStep) { OnStepStart(); }));
    subscriptions_.push_back(
        c.RegisterEvent<LevelStepEnd>([this](LevelStepEnd e) { OnStepEnd(e.des, e.isContinue); }));
    subscriptions_.push_back(c.RegisterEvent<GameEndEvent>([this](GameEndEvent e) { OnGameEnd(e.win); }));
    wantType_ = options_.gameType.value_or(-1);
    wantLevel_ = options_.difficulty.value_or(-1);
    // Proves the strategy's name early and serves a continued run. Runs started afresh replace it
    // in AtHome with one made from their own seed.
    strategy_ = MakeAutoStrategy(options_.strategy, options_.seed);
    if (!strategy_) return Fail("unknown strategy \"" + options_.strategy + "\" (greedy, random)");
    PrepareProfile();
}

// As a player who got there: the earlier game types climbed past their unlock mark, the wanted one
// up to the wanted difficulty.
void Autopilot::PrepareProfile() {
    // With neither option given the profile is left as it is and nothing is saved.
    if (!options_.gameType && !options_.difficulty) return;
    auto* save = Tarnwick::Interface().GetModel<IPlayerSaveModel>();
    if (!save) return Fail("no profile model");
    auto& p = save->playerSave_OutGame;
    const int type = options_.gameType.value_or(0);
    const int level = std::clamp(options_.difficulty.value_or(0), 0, 50);
    int* unlocks[] = {&p.UnlockHardLevel_Normal, &p.UnlockHardLevel_Hard, &p.UnlockHardLevel_DLC1};
    // Marks are only raised, never lowered. For game type 2 at difficulty 5, the marks of types 0
    // and 1 become at least 30 and that of type 2 at least 5; a mark already at 40 stays 40.
    for (int t = 0; t < type && t < 3; ++t) *unlocks[t] = std::max(*unlocks[t], 30);
    if (type >= 0 && type < 3) *unlocks[type] = std::max(*unlocks[type], level);
    if (!save->SaveGame()) return Fail("the profile could not be written");
    Tarnwick::Interface().SendEvent(ChangeLevel{});
}

bool Autopilot::Shown(engine::Engine& engine, const std::string& path) const {
    engine::Node* n = engine.Find(path);
    return n && n->ActiveInHierarchy();
}

// True means the tap was queued, not that the button has acted. Only a queued tap sets
// lastPressFrame_, so one refused because the button is covered can be tried again without waiting
// out the gap.
bool Autopilot::Press(engine::Engine& engine, const std::string& path) {
    engine::Node* n = engine.Find(path);
    if (!n || !n->ActiveInHierarchy()) return false;
    if (!engine.Module<engine::ui::UIModule>().Tap(*n)) return false;
    lastPressFrame_ = frame_;
    return true;
}

// A finger that drags a list up and rests before letting go, so the list stays where it was put.
void Autopilot::StartDrag(engine::Node& list) {
    // A list that is not under a canvas has no place to drag from, so no drag begins.
    auto g = engine::ui::GeometryOf(list);
    if (!g) return;
    dragFrom_ = g->CanvasCenter();
    dragFrame_ = 0;
    dragging_ = true;
}

void Autopilot::DragStep(engine::Engine& engine) {
    constexpr int kMove = 10, kRest = 20;
    constexpr float kBy = 300;
    auto& ui = engine.Module<engine::ui::UIModule>();
    // Counts the frames of the gesture: 0 presses, 1 to 10 move up by 30 units each (frame 3 is at
    // 90), 11 to 30 hold at 300, and 31 lets go.
    const int f = dragFrame_++;
    if (f == 0) {
        ui.PointerDown(dragFrom_);
    } else if (f <= kMove) {
        ui.PointerMove({dragFrom_.x, dragFrom_.y + kBy * static_cast<float>(f) / kMove});
    } else if (f <= kMove + kRest) {
        // Repeating the same position gives drag handlers a delta of zero, so the last motion they
        // see is a standstill.
        ui.PointerMove({dragFrom_.x, dragFrom_.y + kBy});
    } else {
        ui.PointerUp({dragFrom_.x, dragFrom_.y + kBy});
        dragging_ = false;
        // The drag counts as a press, so the next gesture waits out the usual gap.
        lastPressFrame_ = frame_;
    }
}

void Autopilot::After(engine::Engine& engine) {
    if (finished_) return;
    ++frame_;
    now_ = engine.GetTime().time;
    // Comes before the other checks so that a drag once begun runs on to its release, and no tap
    // is mixed into it.
    if (dragging_) return DragStep(engine);
    if (!Tarnwick::Exists()) return;
    auto& c = Tarnwick::Interface();
    auto* data = c.GetModel<IDataModel>();
    // Setup and the panel readers work on the loaded data, so nothing starts before it is there.
    if (!data || !data->Loaded()) return;
    if (!setUp_) {
        Setup();
        phase_ = Phase::Home;
        waitFrames_ = 30;
        return;
    }
    // A pause counted in calls, set after setup and after each run, during which the phases below
    // do not run.
    if (waitFrames_ > 0) {
        --waitFrames_;
        return;
    }
    auto* player = c.GetModel<IPlayerModel>();
    switch (phase_) {
        case Phase::Loading:
        case Phase::Home:
            AtHome(engine);
            break;
        case Phase::Starting:
            // The press is confirmed by the game's own state, not by the tap having been queued.
            if (player->InGame.Value()) {
                // What the run was started with; a victory raises the difficulty after it.
                auto* hard = c.GetSystem<IHardLevelSystem>();
                auto* process = c.GetSystem<IProcessSystem>();
                current_.difficulty = hard ? hard->HardLevel() : 0;
                current_.gameType = process ? process->GameType : 0;
                phase_ = Phase::InRun;
                // Starts the watchdog's clock at the run's beginning, so time spent on the home
                // screen does not count.
                lastStepTime_ = now_;
            } else if (frame_ - lastPressFrame_ > 120) {
                phase_ = Phase::Home;  // the press did not take; try again
            }
            break;
        case Phase::InRun:
        case Phase::Ending:
            InRun(engine);
            break;
    }
}

void Autopilot::AtHome(engine::Engine& engine) {
    auto& c = Tarnwick::Interface();
    engine::Node* home = engine.Find(kHome);
    // The end of a run may still be under way with the home node already present, so both have to
    // fit before anything is pressed.
    if (!home || c.GetModel<IPlayerModel>()->InGame.Value()) return;
    if (std::abs(home->EnsureRect().anchoredPosition.y) > 1) return;  // still sliding home
    // Tested here, with the home screen in place, so the last run is fully over before the batch
    // is called finished.
    if (run_ >= options_.runs) {
        finished_ = true;
        return;
    }
    if (frame_ - lastPressFrame_ < kPressGapFrames) return;
    if (run_ == 0 && options_.continueFirst && Shown(engine, kContinue)) {
        auto* saved = c.GetSystem<IGameContinueSystem>();
        current_ = {};
        current_.run = run_;
        // When the press is refused the function returns before the phase changes, and the next
        // frame tries again.
        if (!saved || !Press(engine, kContinue)) return;
        // The tap is still waiting in the queue, so the save shows the place as it was before the
        // game acts on it. OnStepStart compares the first step of the run with these two values.
        expectLevel_ = saved->playerSave_InGame.Level_inGame;
        expectStep_ = saved->playerSave_InGame.Step_inGame;
        Emit("run 0 continues the saved run at level " + std::to_string(expectLevel_) + " step " +
                 std::to_string(expectStep_),
             nlohmann::json{{"type", "continue"}, {"run", 0}, {"level", expectLevel_}, {"step", expectStep_}}.dump());
        auto* save = c.GetModel<IPlayerSaveModel>();
        superGoldAtStart_ = save ? save->SuperGold.Value() : 0;
        revived_ = false;
        lastGold_ = 0;
        stepOpen_ = false;
        phase_ = Phase::Starting;
        runStartTime_ = now_;
        // Makes this branch a single event; later starts take the path below.
        options_.continueFirst = false;
        return;
    }
    if (!homeChosen_) {
        // The game type and difficulty, chosen on the home screen's own widgets.
        std::string why;
        // The wishes are passed by reference and set to -1 when given up, so the reason in why is
        // reported once for each.
        const HomeGesture g = NextHomeGesture(engine, wantType_, wantLevel_, homeAttempts_, why);
        if (!why.empty())
            Emit("autoplay note: " + why, nlohmann::json{{"type", "note"}, {"run", run_}, {"message", why}}.dump());
        if (g.kind == HomeGesture::Kind::Tap) {
            // A tap that could not be queued leaves the gap unstarted, so the next frame asks for
            // a gesture again. Each request counts towards the limit in NextHomeGesture.
            if (engine.Module<engine::ui::UIModule>().Tap(*g.node)) lastPressFrame_ = frame_;
            return;
        }
        if (g.kind == HomeGesture::Kind::Drag) return StartDrag(*g.node);
        // Reached only when no gesture is left. Until the run is over, repeated tries at the start
        // button skip the choosing.
        homeChosen_ = true;
        homeAttempts_ = 0;
    }
    current_ = {};
    current_.run = run_;
    // Depends on the batch seed and the run number alone, so trying the press again next frame
    // sets the same seed, and a run does not depend on what earlier runs drew.
    current_.seed = AutopilotRunSeed(options_.seed, run_);
    // Has to be set before the start button is pressed, because the run begins when the game
    // handles that tap.
    if (auto* seeds = c.GetSystem<IRunSeedSystem>()) seeds->SetNextSeed(current_.seed);
    strategy_ = MakeAutoStrategy(options_.strategy, current_.seed);
    if (!Press(engine, kStart)) return;
    auto* save = c.GetModel<IPlayerSaveModel>();
    // The baseline from which OnGameEnd works out what the run earned.
    superGoldAtStart_ = save ? save->SuperGold.Value() : 0;
    revived_ = false;
    lastGold_ = 0;
    stepOpen_ = false;
    phase_ = Phase::Starting;
    runStartTime_ = now_;
}

std::vector<AutoPress> Autopilot::Legal(engine::Engine& engine, const Panel& panel) {
    std::vector<AutoPress> out;
    AutoPanelContext ctx{engine, panel.path, strategy_->Greedy(), revived_};
    panel.read(ctx, out);
    // remove_if keeps the order of what remains, which matters because greedy settles ties by
    // position.
    out.erase(std::remove_if(out.begin(), out.end(),
                             [&](const AutoPress& p) {
                                 engine::Node* n = engine.Find(p.path);
                                 return !n || !n->ActiveInHierarchy();
                             }),
              out.end());
    return out;
}

void Autopilot::InRun(engine::Engine& engine) {
    auto& c = Tarnwick::Interface();
    auto* player = c.GetModel<IPlayerModel>();
    // Gold earned: every rise counts, spending does not take it back.
    const int gold = player->Gold.Value();
    // Readings of 100, 60 and 90 add 100, 0 and 30, which makes 130. lastGold_ starts at 0, so
    // gold held at the first reading counts as earned too.
    if (gold > lastGold_) current_.goldEarned += gold - lastGold_;
    lastGold_ = gold;

    // Measured in game time since the last step began or ended. In the Ending phase it is off, as
    // no further steps are due then.
    if (phase_ == Phase::InRun && now_ - lastStepTime_ > options_.watchdogSeconds) {
        // What a player would see: the run layer's panels that are up.
        std::string up;
        if (engine::Node* game = engine.Find("Canvas/Game"))
            for (const auto& child : game->Children())
                if (child->ActiveSelf() && child->Name() != "Top Panel" && child->Name() != "ItemButton")
                    up += (up.empty() ? "" : ", ") + child->Name();
        return Fail("run " + std::to_string(run_) + " showed no step for " +
                    std::to_string(static_cast<int>(options_.watchdogSeconds)) + " s of game time (level " +
                    std::to_string(stepLevel_) + ", step " + std::to_string(stepIndex_) + ", " +
                    StepKindName(stepKind_) + (shownPanel_.empty() ? "" : ", on " + shownPanel_) + "; up: " +
                    (up.empty() ? "nothing" : up) + ")");
    }

    engine::Node* home = engine.Find(kHome);
    // Over once the end panel has been answered and the home screen is back.
    if (phase_ == Phase::Ending && !player->InGame.Value() && home &&
        std::abs(home->EnsureRect().anchoredPosition.y) < 1) {
        phase_ = Phase::Home;
        homeChosen_ = false;
        // NextHomeGesture may have set the wishes to -1, and a victory may have moved the
        // difficulty, so both are taken from the options again for the next run.
        wantType_ = options_.gameType.value_or(-1);
        wantLevel_ = options_.difficulty.value_or(-1);
        ++run_;
        waitFrames_ = 30;
        return;
    }
    // The top-most panel on screen is the one a player would answer.
    const Panel* top = nullptr;
    for (const auto& p : panels_)
        if (Shown(engine, p.path)) {
            top = &p;
            break;
        }
    if (!top) {
        // Forgetting the panel makes it settle anew when the same one opens again later.
        shownPanel_.clear();
        return;
    }
    // The settling time starts over whenever another panel becomes the top-most, including one
    // uncovered by the closing of the panel above it.
    if (top->path != shownPanel_) {
        shownPanel_ = top->path;
        shownSince_ = frame_;
    }
    if (frame_ - shownSince_ < kSettleFrames || frame_ - lastPressFrame_ < kPressGapFrames) return;
    std::vector<AutoPress> legal = Legal(engine, *top);
    // The strategies need at least one press to choose from, so an empty list means waiting for a
    // later frame.
    if (legal.empty()) return;
    const AutoPress& pick = legal[strategy_->Pick(legal)];
    if (!Press(engine, pick.path)) return;
    // Set as soon as the tap is queued. From then on the reader of the losing panel ranks the
    // revival at kNever.
    if (pick.label == kReviveLabel) revived_ = true;
    // Repeats in a row are noted once, so presses A, A, B are kept as A, B. Presses without a
    // label, such as closing a panel, are not noted.
    if (!pick.label.empty() && (chosen_.empty() || chosen_.back() != pick.label)) chosen_.push_back(pick.label);
}

void Autopilot::OnStepStart() {
    auto& c = Tarnwick::Interface();
    auto* process = c.GetSystem<IProcessSystem>();
    auto* levels = c.GetSystem<ILevelSystem>();
    auto* data = c.GetModel<IDataModel>();
    stepLevel_ = levels ? levels->Level.Value() : 0;
    stepIndex_ = process ? process->levelStep : 0;
    // Stays 0 when the tables have no entry for this step, so the kind of the previous step is not
    // reported again.
    stepKind_ = 0;
    const GameTypeDataRow* type = nullptr;
    if (data && data->gameTypeData() && process) type = data->gameTypeData()->GetValue(process->GameType);
    if (data && data->levelData()) {
        // Levels count from the start of the game type, rows through the whole table: level 3 of a
        // type whose FirstLevel is 100 reads row 103.
        const LevelDataRow* row = data->levelData()->GetValue(stepLevel_ + (type ? type->FirstLevel : 0));
        if (row && stepIndex_ >= 0 && stepIndex_ < static_cast<int>(row->EventList.size()))
            stepKind_ = row->EventList[static_cast<std::size_t>(stepIndex_)];
    }
    if (expectLevel_ >= 0) {
        const int level = expectLevel_, step = expectStep_;
        // Cleared before the comparison, so only the first step after continuing is checked.
        expectLevel_ = expectStep_ = -1;
        // A run saved before its first step says level 0: it comes back at the first step.
        const bool atStart = level == 0 && step == 0 && stepLevel_ <= 1 && stepIndex_ == 0;
        // A run saved at level 4 step 2 has to return there, and coming back at step 1 is an
        // error. One saved at level 0 step 0 may come back at level 1 step 0.
        if (!atStart && (level != stepLevel_ || step != stepIndex_))
            return Fail("the continued run came back at level " + std::to_string(stepLevel_) + " step " +
                        std::to_string(stepIndex_) + ", not at the saved level " + std::to_string(level) +
                        " step " + std::to_string(step));
    }
    chosen_.clear();
    stepOpen_ = true;
    lastStepTime_ = now_;
}

void Autopilot::OnStepEnd(const std::string& des, bool isContinue) {
    // stepOpen_ lets the first end event of a step through and drops repeats, so a step is counted
    // and reported once. Continue events and ends outside a run are ignored.
    if (isContinue || phase_ != Phase::InRun || !stepOpen_) return;
    stepOpen_ = false;
    lastStepTime_ = now_;
    ++current_.steps;
    auto* player = Tarnwick::Interface().GetModel<IPlayerModel>();
    // The run's end empties the item bar before the summary is written: keep what the steps left.
    Snapshot(*player);
    // The step's own account of what was taken, else what was pressed in it.
    std::string chosen = des;
    if (chosen.empty())
        for (const auto& c : chosen_) chosen += (chosen.empty() ? "" : ", ") + c;
    chosen_.clear();
    // Rounded for the report, so 99.6 shows as 100.
    const int hp = static_cast<int>(std::lround(player->currentHP.Value()));
    const int hpMax = static_cast<int>(std::lround(player->HP()));
    const int gold = player->Gold.Value();
    std::ostringstream text;
    text << "run " << run_ << " level " << stepLevel_ << " step " << stepIndex_ << " " << StepKindName(stepKind_)
         << ": " << (chosen.empty() ? "-" : chosen) << " | HP " << hp << "/" << hpMax << " | gold " << gold;
    Emit(text.str(), nlohmann::json{{"type", "step"},
                                    {"run", run_},
                                    {"level", stepLevel_},
                                    {"step", stepIndex_},
                                    {"kind", StepKindName(stepKind_)},
                                    {"chosen", chosen},
                                    {"hp", hp},
                                    {"hpMax", hpMax},
                                    {"gold", gold}}
                         .dump());
}

// Replaces the earlier lists instead of adding to them. A skill entry without an id is skipped,
// and one without a level is recorded at 0.
void Autopilot::Snapshot(const IPlayerModel& player) {
    current_.skills.clear();
    for (const auto& s : player.skillList) {
        auto id = s.find("skillID");
        auto lv = s.find("skillLevel");
        if (id != s.end()) current_.skills.emplace_back(id->second, lv != s.end() ? lv->second : 0);
    }
    current_.items = player.itemList;
}

void Autopilot::OnGameEnd(bool win) {
    // The phase becomes Ending below, so a second end event for the same run adds no second
    // summary.
    if (phase_ != Phase::InRun) return;
    auto& c = Tarnwick::Interface();
    auto* player = c.GetModel<IPlayerModel>();
    auto* levels = c.GetSystem<ILevelSystem>();
    auto* save = c.GetModel<IPlayerSaveModel>();
    current_.won = win;
    current_.level = levels ? levels->Level.Value() : 0;
    current_.gameSeconds = now_ - runStartTime_;
    current_.superGoldEarned = save ? save->SuperGold.Value() - superGoldAtStart_ : 0;
    // Whatever the end has not emptied yet is the latest word.
    const auto items = current_.items;
    // Copied before Snapshot overwrites both lists. If the player's lists are empty by now, the
    // ones kept from the last step are put back, items and skills each on their own.
    const auto heldSkills = current_.skills;
    Snapshot(*player);
    if (current_.items.empty()) current_.items = items;
    if (current_.skills.empty()) current_.skills = heldSkills;
    summaries_.push_back(current_);
    // InRun keeps answering panels in this phase, which is how the end panel gets closed and the
    // home screen comes back.
    phase_ = Phase::Ending;

    std::ostringstream skills;
    nlohmann::json skillsJson = nlohmann::json::array();
    for (auto [id, lv] : current_.skills) {
        // The write position is above 0 from the second skill on, which puts commas only between
        // entries, as in 12:3,40:1.
        skills << (skills.tellp() > 0 ? "," : "") << id << ":" << lv;
        skillsJson.push_back({{"id", id}, {"level", lv}});
    }
    std::ostringstream text;
    text << "run " << run_ << " " << (win ? "won" : "lost") << " | seed " << current_.seed << " | game type "
         << current_.gameType << " difficulty " << current_.difficulty << " | level " << current_.level << ", "
         << current_.steps << " steps | " << Fixed1(current_.gameSeconds) << " s in game | gold +"
         << current_.goldEarned << " | super gold +" << current_.superGoldEarned << " | skills "
         << (current_.skills.empty() ? "-" : skills.str()) << " | items " << current_.items.size();
    // The JSON keeps values as numbers where the text has words and units. The duration is rounded
    // to one decimal like the text: 83.46 becomes 834.6, then 835, then 83.5.
    Emit(text.str(), nlohmann::json{{"type", "summary"},
                                    {"run", run_},
                                    {"seed", current_.seed},
                                    {"result", win ? "won" : "lost"},
                                    {"gameType", current_.gameType},
                                    {"difficulty", current_.difficulty},
                                    {"level", current_.level},
                                    {"steps", current_.steps},
                                    {"gameSeconds", std::round(current_.gameSeconds * 10) / 10},
                                    {"goldEarned", current_.goldEarned},
                                    {"superGoldEarned", current_.superGoldEarned},
                                    {"skills", skillsJson},
                                    {"items", current_.items}}
                         .dump());
}

}  // namespace tarnwick
