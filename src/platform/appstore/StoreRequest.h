#pragma once

#include "platform/core/Routine.h"

#include <memory>
#include <utility>

namespace eng {

// One asynchronous request to the app store's services. The service that made it completes it
// once, on the main thread; a waiting routine awaits it with `co_await WaitFor{*request}` and
// then reads result(). Shared between the service and the waiting routine, so either may let
// go first.
template <class Result> class StoreRequest : public AsyncOperation {
  public:
    bool isDone() const override { return done_; }
    // The answer; a default Result until isDone().
    const Result& result() const { return result_; }

    void complete(Result result) {
        result_ = std::move(result);
        done_ = true;
    }

  private:
    Result result_{};
    bool done_ = false;
};

// A request that is already answered (a service with nothing to wait for).
template <class Result> std::shared_ptr<StoreRequest<Result>> answeredRequest(Result result) {
    auto request = std::make_shared<StoreRequest<Result>>();
    request->complete(std::move(result));
    return request;
}

} // namespace eng
