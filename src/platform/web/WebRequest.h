#pragma once

#include "platform/core/Routine.h"
#include "platform/web/WebContent.h"
#include "platform/web/WebOutcome.h"

#include <string>

namespace eng {

class WebClient;
class WebTransfer;

// One HTTP GET started by WebClient::get. A waiting routine awaits it with
// `co_await WaitFor{*request}`; the reply is read once isDone(). Destroying the request cancels
// the transfer, so a request held by a routine ends with the routine's component.
// Used on the thread of its client only.
class WebRequest : public AsyncOperation {
  public:
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest() override;

    bool isDone() const override { return outcome_.result != WebResult::InProgress; }
    WebResult result() const { return outcome_.result; }
    const std::string& url() const { return url_; }
    // The reply body (text requests; the encoded bytes are dropped after an image decodes).
    const std::string& text() const { return outcome_.body; }
    const Picture& picture() const { return outcome_.picture; }
    long responseCode() const { return outcome_.responseCode; }
    // Why the request failed, for a log line; empty on success.
    const std::string& error() const { return outcome_.error; }

  private:
    friend class WebClient;
    WebRequest(WebClient& client, std::string url);
    // Takes the outcome of its ended transfer.
    void complete(WebTransfer& transfer);
    void fail(WebResult result, std::string why);

    WebClient* client_;
    WebTransfer* transfer_ = nullptr; // while in flight; owned by the client's transfer thread
    std::string url_;
    WebOutcome outcome_;
};

} // namespace eng
