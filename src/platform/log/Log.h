#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The diagnostics log: single lines of two kinds. Debug lines are the running commentary of
// the game and the engine (a button pressed, a crate delivered, a download started); warnings
// say that something went wrong and the game goes on (bad content, a file that cannot be
// written, a missing device). Where they go: see LogRouting; a LogCapture takes every line for
// as long as it lives (tests read the exact texts through it). Any thread may log; captures
// and routings are made, read and ended on the main thread.
void logLine(std::string_view line);
void logWarning(std::string_view line);

// Collects every line logged while it lives, instead of printing it. Captures nest: the newest
// one receives the lines, and the previous sink is restored when it is destroyed.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // A copy of the lines captured so far: other threads (the ads thread) may log meanwhile.
    std::vector<std::string> lines() const;
    bool contains(std::string_view line) const;
    // Number of captured lines equal to `line`.
    int count(std::string_view line) const;
    void clear();

  private:
    friend void writeLogLine(bool warning, std::string_view line);
    std::vector<std::string> lines_;
    LogCapture* previous_ = nullptr;
};

// Where a program run sends its lines while this lives: every line to the log file `file`
// (emptied first; its folder is made), warnings to standard error as well, and debug lines to
// standard output only when `verbose`. Without a routing every line goes to standard output.
// One routing at a time.
class LogRouting {
  public:
    LogRouting(const std::filesystem::path& file, bool verbose);
    ~LogRouting();
    LogRouting(const LogRouting&) = delete;
    LogRouting& operator=(const LogRouting&) = delete;

    // Empty while the file takes the lines, else why it cannot be written.
    const std::string& fileProblem() const { return fileProblem_; }

  private:
    std::FILE* file_ = nullptr;
    std::string fileProblem_;
};

} // namespace eng
