/*
 * Builds a car model's texts and keeps its flags in the save store under keys that end in the
 * model's id. The getter and setter of a flag must use the same key and default.
 */
#include "data/car/CarConfig.h"

#include "data/GameData.h"
#include "data/car/CarIllustratedHandbook.h"
#include "engine/core/Format.h"
#include "framework/localization/GameLocalization.h"
#include "framework/save/Saved.h"

using VukFramework::GameLocalization;
using VukFramework::Saved;

std::string CarConfig::CarName() const
{
    return GameLocalization::Get("txt_name_CarConfig_id_" + Id);
}

std::string CarConfig::CarDes() const
{
    return GameLocalization::Get("txt_des_CarConfig_id_" + Id);
}

float CarConfig::CarEarnings() const
{
    // The sheet value stays as it is and the saved handbook gain is added at each read: 50 with a
    // gain of 5 gives 55.
    return carEarnings + CarIllustratedHandbook::SavedValueData(Id).Get();
}

std::string CarConfig::LockType() const
{
    return engine::Format(GameLocalization::Get("txt_car_tip3"), UnlockChapter);
}

int CarConfig::SkinSwitch() const
{
    return Saved<int>("CarSkinSwitch_" + Id, 0).Get();
}

void CarConfig::SetSkinSwitch(int value) const
{
    Saved<int>("CarSkinSwitch_" + Id, 0).Set(value);
}

bool CarConfig::FirstIllustrated() const
{
    // The default of 1 makes an unsaved model count as not yet opened.
    return Saved<int>("CarFirstIllustrated_" + Id, 1).Get() == 1;
}

void CarConfig::SetFirstIllustrated(int value) const
{
    Saved<int>("CarFirstIllustrated_" + Id, 1).Set(value);
}

bool CarConfig::IsNewSection() const
{
    // Any positive value counts as new, the unsaved default included.
    return Saved<int>("Car_IsNewSection_" + Id, 1).Get() > 0;
}

void CarConfig::SetIsNewSection(int value) const
{
    Saved<int>("Car_IsNewSection_" + Id, 1).Set(value);
}
