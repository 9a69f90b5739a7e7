/*
 * Looks up a currency's bar and starts a burst of that currency's icon towards the bar's icon in
 * world space; the overload taking an object reads its position and hands on to the other.
 */
#include "progression/RewardFlight.h"

#include "engine/scene/Object.h"
#include "framework/bar/VukCurrencyBarControl.h"
#include "framework/fly/ComFlyIconTool.h"

namespace RewardFlight {

std::string IconOf(const std::string& currency)
{
    return "Icons/" + currency;
}

void ToBar(const std::string& currency, glm::vec3 from)
{
    auto* bar = VukFramework::VukCurrencyBarControl::GetCurrencyBar(currency);
    if (!bar || !bar->IconTrans)
        return;
    VukFramework::ComFlyIconTool::FlyIcon(IconOf(currency), from, bar->IconTrans->transform().Position(), false);
}

void ToBar(const std::string& currency, const engine::Object& from)
{
    ToBar(currency, from.transform().Position());
}

} // namespace RewardFlight
