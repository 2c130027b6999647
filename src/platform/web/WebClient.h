#pragma once

#include "platform/web/ServiceAddresses.h"
#include "platform/web/WebLimits.h"
#include "platform/web/WebRequest.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {

class WebTransfer;
class WebTransferThread;

// Asynchronous HTTP GETs. The transfers run on a thread of the client's own (started by the
// first request); the client's thread only hands requests over and, in poll(), completes those
// that ended, in the order they ended. Only http and https are allowed, also across redirects.
// The engine owns one and polls it each frame before resuming waiting routines. Every call, and
// every use of its requests, is made on the thread that owns the client.
class WebClient {
  public:
    WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;
    // Ends the requests still in flight as cancelled (Other), without waiting on any server.
    ~WebClient();

    WebLimits& limits() { return limits_; }
    const WebLimits& limits() const { return limits_; }
    // The addresses of the game's services, for the scenes to hand to their components.
    ServiceAddresses& services() { return services_; }

    // Starts a GET of `url` with the limits as they are now. An empty or non-web address
    // completes at once with Other.
    std::unique_ptr<WebRequest> get(std::string url, WebContent content = WebContent::Text);
    // Completes the requests whose transfers ended. Never waits on the network, and costs one
    // atomic load while none has ended.
    void poll();
    int inFlight() const { return static_cast<int>(active_.size()); }

  private:
    friend class WebRequest;
    void cancel(WebRequest& request);
    void forget(WebRequest& request);

    WebLimits limits_;
    ServiceAddresses services_;
    std::vector<WebRequest*> active_;
    std::vector<std::unique_ptr<WebTransfer>> ended_; // the client's side of the hand-back
    std::unique_ptr<WebTransferThread> transfers_;
};

} // namespace eng
