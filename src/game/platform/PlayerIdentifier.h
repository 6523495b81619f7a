#pragma once
#include <chrono>
#include <string>

namespace tarnwick {

// The player identifier handed to the login service: the local date and time as
// yyyyMMddHHmmssfff (17 digits), then a number from 0 to 999 without leading zeros.
std::string FormatPlayerIdentifier(std::chrono::system_clock::time_point when, int number);
// Now, with a number from a source of its own, so the game's seeded rolls are left alone.
std::string MakePlayerIdentifier();

}  // namespace tarnwick
