#pragma once
#include <memory>

namespace engine {

// Liveness shared by an object and the handles to it.
class LifeToken {
  public:
    LifeToken() : alive_(std::make_shared<char>(0)) {}
    LifeToken(const LifeToken&) = delete;
    LifeToken& operator=(const LifeToken&) = delete;
    std::weak_ptr<char> Watch() const { return alive_; }

  private:
    std::shared_ptr<char> alive_;
};

// A handle to a node or component kept across frames; reads as empty once its object is gone.
template <class T>
class Weak {
  public:
    Weak() = default;
    Weak(T* obj) : obj_(obj), token_(obj ? obj->Life().Watch() : std::weak_ptr<char>()) {}  // NOLINT

    T* Get() const { return token_.expired() ? nullptr : obj_; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Weak& o) const { return Get() == o.Get(); }

  private:
    T* obj_ = nullptr;
    std::weak_ptr<char> token_;
};

}  // namespace engine
