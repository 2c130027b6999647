/*
 * Checks the form of an address without any network access: scheme first, then host, then
 * forbidden characters.
 */
#include "platform/web/WebAddress.h"

#include <cctype>

namespace eng {

namespace {

// Only `text` is lowered, so `prefix` must be given in lower case.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

bool isWebAddress(std::string_view url) {
    std::string_view rest;
    if (startsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else if (startsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    if (rest.empty() || rest.front() == '/') {
        return false;
    }
    for (char c : url) {
        // Where char is signed, bytes from 0x80 up would be negative and fail the test below;
        // unsigned, they pass.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x21 || u == 0x7f) {
            return false; // spaces and control characters have no place in an address
        }
    }
    return true;
}

} // namespace eng
