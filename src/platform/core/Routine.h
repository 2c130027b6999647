#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace eng {

// Waits a routine can make, with co_await:
//   co_await WaitSeconds{0.5f};   // game time; stands still while the time scale is 0
//   co_await NextFrame{};         // resumes in the next frame
//   co_await WaitFor{operation};  // resumes in the first frame after operation.isDone()
// A routine always resumes in a later frame than the one it waited in, after the frame
// handlers and before the after-frame handlers.
struct WaitSeconds {
    float seconds = 0.f;
};
struct NextFrame {};

// Something that completes later (a download, a lookup). Polled once per frame while awaited.
class AsyncOperation {
  public:
    virtual ~AsyncOperation() = default;
    virtual bool isDone() const = 0;
};

struct WaitFor {
    const AsyncOperation& operation;
};

enum class WaitKind { None, Seconds, Frame, Operation };

// The return type of a waiting routine: `Routine blink() { for (;;) { ...; co_await
// WaitSeconds{0.35f}; } }`. Start it with Component::startRoutine, which takes ownership.
class Routine {
  public:
    struct promise_type {
        WaitKind waitKind = WaitKind::None;
        float waitSeconds = 0.f;
        const AsyncOperation* operation = nullptr;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        std::suspend_always await_transform(WaitSeconds wait) {
            waitKind = WaitKind::Seconds;
            waitSeconds = wait.seconds;
            return {};
        }
        std::suspend_always await_transform(NextFrame) {
            waitKind = WaitKind::Frame;
            return {};
        }
        std::suspend_always await_transform(WaitFor wait) {
            waitKind = WaitKind::Operation;
            operation = &wait.operation;
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    // Hands the coroutine over to the scheduler.
    Handle release() { return std::exchange(handle_, {}); }

  private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    Handle handle_;
};

} // namespace eng
