#include "data/car/CarIllustratedHandbook.h"

#include <algorithm>

int CarIllustratedHandbook::Lv() const
{
    return SavedLv(CarId).Get();
}

void CarIllustratedHandbook::SetLv(int level) const
{
    // A handbook without rows has nowhere to go but level 0.
    SavedLv(CarId).Set(std::clamp(level, 0, std::max(0, int(AllLvData.size()) - 1)));
}

std::shared_ptr<CarIllustratedHandbookLvData> CarIllustratedHandbook::NowLvData() const
{
    auto it = AllLvData.find(Lv());
    return it != AllLvData.end() ? it->second : nullptr;
}
