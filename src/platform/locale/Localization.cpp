/*
 * Keeps the game's texts in one fixed-size table per language and picks the language to speak.
 * Loading fills the tables from JSON files, indexed by identifier number; a lookup reads the
 * wanted table and falls back to the English one. Lookups also write, because they mark the gaps
 * they have logged. Choosing the language uses none of this state, only the stored setting and the
 * environment.
 */
#include "platform/locale/Localization.h"

#include "platform/log/EscapedText.h"
#include "platform/log/Log.h"
#include "platform/store/StoredSettings.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>

namespace eng {

namespace {

// load and languageNamed walk this list. A language added here also needs its own case in
// languageName and table, which take whatever is not Turkish for English.
constexpr std::array kLanguages{SupportedLanguages::English, SupportedLanguages::Turkish};

} // namespace

void Localization::load(const std::filesystem::path& folder) {
    for (SupportedLanguages language : kLanguages) {
        Table& loading = table(language);
        // Starting empty keeps a reload from mixing old texts with new ones, and lets gaps be
        // logged again.
        loading = Table{};
        loadTable(folder / (std::string(languageName(language)) + ".json"), loading);
    }
    // Set even when a file could not be read, so a caller that tests loaded() does not retry at
    // each lookup.
    loaded_ = true;
}

void Localization::loadTable(const std::filesystem::path& file, Table& loading) {
    std::ifstream in(file);
    const nlohmann::json words = nlohmann::json::parse(in, nullptr, false);
    // With exceptions turned off, damaged JSON parses to a discarded value, which is not an
    // object.
    if (!in.is_open() || !words.is_object()) {
        logWarning("Localization: cannot read the word file " + escapedForLog(file.string(), 200));
        return;
    }
    for (int index = 0; index < kWordCount; ++index) {
        const auto found = words.find(std::string(kWordKeys[index]));
        if (found != words.end() && found->is_string()) {
            loading.texts[index] = found->get<std::string>();
            loading.present[index] = true;
        }
    }
}

SupportedLanguages Localization::currentLanguage(const StoredSettings& settings) {
    if (const auto stored = languageNamed(settings.getString(kLanguageKey))) {
        return *stored;
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            // The first variable that is set decides, supported or not: LC_ALL=de_DE with
            // LANG=tr_TR gives English.
            return languageOfLocale(value).value_or(SupportedLanguages::English);
        }
    }
    return SupportedLanguages::English;
}

std::optional<SupportedLanguages> Localization::languageOfLocale(std::string_view locale) {
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@-"));
    if (code == "en") {
        return SupportedLanguages::English;
    }
    if (code == "tr") {
        return SupportedLanguages::Turkish;
    }
    return std::nullopt;
}

std::optional<SupportedLanguages> Localization::languageNamed(std::string_view name) {
    for (SupportedLanguages language : kLanguages) {
        if (name == languageName(language)) {
            return language;
        }
    }
    return std::nullopt;
}

std::string_view Localization::languageName(SupportedLanguages language) {
    return language == SupportedLanguages::Turkish ? "Turkish" : "English";
}

// The reference points into a table, so a later load changes the text behind it.
const std::string& Localization::text(WordIDs id, SupportedLanguages language) {
    const int index = static_cast<int>(id);
    if (index < 0 || index >= kWordCount) {
        static const std::string none;
        return none;
    }
    Table& wanted = table(language);
    if (wanted.present[index]) {
        return wanted.texts[index];
    }
    if (!wanted.missLogged[index]) {
        wanted.missLogged[index] = true;
        logLine("Localization: no " + std::string(languageName(language)) + " text for " +
                std::string(kWordKeys[index]) + ", using English");
    }
    return english_.texts[index];
}

Localization::Table& Localization::table(SupportedLanguages language) {
    return language == SupportedLanguages::Turkish ? turkish_ : english_;
}

} // namespace eng
