#pragma once
// The hire yard's plan, shared by its scene and its interface: where each star's block of booths stands along the
// row, where each booth stands in its block, and each star's colour.

#include "engine/scene/Object.h"

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <tsl/ordered_map.h>
#include <vector>

class CarRentalData;
class GameCarRentalSceneManager;

namespace content::rental {

namespace yard {

// Booths stand this many to a row, the first row at the front of the lot.
inline constexpr int Columns = 4;
inline constexpr float ColumnPitch = 5.1f, RowPitch = 8;
inline constexpr float BoothWidth = 3.8f, BoothDepth = 6.6f;
inline constexpr float BlockHalfWidth = Columns * ColumnPitch / 2;
// The first star's block is at x 0, the last at the far end the arrows stop at.
inline constexpr float RowLength = 214;
inline constexpr float LotFront = -2, FocusZ = 16;
// The longest block's rows; the sign's board is this high in the middle.
inline constexpr int MostRows = 4;
inline constexpr float SignMiddle = 3.6f;
// The panel stands this high over the front edge of its booth.
inline constexpr float PanelHeight = 0.45f;
// Cars are turned a little toward the footway.
inline constexpr float CarYaw = 165;

struct Stand {
    std::shared_ptr<CarRentalData> car;
    glm::vec3 at; // the front edge of its booth
};
struct Block {
    int star = 1;
    float x = 0;
    // The sign stands just behind the block's last row.
    float signZ = 0;
    std::vector<Stand> stands;
};

// One block for each star with cars for hire, in star order, each car in table order.
std::vector<Block> Blocks(const tsl::ordered_map<std::string, std::shared_ptr<CarRentalData>>& rentals);

} // namespace yard

glm::vec4 StarColour(int star);
// The booths' panel sprites, "HireYard/Booth1" to "HireYard/Booth7".
std::string BoothSpritePath(int star);

// The booths' panels of one row are drawn by one canvas, `row`, made over its front edge `front`; each panel takes a
// slot in it over its booth's front edge `at`.
engine::Object& PanelRow(engine::Object& canvas3D, glm::vec3 front);
engine::Object& PanelSlot(engine::Object& row, glm::vec3 at);

// The overlay interface of the scene, handed to its manager.
void BuildInterface(engine::Object& root, GameCarRentalSceneManager& manager, const std::vector<yard::Block>& blocks);
void RegisterBoothPanel();

} // namespace content::rental
