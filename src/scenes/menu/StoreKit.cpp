/*
 * Puts the review request and the update check on an object each, and hands the check the label
 * whose text it owns from then on.
 */
#include "scenes/menu/StoreKit.h"

#include "platform/core/Engine.h"
#include "platform/ui/Text.h"
#include "remote/appreview.h"
#include "remote/inappUpdate.h"
#include "scenes/menu/CanvasKit.h"

namespace scenes {

void buildStoreRequests(eng::Engine& engine) {
    engine.createObject("appreview").addComponent<game::appreview>();
    auto& check = engine.createObject("inappUpdate").addComponent<game::inappUpdate>();
    // Centred at x 180 and 340 wide, the label runs from 10 to 350, just clear of the left edge.
    check.inAppStatus = &canvas::text(engine, "inAppStatus", nullptr, eng::Vec2(180.f, 24.f),
                                      eng::Vec2(340.f, 32.f), kStoreStatusSceneText, 18,
                                      eng::Vec4(0.7f, 0.75f, 0.8f, 1.f));
}

} // namespace scenes
