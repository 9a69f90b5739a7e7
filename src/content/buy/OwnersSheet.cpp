// The owners of the cars that pass the roadsides, side by side: the sixteen portraits the papers show.

#include "content/buy/BuyContent.h"
#include "content/kit/Kit.h"
#include "content/kit/Palette.h"
#include "engine/core/Format.h"
#include "engine/scene/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/GridLayout.h"

namespace content::buy {
namespace {

// Sixteen in four columns gives four rows, the 4 in the grid's height below; more owners would
// need that number raised too.
constexpr int Owners = 16, Columns = 4;
constexpr float Cell = 200, Portrait = 184;

void BuildOwnerSheet(engine::Object& root)
{
    auto [popup, body] = kit::Sheet<kit::VukPopupBase>(root, {.title = "txt_gallery_owners", .height = 1200});
    // Counts one spacing for each column, though four columns have only three gaps between them.
    // The spare one makes sure the fourth column fits instead of wrapping.
    auto& grid = kit::Box(body, "Owners", {Columns * (Cell + kit::Step), 4 * (Cell + 44 + kit::Step)});
    auto& layout = grid.object().Add<engine::ui::GridLayout>();
    layout.cellSize = {Cell, Cell + 44};
    layout.spacing = {kit::Step, kit::Step};
    // Starts at 1 because the pictures are numbered from 001; i = 7 gives "icon_role_007".
    for (int i = 1; i <= Owners; ++i) {
        auto& cell = kit::Box(grid, engine::Format("Owner{0:D3}", i), {Cell, Cell + 44});
        // Raised by half the caption's 44, which centres the portrait in the space above it.
        kit::Picture(cell, engine::Format("_RoleIcons/icon_role_{0:D3}", i), Portrait)
            .rect()
            .SetAnchoredPosition({0, 22});
        // A literal, since a number needs no translation.
        kit::Literal(cell, engine::Format("{0:D3}", i),
                     {.size = 32, .color = kit::palette::SoftInk, .black = true, .box = {Cell, 44}})
            .rect()
            .SetAnchoredPosition({0, -Cell / 2});
    }
}

} // namespace

// Registers the builder under OwnerSheetPath; the portraits are loaded only when the sheet is
// built.
void RegisterOwnerPortraits()
{
    engine::Resources::RegisterTemplate(OwnerSheetPath, BuildOwnerSheet);
}

} // namespace content::buy
