/*
 * Fetches each table in AllTables through the asset catalogue and counts the arrivals. OnInit
 * starts the loads, OnTableLoaded stores each result, and LoadAData sends DataAlready when the
 * count matches dataCount. A failed table leaves through errors_ before the count, so one failure
 * among 18 stops it at 17.
 */
#include "game/data/DataModel.h"

#include "engine/assets/AssetCatalogue.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "game/data/TableList.h"
#include "game/data/TableReader.h"
#include "game/frame/RunEvents.h"

namespace tarnwick {

DataModel::DataModel() : dataCount(static_cast<int>(AllTables::size)) {}

DataModel::~DataModel() = default;

void DataModel::OnInit() {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) {
        errors_.push_back("没有运行中的引擎，表格无法加载");
        engine::log::Error(errors_.back());
        return;
    }
    engine::AssetCatalogue& assets = engine->Assets();
    // Each load callback holds this token weakly, so a load finishing after the model is destroyed
    // finds it expired and leaves the dangling this alone.
    std::weak_ptr<int> alive = alive_;
    AllTables::ForEach([&]<class T>() {
        assets.RegisterKind<T>(
            [catalogue = &assets](const std::string& address, const std::filesystem::path&, std::string&) {
                return ReadTableFile<T>(catalogue->TablePath(address));
            });
        assets.Load<T>(T::Address, [this, alive](std::shared_ptr<T> table) {
            if (alive.lock()) OnTableLoaded<T>(std::move(table));
        });
    });
}

template <class T>
void DataModel::OnTableLoaded(std::shared_ptr<T> table) {
    if (!table) {
        // The catalogue has logged why; the table counts as missing.
        errors_.push_back(std::string(T::Address) + ": 表格未能加载");
        return;
    }
    if (!table->loadProblems.empty()) {
        errors_.push_back(SummariseLoadProblems(table->loadProblems));
        engine::log::Error(errors_.back());
        return;
    }
    // Init and the slot assignment must precede LoadAData, which may send DataAlready at once to
    // listeners that read this table.
    table->Init(T::Address);
    tables_.Slot<T>() = std::move(table);
    LoadAData();
}

void DataModel::LoadAData() {
    ++loadAlready;
    if (loadAlready == dataCount) {
        announced_ = true;
        SendEvent(DataAlready{});
    }
    if (loadAlready > dataCount) engine::log::Error("数据数量不匹配");
}

// The template body is visible only here, so each table type is instantiated explicitly for
// callers elsewhere to link.
#define TW_INSTANTIATE(T) template void DataModel::OnTableLoaded<T>(std::shared_ptr<T>);
TW_FOR_EACH_TABLE(TW_INSTANTIATE)
#undef TW_INSTANTIATE

}  // namespace tarnwick
