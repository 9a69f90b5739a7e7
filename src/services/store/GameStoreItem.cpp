/*
 * Computes what a catalogue row is worth now and keeps its daily state in the save. The item
 * itself holds sheet values, while counters and times are read from and written to storage under
 * keys ending in ProductId, which is why the setters can be const.
 */
#include "services/store/GameStoreItem.h"

#include "data/GameData.h"
#include "data/building/BdConfig.h"
#include "data/building/BdInfo.h"
#include "data/car/CarDealerLever.h"
#include "engine/core/Format.h"
#include "flow/GameExpControl.h"
#include "framework/localization/GameLocalization.h"

#include <cmath>
#include <fmt/format.h>

using VukFramework::GameLocalization;

std::string GameStoreItem::GetName() const
{
    return GameLocalization::Get(engine::Format(NameKey, ProductId));
}

std::string GameStoreItem::GetPriceStr() const
{
    // The shortest text that reads back as the same number: 300, 2.5, never 300.00.
    return fmt::format("{}", GemPrice);
}

namespace {

// The plant's steel per minute at its current level, or 0 when the data lacks the item or its table.
double PlantRate()
{
    // Looks up the plant first and then its table by InfoId; a gap at either step gives 0, and
    // UpdateUi of the shop row then hides the buttons.
    const GameData& data = GameData::Instance();
    auto info = data.AllBdInfoDic.find(GameStoreItem::PlantItem);
    if (info == data.AllBdInfoDic.end() || !info->second)
        return 0;
    auto table = data.AllBdConfigDic.find(info->second->InfoId);
    if (table == data.AllBdConfigDic.end() || !table->second)
        return 0;
    return table->second->GetProperty(info->second->Lv(),
                                      GameData::GetPropertyType(info->second->Type, int(StarType::OneStar)));
}

} // namespace

int64_t GameStoreItem::GetRewardNum() const
{
    // The income loses its fraction before the multiplication: 12.7 over 30 minutes gives 12 * 30
    // * 10 = 3600.
    if (RewardType == "Cash")
        return int64_t(GameExpControl::GetLevelGld(GameData::Level.Get()).IncomeValue) * RewardCnt * CashFactor;
    // Here the fraction is cut only at the end: 2.5 a minute over 45 minutes gives 112.
    if (RewardType == "Steel")
        return int64_t(std::trunc(PlantRate() * RewardCnt));
    return RewardCnt;
}

// Compares dates, not hours: a reset on the 5th at 14:00 saves the 6th at 14:00, so the next comes
// with the first call on the 6th, even just after midnight.
void GameStoreItem::UpdateWatchRvNum() const
{
    const engine::DateTime now = GameData::NowTime();
    if (StoreItemDailyTime().Date() > now.Date())
        return;
    SetWatchRvDailyNum(0);
    SetFreeRvDaily(true);
    SetStoreItemDailyTime(now.AddDays(1));
}

bool GameStoreItem::IsCurrency() const
{
    return GameData::AssetDic.count(RewardType) > 0;
}

engine::DateTime GameStoreItem::StoreItemDailyTime() const
{
    // The default lies in the past, so a row never seen before gets its first reset at once.
    return VukFramework::Saved<engine::DateTime>("StoreItemDailyTime_" + ProductId, GameData::NowTime().AddDays(-2))
        .Get();
}

void GameStoreItem::SetStoreItemDailyTime(engine::DateTime at) const
{
    VukFramework::Saved<engine::DateTime>("StoreItemDailyTime_" + ProductId).Set(at);
}

engine::DateTime GameStoreItem::StoreItemNextTime() const
{
    return VukFramework::Saved<engine::DateTime>("StoreItemNextTime_" + ProductId, GameData::NowTime().AddMinutes(-1))
        .Get();
}

void GameStoreItem::SetStoreItemNextTime(engine::DateTime at) const
{
    VukFramework::Saved<engine::DateTime>("StoreItemNextTime_" + ProductId).Set(at);
}
