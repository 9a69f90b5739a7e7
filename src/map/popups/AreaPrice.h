#pragma once
// What an area purchase costs in the three currencies an area takes, tested and paid in the order Cash, Gem, Steel.
// The unlock and upgrade popups share it, so that a shortage is found, offered and left unpaid in one way.

#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"

#include <array>
#include <string>
#include <tsl/ordered_map.h>

struct AreaPrice {
    enum Currency { Cash = 0, Gem = 1, Steel = 2, Count = 3 };
    static constexpr int None = -1;
    // The colour of an amount the player does not hold.
    static constexpr const char* ShortColor = "#F0524F";

    // Indexed by Currency; a currency without a price holds 0.
    std::array<float, Count> amounts{};

    static const char* Key(int currency);
    // The positive "Cash", "Gem" and "Steel" entries of a cost table, less `reduction` of each (0..1).
    static AreaPrice From(const tsl::ordered_map<std::string, float>& costs, float reduction = 0);

    float operator[](int currency) const { return amounts[size_t(currency)]; }
    bool Free() const;
    // The first currency whose price is above what the player holds, or None.
    int FirstShortage() const;
    // The amount as the popups write it, wrapped in ShortColor when the player holds less.
    static std::string Label(float amount, const std::string& currency);
    // Opens the rewarded offer and the tip of a currency the player lacks.
    static void OfferFor(int currency);
    // Takes every positive price: the asset, the bar's count-down and the spend tip over that currency's label.
    void Pay(const std::string& reason, const std::array<engine::Ref<engine::ui::Text>, Count>& labels) const;
};
