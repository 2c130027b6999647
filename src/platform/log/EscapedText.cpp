/*
 * Turns outside text into something that fits on one log line. The main loop walks the input one
 * character at a time: the UTF-8 check tells it how many bytes belong together, and it then copies
 * them, escapes a single byte, or stops at the limit.
 */
#include "platform/log/EscapedText.h"

#include <algorithm>

namespace eng {

namespace {

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0u) == 0x80u;
}

// Length of the valid UTF-8 sequence of two or more bytes that starts `text`, or 0.
std::size_t multiByteLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    unsigned char low = 0x80; // allowed range of the second byte: no overlong forms,
    unsigned char high = 0xBF; // no surrogates, nothing past U+10FFFF
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() < length) {
        return 0;
    }
    const auto second = static_cast<unsigned char>(text[1]);
    // The second byte has its own range because it depends on the lead: E0 80 is refused here,
    // although 80 is a continuation byte.
    if (second < low || second > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (!isContinuation(static_cast<unsigned char>(text[i]))) {
            return 0;
        }
    }
    return length;
}

void appendEscaped(std::string& out, unsigned char byte) {
    constexpr char kHex[] = "0123456789abcdef";
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0x0Fu];
}

} // namespace

std::string escapedForLog(std::string_view text, std::size_t maxBytes) {
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto byte = static_cast<unsigned char>(text[at]);
        const std::size_t length = byte < 0x80 ? 1 : multiByteLength(text.substr(at));
        // The limit counts input bytes, not the longer escaped output. With a limit of 64, a
        // two-byte character at offset 63 would end at 65, so the text is cut before it.
        if (at + std::max<std::size_t>(length, 1) > maxBytes) {
            return out + "...";
        }
        // Only the offending byte is escaped and reading resumes right after it: C3 28 becomes
        // \xc3 followed by "(".
        if (length == 0 || byte < 0x20 || byte == 0x7F) {
            appendEscaped(out, byte);
            ++at;
        } else {
            out.append(text.substr(at, length));
            at += length;
        }
    }
    return out;
}

} // namespace eng
