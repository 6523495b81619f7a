/*
 * Runs a number pad on which the player types a seed and starts a run with it. The keys edit
 * digits_, Show displays it with a message, and StartRun converts it, hands it to the seed system
 * and triggers the home screen's own start button. Digit refuses whatever SeedFromDigits would
 * reject, so digits_ is either empty or a valid seed.
 */
#include "game/home/SeedEntryPanel.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/IDataModel.h"
#include "game/frame/GameStartButtom.h"
#include "game/frame/Popup.h"
#include "game/player/IPlayerModel.h"
#include "game/run/IRunSeedSystem.h"
#include "game/run/RunSeedSystem.h"

namespace tarnwick {

namespace {

constexpr const char* kStartButton = "Canvas/Home/Game/Game_Normal/Image/Button";

}  // namespace

std::optional<std::uint64_t> SeedFromDigits(std::string_view digits) {
    if (digits.empty() || digits.size() > SeedEntryPanel::kMaxDigits) return std::nullopt;
    std::uint64_t v = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        const auto d = static_cast<std::uint64_t>(c - '0');
        // Tests v * 10 + d against the limit without computing it, so nothing can overflow. If the
        // limit were 99, v = 9 and d = 9 would pass, as (99 - 9) / 10 is 9, and v = 10 would be
        // refused.
        if (v > (runseed::kMaxTypedSeed - d) / 10) return std::nullopt;
        v = v * 10 + d;
    }
    return v;
}

void SeedEntryPanel::Start() {
    // Open calls this too, so it can run more than once; a second wiring would make each key press
    // count twice.
    if (wired_) return;
    wired_ = true;
    engine::Node& self = GetNode();
    auto on = [&self](const std::string& path, std::function<void()> act) {
        engine::Node* n = self.Find(path);
        auto* b = n ? n->GetComponent<engine::ui::Button>() : nullptr;
        // A missing button is logged and skipped, and the remaining ones are still wired.
        if (!b) {
            engine::log::Error("seed entry: no button \"" + path + "\"");
            return;
        }
        b->onClick.AddListener(std::move(act));
    };
    for (int d = 0; d <= 9; ++d) on("Keys/Key " + std::to_string(d), [this, d] { Digit(d); });
    on("Keys/Delete", [this] { Delete(); });
    on("Keys/Clear", [this] { Clear(); });
    on("Start", [this] { StartRun(); });
    on("Close", [this] { Close(); });
    Show();
}

void SeedEntryPanel::Open() {
    // Makes sure the keys are wired even if the panel is opened before its regular start. Digits
    // from an earlier opening are kept.
    Start();
    Show();
    if (auto* p = GetNode().GetComponent<Popup>())
        p->Open(true);
    else
        GetNode().SetActive(true);
}

void SeedEntryPanel::Close() {
    if (auto* p = GetNode().GetComponent<Popup>())
        p->Close(true);
    else
        GetNode().SetActive(false);
}

void SeedEntryPanel::Digit(int d) {
    if (d < 0 || d > 9) return;
    if (digits_.size() >= kMaxDigits) return Show("种子最多" + std::to_string(kMaxDigits) + "位数字");
    std::string longer = digits_ + static_cast<char>('0' + d);
    // A leading zero adds nothing to the number; the pad keeps it out of sight.
    if (longer.size() > 1 && longer.front() == '0') longer.erase(0, 1);
    // The check runs on a copy, so a digit that would pass the limit is refused and the number
    // typed so far stays.
    if (!SeedFromDigits(longer))
        return Show("种子不能大于" + std::to_string(runseed::kMaxTypedSeed));
    digits_ = std::move(longer);
    Show();
}

void SeedEntryPanel::Delete() {
    if (!digits_.empty()) digits_.pop_back();
    Show();
}

void SeedEntryPanel::Clear() {
    digits_.clear();
    Show();
}

void SeedEntryPanel::StartRun() {
    const auto seed = SeedFromDigits(digits_);
    if (!seed) return Show(digits_.empty() ? "请先输入种子" : "种子不能大于" + std::to_string(runseed::kMaxTypedSeed));
    engine::Engine* engine = GetEngine();
    engine::Node* startNode = engine ? engine->Find(kStartButton) : nullptr;
    auto* starter = startNode ? startNode->GetComponent<GameStartButtom>() : nullptr;
    auto* seeds = GetSystem<IRunSeedSystem>();
    auto* player = GetModel<IPlayerModel>();
    auto* data = GetModel<IDataModel>();
    // Asked before the seed is handed over, so a start that cannot go leaves no typed seed waiting
    // for some later, ordinary start.
    if (!starter || !starter->canClick || !seeds || !player || !data || !data->Loaded()) return;
    // The seed must be set before the start, which is the run it is meant for.
    seeds->SetNextSeed(*seed);
    starter->GameStartNow();
    // Closes only if the player is in a game after the start; otherwise the panel stays open with
    // its digits.
    if (player->InGame.Value()) Close();
}

std::string SeedEntryPanel::Message() const {
    return message ? message->GetText() : std::string();
}

// Each call replaces the message as well, so a warning lasts only until the next key press.
void SeedEntryPanel::Show(std::string note) {
    if (display) display->SetText(digits_.empty() ? std::string("未输入") : digits_);
    if (message) message->SetText(std::move(note));
}

}  // namespace tarnwick
