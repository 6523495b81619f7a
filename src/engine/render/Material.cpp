/*
 * Keeps floats by name and counts the changes to them, so a reader can compare version numbers
 * instead of values.
 */
#include "engine/render/Material.h"

#include <atomic>

namespace engine::render {

std::uint64_t Material::NextId() {
    // Ids start at 1; relaxed order is enough because only uniqueness matters.
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

float Material::GetFloat(std::string_view name, float fallback) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? fallback : it->second;
}

void Material::SetFloat(std::string_view name, float value) {
    auto it = floats_.find(name);
    if (it == floats_.end()) {
        floats_.emplace(std::string(name), value);
    } else {
        // Rewriting the value already held keeps the version, which spares a needless recolouring.
        if (it->second == value) return;
        it->second = value;
    }
    ++version_;
}

bool Material::HasFloat(std::string_view name) const {
    return floats_.find(name) != floats_.end();
}

}  // namespace engine::render
