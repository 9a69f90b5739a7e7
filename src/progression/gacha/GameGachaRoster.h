#pragma once
// The staff roster's rules, apart from the popup that shows them.

#include "engine/scene/Ref.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class Object;
}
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

// Some hired employee of the roster holds the cards of the next level.
bool AnyReady(const std::vector<engine::Ref<GameGachaRoleItem>>& rows);

} // namespace gacha
