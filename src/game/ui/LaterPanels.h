#pragma once
// Panels the interface root initialises or opens whose own behaviour comes with the reward, stop
// and home-screen panels. Each is on its node already, so the root reaches it by path today.
#include "game/frame/IControllerExtension.h"

namespace tarnwick {

#define TARNWICK_LATER_PANEL(Name)                     \
    class Name : public IControllerExtension {         \
      public:                                          \
        /* One-time set-up by the interface root. */   \
        virtual void Init() {}                         \
    };

TARNWICK_LATER_PANEL(RestWindow)
TARNWICK_LATER_PANEL(EquipPanel)
TARNWICK_LATER_PANEL(EquipmentShopPanel)
TARNWICK_LATER_PANEL(EquipmentPerformance)

#undef TARNWICK_LATER_PANEL

// The item description panel: set up for one item each time it opens.
class ItemDesPanel : public IControllerExtension {
  public:
    virtual void Init(int /*itemID*/) {}
};

}  // namespace tarnwick
