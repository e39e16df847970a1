// Transform maths: cached world matrices invalidated down the tree.
#include "engine/core/Transform.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
// Converts between local and world placement along the parent chain. Setters store local values
// and mark the whole subtree dirty, and localToWorld rebuilds a cached matrix when it is next
// read. World rotation and scale are not cached but multiplied up through the parents on each
// call. Euler angles are in degrees, and those read back are wrapped to run from 0 up to but not
// including 360, so -90 becomes 270.
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    // Adding 360 to a tiny negative such as -0.000001 rounds to exactly 360 in a float.
    if (d >= 360.0f) d -= 360.0f;
    // tiny negatives from rounding read as zero rather than as 359.99
    if (d > 359.9995f) d = 0.0f;
    return d;
}
}  // namespace

void Transform::SetLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    MarkDirty();
}
void Transform::SetLocalRotation(const glm::quat& q) {
    localRotation_ = glm::normalize(q);
    MarkDirty();
}
void Transform::SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    MarkDirty();
}
void Transform::SetLocal(const glm::vec3& p, const glm::quat& q, const glm::vec3& s) {
    localPosition_ = p;
    localRotation_ = glm::normalize(q);
    localScale_ = s;
    MarkDirty();
}

// Does not stop at children that are already dirty, so changeCount_ rises throughout the subtree
// on each change.
void Transform::MarkDirty() {
    ++changeCount_;
    dirty_ = true;
    for (size_t i = 0; i < owner_.childCount(); ++i) owner_.GetChild(i)->transform().MarkDirty();
}

const glm::mat4& Transform::localToWorld() const {
    if (dirty_) {
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                          glm::scale(glm::mat4(1.0f), localScale_);
        GameObject* parent = owner_.parent();
        // The parent call first rebuilds any dirty ancestors. With an unrotated parent at x 10 and
        // scale 2, a child at local x 3 ends up at 10 + 2 * 3 = 16.
        world_ = parent ? parent->transform().localToWorld() * local : local;
        dirty_ = false;
    }
    return world_;
}

glm::quat Transform::rotation() const {
    GameObject* parent = owner_.parent();
    return parent ? parent->transform().rotation() * localRotation_ : localRotation_;
}

// Multiplies axis by axis and ignores rotation, so under a rotated parent with uneven scale it
// differs from the scaling in the matrix.
glm::vec3 Transform::lossyScale() const {
    GameObject* parent = owner_.parent();
    return parent ? parent->transform().lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(const glm::vec3& world) {
    GameObject* parent = owner_.parent();
    SetLocalPosition(parent ? parent->transform().InverseTransformPoint(world) : world);
}

void Transform::SetRotation(const glm::quat& world) {
    GameObject* parent = owner_.parent();
    // Takes the parent's turn out first: with the parent at 90 degrees about y, a world turn of
    // 120 is stored as 30.
    SetLocalRotation(parent ? glm::inverse(parent->transform().rotation()) * world : world);
}

glm::quat Transform::FromEuler(const glm::vec3& degrees) {
    glm::vec3 r = glm::radians(degrees);
    glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;  // z first, then x, then y
}

glm::vec3 Transform::ToEuler(const glm::quat& qIn) {
    glm::quat q = glm::normalize(qIn);
    glm::mat3 m = glm::mat3_cast(q);
    // m = Ry * Rx * Rz; m[col][row]
    float sx = -m[2][1];
    // Rounding can push the value just past 1, where asin would return NaN.
    sx = std::fmax(-1.0f, std::fmin(1.0f, sx));
    float x = std::asin(sx);
    float y, z;
    // Past roughly 89.7 degrees of pitch, both arguments of each atan2 here come close to zero and
    // the angles would be mostly noise.
    if (std::fabs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // gimbal lock: fold the roll into the yaw
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    // Pitch comes from asin, so angles may return in another form: x 100 reads back as x 80 with y
    // and z at 180, which is the same rotation.
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

}  // namespace engine
