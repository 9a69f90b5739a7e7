/*
 * Collects movement in remainingDelta_ and moves the rig by a damped share of it in each step.
 * LateUpdate measures the fingers and calls Step, which applies the movement, clamps the position
 * and reports the drag state. Once the fingers are up, CheckOutEdge may leave an offset in
 * m_OffsetVec that the next Step takes in, so the spring back uses the same damping as a pan.
 */
#include "framework/camera/GameCameraDrag.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/camera/CameraDamping.h"

#include <algorithm>

namespace VukFramework {

namespace {

// Sorts the ends first, since std::clamp requires low <= high and the limits may be given either
// way round.
float ClampTo(float v, glm::vec2 range)
{
    return std::clamp(v, std::min(range.x, range.y), std::max(range.x, range.y));
}

// Where an axis must spring back to: the nearer edge of the inner band when the value lies outside it.
std::optional<float> SpringTarget(float v, glm::vec2 range, float margin)
{
    // Limits of -10 and 10 with a margin of 4 give the band -6 to 6: a value of 8 springs to 6,
    // while 5 stays.
    const float low = std::min(range.x, range.y) + margin;
    const float high = std::max(range.x, range.y) - margin;
    if (v < low)
        return low;
    if (v > high)
        return high;
    return std::nullopt;
}

} // namespace

void GameCameraDrag::OnStart()
{
    transform().SetLocalPosition(DefaultPos);
}

void GameCameraDrag::MoveToPoint(glm::vec3 point)
{
    // Added to what a running glide has left, so the rig ends at `point` only if nothing was left;
    // ResetPoint clears it first.
    remainingDelta_ += point - Position();
}

glm::vec3 GameCameraDrag::Position() const
{
    return UseLocalPos ? transform().LocalPosition() : transform().Position();
}

void GameCameraDrag::SetPosition(glm::vec3 p)
{
    if (UseLocalPos)
        transform().SetLocalPosition(p);
    else
        transform().SetPosition(p);
}

glm::vec3 GameCameraDrag::Clamped(glm::vec3 p) const
{
    if (LimitX)
        p.x = ClampTo(p.x, LimitPosX);
    if (LimitY)
        p.y = ClampTo(p.y, LimitPosY);
    if (LimitZ)
        p.z = ClampTo(p.z, LimitPosZ);
    return p;
}

std::optional<glm::vec3> GameCameraDrag::GroundPoint(glm::vec2 screen) const
{
    const engine::Camera* cam = screenDepth.GetCamera();
    if (!cam)
        return std::nullopt;
    const auto hit =
        engine::Physics::Raycast(cam->ScreenPointToRay(screen), GroundRayLength, engine::Physics::Layer(GroundLayer));
    if (!hit)
        return std::nullopt;
    glm::vec3 p = hit->point;
    // Flattened in world space, so that a difference in ground height does not count as movement,
    // and only then taken into the parent's space, where the rig's local position lives.
    p.y = 0;
    if (const engine::Object* parent = object().Parent())
        p = parent->transform().InverseTransformPoint(p);
    return p;
}

std::optional<glm::vec3> GameCameraDrag::FingerMovement(glm::vec2 center, glm::vec2 previousCenter) const
{
    if (!UseLocalPos)
        return screenDepth.ConvertDelta(previousCenter, center) * InverseVec;
    // A point off the ground has no place to stand for: the step moves nothing rather than leaping to the origin.
    const auto now = GroundPoint(center), before = GroundPoint(previousCenter);
    if (!now || !before)
        return std::nullopt;
    // Both rays start from the camera's present pose, so the difference holds the movement of the
    // fingers and not that of the rig.
    return *now - *before;
}

void GameCameraDrag::LateUpdate()
{
    // Leaving here skips Step as well: a glide freezes with its remaining delta and goes on once
    // touch is enabled again.
    if (!EnableTouch || !engine::ui::EventSystem::Enabled())
        return;
    const auto fingers = Use.Fingers();
    glm::vec3 movement{0};
    if (!fingers.empty()) {
        const auto reading = Use.Read();
        movement = FingerMovement(reading.center, reading.previousCenter).value_or(glm::vec3(0));
    }
    // Runs without fingers too, which keeps glides, inertia and the spring back going.
    Step(FingerFilter::DownCount(fingers), movement, engine::Time::Delta());
}

void GameCameraDrag::Step(int fingersDown, glm::vec3 movement, float dt)
{
    const glm::vec3 p = Position();
    // The movement is subtracted because the rig has to go the opposite way for the ground to
    // follow the finger.
    const glm::vec3 n = p - movement * sensitivity_ + m_OffsetVec;
    remainingDelta_ += n - p;
    m_OffsetVec = glm::vec3(0);

    const glm::vec3 applied = remainingDelta_ * CameraDampingFactor(damping_, dt);
    glm::vec3 rest = remainingDelta_ - applied;
    // The part of a move that the limits cut off is dropped, not put back into the rest.
    SetPosition(Clamped(p + applied));

    // Released with inertia: the glide shrinks by only part of what was applied, so it goes on for longer.
    if (fingersDown == 0 && inertia_ > 0 && damping_ > 0)
        rest += (remainingDelta_ - rest) * std::clamp(inertia_, 0.0f, 1.0f);
    // With 10 left, a factor of 0.2 and an inertia of 0.5, the step applies 2 but leaves 9 instead
    // of 8.
    remainingDelta_ = rest;
    ReportState(fingersDown);
}

void GameCameraDrag::ReportState(int fingersDown)
{
    const int previous = CurFingerCount;
    CurFingerCount = fingersDown;
    if (fingersDown >= 1) {
        // The count starts at -1 and is 0 after a release, so both lead to Began on the next
        // touch.
        if (DragStateAc)
            DragStateAc(previous > 0 ? Dragging : Began);
        m_CheckOutEdge = true;
        return;
    }
    if (previous >= 1 && DragStateAc)
        DragStateAc(Ended);
    CheckOutEdge();
}

void GameCameraDrag::CheckOutEdge()
{
    // Armed by a touch and disarmed by a spring back, so a scripted glide after that may rest
    // outside the band. Until then it stays armed, which also catches a rig that inertia carries
    // out after the release.
    if (!m_CheckOutEdge)
        return;
    const glm::vec3 q = Position();
    glm::vec3 target = q;
    bool outside = false;
    // Limits with equal ends still clamp, but give no band to spring back into.
    if (LimitX && LimitPosX.x != LimitPosX.y)
        if (const auto t = SpringTarget(q.x, LimitPosX, LimitExtraX)) {
            target.x = *t;
            outside = true;
        }
    if (LimitZ && LimitPosZ.x != LimitPosZ.y)
        if (const auto t = SpringTarget(q.z, LimitPosZ, LimitExtraZ)) {
            target.z = *t;
            outside = true;
        }
    if (!outside)
        return;
    m_CheckOutEdge = false;
    m_OffsetVec = glm::vec3(target.x - q.x, 0, target.z - q.z);
    // What is left of the glide would add to the offset and carry the rig past the edge of the
    // band.
    remainingDelta_ = glm::vec3(0);
}

} // namespace VukFramework
