/*
 * Declares the concrete gear system behind IEquipmentSystem, which overrides the whole interface
 * and adds two private helpers. The profile and table data are reached through plain pointers that
 * start null, so nothing may use them before they are assigned.
 */
#pragma once
#include "game/gear/IEquipmentSystem.h"

namespace tarnwick {

class IDataModel;
class IPlayerSaveModel;
class InventoryItemData;

class EquipmentSystem : public IEquipmentSystem {
  public:
    void GetAnItem(int itemID) override;
    bool BuyAnItem(int itemID) override;
    void InfoUpdate() override;
    void SetEquipment() override;
    void Equip(int itemID) override;
    void ChangePerformance(int itemID) override;

  protected:
    void OnInit() override;

  private:
    void LoadInventory();
    int KindOf(int itemID) const;

    IDataModel* dataModel = nullptr;
    IPlayerSaveModel* playerSaveModel = nullptr;
    const InventoryItemData* inventoryItemData = nullptr;
    bool listed_ = false;
};

}  // namespace tarnwick
