#pragma once
#include "game/gear/IItemSystem.h"
#include "game/gear/RunRestore.h"

namespace tarnwick {

class IPlayerModel;
class ISkillSystem;
class IEquipmentFunctionSystem;
class IDataModel;
class ItemData;
struct ItemDataRow;

class ItemSystem : public IItemSystem {
  public:
    int GetAnItem(int ter) override;
    void TriggerItem(int itemID) override;

  protected:
    void OnInit() override;

  private:
    // Appends every item of the table to the pool of its quality; pools are not emptied first.
    void FillPools();
    void Apply(const ItemDataRow& row);
    void InstallPassive(int effect, int value);

    // Looked up at each call: a test may put a stand-in in their place.
    ISkillSystem* Skills() const;
    IEquipmentFunctionSystem* Functions() const;

    IPlayerModel* playerModel_ = nullptr;
    IDataModel* dataModel_ = nullptr;
    const ItemData* itemData_ = nullptr;
    RunRestore restore_;
};

}  // namespace tarnwick
