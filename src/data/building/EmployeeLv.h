#pragma once
// One level of a special employee: the cards and price of the next level, and what the employee gives now.

#include <string>
#include <tsl/ordered_map.h>

class EmployeeLv {
public:
    int Lv = 0;
    // Cards needed for the next level.
    int ConsumeCard = 0;
    // Gem price of each missing card.
    int deficiencyCardValue = 0;
    tsl::ordered_map<std::string, float> CostDic;
    // "Employee_WorkTime" ... "Employee_IncomeIncrease2" -> value.
    tsl::ordered_map<std::string, float> PropertyDic;
};
