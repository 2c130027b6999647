#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The diagnostics log: single lines without levels. By default they go to standard output;
// a LogCapture redirects them for as long as it lives (tests read the exact texts through it).
// Any thread may log; captures are made, read and ended on the main thread.
void logLine(std::string_view line);

// Collects every line logged while it lives, instead of printing it. Captures nest: the newest
// one receives the lines, and the previous sink is restored when it is destroyed.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view line) const;
    // Number of captured lines equal to `line`.
    int count(std::string_view line) const;
    void clear() { lines_.clear(); }

  private:
    friend void logLine(std::string_view line);
    std::vector<std::string> lines_;
    LogCapture* previous_ = nullptr;
};

} // namespace eng
