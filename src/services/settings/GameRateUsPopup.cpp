/*
 * Collects a star rating and decides when to ask for it unprompted. The stars' visibility is the
 * working state: GameRateStarBtn shows or hides them, and CheckStars counts the visible ones and
 * saves the count. Create is the automatic path with its checks; opening the dialog from its
 * template directly skips them.
 */
#include "services/settings/GameRateUsPopup.h"

#include "data/GameData.h"
#include "engine/scene/Object.h"
#include "framework/analytics/VukAnalysisManager.h"
#include "framework/keys/VukKeys.h"
#include "framework/popup/VukDialogManager.h"

#include <algorithm>

using namespace VukFramework;

namespace {
constexpr int FullRating = 5;
// The saved last show; an absent or unreadable one reads as the time kept in memory.
Saved<engine::DateTime> RateUsTime(const engine::DateTime& fallback)
{
    return {GameRateUsPopup::m_RateUsSaveKey, fallback};
}
} // namespace

// The saved time wins over the one in memory, which starts at DateTime::Min(), so a popup never
// shown does not block the opening.
engine::DateTime GameRateUsPopup::ComRateUsTime()
{
    m_ComRateUsTime = RateUsTime(m_ComRateUsTime).Get();
    return m_ComRateUsTime;
}

void GameRateUsPopup::SetComRateUsTime(engine::DateTime time)
{
    m_ComRateUsTime = time;
    RateUsTime(time).Set(time);
}

bool GameRateUsPopup::CanAutoOpen(int level)
{
    // A show stamps the current day, so the comparison holds until Today() moves past it. A
    // submitted rating of 0 keeps the count at 0 and does not block a later day.
    if (RateStartCount.Get() > 0 || ComRateUsTime() >= GameData::Today())
        return false;
    return level == AutoLevel && GameData::MapWeakFtueStep.Get() >= AutoFtueStep;
}

void GameRateUsPopup::Create(int level)
{
    if (VukKeys::IsAndroid || !CanAutoOpen(level))
        return;
    // Stamped first, so the day is used up even when no dialog manager exists.
    SetComRateUsTime(GameData::Today());
    if (VukDialogManager::Instance)
        VukDialogManager::Instance->CreateNewDialog(TemplatePath);
}

void GameRateUsPopup::ProcessStart()
{
    VukPopupBase::ProcessStart();
    ChangeCanvas(false, true, 1, -1);
    VukAnalysisManager::SendEvent("RateUsPopupShow");
    if (UiPanels[0])
        UiPanels[0]->SetActive(true);
    if (UiPanels[1])
        UiPanels[1]->SetActive(false);
}

void GameRateUsPopup::ProcessShowFinished()
{
    VukPopupBase::ProcessShowFinished();
    handleBackEvent = false;
}

void GameRateUsPopup::ClickChildBtn(const std::string& name)
{
    VukPopupBase::ClickChildBtn(name);
    if (name == "SubmitBtn") {
        CheckStars();
    } else if (name == "CloseBtn") {
        TapClose = true;
        TryForceClose();
    }
}

void GameRateUsPopup::CheckStars()
{
    if (TapClose)
        return;
    const int stars =
        int(std::count_if(StarUis.begin(), StarUis.end(), [](const auto& s) { return s && s->ActiveSelf(); }));
    // Three visible stars save 3 and bring up the second panel; five save 5 and close the popup.
    RateStartCount.Set(stars);
    if (UiPanels[0])
        UiPanels[0]->SetActive(false);
    if (stars < FullRating) {
        if (UiPanels[1])
            UiPanels[1]->SetActive(true);
        return;
    }
    // Five stars close it; no store review is asked for.
    TryForceClose();
}

void GameRateUsPopup::TryForceClose()
{
    // ProcessShowFinished turned this off; it is set again just before closing.
    handleBackEvent = true;
    ClosePopup();
}

void GameRateUsPopup::ProcessClose()
{
    VukPopupBase::ProcessClose();
    ChangeCanvas(true, true, 1, -1);
}

void GameRateStarBtn::OnBtnClickEvent()
{
    if (!Popup)
        return;
    // Index counts from 0: a tap on the star with Index 2 shows stars 0 to 2 and hides the rest, a
    // rating of 3.
    for (size_t i = 0; i < Popup->StarUis.size(); ++i)
        if (const auto& star = Popup->StarUis[i])
            star->SetActive(int(i) <= Index);
}
