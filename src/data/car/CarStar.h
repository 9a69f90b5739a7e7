#pragma once
// A car's condition: its condition star (not the model's own star), age and mileage, and the model's name when the
// car was made.

#include <nlohmann/json.hpp>
#include <string>

class CarStar {
public:
    int Star = 0;
    int Years = 0;
    int YearKm = 0;
    int Km = 0;
    std::string Brand;

    nlohmann::ordered_json ToJson() const;
    void ReadJson(const nlohmann::ordered_json& json);
};
