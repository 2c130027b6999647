#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Types.h"

#include <array>
#include <memory>

namespace eng {
class FixedJoint;
class GameObject;
class Image;
class LineRenderer;
class Material;
class Node;
class RigidBody;
} // namespace eng

namespace game {

class KeyController;

// A cargo item the released crane hook can pick up. The cargo object carries a rigid body and
// a trigger collider; while the hook (a collider tagged "Hook") is inside that trigger the hook
// icon and the attach button show, and the `cargoCapture` key fixes the cargo to the hook's
// body or frees it again, alternately. While the cargo hangs, four sling lines are drawn from
// `pointHookCargo` to the four `pointCargo` nodes as one 8-point line on `pointHook`.
// Invariant: the cargo object holds one fixed joint exactly while `cargoCapture_Bool` is false.
class Props : public eng::Component {
  public:
    eng::Ref<KeyController> keyControllerScript; // uses cargoCapture
    eng::Ref<eng::Image> imageHook; // hook icon, shown while the hook is in reach
    bool cargoCapture_Bool = true; // the cargo is free (not fixed to the hook)

  private:
    bool onKey = false; // the hook is inside this cargo's trigger

  public:
    eng::Ref<eng::RigidBody> hookCraneR; // the hook's body the cargo is fixed to
    eng::Ref<eng::GameObject> pointHook; // carries the sling line renderer while the cargo hangs
    eng::Ref<eng::Node> pointHookCargo; // upper end of all four slings
    eng::Ref<eng::Node> pointCargo1; // lower ends of the slings, on the cargo
    eng::Ref<eng::Node> pointCargo2;
    eng::Ref<eng::Node> pointCargo3;
    eng::Ref<eng::Node> pointCargo4;

  private:
    bool lineHook_Bool = false; // the slings are drawn

  public:
    std::shared_ptr<eng::Material> matLineRen; // material of the sling lines
    eng::Ref<eng::GameObject> butonac; // on-screen attach button

    // Attach the cargo to the hook (no reach test; a second attach keeps the one joint).
    void bagla();
    // Release the cargo (no state test; releasing a free cargo only clears the slings).
    void kes();
    // Draw the slings on pointHook's line renderer, creating it when absent.
    void LineHook();
    // Remove the sling line renderer from pointHook.
    void LineHookOf();

    void onFrame() override;
    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerLeave(eng::Collider& other) override;
    // A cargo that goes away (destroyed by a zone, deactivated) while the hook is in reach gets
    // no leave of its own: it hides its icon and attach button as the hook's leave would.
    void onDisable() override;

    // Sling line width at both ends, in metres.
    static constexpr float kSlingWidth = 0.015f;

  private:
    friend struct PropsTestAccess;

    eng::Ref<eng::FixedJoint> joint_; // the joint to the hook while attached
    eng::Ref<eng::LineRenderer> line_; // the sling line this cargo draws on pointHook
    std::array<eng::Vec3, 8> slingPoints_{}; // per-frame buffer of the sling polyline
};

} // namespace game
