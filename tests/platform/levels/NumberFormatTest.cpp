/*
 * Pins the exact text the number formatters give. A table takes formatFixed through rounding,
 * grouping, signs and non-finite values, and one test takes it to the largest double. The rest
 * cover the two-decimal and integer forms, including the ones that write into a string the caller
 * keeps.
 */
#include "platform/levels/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace eng {
namespace {

struct FixedCase {
    double value;
    int decimals;
    DigitGrouping grouping;
    const char* expected;
    const char* reason;
};

// Rounding judges the stored double, with ties going away from zero: 0.125 is exact in binary and
// gives 0.13, where printf in its usual mode gives 0.12. The sign is settled after rounding, so
// -0.001 becomes 0.00. 1e20 lies beyond a 64-bit integer, so a conversion through long long would
// fail that row.
TEST(NumberFormatTest, FixedTexts) {
    constexpr auto kGroup = DigitGrouping::Thousands;
    constexpr auto kPlain = DigitGrouping::None;
    const std::vector<FixedCase> cases = {
        {1234.5, 2, kGroup, "1,234.50", "grouping and padding of decimals"},
        {0.0, 2, kGroup, "0.00", "zero keeps its decimals"},
        {999.999, 2, kGroup, "1,000.00", "rounding carries into a new group"},
        {1234567.891, 2, kGroup, "1,234,567.89", "several groups"},
        {123456.0, 2, kGroup, "123,456.00", "six digits: one separator, none in front"},
        {-1234.5, 2, kGroup, "-1,234.50", "sign before the first group"},
        {-0.001, 2, kGroup, "0.00", "a negative value that rounds to zero shows no sign"},
        {-0.0, 2, kGroup, "0.00", "negative zero shows no sign"},
        {0.125, 2, kGroup, "0.13", "exact tie rounds away from zero, not to even"},
        {0.375, 2, kGroup, "0.38", "exact tie with an odd last digit rounds up too"},
        {-2.5, 0, kGroup, "-3", "negative exact tie rounds away from zero"},
        {2.675, 2, kGroup, "2.67", "2.675 is stored below the tie and rounds down"},
        {static_cast<float>(0.01f), 2, kGroup, "0.01", "a float's nearest double still 0.01"},
        {1234.5, 2, kPlain, "1234.50", "no grouping"},
        {1234.5, 0, kGroup, "1,235", "no decimals, no point"},
        {1.5, -3, kPlain, "2", "negative decimals clamp to 0"},
        {1e20, 2, kGroup, "100,000,000,000,000,000,000.00", "large values keep every digit"},
        {std::numeric_limits<double>::quiet_NaN(), 2, kGroup, "NaN", "not a number"},
        {std::numeric_limits<double>::infinity(), 2, kGroup, "Infinity", "positive infinity"},
        {-std::numeric_limits<double>::infinity(), 2, kGroup, "-Infinity", "negative infinity"},
    };
    for (const FixedCase& c : cases) {
        SCOPED_TRACE(c.reason);
        EXPECT_EQ(formatFixed(c.value, c.decimals, c.grouping), c.expected);
    }
}

// The first group is full (179), so 103 groups need 102 separators and the text has 427
// characters. A minus sign adds one more; a buffer sized for ordinary values would not hold it.
TEST(NumberFormatTest, LargestDoubleFitsWithGrouping) {
    const std::string text =
        formatFixed(std::numeric_limits<double>::max(), kMaxDecimals, DigitGrouping::Thousands);
    // 309 integer digits in 103 groups, the point and 15 decimals.
    EXPECT_EQ(text.size(), 309u + 102u + 1u + 15u);
    EXPECT_EQ(text.substr(0, 8), "179,769,");
    EXPECT_EQ(formatFixed(-std::numeric_limits<double>::max(), 2, DigitGrouping::Thousands)[0],
              '-');
}

TEST(NumberFormatTest, N2IsTwoDecimalsWithGrouping) {
    EXPECT_EQ(formatN2(98765.4321), "98,765.43");
    // Starts with other text to show that assignN2 replaces and does not append.
    std::string text = "previous";
    assignN2(text, 30.0);
    EXPECT_EQ(text, "30.00");
}

TEST(NumberFormatTest, AssignReusesStorage) {
    std::string text;
    // More than common standard libraries keep inside the string object, so the text lives in an
    // allocated block. Both results fit in it, and an unchanged pointer shows that no new block
    // was taken.
    text.reserve(32);
    const char* storage = text.data();
    assignN2(text, 12345.678);
    EXPECT_EQ(text, "12,345.68");
    assignInteger(text, -42);
    EXPECT_EQ(text, "-42");
    EXPECT_EQ(text.data(), storage);
}

TEST(NumberFormatTest, IntegersWithoutGrouping) {
    struct Case {
        long long value;
        const char* expected;
    };
    // The smallest long long has no positive counterpart, so code that negates first and then
    // prints digits would overflow on the last row.
    const std::vector<Case> cases = {
        {0, "0"},
        {70, "70"},
        {-1, "-1"},
        {1234567, "1234567"},
        {std::numeric_limits<long long>::min(), "-9223372036854775808"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(formatInteger(c.value), c.expected);
    }
}

} // namespace
} // namespace eng
