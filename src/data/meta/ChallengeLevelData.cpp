/*
 * Answers questions about a challenge level from its stored fields: whether it is open, which hint
 * to show, and whether its award is still to be won. The opening rule and the hint branch on the
 * same lockType texts, so a new kind of condition needs a branch in both. Levels and tables are
 * read from GameData at each call; nothing is cached.
 */
#include "data/meta/ChallengeLevelData.h"

#include "data/GameData.h"
#include "data/car/CarConfig.h"
#include "data/car/CarIllustratedHandbook.h"
#include "data/rental/CarRentalData.h"
#include "engine/core/Format.h"
#include "framework/localization/GameLocalization.h"

using VukFramework::GameLocalization;

bool ChallengeLevelData::IsLock() const
{
    if (lockType == LockByDealerLevel)
        return GameData::Level.Get() >= lockValue;
    if (lockType == LockByHandbookLevel)
        return CarIllustratedHandbook::SavedLv(levelCarId).Get() >= lockValue;
    return false;
}

std::string ChallengeLevelData::LockTip() const
{
    if (lockType == LockByDealerLevel)
        return engine::Format(GameLocalization::Get("txt_challenge_tip4"), lockValue);
    if (lockType == LockByHandbookLevel) {
        auto& cars = GameData::Instance().AllCarConfigDic;
        auto car = cars.find(levelCarId);
        // A car id without a config shows as the raw id, so the tip still has a name in it.
        const std::string name = car != cars.end() ? car->second->CarName() : levelCarId;
        return engine::Format(GameLocalization::Get("txt_challenge_tip5"), name, lockValue);
    }
    return "";
}

bool ChallengeLevelData::AwardGet() const
{
    auto& rentals = GameData::Instance().AllCarRentalDataDic;
    auto it = rentals.find(AwardCarId());
    // An award id with no rental row also gives true, while AwardCarName returns an empty name for
    // it.
    return it == rentals.end() || !it->second->isLock();
}

std::string ChallengeLevelData::AwardCarName() const
{
    auto& rentals = GameData::Instance().AllCarRentalDataDic;
    auto it = rentals.find(AwardCarId());
    return it != rentals.end() ? it->second->CarRentalName() : "";
}

std::string ChallengeLevelData::levelName() const
{
    return GameLocalization::Get("txt_challenge_name_" + levelId);
}

std::string ChallengeLevelData::DialogRoleId() const
{
    return GameLocalization::Get("txt_challenge_role_name_" + levelId);
}
