#pragma once
#include "game/gear/ICardSystem.h"
#include "game/gear/RunRestore.h"

namespace tarnwick {

class IPlayerModel;
class IDataModel;
class ISkillSystem;
class IEquipmentFunctionSystem;
class IProfessionalSystem;
class IItemSystem;
class ITimeSystem;
class IGameContinueSystem;
class IProcessSystem;
class EventData;
struct ProfessionCard;

class CardSystem : public ICardSystem {
  public:
    int GetACard() override;
    void TriggerACardAndSave(int eventID, int cardLevel, float eventValue) override;
    void TriggerACard(int eventID, int cardLevel, float eventValue) override;

  protected:
    void OnInit() override;

  private:
    void LoadCardData();
    // replay: the card is applied again to a continued run, whose file holds its one-shot grants.
    void Apply(int eventID, int cardLevel, float eventValue, bool replay);
    void ApplyProfession(const ProfessionCard& card);
    // Card 11: one item now and one every half second after, each dealt when it is given.
    void GiveItems(int count);
    void GiveItem();
    bool KnownCard(int eventID) const;

    // Looked up at each call: a test may put a stand-in in their place.
    ISkillSystem* Skills() const;
    IEquipmentFunctionSystem* Functions() const;
    IItemSystem* Items() const;

    IPlayerModel* playerModel_ = nullptr;
    IDataModel* dataModel_ = nullptr;
    IProfessionalSystem* professionalSystem_ = nullptr;
    ITimeSystem* timeSystem_ = nullptr;
    IGameContinueSystem* gameContinueSystem_ = nullptr;
    IProcessSystem* processSystem_ = nullptr;
    const EventData* eventData_ = nullptr;
    RunRestore restore_;
};

}  // namespace tarnwick
