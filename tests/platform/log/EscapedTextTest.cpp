/*
 * Checks that escapedForLog keeps printable text and well-formed UTF-8, writes control and
 * malformed bytes as hex, and cuts text longer than the limit.
 */
#include "platform/log/EscapedText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eng {
namespace {

TEST(EscapedTextTest, NonPrintableBytesBecomeHexAndLongTextIsCut) {
    struct Case {
        std::string text;
        std::size_t maxBytes;
        std::string expected;
    };
    // The limit counts bytes, and the dots come on top of it. In the row with abcd and a two-byte
    // character, a limit of 5 falls inside that character, so the cut moves back to 4. The row
    // with the zero byte passes its length, 11, because the literal would otherwise end there.
    const std::vector<Case> cases{
        {"arrowUp = W", 64, "arrowUp = W"},
        {std::string("a\0b\tc\x1b[31m\x7f", 11), 64, "a\\x00b\\x09c\\x1b[31m\\x7f"},
        {"line one\nline two\r", 64, "line one\\x0aline two\\x0d"},
        {"\xff\xfe\x80", 64, "\\xff\\xfe\\x80"},
        {"\xc3\xa7\xc4\xb1k\xc4\xb1\xc5\x9f", 64,
         "\xc3\xa7\xc4\xb1k\xc4\xb1\xc5\x9f"}, // UTF-8 kept
        {"\xc3(", 64, "\\xc3("}, // lead byte without its continuation
        {"\xe2\x82", 64, "\\xe2\\x82"}, // truncated three-byte character
        {"\xc0\xaf \xed\xa0\x80", 64, "\\xc0\\xaf \\xed\\xa0\\x80"}, // overlong, surrogate
        {"abcdefgh", 5, "abcde..."},
        {"abcd\xc3\xa7", 5, "abcd..."}, // never splits a character
        {"abcde", 5, "abcde"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(escapedForLog(c.text, c.maxBytes), c.expected);
    }
}

} // namespace
} // namespace eng
