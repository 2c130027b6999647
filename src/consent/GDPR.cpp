/*
 * Runs the consent decision as one chain: onFirstRun starts the DetectCountry coroutine, which
 * fills local and hands over to CheckCountry, and that either sets npa without asking or passes to
 * EEAConnected for the prompt. With the prompt up, the chain waits until a button calls Answer,
 * which stores the choice and lets time run again. The stored npa value decides whether the prompt
 * is needed; -1, the default on reading, means no answer yet.
 */
#include "consent/GDPR.h"

#include "consent/Country.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "remote/MainRemoteManager.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

constexpr std::array<std::string_view, 25> kConsentRegion{
    "EE", "BE", "PL", "ES", "MT", "DE", "PT", "DK", "NL", "IE", "SE", "SK", "SI",
    "IT", "HU", "GR", "CY", "AT", "FR", "LV", "FI", "LU", "LT", "RO", "BG"};

void setActive(const eng::Ref<eng::GameObject>& target, bool active) {
    if (eng::GameObject* object = target.get()) {
        object->setActive(active);
    }
}

const char* promoRegionOf(std::string_view countryCode) {
    if (countryCode == "TR") {
        return "TR";
    }
    if (countryCode == "US") {
        return "USA";
    }
    return "OTHER";
}

// Gives null when there is no manager, which setActive ignores, so callers need no check of their
// own.
eng::Ref<eng::GameObject> splash(bool portrait) {
    MainRemoteManager* manager = MainRemoteManager::MRM.get();
    if (manager == nullptr) {
        return nullptr;
    }
    return portrait ? manager->SplashPortatit : manager->SplashLandScape;
}

} // namespace

bool GDPR::InConsentRegion(std::string_view countryCode) {
    // An empty code equals no entry, so a failed lookup is handled as outside the region.
    return std::find(kConsentRegion.begin(), kConsentRegion.end(), countryCode) !=
           kConsentRegion.end();
}

void GDPR::onFirstRun() {
    startRoutine(DetectCountry(), "DetectCountry");
    eng::logLine(local + "START");
}

// A screen that is neither portrait nor landscape gets the landscape layout, so that the
// prompt is reachable whenever it stops time.
bool GDPR::portrait() const {
    return engine().screen().isPortrait();
}

void GDPR::ShowSplashScree() {
    setActive(splash(portrait()), true);
    setActive(splash(!portrait()), false);
}

eng::Routine GDPR::DetectCountry() {
    ShowSplashScree();
    EAConnected = false;
    // The request is owned by the coroutine's frame, so it stays alive while the co_await below
    // suspends.
    const std::unique_ptr<eng::WebRequest> request = engine().web().get(countryLookupUrl);
    co_await eng::WaitFor{*request};
    const eng::WebResult result = request->result();
    if (result == eng::WebResult::Success) {
        const std::optional<Country> country = Country::FromJson(request->text());
        if (!country) {
            co_return; // nothing stored, no check
        }
        // Set before CheckCountry runs, which takes no argument and decides from local.
        local = country->country_code;
        settings().setString("CountryCode", country->country_code);
        settings().setString("Country", country->country_name);
        settings().setString("City", country->city);
        eng::logLine(country->country_name);
        eng::logLine(country->country_code);
        eng::logLine(country->city);
        settings().setString("CountryPromo", promoRegionOf(local));
        CheckCountry();
    } else if (eng::isTransferFailure(result)) {
        eng::logLine("Country lookup failed (" + std::string(eng::webResultName(result)) +
                     "): " + request->error());
        invoke("CheckCountry", 1.f, [this] { CheckCountry(); });
    }
}

void GDPR::CheckCountry() {
    if (InConsentRegion(local)) {
        EEAConnected();
        return;
    }
    eng::logLine(local + "Completed");
    const bool answered = settings().getInt("npa", -1) != -1;
    // With local empty, an earlier answer such as 1 is kept and only a missing one becomes 0; with
    // a detected code such as US, npa becomes 0 whatever was stored.
    if (!local.empty() || !answered) {
        settings().setInt("npa", 0);
    }
    ShowSplashScree();
}

void GDPR::EEAConnected() {
    EAConnected = true;
    if (settings().getInt("npa", -1) != -1) {
        ShowSplashScree();
        return;
    }
    const bool upright = portrait();
    setActive(upright ? GDPR_Popup_Portatit : GDPR_Popup_Landscape, true);
    setActive(upright ? GDPR_Popup_Landscape : GDPR_Popup_Portatit, false);
    setActive(splash(upright), false);
    // Stays at 0 until Answer sets it back to 1, so any new way of closing the prompt has to do
    // the same.
    time().setTimeScale(0.f);
}

void GDPR::OnUserClickAccept() {
    Answer(0);
}

void GDPR::OnUserClickCancel() {
    Answer(1);
}

void GDPR::Answer(int npa) {
    settings().setInt("npa", npa);
    const bool upright = portrait();
    setActive(upright ? GDPR_Popup_Portatit : GDPR_Popup_Landscape, false);
    setActive(splash(upright), true);
    time().setTimeScale(1.f);
    EAConnected = false;
}

void GDPR::OnUserClickPrivacyPolicy() {
    engine().application().openUrl(privacyPolicy);
}

} // namespace game
