#pragma once
// The staff roster's rules, apart from the popup that shows them.

#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"

#include <glm/glm.hpp>
#include <map>
#include <string>
#include <vector>

class GameGachaRoleClassifyItem;
class GameGachaRoleItem;

namespace gacha {

// A group's header with its title and count, and the grid that holds its rows.
inline constexpr const char* RosterGroupPath = "_Popup/GameGachaRoleClassifyItem";
inline constexpr const char* RosterGridPath = "_Popup/GameGachaRoleClassifyGrid";

// Clears both parents and builds the roster anew under `scrollContent`: a header and a grid for each area kind the
// first time an employee of it comes in table order, then the employee's row in that grid.
void BuildRoster(engine::Object* unlockContent, engine::Object& scrollContent,
                 std::map<std::string, engine::Ref<GameGachaRoleClassifyItem>>& groups,
                 std::vector<engine::Ref<GameGachaRoleItem>>& rows);

// What a price reads in: white while it can be paid, the shortage red while not.
inline constexpr glm::vec4 ShortInk{0.941f, 0.322f, 0.310f, 1};
inline constexpr glm::vec4 EnoughInk{1, 1, 1, 1};
// A price on the cream of the panel rather than on a button.
inline constexpr glm::vec4 PanelInk{0.141f, 0.196f, 0.290f, 1};
// Shows `price` of `currency` in `enough`, or in the shortage red while the player holds less.
void ShowPrice(engine::ui::Text* text, const char* currency, float price, int decimals, glm::vec4 enough = EnoughInk);

// Some hired employee of the roster holds the cards of the next level.
bool AnyReady(const std::vector<engine::Ref<GameGachaRoleItem>>& rows);

} // namespace gacha
