#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// The country lookup service's reply for the caller's address. All members are texts; only
// the code, the name and the city are used.
struct Country {
    std::string country_name;
    std::string country_code; // two letters, upper case
    std::string city;
    std::string latitude;
    std::string longitude;
    std::string timezone;
    std::string ip;
    std::string postal;

    // The record the text holds, or nothing (logged) when it is not a JSON object.
    static std::optional<Country> FromJson(std::string_view text);
};

} // namespace game
