#include "remote/MRM_JsonDataClass.h"

#include "platform/json/JsonFields.h"
#include "remote/MirroredValues.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

void readValues(const eng::JsonFields& fields, MRM_Values& values) {
    for (const auto& entry : MirroredValues::booleans) {
        fields.read(entry.key, values.*entry.member);
    }
    for (const auto& entry : MirroredValues::texts) {
        fields.read(entry.key, values.*entry.member);
    }
    for (const auto& entry : MirroredValues::integers) {
        fields.read(entry.key, values.*entry.member);
    }
    fields.read("DONTCHANCE", values.DONTCHANCE);
}

void readLocalPromo(const eng::JsonFields& fields, MRM_LocalPromo& promo) {
    fields.read("AdsOneAvctive", promo.AdsOneAvctive);
    fields.read("AdsOneImage", promo.AdsOneImage);
    fields.read("AdsOneURL", promo.AdsOneURL);
    fields.read("AdsTwoAvctive", promo.AdsTwoAvctive);
    fields.read("AdsTwoImage", promo.AdsTwoImage);
    fields.read("AdsTwoURL", promo.AdsTwoURL);
    fields.read("AdsThreeAvctive", promo.AdsThreeAvctive);
    fields.read("AdsThreeImage", promo.AdsThreeImage);
    fields.read("AdsThreeURL", promo.AdsThreeURL);
    fields.read("AdsFourAvctive", promo.AdsFourAvctive);
    fields.read("AdsFourImage", promo.AdsFourImage);
    fields.read("AdsFourURL", promo.AdsFourURL);
    fields.read("AdsBannerAvctive", promo.AdsBannerAvctive);
    fields.read("AdsBannerImage", promo.AdsBannerImage);
    fields.read("AdsBannerURL", promo.AdsBannerURL);
}

template <class T>
const T& byRegion(PromoRegion region, const T& tr, const T& usa, const T& other) {
    switch (region) {
    case PromoRegion::TR:
        return tr;
    case PromoRegion::USA:
        return usa;
    case PromoRegion::OTHER:
        break;
    }
    return other;
}

void readRandomPromo(const eng::JsonFields& fields, MRM_RandomPromo& entry) {
    fields.read("image", entry.image);
    fields.read("url", entry.url);
}

} // namespace

std::optional<MRM_JsonDataClass> MRM_JsonDataClass::FromJson(std::string_view text) {
    const std::optional<nlohmann::json> object =
        eng::JsonFields::parseObject(text, "remote settings document");
    if (!object) {
        return std::nullopt;
    }
    const eng::JsonFields fields(*object, "document");
    MRM_JsonDataClass document;
    fields.readObject("US", document.US, readValues);
    fields.readObject("TR", document.TR, readValues);
    fields.readObject("OTHER", document.OTHER, readValues);
    fields.readObject("MRMUS", document.MRMUS, readLocalPromo);
    fields.readObject("MRMTR", document.MRMTR, readLocalPromo);
    fields.readObject("MRMOTHER", document.MRMOTHER, readLocalPromo);
    fields.readArray("MRMRNDMUS", document.MRMRNDMUS, readRandomPromo);
    fields.readArray("MRMRNDMTR", document.MRMRNDMTR, readRandomPromo);
    fields.readArray("MRMRNDMOTHER", document.MRMRNDMOTHER, readRandomPromo);
    return document;
}

PromoRegion MRM_JsonDataClass::RegionOf(std::string_view countryPromo) {
    if (countryPromo == "TR") {
        return PromoRegion::TR;
    }
    if (countryPromo == "USA") {
        return PromoRegion::USA;
    }
    return PromoRegion::OTHER;
}

const MRM_Values& MRM_JsonDataClass::values(PromoRegion region) const {
    return byRegion(region, TR, US, OTHER);
}

const MRM_LocalPromo& MRM_JsonDataClass::localPromo(PromoRegion region) const {
    return byRegion(region, MRMTR, MRMUS, MRMOTHER);
}

const std::vector<MRM_RandomPromo>& MRM_JsonDataClass::randomPromo(PromoRegion region) const {
    return byRegion(region, MRMRNDMTR, MRMRNDMUS, MRMRNDMOTHER);
}

} // namespace game
