/*
 * Turns a text into an UnlockType by searching one table twice, first by name and then by number.
 */
#include "data/rental/UnlockType.h"

#include "engine/core/Parse.h"

#include <utility>

UnlockType UnlockTypeFromText(std::string_view text)
{
    static constexpr std::pair<const char*, UnlockType> Names[] = {
        {"None", UnlockType::None},           {"CarRental", UnlockType::CarRental}, {"Auction", UnlockType::Auction},
        {"Challenge", UnlockType::Challenge}, {"Level", UnlockType::Level},         {"SignIn", UnlockType::SignIn}};
    for (auto& [name, value] : Names)
        if (text == name)
            return value;
    // Names must match exactly, case included. A number without a row, such as "9", falls through
    // to None.
    if (auto number = engine::ParseInt(text))
        for (auto& [name, value] : Names)
            if (int(value) == *number)
                return value;
    return UnlockType::None;
}
