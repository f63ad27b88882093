/*
 * Computes world transforms from the local position, rotation and scale, which are the only values
 * set directly. Setters mark the cached matrix stale down the tree, and the next `LocalToWorld`
 * rebuilds it from the parent's. World setters convert into the parent's space first.
 */
#include "engine/core/SceneObject.h"

namespace Brindlecove::Engine {

void SceneObject::SetLocalPosition(Vec3 value) {
    if (std::exchange(localPosition, value) != value)
        MarkMoved();
}

void SceneObject::SetLocalRotation(const Quat& value) {
    if (std::exchange(localRotation, value) != value)
        MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 value) {
    if (std::exchange(localScale, value) != value)
        MarkMoved();
}

// Multiplied along the chain, not read from the matrix, where rotation and scale are mixed.
Quat SceneObject::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

Vec3 SceneObject::WorldScale() const {
    return parent ? parent->WorldScale() * localScale : localScale;
}

void SceneObject::SetPosition(Vec3 value) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value);
}

void SceneObject::SetRotation(const Quat& value) {
    // The conjugate undoes a rotation only for unit quaternions.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * value : value);
}

// Reverses the steps of `RefreshMatrix`: with position 10, scale 2 and no turn or parent, world 14
// becomes (14 - 10) / 2 = 2.
Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    // Undone level by level: the matrix has no inverse when an axis is scaled to nothing.
    Vec3 local =
        glm::conjugate(localRotation) * ((parent ? parent->InverseTransformPoint(world) : world) - localPosition);
    for (int axis = 0; axis < 3; ++axis)
        local[axis] = localScale[axis] != 0 ? local[axis] / localScale[axis] : 0;
    return local;
}

void SceneObject::MarkMoved() {
    // Below a stale object everything is stale already.
    if (std::exchange(matrixIsStale, true))
        return;
    for (const auto& child : children)
        child->MarkMoved();
}

void SceneObject::RefreshMatrix() const {
    const glm::mat3 turn = glm::mat3_cast(localRotation);
    const Mat4 local(glm::vec4(turn[0] * localScale.x, 0), glm::vec4(turn[1] * localScale.y, 0),
                     glm::vec4(turn[2] * localScale.z, 0), glm::vec4(localPosition, 1));
    // This refreshes stale ancestors first, which keeps the rule `MarkMoved` relies on: a fresh
    // object never has a stale ancestor.
    localToWorld = parent ? parent->LocalToWorld() * local : local;
    matrixIsStale = false;
    ++transformVersion;
}

}
