/*
 * Lists the cameras of each engine as they are attached and picks a view by scanning that list.
 * Main views and insets are chosen separately, by their viewport rectangle.
 */
#include "platform/ui/Camera.h"

#include "platform/core/Engine.h"

#include <algorithm>
#include <vector>

namespace eng {

namespace {

// The cameras of one engine, in order of creation.
struct LiveCameras {
    std::vector<Camera*> cameras;
};

} // namespace

void Camera::onAttached() {
    engine().services().get<LiveCameras>().cameras.push_back(this);
    joined_ = true;
}

Camera::~Camera() {
    // A camera destroyed before it was attached is in no list, so the engine is not asked for one.
    if (joined_) {
        std::erase(engine().services().get<LiveCameras>().cameras, this);
    }
}

namespace {

Camera* deepest(const Engine& engine, bool insets) {
    const LiveCameras* live = engine.services().find<LiveCameras>();
    if (live == nullptr) {
        return nullptr;
    }
    Camera* best = nullptr;
    for (Camera* camera : live->cameras) {
        // With >= a later camera wins a tie: depths 0, 5, 5 pick the third.
        if (camera->isActiveAndEnabled() && camera->isInset() == insets &&
            (best == nullptr || camera->depth >= best->depth)) {
            best = camera;
        }
    }
    return best;
}

} // namespace

bool Camera::isInset() const {
    return viewportRect != Vec4(0.f, 0.f, 1.f, 1.f);
}

Camera* Camera::current(const Engine& engine) {
    return deepest(engine, false);
}

Camera* Camera::inset(const Engine& engine) {
    return deepest(engine, true);
}

} // namespace eng
