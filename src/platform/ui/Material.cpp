/*
 * Holds the enabled shader keywords as a plain list, searched from the front.
 */
#include "platform/ui/Material.h"

#include <algorithm>

namespace eng {

void Material::enableKeyword(std::string_view keyword) {
    // Adding only missing keywords keeps the list free of duplicates for enabledKeywords().
    if (!isKeywordEnabled(keyword)) {
        keywords_.emplace_back(keyword);
    }
}

void Material::disableKeyword(std::string_view keyword) {
    std::erase_if(keywords_, [keyword](const std::string& held) { return held == keyword; });
}

bool Material::isKeywordEnabled(std::string_view keyword) const {
    return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

} // namespace eng
