/*
 * The display follows the stored power: Add and the hub event do not add their amount to it but
 * make UpdateLifeState read the store again. Update runs CheckRegeneration, which once per
 * CheckInterval may add a point, move the stored time stamp on and pass the elapsed time to
 * ShowTimeLeft. OnStart has to list and set up the items before its UpdateLifeState call, which
 * updates them.
 */
#include "framework/bar/VukPowerBarControl.h"

#include "data/GameData.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/VukEvents.h"
#include "framework/bar/VukPowerItem.h"
#include "framework/keys/VukKeys.h"
#include "framework/layer/VukUiLayer.h"
#include "framework/localization/GameLocalization.h"
#include "framework/save/VukPlayerPrefs.h"

#include <algorithm>
#include <cstdlib>

namespace VukFramework {

VukPowerBarControl* VukPowerBarControl::GetBar(const std::string& name)
{
    const auto it = ExistBar.find(name);
    return it == ExistBar.end() ? nullptr : it->second;
}

bool VukPowerBarControl::Add(const std::string& name, int value, float delay)
{
    if (auto* bar = GetBar(name)) {
        bar->Add(value, delay);
        return true;
    }
    engine::log::Error("能量增加失败： {}   {}", name, value);
    return false;
}

void VukPowerBarControl::Add(int count, float delay)
{
    // Only the sign of count matters. A negative one sets the next regeneration check to delay
    // seconds from now; the display itself refreshes at once.
    if (count < 0)
        Timer = engine::Time::Now() + delay;
    UpdateLifeState();
}

void VukPowerBarControl::OnStart()
{
    // A bar whose name is taken still shows its state but is not listed and does not hear the
    // event; its OnDestroy leaves the other bar's entry in place.
    if (GetBar(SelfName)) {
        engine::log::Error("VukPowerBarControl 已经存在名为[{}]的能量条", SelfName);
    } else {
        ExistBar[SelfName] = this;
        m_RecordInDic = true;
        VukEvents::AddPowerForBarAc.Add(this, &VukPowerBarControl::OnAddPowerForBar);
    }
    AllLayers = object().GetAllInChildren<VukUiLayer>(true);
    UpdateProgress(1);
    ItemsList = object().GetAllInChildren<VukPowerItem>(true);
    for (VukPowerItem* item : ItemsList)
        item->InitUis(PowerName);
    UpdateLifeState();
}

void VukPowerBarControl::OnDestroy()
{
    if (!m_RecordInDic)
        return;
    ExistBar.erase(SelfName);
    VukEvents::AddPowerForBarAc.Remove(this, &VukPowerBarControl::OnAddPowerForBar);
}

void VukPowerBarControl::OnAddPowerForBar(const std::string& energy, int value, float delay)
{
    if (energy == PowerName)
        Add(value, delay);
}

void VukPowerBarControl::SetTimerVisible(bool visible)
{
    if (ProgressText)
        ProgressText->object().SetActive(visible);
}

void VukPowerBarControl::UpdateLifeState()
{
    for (VukPowerItem* item : ItemsList)
        item->UpdateState();
    // The local cap governs this display; CheckRegeneration compares with GetPowerCurUnlock
    // whatever UseLocalMax says.
    const int cap = UseLocalMax ? LocalMaxPower : VukKeys::GetPowerCurUnlock(PowerName);
    const int power = VukKeys::GetPower(PowerName);
    if (ValueText) {
        SetTimerVisible(true);
        ValueText->SetText(engine::Format("{0}/{1}", power, cap));
    }
    if (power >= cap) {
        UpdateProgress(1);
        if (AutoFillEndConceal)
            SetTimerVisible(false);
    }
}

void VukPowerBarControl::UpdateProgress(float fraction)
{
    if (ProgressBar)
        ProgressBar->SetFillAmount(fraction);
    if (ProgressText)
        ProgressText->SetText(engine::Format("{0:F0}%", fraction * 100));
}

void VukPowerBarControl::UpdateProgress(int minutes, int seconds)
{
    if (!ProgressText)
        return;
    // The default pattern gives 03:07 for 3 and 7; a localized text is given the same two
    // arguments.
    const std::string format = UseLocalizeText ? GameLocalization::Get(LocalizeKey) : "{0:D2}:{1:D2}";
    ProgressText->SetText(engine::Format(format, minutes, seconds));
}

void VukPowerBarControl::Update()
{
    if (EnableAutoFill)
        CheckRegeneration();
}

void VukPowerBarControl::CheckRegeneration()
{
    const double now = engine::Time::Now();
    if (now <= Timer)
        return;
    // Set before the early returns below, so that every outcome waits a full interval.
    Timer = now + CheckInterval;

    int power = VukKeys::GetPower(PowerName);
    if (power >= VukKeys::GetPowerCurUnlock(PowerName)) {
        UpdateProgress(1);
        return;
    }
    engine::DateTime stamp = VukKeys::GetPowerDateTime(PowerName);
    const engine::DateTime clock = GameData::NowTime();
    // A stamp at or ahead of the clock, as after the clock is set back, gives no point until time
    // has passed it.
    if (stamp >= clock)
        return;
    // One point a check, and the stamp moves by whole fill times, so the cadence survives a long absence.
    if ((clock - stamp).Seconds() >= FillTime) {
        VukKeys::AddPower(PowerName, 1, RegenReason);
        VukKeys::UpdatePowerBar(PowerName, 1, 0);
        // With a FillTime of 300, a stamp 310 seconds old leaves 10 seconds counting toward the
        // next point.
        stamp = stamp.AddSeconds(FillTime);
        VukKeys::SetPowerDateTime(PowerName, stamp);
        // Read again because the added point changes which item ShowTimeLeft fills.
        power = VukKeys::GetPower(PowerName);
    }
    ShowTimeLeft(power, (clock - stamp).TotalSeconds());
}

void VukPowerBarControl::ShowTimeLeft(int power, double elapsedSeconds)
{
    if (UseTextKMStyle) {
        // Elapsed time can exceed FillTime while further points are owed; abs keeps the digits
        // positive. A value of 125 gives 2 minutes and 5 seconds, and whole hours are dropped.
        const int left = std::abs(VukPlayerPrefs::ToInt(FillTime - elapsedSeconds));
        constexpr int SecondsPerMinute = 60, MinutesPerHour = 60;
        UpdateProgress(left / SecondsPerMinute % MinutesPerHour, left % SecondsPerMinute);
        return;
    }
    const float fraction = std::clamp(float(elapsedSeconds / FillTime), 0.0f, 1.0f);
    UpdateProgress(fraction);
    // Power doubles as the index of the item being filled: with 2 points it is the third. At or
    // past the end of the list no item is touched.
    if (power >= 0 && power < int(ItemsList.size()) && ItemsList[power]->FillImage)
        ItemsList[power]->FillImage->SetFillAmount(fraction);
}

} // namespace VukFramework
