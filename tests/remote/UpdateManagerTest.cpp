/*
 * Checks which objects the update manager leaves active after comparing a remote version with the
 * application's own, in portrait and in landscape. The scene is built in a fixed order: screen
 * shape and own version, the remote manager and one frame, the remote values, the update manager
 * with its objects, then the frame in which the decision falls. The decision is taken once, so
 * values written later have no effect. Version parsing is tested without a scene, and the link
 * test records what reaches the URL opener.
 */
#include "remote/UpdateManager.h"
#include "remote/RemoteFixture.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

// Both versions stay text here, because turning them into numbers is part of what is tested.
struct Offer {
    bool update;
    bool force;
    const char* remote;
    const char* own;
};

// The manager with the given remote values, then the update manager with its six objects, all
// shown at the start, on a screen of the given shape.
class UpdatePrompt : public RemoteFixture {
  public:
    UpdatePrompt(const Offer& offer, bool portraitScreen) {
        engine.screen().setSize(portraitScreen ? 720 : 1280, portraitScreen ? 1280 : 720);
        engine.application().version = offer.own;
        MainRemoteManager& remote = addManager();
        frame();
        remote.Update = offer.update;
        remote.ForceUpdate = offer.force;
        remote.Version = offer.remote;
        prompt = &addObjectWith<UpdateManager>("UpdateManager");
        prompt->PortraitShowPopupUpdate = &object("PortraitPopup");
        prompt->PortraitForceUpdateButton = &object("PortraitForce");
        prompt->PortraitCloseButton = &object("PortraitClose");
        prompt->LandscapeShowPopupUpdate = &object("LandscapePopup");
        prompt->LandscapeForceUpdateButton = &object("LandscapeForce");
        prompt->LandscapeCloseButton = &object("LandscapeClose");
        // The force buttons start hidden and the close buttons stay shown, so an optional update
        // has to turn the first on and a forced one has to turn the second off.
        prompt->PortraitForceUpdateButton->setActive(false);
        prompt->LandscapeForceUpdateButton->setActive(false);
        frame();
    }
    bool shown(const eng::Ref<eng::GameObject>& object) const { return object->activeSelf(); }

    UpdateManager* prompt = nullptr;
};

// The whole text has to be one decimal number, otherwise the result is 0: a second dot, a comma, a
// leading space or a trailing letter is enough. "1.10" is the number 1.1, not a tenth minor
// version.
TEST(UpdateVersion, ParsesDecimalNumbersAlike) {
    const std::pair<const char*, float> cases[] = {
        {"1.5", 1.5f},  {"1.10", 1.1f}, {"2", 2.f},  {"", 0.f},     {"abc", 0.f},
        {"1.2.3", 0.f}, {"1,5", 0.f},   {" 1", 0.f}, {"1.5x", 0.f},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_FLOAT_EQ(UpdateManager::ParseVersion(text), value) << '"' << text << '"';
    }
}

TEST(UpdateDecision, PopupForAHigherRemoteVersionOnlyWhenOffered) {
    struct Case {
        Offer offer;
        bool popup;
        bool updateActive;
    };
    // "1.10" against "1.9" opens nothing, as 1.1 is less than 1.9. "" and "new" parse to 0 and so
    // lose to 1.4. Without the offer even 9.0 opens nothing, with or without the force flag.
    const Case cases[] = {
        {{true, false, "1.5", "1.4"}, true, true},   {{true, false, "1.4", "1.4"}, false, true},
        {{true, false, "1.10", "1.9"}, false, true}, {{true, false, "", "1.4"}, false, true},
        {{true, false, "new", "1.4"}, false, true},  {{false, false, "9.0", "1.4"}, false, false},
        {{false, true, "9.0", "1.4"}, false, false},
    };
    for (const bool portrait : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(portrait ? "portrait " : "landscape ") + c.offer.remote +
                         " vs " + c.offer.own + (c.offer.update ? " offered" : " not offered"));
            UpdatePrompt run(c.offer, portrait);
            const auto& popup = portrait ? run.prompt->PortraitShowPopupUpdate
                                         : run.prompt->LandscapeShowPopupUpdate;
            const auto& other = portrait ? run.prompt->LandscapeShowPopupUpdate
                                         : run.prompt->PortraitShowPopupUpdate;
            EXPECT_EQ(run.shown(popup), c.popup);
            // The field follows the offer and not the popup: it is true for equal versions too.
            EXPECT_EQ(run.prompt->UpdateActive, c.updateActive);
            // The landscape popup is always hidden first; the portrait one keeps its state.
            EXPECT_EQ(run.shown(other), !portrait);
        }
    }
}

TEST(UpdateDecision, ForcedUpdateHidesForceAndCloseControlsOptionalShowsThem) {
    for (const bool portrait : {false, true}) {
        for (const bool force : {true, false}) {
            SCOPED_TRACE(std::string(portrait ? "portrait" : "landscape") +
                         (force ? " forced" : " optional"));
            UpdatePrompt run({true, force, "1.5", "1.4"}, portrait);
            const UpdateManager& p = *run.prompt;
            EXPECT_EQ(p.ForceUpdateActive, force);
            EXPECT_FLOAT_EQ(p.RemoteVersion, 1.5f);
            EXPECT_FLOAT_EQ(p.CurrentVersion, 1.4f);
            EXPECT_EQ(
                run.shown(portrait ? p.PortraitForceUpdateButton : p.LandscapeForceUpdateButton),
                !force);
            EXPECT_EQ(run.shown(portrait ? p.PortraitCloseButton : p.LandscapeCloseButton), !force);
        }
    }
}

TEST(UpdateDecision, TakenOnceAndStopsWithoutTheManager) {
    UpdatePrompt run({true, false, "1.4", "1.4"}, false);
    // The first frame has already decided on equal versions, so a higher version set now must not
    // open the popup.
    MainRemoteManager::MRM->Version = "2.0";
    run.frames(3);
    EXPECT_FALSE(run.shown(run.prompt->LandscapeShowPopupUpdate));

    eng::test::SceneFixture bare;
    // The pointer is static and the first scene is still alive, so it is cleared by hand to leave
    // the second scene without a manager.
    MainRemoteManager::MRM = nullptr;
    auto& alone = bare.addObjectWith<UpdateManager>("UpdateManager");
    alone.PortraitShowPopupUpdate = &bare.object("PortraitPopup");
    alone.LandscapeShowPopupUpdate = &bare.object("LandscapePopup");
    bare.frame();
    EXPECT_TRUE(alone.PortraitShowPopupUpdate->activeSelf());
    // The landscape popup is hidden even with no manager to ask, so that step does not depend on
    // the remote values.
    EXPECT_FALSE(alone.LandscapeShowPopupUpdate->activeSelf());
    EXPECT_FALSE(alone.UpdateActive);
}

TEST(UpdateLink, OpensOnlyWebAddresses) {
    eng::test::SceneFixture scene;
    std::vector<std::string> opened;
    // The opener accepts whatever it is given, so an address missing from the list was refused
    // before it got here.
    scene.engine.application().urlOpener = [&](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    auto& prompt = scene.addObjectWith<UpdateManager>("UpdateManager");
    prompt.UpdateStorelink = "https://store.example/cranesim";
    prompt.OpenLink();
    prompt.UpdateStorelink = "file:///etc/passwd";
    prompt.OpenLink();
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/cranesim"});
}

} // namespace
} // namespace game::test
