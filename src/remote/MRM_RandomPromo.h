#pragma once

#include <string>

namespace game {

// One entry of a random promo list: a picture address and the link it opens.
struct MRM_RandomPromo {
    std::string image;
    std::string url;
};

} // namespace game
