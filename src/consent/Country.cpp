/*
 * Converts the lookup reply in two steps: the text must first parse as a JSON object, then each
 * member is read from the key spelled like it.
 */
#include "consent/Country.h"

#include "platform/json/JsonFields.h"

#include <nlohmann/json.hpp>

namespace game {

std::optional<Country> Country::FromJson(std::string_view text) {
    const std::optional<nlohmann::json> object =
        eng::JsonFields::parseObject(text, "country lookup reply");
    if (!object) {
        return std::nullopt;
    }
    const eng::JsonFields fields(*object, "country");
    // All eight texts start empty and are filled in place by the reads.
    Country country;
    fields.read("country_name", country.country_name);
    fields.read("country_code", country.country_code);
    fields.read("city", country.city);
    fields.read("latitude", country.latitude);
    fields.read("longitude", country.longitude);
    fields.read("timezone", country.timezone);
    fields.read("ip", country.ip);
    fields.read("postal", country.postal);
    return country;
}

} // namespace game
