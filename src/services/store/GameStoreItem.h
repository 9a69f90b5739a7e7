#pragma once
// One row of the shop's catalogue: what it costs in gems, how many videos a day it may be watched for, and the goods
// it gives, with the row's saved daily counters. A row of cash or steel gives a span of takings, which its amount
// turns into the player's income at the moment of purchase.

#include "engine/core/DateTime.h"
#include "framework/save/Saved.h"

#include <cstdint>
#include <string>

class GameStoreItem {
public:
    // Minutes of takings are paid at ten times the level's income rate.
    static constexpr int CashFactor = 10;
    // The recycling plant's production item, whose rate prices the steel rows.
    static constexpr const char* PlantItem = "80000_80002_0";
    static constexpr const char* NameKey = "txt_store_name_{0}";

    std::string ProductId;
    float GemPrice = 0;
    // Below 1: no daily limit.
    int RvMaxNum = 0;
    // "Gem", "RvTicket", "Cash", "Steel" or "Box".
    std::string RewardType;
    // The gacha box of a box row.
    std::string RewardId;
    // The amount; minutes for cash and steel.
    int RewardCnt = 0;

    std::string GetName() const;
    // The gem price without trailing zeros or grouping.
    std::string GetPriceStr() const;
    // The goods one purchase gives at the player's level; 0 for steel when the plant's tables are missing.
    int64_t GetRewardNum() const;
    // Starts a new day's counters once the saved reset time's date is today or earlier.
    void UpdateWatchRvNum() const;

    bool IsBox() const { return RewardType == "Box"; }
    // Whether the goods are a currency of the asset sheet, which the gem button can sell.
    bool IsCurrency() const;

    // The row's saved values.
    int WatchRvDailyNum() const { return Count().Get(); }
    void SetWatchRvDailyNum(int count) const { Count().Set(count); }
    // Today's free opening of a box is still to be had; stored inverted.
    bool FreeRvDaily() const { return Free().Get(); }
    void SetFreeRvDaily(bool open) const { Free().Set(open); }
    // The next daily reset; two days back when none is saved.
    engine::DateTime StoreItemDailyTime() const;
    void SetStoreItemDailyTime(engine::DateTime at) const;
    // The earliest next video of the row; a minute back when none is saved.
    engine::DateTime StoreItemNextTime() const;
    void SetStoreItemNextTime(engine::DateTime at) const;

private:
    VukFramework::Saved<int> Count() const { return {"WatchRvDailyNum_" + ProductId, 0}; }
    VukFramework::Saved<VukFramework::InvertedFlag> Free() const { return {"FreeRvDaily_" + ProductId, {}}; }
};
