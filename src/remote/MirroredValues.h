#pragma once

#include "remote/MRM_Values.h"
#include "remote/MirroredEntry.h"

#include <string>

namespace game {

// The settings that a document member, a manager field and a stored key share by name, in
// the stored write order: booleans, then texts, then integers. DONTCHANCE is not among them:
// it is applied but never stored.
struct MirroredValues {
    static const MirroredTable<MRM_Values, bool, 15> booleans;
    static const MirroredTable<MRM_Values, std::string, 11> texts;
    static const MirroredTable<MRM_Values, int, 4> integers;
};

} // namespace game
