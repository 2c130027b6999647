#pragma once

#include <string>

namespace eng {

// Number texts in the game's culture: '.' before the decimals, ',' between groups of three
// integer digits, '-' before negative values. Rounding is half away from zero on the exact
// binary value (0.125 -> "0.13", 2.675 -> "2.67" because 2.675 is stored as 2.67499...).
// A value that rounds to zero shows no sign. Not-a-number shows "NaN", infinities "Infinity"
// and "-Infinity". Pure functions, any thread.

enum class DigitGrouping { None, Thousands };

// The most decimals written; more are clamped to it, fewer than 0 to 0.
inline constexpr int kMaxDecimals = 15;

// `value` with `decimals` digits after the point.
std::string formatFixed(double value, int decimals, DigitGrouping grouping);
// The same written into `out`, reusing its storage: no allocation once `out` has held a text
// of that length, so widgets rewritten every frame stay allocation free.
void assignFixed(std::string& out, double value, int decimals, DigitGrouping grouping);

// The "n2" format: two decimals and digit grouping (1234.5 -> "1,234.50").
inline std::string formatN2(double value) {
    return formatFixed(value, 2, DigitGrouping::Thousands);
}
inline void assignN2(std::string& out, double value) {
    assignFixed(out, value, 2, DigitGrouping::Thousands);
}

// Whole numbers in decimal without grouping (-1234 -> "-1234").
std::string formatInteger(long long value);
void assignInteger(std::string& out, long long value);

} // namespace eng
