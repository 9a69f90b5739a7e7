/*
 * Flips the saved vibration choice on a tap, redraws both objects from it and then reports the
 * result.
 */
#include "services/settings/GameShakeToogleBtn.h"

#include "data/GameData.h"
#include "engine/scene/Object.h"
#include "framework/analytics/VukAnalysisManager.h"

void GameShakeToogleBtn::OnStart()
{
    VukCommButtonView::OnStart();
    Refresh();
}

void GameShakeToogleBtn::Refresh()
{
    const bool on = GameData::EnableShake.Get();
    if (enableUi)
        enableUi->SetActive(on);
    if (disableUi)
        disableUi->SetActive(!on);
}

void GameShakeToogleBtn::OnBtnClickEvent()
{
    GameData::EnableShake.Set(!GameData::EnableShake.Get());
    Refresh();
    // Read back from what Refresh has just shown, so the redraw has to come before the report.
    const bool on = enableUi && enableUi->ActiveSelf();
    VukFramework::VukAnalysisManager::SendEventByDic(Event, {{"Action", on ? "on" : "off"}});
}
