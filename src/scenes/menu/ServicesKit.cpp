/*
 * Sets up the menu's remote settings, ads, splash cards and consent prompt. buildServices fills a
 * MainRemoteManager with service addresses, the promo group, a builder for the ads object and two
 * splash cards, then makes a GDPR component with a landscape and a portrait prompt. Cards and
 * prompts are built hidden and handed over as pointers. Clicks and keys on either prompt end in
 * the same GDPR methods, so an answer does not depend on the layout.
 */
#include "scenes/menu/ServicesKit.h"

#include "ads/GoogleMobileAdsScript.h"
#include "consent/GDPR.h"
#include "consent/Notify.h"
#include "platform/core/Engine.h"
#include "platform/core/MainThreadDispatcher.h"
#include "platform/locale/Words.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "remote/MainRemoteManager.h"
#include "scenes/menu/CanvasKit.h"
#include "scenes/menu/ConsentKeys.h"
#include "scenes/menu/SplashCard.h"

#include <string>

namespace scenes {

namespace {

using eng::Vec2;
using eng::Vec4;

const Vec4 kCardColor(0.08f, 0.1f, 0.14f, 1.f);
const Vec4 kGold(1.f, 0.85f, 0.3f, 1.f);
// The prompt asks its question in the heading, in English like the menu and the buttons; its
// line comes from the word table, so the sentence stands whole in the player's language.
constexpr const char* kConsentQuestion = "Allow personalised ads?";

// The title is a child of the face, so hiding the face hides the whole card.
eng::GameObject& splashCard(eng::Engine& engine, const char* name, eng::Node* parent, Vec2 size) {
    const Vec2 centre(canvas::kWidth * 0.5f, canvas::kHeight * 0.5f);
    eng::Image& face = canvas::image(engine, name, parent, centre, size, kCardColor);
    face.raycastTarget = false; // the menu under it answers at once
    eng::Text& title = canvas::text(engine, std::string(name) + "/Title", &face.node(), centre,
                                    Vec2(size.x - 40.f, 120.f), "Truck-crane simulator", 44, kGold);
    auto& card = face.object().addComponent<SplashCard>();
    card.card = &face;
    card.title = &title;
    face.object().setActive(false); // the consent component shows the one that fits the screen
    return face.object();
}

// What differs between the two prompts, in canvas pixels. The buttons stand at buttonStart and at
// one and two steps of buttonStep from it, so the step's direction makes them a row or a column.
struct PromptLayout {
    const char* name;
    const char* suffix;
    Vec2 panelSize;
    Vec2 textCentre;
    Vec2 buttonStart;
    Vec2 buttonStep;
};

// Everything hangs under one root, so switching the root shows or hides shade, panel, texts and
// buttons together. The GDPR component must exist already, since the buttons and keys bind to it.
eng::GameObject& prompt(eng::Engine& engine, game::GDPR& consent, const PromptLayout& layout) {
    eng::GameObject& root = canvas::group(engine, layout.name);
    eng::Node* at = &root.node();
    const Vec2 centre(canvas::kWidth * 0.5f, canvas::kHeight * 0.5f);
    // A dim layer over the whole canvas keeps the pointer off the menu while the prompt is up.
    canvas::image(engine, std::string(layout.name) + "/Shade", at, centre,
                  Vec2(canvas::kWidth, canvas::kHeight), Vec4(0.f, 0.f, 0.f, 0.6f));
    canvas::image(engine, std::string(layout.name) + "/Panel", at, centre, layout.panelSize,
                  Vec4(0.16f, 0.2f, 0.28f, 1.f));
    canvas::text(engine, std::string(layout.name) + "/Title", at,
                 layout.textCentre + Vec2(0.f, 80.f), Vec2(layout.panelSize.x - 60.f, 50.f),
                 kConsentQuestion, 32, kGold);
    canvas::text(
        engine, std::string(layout.name) + "/Text", at, layout.textCentre,
        Vec2(layout.panelSize.x - 60.f, 140.f),
        eng::word(engine, eng::WordIDs::Thisidentifierwillbeusedtodeliverpersonalizedadstoyou), 24);
    const std::string suffix = layout.suffix;
    const Vec2 buttonSize(220.f, 60.f);
    canvas::button(engine, consent_buttons::kAccept + suffix, at, layout.buttonStart, buttonSize,
                   "Accept (Enter)", call(consent, &game::GDPR::OnUserClickAccept),
                   Vec4(0.2f, 0.5f, 0.3f, 1.f));
    canvas::button(engine, consent_buttons::kDecline + suffix, at,
                   layout.buttonStart + layout.buttonStep, buttonSize, "Decline (D)",
                   call(consent, &game::GDPR::OnUserClickCancel), Vec4(0.5f, 0.25f, 0.2f, 1.f));
    canvas::button(engine, consent_buttons::kPrivacy + suffix, at,
                   layout.buttonStart + 2.f * layout.buttonStep, buttonSize, "Privacy policy (P)",
                   call(consent, &game::GDPR::OnUserClickPrivacyPolicy));
    // Placed on the root so that the keys go with this prompt's visibility.
    root.addComponent<ConsentKeys>().consent = &consent;
    root.setActive(false);
    return root;
}

// A shown rewarded ad does not show again: once it closes a fresh one loads, on the main thread
// (the hook fires on the ads thread, inside the closed ad's own handler).
void reloadRewardedOnClose(eng::Engine& engine, game::GoogleMobileAdsScript& ads) {
    // The hook captures the dispatcher, which has to outlive it, and not the ads object. The
    // posted task looks the controller up when it runs and does nothing if it is gone by then.
    eng::MainThreadDispatcher* dispatcher = &engine.dispatcher();
    ads.RewardedAdOnAdClosedEvent.bind([dispatcher] {
        dispatcher->post([] {
            if (auto* controller = game::GoogleMobileAdsScript::_googleMobileAdsScript.get()) {
                controller->RequestAndLoadRewardedAd();
            }
        });
    });
}

} // namespace

void buildServices(eng::Engine& engine, eng::GameObject& promoButtons) {
    const eng::ServiceAddresses& services = engine.web().services();
    // A manager already running in this engine is pointed at the promo group just built for this
    // scene; one that belongs to a different engine is left alone.
    game::MainRemoteManager* running = game::MainRemoteManager::MRM.get();
    if (running != nullptr && &running->engine() == &engine) {
        running->CheckGameObjects = &promoButtons;
    }

    eng::GameObject& managerObject = engine.createObject("MainRemoteManager");
    auto& manager = managerObject.addComponent<game::MainRemoteManager>();
    managerObject.addComponent<game::Notify>();
    manager.fps = game::MainRemoteManager::Fps60;
    manager.jsonUrl = services.settings;
    manager.LocalPromojsonUrl = services.localPromo;
    manager.RandomPromojsonUrl = services.randomPromo;
    manager.CheckGameObjects = &promoButtons;
    // A name and a builder, not a finished object: the builder adds the ads component to the root
    // it is given and hooks the reload straight away.
    manager.GoogleAdsPrefab = {
        "GoogleMobileAds", [](eng::GameObject& root) {
            reloadRewardedOnClose(root.engine(), root.addComponent<game::GoogleMobileAdsScript>());
        }};
    manager.SplashLandScape = &splashCard(engine, "SplashLandScape", &managerObject.node(),
                                          Vec2(canvas::kWidth, canvas::kHeight));
    // Three quarters of the canvas height in width: 540 x 720 px.
    manager.SplashPortatit = &splashCard(engine, "SplashPortatit", &managerObject.node(),
                                         Vec2(canvas::kHeight * 0.75f, canvas::kHeight));

    auto& consent = engine.createObject("GDPR").addComponent<game::GDPR>();
    consent.countryLookupUrl = services.country;
    consent.privacyPolicy = services.privacyPolicy;
    const float middle = canvas::kWidth * 0.5f;
    // With middle at 640 the buttons centre on x 390, 640 and 890; at 220 px wide they leave gaps
    // of 30 px, inside a panel reaching from 230 to 1050.
    consent.GDPR_Popup_Landscape =
        &prompt(engine, consent,
                {"GDPR_Popup_Landscape", "", Vec2(820.f, 360.f), Vec2(middle, 420.f),
                 Vec2(middle - 250.f, 290.f), Vec2(250.f, 0.f)});
    // Here the buttons centre on y 330, 240 and 150, 60 px high with 30 px between them, inside a
    // panel reaching from 40 to 680.
    consent.GDPR_Popup_Portatit =
        &prompt(engine, consent,
                {"GDPR_Popup_Portatit", "Portrait", Vec2(480.f, 640.f), Vec2(middle, 540.f),
                 Vec2(middle, 330.f), Vec2(0.f, -90.f)});
}

} // namespace scenes
