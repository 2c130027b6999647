#pragma once

#include "platform/web/WebContent.h"
#include "platform/web/WebLimits.h"
#include "platform/web/WebOutcome.h"

#include <cstddef>
#include <string>

namespace eng {

class WebRequest;

// One GET as the transfer thread runs it: what to fetch, the bytes received so far and, once it
// has ended, its outcome. The thread owns it while it runs and hands it back when it ends; the
// client's thread then moves the outcome into the request.
class WebTransfer {
  public:
    // Where the transfer is, guarded by the transfer thread's lock.
    enum class Stage { Queued, Running, Finished };

    WebTransfer(WebRequest& request, std::string url, WebContent content, const WebLimits& limits);
    WebTransfer(const WebTransfer&) = delete;
    WebTransfer& operator=(const WebTransfer&) = delete;
    ~WebTransfer();

    // Transfer thread: makes the curl easy handle with every option set.
    void* open();
    void* handle() const { return easy_; }
    // Transfer thread, once curl reports the end (the handle already out of the multi handle):
    // reads the outcome, decodes a picture and lets go of the handle.
    void conclude(int curlCode);

    WebRequest& request() const { return *request_; } // the client's thread only
    WebOutcome& outcome() { return outcome_; }

    Stage stage = Stage::Queued;
    bool cancelled = false; // the request let go of it while it was running

  private:
    static std::size_t receive(char* data, std::size_t size, std::size_t count, void* self);
    void fail(WebResult result, std::string why);
    void decodePicture();

    WebRequest* request_;
    const std::string url_;
    const WebContent content_;
    const WebLimits limits_;
    const std::size_t cap_;
    void* easy_ = nullptr;
    bool overCap_ = false;
    char curlError_[256] = {};
    WebOutcome outcome_;
};

} // namespace eng
