/*
 * Lists, grouped by type, the settings shared by MRM_Values, MainRemoteManager and the stored
 * settings. Each row holds one name as text and as two member pointers, and the MirroredEntry
 * templates walk the rows to read, copy, store and load. A row has a single value type for both
 * pointers, so the compiler rejects a pair whose types differ. It can't tell whether the key and
 * the two pointers name the same setting, so two swapped booleans would still compile.
 */
#include "remote/MirroredValues.h"

namespace game {

// With AdmobActive true in the record, ApplyMirrored sets the manager field, StoreMirrored writes
// 1 under "AdmobActive" and LoadMirrored turns that 1 back into true. Loading with no such key
// sets the field to false, whatever it held before.
const MirroredTable<MRM_Values, bool, 15> MirroredValues::booleans{{
    {"AdmobActive", &MRM_Values::AdmobActive, &MainRemoteManager::AdmobActive},
    {"AdmobBannerActive", &MRM_Values::AdmobBannerActive, &MainRemoteManager::AdmobBannerActive},
    {"AdmobGecisActive", &MRM_Values::AdmobGecisActive, &MainRemoteManager::AdmobGecisActive},
    {"AdmobRewardActive", &MRM_Values::AdmobRewardActive, &MainRemoteManager::AdmobRewardActive},
    {"AdmobRewardGecisActive", &MRM_Values::AdmobRewardGecisActive,
     &MainRemoteManager::AdmobRewardGecisActive},
    {"AdmobNativeActive", &MRM_Values::AdmobNativeActive, &MainRemoteManager::AdmobNativeActive},
    {"AdmobAppOpenActive", &MRM_Values::AdmobAppOpenActive, &MainRemoteManager::AdmobAppOpenActive},
    {"AppOpenShowPauseGame", &MRM_Values::AppOpenShowPauseGame,
     &MainRemoteManager::AppOpenShowPauseGame},
    {"AppOpenShowStartGame", &MRM_Values::AppOpenShowStartGame,
     &MainRemoteManager::AppOpenShowStartGame},
    {"inAppReviewActive", &MRM_Values::inAppReviewActive, &MainRemoteManager::inAppReviewActive},
    {"Update", &MRM_Values::Update, &MainRemoteManager::Update},
    {"ForceUpdate", &MRM_Values::ForceUpdate, &MainRemoteManager::ForceUpdate},
    {"GlobalPromoActive", &MRM_Values::GlobalPromoActive, &MainRemoteManager::GlobalPromoActive},
    {"RandomPromoActive", &MRM_Values::RandomPromoActive, &MainRemoteManager::RandomPromoActive},
    {"ActiveThirdPartySDK", &MRM_Values::ActiveThirdPartySDK,
     &MainRemoteManager::ActiveThirdPartySDK},
}};

// Unlike the booleans, a text whose key is absent keeps the value the manager field had before
// loading. Version stays text here; UpdateManager turns it into a number when it compares.
const MirroredTable<MRM_Values, std::string, 11> MirroredValues::texts{{
    {"AdmobAppId", &MRM_Values::AdmobAppId, &MainRemoteManager::AdmobAppId},
    {"AdmobBanner", &MRM_Values::AdmobBanner, &MainRemoteManager::AdmobBanner},
    {"AdmobBannerPosition", &MRM_Values::AdmobBannerPosition,
     &MainRemoteManager::AdmobBannerPosition},
    {"AdmobBannerSize", &MRM_Values::AdmobBannerSize, &MainRemoteManager::AdmobBannerSize},
    {"AdmobGecis", &MRM_Values::AdmobGecis, &MainRemoteManager::AdmobGecis},
    {"AdmobReward", &MRM_Values::AdmobReward, &MainRemoteManager::AdmobReward},
    {"AdmobRewardGecis", &MRM_Values::AdmobRewardGecis, &MainRemoteManager::AdmobRewardGecis},
    {"AdmobNative", &MRM_Values::AdmobNative, &MainRemoteManager::AdmobNative},
    {"AdmobAppOpen", &MRM_Values::AdmobAppOpen, &MainRemoteManager::AdmobAppOpen},
    {"Version", &MRM_Values::Version, &MainRemoteManager::Version},
    {"GlobalPromoURL", &MRM_Values::GlobalPromoURL, &MainRemoteManager::GlobalPromoURL},
}};

// LoadValue takes the field by non-const reference and so converts nothing: a table of another
// value type needs its own overload there.
const MirroredTable<MRM_Values, int, 4> MirroredValues::integers{{
    {"AppOpenSessionCountForStartGame", &MRM_Values::AppOpenSessionCountForStartGame,
     &MainRemoteManager::AppOpenSessionCountForStartGame},
    {"AdmobShowFirstSecond", &MRM_Values::AdmobShowFirstSecond,
     &MainRemoteManager::AdmobShowFirstSecond},
    {"AdmobShowBetweenAds", &MRM_Values::AdmobShowBetweenAds,
     &MainRemoteManager::AdmobShowBetweenAds},
    {"inAppReviewSession", &MRM_Values::inAppReviewSession, &MainRemoteManager::inAppReviewSession},
}};

} // namespace game
