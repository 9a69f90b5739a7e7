#pragma once
// The game's small progress values, each under its key in the save store, read and written there on every
// access. What a value means belongs to the feature named beside it; the keys, kinds and defaults here are what
// keeps saves compatible. Values with rules (daily counters, lists in slots, flags that call up) are operations
// of GameData.

#include "framework/save/Saved.h"

#include <string>

class GameSavedState {
public:
    template <class T>
    using Saved = VukFramework::Saved<T>;
    template <class T>
    using SavedKey = VukFramework::SavedKey<T>;
    using InvertedFlag = VukFramework::InvertedFlag;

    // Sessions, play time and settings.
    static inline const Saved<int> SessionNum{"GameSessionNum", 0};
    static inline const Saved<int> TotalTime{"GameTotalTime", 0};
    static inline const Saved<bool> EnableShake{"EnableShake", true};
    static inline const Saved<bool> EnableBgMusic{"EnableBgMusic", true};
    // The key reads "Main": the effects play on the Main sound layer.
    static inline const Saved<bool> EnableEffectMusic{"EnableMainMusic", true};
    static inline const Saved<int> WatchedRvCount{"ComWatchedRvCount", 0};
    // Seconds by which the game clock runs ahead of the device (debug).
    static inline const Saved<int> TimeOffset{"GameDebugTimeOffset", 0};

    // The dealership level; a write below 2 stores 1. Level is the same value.
    static inline const Saved<int> PlayerLevel{"PlayerLevel", 1, 1};
    static inline const Saved<int>& Level = PlayerLevel;

    // Running numbers of what the player has been given.
    static inline const Saved<int> AllGetPropNums{"GameAllGetPropNumsKey", 0};
    static inline const Saved<int> AllCarNums{"GameAllCarNumsKey", 0};
    static inline const Saved<int> AllRecruitCars{"GameAllRecruitCarsKey", 0};
    static inline const Saved<int> AllLicenseCar{"GameAllLicenseCarKey", 0};
    // Boxes opened since the last guaranteed content.
    static inline const Saved<int> BoxLotteryNum{"GameBoxLotteryNum", 0};
    // Length in seconds of the running rewarded speed-up of the map.
    static inline const Saved<float> AccelerateSecond{"GameAccelerateSecond", 0};

    // Tutorial bookkeeping.
    static inline const Saved<int> CurFtueStep{"CurFtueStep", 0};
    static inline const Saved<int> MapWeakFtueStep{"MapWeakFtueStep", 0};
    // The step of CurFtueStep from which the map is the player's, and of MapWeakFtueStep from which road cars come.
    static constexpr int MapIsThePlayersStep = 80010;
    static constexpr int RoadCarsComeStep = 82010;
    static inline const Saved<int> MapAuctionFtueStep{"MapAuctionFtueStep", 0};
    static inline const Saved<int> MapEventFtueStep{"MapEventFtueStep", 0};
    static inline const Saved<int> MapPropFtueStep{"MapPropFtueStep", 0};
    // 0 until the tutorial level has given its starting cash.
    static inline const Saved<int> FirstAddCash{"GameFirstAddCashKey", 0};

    // Counters and totals. TotalLoginNum stores no value below 0.
    static inline const Saved<int> TotalLoginNum{"TotalLoginNum", 0, 0};
    static inline const Saved<int> GetTaskRewardNum{"GetTaskRewardNum", 0};
    static inline const Saved<int> GetPropRewardNum{"GetPropRewardNum", 0};
    static inline const Saved<int> GetBuildRewardNum{"GetBuildRewardNum", 0};

    // Cars and the car show.
    static inline const SavedKey<int> CarGainSize{"CarGainSize_{0}", 0};
    static inline const Saved<std::string> CarsShowID{"CarsShowID", "10100"};
    // -1 is the plain model.
    static inline const Saved<int> CarsShowTrumpIndex{"CarsShowTrumpIndex", -1};
    // Where the car show returns to: 0 the map, 1 the rental scene.
    static inline const Saved<int> CarShowType{"CarShowType", 0};

    // Buy scene, challenges and rental.
    // Where the buy scene's cars come from: 0 a dealer-level list, 1 a challenge level, 2 the debug list, 3 a buy
    // level.
    static inline const Saved<int> CarRandomListType{"CarRandomListType", 0};
    static inline const Saved<std::string> BuyCarLevelId{"BuyCarLevelId"};
    static inline const Saved<int> EnterBuyCarNum{"EnterBuyCarNum", 0};
    static inline const Saved<std::string> ChallengeLevel{"ChallengeLevel"};
    static inline const Saved<std::string> ChallengeLevelCar{"ChallengeLevelCar"};
    static inline const Saved<std::string> ChallengeLevelAwardCar{"ChallengeLevelAwardCar"};
    static inline const Saved<engine::DateTime> GetBuyCarGemTime{"GetBuyCarGemTime"};
    static inline const Saved<int> RvCarNum{"GameRvCarNum", 0};
    static inline const Saved<engine::DateTime> CarRntalRVTime{"CarRntalRVTime"};

    // Rewarded-video offers and events.
    static inline const Saved<bool> CanRvSellCar_Show{"GameCanRvSellCar_Show", false};
    static inline const Saved<int> RvSellMaxCar_Show{"GameRvSellMaxCar_Show", 0};
    static inline const Saved<int> RvSellCurCar{"GameRvSellCurCar", 0};
    static inline const Saved<int> RvSellCurCar_Show{"GameRvSellCurCar_Show", 0};
    static inline const Saved<int> SellRvTaskUniqueId{"GameSellRvTaskUniqueId", 0};
    static inline const Saved<engine::DateTime> FreeBox_OpenTime{"FreeBox_OpenTime"};

    // Map features.
    static inline const Saved<std::string> RestWorkerArea{"RestWorkerArea"};
    static inline const Saved<int> RestWorkerIndex{"RestWorkerIndex", 0};
    static inline const Saved<engine::DateTime> GetSteelTime{"GetSteelTime"};
    static inline const Saved<int> RecyclingPlantGemSize{"RecyclingPlantGemSize", 0};

    // Tasks.
    static inline const Saved<int> CurTaskId{"Game_CurTaskId", 0};
    static inline const Saved<int> RewardTaskUniqueId{"Game_RewardTaskUniqueId", 0};

    // Ranking: the table row in force, the place last shown (0 is the top) and the player's stored slot.
    static inline const Saved<int> NowRankingLevel{"NowRankingLevel", 0};
    static inline const Saved<int> NowRankingTop{"NowRankingTop", 5};
    static inline const Saved<int> LestRankingTop{"LestRankingTop", 5};

    // Auction cars; a trump index of -1 is a plain model.
    static inline const Saved<std::string> NextAuctionCarId{"NextAuctionCarId"};
    static inline const Saved<int> NextAuctionCarTrumpIndex{"NextAuctionCarTrumpIndex", -1};
    static inline const Saved<std::string> AuctionCarId{"AuctionCarId"};
    static inline const Saved<int> AuctionCarTrumpIndex{"AuctionCarTrumpIndex", -1};
    static inline const Saved<int> EnterAuctionNum{"EnterAuctionNum", 0};
    static inline const Saved<InvertedFlag> CanEnterAuction{"CanEnterAuction"};
    static inline const Saved<int> UpdateAuctionNum{"UpdateAuctionNum", 0};
    // 0 normal, 1 or 2 one of the scrap results.
    static inline const Saved<int> ScrapCarType{"ScrapCarType", 0};
    static inline const Saved<int> LastScrapCarType{"LastScrapCarType", 0};

    // Debug settings. The two families share a pattern but live in different kinds of the store.
    static inline const SavedKey<std::string> DebugCarRandom{"DebugCarRandom_{0}"};
    static inline const SavedKey<float> DebugCarRandomObb{"DebugCarRandom_{0}", 0.0f};
    static inline const SavedKey<int> CarOpeIndex{"CarOpe_{0}", 0};
};
