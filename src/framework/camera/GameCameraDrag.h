#pragma once
// Pans the camera rig (the object whose child is the steered camera) with the fingers, so that the ground point
// under them stays under them; keeps the rig inside axis limits and, after a drag, springs it back inside an inner
// band. Other parts glide it with MoveToPoint and switch it off while they move the rig themselves.

#include "engine/scene/Component.h"
#include "framework/camera/ScreenDepth.h"
#include "framework/input/FingerFilter.h"

#include <functional>
#include <glm/glm.hpp>
#include <optional>

namespace VukFramework {

class GameCameraDrag : public engine::Component {
public:
    // Layer of the ground colliders that the pan measures on, and how far the ground rays reach.
    static constexpr int GroundLayer = 9;
    static constexpr float GroundRayLength = 1000;

    enum DragState { Began = 0, Dragging = 1, Ended = 2 };

    std::function<void(int)> DragStateAc;
    // Measure on the ground and move the local position; otherwise convert the screen movement at ScreenDepth and
    // move the world position.
    bool UseLocalPos = true;
    glm::vec3 DefaultPos{0};
    bool LimitX = false;
    glm::vec2 LimitPosX{-9999, 9999};
    float LimitExtraX = 4;
    bool LimitY = false;
    glm::vec2 LimitPosY{-9999, 9999};
    bool LimitZ = false;
    glm::vec2 LimitPosZ{-9999, 9999};
    float LimitExtraZ = 4;
    // Per-axis factor of the converted movement when UseLocalPos is off (-1 inverts an axis).
    glm::vec3 InverseVec{1};
    bool EnableTouch = false;
    FingerFilter Use;
    ScreenDepth screenDepth;

    float Sensitivity() const { return sensitivity_; }
    void SetSensitivity(float s) { sensitivity_ = s; }
    float Damping() const { return damping_; }
    void SetDamping(float d) { damping_ = d; }
    float Inertia() const { return inertia_; }
    void SetInertia(float i) { inertia_ = i; }
    glm::vec3 RemainingDelta() const { return remainingDelta_; }

    // Glides to `point` over the next steps, with the damping; only while EnableTouch is set.
    void MoveToPoint(glm::vec3 point);
    // Stops any glide or inertia.
    void ResetPoint() { remainingDelta_ = glm::vec3(0); }
    void AddFinger(int fingerId) { Use.AddFinger(fingerId); }
    void RemoveFinger(int fingerId) { Use.RemoveFinger(fingerId); }
    void RemoveAllFingers() { Use.RemoveAllFingers(); }

    void LateUpdate() override;
    // One step with the fingers' movement already measured: `fingersDown` still down, `movement` the world (or
    // local) movement of the point under them.
    void Step(int fingersDown, glm::vec3 movement, float dt);

protected:
    void OnStart() override;

private:
    // The fingers' movement on the ground (or converted), or nullopt when a ground ray missed.
    std::optional<glm::vec3> FingerMovement(glm::vec2 center, glm::vec2 previousCenter) const;
    std::optional<glm::vec3> GroundPoint(glm::vec2 screen) const;
    glm::vec3 Position() const;
    void SetPosition(glm::vec3 p);
    glm::vec3 Clamped(glm::vec3 p) const;
    void ReportState(int fingersDown);
    void CheckOutEdge();

    bool m_CheckOutEdge = false;
    glm::vec3 m_OffsetVec{0};
    float sensitivity_ = 1;
    float damping_ = -1;
    float inertia_ = 0;
    glm::vec3 remainingDelta_{0};
    int CurFingerCount = -1;
};

} // namespace VukFramework
