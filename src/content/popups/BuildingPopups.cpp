// The building list of the map, with its rows, and the car value popup.

#include "content/kit/Kit.h"
#include "content/kit/Palette.h"
#include "content/popups/PopupParts.h"
#include "engine/scene/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/ScrollRect.h"
#include "engine/ui/graphics/EmptyGraphic.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/HorizontalLayout.h"
#include "framework/button/VukCommButtonView.h"
#include "framework/localization/GameLocalization.h"
#include "map/popups/GameAllBuildingPopup.h"
#include "map/popups/GameCarInfoPopup.h"

namespace content::popups {
namespace {

using engine::Library;
using ui::RectTransform;
using VukFramework::GameLocalization;
namespace palette = kit::palette;

// Both the row template and the list's scroll width use this size. Positions inside the row are
// counted from its centre, so its edges lie at x = -430 and 430 and at y = -118 and 118.
constexpr glm::vec2 RowSize{860, 236};
constexpr glm::vec2 RowButtonSize{230, 112};
constexpr int CarStars = 7;
// The car's amounts are bright green and red; an ink edge keeps them readable on the cream cards.
const kit::LabelStyle ValueStyle{.size = 40, .black = true, .outline = true};

// The name is taken by value and moved on into the box, so callers can pass a temporary such as
// the joined name in CostLine.
RectTransform& Placed(RectTransform& parent, std::string name, glm::vec2 at, glm::vec2 size)
{
    auto& rect = kit::Box(parent, std::move(name), size);
    rect.SetAnchoredPosition(at);
    return rect;
}

// A pill of the row that reports its name to the row.
engine::Object& RowButton(RectTransform& parent, GameAllBuildingItem& item, const char* name, const char* key,
                          kit::Tone tone)
{
    auto& button = kit::Button(parent, name, key, {.tone = tone, .size = RowButtonSize});
    // The handler keeps its own std::string of the name, so it does not depend on the caller's
    // pointer. The same text names the object and is what ClickChildBtn receives, so renaming the
    // button also changes what the row is told.
    button.OnClickAc.Add(&item, [i = &item, n = std::string(name)] { i->ClickChildBtn(n); });
    return button.object();
}

ui::Text& CostLine(RectTransform& parent, const char* currency, glm::vec2 at)
{
    // The currency word makes both the object name and the sprite path: "Gem" gives "GemCost" and
    // "Icons/Gem". It therefore has to match an icon's name exactly.
    auto& box = Placed(parent, std::string(currency) + "Cost", at, {230, 52});
    auto& text = PlacedLabel(box, "", {30, 0}, {170, 48}, {.size = 34, .black = true});
    // Left alignment keeps the first digit beside the icon however long the amount grows.
    text.SetAlignment(engine::TextAlign::Left);
    kit::IconBefore(text, "Icons/" + std::string(currency), 46, 5);
    return text;
}

// Builds one row under the given root and stores its parts in the row component, which fills and
// switches them later. Texts that depend on the building start empty.
void BuildBuildingItem(engine::Object& root)
{
    auto& rect = root.Add<RectTransform>();
    rect.SetSize(RowSize);
    auto& item = root.Add<GameAllBuildingItem>();
    SlicedBack(rect, "Kit/Row");

    // The 168 wide plate is placed by its centre, so half its width, 84, is added to the margin.
    // That leaves 2 * kit::Step between the row's left edge and the plate.
    auto& iconBack = Placed(rect, "IconBack", {-RowSize.x / 2 + 2 * kit::Step + 84, 0}, {168, 168});
    SlicedBack(iconBack, "Kit/Card");
    item.Icon = &PlacedPicture(iconBack, "_AreaIcons/icon_area_10000", {0, 0}, 148);

    // The text column starts 2 * kit::Step after the plate: margin, plate width and a second
    // margin, counted from the row's left edge.
    const float left = -RowSize.x / 2 + 4 * kit::Step + 168;
    const float textWidth = 380;
    auto& name = PlacedLabel(rect, "", {left, 78}, {textWidth, 56}, {.size = 42, .black = true}, true);
    // left is measured from the row's centre, so the anchors must be the centre point too.
    // Anchored to the row's left edge, the same number would put the text 430 units further left.
    name.object().Get<RectTransform>()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    item.NameText = &name;
    auto& des = PlacedLabel(rect, "", {left, 12}, {textWidth, 76}, {.size = 30, .color = palette::SoftInk}, true);
    des.SetWrap(true);
    des.object().Get<RectTransform>()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    item.DesText = &des;

    // The row's stars: earned of all, on a bar with the star at its start.
    auto& fill = FilledBar(rect, {left + textWidth / 2 + 20, -64}, {textWidth - 40, 48});
    item.Progress = &fill;
    // The label and the star hang on the bar, the parent of the fill, so their positions refer to
    // the whole bar and not to its filled part.
    auto& bar = *fill.object().Parent()->Get<RectTransform>();
    auto& progress =
        PlacedLabel(bar, "", {25, 0}, {220, 44}, {.size = 30, .color = palette::White, .black = true, .outline = true});
    item.ProgressText = &progress;
    // The bar is 340 wide, so x = -170 centres the star on its left end. The bar starts 40 after
    // left, which leaves room for the 34 units of star that stick out.
    item.Star = &PlacedPicture(bar, "Icons/LevelStar", {-(textWidth - 40) / 2, 2}, 68);

    const glm::vec2 buttonAt{RowSize.x / 2 - 2 * kit::Step - RowButtonSize.x / 2, 0};
    // Two places for the button, by index: 0 is centred and 1 is 50 higher. Raised, the 112 high
    // button ends at y = -6 and clears the tip below, whose box spans -22 to -66; centred, it
    // would reach down to -56 and cover part of it.
    item.BtnPosList = {buttonAt, buttonAt + glm::vec2(0, 50)};
    // This box has the row's size and centre, so buttonAt means the same point in it as in the
    // row.
    auto& right = Placed(rect, "Buttons", {0, 0}, RowSize);
    item.UpgradeBtn = &RowButton(right, item, "UpgradeBtn", "txt_bd_list_upgrade", kit::Tone::Blue);
    item.UnlockBtn = &RowButton(right, item, "UnlockBtn", "txt_bd_list_unlock", kit::Tone::Green);
    item.UnlockImg = item.UnlockBtn->Get<ui::Image>();
    // The order counts, as the sprites are told apart by index: green is 0, the look the button is
    // built with, and grey is 1.
    item.BtnSprites = {Library<ui::Sprite>::Get("Kit/ButtonGreen"), Library<ui::Sprite>::Get("Kit/ButtonGrey")};
    // A plain box without a button component, sized like the two buttons because it takes their
    // place.
    auto& max = kit::Box(right, "MaxTip", RowButtonSize);
    SlicedBack(max, "Kit/ButtonYellow");
    PlacedLabel(max, GameLocalization::Get("txt_bd_list_max"), {0, 4}, {200, 64},
                {.size = 44, .color = palette::White, .black = true, .outline = true});
    item.MaxTip = &max.object();
    // The three are alternatives in one place, and none is hidden here, so the row's own code
    // decides which one shows.
    for (auto* o : {&item.UpgradeBtn, &item.UnlockBtn, &item.MaxTip})
        (*o)->Get<RectTransform>()->SetAnchoredPosition(buttonAt);

    item.UnlockTipText =
        &PlacedLabel(right, "", {buttonAt.x, -44}, {260, 44}, {.size = 30, .color = palette::Shortage, .black = true});
    item.TipShortColor = palette::Shortage;
    item.TipReachedColor = palette::SoftInk;
    // The cash and gem lines share one position, so showing both would draw them over each other.
    item.UnlockCashText = &CostLine(right, "Cash", {buttonAt.x - 8, -78});
    item.UnlockGemText = &CostLine(right, "Gem", {buttonAt.x - 8, -78});
    item.RedPoint = &kit::RedDot(rect).object();
    // This dot is a child of the upgrade button and goes wherever the button goes, while RedPoint
    // belongs to the whole row.
    item.UpgradeRedPoint = &kit::RedDot(*item.UpgradeBtn->Get<RectTransform>()).object();
}

// A tab button with its chosen and unchosen looks and its red point.
void TabButton(RectTransform& strip, GameAllBuildingPopup& popup, const char* name, const char* key,
               engine::Ref<engine::Object>& redTip)
{
    auto& tab = kit::Box(strip, name, {404, 112});
    auto& select = RectTransform::Create("Select", tab);
    select.SetAnchors({0, 0}, {1, 1});
    SlicedBack(select, "Kit/TabOn");
    auto& noSelect = RectTransform::Create("NoSelect", tab);
    noSelect.SetAnchors({0, 0}, {1, 1});
    SlicedBack(noSelect, "Kit/Tab");
    // Both lists grow by one entry per call, so the same index in each means the same tab. The
    // calls in BuildAllBuildingPopup make the areas tab 0 and the byworks tab 1; swapping them
    // swaps the indices.
    popup.SelectBtns.emplace_back(&select.object());
    popup.NoSelectBtns.emplace_back(&noSelect.object());
    PlacedLabel(tab, GameLocalization::Get(key), {0, 4}, {380, 64}, {.size = 42, .black = true});
    tab.object().Add<ui::EmptyGraphic>();
    auto& button = tab.object().Add<kit::VukCommButtonView>();
    button.buttonName = name;
    button.handleEvent = true;
    button.targetEvent.Add(&button, [p = &popup, n = std::string(name)] { p->ClickChildBtn(n); });
    auto& dot = kit::RedDot(tab);
    dot.object().SetActive(false);
    // redTip refers to a field of the popup, so this assignment is what gives the popup its dot.
    // It starts switched off.
    redTip = &dot.object();
}

void BuildAllBuildingPopup(engine::Object& root)
{
    auto [popup, body] =
        kit::Sheet<GameAllBuildingPopup>(root, {.title = "txt_bd_list_title", .width = 960, .height = 1640});
    // Two tabs of 404 take 808 of the strip's 880, and the rest has to hold the gap between them.
    auto& strip = kit::Row(body, {880, 112}, kit::Step);
    TabButton(strip, popup, "AreaBtn", "txt_bd_list_tab_areas", popup.AreaRedTip);
    TabButton(strip, popup, "ByworkBtn", "txt_bd_list_tab_byworks", popup.ByworkRedTip);

    auto& scroll = ScrollList(body, {900, 1300}, RowSize.x);
    popup.ScrollView = &scroll;
    // The list is built empty. Rows belong under the scroll view's content, so that they move with
    // it.
    popup.ItemParent = &scroll.content->object();
}

// The value column of the car popup's lines, from the card's middle: after the longest building name, and a
// margin short of the card's right edge (the card is 800 wide).
constexpr float ValueLeft = -20, ValueRight = 400 - 2 * kit::Step;

// A value line of the car popup: the building's icon and name, and what it adds.
ui::Text& ValueLine(RectTransform& body, const char* name, const char* icon, const char* key)
{
    // The card is 800 wide, so -400 is its left edge in the sums below. The icon begins 2 *
    // kit::Step from it and the name 2 * kit::Step after the icon.
    auto& card = kit::Card(body, {800, 112});
    card.object().SetName(name);
    PlacedPicture(card, icon, {-400 + 2 * kit::Step + 40, 0}, 80);
    PlacedLabel(card, GameLocalization::Get(key), {-400 + 4 * kit::Step + 80, 0}, {300, 56},
                {.size = 38, .black = true}, true)
        .object()
        .Get<RectTransform>()
        ->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    auto& value = PlacedLabel(card, "", {ValueLeft, 0}, {ValueRight - ValueLeft, 56}, ValueStyle, true);
    value.object().Get<RectTransform>()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // With the pivot on the left middle, x = ValueLeft is the box's left edge and not its centre,
    // so values line up on the left whatever their length.
    value.object().Get<RectTransform>()->SetPivot({0, 0.5f});
    return value;
}

// A range line: the low end (hidden when it equals the high end) before the high end.
void RangeLine(RectTransform& body, const char* name, const char* icon, const char* key, engine::Ref<ui::Text>& low,
               engine::Ref<ui::Text>& high)
{
    ui::Text& max = ValueLine(body, name, icon, key);
    // The card has to be looked up before the text moves: after SetParent below, the text's parent
    // is the range box.
    auto& card = *max.object().Parent()->Get<RectTransform>();
    // The box is placed by its centre, hence the mean of the two ends. It covers the same column
    // as a single value, from -20 to 400 - 2 * kit::Step.
    auto& range = Placed(card, "Range", {(ValueLeft + ValueRight) / 2, 0}, {ValueRight - ValueLeft, 56});
    auto& layout = range.object().Add<ui::HorizontalLayout>();
    layout.spacing = kit::Step;
    // The layout only positions the two texts; their widths are the ones set below.
    layout.controlWidth = layout.controlHeight = false;
    layout.childAlignment = ui::Alignment::MiddleLeft;
    max.object().SetParent(&range.object(), false);
    kit::LabelStyle style = ValueStyle;
    // The two ends share the value column: "16.64K  ~" and "18.51K" side by side inside the card.
    constexpr float LowWidth = 190;
    style.box = {LowWidth, 56};
    auto& min = kit::Literal(range, "", style);
    // The low end is created after the high end was moved in, so it would stand second. Index 0
    // puts it in front.
    min.object().SetSiblingIndex(0);
    // The high end gets what the low end and the gap leave over, so that both together fill the
    // column exactly.
    max.object().Get<RectTransform>()->SetSize({ValueRight - ValueLeft - LowWidth - kit::Step, 56});
    low = &min;
    high = &max;
}

// Parts are added to the sheet's body in reading order, so the order of these calls is the order
// of the lines on the popup.
void BuildCarInfoPopup(engine::Object& root)
{
    auto [popup, body] = kit::Sheet<GameCarInfoPopup>(root, {.title = "txt_carinfo_title", .height = 1300});
    // The width is that of the stars and the gaps between them: 7 * 64 + 6 * 6 = 484.
    auto& stars = kit::Row(body, {CarStars * 64 + (CarStars - 1) * 6.0f, 64}, 6);
    for (int i = 0; i < CarStars; ++i)
        popup.CarStarArray.emplace_back(&kit::Picture(stars, "Kit/Star", 64).object());
    popup.CarName = &kit::Literal(body, "", {.size = 56, .black = true, .box = {0, 72}});
    popup.CarSource = &kit::Literal(body, "", {.size = 36, .color = palette::SoftInk, .box = {0, 52}});
    popup.CarIdentifyPrice = &ValueLine(body, "YardLine", "_AreaIcons/icon_area_10000", "txt_BdArea_name_10000");
    RangeLine(body, "RepairLine", "_AreaIcons/icon_area_20000", "txt_carinfo_repair", popup.CarRepairMinPrice,
              popup.CarRepairMaxPrice);
    RangeLine(body, "CleanLine", "_AreaIcons/icon_area_30000", "txt_carinfo_clean", popup.CarCleanMinPrice,
              popup.CarCleanMaxPrice);
    popup.CarSellPrice = &ValueLine(body, "SellLine", "_AreaIcons/icon_area_40000", "txt_BdArea_name_40000");
    popup.CarLicensePrice = &ValueLine(body, "LicenseLine", "_AreaIcons/icon_area_60000", "txt_BdArea_name_60000");
    auto& ok = kit::Button(body, "OkBtn", "txt_carinfo_ok", {.size = {420, 128}});
    ok.OnClickAc.Add(&popup, [p = &popup] { p->ClosePopup(); });
}

} // namespace

// Hands over the build functions by template path and builds nothing itself. It has to run before
// one of these templates is asked for.
void RegisterBuildingPopups()
{
    engine::Resources::RegisterTemplate(GameAllBuildingItem::TemplatePath, BuildBuildingItem);
    engine::Resources::RegisterTemplate(GameAllBuildingPopup::TemplatePath, BuildAllBuildingPopup);
    engine::Resources::RegisterTemplate(GameCarInfoPopup::TemplatePath, BuildCarInfoPopup);
}

} // namespace content::popups
