/*
 * Names web results for display and tells failures of a sent request from the other states.
 */
#include "platform/web/WebResult.h"

namespace eng {

const char* webResultName(WebResult result) {
    switch (result) {
    case WebResult::InProgress:
        return "in progress";
    case WebResult::Success:
        return "success";
    case WebResult::ConnectionError:
        return "connection error";
    case WebResult::ProtocolError:
        return "protocol error";
    case WebResult::DataProcessingError:
        return "data processing error";
    case WebResult::Other:
        return "other";
    }
    // Reached only by a value outside the enumerators; without a default case, compilers can warn
    // when a new one is not handled.
    return "other";
}

bool isTransferFailure(WebResult result) {
    return result == WebResult::ConnectionError || result == WebResult::ProtocolError ||
           result == WebResult::DataProcessingError;
}

} // namespace eng
