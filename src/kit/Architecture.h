#pragma once
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "kit/EventBus.h"
#include "kit/TypeIndex.h"

namespace kit {

class IArchitecture;

// Anything that belongs to a container and can reach it.
class IBelongToArchitecture {
  public:
    virtual ~IBelongToArchitecture() = default;
    virtual IArchitecture* GetArchitecture() const = 0;
};

// Systems and models: registered once, initialised exactly once.
class IContainerObject : public IBelongToArchitecture {
  public:
    IArchitecture* GetArchitecture() const override { return architecture_; }
    void SetArchitecture(IArchitecture* a) { architecture_ = a; }
    bool Initialized() const { return initialized_; }
    void Init() {
        if (initialized_) return;
        initialized_ = true;
        OnInit();
    }

  protected:
    virtual void OnInit() = 0;

    // Shorthands for the container's services (defined below, once IArchitecture is complete).
    template <class I>
    I* GetSystem() const;
    template <class I>
    I* GetModel() const;
    template <class E>
    void SendEvent(const E& e) const;
    template <class E>
    Unregister RegisterEvent(std::function<void(E)> handler) const;
    template <class C, class... A>
    void SendCommand(A&&... args) const;

  private:
    IArchitecture* architecture_ = nullptr;
    bool initialized_ = false;
};

class ISystem : public IContainerObject {};
class IModel : public IContainerObject {};

// A command runs once, at once, against the container it is given.
class ICommand : public IBelongToArchitecture {
  public:
    IArchitecture* GetArchitecture() const override { return architecture_; }
    void SetArchitecture(IArchitecture* a) { architecture_ = a; }
    virtual void Execute() = 0;

  protected:
    template <class I>
    I* GetSystem() const;
    template <class I>
    I* GetModel() const;
    template <class E>
    void SendEvent(const E& e) const;

  private:
    IArchitecture* architecture_ = nullptr;
};

class IArchitecture {
  public:
    virtual ~IArchitecture() = default;

    // Registers obj under interface I; a second registration under I replaces the first.
    template <class I, class T>
    void RegisterSystem(std::unique_ptr<T> obj) {
        static_assert(std::is_base_of_v<I, T> && std::is_base_of_v<ISystem, T>);
        Register<I>(std::move(obj), systemsOrder_);
    }
    template <class I, class T>
    void RegisterModel(std::unique_ptr<T> obj) {
        static_assert(std::is_base_of_v<I, T> && std::is_base_of_v<IModel, T>);
        Register<I>(std::move(obj), modelsOrder_);
    }

    // Yields nullptr for an interface that was never registered.
    template <class I>
    I* GetSystem() const {
        return Lookup<I>();
    }
    template <class I>
    I* GetModel() const {
        return Lookup<I>();
    }

    template <class E>
    void SendEvent(const E& e) const {
        bus_.Send(e);
    }
    template <class E>
    void SendEvent() const {
        bus_.Send(E{});
    }
    template <class E>
    Unregister RegisterEvent(std::function<void(E)> handler) {
        return bus_.Register<E>(std::move(handler));
    }

    template <class C, class... A>
    void SendCommand(A&&... args) {
        C command(std::forward<A>(args)...);
        command.SetArchitecture(this);
        command.Execute();
    }

    EventBus& Bus() { return bus_; }
    // Registration order, for start-up checks and tests.
    const std::vector<IContainerObject*>& SystemsInOrder() const { return systemsOrder_; }
    const std::vector<IContainerObject*>& ModelsInOrder() const { return modelsOrder_; }
    bool Initialized() const { return initialized_; }

  protected:
    IArchitecture() = default;
    virtual void Init() = 0;

    // Models first, then systems, each in registration order; then the container counts as ready.
    void InitAll() {
        building_ = true;
        Init();
        for (std::size_t i = 0; i < modelsOrder_.size(); ++i) modelsOrder_[i]->Init();
        for (std::size_t i = 0; i < systemsOrder_.size(); ++i) systemsOrder_[i]->Init();
        building_ = false;
        initialized_ = true;
    }

  private:
    struct Slot {
        void* asInterface = nullptr;
        IContainerObject* object = nullptr;
    };

    template <class I, class T>
    void Register(std::unique_ptr<T> obj, std::vector<IContainerObject*>& order) {
        const std::size_t idx = TypeIndex<I>();
        if (idx >= slots_.size()) slots_.resize(idx + 1);
        IContainerObject* raw = obj.get();
        if (IContainerObject* old = slots_[idx].object) {
            // Handlers may still point at the replaced object, so it stays alive, just unreachable.
            std::erase(modelsOrder_, old);
            std::erase(systemsOrder_, old);
        }
        slots_[idx] = Slot{static_cast<I*>(obj.get()), raw};
        raw->SetArchitecture(this);
        owned_.push_back(std::unique_ptr<IContainerObject>(obj.release()));
        order.push_back(raw);
        if (initialized_) raw->Init();
    }

    template <class I>
    I* Lookup() const {
        const std::size_t idx = TypeIndex<I>();
        if (idx >= slots_.size()) return nullptr;
        return static_cast<I*>(slots_[idx].asInterface);
    }

    std::vector<Slot> slots_;
    std::vector<std::unique_ptr<IContainerObject>> owned_;
    std::vector<IContainerObject*> modelsOrder_;
    std::vector<IContainerObject*> systemsOrder_;
    EventBus bus_;
    bool initialized_ = false;

  protected:
    bool building_ = false;
};

// The one container of type T, built on first use and kept for the life of the process.
template <class T>
class Architecture : public IArchitecture {
  public:
    static T& Interface() {
        if (!instance_) {
            instance_ = new T();
            instance_->InitAll();
        }
        return *instance_;
    }
    static bool Exists() { return instance_ != nullptr; }

    // Tests build a fresh container each; production never calls this.
    static void DestroyForTests() {
        delete instance_;
        instance_ = nullptr;
    }

  private:
    static inline T* instance_ = nullptr;
};

template <class I>
I* IContainerObject::GetSystem() const {
    return architecture_->GetSystem<I>();
}
template <class I>
I* IContainerObject::GetModel() const {
    return architecture_->GetModel<I>();
}
template <class E>
void IContainerObject::SendEvent(const E& e) const {
    architecture_->SendEvent(e);
}
template <class E>
Unregister IContainerObject::RegisterEvent(std::function<void(E)> handler) const {
    return architecture_->RegisterEvent<E>(std::move(handler));
}
template <class C, class... A>
void IContainerObject::SendCommand(A&&... args) const {
    architecture_->SendCommand<C>(std::forward<A>(args)...);
}
template <class I>
I* ICommand::GetSystem() const {
    return architecture_->GetSystem<I>();
}
template <class I>
I* ICommand::GetModel() const {
    return architecture_->GetModel<I>();
}
template <class E>
void ICommand::SendEvent(const E& e) const {
    architecture_->SendEvent(e);
}

}  // namespace kit
