#pragma once

#include "platform/core/Routine.h"
#include "platform/web/Picture.h"
#include "platform/web/WebResult.h"

#include <cstddef>
#include <string>

namespace eng {

class WebClient;

enum class WebContent { Text, Image };

// One HTTP GET started by WebClient::get. A waiting routine awaits it with
// `co_await WaitFor{*request}`; the reply is read once isDone(). Destroying the request cancels
// the transfer, so a request held by a routine ends with the routine's component.
// Main thread only.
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
    WebRequest(WebClient& client, std::string url, WebContent content);
    static std::size_t receive(char* data, std::size_t size, std::size_t count, void* self);
    void finish(int curlCode);
    void fail(WebResult result, std::string why);
    void release();

    WebClient* client_;
    void* easy_ = nullptr; // the curl easy handle while in flight
    std::string url_;
    WebContent content_;
    std::size_t cap_ = 0;
    bool overCap_ = false;
    char curlError_[256] = {};
    WebResult result_ = WebResult::InProgress;
    std::string body_;
    Picture picture_;
    long responseCode_ = 0;
    std::string error_;
};

} // namespace eng
