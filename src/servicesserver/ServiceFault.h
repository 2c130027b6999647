#pragma once

#include <string_view>

namespace services {

// A misbehaviour the reference server puts on its replies, for tests and for trying the game's
// fallbacks by hand. Set for every reply by the server's flags, or per request by a path
// prefix: /fault/status/503/..., /fault/delay/2000/..., /fault/truncate/..., /fault/notjson/...,
// /fault/drop/... (prefixes combine).
struct ServiceFault {
    int status = 0; // non-zero: answer with this HTTP status instead
    int delayMs = 0; // wait this long before answering (at most 60 s)
    bool truncate = false; // announce the whole body, send half, close
    bool notJson = false; // send an HTML page in place of the body
    bool drop = false; // close the connection before any of the body

    // Takes the fault prefixes off the front of `path` and adds them to this fault.
    void takePrefixes(std::string_view& path);
};

} // namespace services
