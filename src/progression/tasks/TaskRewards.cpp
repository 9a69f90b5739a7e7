/*
 * Books a reward in the store its currency belongs to, then updates that currency's display and
 * sends icons to it when both ends of the flight exist. Experience and stamina return early, so
 * the asset path at the end handles whatever is left. The payment itself never waits on a widget
 * or bar being present.
 */
#include "progression/tasks/TaskRewards.h"

#include "engine/scene/Object.h"
#include "engine/ui/graphics/Text.h"
#include "flow/GameExpControl.h"
#include "flow/GameExpWidget.h"
#include "framework/bar/VukCurrencyBarControl.h"
#include "framework/bar/VukPowerBarControl.h"
#include "framework/fly/ComFlyIconTool.h"
#include "framework/keys/VukKeys.h"
#include "progression/RewardFlight.h"

using VukFramework::VukKeys;

namespace TaskRewards {
namespace {

constexpr const char* Exp = "Exp";

void FlyTo(const std::string& currency, const engine::Object* from, const engine::Object* to)
{
    // Either end may be null; the reward is booked by then, and only the flight is dropped.
    if (from && to)
        VukFramework::ComFlyIconTool::FlyIcon(RewardFlight::IconOf(currency), from->transform().Position(),
                                              to->transform().Position(), false);
}

} // namespace

void Pay(const std::string& currency, int amount, const std::string& reason, const engine::Object* from)
{
    if (amount <= 0)
        return;
    if (currency == Exp) {
        GameExpControl::AddExp(float(amount));
        if (GameExpWidget* level = GameExpControl::Instance; level && level->RichLevelTxt)
            FlyTo(currency, from, &level->RichLevelTxt->object());
        return;
    }
    if (currency == VukKeys::AssetKey_Stamina) {
        // The energy that stops cars lives with the powers, not with the currencies.
        VukKeys::AddPower(currency, amount, reason);
        VukKeys::UpdatePowerBar(currency, amount, 1);
        if (auto* bar = VukFramework::VukPowerBarControl::GetBar(currency); bar && bar->IconTrans)
            FlyTo(currency, from, bar->IconTrans.Get());
        return;
    }
    VukKeys::AddAsset(currency, float(amount), reason);
    // The last argument of UpdateAssetBar follows the flight: 1 when icons set off for an existing
    // bar, 0 when there is no start object or no bar.
    if (from && VukFramework::VukCurrencyBarControl::GetCurrencyBar(currency)) {
        VukKeys::UpdateAssetBar(currency, float(amount), 1);
        RewardFlight::ToBar(currency, *from);
    } else {
        VukKeys::UpdateAssetBar(currency, float(amount), 0);
    }
}

} // namespace TaskRewards
