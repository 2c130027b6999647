/*
 * Runs coroutines and delayed calls from two lists that are only appended to while a pass is under
 * way. start() runs a routine up to its first wait, and resumeDue() later continues it once
 * ready() agrees. Stopping or cancelling just marks an entry, and compact() erases the marked ones
 * at the end of the pass, so indices stay valid while callbacks add or stop work. Owners are told
 * apart by pointer, but their life ids decide whether they still exist.
 */
#include "platform/core/RoutineScheduler.h"

#include "platform/core/Time.h"

#include <algorithm>

namespace eng {

namespace {

// Game time sums float frame times, so fifty frames of 0.02 s fall short of 1 s by a few
// billionths; waits count as over within this much, so that they do not slip a frame.
constexpr double kWaitTolerance = 1e-6;

} // namespace

RoutineScheduler::~RoutineScheduler() {
    for (RoutineEntry& entry : routines_) {
        // finish() clears the handle of a frame it destroyed, so the test prevents destroying one
        // twice.
        if (entry.handle) {
            entry.handle.destroy();
        }
    }
}

// The routine runs at once, before this returns, and may already be over when the caller gets its
// id. An empty routine gives 0, which is never a real id because counting starts at 1.
RoutineId RoutineScheduler::start(Component& owner, Routine routine, std::string_view name) {
    Routine::Handle handle = routine.release();
    if (!handle) {
        return 0;
    }
    const RoutineId id = nextId_++;
    routines_.push_back(RoutineEntry{&owner, owner.lifeId(), handle, std::string(name), id});
    resume(routines_.size() - 1);
    return id;
}

// Stops every routine the owner started under this name, not just the latest.
void RoutineScheduler::stop(const Component& owner, std::string_view name) {
    for (RoutineEntry& entry : routines_) {
        if (entry.owner == &owner && entry.name == name && !entry.stopped) {
            finish(entry);
        }
    }
}

void RoutineScheduler::stop(RoutineId id) {
    for (RoutineEntry& entry : routines_) {
        if (entry.id == id && !entry.stopped) {
            finish(entry);
        }
    }
}

void RoutineScheduler::stopAll(const Component& owner) {
    for (RoutineEntry& entry : routines_) {
        if (entry.owner == &owner && !entry.stopped) {
            finish(entry);
        }
    }
}

bool RoutineScheduler::isRunning(const Component& owner, std::string_view name) const {
    return std::any_of(routines_.begin(), routines_.end(), [&](const RoutineEntry& entry) {
        return entry.owner == &owner && entry.name == name && !entry.stopped;
    });
}

void RoutineScheduler::invoke(Component& owner, std::string_view name, float seconds,
                              std::function<void()> call) {
    calls_.push_back(DelayedCall{&owner, owner.lifeId(), std::string(name),
                                 time_.time() + std::max(0.f, seconds), time_.frameCount(),
                                 std::move(call)});
}

void RoutineScheduler::cancelInvoke(const Component& owner, std::string_view name) {
    for (DelayedCall& call : calls_) {
        if (call.owner == &owner && call.name == name) {
            call.cancelled = true;
            removedSome_ = true;
        }
    }
}

void RoutineScheduler::cancelAllInvokes(const Component& owner) {
    for (DelayedCall& call : calls_) {
        if (call.owner == &owner) {
            call.cancelled = true;
            removedSome_ = true;
        }
    }
}

bool RoutineScheduler::isInvoking(const Component& owner, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const DelayedCall& call) {
        return call.owner == &owner && call.name == name && !call.cancelled;
    });
}

void RoutineScheduler::resumeDue() {
    // Routines started during this pass ran up to their first wait already and wait for a
    // later frame, so only the entries present at the start are looked at.
    for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
        RoutineEntry& entry = routines_[i];
        if (entry.stopped) {
            continue;
        }
        // The owner may be gone by now, so its pointer is only ever compared, never followed.
        if (!lives_.alive(entry.ownerId)) {
            finish(entry);
            continue;
        }
        if (ready(entry)) {
            resume(i);
        }
    }
    for (std::size_t i = 0, count = calls_.size(); i < count; ++i) {
        DelayedCall& call = calls_[i];
        if (call.cancelled) {
            continue;
        }
        if (!lives_.alive(call.ownerId)) {
            call.cancelled = true;
            removedSome_ = true;
            continue;
        }
        if (time_.frameCount() > call.startFrame && time_.time() + kWaitTolerance >= call.dueTime) {
            // Marked as spent before it runs: inside the callback isInvoking() no longer counts
            // this call, and the callback can queue itself again under the same name.
            call.cancelled = true;
            removedSome_ = true;
            // Moved out of the list first, because a callback that adds a call can make the vector
            // reallocate and would destroy the function while it runs.
            std::function<void()> due = std::move(call.call);
            due(); // may add calls: `call` is not used after this
        }
    }
    compact();
}

int RoutineScheduler::routineCount() const {
    return static_cast<int>(std::count_if(routines_.begin(), routines_.end(),
                                          [](const RoutineEntry& e) { return !e.stopped; }));
}

// Takes an index, not a reference, because the routine may start others and so move the entries.
void RoutineScheduler::resume(std::size_t index) {
    Routine::Handle handle = routines_[index].handle;
    routines_[index].running = true;
    handle.resume(); // may start or stop routines, so the entry is looked up again below
    RoutineEntry& entry = routines_[index];
    entry.running = false;
    if (entry.stopped || handle.done()) {
        entry.stopped = false; // let finish() destroy the frame now that it is suspended
        finish(entry);
        return;
    }
    Routine::promise_type& promise = handle.promise();
    // The wait counts from now, not from when the previous one was due. A loop waiting 0.5 s that
    // is resumed at 2.51 instead of 2.5 wakes next at 3.01.
    entry.waitFrame = time_.frameCount();
    entry.wakeTime =
        time_.time() + (promise.waitKind == WaitKind::Seconds ? promise.waitSeconds : 0.f);
}

void RoutineScheduler::finish(RoutineEntry& entry) {
    entry.stopped = true;
    removedSome_ = true;
    // A routine that stops itself, directly or by way of its owner, is still executing here, and
    // destroying a coroutine that is not suspended is undefined.
    if (entry.running) {
        return; // destroyed by resume() once it suspends
    }
    if (entry.handle) {
        entry.handle.destroy();
        entry.handle = {};
    }
}

bool RoutineScheduler::ready(const RoutineEntry& entry) const {
    // Checked before the kind of wait, so that a zero-second wait or an operation already done
    // still resumes in a later frame.
    if (time_.frameCount() <= entry.waitFrame) {
        return false;
    }
    const Routine::promise_type& promise = entry.handle.promise();
    switch (promise.waitKind) {
    case WaitKind::Seconds:
        return time_.time() + kWaitTolerance >= entry.wakeTime;
    case WaitKind::Operation:
        // The promise holds only a pointer, so the operation must outlive the wait.
        return promise.operation == nullptr || promise.operation->isDone();
    case WaitKind::Frame:
    case WaitKind::None:
        return true;
    }
    return true;
}

void RoutineScheduler::compact() {
    if (!removedSome_) {
        return;
    }
    removedSome_ = false;
    // A running entry stays, since its resume() still has to come back to it.
    std::erase_if(routines_,
                  [](const RoutineEntry& entry) { return entry.stopped && !entry.running; });
    std::erase_if(calls_, [](const DelayedCall& call) { return call.cancelled; });
}

} // namespace eng
