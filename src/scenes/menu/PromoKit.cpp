/*
 * Lays out the menu's promo buttons from a table, giving each slot an active holder object with a
 * PromoAdsController and a hidden, clickable icon beneath it. The controller gets pointers to the
 * icon and its object, and a click on the icon goes back to the controller's OpenURL.
 */
#include "scenes/menu/PromoKit.h"

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "remote/PromoAdsController.h"
#include "scenes/menu/CanvasKit.h"

#include <string>

namespace scenes {

namespace {

using eng::Vec2;
using Slot = game::PromoAdsController::SelectPromo;

struct Placement {
    Slot slot;
    Vec2 centre;
    Vec2 size;
};

// Tiles centred on x 170 and 1110 lie 470 px either side of the menu column at 640; rows 180 px
// apart leave a 30 px gap.
constexpr float kTile = 150.f;
// The banner comes first, so the button that starts last (the one a reload of saved random
// picks refreshes) is a tile that can show one.
const Placement kPlacements[] = {
    {game::PromoAdsController::BannerPromo, Vec2(200.f, 100.f), Vec2(320.f, 50.f)},
    {game::PromoAdsController::One, Vec2(170.f, 450.f), Vec2(kTile, kTile)},
    {game::PromoAdsController::Two, Vec2(1110.f, 450.f), Vec2(kTile, kTile)},
    {game::PromoAdsController::Three, Vec2(170.f, 270.f), Vec2(kTile, kTile)},
    {game::PromoAdsController::Four, Vec2(1110.f, 270.f), Vec2(kTile, kTile)},
};

} // namespace

eng::GameObject& buildPromoButtons(eng::Engine& engine) {
    eng::GameObject& group = canvas::group(engine, promo_buttons::kGroup);
    for (const Placement& placement : kPlacements) {
        // The slot's enum value is the index into kSlots, so the names there must follow the
        // enum's order, not the order of the table above.
        const std::string name = promo_buttons::kSlots[static_cast<int>(placement.slot)];
        eng::GameObject& holder = canvas::group(engine, name, &group.node());
        auto& controller = holder.addComponent<game::PromoAdsController>();
        eng::Image& icon = canvas::image(engine, name + "/Icon", &holder.node(), placement.centre,
                                         placement.size, eng::Vec4(1.f));
        icon.object().addComponent<eng::Button>().onClick.bind(
            call(controller, &game::PromoAdsController::OpenURL));
        // Hides the icon alone: the holder stays active, and with it the controller that has the
        // icon's object to switch on.
        icon.object().setActive(false);
        controller.selectPromo = placement.slot;
        controller.icon = &icon;
        controller.iconGameObject = &icon.object();
    }
    return group;
}

} // namespace scenes
