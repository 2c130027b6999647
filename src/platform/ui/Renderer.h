#pragma once

#include "platform/core/Component.h"
#include "platform/math/Types.h"

#include <memory>

namespace eng {

class Material;

// A solid shape drawn at the object's node (its world pose and scale). The app draws it while
// isActiveAndEnabled(); a null material draws the app's default surface.
class Renderer : public Component {
  public:
    // The basic solids, then the app's procedural parts. Every shape fills the unit box
    // [-0.5, 0.5]^3 (a plane the unit square at y = 0) and is scaled by size. Parts with trim
    // (tyre rims, glazing, sheaves) draw it in fixed colours and the rest in the material.
    enum class Shape {
        Box,
        Cylinder,
        Sphere,
        Plane,
        Capsule,
        BevelBox, // a box with chamfered edges
        Tube, // an open pipe along y with ring caps, wall a tenth of the diameter
        Tyre, // along y like the cylinder: treaded tyre, rim and hub with bolts
        BoomSection, // a tapered telescopic boom box along +z with side plates and lugs
        Lattice, // a lattice mast segment along y: four chords and diagonal bracing
        Cabin, // a driver's cab facing +z with glazed windscreen, side windows and roof
        Crate, // a wooden crate with planks and corner battens
        Pallet, // a wooden pallet: deck boards on three runners
        HookBlock, // a hook block: side plates over sheaves, the hook below
        Fence, // a fence panel along x: posts at both ends, rails and mesh bars
        Container, // a shipping container along z with corrugated walls and doors at -z
        Building, // a block with bands of windows and a roof ledge
        RoadMarking, // a painted outline of the unit square with corner marks
        Bucket, // a digging bucket open at +z and +y, teeth along its cutting edge at +z
        OperatorCab, // a machine operator's cab facing +z, glazed all round
    };

    Shape shape = Shape::Box;
    // Local dimensions in metres: box edges; cylinder and capsule diameter (x, z) and height
    // (y); sphere diameter (x); plane width (x) and depth (z); a part's bounding box.
    Vec3 size{1.f};
    std::shared_ptr<Material> material;
    bool castShadows = true;
    bool receiveShadows = true;
};

} // namespace eng
