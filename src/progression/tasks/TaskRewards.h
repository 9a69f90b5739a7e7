#pragma once
// Paying what a task or an achievement gives: each currency where it lives (experience through the level, stamina
// into the energy that stops cars, the rest as assets), its bar told, and its icons flown there from the row that
// showed it.

#include <string>

namespace engine {
class Object;
} // namespace engine

namespace TaskRewards {

// Pays `amount` of `currency` for `reason`; `from` is where the icons start (none: no flight).
void Pay(const std::string& currency, int amount, const std::string& reason, const engine::Object* from);

} // namespace TaskRewards
