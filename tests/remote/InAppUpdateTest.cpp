/*
 * Checks what the update component does with the store's answer: it writes a label and starts a
 * flexible or an immediate flow, according to the manager's Update and ForceUpdate switches.
 * UpdateRun prepares service, manager, label and component but leaves the component's first run to
 * the test, so a test can still change how the service answers. The check and the start are
 * separate steps, and the manager is needed for both.
 */
#include "remote/inappUpdate.h"
#include "platform/appstore/ScriptedUpdateService.h"
#include "platform/appstore/StoreServices.h"
#include "remote/RemoteFixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace game::test {
namespace {

constexpr const char* kSceneText = "scene text";

// A scripted update service answering `availability`, the manager with the given update
// switches (or none), then the update component with its label; its first run is the next frame.
class UpdateRun : public RemoteFixture {
  public:
    UpdateRun(bool update, bool force, eng::UpdateAvailability availability,
              bool withManager = true) {
        auto service = std::make_unique<eng::ScriptedUpdateService>();
        store = service.get();
        store->info = {availability, "2.0"};
        eng::installUpdateService(engine, std::move(service));
        if (withManager) {
            MainRemoteManager& remote = addManager();
            frame();
            remote.Update = update;
            remote.ForceUpdate = force;
        }
        label = &add<eng::Text>(object("inAppStatus"));
        // A marker text: finding it unchanged later shows that the component left the label alone.
        label->text = kSceneText;
        checker = &addObjectWith<inappUpdate>("inappUpdate");
        checker->inAppStatus = label;
    }

    // Type of the first flow started, or nullopt if there was none, so a table row can state both
    // outcomes in one field.
    std::optional<eng::AppUpdateType> started() const {
        if (store->starts().empty()) {
            return std::nullopt;
        }
        return store->starts().front().options.type;
    }

    eng::ScriptedUpdateService* store = nullptr; // owned by the engine
    eng::Text* label = nullptr;
    inappUpdate* checker = nullptr;
};

using Availability = eng::UpdateAvailability;
using Type = eng::AppUpdateType;

TEST(InAppUpdate, ShowsTheAnswerAndStartsTheFlowTheSettingsAsk) {
    struct Case {
        bool update;
        bool force;
        bool infoSucceeds;
        Availability availability;
        const char* label;
        std::optional<Type> started;
        const char* reason;
    };
    // Availability picks the label and force picks the flow, independently of each other, so the
    // first row shows that there is no update and yet starts a flexible flow.
    const Case cases[] = {
        {true, false, true, Availability::UpdateNotAvailable, inappUpdate::kNoUpdate,
         Type::Flexible, "no newer version: the flexible update is still requested"},
        {true, false, true, Availability::UpdateAvailable, inappUpdate::kUpdateAvailable,
         Type::Flexible, "optional update"},
        {true, true, true, Availability::UpdateAvailable, inappUpdate::kUpdateAvailable,
         Type::Immediate, "forced update"},
        {true, true, true, Availability::Unknown, inappUpdate::kNoUpdate, Type::Immediate,
         "an unknown answer is not an available update"},
        {true, false, false, Availability::UpdateAvailable, kSceneText, std::nullopt,
         "a failed check ends silently and leaves the label"},
        {false, true, true, Availability::UpdateAvailable, kSceneText, std::nullopt,
         "no update offered: no check at all"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        UpdateRun run(c.update, c.force, c.availability);
        // Takes effect because the component's first run, which sends the check, is the first of
        // the frames below.
        run.store->infoSucceeds = c.infoSucceeds;
        run.frames(3);
        EXPECT_EQ(run.store->infoRequests(), c.update ? 1 : 0);
        EXPECT_EQ(run.label->text, c.label);
        EXPECT_EQ(run.started(), c.started);
        if (!run.store->starts().empty()) {
            const auto& start = run.store->starts().front();
            EXPECT_FALSE(start.options.allowAssetPackDeletion);
            EXPECT_EQ(start.info.availableVersion, "2.0") << "the information of the check";
        }
        run.runFor(2.f);
        EXPECT_LE(run.store->starts().size(), 1u) << "once per first run";
    }
}

TEST(InAppUpdate, NeedsTheManagerAtFirstRunAndWhenTheAnswerComes) {
    UpdateRun alone(true, false, Availability::UpdateAvailable, /*withManager=*/false);
    alone.frames(3);
    EXPECT_EQ(alone.store->infoRequests(), 0);
    EXPECT_EQ(alone.label->text, kSceneText);

    UpdateRun gone(true, false, Availability::UpdateAvailable);
    // Holds the answer back, so that the manager can be destroyed between the check and the
    // answer.
    gone.store->answers.atOnce = false;
    gone.frames(2);
    ASSERT_EQ(gone.store->infoRequests(), 1);
    gone.engine.destroy(&MainRemoteManager::MRM->object());
    // Destruction shows in MRM by the end of this frame; the assertion keeps the test from going
    // on with a manager still alive.
    gone.frame();
    ASSERT_EQ(MainRemoteManager::MRM.get(), nullptr);
    gone.store->answers.answerAll();
    gone.frames(2);
    // The label needs only the answer, so it is still written. The choice between flexible and
    // immediate is read from the manager at this point, so no flow starts.
    EXPECT_EQ(gone.label->text, inappUpdate::kUpdateAvailable);
    EXPECT_TRUE(gone.store->starts().empty()) << "no manager left to say which flow";
}

} // namespace
} // namespace game::test
