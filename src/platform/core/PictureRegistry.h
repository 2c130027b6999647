#pragma once

#include "platform/web/Picture.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace eng {

// The decoded pictures an engine can show, by name: an Image whose `sprite` is a published
// name draws that picture. Publishing a name again replaces its picture; every publish gives
// the name a generation no earlier publish had, so whoever keeps a copy (the window's textures)
// knows when it is stale. Main thread only: other threads hand pictures over through the
// engine's dispatcher.
class PictureRegistry {
  public:
    struct Entry {
        Picture picture;
        std::uint64_t generation = 0;
    };

    // An empty or malformed picture (not width x height x 4 bytes) is not published; it removes
    // what the name showed.
    void publish(std::string_view name, Picture picture);
    void remove(std::string_view name);
    // The entry published under `name`, or null.
    const Entry* find(std::string_view name) const;
    bool contains(std::string_view name) const { return find(name) != nullptr; }
    // Changes with every publish and removal: a copy made at one revision is current while the
    // revision stays the same.
    std::uint64_t revision() const { return revision_; }
    const std::map<std::string, Entry, std::less<>>& entries() const { return entries_; }

  private:
    std::map<std::string, Entry, std::less<>> entries_;
    std::uint64_t revision_ = 0;
};

} // namespace eng
