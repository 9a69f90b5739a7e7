#pragma once
// The abbreviated numbers and clock texts shown everywhere: "12.34K", "1.2M", "12.34万", "02:03:04".

#include "engine/core/DateTime.h"

#include <string>

namespace VukFramework {

class NumberText {
public:
    // At most five digits, truncated, with the unit of the current language; ".00" is dropped, and with 0
    // decimals the point too. Below 10,000 the number is whole, with a comma between thousands from 1,000.
    static std::string Abbreviate(double number, int decimals);
    // Format 2 "hh:mm:ss", 3 "dd:hh:mm:ss", 4 "hh:mm", any other "mm:ss", from the span's components.
    static std::string Clock(engine::TimeSpan span, int format);
};

} // namespace VukFramework
