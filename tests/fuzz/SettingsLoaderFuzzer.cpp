// libFuzzer entry for the stored settings loader: each input is written as the settings file,
// opened, saved into and removed. Built only by clang (see tests/CMakeLists.txt):
//   build/clang/tests/settings_loader_fuzzer -max_total_time=60 CORPUS_DIR
#include "platform/log/Log.h"
#include "platform/store/StoredSettings.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("settings_fuzz_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "settings.sqlite";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    {
        eng::LogCapture quiet;
        eng::StoredSettings store(file);
        store.setInt("fuzz", store.getInt("fuzz") + 1);
        store.save();
        store.waitForSaves();
    }
    std::filesystem::remove_all(folder);
    return 0;
}
