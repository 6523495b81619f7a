#pragma once
#include <cstddef>
#include <string>

#include "engine/scene/ObjectPool.h"

namespace tarnwick::testing {

// How many instances of a template the pool has handed out and not had back.
inline std::size_t Taken(const engine::ObjectPool& pool, const std::string& key) {
    for (const auto& k : pool.Census())
        if (k.key == key) return k.taken;
    return 0;
}

}  // namespace tarnwick::testing
