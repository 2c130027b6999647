/*
 * Works out the web addresses the program uses, either by adding fixed paths to one base or by
 * reading them from a JSON file in the data folder. A given base wins outright: the file is then
 * not opened, and the two sources are not mixed.
 */
#include "app/ServiceConfig.h"

#include "platform/json/JsonFields.h"
#include "platform/log/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace app {

eng::ServiceAddresses servicesUnder(std::string base) {
    // The paths below bring their own slash. "BASE//" is trimmed to "BASE", so the country address
    // is "BASE/country" and not "BASE///country".
    while (!base.empty() && base.back() == '/') {
        base.pop_back();
    }
    eng::ServiceAddresses services;
    services.settings = base + "/remote/settings.json";
    services.localPromo = base + "/remote/localpromo.json";
    services.randomPromo = base + "/remote/randompromo.json";
    services.country = base + "/country";
    services.privacyPolicy = base + "/privacy.html";
    services.adCards = base + "/ads/cards.txt";
    services.store = base + "/store.html";
    return services;
}

eng::ServiceAddresses loadServiceAddresses(const std::string& base,
                                           const std::filesystem::path& dataFolder) {
    if (!base.empty()) {
        return servicesUnder(base);
    }
    eng::ServiceAddresses services;
    const std::filesystem::path file = dataFolder / kServicesFileName;
    std::ifstream in(file);
    if (in) {
        std::stringstream text;
        text << in.rdbuf();
        if (const auto object = eng::JsonFields::parseObject(text.str(), file.string())) {
            const eng::JsonFields fields(*object, kServicesFileName);
            fields.read("settings", services.settings);
            fields.read("localPromo", services.localPromo);
            fields.read("randomPromo", services.randomPromo);
            fields.read("country", services.country);
            fields.read("privacyPolicy", services.privacyPolicy);
            fields.read("adCards", services.adCards);
            fields.read("store", services.store);
        }
    }
    // A missing file, one that does not parse and one without addresses all arrive here, and none
    // of them stops the program.
    if (!services.any()) {
        eng::logLine("Services: no addresses configured (--services BASE_URL or " + file.string() +
                     "); playing offline");
    }
    return services;
}

} // namespace app
