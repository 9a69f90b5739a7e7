#pragma once
// What a task counts, and what kind of task a row is. The numbers are stored and compared; a condition's member
// name is part of its saved running total ("Task_GetCash_Progress").

#include <string_view>

enum class TaskType : int { None = 0, RewardTask = 1, Achievement = 2, LoopTask = 3 };

enum class TaskCondition : int {
    None = 0,
    BuyCarNum = 1,
    BuyEarnCar = 2,
    BuyLossCar = 3,
    BuyCar = 4,
    IdentifyCar = 5,
    Accelerate = 6,
    Accelerate2 = 7,
    ByworkLevel = 8,
    AreaLevel = 9,
    AreaInfoLevel = 10,
    GetStar = 11,
    RepairWork = 12,
    CleanWork = 13,
    SellWork = 14,
    LicenseWork = 15,
    PlayerLevel = 16,
    Message = 17,
    CarAtlas = 18,
    CarSpecifyAtlas = 19,
    CarStarAtlas = 20,
    WorkerSpecify = 21,
    Worker = 22,
    WorkerNum = 23,
    GetCash = 24,
    GetGem = 25,
    CostCash = 26,
    CostGem = 27,
    GetSteel = 28,
    WatchRv = 29,
    ShowCar = 30,
    ShowSpecifyCar = 31,
    ShowStarCar = 32,
    AuctionWin = 33,
    Auction = 34,
    RankReward = 35,
    RefitCar = 36,
    ByworkIncome = 37,
    GetByworkIncome = 38,
    AllAreaLevel = 39,
    SignIn = 40,
    HandBook = 41,
    CollectProp = 42,
};

// "GetCash" for 24; "None" for a number that is no member.
const char* TaskConditionName(TaskCondition condition);
// The condition the task sheet's text names; None for any other text.
TaskCondition TaskConditionFromSheet(std::string_view text);
// The kind the task sheet's text names; RewardTask for any other text.
TaskType TaskTypeFromSheet(std::string_view text);
