/*
 * Builds the text key from the level: level 3 looks up txt_level_tip_3.
 */
#include "data/car/CarDealerLever.h"

#include "framework/localization/GameLocalization.h"

std::string CarDealerLever::LevelTip() const
{
    return VukFramework::GameLocalization::Get("txt_level_tip_" + std::to_string(Level));
}
