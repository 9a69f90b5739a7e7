#pragma once
// A small stage with its own camera on which a 3D car is shown inside a popup (the identification popups, the new
// prop and auction popups). It draws into a picture of its own, or straight over the popup, clearing depth only.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <glm/glm.hpp>
#include <memory>

class CarOrbit;

namespace engine {
class Camera;
class Object;
class RenderTexture;
} // namespace engine

class ShowCarItem : public engine::Component {
public:
    template <class T>
    using Ref = engine::Ref<T>;

    Ref<engine::Object> ItemParent; // where the car is placed
    Ref<CarOrbit> OrbitPitchYaw;
    Ref<engine::Object> CarmreTransform; // the camera mount
    Ref<engine::Camera> ShowCamera, UICamera;
    Ref<engine::Object> UiRoot;
    bool UseRender = false;
    Ref<engine::Object> ScannerObj, TrumpRelates;
    glm::vec3 InitCarmrePos{0, 2.4f, 7}, InitCarmreRota{8, 180, 0};
    glm::vec3 FullCarmrePos{0, 2.5f, 6}, FullCarmreRota{20, 180, 90};

    static constexpr const char* TemplatePath = "ShowCarItem";
    static constexpr int StageTextureSize = 1024;

    // A new stage under `parent`; with `render` its camera draws into a picture of its own.
    static ShowCarItem* Create(engine::Object* parent, bool render);
    // A stage far above the scene drawn by a camera of the given mask and depth (an interface preview).
    static ShowCarItem* CreateUiPreview(uint32_t cullingMask, int depth, bool render, engine::Object* parent = nullptr);
    static std::shared_ptr<engine::RenderTexture> CreatRt(int width, int height, int antiAliasing);

    // The point on the real screen where the stage camera shows `world`, whether or not it draws into a picture.
    glm::vec3 ShowCamreaWorldToScreenPoint(glm::vec3 world) const;
    void SetCarmreVector(bool full);
    glm::vec3 GetCarmreVector(bool full) const { return full ? FullCarmrePos : InitCarmrePos; }
    void SetScannerObjActive(bool on);
    // Brings the orbit's pitch and yaw back to their nearest whole turn.
    void SetOrbitPitch();

private:
    void SetUp();
};
