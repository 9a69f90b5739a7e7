#pragma once
// What the roster's templates share: the cell of a row, the frames and colours of the rarities.

#include "engine/ui/Color.h"
#include "engine/ui/Forward.h"

#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace content::gacha {

inline constexpr float RosterWidth = 800;
inline constexpr glm::vec2 CellSize{248, 380};
inline constexpr int Columns = 3;
inline constexpr float PortraitSize = 184;

// Index 1 rare, 2 epic, 3 legend; index 0 the frame of one not hired.
std::vector<std::shared_ptr<engine::ui::Sprite>> RarityFrames();
// Rare blue, epic purple, legend gold.
glm::vec4 RarityColour(int rarity);

} // namespace content::gacha
