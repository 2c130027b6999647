#pragma once

#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng {
class GameObject;
class Text;
} // namespace eng

namespace game {

struct MRM_Values;
struct MirroredValues;

// The one component that lives for the whole run and holds the remote-controlled values: ad
// switches and ad unit identifiers, the update offer, promo settings and the frame-rate choice.
// It sits in the first scene and survives every later load (a second copy destroys itself),
// counts launches in "Session", downloads the settings document for the player's region, falls
// back to the stored values when a download fails and retries 62 s later, stores what it
// fetched when the document's DONTCHANCE allows it, hands over to the promo downloads, and
// creates the ad controller from its template 7 s after start. All waits run on game time.
class MainRemoteManager : public eng::Component {
  public:
    // A fixed underlying type: a scene may hold any number in these (fps outside the choices
    // gives 60 frames per second).
    enum FPS : int { Fps30 = 0, Fps60 = 1, Fps120 = 2 };
    enum Orientation : int {
        Top = 0,
        Bottom = 1,
        TopLeft = 2,
        TopRight = 3,
        BottomLeft = 4,
        BottomRight = 5
    };
    enum BANNERSIZE : int { BANNER = 0, SMART_BANNER = 1, FULL_BANNER = 2 };

    static inline eng::Ref<MainRemoteManager> MRM; // the running manager

    FPS fps = Fps60;
    std::string jsonUrl; // the settings document
    std::string LocalPromojsonUrl; // the local promo document; the promo chain may replace it
    std::string RandomPromojsonUrl; // the random promo document

    // The ad values of the settings document, one field per member (scene defaults until a
    // document is applied or the stored values are loaded).
    bool AdmobActive = false;
    std::string AdmobAppId;
    std::string AdmobBanner;
    bool AdmobBannerActive = false;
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
    int AdmobShowBetweenAds = 0; // seconds

    Orientation BannerPosition = Bottom; // handed to the ad controller
    BANNERSIZE bannersize = BANNER; // handed to the ad controller
    eng::Ref<eng::Text> RewardCountDown; // shows the reward countdown, "mm:ss"

    bool inAppReviewActive = false;
    int inAppReviewSession = 0;
    bool Update = false;
    bool ForceUpdate = false;
    std::string Version;
    bool GlobalPromoActive = false;
    std::string GlobalPromoURL;
    bool RandomPromoActive = false;
    bool ActiveThirdPartySDK = false;

    bool GameRemoteSettigsLoaded = false; // the last settings download was applied
    bool LocalPromoSettigsLoaded = false; // a local promo document was applied this run
    bool RandomPromoSettigsLoaded = false; // the last random promo download was applied
    bool SettingsSaved = false; // stored "SavedGameRemote" is 1
    bool LocalPromoSaved = false; // stored "LocalPromoSaved" is 1
    bool RandomPromoSaved = false; // stored "RandomPromoSaved" is 1
    bool DONTCHANCE = false; // gate of every save
    int CountDownforTryAgainGameSettings = 0; // seconds before the next settings download
    int CountDownfoRewardBetween = 0; // seconds left on the reward countdown

    // The applied local promo slots and random promo entries.
    bool AdsOneAvctive = false;
    std::string AdsOneImage;
    std::string AdsOneURL;
    bool AdsTwoAvctive = false;
    std::string AdsTwoImage;
    std::string AdsTwoURL;
    bool AdsThreeAvctive = false;
    std::string AdsThreeImage;
    std::string AdsThreeURL;
    bool AdsFourAvctive = false;
    std::string AdsFourImage;
    std::string AdsFourURL;
    bool AdsBannerAvctive = false;
    std::string AdsBannerImage;
    std::string AdsBannerURL;
    std::vector<std::string> Randomimage;
    std::vector<std::string> Randomurl;
    int promoOne = 0;
    int promoTwo = 0;
    int promoThree = 0;
    int promoFour = 0;

    eng::Prefab GoogleAdsPrefab; // template of the ad controller object
    eng::Ref<eng::GameObject> SplashPortatit;
    eng::Ref<eng::GameObject> SplashLandScape;
    static inline eng::Ref<eng::GameObject> MrmGabeobjectCheck; // the surviving manager object
    eng::Ref<eng::GameObject> CheckGameObjects;
    std::vector<int> uniqueNumbers;
    std::vector<int> finishedNumbers;

    // Runs before the components of its scene that use it (the consent component).
    int executionOrder() const override { return -100; }

    void onCreate() override;
    void onFirstRun() override;
    void onPhysicsStep() override;

    // Restarts the reward countdown from AdmobShowBetweenAds.
    void ResetCountDownRewardAds();
    // Creates the ad controller from GoogleAdsPrefab (7 s after start).
    void StartGoogleAds();
    // Stores the applied settings and runs the promo chain; nothing when DONTCHANCE is false.
    void SaveGameRemoteSettigs();
    // Reads the stored settings back into the fields, then runs the promo chain.
    void LoadGameRemoteSettings();
    // "{0:00}:{1:00}": whole minutes and the seconds left over, so 89 shows as "01:29".
    static std::string FormatCountdown(float seconds);

    // The promo draw: four distinct indices of Randomimage into promoOne ... promoFour, drawn
    // anew from all entries; with fewer than four entries the picks keep their values.
    void RandomList();
    // Stores the four picked entries' pictures and links, then "RandomPromoSaved" 1. A pick
    // that names no entry stores nothing (logged).
    void SaveRandomPromo();
    // After a failed random promo download: appends the four stored picks behind whatever
    // entries the lists hold (unless they hold exactly four) with the picks set to 0 ... 3,
    // then refreshes the last promo button that started, when CheckGameObjects is set.
    void LoadRandomPromo();
    // Stores the applied local promo slots, then "LocalPromoSaved" 1; nothing when DONTCHANCE
    // is false.
    void SaveLocalPromo();
    // Reads the stored local promo slots back (an absent switch reads as off).
    void LoadLocalPromo();
    // Whether `pick` indexes an entry of both random promo lists.
    bool HoldsRandomEntry(int pick) const;

  private:
    friend struct MirroredValues;

    eng::Routine getData();
    eng::Routine CountDownForCheckGameSetting();
    eng::Routine CountdownRewardAds();
    void ApplyGameRemoteSettings(std::string_view text);
    void DisplayTime(float seconds);
    void RunPromoChain();
    // The promo downloads, 0.5 s after the promo chain starts them.
    eng::Routine LocalPromo();
    eng::Routine RandomPromo();
    void ApplyLocalPromo(std::string_view text);
    void ApplyRandomPromo(std::string_view text);

    std::string AdmobBannerPosition; // stored only; the banner position is BannerPosition
    std::string AdmobBannerSize; // stored only; the banner size is bannersize
};

} // namespace game
