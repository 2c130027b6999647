#include "platform/levels/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace eng {

namespace {

// Integer digits of the largest double (309), their group separators, a sign, a point and the
// decimals.
constexpr std::size_t kFixedCapacity = 309 + 103 + 2 + kMaxDecimals;

// True when `magnitude` lies exactly halfway between two values of `decimals` decimals. Writing
// it as m * 2^e with m odd, that is so exactly when e = -(decimals + 1).
bool isHalfway(double magnitude, int decimals) {
    const double scaled = std::ldexp(magnitude, decimals + 1);
    return std::isfinite(scaled) && scaled == std::floor(scaled) && std::fmod(scaled, 2.0) == 1.0;
}

// Writes the text into `buffer` and returns it; `buffer` holds at least kFixedCapacity chars.
std::string_view writeFixed(char* buffer, double value, int decimals, DigitGrouping grouping) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    double magnitude = std::fabs(value);
    if (isHalfway(magnitude, decimals)) {
        // to_chars rounds exact ties to even; the next double up rounds them away from zero.
        magnitude = std::nextafter(magnitude, std::numeric_limits<double>::infinity());
    }

    char digits[kFixedCapacity];
    const auto written = std::to_chars(digits, digits + sizeof digits, magnitude,
                                       std::chars_format::fixed, decimals);
    const std::string_view plain(digits, static_cast<std::size_t>(written.ptr - digits));
    const std::size_t point = std::min(plain.find('.'), plain.size());
    const bool zero = plain.find_first_not_of("0.") == std::string_view::npos;

    char* out = buffer;
    if (value < 0 && !zero) {
        *out++ = '-';
    }
    for (std::size_t i = 0; i < point; ++i) {
        const std::size_t left = point - i;
        if (grouping == DigitGrouping::Thousands && i > 0 && left % 3 == 0) {
            *out++ = ',';
        }
        *out++ = plain[i];
    }
    out = std::copy(plain.begin() + static_cast<std::ptrdiff_t>(point), plain.end(), out);
    return {buffer, static_cast<std::size_t>(out - buffer)};
}

} // namespace

std::string formatFixed(double value, int decimals, DigitGrouping grouping) {
    std::string text;
    assignFixed(text, value, decimals, grouping);
    return text;
}

void assignFixed(std::string& out, double value, int decimals, DigitGrouping grouping) {
    char buffer[kFixedCapacity];
    out.assign(writeFixed(buffer, value, decimals, grouping));
}

std::string formatInteger(long long value) {
    std::string text;
    assignInteger(text, value);
    return text;
}

void assignInteger(std::string& out, long long value) {
    char buffer[24];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.assign(buffer, written.ptr);
}

} // namespace eng
