#pragma once

#include "platform/math/Types.h"

#include <string>
#include <vector>

namespace scenes {

// Where the truck-crane level puts its vehicles, delivery zones and cargo. Positions are
// world points on the ground (y = 0 is the ground's top), headings are degrees about Y
// (0 faces +Z). A level that reuses the builder with other placements passes its own layout.
struct TruckCraneLayout {
    struct VehiclePlacement {
        eng::Vec3 position{0.f};
        float headingDegrees = 0.f;
    };
    // A delivery zone: a trigger box standing on the ground around `center`.
    struct ZonePlacement {
        enum class Kind {
            Kargo, // kargosistem: counts "gorevtamam", "kargo", "kargoyoket", "gorevli", "kargo2"
            Cargo, // kargosistem1: counts "Cargo" (once) and "kargo2"
        };
        std::string name;
        Kind kind = Kind::Kargo;
        eng::Vec3 center{0.f};
        eng::Vec3 size{6.f, 2.5f, 6.f}; // m
        int target = 3; // deliveries (shared by all zones) that complete the level
    };
    // A cargo item: a box standing on the ground at `position`.
    struct CargoPlacement {
        std::string name;
        std::string tag; // decides which zones count it
        eng::Vec3 position{0.f};
        eng::Vec3 size{1.6f, 1.f, 1.2f}; // m
        float mass = 500.f; // kg
        float headingDegrees = 0.f;
    };

    // The orbit camera's view of the crane vehicle at the start: degrees about Y from +Z,
    // degrees down, metres from the crane's camera target.
    struct CameraView {
        float yawDegrees = 0.f;
        float pitchDegrees = 0.f;
        float distance = 18.f;
    };

    VehiclePlacement crane;
    VehiclePlacement truck;
    CameraView startView;
    float trailerGap = 3.f; // m from the truck's coupling point back to the trailer's
    std::vector<ZonePlacement> zones;
    std::vector<CargoPlacement> cargo;
};

// The level's own placements: the crane vehicle parked at the origin facing +Z, two zones and
// three cargo items on a 10 m circle around its slewing axis, and the truck parked 30 m to
// the left with its trailer straight behind it; the camera starts in front of the crane,
// to its right, with the truck and trailer beyond it.
TruckCraneLayout defaultTruckCraneLayout();

} // namespace scenes
