#pragma once

namespace eng {

// How a web request ended.
enum class WebResult {
    InProgress,
    Success,
    ConnectionError, // name not resolved, refused, reset, timed out, TLS failure, bad redirect
    ProtocolError, // the server answered with an HTTP status of 400 or above
    DataProcessingError, // the reply was over its size cap, or its picture did not decode
    Other, // the address was empty or not an http or https address
};

const char* webResultName(WebResult result);

} // namespace eng
