#pragma once

#include <string>

namespace game {

// The remote settings of one region, as the settings document carries them. Every member is
// mirrored by the remote settings manager's field of the same name; absent members stay empty.
struct MRM_Values {
    bool AdmobActive = false;
    std::string AdmobAppId;
    std::string AdmobBanner;
    bool AdmobBannerActive = false;
    std::string AdmobBannerPosition;
    std::string AdmobBannerSize;
    std::string AdmobGecis;
    bool AdmobGecisActive = false;
    std::string AdmobReward;
    bool AdmobRewardActive = false;
    std::string AdmobRewardGecis;
    bool AdmobRewardGecisActive = false;
    std::string AdmobNative;
    bool AdmobNativeActive = false;
    std::string AdmobAppOpen;
    bool AdmobAppOpenActive = false;
    bool AppOpenShowPauseGame = false;
    bool AppOpenShowStartGame = false;
    int AppOpenSessionCountForStartGame = 0;
    int AdmobShowFirstSecond = 0;
    int AdmobShowBetweenAds = 0; // seconds the reward countdown starts from
    bool inAppReviewActive = false;
    int inAppReviewSession = 0;
    bool Update = false;
    bool ForceUpdate = false;
    std::string Version; // a decimal number written as text, "1.5"
    bool GlobalPromoActive = false;
    std::string GlobalPromoURL;
    bool RandomPromoActive = false;
    bool ActiveThirdPartySDK = false;
    bool DONTCHANCE = false; // gate of every save; never stored itself
};

} // namespace game
