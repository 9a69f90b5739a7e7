#pragma once
// What the side businesses ask of features built above the map. Each hook does nothing until that feature
// connects it.

#include <functional>
#include <string>

struct ByworkHooks {
    // The offer for a currency the player is short of ("RV1001" cash, "RV1101" gems, "RV1201" steel).
    static inline std::function<void(const std::string& rvId, const std::string& tipKey)> ShortageOffer =
        [](const std::string&, const std::string&) {};
    // The level popup of a special employee; it reports the employee's area id after each level change. Empty
    // until the staff popups exist, and the employee's button stays hidden meanwhile.
    static inline std::function<void(const std::string& employeeId, std::function<void(std::string)> onLevel)>
        OpenEmployeeLevel;

    static void Reset()
    {
        ShortageOffer = [](const std::string&, const std::string&) {};
        OpenEmployeeLevel = nullptr;
    }
};
