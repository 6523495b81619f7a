#pragma once
#include <cstddef>

namespace kit {

// Dense per-type indices so lookups are vector indexing rather than hashing.
namespace detail {
std::size_t NextTypeIndex();
}

template <class T>
std::size_t TypeIndex() {
    static const std::size_t index = detail::NextTypeIndex();
    return index;
}

}  // namespace kit
