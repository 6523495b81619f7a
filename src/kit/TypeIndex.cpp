/*
 * Hands out 0, 1, 2 and so on, one per call.
 */
#include "kit/TypeIndex.h"

namespace kit::detail {

std::size_t NextTypeIndex() {
    static std::size_t next = 0;
    return next++;
}

}  // namespace kit::detail
