/*
 * Checks how a text is found for a language and how the language is chosen. Most tests write small
 * word files to a temporary folder or change the stored setting and the locale variables; the last
 * one reads the engine's own table. The log inherited from SceneFixture shows which fallbacks were
 * reported.
 */
#include "platform/locale/Localization.h"
#include "platform/locale/Words.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace eng::test {
namespace {

// The folder member is initialised before the constructor body runs, so the body can empty and
// create it although it is declared last.
class Words : public SceneFixture, public ::testing::Test {
  public:
    Words() {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    ~Words() override { std::filesystem::remove_all(folder); }
    // The temporary stream closes at the end of the statement, so the file is complete before load
    // reads it.
    void write(const char* name, const std::string& json) { std::ofstream(folder / name) << json; }
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("cranesim-words-" + std::to_string(::getpid()));
};

// A locale variable set for one test, the earlier value put back afterwards.
class LocaleVariable {
  public:
    // A null value unsets the variable. The old value is copied because changing the environment
    // can invalidate the pointer from getenv; name is kept as a pointer and must outlive the
    // object.
    LocaleVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        value != nullptr ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // An empty old_ stands for a variable that was not set before.
    ~LocaleVariable() { old_.empty() ? ::unsetenv(name_) : ::setenv(name_, old_.c_str(), 1); }

  private:
    const char* name_;
    std::string old_;
};

TEST_F(Words, MissingTextFallsBackToEnglishAndLogsOnce) {
    write("English.json", R"({"UPDATE": "UPDATE", "LATER": "LATER"})");
    // LATER holds a number, not a string, and so counts as missing.
    write("Turkish.json", R"({"UPDATE": "GÜNCELLE", "LATER": 5})");
    Localization table;
    table.load(folder);
    EXPECT_EQ(table.text(WordIDs::UPDATE, SupportedLanguages::Turkish), "GÜNCELLE");
    EXPECT_EQ(table.text(WordIDs::LATER, SupportedLanguages::Turkish), "LATER");
    // Asked twice on purpose: the count below must still be one.
    EXPECT_EQ(table.text(WordIDs::LATER, SupportedLanguages::Turkish), "LATER");
    EXPECT_EQ(log.count("Localization: no Turkish text for LATER, using English"), 1);
    // English is the last resort, so a text missing there comes back empty.
    EXPECT_EQ(table.text(WordIDs::NotifyTittleThree, SupportedLanguages::English), "");
}

TEST_F(Words, DamagedFileIsLoggedAndLeavesEnglish) {
    write("English.json", R"({"UPDATE": "UPDATE"})");
    write("Turkish.json", "{not json");
    Localization table;
    table.load(folder);
    EXPECT_EQ(table.text(WordIDs::UPDATE, SupportedLanguages::Turkish), "UPDATE");
    EXPECT_TRUE(log.contains("Localization: cannot read the word file " +
                             (folder / "Turkish.json").string()));
}

TEST_F(Words, LanguageFromSettingThenLocaleThenEnglish) {
    // These two take precedence over LANG by the POSIX rules; unset, they keep the machine's own
    // locale from deciding the result.
    LocaleVariable all("LC_ALL", nullptr);
    LocaleVariable messages("LC_MESSAGES", nullptr);
    {
        LocaleVariable lang("LANG", "tr_TR.UTF-8");
        EXPECT_EQ(Localization::currentLanguage(engine.settings()), SupportedLanguages::Turkish);
        engine.settings().setString(Localization::kLanguageKey, "English");
        EXPECT_EQ(Localization::currentLanguage(engine.settings()), SupportedLanguages::English);
        // A stored name that matches no language counts as no setting, so the locale decides
        // again.
        engine.settings().setString(Localization::kLanguageKey, "Klingon");
        EXPECT_EQ(Localization::currentLanguage(engine.settings()), SupportedLanguages::Turkish);
    }
    // Klingon is still stored and German is not offered, so both earlier steps fail and English
    // remains.
    LocaleVariable lang("LANG", "de_DE.UTF-8");
    EXPECT_EQ(Localization::currentLanguage(engine.settings()), SupportedLanguages::English);
}

TEST_F(Words, ShippedFilesHaveEveryTextInBothLanguages) {
    engine.settings().setString(Localization::kLanguageKey, "Turkish");
    Localization& table = localization(engine);
    for (int index = 0; index < kWordCount; ++index) {
        const auto id = static_cast<WordIDs>(index);
        EXPECT_FALSE(table.text(id, SupportedLanguages::English).empty()) << kWordKeys[index];
        // The English fallback would make both texts equal, so this catches a missing translation.
        // A word spelled alike in both languages would fail here too.
        EXPECT_NE(table.text(id, SupportedLanguages::Turkish),
                  table.text(id, SupportedLanguages::English))
            << kWordKeys[index];
    }
    EXPECT_EQ(word(engine, WordIDs::UPDATE), "GÜNCELLE");
    EXPECT_TRUE(log.lines().empty());
}

} // namespace
} // namespace eng::test
