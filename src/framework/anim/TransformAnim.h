#pragma once
// Moves, scales, turns or shakes an object through a list of key points, one segment after another and back to
// the first, with optional pauses, random durations and a shaping curve. It starts when enabled and returns the
// object to its recorded pose when disabled.

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

namespace VukFramework {

enum class TransformAnimType { Move = 0, Rotate = 1, Scale = 2, RotateAround = 3, MoveRect = 4, Shake = 5 };

class TransformAnim : public engine::Component {
public:
    TransformAnimType AnimType = TransformAnimType::Move;
    // Rotate: degrees per second about the axis in PointList[0].
    float AnimSpeed = 0;
    // Per segment: duration, or a range when UseRandom.
    std::vector<glm::vec2> AnimTimeRangeList;
    // Per segment: the pause after it.
    std::vector<glm::vec2> StayTimeRangeList;
    // Positions, scales or angles; RotateAround: (degrees during, degrees at the end) pairs.
    std::vector<glm::vec3> PointList;
    glm::vec3 RotateAxis{0};
    glm::vec3 RotatePoint{0};
    bool UseRandom = false;
    bool StartAnim = false;
    bool UseAnimCurve = false;
    bool UseLateStep = false;
    // Also record and restore the world rotation.
    bool InitAngle = true;
    engine::Curve AnimCurve;

    // Records the current pose as the one to return to.
    void Init();
    // Back to segment 0 without restoring the pose.
    void RestAnim();
    void SetRotateParam(glm::vec3 point, glm::vec3 axis);
    engine::ui::RectTransform* Rect();

    void Update() override;
    void LateUpdate() override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetPoint();
    void Step(float dt);
    void Apply(float p);
    void RestorePose();
    static float Draw(const std::vector<glm::vec2>& list, int index, bool random, float fallback);

    int m_Index = 0, m_NextIndex = 0;
    float m_AnimTime = 0, m_StayTime = 0, m_TimeCount = 0;
    glm::vec3 m_CurPoint{0}, m_NextPoint{0};
    glm::vec3 m_InitPos{0}, m_InitSca{1};
    glm::quat m_InitQua{1, 0, 0, 0};
    engine::ui::RectTransform* rect_ = nullptr;
    bool rectLooked_ = false;
};

} // namespace VukFramework
