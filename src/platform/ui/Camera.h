#pragma once

#include "platform/core/Component.h"
#include "platform/math/Types.h"

namespace eng {

// A view into the scene from the object's node, looking along its forward (+Z) axis with Y
// up. The app renders through Camera::current. Main thread only.
class Camera : public Component {
  public:
    Camera() = default;
    ~Camera() override;

    float fieldOfView = 60.f; // vertical, degrees
    float nearClip = 0.1f; // metres
    float farClip = 1000.f; // metres
    int depth = 0; // among enabled cameras the highest depth is the view
    Vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.f};
    // Where in the window the camera draws, as shares of the window: left and bottom edges,
    // width and height. The whole window makes it a main view; a smaller rectangle makes it
    // an inset drawn over the main view.
    Vec4 viewportRect{0.f, 0.f, 1.f, 1.f};

    bool isInset() const;

    // The active and enabled main view of `engine` with the highest depth (on a tie, the one
    // created last, which draws over the others); null when there is none.
    static Camera* current(const Engine& engine);
    // The same among the insets.
    static Camera* inset(const Engine& engine);

  protected:
    void onAttached() override;

  private:
    bool joined_ = false; // in the engine's list of cameras
};

} // namespace eng
