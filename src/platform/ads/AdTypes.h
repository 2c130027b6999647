#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace eng::ads {

// The kinds of ad the SDK serves.
enum class AdFormat { Banner, Interstitial, Rewarded, RewardedInterstitial, AppOpen };

// Size of a banner in density-independent pixels; a width of -1 spans the screen.
struct AdSize {
    int width = 320;
    int height = 50;

    static constexpr AdSize Banner() { return {320, 50}; }
    static constexpr AdSize SmartBanner() { return {-1, 50}; }
    static constexpr AdSize MediumRectangle() { return {300, 250}; }
    friend bool operator==(const AdSize&, const AdSize&) = default;
};

// Banner position codes.
enum AdPosition { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5 };

// Orientation an app-open ad is laid out for.
enum class AdOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// What the app sends with each ad load.
struct AdRequest {
    std::vector<std::string> keywords;
    std::map<std::string, std::string> extras;
};

enum class TagForChildDirectedTreatment { Unspecified, True, False };

// Applies to every later request.
struct RequestConfiguration {
    TagForChildDirectedTreatment tagForChildDirectedTreatment =
        TagForChildDirectedTreatment::Unspecified;
    std::vector<std::string> testDeviceIds;
};

// The simulator's entry in a test-device list.
inline constexpr const char* kSimulatorTestDevice = "SIMULATOR";

enum class AdapterState { NotReady = 0, Ready = 1 };

struct AdapterStatus {
    AdapterState state = AdapterState::NotReady;
    std::string description;
};

// Adapter name to status, walked in name order.
using InitializationStatus = std::map<std::string, AdapterStatus>;

// Money an ad earned: a currency code and a value in the SDK's micro units.
struct AdValue {
    std::string currencyCode;
    std::int64_t value = 0;
};

struct Reward {
    std::string type;
    double amount = 0.0;
};

} // namespace eng::ads
