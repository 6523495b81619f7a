#pragma once
#include <functional>
#include <optional>
#include <string_view>

#include "game/player/PlayerSave_outGame.h"
#include "game/player/RecordVisitor.h"
#include "kit/Architecture.h"
#include "kit/ObservableValue.h"

namespace tarnwick {

enum class LoadOutcome {
    Loaded,
    Missing,
    // The file exists but could not be read as the record; it has been kept aside and logged.
    Damaged,
};

// The persistent profile, and the JSON save and load of records in the data folder.
class IPlayerSaveModel : public kit::IModel {
  public:
    PlayerSave_outGame playerSave_OutGame;
    // Every change is stored into the record and saved at once.
    kit::ObservableValue<int> SuperGold{100};

    // Writes playerSave_OutGame to "PlayerSave". False when the write failed (the old file stays).
    virtual bool SaveGame() = 0;
    // Applies change to a copy of the profile and writes the copy in one save. Only when the write
    // succeeded does the copy become the profile, with SuperGold following it and no second write;
    // otherwise nothing in memory changed and false is returned. For changes that must land together.
    virtual bool SaveChange(const std::function<void(PlayerSave_outGame&)>& change) = 0;

    // The record as pretty-printed JSON, members in VisitFields order, replacing the file in one step.
    template <class Record>
    bool SaveData(std::string_view fileName, const Record& record) {
        Record copy = record;
        return WriteRecord(fileName, [&copy](RecordVisitor& v) { VisitFields(copy, v); });
    }

    // The record in the file, or nothing when there is none or it cannot be read. Members the file
    // lacks keep the values of a new record.
    template <class Record>
    std::optional<Record> LoadData(std::string_view fileName) {
        LoadOutcome outcome;
        return LoadData<Record>(fileName, outcome);
    }
    template <class Record>
    std::optional<Record> LoadData(std::string_view fileName, LoadOutcome& outcome) {
        Record record{};
        outcome = ReadRecord(fileName, [&record](RecordVisitor& v) { VisitFields(record, v); });
        if (outcome != LoadOutcome::Loaded) return std::nullopt;
        return record;
    }

    // Moves a file that must not be trusted out of the way, under a new name beside it, with one
    // error line: "<file> is damaged (<problem>); kept aside as <name>".
    virtual void KeepAside(std::string_view fileName, std::string_view problem) = 0;

    using FieldWalk = std::function<void(RecordVisitor&)>;
    virtual bool WriteRecord(std::string_view fileName, const FieldWalk& fields) = 0;
    virtual LoadOutcome ReadRecord(std::string_view fileName, const FieldWalk& fields) = 0;
};

}  // namespace tarnwick
