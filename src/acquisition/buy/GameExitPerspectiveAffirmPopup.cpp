#include "acquisition/buy/GameExitPerspectiveAffirmPopup.h"

#include "acquisition/buy/GameBuySceneManager.h"
#include "actors/cars/GameMapRoadCarCreater.h"
#include "car/GameSideCarItem.h"
#include "engine/core/Format.h"
#include "engine/scene/Object.h"
#include "engine/ui/graphics/Text.h"
#include "framework/localization/GameLocalization.h"

using VukFramework::GameLocalization;

void GameExitPerspectiveAffirmPopup::ProcessStart()
{
    VukPopupBase::ProcessStart();
    GameBuySceneManager* manager = GameBuySceneManager::Instance;
    const int left = manager && manager->ManualCarCreater ? manager->ManualCarCreater->SurplusCarSize : 0;
    if (!ResidueSizeText)
        return;
    // The car at the roadside counts as one still to try; once let go, only those still to come are left.
    const GameSideCarItem* car = manager ? manager->CarItem.Get() : nullptr;
    const int inView = car && !car->object().Destroying() ? 1 : 0;
    if (PopupType)
        ResidueSizeText->SetText(engine::Format(GameLocalization::Get("txt_buy_car_exit_authenticate_tip"), left));
    else
        ResidueSizeText->SetText(engine::Format(
            GameLocalization::Get(left <= 0 ? "txt_popup_buycar_tip_a" : "txt_popup_buycar_tip_b"), left + inView));
}

void GameExitPerspectiveAffirmPopup::ClickChildBtn(const std::string& name)
{
    VukPopupBase::ClickChildBtn(name);
    if (name != LeaveButton || m_Confirmed)
        return;
    // Once: a second tap while the popup fades must not leave twice or run the caller's step again.
    m_Confirmed = true;
    if (!PopupType)
        if (GameBuySceneManager* manager = GameBuySceneManager::Instance)
            manager->ClickBtn(LeaveButton);
    if (endAction)
        endAction();
    ClosePopup();
}
