#pragma once

#include "platform/core/LifeRegistry.h"
#include "platform/math/Types.h"

#include <span>
#include <string_view>
#include <vector>

namespace eng {

class GameObject;

enum class Space { Self, World };

// The place of a scene object in the hierarchy: parent, children, and local position,
// rotation and scale relative to the parent. World values are cached and recomputed only
// after something above or at this node changed. Angles are in degrees; Euler angles compose
// Z, then X, then Y; Euler angles read back in [0, 360). Owned by its GameObject.
class Node {
  public:
    explicit Node(GameObject& object) : object_(object) {}
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node();

    GameObject& object() const { return object_; }
    // A node lives exactly as long as its object, so Ref<Node> works like Ref<GameObject>.
    LifeId lifeId() const;
    LifeRegistry* lifeRegistry() const;

    // Hierarchy. setParent keeps the world pose by default; a null parent makes a root.
    Node* parent() const { return parent_; }
    void setParent(Node* parent, bool keepWorldPose = true);
    std::span<Node* const> children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Node* child(int index) const;
    // The descendant at a slash-separated path of names ("arm/boom/hook"), or null.
    Node* find(std::string_view path) const;
    Node& root();
    bool isChildOf(const Node& ancestor) const;

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    Vec3 localEulerAngles() const;
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalScale(Vec3 scale);
    void setLocalEulerAngles(Vec3 degrees);

    Vec3 position() const;
    Quat rotation() const;
    Vec3 eulerAngles() const;
    Vec3 lossyScale() const;
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setEulerAngles(Vec3 degrees);
    void setPositionAndRotation(Vec3 position, Quat rotation);

    Vec3 forward() const; // +Z of the node in world space
    Vec3 right() const; // +X
    Vec3 up() const; // +Y

    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    Vec3 transformDirection(Vec3 local) const; // rotation only
    Vec3 inverseTransformDirection(Vec3 world) const;
    Vec3 transformVector(Vec3 local) const; // rotation and scale
    const Mat4& localToWorld() const;
    Mat4 worldToLocal() const;

    void translate(Vec3 offset, Space space = Space::Self);
    void rotate(Vec3 eulerDegrees, Space space = Space::Self);
    void rotate(Vec3 axis, float degrees, Space space = Space::Self);
    void rotateAround(Vec3 point, Vec3 axis, float degrees);
    void lookAt(Vec3 target, Vec3 worldUp = Vec3(0, 1, 0));

    // Increases whenever the world pose of this node may have changed (a change here or above).
    // The physics layer compares it to notice poses set by game code.
    unsigned long long poseStamp() const;
    // Increases whenever this node or one above it is given a new parent. Components that cache
    // something found up the hierarchy (the body a wheel pushes) compare it.
    unsigned long long hierarchyStamp() const;

  private:
    void markDirty();
    void markSubtreeDirty();
    void updateWorld() const;
    // The local transform as a matrix: translation x rotation x scale.
    Mat4 localMatrix() const;
    // The world rotation as a matrix (columns: right, up, forward), made when first needed.
    const glm::mat3& basis() const;
    Quat parentRotation() const;

    GameObject& object_;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;

    Vec3 localPosition_{0.f};
    Quat localRotation_{1.f, 0.f, 0.f, 0.f};
    Vec3 localScale_{1.f};

    // The world transform is kept as position, rotation and scale, composed from the parent's
    // directly. Under a non-uniform scale a rotated child is sheared, which only a matrix
    // holds: such nodes and their subtrees take their points and matrix from matrix products.
    mutable bool dirty_ = true;
    mutable bool matrixDirty_ = true;
    mutable bool basisDirty_ = true;
    mutable bool sheared_ = false;
    mutable Vec3 worldPosition_{0.f};
    mutable Quat worldRotation_{1.f, 0.f, 0.f, 0.f};
    mutable Vec3 worldScale_{1.f};
    mutable glm::mat3 basis_{1.f};
    mutable Mat4 localToWorld_{1.f};
    unsigned long long localStamp_ = 0;
    unsigned long long parentStamp_ = 0;
};

} // namespace eng
