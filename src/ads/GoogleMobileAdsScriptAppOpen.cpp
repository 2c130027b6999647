// The app-open operations of the ad controller.
#include "ads/ControllerLifeline.h"
#include "ads/GoogleMobileAdsScript.h"

#include "platform/ads/Ad.h"
#include "platform/ads/MobileAds.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"

namespace game {

using eng::ads::Ad;
using eng::ads::AdEvent;
using eng::ads::AdEventArgs;
using eng::ads::AdOrientation;
using eng::ads::MobileAds;

namespace {

// Any value without a case of its own, not just landscape right, ends up as LandscapeRight.
AdOrientation adOrientationFor(eng::ScreenOrientation orientation) {
    switch (orientation) {
    case eng::ScreenOrientation::Portrait:
        return AdOrientation::Portrait;
    case eng::ScreenOrientation::PortraitUpsideDown:
        return AdOrientation::PortraitUpsideDown;
    case eng::ScreenOrientation::LandscapeLeft:
        return AdOrientation::LandscapeLeft;
    default:
        return AdOrientation::LandscapeRight;
    }
}

} // namespace

void GoogleMobileAdsScript::RequestAndLoadAppOpenAd() {
    MobileAds::loadAppOpen(AndroidAppOpenId, adOrientationFor(engine().screen().orientation),
                           CreateAdRequest(),
                           [lifeline = lifeline_](std::shared_ptr<Ad> ad, const std::string&) {
                               // A failed load leaves the slot as it was, so an ad loaded earlier
                               // can still be shown.
                               if (!ad) {
                                   return; // no retry
                               }
                               lifeline->with([&](GoogleMobileAdsScript& controller) {
                                   controller.appOpenAd.set(ad);
                               });
                           });
}

// Shows the loaded app-open ad, or does nothing if a switch is off, one is already showing or the
// slot is empty. The showing flag follows the SDK's events, not this call: Opened sets it, Closed
// and FailedToShow clear it.
void GoogleMobileAdsScript::ShowAppOpenAd() {
    if (!AppOpenActive || !AdmobActive) {
        return;
    }
    if (isShowingAppOpenAd) {
        return;
    }
    const std::shared_ptr<Ad> ad = appOpenAd.get();
    if (!ad) {
        return;
    }
    // Wraps a reaction so that it runs at once on the raising thread, but only while the
    // controller lives. The reactions touch just the atomic flag and the dispatcher; the rest is
    // posted to the main thread.
    auto handler = [lifeline = lifeline_](auto atOnce) {
        return [lifeline, atOnce](const AdEventArgs& args) {
            lifeline->with([&](GoogleMobileAdsScript& controller) { atOnce(controller, args); });
        };
    };
    // Takes the line by value and moves it into the posted action, because text built from the
    // event's arguments must outlive the handler.
    auto logLater = [](GoogleMobileAdsScript& controller, std::string line) {
        controller.dispatcher_->post([line = std::move(line)] { eng::logLine(line); });
    };
    // Queues the clean-up of a finished ad. Only the pointer to the line is kept, so it must be a
    // string literal; null means nothing is logged.
    auto discardLater = [](GoogleMobileAdsScript& controller, const char* line) {
        controller.dispatcher_->post([lifeline = controller.lifeline_, line] {
            if (line != nullptr) {
                eng::logLine(line);
            }
            if (GoogleMobileAdsScript* owner = lifeline->mainThreadTarget()) {
                // take() empties the slot, so a second clean-up finds nothing and the ad is not
                // destroyed twice.
                if (const std::shared_ptr<Ad> current = owner->appOpenAd.take()) {
                    current->destroy();
                }
            }
        });
    };
    ad->on(AdEvent::Closed,
           handler([discardLater](GoogleMobileAdsScript& controller, const AdEventArgs&) {
               controller.isShowingAppOpenAd = false;
               discardLater(controller, "AppOpenAd dismissed.");
           }));
    ad->on(AdEvent::FailedToShow,
           handler([discardLater](GoogleMobileAdsScript& controller, const AdEventArgs&) {
               // The flag is cleared here too; left set, it would block every later app-open ad.
               controller.isShowingAppOpenAd = false;
               discardLater(controller, nullptr);
           }));
    ad->on(AdEvent::Opened,
           handler([logLater](GoogleMobileAdsScript& controller, const AdEventArgs&) {
               controller.isShowingAppOpenAd = true;
               logLater(controller, "AppOpenAd presented.");
           }));
    ad->on(AdEvent::Impression,
           handler([logLater](GoogleMobileAdsScript& controller, const AdEventArgs&) {
               logLater(controller, "AppOpenAd recorded an impression.");
           }));
    ad->on(AdEvent::Paid,
           handler([logLater](GoogleMobileAdsScript& controller, const AdEventArgs& args) {
               logLater(controller,
                        "AppOpenAd received a paid event. (currency: " + args.value.currencyCode +
                            ", value: " + std::to_string(args.value.value));
           }));
    // Comes last, so that no event of this showing is raised before its handler is attached.
    ad->show();
}

// The count must be exceeded, not just reached: with the default of 5, a stored session of 5 shows
// nothing and 6 goes on to ShowAppOpenAd.
void GoogleMobileAdsScript::ShowAppOpenStartGame() {
    if (AppOpenActive && AdmobActive && AppOpenShowStartGame &&
        session > AppOpenSessionCountForStartGame) {
        eng::logLine(std::to_string(session) + "  " +
                     std::to_string(AppOpenSessionCountForStartGame));
        ShowAppOpenAd();
    }
}

void GoogleMobileAdsScript::onApplicationPause(bool paused) {
    // Acts only on the return to the front. The master switch is not tested here because
    // ShowAppOpenAd tests it.
    if (!paused && AppOpenActive && AppOpenShowPauseGame) {
        ShowAppOpenAd();
    }
}

} // namespace game
