/*
 * Update or LateUpdate, as UseLateStep says, drives Step, which blends from m_CurPoint to
 * m_NextPoint, lands on the end, draws the pause and lets SetPoint load the next segment. Rotate
 * knows no segments and turns by AnimSpeed each frame. Init has to record a pose before
 * RestorePose runs, as OnCreate does, or the object goes to the default one.
 */
#include "framework/anim/TransformAnim.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

#include <glm/gtc/quaternion.hpp>

namespace VukFramework {

namespace {
constexpr float DefaultSegmentTime = 1;

// A turn about an axis; none about a zero axis, which the settings should not give.
glm::quat Turn(float degrees, glm::vec3 axis)
{
    if (glm::dot(axis, axis) <= 0)
        return glm::quat(1, 0, 0, 0);
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}
} // namespace

// A failed search is remembered as well, so a RectTransform added after the first call is not
// found.
engine::ui::RectTransform* TransformAnim::Rect()
{
    if (!rectLooked_) {
        rect_ = object().Get<engine::ui::RectTransform>();
        rectLooked_ = true;
    }
    return rect_;
}

void TransformAnim::Init()
{
    m_InitPos = transform().LocalPosition();
    m_InitSca = transform().LocalScale();
    if (InitAngle)
        m_InitQua = transform().Rotation();
}

void TransformAnim::RestAnim()
{
    // SetPoint takes its segment from m_NextIndex, so that one must go back to 0 too.
    m_Index = m_NextIndex = 0;
    m_AnimTime = m_StayTime = 0;
    SetPoint();
}

void TransformAnim::SetRotateParam(glm::vec3 point, glm::vec3 axis)
{
    RotatePoint = point;
    RotateAxis = axis;
}

void TransformAnim::OnCreate()
{
    Init();
    RestAnim();
}

void TransformAnim::OnEnable()
{
    RestorePose();
    RestAnim();
    if (Enabled())
        StartAnim = true;
}

void TransformAnim::OnDisable()
{
    StartAnim = false;
    RestorePose();
}

void TransformAnim::RestorePose()
{
    transform().SetLocalPosition(m_InitPos);
    transform().SetLocalScale(m_InitSca);
    if (InitAngle)
        transform().SetRotation(m_InitQua);
}

float TransformAnim::Draw(const std::vector<glm::vec2>& list, int index, bool random, float fallback)
{
    if (list.empty())
        return fallback;
    // A list shorter than the points is a fault of the settings; its last entry serves the rest.
    const glm::vec2 range = list[size_t(std::min(index, int(list.size()) - 1))];
    return random ? engine::Random::Float(range.x, range.y) : range.x;
}

// With three points the segments run 0 to 1, 1 to 2 and 2 to 0. A single point is its own next
// point, so the object holds still.
void TransformAnim::SetPoint()
{
    if (PointList.empty()) {
        SetEnabled(false);
        return;
    }
    m_TimeCount = 0;
    m_Index = m_NextIndex;
    m_CurPoint = PointList[size_t(m_Index)];
    const int count = int(PointList.size());
    m_NextIndex = m_Index < count - 1 ? m_Index + 1 : 0;
    m_NextPoint = PointList[size_t(m_NextIndex)];
    m_AnimTime = Draw(AnimTimeRangeList, m_Index, UseRandom, DefaultSegmentTime);
}

void TransformAnim::Update()
{
    if (!UseLateStep)
        Step(engine::Time::Delta());
}

void TransformAnim::LateUpdate()
{
    if (UseLateStep)
        Step(engine::Time::Delta());
}

void TransformAnim::Apply(float p)
{
    switch (AnimType) {
    case TransformAnimType::Move: transform().SetLocalPosition(glm::mix(m_CurPoint, m_NextPoint, p)); break;
    case TransformAnimType::Scale: transform().SetLocalScale(glm::mix(m_CurPoint, m_NextPoint, p)); break;
    case TransformAnimType::Shake: transform().SetLocalEuler(glm::mix(m_CurPoint, m_NextPoint, p)); break;
    case TransformAnimType::MoveRect:
        if (Rect())
            Rect()->SetAnchoredPosition(glm::vec2(glm::mix(m_CurPoint, m_NextPoint, p)));
        break;
    default: break;
    }
}

void TransformAnim::Step(float dt)
{
    if (!StartAnim || PointList.empty())
        return;
    if (AnimType == TransformAnimType::Rotate) {
        const glm::quat turn = Turn(AnimSpeed * dt, PointList[0]);
        transform().SetRotation(turn * transform().Rotation());
        return;
    }
    // SetPoint has already loaded the next segment, so this pause delays its start.
    if (m_StayTime > 0) {
        m_StayTime -= dt;
        return;
    }
    // Position and rotation get the same world turn, so the object keeps the same side toward
    // RotatePoint. Each call adds to the present pose.
    auto turnAround = [this](float degrees) {
        const glm::quat turn = Turn(degrees, RotateAxis);
        transform().SetPosition(RotatePoint + turn * (transform().Position() - RotatePoint));
        transform().SetRotation(turn * transform().Rotation());
    };
    // Time is added after the pose is set: without a curve, a 0.5 second segment at 0.2 seconds a
    // frame shows 0, 0.4 and 0.8, then its end on the fourth frame. A duration of 0 skips this
    // branch, so nothing is divided by zero.
    if (m_TimeCount < m_AnimTime) {
        float p = m_TimeCount / m_AnimTime;
        if (UseAnimCurve)
            p = AnimCurve.Evaluate(p);
        if (AnimType == TransformAnimType::RotateAround)
            turnAround(m_CurPoint.x * p);
        else
            Apply(p);
        m_TimeCount += dt;
        return;
    }
    // The curve's end value scales only the RotateAround turn; the other types land exactly on the
    // next point.
    const float p = UseAnimCurve ? AnimCurve.Evaluate(1) : 1;
    if (AnimType == TransformAnimType::RotateAround)
        turnAround(m_CurPoint.y * p);
    else
        Apply(1);
    // Drawn before SetPoint, which moves m_Index on; afterwards it would be the next segment's
    // pause.
    m_StayTime = Draw(StayTimeRangeList, m_Index, UseRandom, 0);
    SetPoint();
}

} // namespace VukFramework
