/*
 * Shows how a car that is not yet owned can be won and leads to the popup where that happens. The
 * opener sets UnlockType before the start, and ProcessStart picks the title, the picture and
 * whether the way there is offered from it. Clicks pass through ClickChildBtn to ButtonClick,
 * which uses the same Destination lookup, so the button and its target agree.
 */
#include "acquisition/rental/GameCarRentalTipPopup.h"

#include "data/GameData.h"
#include "data/config/GameConfig.h"
#include "engine/core/Format.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/graphics/Text.h"
#include "framework/layer/VukTipMessage.h"
#include "framework/localization/GameLocalization.h"
#include "framework/popup/VukDialogManager.h"

using VukFramework::GameLocalization;

const char* GameCarRentalTipPopup::Destination(::UnlockType type)
{
    switch (type) {
    case ::UnlockType::Auction: return AuctionPopup;
    case ::UnlockType::Challenge: return ChallengePopup;
    case ::UnlockType::SignIn: return SignInPopup;
    default: return "";
    }
}

void GameCarRentalTipPopup::ProcessStart()
{
    VukPopupBase::ProcessStart();
    // For other kinds the title stays null and the label keeps the template's text.
    const char* title = UnlockType == ::UnlockType::Auction     ? "txt_car_rental_tip_tip1"
                        : UnlockType == ::UnlockType::Challenge ? "txt_car_rental_tip_tip2"
                        : UnlockType == ::UnlockType::SignIn    ? "txt_car_rental_tip_tip3"
                                                                : nullptr;
    if (title && TitleText)
        TitleText->SetText(GameLocalization::Get(title));
    for (auto& [type, picture] : KindPictures)
        if (picture)
            picture->SetActive(type == UnlockType);
    // Only a way that leads somewhere is offered.
    if (GoToButton)
        GoToButton->SetActive(engine::Resources::HasTemplate(Destination(UnlockType)));
}

void GameCarRentalTipPopup::ClickChildBtn(const std::string& name)
{
    VukPopupBase::ClickChildBtn(name);
    ButtonClick(name);
}

void GameCarRentalTipPopup::ButtonClick(const std::string& id)
{
    // Taps count only while the popup is fully shown, not while it is in another state.
    if (State() != VukFramework::PopupState::Shown)
        return;
    if (id == "CloseButton") {
        ClosePopup();
        return;
    }
    if (id != "GoToButton")
        return;
    auto* dialogs = VukFramework::VukDialogManager::Instance;
    const char* destination = Destination(UnlockType);
    // With an unlock level of 12, a player at level 11 gets the toast and one at level 12 goes on
    // to the popup.
    if (UnlockType == ::UnlockType::Challenge &&
        float(GameData::Level.Get()) < GameConfig::Instance()->ChallengeUnlockLevel) {
        VukFramework::VukTipMessage::Show(engine::Format(GameLocalization::Get("txt_buy_car_level_lock"),
                                                         int(GameConfig::Instance()->ChallengeUnlockLevel)),
                                          {}, ToastHeight);
    } else if (dialogs && engine::Resources::HasTemplate(destination)) {
        dialogs->CreatePopup<VukFramework::VukPopupBase>(destination);
    }
    // Closes in each case, after the toast as well as after opening the destination.
    ClosePopup();
}
