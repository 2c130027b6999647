#pragma once

#include "remote/MRM_LocalPromo.h"
#include "remote/MirroredEntry.h"

#include <string>

namespace game {

// The local promo slots that a document member, a manager field and a stored key share by
// name, in the stored write order: the five switches, then the ten texts.
struct MirroredLocalPromo {
    static const MirroredTable<MRM_LocalPromo, bool, 5> booleans;
    static const MirroredTable<MRM_LocalPromo, std::string, 10> texts;
};

} // namespace game
