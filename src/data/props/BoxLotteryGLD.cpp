/*
 * Builds a content row's tip text key and rolls its amount.
 */
#include "data/props/BoxLotteryGLD.h"

#include "engine/core/Random.h"
#include "framework/localization/GameLocalization.h"

std::string BoxLotteryGLD::GetCheckTip() const
{
    return VukFramework::GameLocalization::Get("txt_check_tip_" + std::to_string(Id));
}

int BoxLotteryGLD::RandomReward() const
{
    // DrawingStar is tested first: a row with both a star and a prop rolls the range.
    if (DrawingStar <= 0 && PropId > 0)
        return 1;
    if (DrawingStar <= 0 && PropId <= 0 && AssetId.empty())
        return 0;
    return engine::Random::Int(MinReward, MaxReward);
}
