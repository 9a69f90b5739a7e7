#pragma once
// The handbook entry of one car model: its level rows, and its level and gained earnings in the save store.

#include "data/car/CarIllustratedHandbookLvData.h"
#include "framework/save/Saved.h"

#include <memory>
#include <string>
#include <tsl/ordered_map.h>

class CarIllustratedHandbook {
public:
    std::string CarId;
    tsl::ordered_map<int, std::shared_ptr<CarIllustratedHandbookLvData>> AllLvData;

    int Lv() const;
    // Clamped to 0 .. rows - 1.
    void SetLv(int level) const;
    float ValueData() const { return SavedValueData(CarId).Get(); }
    void SetValueData(float value) const { SavedValueData(CarId).Set(value); }
    // The row of the current level; null when there is none.
    std::shared_ptr<CarIllustratedHandbookLvData> NowLvData() const;

    static VukFramework::Saved<int> SavedLv(const std::string& carId)
    {
        return {"CarIllustratedHandbook_Lv_" + carId, 0};
    }
    static VukFramework::Saved<float> SavedValueData(const std::string& carId)
    {
        return {"CarIllustratedHandbook_ValueData_" + carId, 0.0f};
    }
};
