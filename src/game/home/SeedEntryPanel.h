#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/frame/IControllerExtension.h"

namespace engine::ui {
class Text;
}

namespace tarnwick {

// The typed digits as a seed, or nothing when they are empty, not digits, or above the typeable range.
std::optional<std::uint64_t> SeedFromDigits(std::string_view digits);

// The seed entry on "Canvas/Home/SeedPanel": a digit pad (phones have no keyboard), the number
// typed so far, and "开始", which starts a run of the chosen game type and difficulty from that seed.
class SeedEntryPanel : public IControllerExtension {
  public:
    static constexpr std::size_t kMaxDigits = 19;

    engine::ui::Text* display = nullptr;
    engine::ui::Text* message = nullptr;

    void Start() override;

    void Open();
    void Close();
    // Refused, with a line on the panel, when it would make more than kMaxDigits digits or a
    // number above the range.
    void Digit(int d);
    void Delete();
    void Clear();
    void StartRun();

    const std::string& Digits() const { return digits_; }
    std::string Message() const;

  private:
    void Show(std::string note = {});
    bool wired_ = false;
    std::string digits_;
};

}  // namespace tarnwick
