#pragma once
// One recruit batch: copies of an identified car that arrive along the road one by one.

#include <nlohmann/json.hpp>
#include <string>

class RecruitCar {
public:
    int Id = 0;
    std::string CarId;
    int MaxNum = 0;
    int CurNum = 0;

    nlohmann::ordered_json ToJson() const;
    void ReadJson(const nlohmann::ordered_json& json);
};
