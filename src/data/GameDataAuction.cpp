// The auction's offers: the tutorial car until it is owned, then one plain model at a time from the normal pool
// and, every third offer, an ace car from the rare pool, least-won models first.

#include "data/DataHooks.h"
#include "data/GameData.h"
#include "data/car/CarConfig.h"
#include "data/config/GameConfig.h"
#include "data/records/CarSaveData.h"
#include "data/rental/CarRentalData.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/core/Random.h"
#include "framework/keys/VukKeys.h"

#include <algorithm>

namespace {

// The running offer count is tested against this, so counts 3, 6 and 9 draw from the rare pool.
constexpr int RareEvery = 3;
constexpr int LegendaryStar = 7;
constexpr float ScrapChanceAbove = 0.7f;

// A trump index below zero marks a plain model; UpdateAuctionCar stores the same -1 for offers
// from the normal pool.
struct AceId {
    std::string model;
    int trump = -1;
};

// Cuts at the first underscore: "1001_2" gives model "1001" and trump 2. An id without an
// underscore, or whose rest does not parse as a number, gives nullopt.
std::optional<AceId> SplitAce(const std::string& id)
{
    const size_t split = id.find('_');
    if (split == std::string::npos)
        return std::nullopt;
    auto trump = engine::ParseInt(id.substr(split + 1));
    if (!trump)
        return std::nullopt;
    return AceId{id.substr(0, split), *trump};
}

} // namespace

void GameData::ResetAuctionData(engine::DateTime nextTime)
{
    EnterAuctionNum.Set(0);
    CanEnterAuction.Set(true);
    VukFramework::VukKeys::SetSpeBtnBuffTime(VukFramework::SpecialBtnId::Auction, nextTime);
    UpdateAuctionCar();
}

// Unlike ResetAuctionData, this keeps the entry count and the stored next time.
void GameData::RvResetAuction()
{
    CanEnterAuction.Set(true);
    UpdateAuctionCar();
}

void GameData::UpdateAuctionCar()
{
    // The pools live in CarSaveData, which is null until the record is loaded.
    InitCarRecord();
    // Counted before the tutorial check, so tutorial offers also advance the turn of the rare
    // pool.
    const int n = UpdateAuctionNum.Get() + 1;
    UpdateAuctionNum.Set(n);

    // Until the player owns the tutorial's car, every offer is that car.
    if (const GameConfig* config = GameConfig::Instance()) {
        auto tutorial = AllCarRentalDataDic.find(config->AuctionFtueCarId);
        if (tutorial != AllCarRentalDataDic.end() && !tutorial->second->isLock()) {
            NextAuctionCarId.Set(tutorial->second->CarId);
            NextAuctionCarTrumpIndex.Set(tutorial->second->TypeId);
            ScrapCarType.Set(0);
            return;
        }
    }

    const bool rare = n % RareEvery == 0;
    auto& pool = rare ? CarSaveData->AuctionRareCarsPool : CarSaveData->AuctionCarsPool;
    // A pool is rebuilt only once it has run out, so its entries are all offered before any comes
    // round again.
    if (pool.empty())
        rare ? RestAucitonRareCarsPool() : RestAucitonCarsPool();
    if (pool.empty()) {
        // Nothing unlocked to offer: the previous offer stands.
        engine::log::Warn("the auction's {} pool is empty at dealer level {}; the offer stays {}",
                          rare ? "rare" : "normal", DataHooks::DealerLevel(), NextAuctionCarId.Get());
        return;
    }
    // A copy, because the erase below destroys the pool's own string.
    const std::string entry = pool.front();
    pool.erase(pool.begin());
    std::string model = entry;
    int trump = -1;
    if (rare) {
        auto ace = SplitAce(entry);
        if (!ace) {
            // The bad entry has already left the pool; saving keeps it from coming back after a
            // reload, and the previous offer stands.
            engine::log::Error("the rare auction pool held {}, which is no ace car", entry);
            SaveCarRecord(true);
            return;
        }
        model = ace->model;
        trump = ace->trump;
    }
    NextAuctionCarId.Set(model);
    NextAuctionCarTrumpIndex.Set(trump);
    SaveCarRecord(true);

    // A plain model passes on its trump of -1 alone. An ace passes only when its model's count is
    // above zero, so the first ace of a model is never scrap.
    if (trump < 0 || GetAuctionRareCarNum(model) > 0) {
        // After a scrap offer the next such offer is always normal.
        if (LastScrapCarType.Get() >= 1) {
            ScrapCarType.Set(0);
            LastScrapCarType.Set(0);
        } else if (engine::Random::Float(0, 1) >= ScrapChanceAbove) {
            const int scrap = engine::Random::Int(1, 2);
            ScrapCarType.Set(scrap);
            LastScrapCarType.Set(scrap);
        }
    } else {
        ScrapCarType.Set(0);
    }
}

// The lower level is exclusive and the upper inclusive: 5 and 8 select unlock levels 6, 7 and 8.
// Passing INT_MIN as the lower bound takes everything up to the level. With plainOnly, cars of
// seven stars or more are left out.
std::vector<std::string> GameData::UnlockedModels(int lastLevel, int level, bool plainOnly) const
{
    std::vector<std::string> models;
    for (auto& [id, car] : AllCarConfigDic)
        if (car->UnlockLv > lastLevel && car->UnlockLv <= level && (!plainOnly || car->CarStar < LegendaryStar))
            models.push_back(id);
    return models;
}

// The result follows the order of the rental table, not that of the models passed in, and one
// model can contribute several aces.
std::vector<std::string> GameData::AuctionAces(const std::vector<std::string>& models) const
{
    std::vector<std::string> aces;
    for (auto& [id, rental] : AllCarRentalDataDic)
        if (rental->UnlockType == UnlockType::Auction &&
            std::find(models.begin(), models.end(), rental->CarId) != models.end())
            aces.push_back(rental->CarRentalId);
    return aces;
}

void GameData::RestAucitonCarsPool()
{
    InitCarRecord();
    CarSaveData->AuctionCarsPool = UnlockedModels(INT_MIN, DataHooks::DealerLevel(), true);
    SaveCarRecord(true);
}

void GameData::RestAucitonRareCarsPool()
{
    InitCarRecord();
    std::vector<std::string> aces = AuctionAces(UnlockedModels(INT_MIN, DataHooks::DealerLevel(), false));
    // Counts are kept per model, so the id is cut at the underscore first. The stable sort leaves
    // equal counts in table order: counts 2, 0, 1, 0 become 0, 0, 1, 2.
    std::stable_sort(aces.begin(), aces.end(), [](const std::string& a, const std::string& b) {
        return GetAuctionRareCarNum(a.substr(0, a.find('_'))) < GetAuctionRareCarNum(b.substr(0, b.find('_')));
    });
    CarSaveData->AuctionRareCarsPool = aces;
    SaveCarRecord(true);
}

void GameData::UpdateAuctionCarsPool(int lastLevel, int currentLevel)
{
    InitCarRecord();
    const std::vector<std::string> models = UnlockedModels(lastLevel, currentLevel, true);
    if (models.empty())
        return;
    auto& pool = CarSaveData->AuctionCarsPool;
    // Offers are taken from the front, so new models come before what is left. Inserting one at a
    // time reverses them: A and B added to a pool holding C give B, A, C.
    for (const std::string& id : models)
        pool.insert(pool.begin(), id);
    SaveCarRecord(true);
}

void GameData::UpdateAuctionRareCarsPool(int lastLevel, int currentLevel)
{
    InitCarRecord();
    const std::vector<std::string> models = UnlockedModels(lastLevel, currentLevel, false);
    if (models.empty())
        return;
    auto& pool = CarSaveData->AuctionRareCarsPool;
    for (const std::string& id : AuctionAces(models))
        pool.insert(pool.begin(), id);
    SaveCarRecord(true);
}
