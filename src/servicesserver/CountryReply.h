#pragma once

#include <string>

namespace services {

// The country lookup reply for a country code: a JSON object with the code, the country's
// name, a city and the other members a lookup service sends (as texts).
std::string countryReply(const std::string& countryCode);

} // namespace services
