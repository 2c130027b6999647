/*
 * Starts GETs and hands their results back on the owner's thread. get() pairs a caller-owned
 * request with a transfer given to the transfer thread and lists the request in active_. poll()
 * collects ended transfers, moves each outcome into its request and unlists it. A request
 * destroyed early comes back through cancel(), so active_ holds no dangling pointers.
 */
#include "platform/web/WebClient.h"

#include "platform/web/WebAddress.h"
#include "platform/web/WebTransferThread.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

namespace eng {

namespace {

constexpr std::size_t kTypicalRequests = 16;

} // namespace

WebClient::WebClient() {
    static std::once_flag curlReady;
    // Curl's global setup is process-wide, so it runs once however many clients are made.
    std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    active_.reserve(kTypicalRequests);
    ended_.reserve(kTypicalRequests);
}

WebClient::~WebClient() {
    // Requests belong to their callers and may outlive the client. Clearing both pointers keeps
    // their destructors from calling back into it.
    for (WebRequest* request : active_) {
        request->fail(WebResult::Other, "cancelled: the web client was shut down");
        request->transfer_ = nullptr;
        request->client_ = nullptr;
    }
    active_.clear();
    transfers_.reset(); // drops the transfers in flight
}

std::unique_ptr<WebRequest> WebClient::get(std::string url, WebContent content) {
    std::unique_ptr<WebRequest> request(new WebRequest(*this, std::move(url)));
    if (!isWebAddress(request->url())) {
        request->fail(WebResult::Other, "not an http or https address");
        return request;
    }
    if (!transfers_) {
        transfers_ = std::make_unique<WebTransferThread>();
    }
    auto transfer = std::make_unique<WebTransfer>(*request, request->url(), content, limits_);
    // The raw pointer is taken before submit() receives ownership; cancel() needs it to name the
    // transfer.
    request->transfer_ = transfer.get();
    active_.push_back(request.get());
    transfers_->submit(std::move(transfer));
    return request;
}

void WebClient::poll() {
    if (active_.empty()) {
        return;
    }
    transfers_->collect(ended_);
    for (const auto& transfer : ended_) {
        WebRequest& request = transfer->request();
        request.complete(*transfer);
        forget(request);
    }
    // Destroys the transfers, whose outcomes have been moved out by now.
    ended_.clear();
}

void WebClient::cancel(WebRequest& request) {
    // Must come before forget(), which nulls the transfer_ pointer used here.
    transfers_->cancel(*request.transfer_);
    forget(request);
}

void WebClient::forget(WebRequest& request) {
    request.transfer_ = nullptr;
    active_.erase(std::remove(active_.begin(), active_.end(), &request), active_.end());
}

} // namespace eng
