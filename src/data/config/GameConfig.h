#pragma once
// The game's tuning values that are not in the sheets: speeds, waits, unlock levels, speed-up and auction factors,
// reward caps and a few curves. Read once from the resource "GameConfig" (a JSON object whose members are the
// field names); a field it leaves out keeps the default below.

#include "engine/core/Curve.h"

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

class GameConfig {
public:
    // Null while the resource is missing or unreadable; the next call tries again.
    static const GameConfig* Instance();
    // The same values to change, for the developer tools that retune a running game; null as Instance is.
    static GameConfig* Edit()
    {
        Instance();
        return instance_.get();
    }
    // Forgets the loaded values (tests).
    static void Reset();

    static constexpr float DefaultHoodOpenTime = 0.3f;
    float HoodOpenTime = DefaultHoodOpenTime;
    engine::Curve DragCamCurve;
    float DragCamMax = 20;
    std::vector<std::string> CarIdList;
    float AutoCarSpeed = 12;
    float PipCarWaitTime = 30;
    int CreatedCustomerMaxNum = 20;
    int CreatedShowCustomerMaxNum = 10;
    float RestEventBaseReward = 1000;
    float RestEventUnlockLevel = 3;
    float WorkerUnlockLevel = 3;
    float ChallengeUnlockLevel = 6;
    float RankingUnlockLevel = 7;
    float SpeedUpUnlockLevel = 2;
    engine::Gradient ElectricColorCurve;
    float NormalAccelerateFactor = 2;
    float RvAccelerateFactor = 3;
    float CheckBoxPrice = 1000;
    int CollectPropGem = 10;
    int AuctionRefreshHour = 2;
    int AuctionStartTime = 1;
    float AuctionStartFactor = 1;
    glm::vec2 AuctionDirectFactor{1, 2};
    glm::vec2 AuctionSellFactor{1, 2};
    glm::vec2 AuctionTargetFactor{0.8f, 1.6f};
    float BuyCarSize = 3;
    int BuyCarGemUpperLimit = 1800;
    float ByworkAwardGetCD = 20;
    int RvCarRentalCD = 600;
    float DrawDiscount = 1;
    std::string RentalFtueCarId;
    // A rental car id, "{model}_{ace index}".
    std::string AuctionFtueCarId;

    // Carried by the asset; nothing reads them.
    int MaxPeopleNum = 400;
    float RepairCamRotateSpeed = 100;
    float RustDis = 0.01f;
    float SprayDis = 0.15f;
    float ToolRotateCarHalfEdge = 384;
    glm::vec2 ToolRotateXLimitVec{-180, 180};
    glm::vec2 ToolRotateYLimitVec{-180, 180};
    float ToolRotateCarSpeed = 90;
    engine::Curve ToolRotateCarCurve;
    std::vector<int> CarRustTypes{1, 2, 3, 4, 5};
    std::vector<int> CarDirtyTypes{1, 2, 3, 4, 5};
    float CreatedCarTime = 80;
    int CreatedCustomerNum = 10;
    float CustomerWaitWorkerTime = 30;
    float BuyCarCD = 3;
    float AreaRecyclingPlantGem = 0.05f;

    static constexpr const char* ResourcePath = "GameConfig";
    // Reads the values from a JSON text; nullopt when it is no JSON object.
    static std::unique_ptr<GameConfig> FromText(const std::string& text);

private:
    static inline std::unique_ptr<GameConfig> instance_;
};
