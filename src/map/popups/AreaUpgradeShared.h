#pragma once
// What the plant's star popup and its rows share: price labels, the shortage test, payment and the level-up
// celebration.

#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"

#include <glm/glm.hpp>
#include <string>

class GameBdArea;

namespace plantui {

void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value);
// The price in `label`, in the shortage colour when the player holds less; with `hideGroup` the label's parent
// (its icon and amount) shows only for a cost above 0.
void ShowPrice(const engine::Ref<engine::ui::Text>& label, const char* currency, float cost, bool hideGroup);
// Tests Cash, Gem and Steel in that order; the first shortage opens its offer and the answer is false.
bool Affordable(float cash, float gem, float steel);
// Pays each positive cost once, with its bar and a spend tip at `tipAt`.
void Pay(float cash, float gem, float steel, const std::string& reason, glm::vec3 tipAt);
void PlayLevelUp();
// The area's level-up effect, when it has one.
void PlayAreaEffect(GameBdArea* area);

} // namespace plantui
