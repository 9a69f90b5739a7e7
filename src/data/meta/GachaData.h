#pragma once
// One gacha box: its price, daily draws, card chances and guarantees. Its guarantee counters live in the save store.

#include "framework/save/Saved.h"

#include <string>

class GachaData {
public:
    std::string id;
    // Gems per draw.
    int consume = 0;
    // Draws allowed per day.
    int count = 0;
    // Cards per draw.
    int size = 0;
    float rareOdds = 0;
    float epicOdds = 0;
    float taleOdds = 0;
    // An epic, or a legendary, card at the latest on this many cards; 0 = no guarantee.
    int epicMinimum = 0;
    int taleMinimum = 0;
    // Cash given with an opening, as a factor of the dealer level's IncomeValue x 10.
    float CashReward = 0;

    // Cards drawn since the last epic, and since the last legendary card.
    VukFramework::Saved<int> nowEpicMinimum() const { return {"epicMinimum_" + id, 0}; }
    VukFramework::Saved<int> nowTaleMinimum() const { return {"taleMinimum_" + id, 0}; }
};
