/*
 * Takes a promo button from its delayed first request to a shown picture or a hidden button.
 * StartCallRequest chooses between a random entry and the local values and hands image and link to
 * Download, which keeps the link and starts DownloadImage. A good picture goes to ShowPicture; a
 * failure hides the button and may start the countdown, which calls StartCallRequest again, so a
 * retry reads the manager's current values. The two routine names let a newer download or
 * countdown stop the older one.
 */
#include "remote/PromoAdsController.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Image.h"
#include "remote/MainRemoteManager.h"

#include <array>

namespace game {

namespace {

using Manager = MainRemoteManager;

constexpr const char* kDownload = "DownloadImage";
constexpr const char* kCountdown = "CountDownForCheckGameSetting";

// What a slot shows: its delay before the first request, its local promo values and its
// random pick (none for the banner, which hides while random promo is in use).
struct Slot {
    float delay;
    bool Manager::*active;
    std::string Manager::*image;
    std::string Manager::*link;
    // Points at the manager's index into Randomimage and Randomurl; null marks a slot without a
    // random pick.
    int Manager::*pick;
};

// Indexed by the SelectPromo number, so the rows must keep the enum's order: One first,
// BannerPromo last. The delays stagger the requests, with the banner at 1 s and the others from 2
// s to 3.5 s.
constexpr std::array<Slot, 5> kSlots{{
    {2.f, &Manager::AdsOneAvctive, &Manager::AdsOneImage, &Manager::AdsOneURL, &Manager::promoOne},
    {2.5f, &Manager::AdsTwoAvctive, &Manager::AdsTwoImage, &Manager::AdsTwoURL, &Manager::promoTwo},
    {3.f, &Manager::AdsThreeAvctive, &Manager::AdsThreeImage, &Manager::AdsThreeURL,
     &Manager::promoThree},
    {3.5f, &Manager::AdsFourAvctive, &Manager::AdsFourImage, &Manager::AdsFourURL,
     &Manager::promoFour},
    {1.f, &Manager::AdsBannerAvctive, &Manager::AdsBannerImage, &Manager::AdsBannerURL, nullptr},
}};

const Slot* slotOf(PromoAdsController::SelectPromo slot) {
    const int index = static_cast<int>(slot);
    // The enum has an int base and can hold a number outside its names, so 7 or -1 gives null here
    // instead of reading past the table.
    return index >= 0 && index < static_cast<int>(kSlots.size())
               ? &kSlots[static_cast<std::size_t>(index)]
               : nullptr;
}

} // namespace

float PromoAdsController::StartDelay(SelectPromo slot) {
    const Slot* found = slotOf(slot);
    // Every real delay is positive, which leaves the negative value free to mean "no slot" for
    // onFirstRun.
    return found != nullptr ? found->delay : -1.f;
}

void PromoAdsController::onFirstRun() {
    PAC = this;
    TryAgainCount = 0;
    if (MainRemoteManager::MRM.get() == nullptr) {
        return;
    }
    const float delay = StartDelay(selectPromo);
    if (delay < 0.f) {
        eng::logWarning("Promo button " + object().name() + ": slot " +
                        std::to_string(static_cast<int>(selectPromo)) + " is not a promo slot");
        return;
    }
    invoke("StartCallRequest", delay, [this] { StartCallRequest(); });
}

void PromoAdsController::StartCallRequest() {
    MainRemoteManager* manager = MainRemoteManager::MRM.get();
    const Slot* slot = slotOf(selectPromo);
    if (manager == nullptr || slot == nullptr) {
        return;
    }
    // The random branch needs at least four images; with three, even a switched-on random promo
    // falls through to the local values.
    if (manager->RandomPromoActive && manager->Randomimage.size() >= 4) {
        if (slot->pick == nullptr) {
            SetVisible(false);
        } else {
            const int pick = manager->*slot->pick;
            // Checked before indexing; a pick without an entry leaves the button as it was and
            // skips the save below.
            if (!manager->HoldsRandomEntry(pick)) {
                eng::logWarning("Promo button " + object().name() + ": pick " +
                                std::to_string(pick) + " names no random promo entry");
                return;
            }
            const auto entry = static_cast<std::size_t>(pick);
            Download(manager->Randomimage[entry], manager->Randomurl[entry]);
        }
        manager->SaveRandomPromo();
        return;
    }
    if (manager->*slot->active) {
        Download(manager->*slot->image, manager->*slot->link);
    } else {
        SetVisible(false);
    }
}

void PromoAdsController::Download(const std::string& image, const std::string& link) {
    OpenUrl = link;
    // A newer request replaces one still in flight, so the picture shown matches the link.
    stopRoutine(kDownload);
    // The routine is started under the name stopped above, which is how the next request finds it.
    startRoutine(DownloadImage(image), kDownload);
}

// The url is taken by value so that the coroutine frame owns it and doesn't depend on the caller's
// string. The frame also owns the request, keeping it alive across the wait.
eng::Routine PromoAdsController::DownloadImage(std::string url) {
    const std::unique_ptr<eng::WebRequest> request =
        engine().web().get(std::move(url), eng::WebContent::Image);
    co_await eng::WaitFor{*request};
    // A successful request with an empty picture counts as a failure, since there is nothing to
    // show.
    if (request->result() == eng::WebResult::Success && !request->picture().empty()) {
        ShowPicture(request->picture());
        co_return;
    }
    eng::logLine("Promo picture download failed (" +
                 std::string(eng::webResultName(request->result())) + "): " + request->url() + " " +
                 request->error());
    SetVisible(false);
    // Counts 0 to 9 pass, which allows ten retries; at 10 the button stays hidden.
    if (TryAgainCount <= 9) {
        // One countdown at a time: a chain still ticking would share the counter and cut
        // the 4 s wait short.
        stopRoutine(kCountdown);
        startRoutine(CountDownForCheckGameSetting(), kCountdown);
    }
}

eng::Routine PromoAdsController::CountDownForCheckGameSetting() {
    CountDownforTryAgainShowPromo = 5;
    while (CountDownforTryAgainShowPromo > 0) {
        co_await eng::WaitSeconds{1.f};
        --CountDownforTryAgainShowPromo;
        // Starting from 5, the count reaches 1 after four one-second waits and the request goes
        // out then; the last second only runs the count down to 0.
        if (CountDownforTryAgainShowPromo == 1) {
            StartCallRequest();
            ++TryAgainCount;
        }
    }
}

void PromoAdsController::ShowPicture(const eng::Picture& picture) {
    const std::string name = PictureName();
    // Published before the icon takes the name, and the button is shown last, so it appears with
    // its picture already set.
    engine().pictures().publish(name, picture);
    if (eng::Image* image = icon.get()) {
        image->sprite = name;
    }
    SetVisible(true);
}

std::string PromoAdsController::PictureName() const {
    return "promo/" + std::to_string(static_cast<int>(selectPromo));
}

void PromoAdsController::SetVisible(bool visible) {
    if (eng::GameObject* button = iconGameObject.get()) {
        button->setActive(visible);
    }
}

void PromoAdsController::OpenURL() {
    engine().application().openUrl(OpenUrl);
}

} // namespace game
