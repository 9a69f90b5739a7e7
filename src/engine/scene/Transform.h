#pragma once
// Where an object stands: position, rotation and scale relative to its parent, with the world values derived on
// demand. Coordinates are left-handed with y up; +z is forward. Euler angles are degrees, applied z, then x, then y,
// and read back in 0..360.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>

namespace engine {

class Object;

namespace math {
// Rotation whose +z looks along `forward` with +y towards `up`; a zero forward gives the identity.
glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = {0, 1, 0});
glm::quat FromEuler(glm::vec3 degrees);
// Degrees in 0..360; angles within a hair of a whole turn read as 0.
glm::vec3 ToEuler(const glm::quat& q);
float NormalizeAngle(float degrees);
// The signed difference b - a in -180..180.
float DeltaAngle(float a, float b);
} // namespace math

class Transform {
public:
    explicit Transform(Object& owner);
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& object() const { return owner_; }

    // Local values, relative to the parent.
    glm::vec3 LocalPosition() const { return localPosition_; }
    glm::quat LocalRotation() const { return localRotation_; }
    glm::vec3 LocalScale() const { return localScale_; }
    glm::vec3 LocalEuler() const { return math::ToEuler(localRotation_); }
    void SetLocalPosition(glm::vec3 p);
    void SetLocalRotation(glm::quat q);
    void SetLocalScale(glm::vec3 s);
    void SetLocalScale(float s) { SetLocalScale(glm::vec3(s)); }
    void SetLocalEuler(glm::vec3 degrees) { SetLocalRotation(math::FromEuler(degrees)); }

    // World values.
    glm::vec3 Position() const;
    glm::quat Rotation() const;
    glm::vec3 Euler() const { return math::ToEuler(Rotation()); }
    glm::vec3 LossyScale() const;
    void SetPosition(glm::vec3 p);
    void SetRotation(glm::quat q);
    void SetEuler(glm::vec3 degrees) { SetRotation(math::FromEuler(degrees)); }
    void SetPositionAndRotation(glm::vec3 p, glm::quat q);

    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
    // Turns +z towards `forward`; a zero vector gives the identity rotation.
    void SetForward(glm::vec3 forward);
    void LookAt(glm::vec3 worldPoint, glm::vec3 up = {0, 1, 0});
    void Rotate(glm::vec3 eulerDegrees, bool worldSpace = false);
    void Translate(glm::vec3 delta, bool worldSpace = false);

    const glm::mat4& LocalToWorld() const;
    glm::mat4 WorldToLocal() const;
    glm::vec3 TransformPoint(glm::vec3 p) const { return glm::vec3(LocalToWorld() * glm::vec4(p, 1)); }
    glm::vec3 InverseTransformPoint(glm::vec3 p) const;
    glm::vec3 TransformDirection(glm::vec3 d) const { return Rotation() * d; }
    glm::vec3 InverseTransformDirection(glm::vec3 d) const { return glm::inverse(Rotation()) * d; }
    glm::vec3 TransformVector(glm::vec3 v) const { return glm::vec3(LocalToWorld() * glm::vec4(v, 0)); }

    // Bumped whenever this transform or one above it moves; renderers and colliders compare it to skip work. A local
    // value set to the very one held is no move, and bumps nothing. No two transforms share a number, not even two
    // new ones that have never moved, so that what is remembered by it (a merged mesh of still things) is never
    // taken for another transform's.
    unsigned Version() const;
    // Taken from a count that only rises, whenever this transform's own values or its parent change: what lies
    // below it and has a lower number than it stands as it stood towards it.
    uint64_t LocalVersion() const { return localVersion_; }
    // The number the next local change will be given is higher than this.
    static uint64_t LatestLocalVersion();

private:
    friend class Object;
    void Invalidate();
    void ChangedLocally();
    glm::mat4 LocalMatrix() const;

    Object& owner_;
    glm::vec3 localPosition_{0};
    glm::quat localRotation_{1, 0, 0, 0};
    glm::vec3 localScale_{1};
    mutable glm::mat4 world_{1};
    mutable bool dirty_ = true;
    mutable unsigned version_;
    uint64_t localVersion_ = 0;
};

} // namespace engine
