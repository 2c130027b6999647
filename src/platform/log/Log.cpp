/*
 * Sends log lines to one of three places: the newest live capture, else the routed sinks, else
 * standard output. Captures and routings only change the shared state below, and writeLogLine
 * reads it for each line. One mutex guards that state and is held for the whole write, so lines
 * from different threads do not mix.
 */
#include "platform/log/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <system_error>

namespace eng {

namespace {

struct Sinks {
    bool routed = false;
    bool debugToStdout = true;
    std::FILE* file = nullptr;
};

LogCapture* activeCapture = nullptr;
Sinks sinks;
std::mutex logMutex; // lines may come from the ads thread

void put(std::FILE* stream, std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fputc('\n', stream);
    // Flushed line by line, so that what was logged is already handed over if the program dies.
    std::fflush(stream);
}

} // namespace

void writeLogLine(bool warning, std::string_view line) {
    const std::lock_guard lock(logMutex);
    if (activeCapture != nullptr) {
        activeCapture->lines_.emplace_back(line);
        return;
    }
    if (!sinks.routed) {
        put(stdout, line);
        return;
    }
    if (sinks.file != nullptr) {
        put(sinks.file, line);
    }
    if (warning) {
        put(stderr, line);
    } else if (sinks.debugToStdout) {
        put(stdout, line);
    }
}

void logLine(std::string_view line) {
    writeLogLine(false, line);
}

void logWarning(std::string_view line) {
    writeLogLine(true, line);
}

LogCapture::LogCapture() {
    const std::lock_guard lock(logMutex);
    // Each capture remembers the one before it, so captures must end in the reverse order of their
    // making.
    previous_ = activeCapture;
    activeCapture = this;
}

LogCapture::~LogCapture() {
    const std::lock_guard lock(logMutex);
    activeCapture = previous_;
}

bool LogCapture::contains(std::string_view line) const {
    // Takes no lock itself: count locks the mutex, which is not recursive.
    return count(line) > 0;
}

std::vector<std::string> LogCapture::lines() const {
    const std::lock_guard lock(logMutex);
    return lines_;
}

int LogCapture::count(std::string_view line) const {
    const std::lock_guard lock(logMutex);
    return static_cast<int>(std::count(lines_.begin(), lines_.end(), line));
}

void LogCapture::clear() {
    const std::lock_guard lock(logMutex);
    lines_.clear();
}

LogRouting::LogRouting(const std::filesystem::path& file, bool verbose) {
    std::error_code error;
    if (file.has_parent_path()) {
        // A failure here is not reported on its own, as the fopen below then fails and gives the
        // reason.
        std::filesystem::create_directories(file.parent_path(), error);
    }
    file_ = std::fopen(file.c_str(), "w");
    if (file_ == nullptr) {
        fileProblem_ = std::strerror(errno);
    }
    const std::lock_guard lock(logMutex);
    sinks = Sinks{true, verbose, file_};
}

LogRouting::~LogRouting() {
    {
        // The sinks are reset before the file is closed. Once this lock is released no thread is
        // still writing to the file, and none can pick it up again.
        const std::lock_guard lock(logMutex);
        sinks = Sinks{};
    }
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

} // namespace eng
