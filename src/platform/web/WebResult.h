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
// A request that was sent and failed (connection, protocol or data-processing error), as
// opposed to one that succeeded, is still running or had no usable address.
bool isTransferFailure(WebResult result);

} // namespace eng
