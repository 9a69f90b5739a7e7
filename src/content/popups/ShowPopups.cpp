// The showroom's popup: the bays a kept car can be put on show in, one row each.

#include "content/kit/Kit.h"
#include "content/kit/Palette.h"
#include "content/popups/PopupParts.h"
#include "engine/scene/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/ScrollRect.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "framework/button/VukCommButtonView.h"
#include "framework/localization/GameLocalization.h"
#include "map/popups/GameReplaceShowCarPopup.h"

namespace content::popups {
namespace {

using ui::RectTransform;
namespace palette = kit::palette;

constexpr glm::vec2 RowSize{840, 168};
constexpr glm::vec2 RowButtonSize{230, 112};
constexpr float Tile = 136;
// The list shows the showroom's four bays without scrolling; more scroll.
constexpr float ListHeight = 4 * RowSize.y + 3 * kit::Step + 4 * kit::Step;

// An amount line: the cash note at the left of its text.
ui::Text& EarningsLine(RectTransform& parent, glm::vec2 at, float width, float size)
{
    // The box is 12 taller than the text size, and the icon 8 larger than it, so both grow with
    // the size passed in. The icon stands outside the text's left edge, so callers must shift the
    // text right to make room.
    auto& text =
        PlacedLabel(parent, "", at, {width, size + 12}, {.size = size, .color = palette::Ink, .black = true}, true);
    kit::IconBefore(text, "Icons/Cash", size + 8, 6);
    return text;
}

void BuildReplaceShowCarItem(engine::Object& root)
{
    auto& rect = root.Add<RectTransform>();
    rect.SetSize(RowSize);
    auto& item = root.Add<ReplaceShowCarItem>();
    SlicedBack(rect, "Kit/Row");

    // The bay's tile: the showroom, and a gold star on a turntable bay.
    auto& tile = kit::Box(rect, "Tile", {Tile, Tile});
    // Puts the tile's left edge two steps inside the row: half the row to the left, then two steps
    // and half a tile back.
    tile.SetAnchoredPosition({-RowSize.x / 2 + 2 * kit::Step + Tile / 2, 0});
    SlicedBack(tile, "Kit/Card");
    item.Icon = &PlacedPicture(tile, "_AreaIcons/icon_area_110000", {0, 0}, Tile - 2 * kit::Step);
    // The star's centre is 54 from the tile's centre each way and its half size is 30, so it
    // reaches 84, which is 16 past the tile's corner at 68.
    auto& star = PlacedPicture(tile, "Kit/Star", {Tile / 2 - 14, Tile / 2 - 14}, 60);
    item.LegendMark = &star.object();

    // The text starts two steps right of the tile.
    const float left = -RowSize.x / 2 + 4 * kit::Step + Tile;
    // What remains is 840 - 136 - 230 less eight steps, or 474 - 8 * Step. The text then ends two
    // steps short of the button, so long names stay off it.
    const float textWidth = RowSize.x - (4 * kit::Step + Tile) - RowButtonSize.x - 4 * kit::Step;
    // The x offsets are counted from the row's middle, so both anchors are pinned there.
    const auto placed = [&](ui::Text& text) -> ui::Text& {
        auto& r = *text.object().Get<RectTransform>();
        r.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        return text;
    };
    item.SlotText = &placed(PlacedLabel(rect, "", {left, 50}, {textWidth, 44},
                                        {.size = 30, .color = palette::SoftInk, .black = true}, true));
    item.NameText = &placed(PlacedLabel(rect, "", {left, 4}, {textWidth, 56}, {.size = 42, .black = true}, true));
    // Moved right by 44 for the cash note and narrowed by the same 44, which keeps the right edge
    // in line with the texts above.
    item.CashText = &placed(EarningsLine(rect, {left + 44, -48}, textWidth - 44, 32));

    auto& button = kit::Button(rect, "ReplaceBtn", "txt_replace_btn_tip1", {.size = RowButtonSize});
    button.object().Get<RectTransform>()->SetAnchoredPosition({RowSize.x / 2 - 2 * kit::Step - RowButtonSize.x / 2, 0});
    button.OnClickAc.Add(&item, [i = &item] { i->OnReplace(); });
    item.ReplaceBtn = &button.object();
    // BtnText is set only if the button has a child named "Label"; otherwise it keeps its initial
    // value.
    if (engine::Object* label = button.object().Find("Label"))
        item.BtnText = label->Get<ui::Text>();
}

void BuildReplaceShowCarPopup(engine::Object& root)
{
    auto [popup, body] =
        kit::Sheet<GameReplaceShowCarPopup>(root, {.title = "txt_replace_title", .width = 960, .height = 1260});

    // The car and what it earns on show.
    auto& head = kit::Card(body, {860, 196});
    // The glow is made before the car's picture so that it lies behind it, and at 240 against 184
    // it shows all round.
    PlacedPicture(head, "Kit/Glow", {-270, 0}, 240).raycastTarget = false;
    popup.CarIcon = &PlacedPicture(head, "_AreaIcons/icon_area_110000", {-270, 0}, 184);
    const auto centred = [](ui::Text& text) -> ui::Text& {
        text.object().Get<RectTransform>()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        return text;
    };
    popup.CarNameText = &centred(PlacedLabel(head, "", {-130, 36}, {540, 64}, {.size = 48, .black = true}, true));
    // The icon is 40 + 8 = 48 wide with a gap of 6, hence the shift of 54 from -130 to -76 and the
    // width of 540 - 54 = 486.
    popup.CashText = &centred(EarningsLine(head, {-76, -40}, 486, 40));
    kit::Label(body, "txt_replace_choose", {.size = 34, .color = palette::SoftInk, .black = true, .box = {860, 52}});

    // Rows belong under the scroll's content, not the scroll itself, so that they move with it.
    // None are made here; the row has its own template, registered below.
    popup.ItemParent = &ScrollList(body, {880, ListHeight}, RowSize.x).content->object();
}

} // namespace

void RegisterShowPopups()
{
    engine::Resources::RegisterTemplate(ReplaceShowCarItem::TemplatePath, BuildReplaceShowCarItem);
    engine::Resources::RegisterTemplate(GameReplaceShowCarPopup::TemplatePath, BuildReplaceShowCarPopup);
}

} // namespace content::popups
