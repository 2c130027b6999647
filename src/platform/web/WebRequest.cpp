/*
 * Holds one GET's outcome for its caller, filled either from an ended transfer or by a direct
 * failure.
 */
#include "platform/web/WebRequest.h"

#include "platform/web/WebClient.h"
#include "platform/web/WebTransfer.h"

namespace eng {

WebRequest::WebRequest(WebClient& client, std::string url)
    : client_(&client), url_(std::move(url)) {}

WebRequest::~WebRequest() {
    // Both pointers are set only while the transfer is in flight; a finished request or one whose
    // client is gone has nothing to cancel.
    if (client_ != nullptr && transfer_ != nullptr) {
        client_->cancel(*this);
    }
}

void WebRequest::complete(WebTransfer& transfer) {
    outcome_ = std::move(transfer.outcome());
}

void WebRequest::fail(WebResult result, std::string why) {
    outcome_.result = result;
    outcome_.error = std::move(why);
}

} // namespace eng
