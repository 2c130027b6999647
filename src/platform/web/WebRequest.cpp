#include "platform/web/WebRequest.h"

#include "platform/web/WebClient.h"
#include "platform/web/WebTransfer.h"

namespace eng {

WebRequest::WebRequest(WebClient& client, std::string url)
    : client_(&client), url_(std::move(url)) {}

WebRequest::~WebRequest() {
    if (client_ != nullptr && transfer_ != nullptr) {
        client_->cancel(*this);
    }
}

void WebRequest::complete(WebTransfer& transfer) {
    result_ = transfer.result();
    body_ = std::move(transfer.body());
    picture_ = std::move(transfer.picture());
    responseCode_ = transfer.responseCode();
    error_ = std::move(transfer.error());
}

void WebRequest::fail(WebResult result, std::string why) {
    result_ = result;
    error_ = std::move(why);
}

} // namespace eng
