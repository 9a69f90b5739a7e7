/*
 * Create instantiates the stage template, stores the render choice and runs SetUp, which chooses
 * the camera's output, adds the reflection object and puts the camera mount in its initial pose.
 * CreateUiPreview starts from Create and then replaces the camera's own pose, field of view, mask
 * and depth. The references to stage parts are tested before use, so a template that leaves one
 * unset loses only that part's behaviour.
 */
#include "car/ShowCarItem.h"

#include "car/CarOrbit.h"

#include "flow/GameManager.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"

#include <cmath>

namespace {

constexpr const char* StageReflection = "_Trump/Reflection_Repairscene";
constexpr float PreviewHeight = 500;
constexpr float PreviewFieldOfView = 72;

// The angle moved to its nearest whole turn.
float WholeTurn(float angle)
{
    const float r = std::fmod(angle, 360.0f);
    if (r == 0)
        return angle;
    // For positive angles, 350 gains 10 and 370 loses 10, both ending at 360; exactly 180 goes
    // down to 0.
    return angle + (r > 180 ? 360 - r : -r);
}

} // namespace

ShowCarItem* ShowCarItem::Create(engine::Object* parent, bool render)
{
    engine::Object* stage = engine::Resources::Instantiate(TemplatePath, parent);
    if (!stage)
        return nullptr;
    ShowCarItem* item = stage->Get<ShowCarItem>();
    if (!item)
        return nullptr;
    // Has to be set before SetUp, which reads it to choose between a texture and the screen.
    item->UseRender = render;
    item->SetUp();
    return item;
}

ShowCarItem* ShowCarItem::CreateUiPreview(uint32_t cullingMask, int depth, bool render, engine::Object* parent)
{
    // Without a parent the preview hangs under the game manager's object, if there is a manager by
    // then.
    if (!parent && GameManager::Instance)
        parent = &GameManager::Instance->object();
    ShowCarItem* item = Create(parent, render);
    if (!item)
        return nullptr;
    if (item->UICamera)
        item->UICamera->object().SetActive(false);
    item->transform().SetLocalPosition({0, PreviewHeight, 0});
    item->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    if (item->ItemParent)
        item->ItemParent->transform().SetLocalPosition(glm::vec3(0));
    // This comes after Create because SetUp has already set the camera up; the clear mode and
    // target chosen there stay in force.
    if (item->ShowCamera) {
        item->ShowCamera->fieldOfView = GameManager::CamViewFactor * PreviewFieldOfView;
        item->ShowCamera->transform().SetLocalPosition(glm::vec3(0));
        item->ShowCamera->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
        item->ShowCamera->cullingMask = cullingMask;
        item->ShowCamera->depth = depth;
    }
    return item;
}

std::shared_ptr<engine::RenderTexture> ShowCarItem::CreatRt(int width, int height, int antiAliasing)
{
    // A request for 0 or fewer samples becomes 1.
    return engine::RenderTexture::Create(width, height, std::max(1, antiAliasing));
}

void ShowCarItem::SetUp()
{
    if (ShowCamera) {
        if (UseRender) {
            // A texture of its own has to lose the last frame's colours, while drawing over the
            // popup must keep the colours already on the screen.
            ShowCamera->clear = engine::ClearMode::Color;
            ShowCamera->target = CreatRt(StageTextureSize, StageTextureSize, 2);
        } else {
            ShowCamera->clear = engine::ClearMode::DepthOnly;
            ShowCamera->target = nullptr;
        }
    }
    if (engine::Object* reflection = engine::Resources::Instantiate(StageReflection, &object())) {
        reflection->SetActive(true);
        TrumpRelates = reflection;
    }
    SetCarmreVector(false);
}

glm::vec3 ShowCarItem::ShowCamreaWorldToScreenPoint(glm::vec3 world) const
{
    if (!ShowCamera)
        return glm::vec3(0);
    // The conversion is in the pixels of what the camera draws into: take the picture away for it.
    engine::Camera& camera = *ShowCamera;
    // The target is moved out and put back before returning, so the camera's output differs only
    // during this call.
    auto picture = std::move(camera.target);
    camera.target = nullptr;
    const glm::vec3 screen = camera.WorldToScreenPoint(world);
    camera.target = std::move(picture);
    return screen;
}

void ShowCarItem::SetCarmreVector(bool full)
{
    if (CarmreTransform) {
        CarmreTransform->transform().SetLocalPosition(full ? FullCarmrePos : InitCarmrePos);
        CarmreTransform->transform().SetLocalEuler(full ? FullCarmreRota : InitCarmreRota);
    }
    // The orbit is levelled with each change of mount pose, so an earlier turn does not carry over
    // into the new view.
    SetOrbitPitch();
}

void ShowCarItem::SetScannerObjActive(bool on)
{
    if (ScannerObj)
        ScannerObj->SetActive(on);
}

void ShowCarItem::SetOrbitPitch()
{
    if (!OrbitPitchYaw)
        return;
    OrbitPitchYaw->pitch = WholeTurn(OrbitPitchYaw->pitch);
    OrbitPitchYaw->yaw = WholeTurn(OrbitPitchYaw->yaw);
}
