#include "platform/log/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace eng {

namespace {
LogCapture* activeCapture = nullptr;
std::mutex logMutex; // lines may come from the ads thread
} // namespace

void logLine(std::string_view line) {
    const std::lock_guard lock(logMutex);
    if (activeCapture != nullptr) {
        activeCapture->lines_.emplace_back(line);
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

LogCapture::LogCapture() {
    const std::lock_guard lock(logMutex);
    previous_ = activeCapture;
    activeCapture = this;
}

LogCapture::~LogCapture() {
    const std::lock_guard lock(logMutex);
    activeCapture = previous_;
}

bool LogCapture::contains(std::string_view line) const {
    return count(line) > 0;
}

int LogCapture::count(std::string_view line) const {
    return static_cast<int>(std::count(lines_.begin(), lines_.end(), line));
}

} // namespace eng
