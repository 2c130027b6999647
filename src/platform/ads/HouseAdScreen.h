#pragma once

#include "platform/ads/AdTypes.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace eng::ads {

class Ad;
class HouseAdsBackend;

// What the house ads show on one engine's screen, for the window to draw: the loaded banner and
// the full-screen card that is up, each with the name of its picture in the engine's pictures
// and the address its click opens. The house backend fills it through the engine's dispatcher;
// the window reads it every frame, opens the links itself (through the application's safe
// opener) and hands the player's closes and banner clicks back to the backend, which raises
// the events on its own thread. Main thread only.
class HouseAdScreen {
  public:
    static constexpr const char* kBannerPicture = "house-ads/banner";
    static constexpr const char* kCardPicture = "house-ads/card";

    struct Banner {
        std::weak_ptr<Ad> ad;
        std::string link;
        AdSize size; // density-independent pixels; a width of -1 spans the screen
        int position = AdPosition::Top; // AdPosition code
    };
    struct Card {
        std::weak_ptr<Ad> ad;
        AdFormat format = AdFormat::Interstitial;
        std::string link;
        bool rewarded = false; // a rewarded kind: a countdown before the reward
        std::chrono::steady_clock::time_point rewardAt; // when the countdown ends
        bool closable = false; // the close control is offered
    };

    const std::optional<Banner>& banner() const { return banner_; }
    const std::optional<Card>& card() const { return card_; }
    // Whole seconds left of a rewarded card's countdown (0 once it ended or for other kinds).
    int countdownSeconds() const;

    // A player is there to close the cards; without one (a headless or scripted run) the
    // backend closes them by itself after their time.
    void setPlayerCloses(bool playerCloses);
    // The player closes the card (ignored while it is not closable) or clicks the banner; both
    // are ignored once the app let go of the ad.
    void close();
    void clickBanner();

  private:
    friend class HouseAdsBackend;

    std::weak_ptr<HouseAdsBackend> backend_;
    std::optional<Banner> banner_;
    std::optional<Card> card_;
    std::optional<bool> playerCloses_;
};

} // namespace eng::ads
