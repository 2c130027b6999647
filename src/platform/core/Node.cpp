/*
 * Keeps the hierarchy links and turns local poses into world poses on demand. Setters change only
 * local values, stamp the node and mark its subtree dirty; the next world read goes through
 * updateWorld, which brings the ancestors up to date first. The rotation matrix and the full
 * matrix are cached separately and built only when asked for. World setters convert their argument
 * into the parent's space and store it as a local value.
 */
#include "platform/core/Node.h"

#include "platform/core/GameObject.h"
#include "platform/math/Rotation.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

namespace eng {

namespace {
// One counter serves all nodes, so a new stamp is larger than every earlier one, whichever node
// holds it.
unsigned long long nextPoseStamp = 0;
}

Node::~Node() {
    // Both directions are unlinked, so neither the parent nor the children keep a pointer to the
    // destroyed node.
    if (parent_ != nullptr) {
        std::erase(parent_->children_, this);
    }
    for (Node* child : children_) {
        child->parent_ = nullptr;
    }
}

LifeId Node::lifeId() const {
    return object_.lifeId();
}

LifeRegistry* Node::lifeRegistry() const {
    return object_.lifeRegistry();
}

void Node::setParent(Node* parent, bool keepWorldPose) {
    // Refusing itself and its own descendants keeps the hierarchy free of cycles, which the upward
    // loops and the recursion rely on to end.
    if (parent == parent_ || parent == this || (parent != nullptr && parent->isChildOf(*this))) {
        return;
    }
    // The world pose has to be read before relinking, while it still composes from the old parent.
    const Vec3 worldPosition = position();
    const Quat worldRotation = rotation();
    const Vec3 worldScale = lossyScale();
    if (parent_ != nullptr) {
        std::erase(parent_->children_, this);
    }
    parent_ = parent;
    parentStamp_ = ++nextPoseStamp;
    if (parent_ != nullptr) {
        parent_->children_.push_back(this);
    }
    if (keepWorldPose) {
        if (parent_ == nullptr) {
            localPosition_ = worldPosition;
            localRotation_ = worldRotation;
            localScale_ = worldScale;
        } else {
            localPosition_ = parent_->inverseTransformPoint(worldPosition);
            localRotation_ = glm::normalize(glm::inverse(parent_->rotation()) * worldRotation);
            const Vec3 parentScale = parent_->lossyScale();
            // Divides by the parent's scale while keeping its sign: world 3 under a parent of -2
            // gives 3 / 2 * -1 = -1.5. The small constants prevent a division by zero and a sign
            // of 0 when the parent's scale is 0.
            localScale_ = worldScale / glm::max(glm::abs(parentScale), Vec3(1e-6f)) *
                          glm::sign(parentScale + Vec3(1e-12f));
        }
    }
    markDirty();
    // Runs last, so handlers started by the activity change see the new parent and pose.
    object_.onHierarchyChanged();
}

Node* Node::child(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)];
}

Node* Node::find(std::string_view path) const {
    const Node* current = this;
    // Each pass consumes one name: "arm/boom" looks for "arm" among the children, then "boom"
    // among that node's children. The first child with a matching name is taken, without trying
    // later namesakes. An empty path gives null, not this node.
    while (!path.empty() && current != nullptr) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Node* next = nullptr;
        for (const Node* candidate : current->children_) {
            if (candidate->object_.name() == name) {
                next = candidate;
                break;
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Node*>(current == this ? nullptr : current);
}

Node& Node::root() {
    Node* node = this;
    while (node->parent_ != nullptr) {
        node = node->parent_;
    }
    return *node;
}

bool Node::isChildOf(const Node& ancestor) const {
    for (const Node* node = parent_; node != nullptr; node = node->parent_) {
        if (node == &ancestor) {
            return true;
        }
    }
    return false;
}

Vec3 Node::localEulerAngles() const {
    return toEuler(localRotation_);
}

void Node::setLocalPosition(Vec3 position) {
    localPosition_ = position;
    markDirty();
}

void Node::setLocalRotation(Quat rotation) {
    localRotation_ = glm::normalize(rotation);
    markDirty();
}

void Node::setLocalScale(Vec3 scale) {
    localScale_ = scale;
    markDirty();
}

void Node::setLocalEulerAngles(Vec3 degrees) {
    setLocalRotation(fromEuler(degrees));
}

Vec3 Node::position() const {
    updateWorld();
    return worldPosition_;
}

Quat Node::rotation() const {
    updateWorld();
    return worldRotation_;
}

Vec3 Node::eulerAngles() const {
    return toEuler(rotation());
}

Vec3 Node::lossyScale() const {
    updateWorld();
    return worldScale_;
}

void Node::setPosition(Vec3 position) {
    localPosition_ = parent_ == nullptr ? position : parent_->inverseTransformPoint(position);
    markDirty();
}

void Node::setRotation(Quat rotation) {
    // For a unit quaternion the conjugate is the inverse, so this takes the parent's rotation out.
    localRotation_ = glm::normalize(glm::conjugate(parentRotation()) * rotation);
    markDirty();
}

void Node::setEulerAngles(Vec3 degrees) {
    setRotation(fromEuler(degrees));
}

void Node::setPositionAndRotation(Vec3 position, Quat rotation) {
    setPosition(position);
    setRotation(rotation);
}

Vec3 Node::forward() const {
    return basis()[2];
}
Vec3 Node::right() const {
    return basis()[0];
}
Vec3 Node::up() const {
    return basis()[1];
}

Vec3 Node::transformPoint(Vec3 local) const {
    updateWorld();
    if (sheared_) {
        return Vec3(localToWorld() * Vec4(local, 1.f));
    }
    // Scale applies first, then rotation, then position: at (1, 0, 0) with scale 2 and no
    // rotation, local (1, 0, 0) lands at (3, 0, 0).
    return worldPosition_ + basis() * (worldScale_ * local);
}

Vec3 Node::inverseTransformPoint(Vec3 world) const {
    updateWorld();
    if (sheared_ || worldScale_.x == 0.f || worldScale_.y == 0.f || worldScale_.z == 0.f) {
        return Vec3(worldToLocal() * Vec4(world, 1.f));
    }
    return inverseTransformDirection(world - worldPosition_) / worldScale_;
}

Vec3 Node::transformDirection(Vec3 local) const {
    return basis() * local;
}

Vec3 Node::inverseTransformDirection(Vec3 world) const {
    const glm::mat3& turn = basis();
    // Dotting with the columns multiplies by the transpose, which for a rotation matrix is its
    // inverse.
    return Vec3(glm::dot(turn[0], world), glm::dot(turn[1], world), glm::dot(turn[2], world));
}

Vec3 Node::transformVector(Vec3 local) const {
    updateWorld();
    if (sheared_) {
        return Vec3(localToWorld() * Vec4(local, 0.f));
    }
    return basis() * (worldScale_ * local);
}

const Mat4& Node::localToWorld() const {
    updateWorld();
    if (!matrixDirty_) {
        return localToWorld_;
    }
    if (sheared_) {
        // A sheared node has a parent, because updateWorld clears the flag on roots.
        localToWorld_ = parent_->localToWorld() * localMatrix();
    } else {
        const glm::mat3& turn = basis();
        localToWorld_ = Mat4(Vec4(turn[0] * worldScale_.x, 0.f), Vec4(turn[1] * worldScale_.y, 0.f),
                             Vec4(turn[2] * worldScale_.z, 0.f), Vec4(worldPosition_, 1.f));
    }
    matrixDirty_ = false;
    return localToWorld_;
}

Mat4 Node::worldToLocal() const {
    return glm::inverse(localToWorld());
}

void Node::translate(Vec3 offset, Space space) {
    if (space == Space::Self) {
        // The offset is turned but not scaled, so (0, 0, 2) moves two world units along forward
        // whatever the node's scale.
        offset = transformDirection(offset);
    }
    setPosition(position() + offset);
}

void Node::rotate(Vec3 eulerDegrees, Space space) {
    const Quat delta = fromEuler(eulerDegrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the node's own axes; on the left, as below, about
        // the world's.
        setLocalRotation(localRotation_ * delta);
    } else {
        setRotation(delta * rotation());
    }
}

void Node::rotate(Vec3 axis, float degrees, Space space) {
    const Quat delta = angleAxis(degrees, axis);
    if (space == Space::Self) {
        setLocalRotation(localRotation_ * delta);
    } else {
        setRotation(delta * rotation());
    }
}

void Node::rotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat delta = angleAxis(degrees, axis);
    setPosition(rotatePointAround(position(), point, axis, degrees));
    setRotation(delta * rotation());
}

void Node::lookAt(Vec3 target, Vec3 worldUp) {
    const Vec3 direction = target - position();
    // The squared length is compared, so targets closer than 1e-6 leave the rotation alone, having
    // no usable direction.
    if (glm::dot(direction, direction) < 1e-12f) {
        return;
    }
    setRotation(lookRotation(direction, worldUp));
}

void Node::markDirty() {
    // Stamped even when the node is already dirty, since the walk below then stops at once and
    // poseStamp would miss the change.
    localStamp_ = ++nextPoseStamp;
    markSubtreeDirty();
}

void Node::markSubtreeDirty() {
    if (dirty_) {
        return; // a dirty node's descendants are dirty already
    }
    dirty_ = true;
    for (Node* child : children_) {
        child->markSubtreeDirty();
    }
}

unsigned long long Node::poseStamp() const {
    // The largest stamp on the path to the root: with 5 here and 3 on the parent it is 5, and
    // moving the parent when the counter stands at 8 makes it 9.
    unsigned long long stamp = localStamp_;
    for (const Node* node = parent_; node != nullptr; node = node->parent_) {
        stamp = std::max(stamp, node->localStamp_);
    }
    return stamp;
}

unsigned long long Node::hierarchyStamp() const {
    // Moving a node leaves this unchanged, because only setParent writes parentStamp_.
    unsigned long long stamp = parentStamp_;
    for (const Node* node = parent_; node != nullptr; node = node->parent_) {
        stamp = std::max(stamp, node->parentStamp_);
    }
    return stamp;
}

void Node::updateWorld() const {
    if (!dirty_) {
        return;
    }
    matrixDirty_ = true;
    basisDirty_ = true;
    if (parent_ == nullptr) {
        worldPosition_ = localPosition_;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
        sheared_ = false;
        dirty_ = false;
        return;
    }
    // Updating the parent first means a clean node has only clean ancestors, which lets
    // markSubtreeDirty stop at a dirty node.
    parent_->updateWorld();
    const Vec3 parentScale = parent_->worldScale_;
    worldPosition_ = parent_->transformPoint(localPosition_);
    worldRotation_ = glm::normalize(parent_->worldRotation_ * localRotation_);
    worldScale_ = parentScale * localScale_;
    const bool uniformParent = parentScale.x == parentScale.y && parentScale.y == parentScale.z;
    // Under a parent scale of (2, 1, 1) a child turned by 45 degrees is sheared, while an
    // unrotated one is not. Descendants of a sheared node inherit the flag.
    sheared_ = parent_->sheared_ || (!uniformParent && localRotation_ != Quat(1.f, 0.f, 0.f, 0.f));
    dirty_ = false;
}

const glm::mat3& Node::basis() const {
    updateWorld();
    if (basisDirty_) {
        basis_ = glm::mat3_cast(worldRotation_);
        basisDirty_ = false;
    }
    return basis_;
}

Mat4 Node::localMatrix() const {
    return glm::translate(Mat4(1.f), localPosition_) * glm::toMat4(localRotation_) *
           glm::scale(Mat4(1.f), localScale_);
}

Quat Node::parentRotation() const {
    return parent_ == nullptr ? Quat(1.f, 0.f, 0.f, 0.f) : parent_->rotation();
}

} // namespace eng
