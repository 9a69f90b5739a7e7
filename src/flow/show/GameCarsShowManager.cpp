/*
 * Builds the chosen car on the stand and turns the view around it. OnCreate reads the car id from
 * GameData, then runs BuildCar and DressSkin in that order, because the skin step needs the car
 * data that BuildCar leaves in m_SelfData. The input handlers only record press and drag state and
 * apply the drag's own turn; LateUpdate reads that state each frame to choose between standing
 * still, coasting and turning by itself. ClickBtn leaves for the scene stored in GameData, and
 * OnDestroy undoes the input hookup.
 */
#include "flow/show/GameCarsShowManager.h"

#include "car/GameSideCarItem.h"
#include "data/GameData.h"
#include "data/car/CarConfig.h"
#include "data/car/CarData.h"
#include "data/rental/CarRentalData.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/graphics/Text.h"
#include "flow/GameManager.h"
#include "flow/SceneController.h"
#include "flow/show/CameraOrbit.h"
#include "framework/SceneId.h"
#include "framework/VukEvents.h"
#include "framework/input/GameOperationControl.h"
#include "framework/layer/UiRegion.h"

#include <algorithm>

using VukFramework::SceneId;
using VukFramework::VukEvents;

namespace {

constexpr int ShowTextureSize = 64;
constexpr const char* SkinPath = "_Trump/{0}/{1}";
constexpr const char* FallbackSkinPath = "_Trump/{0}";

} // namespace

void GameCarsShowManager::OnCreate()
{
    if (!GameManager::Instance) {
        // Opened without the start-up chain: start the game properly instead.
        engine::Scenes::Load(VukFramework::SceneName(SceneId::Init));
        // Returning here leaves Instance and m_Init unset, so OnStart and OnDestroy skip their
        // work for this object.
        Destroy();
        return;
    }
    Instance = this;
    CarId = GameData::CarsShowID.Get();
    BuildCar();
    DressSkin();
    SceneController::WaitSceneInit = false;
    if (auto control = GameManager::Instance->OperationControl) {
        control->object().SetActive(true);
        control->EventDrag.Add(this, &GameCarsShowManager::OnDrag);
        control->EventPress.Add(this, &GameCarsShowManager::OnPress);
    }
    // The field starts true, and LateUpdate stands still while it is true; clearing it lets the
    // automatic turn begin before the first touch.
    EnablePress = false;
    m_Init = true;
}

void GameCarsShowManager::OnStart()
{
    if (m_Init)
        VukEvents::MoveCanvasAc.Raise(VukFramework::UiRegion::AllCanvas, false, 0);
}

void GameCarsShowManager::OnDestroy()
{
    if (Instance == this)
        Instance = nullptr;
    // Without m_Init no handler was added and the control was not switched on here, so there is
    // nothing to undo.
    if (!m_Init || !GameManager::Instance)
        return;
    if (auto control = GameManager::Instance->OperationControl) {
        control->EventDrag.RemoveAllOf(this);
        control->EventPress.RemoveAllOf(this);
        control->object().SetActive(false);
    }
}

void GameCarsShowManager::BuildCar()
{
    auto& configs = GameData::Instance().AllCarConfigDic;
    const auto config = configs.find(CarId);
    if (config == configs.end()) {
        engine::log::Error("cars show: no car configuration for {}", CarId);
        // m_SelfData stays null on this path, which makes DressSkin return as well: the stand is
        // left empty but the scene still runs.
        return;
    }
    m_SelfData =
        CarData::CreateCarData(CarId, config->second->DefaultColor, std::vector<OpeType>{}, std::vector<int>{}, true);
    m_SelfData->TrumpIndex = GameData::CarsShowTrumpIndex.Get();
    if (CarNameText)
        CarNameText->SetText(config->second->CarName());
    GameSideCarItem::Create(CarParent.Get(), m_SelfData, false, ShowTextureSize, CarBuildKind::View);
}

void GameCarsShowManager::DressSkin()
{
    // A negative TrumpIndex means no rental skin was chosen.
    if (!m_SelfData || m_SelfData->TrumpIndex < 0 || !CarParent)
        return;
    const auto rental = GameData::Instance().GetCarRentalData(CarId, m_SelfData->TrumpIndex);
    if (!rental)
        return;
    // A FileName of "A" and an Ebv of 3 give "_Trump/A/3"; if no such template exists, the shared
    // fallback "_Trump/Reflection_Repairscene" is used instead.
    const std::string path = engine::Format(SkinPath, rental->FileName, rental->Ebv);
    engine::Object* skin =
        engine::Resources::HasTemplate(path)
            ? engine::Resources::Instantiate(path, CarParent.Get())
            : engine::Resources::Instantiate(engine::Format(FallbackSkinPath, FallbackSkin), CarParent.Get());
    if (skin)
        skin->SetActive(true);
}

void GameCarsShowManager::LateUpdate()
{
    if (EnablePress || !CamRotateYaw)
        return;
    if (!m_DragLerp) {
        CamRotateYaw->Rotate({AutoTurn, 0});
        return;
    }
    // The test comes before the shrink, so the last small step is still applied below and the
    // automatic turn takes over on the next frame.
    if (glm::length(m_DragDelta) < 1)
        m_DragLerp = false;
    // At 60 frames a second the factor is about 0.17, so a delta of 30 falls to 25 in one frame.
    // The clamp matters on frames longer than 0.1 s, where a factor above 1 would overshoot zero
    // and turn the view backwards.
    m_DragDelta = glm::mix(m_DragDelta, glm::vec2(0), std::clamp(engine::Time::Delta() * CoastRate, 0.0f, 1.0f));
    CamRotateYaw->Rotate(m_DragDelta);
}

void GameCarsShowManager::OnDrag(const std::string&, int, const engine::ui::PointerEvent& e)
{
    m_DragLerp = true;
    m_DragDelta = e.delta * DragScale;
    if (CamRotateYaw)
        CamRotateYaw->Rotate(m_DragDelta);
}

void GameCarsShowManager::OnPress(const std::string&, bool pressed, const engine::ui::PointerEvent&)
{
    // True while the finger is down, which stops LateUpdate; on release it coasts if a drag left
    // m_DragLerp set.
    EnablePress = pressed;
}

void GameCarsShowManager::ClickBtn(const std::string& buttonName)
{
    if (buttonName != ExitButton || !SceneController::Instance)
        return;
    const int back = GameData::CarShowType.Get();
    if (back == ReturnToMap)
        SceneController::Instance->EnterScene(SceneId::Map);
    else if (back == ReturnToRental)
        SceneController::Instance->EnterScene(SceneId::CarRental);
    // Outlives this scene on purpose: the next return to the map brings the handbook back, if it is still open.
    VukEvents::LoadingEnd.Set(&Instance, [](int sceneId) {
        if (sceneId == int(SceneId::Map))
            ShowHandbookAgain();
    });
}
