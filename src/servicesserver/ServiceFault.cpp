/*
 * Peels fault prefixes off a request path and records them in the ServiceFault. Each round parses
 * a copy of the view and commits it to the path only when a whole prefix has matched, so the first
 * unknown part stops the loop and stays for the caller.
 */
#include "servicesserver/ServiceFault.h"

#include <algorithm>
#include <charconv>

namespace services {

namespace {

bool takeSegment(std::string_view& path, std::string_view segment) {
    // The match has to end at a slash or at the end of the path, so "/fault/dropped" is not taken
    // for "/fault/drop".
    if (path.starts_with(segment) &&
        (path.size() == segment.size() || path[segment.size()] == '/')) {
        path.remove_prefix(segment.size());
        return true;
    }
    return false;
}

bool takeNumber(std::string_view& path, int& number) {
    if (!path.starts_with('/')) {
        return false;
    }
    const char* begin = path.data() + 1;
    const char* end = path.data() + path.size();
    const auto [next, error] = std::from_chars(begin, end, number);
    if (error != std::errc() || next == begin) {
        return false;
    }
    // The slash after the digits stays: "/503/country" yields 503 and leaves "/country".
    path.remove_prefix(static_cast<std::size_t>(next - path.data()));
    return true;
}

} // namespace

void ServiceFault::takePrefixes(std::string_view& path) {
    constexpr int kLongestDelayMs = 60'000;
    for (;;) {
        std::string_view rest = path;
        int number = 0;
        if (takeSegment(rest, "/fault/status") && takeNumber(rest, number)) {
            status = number;
        } else if (rest = path; takeSegment(rest, "/fault/delay") && takeNumber(rest, number)) {
            // A delay of 90000 becomes 60000 and a negative one becomes 0.
            delayMs = std::clamp(number, 0, kLongestDelayMs);
        } else if (rest = path; takeSegment(rest, "/fault/truncate")) {
            truncate = true;
        } else if (rest = path; takeSegment(rest, "/fault/notjson")) {
            notJson = true;
        } else if (rest = path; takeSegment(rest, "/fault/drop")) {
            drop = true;
        } else {
            return;
        }
        path = rest;
    }
}

} // namespace services
