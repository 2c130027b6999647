#pragma once

#include <string>

namespace game {

// The fixed promo slots of one region: four buttons and a banner, each a switch, a picture
// address and a link address.
struct MRM_LocalPromo {
    bool AdsOneAvctive = false;
    std::string AdsOneImage;
    std::string AdsOneURL;
    bool AdsTwoAvctive = false;
    std::string AdsTwoImage;
    std::string AdsTwoURL;
    bool AdsThreeAvctive = false;
    std::string AdsThreeImage;
    std::string AdsThreeURL;
    bool AdsFourAvctive = false;
    std::string AdsFourImage;
    std::string AdsFourURL;
    bool AdsBannerAvctive = false;
    std::string AdsBannerImage;
    std::string AdsBannerURL;
};

} // namespace game
