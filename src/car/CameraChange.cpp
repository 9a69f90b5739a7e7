/*
 * Drives the camera in LateUpdate while NowType is Single, and leaves it alone otherwise. The
 * calls that pick a view mostly store a car and a target state; LateUpdate then blends the camera
 * towards that pose, and on arrival the target state becomes the current one. NowSingleType says
 * what runs now, TargetSingleType what follows the tween, and nowTweenTiem how far the tween has
 * come, so a change to one of them has to fit the other two.
 */
#include "car/CameraChange.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

#include "framework/camera/GameCameraDrag.h"
#include "framework/camera/GameCameraPinch.h"

void CameraChange::OnCreate()
{
    // The game already steps at the display's 60 frames a second, which the tweens below are timed for.
    instince = this;
}

void CameraChange::OnDestroy()
{
    // A newer controller may already have taken the pointer, and the older one's end must not
    // clear it.
    if (instince == this)
        instince = nullptr;
}

engine::Camera* CameraChange::Driven() const
{
    // Null when neither the set reference nor this object has a camera; callers check for that.
    return Camera ? Camera.Get() : object().Get<engine::Camera>();
}

void CameraChange::OnStart()
{
    if (engine::Camera* cam = Driven()) {
        originalCameraPosition = cam->transform().Position();
        originalCameraRotation = cam->transform().Rotation();
        gameCameraDrag = cam->object().GetInParent<VukFramework::GameCameraDrag>();
        gameCameraPinch = cam->object().GetInParent<VukFramework::GameCameraPinch>();
    }
    if (lookAtTargetTransformParent) {
        originalRotationCameraPosition = lookAtTargetTransformParent->transform().Position();
        originalRotationCameraRotation = lookAtTargetTransformParent->transform().Rotation();
    }
}

// Restarts the clock but stores no start pose. LateUpdate blends from wherever the camera is, so a
// tween begun in the middle of another goes on without a jump.
void CameraChange::StartTween(cameraSingleType target)
{
    isChangeTween = true;
    nowTweenTiem = 0;
    NowSingleType = cameraSingleType::Tween;
    TargetSingleType = target;
}

void CameraChange::SetRotationLookAtCar(engine::Object& car)
{
    TargetCar = &car;
    StartTween(cameraSingleType::RotationLookAtCar);
}

void CameraChange::SetLookAtCar(engine::Object& car)
{
    TargetCar = &car;
    StartTween(cameraSingleType::LookAtCar);
}

void CameraChange::EndLookAtCar()
{
    // With the car released, the Default target makes LateUpdate head for targetTransform. The
    // clock restarts here so that the way back takes the full tween time.
    if (NowType == cameraType::Single) {
        TargetCar.Reset();
        if (targetTransform)
            tweenTargetRotation = targetTransform->transform().Rotation();
        isChangeTween = true;
        isCarLookEnd = false;
        nowTweenTiem = 0;
    }
    NowSingleType = cameraSingleType::Tween;
    TargetSingleType = cameraSingleType::Default;
}

void CameraChange::CameraReset()
{
    // Unlike EndLookAtCar this keeps the clock, so a reset in a running tween has just the rest of
    // it: at 0.15 of 0.2 seconds, 0.05 remain.
    TargetCar.Reset();
    isSwitchPlay = isCameraMove = isChangeTween = false;
    // The elapsed time stays: after a finished tween the camera is home in the next frame.
    NowSingleType = cameraSingleType::Tween;
    TargetSingleType = cameraSingleType::Default;
}

void CameraChange::ChangeEnd()
{
    // Leaves the current state as it is. Without a car, LookAtCar no longer moves the camera, and
    // RotationLookAtCar keeps copying the pose of a pivot that it no longer turns.
    TargetCar.Reset();
    isSwitchPlay = isCameraMove = isChangeTween = false;
}

void CameraChange::GetCameraLookAt(engine::Object& car)
{
    if (!lookAtTargetTransformParent || !lookAtTargetTransform)
        return;
    // Turns the pivot to the car just long enough to read the rotation the look-at target then
    // has, and puts it back. The camera itself isn't moved; the result is left in
    // tweenTargetRotation.
    engine::Transform& pivot = lookAtTargetTransformParent->transform();
    const glm::quat before = pivot.Rotation();
    pivot.LookAt(car.transform().Position());
    tweenTargetRotation = lookAtTargetTransform->transform().Rotation();
    pivot.SetRotation(before);
}

void CameraChange::setCameraType(cameraSingleType type, bool tween)
{
    if (tween) {
        // The clock isn't restarted here: if the last tween has run out, the camera reaches the
        // new pose in the next LateUpdate.
        NowSingleType = cameraSingleType::Tween;
        TargetSingleType = type;
    } else {
        NowSingleType = type;
    }
}

void CameraChange::setCameraTypeByProjection(cameraSingleType, bool orthographic)
{
    NowType = cameraType::SwitchSingle;
    if (orthographic) {
        TargetType = cameraType::Single;
        NowSingleType = cameraSingleType::Default;
    } else {
        TargetType = cameraType::Default;
    }
}

void CameraChange::SwitchStart()
{
    engine::Camera* cam = Driven();
    if (isSwitchPlay || !cam)
        return;
    setCameraTypeByProjection(NowSingleType, cam->orthographic);
    // The camera builds its matrix from its own flag, so the flag is flipped to get the other
    // projection and flipped back at once. The two flips must stay paired, or the camera would
    // change projection here.
    const glm::mat4 current = cam->Projection();
    cam->orthographic = !cam->orthographic;
    const glm::mat4 other = cam->Projection();
    cam->orthographic = !cam->orthographic;
    // For a camera now in perspective, current is the perspective matrix and other the
    // orthographic one; for an orthographic camera they swap.
    prespectiveMatrix = cam->orthographic ? other : current;
    orthographicMatrix = cam->orthographic ? current : other;
    switchTime = 0;
}

glm::mat4 CameraChange::MatrixLerp(const glm::mat4& from, const glm::mat4& to, float t)
{
    // Blends element by element, so 2 and 4 give 3 at t = 0.5. The clamp keeps a t outside 0 to 1
    // from overshooting either matrix.
    t = glm::clamp(t, 0.0f, 1.0f);
    glm::mat4 out;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            out[c][r] = from[c][r] + (to[c][r] - from[c][r]) * t;
    return out;
}

void CameraChange::LateUpdate()
{
    engine::Camera* cam = Driven();
    if (NowType != cameraType::Single || !cam)
        return;
    engine::Transform& eye = cam->transform();
    auto lookAtCar = [this] {
        if (lookAtTargetTransformParent && TargetCar)
            lookAtTargetTransformParent->transform().LookAt(TargetCar->transform().Position());
    };
    switch (NowSingleType) {
    case cameraSingleType::Tween: {
        nowTweenTiem += engine::Time::Delta();
        // Starting from the camera's own pose means that a missing target or car leaves that part
        // of the pose where it is.
        glm::vec3 targetPos = eye.Position();
        glm::quat targetRot = eye.Rotation();
        switch (TargetSingleType) {
        case cameraSingleType::RotationLookAtCar:
            // The pivot has to turn before the look-at target is read, or the pose would be the
            // one from before the car's last move.
            lookAtCar();
            if (lookAtTargetTransform)
                targetPos = lookAtTargetTransform->transform().Position(),
                targetRot = lookAtTargetTransform->transform().Rotation();
            break;
        case cameraSingleType::LookAtCar:
            if (TargetCar)
                targetPos = TargetCar->transform().Position() + PositionOffset;
            targetRot = engine::math::FromEuler(RotationOffset);
            break;
        default:
            if (targetTransform)
                targetPos = targetTransform->transform().Position(),
                targetRot = targetTransform->transform().Rotation();
            break;
        }
        // With 0.2 seconds at 60 frames a second, the sixth frame has a = 0.1 / 0.2 = 0.5 and
        // covers half of the remaining way. A tween time of zero gives 1, which lands at once and
        // avoids the division.
        const float a = targetTweenTime > 0 ? glm::clamp(nowTweenTiem / targetTweenTime, 0.0f, 1.0f) : 1.0f;
        // Each frame moves the share a of what is left, so the approach quickens until a reaches 1.
        eye.SetPositionAndRotation(glm::mix(eye.Position(), targetPos, a), glm::slerp(eye.Rotation(), targetRot, a));
        // At this point a is 1, so the camera already stands on the target pose and the next state
        // takes over without a jump.
        if (nowTweenTiem >= targetTweenTime) {
            NowSingleType = TargetSingleType;
            if (NowSingleType == cameraSingleType::Default) {
                TargetCar.Reset();
                if (targetTransform) {
                    tweenTargetPosition = targetTransform->transform().Position();
                    tweenTargetRotation = targetTransform->transform().Rotation();
                }
                isChangeTween = true;
                nowTweenTiem = 0;
            }
        }
        break;
    }
    case cameraSingleType::RotationLookAtCar:
        // Repeated each frame after the tween, so the view keeps following a car that still moves.
        lookAtCar();
        if (lookAtTargetTransform)
            eye.SetPositionAndRotation(lookAtTargetTransform->transform().Position(),
                                       lookAtTargetTransform->transform().Rotation());
        break;
    case cameraSingleType::LookAtCar:
        if (TargetCar)
            eye.SetPositionAndRotation(TargetCar->transform().Position() + PositionOffset,
                                       engine::math::FromEuler(RotationOffset));
        break;
    // Nothing is written to the camera at rest, which leaves its pose to whatever else moves it.
    case cameraSingleType::Default: break;
    }
}
