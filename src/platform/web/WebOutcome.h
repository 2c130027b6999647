#pragma once

#include "platform/web/Picture.h"
#include "platform/web/WebResult.h"

#include <string>

namespace eng {

// What one GET ended with: filled by its transfer on the transfer thread, then moved whole into
// its request on the client's thread.
struct WebOutcome {
    WebResult result = WebResult::InProgress;
    std::string body; // text replies; emptied once a picture decodes
    Picture picture;
    long responseCode = 0;
    std::string error; // why it failed, for a log line; empty on success
};

} // namespace eng
