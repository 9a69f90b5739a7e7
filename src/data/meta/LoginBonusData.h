#pragma once
// One day of the daily sign-in, with up to three rewards; a reward whose kind is empty is absent.

#include <string>

class LoginBonusData {
public:
    int DayID = 0;
    // The reward kind ("钻石", "现金", "图纸" drawings, "车" a rental car), its amount or car id, and its star.
    std::string awardType1, awardValue1;
    int awardLv1 = 0;
    std::string awardType2, awardValue2;
    int awardLv2 = 0;
    std::string awardType3, awardValue3;
    int awardLv3 = 0;
};
