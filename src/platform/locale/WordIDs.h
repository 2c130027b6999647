#pragma once

#include <array>
#include <string_view>

namespace eng {

// The identifiers of the word table, each a key of the language files. The reminder-3
// identifiers begin with "Notify", the other reminders' with "Notifiy": the keys are these
// spellings exactly.
enum class WordIDs {
    UPDATE = 0,
    LATER = 1,
    NewUpdateAvailableYoucanhaveinnovationsbyupdatingthegameimmediately = 2,
    NotifiyTittleOne = 3,
    NotifiyDescOne = 4,
    NotifiyTittleTwo = 5,
    NotifiyDescTwo = 6,
    NotifyTittleThree = 7,
    NotifyDescThree = 8,
    NotifiyTittleFour = 9,
    NotifiyDescFour = 10,
    NotifiyTittleFive = 11,
    NotifiyDescFive = 12,
    NotifiyTittleSix = 13,
    NotifiyDescSix = 14,
    Thisidentifierwillbeusedtodeliverpersonalizedadstoyou = 15,
};

inline constexpr int kWordCount = 16;

// Each identifier's key in the language files, indexed by its number.
inline constexpr std::array<std::string_view, kWordCount> kWordKeys{
    "UPDATE",
    "LATER",
    "NewUpdateAvailableYoucanhaveinnovationsbyupdatingthegameimmediately",
    "NotifiyTittleOne",
    "NotifiyDescOne",
    "NotifiyTittleTwo",
    "NotifiyDescTwo",
    "NotifyTittleThree",
    "NotifyDescThree",
    "NotifiyTittleFour",
    "NotifiyDescFour",
    "NotifiyTittleFive",
    "NotifiyDescFive",
    "NotifiyTittleSix",
    "NotifiyDescSix",
    "Thisidentifierwillbeusedtodeliverpersonalizedadstoyou",
};

inline constexpr std::string_view wordKey(WordIDs id) {
    return kWordKeys[static_cast<int>(id)];
}

// The languages of the word table, numbered as the table numbers them.
enum class SupportedLanguages { English = 10, Turkish = 37 };

} // namespace eng
