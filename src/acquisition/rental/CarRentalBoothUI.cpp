/*
 * Draws the state of one hire car on its booth panel and answers taps on it. SetCar stores the
 * record, draws it and registers UpdateUI with the hire ticker, so that each later tick redraws
 * the panel from the same record. UpdateUI hides every block first and then shows those that fit
 * the car. ClickEvent branches on ownership in the same way.
 */
#include "acquisition/rental/CarRentalBoothUI.h"

#include "acquisition/rental/GameCarRentalManager.h"
#include "acquisition/rental/GameCarRentalSceneManager.h"
#include "data/rental/CarRentalData.h"
#include "engine/core/Format.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "framework/keys/VukKeys.h"
#include "framework/layer/VukTipMessage.h"
#include "framework/localization/GameLocalization.h"

using VukFramework::GameLocalization;

namespace {

void Show(const engine::Ref<engine::Object>& o, bool shown)
{
    if (o)
        o->SetActive(shown);
}

} // namespace

std::pair<int, int> CarRentalBoothUI::MinutesSeconds(float secondsLeft)
{
    // Negative time counts as zero. 3725 seconds give 62 whole minutes, of which 2 remain after
    // the hour is dropped, and 5 seconds.
    const int total = std::max(0, int(secondsLeft));
    return {total / 60 % 60, total % 60};
}

void CarRentalBoothUI::SetCar(std::shared_ptr<CarRentalData> record)
{
    carData = std::move(record);
    if (!carData)
        return;
    if (carImage)
        carImage->SetSprite(engine::Library<engine::ui::Sprite>::Get(carData->CarRentalImage()));
    // Stars start at 1 and sprites at 0: star 1 takes sprite 0, and a star of 9 is held to 7 and
    // takes sprite 6.
    const size_t star = size_t(std::clamp(carData->CarStar, 1, 7) - 1);
    if (boothImage && star < boothSprite.size() && boothSprite[star])
        boothImage->SetSprite(boothSprite[star]);
    UpdateUI();
    // The flag keeps a second SetCar from registering the handler twice. Without a ticker it stays
    // false, so a later SetCar tries again.
    if (!m_Subscribed && GameCarRentalManager::instance) {
        GameCarRentalManager::instance->PeriodAction.Add(this, &CarRentalBoothUI::UpdateUI);
        m_Subscribed = true;
    }
}

void CarRentalBoothUI::OnDestroy()
{
    // The ticker is kept across scene loads and can outlive the panel, so the handler must be
    // taken off here.
    if (m_Subscribed && GameCarRentalManager::instance)
        GameCarRentalManager::instance->PeriodAction.Remove(this, &CarRentalBoothUI::UpdateUI);
    m_Subscribed = false;
}

void CarRentalBoothUI::UpdateUI()
{
    // Starts from everything hidden and the lock shown, so nothing of the previous phase or car
    // stays visible when a branch below returns early.
    Show(rentalContent, false);
    Show(coolingContent, false);
    Show(unlockTipContent, false);
    Show(earningsContent, false);
    if (carLockImage)
        carLockImage->object().SetActive(true);
    if (!carData)
        return;
    // isLock() is true for an owned car, so this branch is for a car still to be won.
    if (!carData->isLock()) {
        Show(unlockTipContent, true);
        if (tipText)
            tipText->SetText(carData->CarUnlockTip());
        return;
    }
    if (carLockImage)
        carLockImage->object().SetActive(false);
    Show(earningsContent, true);
    // The star bonus triples the rate. Earnings of 2 become 6, and the text shows that rate over a
    // whole phase of PhaseSeconds.
    const float rate = carData->earnings * (carData->isAddItion() ? 3 : 1);
    if (earningsText)
        earningsText->SetText(
            engine::Format(GameLocalization::Get("txt_popup_car_eamings"),
                           VukFramework::VukKeys::GetStringStr(CarRentalData::PhaseSeconds * rate, 1)));
    const float length = carData->maxSchedule(), now = carData->nowSchedule();
    const auto [minutes, seconds] = MinutesSeconds(length - now);
    if (!carData->CarRentalState()) {
        Show(rentalContent, true);
        if (moneyText)
            moneyText->SetText(engine::Format(GameLocalization::Get("txt_popup_car_rental"), minutes, seconds));
        // A length of zero would divide by zero, so the bar then keeps its width. Halfway through
        // a phase it is 0.5 * 76 + 35 = 73 units wide, and at the end 111.
        if (fillImage && length > 0)
            if (auto* rect = fillImage->object().Get<engine::ui::RectTransform>())
                rect->SetWidth(std::clamp(now / length, 0.0f, 1.0f) * FillSpan + FillStart);
    } else {
        Show(coolingContent, true);
        if (coolingText)
            coolingText->SetText(engine::Format(GameLocalization::Get("txt_popup_car_cooling"), minutes, seconds));
    }
}

void CarRentalBoothUI::ClickEvent(const std::string& id)
{
    if (id != "openPopup" || !carData)
        return;
    if (carData->isLock()) {
        OpenCarPopup();
        return;
    }
    // The car is not owned at this point, so its unlock type decides the answer. A type without a
    // case gets none.
    switch (carData->UnlockType) {
    case ::UnlockType::Auction:
    case ::UnlockType::Challenge:
    case ::UnlockType::SignIn: OpenTipPopup(); break;
    case ::UnlockType::Level: VukFramework::VukTipMessage::Show(carData->CarUnlockTip(), {}, ToastHeight); break;
    default: break;
    }
}

void CarRentalBoothUI::OpenCarPopup()
{
    if (!engine::Resources::HasTemplate(GameCarRentalSceneManager::RentalPopupPath))
        return;
}

void CarRentalBoothUI::OpenTipPopup()
{
    if (!engine::Resources::HasTemplate(GameCarRentalSceneManager::RentalTipPopupPath))
        return;
}
