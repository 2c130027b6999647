#pragma once

#include "platform/web/ServiceAddresses.h"

#include <filesystem>
#include <string>

namespace app {

// The name of the services file in the data folder: a JSON object with the texts "settings",
// "localPromo", "randomPromo", "country" and "privacyPolicy", each a full address.
inline constexpr const char* kServicesFileName = "services.json";

// The addresses under one base: BASE/remote/settings.json, BASE/remote/localpromo.json,
// BASE/remote/randompromo.json, BASE/country and BASE/privacy.html.
eng::ServiceAddresses servicesUnder(std::string base);

// The addresses the program plays with: under `base` when it is given (--services), else those
// of the data folder's services file, else none. Logs one line when none are configured, or
// when the file cannot be used.
eng::ServiceAddresses loadServiceAddresses(const std::string& base,
                                           const std::filesystem::path& dataFolder);

} // namespace app
