#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

// Longest piece of outside text (a file's line, a name read from it) a log line quotes.
inline constexpr std::size_t kLogQuoteBytes = 64;

// `text` made safe to quote in one log line: bytes that are not printable (control characters,
// DEL, and bytes that are not part of valid UTF-8) become \xNN, and only its first `maxBytes`
// bytes are kept (never splitting a character), followed by "..." when it was cut.
std::string escapedForLog(std::string_view text, std::size_t maxBytes = kLogQuoteBytes);

} // namespace eng
