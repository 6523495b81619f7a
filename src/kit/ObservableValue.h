#pragma once
#include <functional>
#include <utility>

#include "kit/HandlerList.h"

namespace kit {

// A value that tells its watchers when it changes. Setting an equal value does nothing.
template <class T>
class ObservableValue {
  public:
    ObservableValue() = default;
    explicit ObservableValue(T initial) : value_(std::move(initial)) {}
    ObservableValue(const ObservableValue&) = delete;
    ObservableValue& operator=(const ObservableValue&) = delete;

    const T& Value() const { return value_; }
    operator const T&() const { return value_; }

    void SetValue(T newValue) {
        if (newValue == value_) return;
        value_ = std::move(newValue);
        handlers_.Call(value_);
    }
    ObservableValue& operator=(T newValue) {
        SetValue(std::move(newValue));
        return *this;
    }

    // Stores without notifying; for loading saved state before anyone watches.
    void SetValueWithoutEvent(T newValue) { value_ = std::move(newValue); }

    Unregister Register(std::function<void(const T&)> onChange) { return handlers_.Add(std::move(onChange)); }
    // Registers and calls once with the current value, for views that show it at once.
    Unregister RegisterWithInitValue(std::function<void(const T&)> onChange) {
        onChange(value_);
        return handlers_.Add(std::move(onChange));
    }
    std::size_t HandlerCount() const { return handlers_.Size(); }

  private:
    T value_{};
    HandlerList<const T&> handlers_;
};

}  // namespace kit
