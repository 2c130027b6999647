#pragma once

#include "platform/core/Routine.h"
#include "platform/web/Picture.h"
#include "platform/web/WebContent.h"
#include "platform/web/WebResult.h"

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

    bool isDone() const override { return result_ != WebResult::InProgress; }
    WebResult result() const { return result_; }
    const std::string& url() const { return url_; }
    // The reply body (text requests; the encoded bytes are dropped after an image decodes).
    const std::string& text() const { return body_; }
    const Picture& picture() const { return picture_; }
    long responseCode() const { return responseCode_; }
    // Why the request failed, for a log line; empty on success.
    const std::string& error() const { return error_; }

  private:
    friend class WebClient;
    WebRequest(WebClient& client, std::string url);
    // Takes the outcome of its ended transfer.
    void complete(WebTransfer& transfer);
    void fail(WebResult result, std::string why);

    WebClient* client_;
    WebTransfer* transfer_ = nullptr; // while in flight; owned by the client's transfer thread
    std::string url_;
    WebResult result_ = WebResult::InProgress;
    std::string body_;
    Picture picture_;
    long responseCode_ = 0;
    std::string error_;
};

} // namespace eng
