#pragma once
#include <climits>
#include <cmath>
#include <cstdio>
#include <string>

namespace tarnwick::combat {

// Whole-number part, toward zero, of a number that may come from bad table data: NaN reads 0 and
// anything beyond int reads the nearest int, so no float-to-int conversion is ever undefined.
inline int Trunc(float v) {
    if (std::isnan(v)) return 0;
    if (v >= static_cast<float>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<float>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}

// A number as a label shows it: up to seven significant digits, no trailing zeros ("800", "12.5").
inline std::string Decimal(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
    return buf;
}

// A finite number or the fallback.
inline float Finite(float v, float fallback = 0) {
    return std::isfinite(v) ? v : fallback;
}

// Lower bounds that keep divisions by table values finite and positive.
constexpr float kMinDefenceDenominator = 1;  // the defence formula's denominator
constexpr float kMinWeight = 0.1f;           // knock-back divides by the body's weight
constexpr float kMinAttackSpeedRate = 1;     // an enemy's attack interval divides by this percentage

}  // namespace tarnwick::combat
