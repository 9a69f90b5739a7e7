#pragma once
// The buy scene's camera: it keeps its scene pose until a car is stopped, then tweens to a pose that turns with the
// stopped car, to a side view when the car's dialog opens, and back again. A projection switch between perspective
// and orthographic is kept for the camera rig.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
class Camera;
class Object;
} // namespace engine

namespace VukFramework {
class GameCameraDrag;
class GameCameraPinch;
} // namespace VukFramework

class CameraChange : public engine::Component {
public:
    template <class T>
    using Ref = engine::Ref<T>;

    enum class cameraType { Default = 0, SwitchSingle = 1, Single = 2 };
    enum class cameraSingleType { Default = 0, LookAtCar = 1, RotationLookAtCar = 2, Tween = 3 };

    // The one camera controller of the buy scene.
    static inline CameraChange* instince = nullptr;

    Ref<engine::Camera> Camera; // the scene's main camera; this object's camera when not set
    Ref<engine::Object> targetTransform, lookAtTargetTransformParent, lookAtTargetTransform;
    Ref<engine::Object> TargetCar;
    glm::vec3 PositionOffset{7.5f, 1.5f, -2.5f};
    glm::vec3 RotationOffset{0, -70, 0};
    float targetTweenTime = 0.2f;
    float targetSwitchTime = 0.65f, targetMoveTime = 0.65f;
    cameraType NowType = cameraType::Single, TargetType = cameraType::Single;
    cameraSingleType NowSingleType = cameraSingleType::Default, TargetSingleType = cameraSingleType::Default;
    float nowTweenTiem = 0;
    glm::vec3 tweenTargetPosition{0};
    glm::quat tweenTargetRotation{1, 0, 0, 0};
    bool isChangeTween = false, isCarLookEnd = false, isSwitchPlay = false, isCameraMove = false;
    glm::mat4 prespectiveMatrix{1}, orthographicMatrix{1};
    glm::vec3 originalCameraPosition{0}, originalRotationCameraPosition{0};
    glm::quat originalCameraRotation{1, 0, 0, 0}, originalRotationCameraRotation{1, 0, 0, 0};
    Ref<VukFramework::GameCameraDrag> gameCameraDrag;
    Ref<VukFramework::GameCameraPinch> gameCameraPinch;
    float switchTime = 0;

    void SetRotationLookAtCar(engine::Object& car);
    void SetLookAtCar(engine::Object& car);
    void EndLookAtCar();
    void CameraReset();
    void ChangeEnd();
    void GetCameraLookAt(engine::Object& car);
    void setCameraType(cameraSingleType type, bool tween);
    void setCameraTypeByProjection(cameraSingleType type, bool orthographic);
    void SwitchStart();
    static glm::mat4 MatrixLerp(const glm::mat4& from, const glm::mat4& to, float t);

    void LateUpdate() override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Camera* Driven() const;
    void StartTween(cameraSingleType target);
};
