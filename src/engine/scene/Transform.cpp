#include "engine/scene/Transform.h"

#include "engine/scene/Object.h"

#include <cmath>
#include <cstring>
#include <glm/gtx/matrix_decompose.hpp>

namespace engine {
namespace {

unsigned nextVersion = 1;
uint64_t lastLocalVersion = 0;
constexpr float SnapDegrees = 5e-4f;

// `parent * local` for a local matrix whose last row is (0, 0, 0, 1), summed in the order of the full product, which
// only adds products with zero besides.
glm::mat4 AffineProduct(const glm::mat4& parent, const glm::mat4& local)
{
    glm::mat4 out;
    for (int c = 0; c < 3; ++c)
        out[c] = parent[0] * local[c].x + parent[1] * local[c].y + parent[2] * local[c].z;
    out[3] = parent[0] * local[3].x + parent[1] * local[3].y + parent[2] * local[3].z + parent[3];
    return out;
}

// Whether a value set is the one held to the bit, so that setting it again changes nothing, not even a version: -0
// and 0 differ here, as what is worked out from them may.
template <class V>
bool SameBits(const V& a, const V& b)
{
    return std::memcmp(&a, &b, sizeof(V)) == 0; // NOLINT(bugprone-suspicious-memory-comparison): bits are meant
}

} // namespace

namespace math {

glm::quat LookRotation(glm::vec3 forward, glm::vec3 up)
{
    const float len = glm::length(forward);
    if (len < 1e-6f)
        return glm::quat(1, 0, 0, 0);
    const glm::vec3 z = forward / len;
    glm::vec3 x = glm::cross(up, z);
    if (glm::length(x) < 1e-6f) // looking straight along `up`: any right axis will do
        x = glm::cross(glm::abs(z.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1), z);
    x = glm::normalize(x);
    const glm::vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

glm::quat FromEuler(glm::vec3 d)
{
    const glm::vec3 r = glm::radians(d);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

float NormalizeAngle(float degrees)
{
    float a = std::fmod(degrees, 360.0f);
    if (a < 0)
        a += 360.0f;
    if (a < SnapDegrees || a > 360.0f - SnapDegrees)
        return 0;
    return a;
}

float DeltaAngle(float a, float b)
{
    float d = std::fmod(b - a, 360.0f);
    if (d > 180)
        d -= 360;
    if (d < -180)
        d += 360;
    return d;
}

glm::vec3 ToEuler(const glm::quat& q)
{
    // R = Ry * Rx * Rz; glm matrices are column-major, so row r, column c is m[c][r].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    const float sx = glm::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx), y, z;
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else { // gimbal lock: put the whole turn into y
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    const glm::vec3 d = glm::degrees(glm::vec3(x, y, z));
    return {NormalizeAngle(d.x), NormalizeAngle(d.y), NormalizeAngle(d.z)};
}

} // namespace math

Transform::Transform(Object& owner) : owner_(owner), version_(++nextVersion) {}

void Transform::Invalidate()
{
    if (dirty_)
        return; // everything below is dirty already
    dirty_ = true;
    version_ = ++nextVersion;
    for (size_t i = 0; i < owner_.ChildCount(); ++i)
        owner_.Child(i).transform().Invalidate();
}

void Transform::ChangedLocally()
{
    localVersion_ = ++lastLocalVersion;
    owner_.MarkDrawChanged();
}

uint64_t Transform::LatestLocalVersion()
{
    return lastLocalVersion;
}

unsigned Transform::Version() const
{
    LocalToWorld();
    return version_;
}

// Translation times rotation times scale, written out: the columns of the rotation scaled, with the position beside
// them. The full products give the same numbers, as every term they add beyond these is a product with zero.
glm::mat4 Transform::LocalMatrix() const
{
    const glm::mat3 r = glm::mat3_cast(localRotation_);
    return {glm::vec4(r[0] * localScale_.x, 0), glm::vec4(r[1] * localScale_.y, 0), glm::vec4(r[2] * localScale_.z, 0),
            glm::vec4(localPosition_, 1)};
}

const glm::mat4& Transform::LocalToWorld() const
{
    if (dirty_) {
        const Object* parent = owner_.Parent();
        world_ = parent ? AffineProduct(parent->transform().LocalToWorld(), LocalMatrix()) : LocalMatrix();
        dirty_ = false;
    }
    return world_;
}

// A transform's world matrix is affine: its inverse is the inverse of its 3 x 3 part, which also turns the
// translation back, at a fraction of the cost of a general 4 x 4 inverse.
glm::mat4 Transform::WorldToLocal() const
{
    const glm::mat4& world = LocalToWorld();
    const glm::mat3 back = glm::inverse(glm::mat3(world));
    glm::mat4 out(back);
    out[3] = glm::vec4(-(back * glm::vec3(world[3])), 1);
    return out;
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 p) const
{
    const glm::mat4& world = LocalToWorld();
    return glm::inverse(glm::mat3(world)) * (p - glm::vec3(world[3]));
}

void Transform::SetLocalPosition(glm::vec3 p)
{
    if (SameBits(p, localPosition_))
        return;
    if (owner_.PlacedByLayout())
        owner_.MarkLayoutChanged();
    localPosition_ = p;
    ChangedLocally();
    dirty_ = false;
    Invalidate();
}

void Transform::SetLocalRotation(glm::quat q)
{
    const glm::quat normalized = glm::normalize(q);
    if (SameBits(normalized, localRotation_))
        return;
    localRotation_ = normalized;
    ChangedLocally();
    dirty_ = false;
    Invalidate();
}

void Transform::SetLocalScale(glm::vec3 s)
{
    if (SameBits(s, localScale_))
        return;
    localScale_ = s;
    ChangedLocally();
    dirty_ = false;
    Invalidate();
}

glm::vec3 Transform::Position() const
{
    return glm::vec3(LocalToWorld()[3]);
}

glm::quat Transform::Rotation() const
{
    const Object* parent = owner_.Parent();
    return parent ? parent->transform().Rotation() * localRotation_ : localRotation_;
}

glm::vec3 Transform::LossyScale() const
{
    const Object* parent = owner_.Parent();
    return parent ? parent->transform().LossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(glm::vec3 p)
{
    const Object* parent = owner_.Parent();
    SetLocalPosition(parent ? parent->transform().InverseTransformPoint(p) : p);
}

void Transform::SetRotation(glm::quat q)
{
    const Object* parent = owner_.Parent();
    SetLocalRotation(parent ? glm::inverse(parent->transform().Rotation()) * q : q);
}

void Transform::SetPositionAndRotation(glm::vec3 p, glm::quat q)
{
    SetPosition(p);
    SetRotation(q);
}

void Transform::SetForward(glm::vec3 forward)
{
    SetRotation(math::LookRotation(forward));
}

void Transform::LookAt(glm::vec3 worldPoint, glm::vec3 up)
{
    SetRotation(math::LookRotation(worldPoint - Position(), up));
}

void Transform::Rotate(glm::vec3 eulerDegrees, bool worldSpace)
{
    const glm::quat r = math::FromEuler(eulerDegrees);
    if (worldSpace)
        SetRotation(r * Rotation());
    else
        SetLocalRotation(localRotation_ * r);
}

void Transform::Translate(glm::vec3 delta, bool worldSpace)
{
    SetPosition(Position() + (worldSpace ? delta : Rotation() * delta));
}

} // namespace engine
