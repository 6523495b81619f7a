#pragma once
#include <string_view>

namespace engine::contract {
// Logs a broken contract as an error, with where it was broken.
void Broken(std::string_view condition, std::string_view message, const char* file, int line);
}  // namespace engine::contract

// A caller's mistake is checked the same way in every build: the check logs an error naming the
// condition and its place, then the function returns (with the given value, if any). Never an
// assert, which the shipped build drops.
#define TARNWICK_CHECK(cond, message, ...)                                  \
    do {                                                                    \
        if (!(cond)) [[unlikely]] {                                         \
            ::engine::contract::Broken(#cond, message, __FILE__, __LINE__); \
            return __VA_ARGS__;                                             \
        }                                                                   \
    } while (false)
