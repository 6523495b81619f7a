#pragma once
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "kit/HandlerList.h"

namespace kit {

// A value that tells its watchers when it changes. Setting an equal value does nothing.
// Each set is stored at once, then told to every watcher with a copy of that set's value. A set
// made by a watcher is told after the round in progress has reached every watcher, so each watcher
// hears the sets in the order they were made and hears the stored value last.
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
        queued_.push_back(value_);
        if (notifying_) return;
        // Reset even when a watcher throws, or the value would fall silent for good.
        struct Round {
            ObservableValue& owner;
            ~Round() {
                owner.queued_.clear();
                owner.notifying_ = false;
            }
        } round{*this};
        notifying_ = true;
        for (std::size_t i = 0; i < queued_.size(); ++i) {
            const T told = std::move(queued_[i]);  // moved out: watchers may queue more meanwhile
            handlers_.Call(told);
        }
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
        const T current = value_;
        onChange(current);
        return handlers_.Add(std::move(onChange));
    }
    std::size_t HandlerCount() const { return handlers_.Size(); }

  private:
    T value_{};
    HandlerList<const T&> handlers_;
    std::vector<T> queued_;  // sets not yet told, oldest first
    bool notifying_ = false;
};

}  // namespace kit
