#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/data/IDataModel.h"
#include "game/data/TableSet.h"

namespace tarnwick {

// Loads the 18 tables through the asset catalogue at start-up and announces DataAlready once the
// last of them is in, whatever order they complete in. A table file that cannot be read is logged
// and reported in LoadErrors; it is not counted, so DataAlready is not sent.
class DataModel : public IDataModel {
  public:
    DataModel();
    ~DataModel() override;

    int loadAlready = 0;
    int dataCount = 0;

    const EnemyData* enemyData() const override { return tables_.Get<EnemyData>(); }
    const EventData* eventData() const override { return tables_.Get<EventData>(); }
    const ImageData* imageData() const override { return tables_.Get<ImageData>(); }
    const SkillData* skillData() const override { return tables_.Get<SkillData>(); }
    const ItemData* itemData() const override { return tables_.Get<ItemData>(); }
    const RestData* restData() const override { return tables_.Get<RestData>(); }
    const ColorData* colorData() const override { return tables_.Get<ColorData>(); }
    const LevelData* levelData() const override { return tables_.Get<LevelData>(); }
    const InventoryItemData* inventoryItemData() const override { return tables_.Get<InventoryItemData>(); }
    const EquipmentData* equipmentData() const override { return tables_.Get<EquipmentData>(); }
    const ProfessionalData* professionalData() const override { return tables_.Get<ProfessionalData>(); }
    const UpgradeData* upgradeData() const override { return tables_.Get<UpgradeData>(); }
    const HardLevelData* hardLevelData() const override { return tables_.Get<HardLevelData>(); }
    const GameEventData* gameEventData() const override { return tables_.Get<GameEventData>(); }
    const HeaderData* headerData() const override { return tables_.Get<HeaderData>(); }
    const EnemyLevelData* enemyLevelData() const override { return tables_.Get<EnemyLevelData>(); }
    const GameTypeData* gameTypeData() const override { return tables_.Get<GameTypeData>(); }
    const EnemyUpgradeData* enemyUpgradeData() const override { return tables_.Get<EnemyUpgradeData>(); }

    void SetEnemyData(std::shared_ptr<const EnemyData> t) override {
        tables_.Slot<EnemyData>() = std::move(t);
    }
    void SetEventData(std::shared_ptr<const EventData> t) override {
        tables_.Slot<EventData>() = std::move(t);
    }
    void SetImageData(std::shared_ptr<const ImageData> t) override {
        tables_.Slot<ImageData>() = std::move(t);
    }
    void SetSkillData(std::shared_ptr<const SkillData> t) override {
        tables_.Slot<SkillData>() = std::move(t);
    }
    void SetItemData(std::shared_ptr<const ItemData> t) override { tables_.Slot<ItemData>() = std::move(t); }
    void SetRestData(std::shared_ptr<const RestData> t) override { tables_.Slot<RestData>() = std::move(t); }
    void SetColorData(std::shared_ptr<const ColorData> t) override {
        tables_.Slot<ColorData>() = std::move(t);
    }
    void SetLevelData(std::shared_ptr<const LevelData> t) override {
        tables_.Slot<LevelData>() = std::move(t);
    }
    void SetInventoryItemData(std::shared_ptr<const InventoryItemData> t) override {
        tables_.Slot<InventoryItemData>() = std::move(t);
    }
    void SetEquipmentData(std::shared_ptr<const EquipmentData> t) override {
        tables_.Slot<EquipmentData>() = std::move(t);
    }
    void SetProfessionalData(std::shared_ptr<const ProfessionalData> t) override {
        tables_.Slot<ProfessionalData>() = std::move(t);
    }
    void SetUpgradeData(std::shared_ptr<const UpgradeData> t) override {
        tables_.Slot<UpgradeData>() = std::move(t);
    }
    void SetHardLevelData(std::shared_ptr<const HardLevelData> t) override {
        tables_.Slot<HardLevelData>() = std::move(t);
    }
    void SetGameEventData(std::shared_ptr<const GameEventData> t) override {
        tables_.Slot<GameEventData>() = std::move(t);
    }
    void SetHeaderData(std::shared_ptr<const HeaderData> t) override {
        tables_.Slot<HeaderData>() = std::move(t);
    }
    void SetEnemyLevelData(std::shared_ptr<const EnemyLevelData> t) override {
        tables_.Slot<EnemyLevelData>() = std::move(t);
    }
    void SetGameTypeData(std::shared_ptr<const GameTypeData> t) override {
        tables_.Slot<GameTypeData>() = std::move(t);
    }
    void SetEnemyUpgradeData(std::shared_ptr<const EnemyUpgradeData> t) override {
        tables_.Slot<EnemyUpgradeData>() = std::move(t);
    }

    bool Loaded() const override { return announced_; }
    bool LoadFailed() const override { return !errors_.empty(); }
    const std::vector<std::string>& LoadErrors() const override { return errors_; }

    // Counts one completed table; the count reaching dataCount sends DataAlready, a count beyond it
    // logs "数据数量不匹配".
    void LoadAData();
    // What the catalogue calls on the main thread when table T has been read: store, Init, count.
    // A table that could not be read is logged and recorded instead, and not counted.
    template <class T>
    void OnTableLoaded(std::shared_ptr<T> table);

  protected:
    void OnInit() override;

  private:
    TableSet tables_;
    std::vector<std::string> errors_;
    bool announced_ = false;
    // Completion handlers outlive nothing: they check this token before touching the model.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace tarnwick
