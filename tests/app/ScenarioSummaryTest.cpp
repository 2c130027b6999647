/*
 * Runs every catalogued scenario headless under four time limits and searches the single line each
 * run prints for signs of figures nobody measured. The signs are a shared list of regular
 * expressions, each paired with the words a failure shows. The list is first tried on sample
 * summaries, so a pattern that has stopped matching is noticed before the runs rely on it. Each
 * run gets its own data folder, so no stored progress passes from one to the next.
 */
#include "app/HeadlessRunner.h"
#include "app/ProgramOptions.h"
#include "platform/log/Log.h"
#include "scenarios/ScenarioList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <unistd.h>

namespace app {
namespace {

// What an outcome line must not hold: a figure nobody measured, or a field left empty.
struct Flaw {
    const char* what;
    std::regex pattern;
};

const std::vector<Flaw>& flaws() {
    // Built once, on the first call, since compiling regular expressions is slow and the list is
    // searched after each run.
    static const std::vector<Flaw> list = {
        {"a -1 standing for 'unknown'", std::regex(R"((^|[^0-9.])-1([^0-9.]|$))")},
        {"not a number or infinite", std::regex(R"(\b(nan|inf)\b)", std::regex::icase)},
        {"an empty field", std::regex(R"(( |:|,|;)(,|;)|  |\(\)|''|: *$|, *$|; *$| at *$)")},
        {"a count out of nothing", std::regex(R"(\b0 of 0\b)")},
        {"units without a figure", std::regex(R"([A-Za-z:] (s|m|m/s)([ ,;)]|$))")},
    };
    return list;
}

// Every scenario stopped at several moments, from its first frame to well into the level, and
// played to its end: the one outcome line says where it was with figures it measured.
TEST(ScenarioSummaryTest, OutcomeLinesHoldNoMadeUpFiguresAndNoEmptyFields) {
    const auto root =
        std::filesystem::temp_directory_path() / ("cranesim-summaries-" + std::to_string(getpid()));
    const auto flawed = [](const std::string& summary) {
        return std::any_of(flaws().begin(), flaws().end(), [&](const Flaw& flaw) {
            return std::regex_search(summary, flaw.pattern);
        });
    };
    for (const char* bad :
         {"completed with -1 of 3 stars", "downloads failed at", "results panel:  items,  money",
          "hook at most m/s", "was at: ", "0 of 0 loads in the bay"}) {
        EXPECT_TRUE(flawed(bad)) << "the check misses: " << bad;
    }
    // Near misses that must pass: in "-1.5 m" the dot after -1 rules out the first pattern, and
    // the digit before " m" rules out the last.
    EXPECT_FALSE(flawed("3 of 3 items delivered, zone count 3, game time 162.2 s, hook at most "
                        "5.3 m/s; was at: lift Crate1 (rope -1.5 m)"));

    const eng::LogCapture quiet;
    for (std::string_view name : scenarioCatalog().names()) {
        for (float seconds : {0.01f, 1.f, 20.f, ProgramOptions{}.maxSeconds}) {
            SCOPED_TRACE(std::string(name) + " with at most " + std::to_string(seconds) + " s");
            ProgramOptions options;
            options.headless = true;
            options.scenario = std::string(name);
            options.maxSeconds = seconds;
            options.dataDir = root / options.scenario / std::to_string(seconds);
            std::filesystem::remove_all(options.dataDir);
            std::ostringstream out;
            runHeadless(options, scenarioCatalog(), out);
            const std::string text = out.str();
            // Fatal, because the code below takes the last character to be this one newline and
            // cuts it off.
            ASSERT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
            const std::string prefix = "scenario " + options.scenario + " ";
            EXPECT_EQ(text.rfind(prefix, 0), 0u) << text;
            const std::string line = text.substr(0, text.size() - 1);
            // Only the text after the first colon and space is searched, so the scenario's name
            // cannot trip a pattern.
            const std::string summary = line.substr(line.find(": ") + 2);
            EXPECT_FALSE(summary.empty()) << line;
            for (const Flaw& flaw : flaws()) {
                EXPECT_FALSE(std::regex_search(summary, flaw.pattern)) << flaw.what << ": " << line;
            }
        }
    }
    std::filesystem::remove_all(root);
}

} // namespace
} // namespace app
