#pragma once
// How the player obtains a rental car; stored as its number.

#include <optional>
#include <string_view>

enum class UnlockType : int { None = 0, CarRental = 1, Auction = 2, Challenge = 3, Level = 4, SignIn = 5 };

// The member named by the text, or numbered by it ("Auction" or "2"); None for anything else.
UnlockType UnlockTypeFromText(std::string_view text);
