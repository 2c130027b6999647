#pragma once

namespace eng {
class Engine;
class GameObject;
} // namespace eng

namespace scenes {

// Names of the menu's promo buttons: each slot's controller object; its visible button is the
// child "<name>/Icon".
namespace promo_buttons {
inline constexpr const char* kGroup = "PromoButtons";
inline constexpr const char* kSlots[] = {"PromoOne", "PromoTwo", "PromoThree", "PromoFour",
                                         "PromoBanner"};
} // namespace promo_buttons

// The five promo buttons of the menu, four tiles beside the menu column and a banner below
// them, each hidden until its picture arrives; a click opens the slot's link. Returns the
// group that holds them (the remote settings manager's CheckGameObjects).
eng::GameObject& buildPromoButtons(eng::Engine& engine);

} // namespace scenes
