/*
 * Makes the lookup reply for a country code as JSON text. It starts from placeholder values that
 * suit any code, then replaces the name, city and time zone if the code is in a small table.
 */
#include "servicesserver/CountryReply.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string_view>

namespace services {

namespace {

struct Place {
    std::string_view code;
    std::string_view name;
    std::string_view city;
    std::string_view timezone;
};

// The size must follow the rows: too many rows do not compile, and too few leave blank entries at
// the end.
constexpr std::array<Place, 9> kPlaces{{
    {"US", "United States", "New York", "America/New_York"},
    {"TR", "Turkey", "Istanbul", "Europe/Istanbul"},
    {"DE", "Germany", "Berlin", "Europe/Berlin"},
    {"FR", "France", "Paris", "Europe/Paris"},
    {"IT", "Italy", "Rome", "Europe/Rome"},
    {"GB", "United Kingdom", "London", "Europe/London"},
    {"HR", "Croatia", "Zagreb", "Europe/Zagreb"},
    {"CZ", "Czechia", "Prague", "Europe/Prague"},
    {"CH", "Switzerland", "Bern", "Europe/Zurich"},
}};

} // namespace

std::string countryReply(const std::string& countryCode) {
    nlohmann::json reply{{"ip", "192.0.2.10"},
                         {"country_code", countryCode},
                         {"country_name", "Country " + countryCode},
                         {"city", "Capital"},
                         {"latitude", "0.0"},
                         {"longitude", "0.0"},
                         {"timezone", "UTC"},
                         {"postal", "00000"}};
    // The match is exact and case matters. "TR" gives Turkey, Istanbul and Europe/Istanbul, while
    // "tr" keeps "Country tr", "Capital" and "UTC".
    for (const Place& place : kPlaces) {
        if (place.code == countryCode) {
            reply["country_name"] = place.name;
            reply["city"] = place.city;
            reply["timezone"] = place.timezone;
        }
    }
    return reply.dump();
}

} // namespace services
