#pragma once
#include <memory>
#include <string>
#include <vector>

#include "kit/Architecture.h"

namespace tarnwick {

class ColorData;
class EnemyData;
class EnemyLevelData;
class EnemyUpgradeData;
class EquipmentData;
class EventData;
class GameEventData;
class GameTypeData;
class HardLevelData;
class HeaderData;
class ImageData;
class InventoryItemData;
class ItemData;
class LevelData;
class ProfessionalData;
class RestData;
class SkillData;
class UpgradeData;

// The 18 configuration tables. Each getter yields nullptr until that table has loaded, so readers
// take their tables in their DataAlready handlers. Include the table's own header to use it.
class IDataModel : public kit::IModel {
  public:
    virtual const EnemyData* enemyData() const = 0;
    virtual const EventData* eventData() const = 0;
    virtual const ImageData* imageData() const = 0;
    virtual const SkillData* skillData() const = 0;
    virtual const ItemData* itemData() const = 0;
    virtual const RestData* restData() const = 0;
    virtual const ColorData* colorData() const = 0;
    virtual const LevelData* levelData() const = 0;
    virtual const InventoryItemData* inventoryItemData() const = 0;
    virtual const EquipmentData* equipmentData() const = 0;
    virtual const ProfessionalData* professionalData() const = 0;
    virtual const UpgradeData* upgradeData() const = 0;
    virtual const HardLevelData* hardLevelData() const = 0;
    virtual const GameEventData* gameEventData() const = 0;
    virtual const HeaderData* headerData() const = 0;
    virtual const EnemyLevelData* enemyLevelData() const = 0;
    virtual const GameTypeData* gameTypeData() const = 0;
    virtual const EnemyUpgradeData* enemyUpgradeData() const = 0;

    virtual void SetEnemyData(std::shared_ptr<const EnemyData> table) = 0;
    virtual void SetEventData(std::shared_ptr<const EventData> table) = 0;
    virtual void SetImageData(std::shared_ptr<const ImageData> table) = 0;
    virtual void SetSkillData(std::shared_ptr<const SkillData> table) = 0;
    virtual void SetItemData(std::shared_ptr<const ItemData> table) = 0;
    virtual void SetRestData(std::shared_ptr<const RestData> table) = 0;
    virtual void SetColorData(std::shared_ptr<const ColorData> table) = 0;
    virtual void SetLevelData(std::shared_ptr<const LevelData> table) = 0;
    virtual void SetInventoryItemData(std::shared_ptr<const InventoryItemData> table) = 0;
    virtual void SetEquipmentData(std::shared_ptr<const EquipmentData> table) = 0;
    virtual void SetProfessionalData(std::shared_ptr<const ProfessionalData> table) = 0;
    virtual void SetUpgradeData(std::shared_ptr<const UpgradeData> table) = 0;
    virtual void SetHardLevelData(std::shared_ptr<const HardLevelData> table) = 0;
    virtual void SetGameEventData(std::shared_ptr<const GameEventData> table) = 0;
    virtual void SetHeaderData(std::shared_ptr<const HeaderData> table) = 0;
    virtual void SetEnemyLevelData(std::shared_ptr<const EnemyLevelData> table) = 0;
    virtual void SetGameTypeData(std::shared_ptr<const GameTypeData> table) = 0;
    virtual void SetEnemyUpgradeData(std::shared_ptr<const EnemyUpgradeData> table) = 0;

    // True once every table has loaded (DataAlready has been sent).
    virtual bool Loaded() const = 0;
    // True when a table could not be loaded; the game cannot start a run then.
    virtual bool LoadFailed() const = 0;
    // One line per table that could not be loaded, naming its file, row and field.
    virtual const std::vector<std::string>& LoadErrors() const = 0;
};

}  // namespace tarnwick
