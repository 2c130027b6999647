/*
 * Maps scenario names to functions that build them. One table in factories() serves both lookups:
 * scenarioNames() reads its keys and makeScenario() calls the matching entry, so a scenario added
 * there is listed and can be created without further changes here. scenarioCatalog() passes the
 * two functions on as pointers, so callers need not know the table. No scenario is built until its
 * name is asked for.
 */
#include "scenarios/ScenarioList.h"

#include "scenarios/AdsLaunch.h"
#include "scenarios/AdsRemoved.h"
#include "scenarios/AppOpenLaunchCount.h"
#include "scenarios/ConsentEu.h"
#include "scenarios/CraneDelivery.h"
#include "scenarios/CraneLevelRun.h"
#include "scenarios/ForkliftDelivery.h"
#include "scenarios/ForkliftTimed.h"
#include "scenarios/MachineSurveys.h"
#include "scenarios/MachineYardRun.h"
#include "scenarios/PromoButtonsRun.h"
#include "scenarios/RemindersRun.h"
#include "scenarios/RemoteFirstLaunchOffline.h"
#include "scenarios/RemoteSettingsRun.h"
#include "scenarios/TruckTrailer.h"
#include "scenarios/UpdatePromptRun.h"
#include "scenes/backhoe/BackhoeParts.h"
#include "scenes/backhoe/BackhoeScene.h"
#include "scenes/cranelevels/CraneLevelScenes.h"
#include "scenes/wheelloader/WheelLoaderParts.h"
#include "scenes/wheelloader/WheelLoaderScene.h"

#include <functional>
#include <utility>

namespace app {

namespace {

using Factory = std::function<std::unique_ptr<Scenario>()>;

// The table is a local static, built on the first call and kept to the end of the program, so the
// returned reference stays valid. Its keys are views of string literals, which live as long.
const std::vector<std::pair<std::string_view, Factory>>& factories() {
    static const std::vector<std::pair<std::string_view, Factory>> list{
        {"forklift-delivery", [] { return std::make_unique<ForkliftDelivery>(); }},
        {"forklift-timed", [] { return std::make_unique<ForkliftTimed>(); }},
        {"crane-delivery", [] { return std::make_unique<CraneDelivery>(); }},
        {"crane-level", [] { return std::make_unique<CraneLevelRun>(); }},
        {"crane-level-2",
         [] {
             // The name appears twice, as the table key and as an argument to the object; change
             // both together. The same class also serves "crane-delivery", there with its default
             // arguments.
             return std::make_unique<CraneDelivery>("crane-level-2", "TruckCrane2",
                                                    scenes::craneLevel2Layout());
         }},
        {"truck-trailer", [] { return std::make_unique<TruckTrailer>(); }},
        {"remote-first-launch-offline",
         [] { return std::make_unique<RemoteFirstLaunchOffline>(); }},
        {"remote-settings", [] { return std::make_unique<RemoteSettingsRun>(); }},
        {"consent-eu", [] { return std::make_unique<ConsentEu>(); }},
        {"reminders", [] { return std::make_unique<RemindersRun>(); }},
        {"update-prompt", [] { return std::make_unique<UpdatePromptRun>(); }},
        {"promo-buttons", [] { return std::make_unique<PromoButtonsRun>(); }},
        {"ads-launch", [] { return std::make_unique<AdsLaunch>(); }},
        {"ads-removed", [] { return std::make_unique<AdsRemoved>(); }},
        {"app-open-launch-count", [] { return std::make_unique<AppOpenLaunchCount>(); }},
        {"backhoe-work",
         [] {
             // Filled in inside the lambda, so each call starts from a plan of its own and one run
             // cannot alter the next.
             MachineYardRun::LiftPlan lift;
             lift.beam = "Beam0";
             lift.block = "Block0";
             lift.bucketReach = 3.45f;
             lift.carryAngle = -25.f;
             lift.dumpAngle = 35.f;
             return std::make_unique<MachineYardRun>("backhoe-work", scenes::backhoe::kSceneName,
                                                     scenes::backhoe::kMachine, surveyBackhoe,
                                                     lift);
         }},
        {"loader-work",
         [] {
             // Uses the same class as "backhoe-work" but passes no lift plan.
             return std::make_unique<MachineYardRun>("loader-work", scenes::wheelloader::kSceneName,
                                                     scenes::wheelloader::kMachine,
                                                     surveyWheelLoader);
         }},
    };
    return list;
}

} // namespace

std::vector<std::string_view> scenarioNames() {
    // Keeps the order of the table, so moving an entry there changes the listing.
    std::vector<std::string_view> names;
    for (const auto& [name, factory] : factories()) {
        names.push_back(name);
    }
    return names;
}

std::unique_ptr<Scenario> makeScenario(std::string_view name) {
    // A linear search for an exact, case-sensitive match. The first hit wins, so a second entry
    // under the same name would be listed but never built.
    for (const auto& [candidate, factory] : factories()) {
        if (candidate == name) {
            return factory();
        }
    }
    // Callers must test for null, which is how an unknown name is reported.
    return nullptr;
}

ScenarioCatalog scenarioCatalog() {
    // Stores the addresses of the functions; neither is called here.
    return {&scenarioNames, &makeScenario};
}

} // namespace app
