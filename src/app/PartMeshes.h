#pragma once

#include "app/ShapeMesh.h"
#include "platform/ui/Renderer.h"

namespace app {

// The mesh of a renderer shape in its unit box (see eng::Renderer::Shape). The capsule is
// drawn from the cylinder and the sphere, so it has no mesh of its own (an empty one).
ShapeMesh partMesh(eng::Renderer::Shape shape);
// A lighter mesh of the shape for far parts, shadow casters and the lowest quality: fewer
// segments round curves, no small parts too fine to see from afar (wheel bolts, container
// ribs) and half the fence bars. Shapes without a lighter form give their full mesh.
ShapeMesh partMeshLowDetail(eng::Renderer::Shape shape);

} // namespace app
