#pragma once

#include <string>

namespace eng {

// Where the game's online services live. The program sets them from its command line or its
// data folder; an empty address means the service is not configured, so its requests end at
// once as "other" and the game plays offline.
struct ServiceAddresses {
    std::string settings; // the remote settings document
    std::string localPromo; // the local promo document
    std::string randomPromo; // the random promo document
    std::string country; // the country lookup service
    std::string privacyPolicy; // the page the consent prompt's privacy button opens
    std::string adCards; // the house ads' card list
    std::string store; // the store page the update prompt opens

    bool any() const {
        return !settings.empty() || !localPromo.empty() || !randomPromo.empty() ||
               !country.empty() || !privacyPolicy.empty() || !adCards.empty() || !store.empty();
    }
};

} // namespace eng
