#pragma once

#include <array>
#include <csignal>
#include <span>

namespace app {

// Turns the signals that ask the program to stop into a request its main loop polls, so the
// loop ends the normal way and the game's quit handlers and final save run. While an instance
// lives, each of its signals only records that it arrived (async-signal-safe, from any thread);
// the handlers that were there before come back when it goes. One instance at a time.
class StopSignals {
  public:
    // Headless: interrupt, terminate and hang-up. The window also takes quit (Ctrl-\ in its
    // terminal), which would otherwise end it with a core dump and no save.
    static constexpr std::array<int, 3> kHeadless{SIGINT, SIGTERM, SIGHUP};
    static constexpr std::array<int, 4> kWindow{SIGINT, SIGTERM, SIGHUP, SIGQUIT};

    explicit StopSignals(std::span<const int> signals);
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // Whether one of the signals has arrived; the first call that sees it logs one line.
    bool stopRequested();

  private:
    static constexpr int kMaxSignals = 4;
    std::array<int, kMaxSignals> signals_{};
    std::array<struct sigaction, kMaxSignals> previous_{};
    int count_ = 0;
    bool logged_ = false;
};

} // namespace app
