#pragma once

#include "platform/web/ServiceAddresses.h"
#include "platform/web/WebLimits.h"
#include "platform/web/WebRequest.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {

// Asynchronous HTTP GETs on one curl multi handle, advanced by poll() once per frame on the
// main thread; no threads of its own. Only http and https are allowed, also across redirects.
// The engine owns one and polls it before resuming waiting routines. Main thread only.
class WebClient {
  public:
    WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;
    ~WebClient();

    WebLimits& limits() { return limits_; }
    const WebLimits& limits() const { return limits_; }
    // The addresses of the game's services, for the scenes to hand to their components.
    ServiceAddresses& services() { return services_; }

    // Starts a GET of `url`. An empty or non-web address completes at once with Other.
    std::unique_ptr<WebRequest> get(std::string url, WebContent content = WebContent::Text);
    // Moves the transfers on without blocking and completes those that ended. Costs nothing
    // while no request is in flight.
    void poll();
    int inFlight() const { return static_cast<int>(active_.size()); }

  private:
    friend class WebRequest;
    void start(WebRequest& request);
    void remove(WebRequest& request);

    WebLimits limits_;
    ServiceAddresses services_;
    void* multi_ = nullptr;
    std::vector<WebRequest*> active_;
};

} // namespace eng
