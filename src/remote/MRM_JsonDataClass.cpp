/*
 * Parses a settings document into one record with a group of members per region, and picks the
 * group that a region uses. Reading goes through the MirroredValues and MirroredLocalPromo tables,
 * which the manager also uses to apply, store and load the same members.
 */
#include "remote/MRM_JsonDataClass.h"

#include "platform/json/JsonFields.h"
#include "remote/MirroredLocalPromo.h"
#include "remote/MirroredValues.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

void readValues(const eng::JsonFields& fields, MRM_Values& values) {
    ReadMirrored(fields, values, MirroredValues::booleans);
    ReadMirrored(fields, values, MirroredValues::texts);
    ReadMirrored(fields, values, MirroredValues::integers);
    // Read by hand, outside the tables: those also decide what SaveGameRemoteSettigs stores, and
    // this gate is not stored.
    fields.read("DONTCHANCE", values.DONTCHANCE);
}

void readLocalPromo(const eng::JsonFields& fields, MRM_LocalPromo& promo) {
    ReadMirrored(fields, promo, MirroredLocalPromo::booleans);
    ReadMirrored(fields, promo, MirroredLocalPromo::texts);
}

// Returns one of its arguments by reference, so they must outlive the result. All three share a
// type, so the compiler cannot catch a wrong order: TR, USA, then the rest.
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

// The stored text and the document's member names differ: "USA" selects the member US, while "US"
// or "tr" falls to OTHER.
PromoRegion MRM_JsonDataClass::RegionOf(std::string_view countryPromo) {
    if (countryPromo == "TR") {
        return PromoRegion::TR;
    }
    if (countryPromo == "USA") {
        return PromoRegion::USA;
    }
    return PromoRegion::OTHER;
}

// This accessor and the two below return references into the document, valid only while it lives.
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
