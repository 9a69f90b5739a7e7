#pragma once
// One handbook level of a car model.

#include <string>

class CarIllustratedHandbookLvData {
public:
    int Lv = 0;
    // Drawings of the model's star needed to leave this level.
    int ExpendValue = 0;
    // Earnings added when this level is reached.
    float PropertyValue = 0;
    std::string UnlockCarId;
};
