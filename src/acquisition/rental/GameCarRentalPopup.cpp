/*
 * Shows one hire car in detail, with its current phase, the time left and its rent, and offers a
 * rewarded restart of the rental and a way into the car showcase. carData has to be set before the
 * popup starts, because ProcessStart draws nothing and registers nothing without it. StartUI fills
 * the parts that stay fixed and UpdateUi the parts that change, first directly and then on each
 * PeriodAction of the hire ticker.
 */
#include "acquisition/rental/GameCarRentalPopup.h"

#include "acquisition/rental/GameCarRentalManager.h"
#include "acquisition/rental/RentalTexts.h"
#include "data/GameData.h"
#include "data/rental/CarRentalData.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "flow/SceneController.h"
#include "framework/VukEvents.h"
#include "framework/ads/VukAdsBtnRv.h"
#include "framework/keys/VukKeys.h"
#include "framework/layer/UiRegion.h"
#include "framework/localization/GameLocalization.h"

using VukFramework::GameLocalization;
using VukFramework::VukKeys;

namespace {

// The booth panel multiplies by its own 3 for the same bonus, so the two have to change together
// or the same car will show different rents.
constexpr float TripleRate = 3;
constexpr float CanvasFade = 0.2f;

} // namespace

std::string GameCarRentalPopup::PicturePath(const CarRentalData& car)
{
    // The car's own rental picture wins if the library has it; otherwise the model's icon stands
    // in, so a CarId of "12" gives "_Car/_Image/ico_12".
    const std::string own = car.CarRentalImage();
    return engine::Library<engine::ui::Sprite>::Has(own) ? own : "_Car/_Image/ico_" + car.CarId;
}

void GameCarRentalPopup::ProcessStart()
{
    VukPopupBase::ProcessStart();
    // StartUI reads carData without a check of its own, so this return is what keeps it from a
    // null record.
    if (!carData) {
        engine::log::Error("the rental popup was opened without a car");
        return;
    }
    StartUI();
    if (GameCarRentalManager::instance)
        GameCarRentalManager::instance->PeriodAction.Add(this, &GameCarRentalPopup::UpdateUi);
}

void GameCarRentalPopup::ProcessClose()
{
    // Taken off before the base class closes the popup, so a tick no longer redraws it from here
    // on.
    if (GameCarRentalManager::instance)
        GameCarRentalManager::instance->PeriodAction.Remove(this, &GameCarRentalPopup::UpdateUi);
    VukPopupBase::ProcessClose();
}

void GameCarRentalPopup::OnDestroy()
{
    // A popup taken away without closing (a scene switch) must not be called by the ticker afterwards.
    if (GameCarRentalManager::instance)
        GameCarRentalManager::instance->PeriodAction.RemoveAllOf(this);
    VukPopupBase::OnDestroy();
}

void GameCarRentalPopup::StartUI()
{
    rental::SetText(CarNameText, carData->CarRentalName());
    if (CarImage)
        CarImage->SetSprite(engine::Library<engine::ui::Sprite>::Get(PicturePath(*carData)));
    rental::SetText(CarExplainText,
                    engine::Format(GameLocalization::Get("txt_popup_car_rental_explain"), carData->CarExplain()));
    if (RvButton) {
        RvButton->AnalysisKey = RvButton->RvKey = RvButton->RvPlace = RvPlace;
        RvButton->RvType = RvType;
        RvButton->OnRewardAc.Set(this, &GameCarRentalPopup::RvButtonClick);
    }
    // The showcase builds the car from its model: without one there is nothing to view.
    if (LookButton) {
        const auto& models = GameData::Instance().AllCarConfigDic;
        LookButton->SetActive(models.find(carData->CarId) != models.end());
    }
    // Without this call the phase would stay as the template left it until the next tick.
    UpdateUi();
}

void GameCarRentalPopup::UpdateUi()
{
    if (!carData)
        return;
    const CarRentalData& car = *carData;
    // Both blocks go off first, so only the one for the current phase is on afterwards.
    for (const auto& content : {CoolingContent, CarRentalContent})
        if (content)
            content->SetActive(false);
    const float now = car.nowSchedule(), length = car.maxSchedule();
    // A phase without length shows an empty bar instead of dividing by zero. With 150 of 600
    // seconds gone the fill is 0.25.
    if (FillImage)
        FillImage->SetFillAmount(length > 0 ? now / length : 0);
    rental::SetText(FillTimeText, rental::PhaseTimeLeft(length - now));
    const float rate = car.earnings * (car.isAddItion() ? TripleRate : 1);
    // True means cooling. That text quotes the rent of one rental over PhaseSeconds, while the
    // renting text uses the car's own maxSchedule() and adds what nowEarnings() holds so far. With
    // earnings of 2 and the bonus on, both multiply by 6.
    if (car.CarRentalState()) {
        if (CoolingContent)
            CoolingContent->SetActive(true);
        rental::SetText(FillTitleText, GameLocalization::Get("txt_popup_car_rental_cooling_fill_title"));
        rental::SetText(CoolingText, engine::Format(GameLocalization::Get("txt_popup_car_rental_cooling_tip"),
                                                    CarRentalData::PhaseSeconds / 60,
                                                    VukKeys::GetStringStr(rate * CarRentalData::PhaseSeconds, 2)));
    } else {
        if (CarRentalContent)
            CarRentalContent->SetActive(true);
        rental::SetText(FillTitleText, GameLocalization::Get("txt_popup_car_rental_fill_title"));
        rental::SetText(RentalText, engine::Format(GameLocalization::Get("txt_popup_car_rental_tip"),
                                                   VukKeys::GetStringStr(length * rate, 2),
                                                   VukKeys::GetStringStr(car.nowEarnings(), 2)));
    }
}

void GameCarRentalPopup::RvButtonClick(bool success)
{
    if (!success || !carData)
        return;
    // The car ends up renting at the start of the phase, whichever phase it was in. PeriodAction
    // is not raised here, so this popup redraws itself and the other listeners follow at the next
    // tick.
    carData->SetCarRentalState(false);
    carData->SetNowSchedule(0);
    UpdateUi();
}

void GameCarRentalPopup::ClickChildBtn(const std::string& name)
{
    VukPopupBase::ClickChildBtn(name);
    // The base class has already had the click by now, so other buttons still work through it. The
    // state check drops a tap made while the popup is not fully shown, such as a second one after
    // ClosePopup has begun.
    if (name != "LookButton" || !carData || State() != VukFramework::PopupState::Shown)
        return;
    if (SceneController::Instance)
        SceneController::Instance->EnterScene(VukFramework::SceneId::CarsShow);
    // EnterScene takes only the scene, so what the showcase needs is left in saved values: how to
    // return, the model in CarsShowID and the record's TypeId in CarsShowTrumpIndex.
    GameData::CarShowType.Set(ShowReturnsToYard);
    VukFramework::VukEvents::MoveCanvasAc.Raise(VukFramework::UiRegion::AllCanvas, false, CanvasFade);
    GameData::CarsShowID.Set(carData->CarId);
    GameData::CarsShowTrumpIndex.Set(carData->TypeId);
    // Comes last, after the values have been read from carData.
    ClosePopup();
}
