/*
 * Fills the two tables that tie each local promo member to the manager field and stored key of the
 * same name, for the MirroredEntry templates to walk.
 */
#include "remote/MirroredLocalPromo.h"

namespace game {

using Promo = MRM_LocalPromo;
using Manager = MainRemoteManager;

// The key text is used both to read the document and to name the stored value, so respelling it
// loses touch with values already stored. Keep 5 equal to the row count: a missing row would be
// filled with null pointers that the templates then follow.
const MirroredTable<MRM_LocalPromo, bool, 5> MirroredLocalPromo::booleans{{
    {"AdsOneAvctive", &Promo::AdsOneAvctive, &Manager::AdsOneAvctive},
    {"AdsTwoAvctive", &Promo::AdsTwoAvctive, &Manager::AdsTwoAvctive},
    {"AdsThreeAvctive", &Promo::AdsThreeAvctive, &Manager::AdsThreeAvctive},
    {"AdsFourAvctive", &Promo::AdsFourAvctive, &Manager::AdsFourAvctive},
    {"AdsBannerAvctive", &Promo::AdsBannerAvctive, &Manager::AdsBannerAvctive},
}};

const MirroredTable<MRM_LocalPromo, std::string, 10> MirroredLocalPromo::texts{{
    {"AdsOneImage", &Promo::AdsOneImage, &Manager::AdsOneImage},
    {"AdsOneURL", &Promo::AdsOneURL, &Manager::AdsOneURL},
    {"AdsTwoImage", &Promo::AdsTwoImage, &Manager::AdsTwoImage},
    {"AdsTwoURL", &Promo::AdsTwoURL, &Manager::AdsTwoURL},
    {"AdsThreeImage", &Promo::AdsThreeImage, &Manager::AdsThreeImage},
    {"AdsThreeURL", &Promo::AdsThreeURL, &Manager::AdsThreeURL},
    {"AdsFourImage", &Promo::AdsFourImage, &Manager::AdsFourImage},
    {"AdsFourURL", &Promo::AdsFourURL, &Manager::AdsFourURL},
    {"AdsBannerImage", &Promo::AdsBannerImage, &Manager::AdsBannerImage},
    {"AdsBannerURL", &Promo::AdsBannerURL, &Manager::AdsBannerURL},
}};

} // namespace game
