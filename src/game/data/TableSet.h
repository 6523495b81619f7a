#pragma once
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "game/data/ColorData.h"
#include "game/data/EnemyData.h"
#include "game/data/EnemyLevelData.h"
#include "game/data/EnemyUpgradeData.h"
#include "game/data/EquipmentData.h"
#include "game/data/EventData.h"
#include "game/data/GameEventData.h"
#include "game/data/GameTypeData.h"
#include "game/data/HardLevelData.h"
#include "game/data/HeaderData.h"
#include "game/data/ImageData.h"
#include "game/data/InventoryItemData.h"
#include "game/data/ItemData.h"
#include "game/data/LevelData.h"
#include "game/data/ProfessionalData.h"
#include "game/data/RestData.h"
#include "game/data/SkillData.h"
#include "game/data/UpgradeData.h"

namespace tarnwick {

template <class... T>
struct TableList {
    static constexpr std::size_t size = sizeof...(T);
    // Calls f.template operator()<T>() for each table type, in list order.
    template <class F>
    static void ForEach(F&& f) {
        (f.template operator()<T>(), ...);
    }
};

// The 18 tables in the order their loads are requested.
using AllTables =
    TableList<GameTypeData, EnemyData, EventData, ImageData, SkillData, ItemData, RestData, ColorData,
              LevelData, InventoryItemData, EquipmentData, HardLevelData, ProfessionalData, UpgradeData,
              GameEventData, HeaderData, EnemyLevelData, EnemyUpgradeData>;

// One reference per table; empty until that table is in.
struct TableSet {
    template <class T>
    std::shared_ptr<const T>& Slot() {
        return std::get<std::shared_ptr<const T>>(slots);
    }
    template <class T>
    const T* Get() const {
        return std::get<std::shared_ptr<const T>>(slots).get();
    }
    bool Complete() const;

    std::tuple<std::shared_ptr<const GameTypeData>, std::shared_ptr<const EnemyData>,
               std::shared_ptr<const EventData>, std::shared_ptr<const ImageData>,
               std::shared_ptr<const SkillData>, std::shared_ptr<const ItemData>,
               std::shared_ptr<const RestData>, std::shared_ptr<const ColorData>,
               std::shared_ptr<const LevelData>, std::shared_ptr<const InventoryItemData>,
               std::shared_ptr<const EquipmentData>, std::shared_ptr<const HardLevelData>,
               std::shared_ptr<const ProfessionalData>, std::shared_ptr<const UpgradeData>,
               std::shared_ptr<const GameEventData>, std::shared_ptr<const HeaderData>,
               std::shared_ptr<const EnemyLevelData>, std::shared_ptr<const EnemyUpgradeData>>
        slots;
};

// Reads and initialises every table of contentRoot/tables on the calling thread. A table that
// cannot be read stays empty and its problems are appended to problems.
TableSet LoadTableSet(const std::filesystem::path& contentRoot, std::vector<std::string>& problems);

}  // namespace tarnwick
