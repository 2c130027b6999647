/*
 * Passes snapshots from the main thread to one worker thread under a single mutex: wake_ signals
 * new work or shutdown, idle_ signals a finished write. The worker swaps the waiting snapshot out
 * and releases the mutex for the file write, so writing_ is used by the worker alone.
 */
#include "platform/store/SettingsWriter.h"

#include <sys/resource.h>
#include <unistd.h>

#include <utility>

namespace eng {

namespace {
// The writer thread's nice value (0 is the default, 19 the lowest priority).
constexpr int kWriterNice = 10;
} // namespace

SettingsWriter::SettingsWriter(std::filesystem::path file) : file_(std::move(file)) {
    thread_ = std::thread(&SettingsWriter::run, this);
}

SettingsWriter::~SettingsWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void SettingsWriter::request(const StoredValueMap& values, std::uint64_t generation, bool replace) {
    {
        std::lock_guard lock(mutex_);
        // Once asked for, a replacement survives a newer request that passes false before the
        // worker wakes.
        replaceNext_ = replaceNext_ || replace;
        waiting_.assign(values);
        waitingGeneration_ = generation;
        hasWaiting_ = true;
    }
    wake_.notify_one();
}

void SettingsWriter::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !hasWaiting_ && !busy_; });
}

std::optional<SaveResult> SettingsWriter::takeResult() {
    std::lock_guard lock(mutex_);
    return std::exchange(result_, std::nullopt);
}

void SettingsWriter::run() {
    // Below the main thread, so that waking up to write never takes a core from a frame.
    ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), kWriterNice);
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return hasWaiting_ || stopping_; });
        // Testing for a snapshot before leaving lets one requested just before shutdown still be
        // written.
        if (!hasWaiting_) {
            return;
        }
        std::swap(waiting_, writing_);
        const std::uint64_t generation = waitingGeneration_;
        const bool replace = replaceNext_;
        hasWaiting_ = false;
        busy_ = true;
        lock.unlock();

        SaveResult result = SettingsDatabase::write(file_, writing_.entries(), replace);
        result.generation = generation;

        lock.lock();
        // A failed write keeps the flag, so the retry still replaces the file although its own
        // request passes false.
        replaceNext_ = replaceNext_ && !result.ok;
        result_ = std::move(result);
        busy_ = false;
        idle_.notify_all();
    }
}

} // namespace eng
