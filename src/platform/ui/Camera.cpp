#include "platform/ui/Camera.h"

#include "platform/core/GameObject.h"

#include <algorithm>
#include <vector>

namespace eng {

namespace {

// Every live camera of every engine, in order of creation.
std::vector<Camera*>& liveCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

} // namespace

Camera::Camera() {
    liveCameras().push_back(this);
}

Camera::~Camera() {
    std::erase(liveCameras(), this);
}

Camera* Camera::current(Engine& engine) {
    Camera* best = nullptr;
    for (Camera* camera : liveCameras()) {
        if (&camera->engine() != &engine || !camera->isActiveAndEnabled()) {
            continue;
        }
        if (best == nullptr || camera->depth >= best->depth) {
            best = camera;
        }
    }
    return best;
}

} // namespace eng
