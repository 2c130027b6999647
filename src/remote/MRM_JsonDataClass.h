#pragma once

#include "remote/MRM_LocalPromo.h"
#include "remote/MRM_RandomPromo.h"
#include "remote/MRM_Values.h"

#include <optional>
#include <string_view>
#include <vector>

namespace game {

// Which region's members a fetched document applies: "TR", "USA" or anything else (OTHER).
enum class PromoRegion { TR, USA, OTHER };

// The remote settings document: every group of values once per region. The settings, local
// promo and random promo downloads each read the whole document and use their own members.
struct MRM_JsonDataClass {
    MRM_Values US;
    MRM_Values TR;
    MRM_Values OTHER;
    MRM_LocalPromo MRMUS;
    MRM_LocalPromo MRMTR;
    MRM_LocalPromo MRMOTHER;
    std::vector<MRM_RandomPromo> MRMRNDMUS;
    std::vector<MRM_RandomPromo> MRMRNDMTR;
    std::vector<MRM_RandomPromo> MRMRNDMOTHER;

    // The record the text holds, or nothing (logged) when it is not a JSON object. Members are
    // matched by exact name; absent ones stay empty and wrongly typed ones count as absent.
    static std::optional<MRM_JsonDataClass> FromJson(std::string_view text);

    // The region of a stored "CountryPromo" text: "TR" and "USA" exactly, else OTHER.
    static PromoRegion RegionOf(std::string_view countryPromo);
    const MRM_Values& values(PromoRegion region) const;
    const MRM_LocalPromo& localPromo(PromoRegion region) const;
    const std::vector<MRM_RandomPromo>& randomPromo(PromoRegion region) const;
};

} // namespace game
