#pragma once

#include <map>
#include <string>

namespace services {

// The promo pictures the reference server hands out, generated: PNG bytes by path
// (/promo/one.png ... /promo/banner.png, /promo/random1.png ... /promo/random6.png), each a
// small card in its own colour with a stripe, so that a player can tell them apart.
std::map<std::string, std::string> makePromoPictures();

} // namespace services
