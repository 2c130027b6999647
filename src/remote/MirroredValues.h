#pragma once

#include "remote/MRM_Values.h"
#include "remote/MainRemoteManager.h"

#include <array>
#include <string>

namespace game {

// The settings that a document member, a manager field and a stored key share by name, in
// the stored write order: booleans, then texts, then integers. DONTCHANCE is not among them:
// it is applied but never stored.
struct MirroredValues {
    template <class T> struct Entry {
        const char* key;
        T MRM_Values::*member;
        T MainRemoteManager::*field;
    };
    static const std::array<Entry<bool>, 15> booleans;
    static const std::array<Entry<std::string>, 11> texts;
    static const std::array<Entry<int>, 4> integers;
};

} // namespace game
