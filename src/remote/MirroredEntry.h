#pragma once

#include "platform/json/JsonFields.h"
#include "remote/MainRemoteManager.h"
#include "remote/StoredValue.h"

#include <array>
#include <cstddef>

namespace game {

// One value that a document record's member, a manager field and a stored key share by name.
template <class Record, class T> struct MirroredEntry {
    const char* key;
    T Record::*member;
    T MainRemoteManager::*field;
};

template <class Record, class T, std::size_t N>
using MirroredTable = std::array<MirroredEntry<Record, T>, N>;

// The document members of the table, read by their names.
template <class Record, class T, std::size_t N>
void ReadMirrored(const eng::JsonFields& fields, Record& record,
                  const MirroredTable<Record, T, N>& table) {
    for (const auto& entry : table) {
        fields.read(entry.key, record.*entry.member);
    }
}

// Each record member copied into its manager field.
template <class Record, class T, std::size_t N>
void ApplyMirrored(MainRemoteManager& manager, const Record& record,
                   const MirroredTable<Record, T, N>& table) {
    for (const auto& entry : table) {
        manager.*entry.field = record.*entry.member;
    }
}

// Each manager field written to its key, in table order.
template <class Record, class T, std::size_t N>
void StoreMirrored(eng::StoredSettings& settings, const MainRemoteManager& manager,
                   const MirroredTable<Record, T, N>& table) {
    for (const auto& entry : table) {
        StoreValue(settings, entry.key, manager.*entry.field);
    }
}

// Each manager field read back from its key (StoredValue's rules).
template <class Record, class T, std::size_t N>
void LoadMirrored(const eng::StoredSettings& settings, MainRemoteManager& manager,
                  const MirroredTable<Record, T, N>& table) {
    for (const auto& entry : table) {
        LoadValue(settings, entry.key, manager.*entry.field);
    }
}

} // namespace game
