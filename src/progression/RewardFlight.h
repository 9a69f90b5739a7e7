#pragma once
// How the reward popups send what they pay to the heads-up display: a burst of the currency's icons from a point of
// the popup to the currency's bar, when that bar is on screen.

#include <glm/glm.hpp>
#include <string>

namespace engine {
class Object;
} // namespace engine

namespace RewardFlight {

// The picture of a currency, as the interface shows it.
std::string IconOf(const std::string& currency);

// A burst from `from` to the bar of `currency`; nothing when no such bar is shown.
void ToBar(const std::string& currency, const engine::Object& from);
// The same from a point in the world.
void ToBar(const std::string& currency, glm::vec3 from);

} // namespace RewardFlight
