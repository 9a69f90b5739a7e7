/*
 * Keeps the car models sorted by star and hands them out one at a time from a bag per star.
 * UpdateData has to run before GetPoolCarID, since an empty bag is filled from the table it
 * builds.
 */
#include "acquisition/levels/GameBuyCarLevelPool.h"

#include "data/GameData.h"
#include "data/car/CarConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

void GameBuyCarLevelPool::OnCreate()
{
    instance = this;
}

void GameBuyCarLevelPool::OnDestroy()
{
    // Only the registered pool clears the pointer, so destroying an older pool leaves a newer one
    // in use.
    if (instance == this)
        instance = nullptr;
}

GameBuyCarLevelPool::Pool GameBuyCarLevelPool::ModelsByStar(const std::vector<std::pair<std::string, int>>& models)
{
    Pool pool;
    for (const auto& [id, star] : models)
        pool[star].push_back(id);
    return pool;
}

std::string GameBuyCarLevelPool::Draw(std::vector<std::string>& bag, const std::vector<std::string>& all,
                                      const std::function<int(int)>& pick)
{
    if (bag.empty())
        bag = all;
    if (bag.empty())
        return {};
    const int count = int(bag.size());
    // The clamp keeps the erase in range whatever pick returns: with three models left, a pick of
    // 3 takes index 2.
    const int index = std::clamp(pick(count), 0, count - 1);
    std::string id = bag[size_t(index)];
    bag.erase(bag.begin() + index);
    return id;
}

void GameBuyCarLevelPool::UpdateData(int /*levelNumber*/)
{
    if (!instance) {
        engine::log::Error("GameBuyCarLevelPool: no pool to rebuild");
        return;
    }
    std::vector<std::pair<std::string, int>> models;
    for (const auto& [id, config] : GameData::Instance().AllCarConfigDic)
        if (config)
            models.emplace_back(config->Id, config->CarStar);
    // Bags already part drawn are not touched, so a changed table reaches them at their next
    // refill.
    instance->CarDataPool = ModelsByStar(models);
}

std::string GameBuyCarLevelPool::GetPoolCarID(int star)
{
    // The first request for a star creates its bag empty, and Draw then fills it.
    auto& bag = CarPool[star];
    static const std::vector<std::string> none;
    auto all = CarDataPool.find(star);
    std::string id = Draw(bag, all == CarDataPool.end() ? none : all->second, engine::Random::Index);
    if (id.empty())
        engine::log::Error("GameBuyCarLevelPool: the car table has no model of star {}", star);
    return id;
}
