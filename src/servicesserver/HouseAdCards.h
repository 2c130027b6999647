#pragma once

#include <map>
#include <string>

namespace services {

// The house ads the reference server hands out: one card for each kind of level (the
// truck-crane, the forklift, the backhoe), 640 x 360 pictures drawn here, as PNG bytes by path
// (/ads/crane.png, /ads/forklift.png, /ads/backhoe.png).
std::map<std::string, std::string> makeHouseAdCards();

// The names of the cards, in the order the card list gives them.
inline constexpr const char* kHouseAdCardNames[] = {"crane", "forklift", "backhoe"};

} // namespace services
