/*
 * Builds an area's price from a cost table, finds what the player is short of, and charges it.
 * Keys, offers, amounts and labels share the Currency index, so their order has to change
 * together.
 */
#include "map/popups/AreaPrice.h"

#include "engine/core/Format.h"
#include "engine/scene/Object.h"
#include "engine/ui/graphics/Text.h"
#include "framework/fly/GameAssetExpendTip.h"
#include "framework/keys/VukKeys.h"
#include "map/MapHooks.h"

using VukFramework::VukKeys;

namespace {

struct Offer {
    const char* rvId;
    const char* tipKey;
};
constexpr Offer Offers[AreaPrice::Count] = {
    {"RV1001", "txt_not_cash_tips"}, {"RV1101", "txt_not_gem_tips"}, {"RV1201", "txt_not_steel_tips"}};

} // namespace

// The index is not checked: it must lie in 0..Count-1, so None must not be passed.
const char* AreaPrice::Key(int currency)
{
    static constexpr const char* Keys[Count] = {VukKeys::AssetKey_Cash, VukKeys::AssetKey_Gem, VukKeys::AssetKey_Steel};
    return Keys[currency];
}

AreaPrice AreaPrice::From(const tsl::ordered_map<std::string, float>& costs, float reduction)
{
    AreaPrice price;
    // A cost of 200 with a reduction of 0.25 is stored as 200 - 50 = 150. Missing, zero and
    // negative entries stay 0.
    for (int c = 0; c < Count; ++c)
        if (auto it = costs.find(Key(c)); it != costs.end() && it->second > 0)
            price.amounts[size_t(c)] = it->second - reduction * it->second;
    return price;
}

bool AreaPrice::Free() const
{
    for (float a : amounts)
        if (a > 0)
            return false;
    return true;
}

int AreaPrice::FirstShortage() const
{
    for (int c = 0; c < Count; ++c)
        if (amounts[size_t(c)] > 0 && VukKeys::GetCurrency(Key(c)) < amounts[size_t(c)])
            return c;
    return None;
}

std::string AreaPrice::Label(float amount, const std::string& currency)
{
    std::string text = VukKeys::GetStringStr(amount, 2);
    if (VukKeys::GetCurrency(currency) < amount)
        return engine::Format("<color={0}>{1}</color>", ShortColor, text);
    return text;
}

void AreaPrice::OfferFor(int currency)
{
    // None is -1 and opens nothing, so the result of FirstShortage can be passed straight in.
    if (currency >= 0 && currency < Count)
        MapHooks::AssetShortage(Offers[currency].rvId, Offers[currency].tipKey);
}

// The balance is not tested here; callers check FirstShortage first. A missing label drops just
// the tip, as the asset and the bar have been updated by then.
void AreaPrice::Pay(const std::string& reason, const std::array<engine::Ref<engine::ui::Text>, Count>& labels) const
{
    for (int c = 0; c < Count; ++c) {
        const float cost = amounts[size_t(c)];
        if (cost <= 0)
            continue;
        VukKeys::AddAsset(Key(c), -cost, reason);
        VukKeys::UpdateAssetBar(Key(c), -cost, 0);
        if (const auto& label = labels[size_t(c)])
            VukFramework::GameAssetExpendTip::Show(label->transform().Position(), Key(c), -cost);
    }
}
