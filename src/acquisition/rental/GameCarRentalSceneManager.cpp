/*
 * Runs the hire yard while it is open: it maps rental ids to booths, pans the camera between stars
 * and keeps the interface in step with the rentals. Starting gathers the booths, readies sceneUI,
 * then subscribes to button clicks and to the rental manager's PeriodAction. From then on clicks
 * go through ClickEvent to the camera, the map or the employee popup, while each period runs
 * UpdateUI, which recomputes the labels from GameCarRentalManager and GameData. Camera moves end
 * in UpdateArrows, since the arrows depend on where the camera stands. Destruction undoes the
 * subscriptions and lets the map's areas take taps again.
 */
#include "acquisition/rental/GameCarRentalSceneManager.h"

#include "acquisition/rental/GameCarRentalManager.h"
#include "acquisition/rental/GameCarRental_Booth.h"
#include "actors/people/GameMapRoleCreater.h"
#include "data/GameData.h"
#include "data/building/SpecialEmployee.h"
#include "data/config/GameConfig.h"
#include "data/rental/CarRentalData.h"
#include "engine/core/Ease.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Tween.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "flow/SceneController.h"
#include "framework/VukEvents.h"
#include "framework/ads/VukAdsBtnRv.h"
#include "framework/bar/VukCurrencyBarControl.h"
#include "framework/fly/ComFlyIconTool.h"
#include "framework/fly/FlyEffects.h"
#include "framework/keys/VukKeys.h"
#include "framework/layer/UiRegion.h"
#include "framework/localization/GameLocalization.h"
#include "framework/sound/VukSoundManager.h"
#include "map/MapHooks.h"
#include "map/areas/GameBdArea.h"

#include <algorithm>

using VukFramework::VukEvents;
using VukFramework::VukKeys;
namespace UiRegion = VukFramework::UiRegion;

namespace {

const glm::vec4 BonusOn{0.37f, 0.87f, 0.1f, 1};
const glm::vec4 BonusOff{0.5f, 0.5f, 0.5f, 1};
// The unlock effect is made small and tilted toward the camera over the booth.
constexpr float UnlockEffectScale = 0.1f;
const glm::vec3 UnlockEffectTilt{35, 0, 0};

void Show(const engine::Ref<engine::Object>& o, bool shown)
{
    if (o)
        o->SetActive(shown);
}

// Toggles the label's parent, so whatever frames the number goes away with it.
void ShowParent(const engine::Ref<engine::ui::Text>& text, bool shown)
{
    if (text && text->object().Parent())
        text->object().Parent()->SetActive(shown);
}

void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value)
{
    if (text)
        text->SetText(value);
}

std::string Localized(std::string_view key)
{
    return VukFramework::GameLocalization::Get(key);
}

// Null when the staff table lacks this employee; UpdateRoleShow in the interface then counts the
// level as 0.
std::shared_ptr<SpecialEmployee> CoolingEmployee()
{
    auto& staff = GameData::Instance().AllSpecialEmployeeDic;
    auto it = staff.find(GameCarRentalSceneManager::CoolingEmployee);
    return it == staff.end() ? nullptr : it->second;
}

} // namespace

// ---- Scene lifecycle ----

void GameCarRentalSceneManager::ProcessAwake()
{
    GameSceneBase::ProcessAwake();
    // A scene on its way back to init leaves here, before it can become the instance.
    if (ReturningToInit())
        return;
    instance = this;
}

void GameCarRentalSceneManager::ProcessStart()
{
    // The scene's builder hands the booths over after creating the manager, so they are gathered here.
    RentalObj.clear();
    // Two booths with the same carId leave one entry, that of the later one found.
    if (Environment)
        for (GameCarRental_Booth* booth : Environment->GetAllInChildren<GameCarRental_Booth>(true))
            RentalObj[booth->carId] = booth;
    // Must come before LookCar: UpdateArrows, run when the camera arrives, does nothing until
    // StartUi has given sceneUI its scene. RentalObj has to be filled by now too, as LookCar
    // searches it.
    sceneUI.StartUi(*this);
    if (!LookCarId.empty()) {
        LookCar(LookCarId);
        // Cleared even when no booth matched, so that the next visit does not travel there again.
        LookCarId.clear();
    }
    // Everything is hidden first and the top bar shown after; the other way round, the hiding
    // would have the last word.
    VukEvents::MoveCanvasAc.Raise(UiRegion::AllCanvas, false, 0.2f);
    // The collected rent flies to the cash bar, which stays in sight.
    VukEvents::MoveCanvasAc.Raise(UiRegion::TopBar, true, 0.2f);
    VukEvents::uiButtonClickEvent.Add(this, &GameCarRentalSceneManager::ClickEvent);
    if (GameCarRentalManager::instance)
        GameCarRentalManager::instance->PeriodAction.Add(this, &GameCarRentalSceneManager::OnPeriod);
    m_Subscribed = true;
}

void GameCarRentalSceneManager::ProcessDestroy()
{
    // The scene can go before it has started, and then there is nothing to remove. The manager is
    // tested again because it may be absent at either end.
    if (m_Subscribed) {
        VukEvents::uiButtonClickEvent.Remove(this, &GameCarRentalSceneManager::ClickEvent);
        if (GameCarRentalManager::instance)
            GameCarRentalManager::instance->PeriodAction.Remove(this, &GameCarRentalSceneManager::OnPeriod);
        m_Subscribed = false;
    }
    // The map's areas take taps again: the car store's tap that led here cleared the gate.
    GameBdArea::isClick = true;
    // Another manager may have taken the place already, and its pointer must survive this one's
    // end.
    if (instance == this)
        instance = nullptr;
}

void GameCarRentalSceneManager::ResetStatics()
{
    instance = nullptr;
    LookCarId.clear();
}

void GameCarRentalSceneManager::Update()
{
    for (auto& creater : CustomerCreaters)
        if (creater)
            creater->ProcessUpdate();
}

// ---- Buttons ----

void GameCarRentalSceneManager::ClickEvent(const std::string& id)
{
    // The searches below start from the camera's actual x, not from nowStar, because LookCar can
    // park it between stars and a press can come in mid-move. With StarPosition {5, 35, 65} and x
    // = 40, left finds 35 (index 1) and right finds 65 (index 2). Both need the positions in
    // ascending order.
    const float x = CameraX();
    if (id == "CameraLeft") {
        if (x <= LeftLimit)
            return;
        for (int i = int(StarPosition.size()) - 1; i >= 0; --i)
            if (StarPosition[size_t(i)] < x) {
                nowStar = i;
                break;
            }
        // With no star further left, nowStar is unchanged and the camera settles back on that
        // star.
        SetCameraPosition(nowStar);
    } else if (id == "CameraRight") {
        if (x >= RightLimit)
            return;
        for (int i = 0; i < int(StarPosition.size()); ++i)
            if (StarPosition[size_t(i)] > x) {
                nowStar = i;
                break;
            }
        SetCameraPosition(nowStar);
    } else if (id == "ReturnScene") {
        if (SceneController::Instance)
            SceneController::Instance->EnterScene(VukFramework::SceneId::Map);
    } else if (id == "RoleIconBtn") {
        // The employee's level popup comes with the staff; until then the portrait only shows the level.
        if (engine::Resources::HasTemplate(RoleLvPopupPath) && MapHooks::OpenEmployeeLevel)
            MapHooks::OpenEmployeeLevel(CoolingEmployee);
    }
}

void GameCarRentalSceneManager::UpdateRoleShow(const std::string& id)
{
    // The leading :: picks the helper above; inside the class the bare name means the id constant.
    const auto employee = ::CoolingEmployee();
    if (employee && id == employee->AreaId)
        sceneUI.UpdateRoleShow();
}

// ---- Camera ----

float GameCarRentalSceneManager::CameraX() const
{
    return mainCamera ? mainCamera->transform().LocalPosition().x : 0;
}

void GameCarRentalSceneManager::MoveCamera(float x, std::function<void()> done)
{
    // Without a camera, done is dropped and never runs.
    if (!mainCamera)
        return;
    engine::Transform& t = mainCamera->transform();
    // Stops a move still under way, or two tweens would pull the same x to different places.
    engine::tween::Kill(*mainCamera);
    engine::tween::LocalMoveX(t, x, CameraMoveSeconds).SetEase(engine::Ease::OutSine).OnComplete(std::move(done));
}

void GameCarRentalSceneManager::SetCameraPosition(int index)
{
    // Also catches an empty StarPosition, where even the initial nowStar of 0 is out of range.
    if (index < 0 || index >= int(StarPosition.size()))
        return;
    MoveCamera(StarPosition[size_t(index)], [this] { sceneUI.UpdateArrows(LeftArrowEndAfterMove); });
}

void GameCarRentalSceneManager::LookCar(const std::string& id)
{
    auto it = RentalObj.find(id);
    if (it == RentalObj.end() || !it->second) {
        engine::log::Error("hire yard: no booth for the car {} to look at", id);
        return;
    }
    engine::Ref<GameCarRental_Booth> booth = it->second;
    // The booth's world x becomes the camera's local x, so the camera's parent must not shift or
    // scale that axis. The booth is tested again on arrival, half a second later, as it may be
    // gone by then.
    MoveCamera(booth->transform().Position().x, [this, booth] {
        if (booth) {
            // Made as a child of the booth, so the zero local position puts the effect at the
            // booth's origin.
            if (engine::Object* fx = engine::Resources::Instantiate(UnlockEffectPath, &booth->object())) {
                fx->transform().SetLocalPosition(glm::vec3(0));
                fx->transform().SetLocalScale(UnlockEffectScale);
                fx->transform().SetLocalEuler(UnlockEffectTilt);
                for (engine::ParticleSystem* ps : fx->GetAllInChildren<engine::ParticleSystem>(true))
                    ps->Play();
            }
            if (auto* sound = VukFramework::VukSoundManager::Instance)
                sound->PlaySound(UnlockSound, VukFramework::SoundLayer::Main, false, nullptr, 1);
        }
        sceneUI.UpdateArrows(LeftArrowEndAfterMove);
    });
}

// ---- Interface ----

void GameCarRentalSceneManager::SceneUI::StartUi(GameCarRentalSceneManager& scene)
{
    scene_ = &scene;
    if (RvButton) {
        RvButton->AnalysisKey = TriplePlace;
        RvButton->RvKey = TriplePlace;
        RvButton->RvPlace = TriplePlace;
        RvButton->RvType = RvType;
    }
    UpdateUI();
}

// Harmless before StartUi: without a scene there is nothing to read, and it returns.
void GameCarRentalSceneManager::SceneUI::UpdateUI()
{
    if (!scene_)
        return;
    UpdateRevenue();
    UpdateArrows(LeftArrowEnd);
    UpdateRoleShow();
    UpdateStars();
    UpdateReadyButton();
}

void GameCarRentalSceneManager::SceneUI::UpdateRevenue()
{
    // The count runs from the amount last set to the new one. Going from 1200 to 1500, the plain
    // label climbs through that range in 0.2 s while the video label climbs from 3600 to 4500. At
    // 0 both labels are hidden and no count starts.
    const float before = scene_->nowMoneyValue;
    scene_->nowMoneyValue = GameCarRentalManager::instance ? GameCarRentalManager::instance->totalRevenue : 0;
    const bool shown = scene_->nowMoneyValue != 0;
    ShowParent(GetValueText, shown);
    ShowParent(RvGetValueText, shown);
    if (!shown)
        return;
    // The count is tied to the scene object, so this ends the previous one before both write to
    // the same labels.
    engine::tween::Kill(scene_->object());
    engine::tween::Value(scene_->object(), before, scene_->nowMoneyValue, RevenueCountSeconds, [this](float v) {
        SetText(GetValueText, VukKeys::GetStringStr(v, 2));
        SetText(RvGetValueText, VukKeys::GetStringStr(double(v) * 3, 2));
    });
}

// The caller sets the left threshold: LeftArrowEnd on a full refresh, LeftArrowEndAfterMove once a
// camera move is over.
void GameCarRentalSceneManager::SceneUI::UpdateArrows(float hideLeftAt)
{
    if (!scene_)
        return;
    const float x = scene_->CameraX();
    Show(leftButton, x > hideLeftAt);
    Show(rightButton, x < RightArrowEnd);
}

void GameCarRentalSceneManager::SceneUI::UpdateRoleShow()
{
    const auto employee = ::CoolingEmployee();
    // Level 0 stands for an employee not yet gained: no level badge, and a grey portrait.
    const int level = employee ? employee->Lv() : 0;
    Show(RoleLvObj, level > 0);
    if (level > 0)
        SetText(RoleLvText, "Lv:" + std::to_string(level));
    if (RoleImage)
        RoleImage->SetGrey(level <= 0);
}

void GameCarRentalSceneManager::SceneUI::UpdateStars()
{
    const auto& rentals = GameData::Instance().AllCarRentalDataDic;
    for (int star = 1; star <= GameCarRentalManager::MaxStar; ++star) {
        const size_t i = size_t(star - 1);
        int owned = 0, renting = 0, cooling = 0;
        std::shared_ptr<CarRentalData> first;
        for (const auto& [id, car] : rentals) {
            if (!car || car->CarStar != star || !car->IsRental())
                continue;
            // The first rental car of the star, owned or not, answers for the whole star when the
            // bonus label is coloured below.
            if (!first)
                first = car;
            // Despite its name, isLock() being true counts the car as owned here. CarRentalState()
            // being true then means cooling, false renting: with 4 owned and 1 cooling, the labels
            // get 3 of 4 and 1 of 4.
            if (!car->isLock())
                continue;
            ++owned;
            (car->CarRentalState() ? cooling : renting) += 1;
        }
        // The lists come from the template and may be shorter than MaxStar, so each index is
        // checked.
        if (i < BuffText.size() && BuffText[i])
            BuffText[i]->SetColor(first && first->isAddItion() ? BonusOn : BonusOff);
        if (i < RentalSizeText.size())
            SetText(RentalSizeText[i], engine::Format(Localized("txt_car_rental_scene_tip1"), renting, owned));
        if (i < RestSizeText.size())
            SetText(RestSizeText[i], engine::Format(Localized("txt_car_rental_scene_tip2"), cooling, owned));
    }
}

void GameCarRentalSceneManager::SceneUI::UpdateReadyButton()
{
    // Ten minutes when no configuration is loaded.
    const float cooldown = float(GameConfig::Instance() ? GameConfig::Instance()->RvCarRentalCD : 600);
    const double elapsed = (GameData::NowTime() - GameData::CarRntalRVTime.Get()).TotalSeconds();
    const bool ready = elapsed >= cooldown;
    Show(ButtonTipText, ready);
    Show(ButtonItemImage, ready);
    if (ButtonMack)
        ButtonMack->object().SetActive(!ready);
    if (ButtonCdText)
        ButtonCdText->object().SetActive(!ready);
    if (ready)
        return;
    // The mask drains as the wait passes: with a cooldown of 600 s and 150 s elapsed, it is 0.75
    // full and the text reads 07:30.
    if (ButtonMack)
        ButtonMack->SetFillAmount(1 - float(elapsed) / cooldown);
    const int left = std::max(0, int(cooldown - float(elapsed)));
    SetText(ButtonCdText, engine::Format("{0:D2}:{1:D2}", left / 60, left % 60));
}
