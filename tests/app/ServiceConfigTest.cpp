/*
 * Checks where the addresses of the remote services come from: a base address given by the caller,
 * or else a JSON file in the data folder. Each test writes the file it needs into its own folder,
 * loads the addresses and checks them along with the captured log lines. Addresses that are not
 * named or not usable stay empty, and with none left the game plays offline.
 */
#include "app/ServiceConfig.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace app {
namespace {

class ServiceConfigTest : public ::testing::Test {
  protected:
    ServiceConfigTest() {
        // Clears what an interrupted earlier run may have left; folder is already set, as member
        // initializers run before this body.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    ~ServiceConfigTest() override { std::filesystem::remove_all(folder); }
    void writeServicesFile(const std::string& text) {
        std::ofstream(folder / kServicesFileName) << text;
    }

    // One folder per test: ctest runs the tests of this program side by side.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        (std::string("cranesim-service-config-") +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    eng::LogCapture log;
};

TEST_F(ServiceConfigTest, ABaseGivesEveryServiceItsFixedPathAndWinsOverTheFile) {
    writeServicesFile(R"({"settings": "https://cdn.example/other.json"})");
    // The base ends in a slash, yet the expected addresses have only one before the path.
    const eng::ServiceAddresses services = loadServiceAddresses("http://127.0.0.1:8080/", folder);
    EXPECT_EQ(services.settings, "http://127.0.0.1:8080/remote/settings.json");
    EXPECT_EQ(services.localPromo, "http://127.0.0.1:8080/remote/localpromo.json");
    EXPECT_EQ(services.randomPromo, "http://127.0.0.1:8080/remote/randompromo.json");
    EXPECT_EQ(services.country, "http://127.0.0.1:8080/country");
    EXPECT_EQ(services.privacyPolicy, "http://127.0.0.1:8080/privacy.html");
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(ServiceConfigTest, TheDataFoldersFileNamesEachAddressOnItsOwn) {
    writeServicesFile(
        R"({"settings": "https://cdn.example/s.json", "country": "https://geo.example/",
                          "randomPromo": 5})");
    const eng::ServiceAddresses services = loadServiceAddresses("", folder);
    EXPECT_EQ(services.settings, "https://cdn.example/s.json");
    EXPECT_EQ(services.country, "https://geo.example/");
    EXPECT_TRUE(services.randomPromo.empty());
    EXPECT_TRUE(services.localPromo.empty());
    // The whole log is compared: the number 5 is reported, while the absent localPromo is not.
    EXPECT_EQ(log.lines(),
              std::vector<std::string>{"services.json.randomPromo is not a text; ignored"});
}

TEST_F(ServiceConfigTest, WithoutBaseOrUsableFileTheGamePlaysOfflineWithOneLine) {
    // The empty entry must come first: it stands for no file, and later entries leave theirs in
    // the folder.
    for (const char* file : {"", "{not json", R"({"settings": ""})"}) {
        log.clear();
        if (*file != '\0') {
            writeServicesFile(file);
        }
        EXPECT_FALSE(loadServiceAddresses("", folder).any()) << file;
        const std::vector<std::string> lines = log.lines();
        // Only the offline lines are counted, so a bad file may add lines of its own.
        const int offlineLines =
            static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
                return line.ends_with("playing offline");
            }));
        EXPECT_EQ(offlineLines, 1) << file;
    }
}

} // namespace
} // namespace app
