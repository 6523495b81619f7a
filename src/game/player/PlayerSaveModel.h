#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/Files.h"
#include "game/player/IPlayerSaveModel.h"

namespace tarnwick {

class PlayerSaveModel : public IPlayerSaveModel {
  public:
    using FileWriter = std::function<bool(const std::filesystem::path&, std::string_view)>;

    // Files are written with the engine's atomic write; tests wrap it to count or break writes.
    explicit PlayerSaveModel(FileWriter writer = engine::files::WriteAtomic);

    bool SaveGame() override;
    bool SaveChange(const std::function<void(PlayerSave_outGame&)>& change) override;
    bool WriteRecord(std::string_view fileName, const FieldWalk& fields) override;
    LoadOutcome ReadRecord(std::string_view fileName, const FieldWalk& fields) override;
    void KeepAside(std::string_view fileName, std::string_view problem) override;

  protected:
    void OnInit() override;

  private:
    void CarryOverLegacyKeys();
    void ClampHardLevels();
    void ClampAmounts();
    void CheckEquipment();

    FileWriter writer_;
    // The SuperGold that SaveChange has just written; its notification must not write it again.
    std::optional<int> writtenGold_;
};

}  // namespace tarnwick
