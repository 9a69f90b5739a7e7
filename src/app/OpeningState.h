#pragma once
// Where a new game begins: the dealership as the tutorial hands it over when road cars start to be taken in, with
// the check stop, the yard, the first repair and clean rooms and the sell area open and the first models known.

namespace app {

// The tutorial steps a new game is moved to: the map is the player's from here on, and road cars come.
inline constexpr int OpeningTutorialStep = 80010;
inline constexpr int OpeningRoadCarStep = 82010;

// Applies the opening state to a game still at tutorial step 0; does nothing otherwise.
void ApplyOpeningState();

} // namespace app
