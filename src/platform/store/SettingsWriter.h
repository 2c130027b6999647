#pragma once

#include "platform/store/SettingsDatabase.h"
#include "platform/store/SettingsSnapshot.h"
#include "platform/store/StoredValue.h"

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

namespace eng {

// The thread that writes snapshots of the stored settings to their file, so that a save never
// blocks the main thread on file I/O. At most one snapshot waits while another is written: a
// newer request replaces it (the latest values win). The thread starts with the writer (so
// that no frame pays for starting it) and is joined by the destructor, after the waiting
// snapshot has been written.
class SettingsWriter {
  public:
    explicit SettingsWriter(std::filesystem::path file);
    ~SettingsWriter();
    SettingsWriter(const SettingsWriter&) = delete;
    SettingsWriter& operator=(const SettingsWriter&) = delete;

    // Main thread. Copies `values` as the snapshot to write next, tagged with `generation`.
    // `replace`: the file is damaged or foreign, so the next write keeps it aside and writes a
    // fresh file in its place. Never waits for a write in progress.
    void request(const StoredValueMap& values, std::uint64_t generation, bool replace);
    // Main thread. Returns once no snapshot waits and none is being written.
    void waitUntilIdle();
    // Main thread. The result of the latest save that finished since the last call, if any.
    std::optional<SaveResult> takeResult();

  private:
    void run();

    const std::filesystem::path file_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    SettingsSnapshot waiting_;
    SettingsSnapshot writing_;
    std::uint64_t waitingGeneration_ = 0;
    bool hasWaiting_ = false;
    bool replaceNext_ = false;
    bool busy_ = false;
    bool stopping_ = false;
    std::optional<SaveResult> result_;
    std::thread thread_;
};

} // namespace eng
