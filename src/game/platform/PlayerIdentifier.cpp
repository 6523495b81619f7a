/*
 * Turns a moment and a small number into a string of digits; the clock and the random source are
 * read only in MakePlayerIdentifier, so the formatting can be called with fixed values.
 */
#include "game/platform/PlayerIdentifier.h"

#include <cstdio>
#include <ctime>
#include <random>

namespace tarnwick {

std::string FormatPlayerIdentifier(std::chrono::system_clock::time_point when, int number) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(when - std::chrono::system_clock::from_time_t(seconds))
            .count();
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[40];
    // tm_year counts from 1900 and tm_mon from 0. 7 March 2024, 09:05:03.042 local time with
    // number 1007 gives 202403070905030427; a negative number becomes 0.
    std::snprintf(text, sizeof(text), "%04d%02d%02d%02d%02d%02d%03d%d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(ms),
                  number < 0 ? 0 : number % 1000);
    return text;
}

std::string MakePlayerIdentifier() {
    std::random_device device;
    return FormatPlayerIdentifier(std::chrono::system_clock::now(),
                                  std::uniform_int_distribution<int>(0, 999)(device));
}

}  // namespace tarnwick
