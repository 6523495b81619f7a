/*
 * Gives scene components short calls for reaching systems, models, events and commands. Each one
 * forwards to the Tarnwick container, so controllers hold no container pointer of their own.
 */
#pragma once
#include "engine/scene/Component.h"
#include "game/frame/Tarnwick.h"
#include "kit/Architecture.h"

namespace tarnwick {

// Base of every scene controller: its container is the game's one container (built on first use).
class IControllerExtension : public engine::Component, public kit::IBelongToArchitecture {
  public:
    kit::IArchitecture* GetArchitecture() const override { return &Tarnwick::Interface(); }

  protected:
    template <class I>
    I* GetSystem() const {
        return Tarnwick::Interface().GetSystem<I>();
    }
    template <class I>
    I* GetModel() const {
        return Tarnwick::Interface().GetModel<I>();
    }
    template <class E>
    void SendEvent(const E& e) const {
        Tarnwick::Interface().SendEvent(e);
    }
    // E cannot be deduced from a lambda, so callers name it, as in RegisterEvent<BackToHomeEvent>.
    // A handler that captures its component should be tied to the node through the returned
    // handle.
    template <class E>
    kit::Unregister RegisterEvent(std::function<void(E)> handler) const {
        return Tarnwick::Interface().RegisterEvent<E>(std::move(handler));
    }
    template <class C, class... A>
    void SendCommand(A&&... args) const {
        Tarnwick::Interface().SendCommand<C>(std::forward<A>(args)...);
    }
};

}  // namespace tarnwick
