/*
 * Answers for one buy level its star odds, its translated name and whether it has been shown, the
 * last kept in the save under LevelId.
 */
#include "data/meta/BuyCarLevelData.h"

#include "data/DataHooks.h"
#include "framework/localization/GameLocalization.h"
#include "framework/save/Saved.h"

using VukFramework::Saved;

float BuyCarLevelData::GetStarObb(int starIndex) const
{
    // Listed by star index, so index 2 gives ThreeStarCarObb.
    const float odds[] = {OneStarCarObb, TwoStarCarObb, ThreeStarCarObb, FourStarCarObb, FiveStarCarObb, SixStarCarObb};
    return starIndex >= 0 && starIndex < 6 ? odds[starIndex] : 0.0f;
}

std::string BuyCarLevelData::LevelName() const
{
    return VukFramework::GameLocalization::Get("txt_buy_car_level_name_" + LevelId);
}

bool BuyCarLevelData::IsFirstDisplay() const
{
    return Saved<int>("Level_IsFirstDisplay_" + LevelId, 1).Get() == 1;
}

void BuyCarLevelData::SetIsFirstDisplay(int value) const
{
    // Key and default must match IsFirstDisplay, where an unsaved level reads as 1.
    Saved<int>("Level_IsFirstDisplay_" + LevelId, 1).Set(value);
    DataHooks::ClearBuyCarTip();
}
