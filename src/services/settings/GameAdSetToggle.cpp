/*
 * Redraws from the saved value at start and after each tap, so the two objects show opposite
 * states of the stored choice.
 */
#include "services/settings/GameAdSetToggle.h"

#include "engine/scene/Object.h"

void GameAdSetToggle::OnStart()
{
    VukCommButtonView::OnStart();
    Refresh();
}

void GameAdSetToggle::Refresh()
{
    const bool on = EnablePersonalizedAds();
    if (EnableUi)
        EnableUi->SetActive(on);
    if (DisableUi)
        DisableUi->SetActive(!on);
}

void GameAdSetToggle::OnBtnClickEvent()
{
    SetEnablePersonalizedAds(!EnablePersonalizedAds());
    Refresh();
}
