/*
 * The constructor installs a handler that only writes the signal number to one process-wide
 * atomic; stopRequested reads it later, outside the handler, where building strings and logging
 * are allowed. The destructor puts the saved handlers back.
 */
#include "app/StopSignals.h"

#include "platform/log/Log.h"

#include <atomic>
#include <cassert>
#include <string>

namespace app {

namespace {

std::atomic<int> receivedSignal{0};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler needs a lock-free flag");

bool instanceAlive = false;

extern "C" void recordSignal(int signal) {
    int none = 0;
    // Keeps the first signal only: with SIGINT stored, a later SIGTERM finds a non-zero value and
    // changes nothing.
    receivedSignal.compare_exchange_strong(none, signal);
}

const char* signalName(int signal) {
    switch (signal) {
    case SIGINT:
        return "SIGINT";
    case SIGTERM:
        return "SIGTERM";
    case SIGHUP:
        return "SIGHUP";
    case SIGQUIT:
        return "SIGQUIT";
    default:
        return "a stop signal";
    }
}

} // namespace

StopSignals::StopSignals(std::span<const int> signals) {
    assert(!instanceAlive && signals.size() <= signals_.size());
    instanceAlive = true;
    // Cleared before a handler is installed, since clearing afterwards could erase a signal that
    // had just arrived.
    receivedSignal.store(0);
    struct sigaction action {};
    action.sa_handler = recordSignal;
    action.sa_flags = SA_RESTART; // a blocking call the signal interrupts carries on
    sigemptyset(&action.sa_mask);
    for (int signal : signals) {
        // A signal that can't be hooked is skipped without a gap, so signals_ and previous_ stay
        // paired for the destructor.
        if (sigaction(signal, &action, &previous_[count_]) == 0) {
            signals_[count_++] = signal;
        }
    }
}

StopSignals::~StopSignals() {
    for (int i = 0; i < count_; ++i) {
        sigaction(signals_[i], &previous_[i], nullptr);
    }
    instanceAlive = false;
}

bool StopSignals::stopRequested() {
    const int signal = receivedSignal.load();
    if (signal != 0 && !logged_) {
        logged_ = true;
        eng::logWarning(std::string("cranesim: ") + signalName(signal) +
                        " received; saving and quitting");
    }
    return signal != 0;
}

} // namespace app
