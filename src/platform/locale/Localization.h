#pragma once

#include "platform/locale/WordIDs.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class StoredSettings;

// The word table: for each supported language a file "<Language>.json" in one folder, an
// object from identifier key to text. A text missing in a language falls back to English, and
// the first lookup of each missing text logs it. Main thread only.
class Localization {
  public:
    // The stored setting that chooses the language: "English" or "Turkish".
    static constexpr const char* kLanguageKey = "Language";

    // Reads the folder's language files; a missing or damaged file is logged and leaves that
    // language empty.
    void load(const std::filesystem::path& folder);
    bool loaded() const { return loaded_; }

    // The language the game speaks: the stored setting when it names a supported language,
    // else the environment's locale (LC_ALL, LC_MESSAGES, LANG: the first one set), else
    // English.
    static SupportedLanguages currentLanguage(const StoredSettings& settings);
    // The language a locale text such as "tr_TR.UTF-8" names, if supported.
    static std::optional<SupportedLanguages> languageOfLocale(std::string_view locale);
    static std::optional<SupportedLanguages> languageNamed(std::string_view name);
    static std::string_view languageName(SupportedLanguages language);

    // The text of `id` in `language`, or in English when that language lacks it; empty when
    // neither has it.
    const std::string& text(WordIDs id, SupportedLanguages language);

  private:
    struct Table {
        std::array<std::string, kWordCount> texts;
        std::array<bool, kWordCount> present{};
        std::array<bool, kWordCount> missLogged{};
    };
    Table& table(SupportedLanguages language);
    void loadTable(const std::filesystem::path& file, Table& table);

    Table english_;
    Table turkish_;
    bool loaded_ = false;
};

} // namespace eng
