// The building popups of the map: an area's unlock and its upgrade.

#include "content/kit/Kit.h"
#include "content/kit/Palette.h"
#include "content/popups/PopupParts.h"
#include "engine/core/Curve.h"
#include "engine/scene/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/HorizontalLayout.h"
#include "framework/button/VukCommButtonView.h"
#include "framework/keys/VukKeys.h"
#include "framework/localization/GameLocalization.h"
#include "map/popups/GameAreaUnlockPopup.h"
#include "map/popups/GameAreaUpgradePopup2.h"

namespace content::popups {
namespace {

using engine::Library;
using ui::RectTransform;
using VukFramework::GameLocalization;
using VukFramework::VukKeys;
namespace palette = kit::palette;

// Five slots of 144 take 720 of the 776 wide row in the unlock popup, which leaves 56 for the four
// gaps. Another slot would not fit at this size.
constexpr int UnlockItemSlots = 5;
constexpr glm::vec2 ItemSlotSize{144, 176};
constexpr float CostIcon = 52;

// A price inside a button: the amount, with its currency's icon as a child at its left, so that hiding the
// amount hides the icon as well.
ui::Text& CostLabel(RectTransform& row, const char* currency)
{
    // The currency's key serves twice, for the object's name and for the sprite under "Icons/", so
    // each key needs an icon of the same name.
    auto& text =
        kit::Literal(row, "0", {.size = 40, .color = palette::White, .black = true, .box = {200, 60}, .outline = true});
    // Left alignment keeps the number beside its icon however short it is.
    text.SetAlignment(engine::TextAlign::Left);
    text.object().SetName(std::string(currency) + "Text");
    auto& rect = *text.object().Get<RectTransform>();
    auto& icon = kit::Box(rect, "Icon", {CostIcon, CostIcon});
    icon.SetAnchors({0, 0.5f}, {0, 0.5f});
    // The anchor is the middle of the label's left edge. With an icon of 52 the centre lands at
    // -32, so 6 units stay free between icon and text.
    icon.SetAnchoredPosition({-CostIcon / 2 - 6, 2});
    auto& image = icon.object().Add<ui::Image>();
    image.SetSprite(Library<ui::Sprite>::Get("Icons/" + std::string(currency)));
    image.SetPreserveAspect(true);
    image.raycastTarget = false;
    return text;
}

// Plain pointers into the built tree, which owns the objects. The prices stand in the order cash,
// gem, steel.
struct CostButton {
    kit::VukCommButtonView* button = nullptr;
    ui::Text* label = nullptr;
    std::array<ui::Text*, 3> costs{};
};

// The buy button: its label over a row of prices, which the popup fills and hides by currency.
CostButton BuyButton(RectTransform& parent, std::string name, std::string_view key, kit::VukPopupBase& popup)
{
    CostButton parts;
    parts.button = &kit::Button(parent, std::move(name), key, {.size = {600, 168}, .popup = &popup});
    auto& rect = *parts.button->object().Get<RectTransform>();
    // The label is made by kit::Button under this name and is used without a test, so the two
    // names have to agree.
    auto* label = rect.object().Find("Label");
    auto& labelRect = *label->Get<RectTransform>();
    // The anchors are set to the centre first, so that the size and position below count from the
    // button's middle. The label, 60 high at 36, and the prices, 64 high at -28, then stack with 2
    // units between them.
    labelRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    labelRect.SetSize({540, 60});
    labelRect.SetAnchoredPosition({0, 36});
    parts.label = label->Get<ui::Text>();
    auto& row = kit::Row(rect, {560, 64}, 5 * kit::Step);
    row.SetAnchoredPosition({0, -28});
    // Callers read the prices by index, so this order is fixed: 0 is cash, 1 is gem, 2 is steel.
    const char* currencies[] = {VukKeys::AssetKey_Cash, VukKeys::AssetKey_Gem, VukKeys::AssetKey_Steel};
    for (int i = 0; i < 3; ++i)
        parts.costs[size_t(i)] = &CostLabel(row, currencies[i]);
    // Needs all three price labels, so it comes after the loop.
    kit::GreyWhenShort(*parts.button, {parts.costs.begin(), parts.costs.end()});
    return parts;
}

void BuildAreaUnlockPopup(engine::Object& root)
{
    // Sheet gives back both the popup component, whose fields are filled below, and the body that
    // takes the content from top to bottom.
    auto [popup, body] = kit::Sheet<GameAreaUnlockPopup>(root, {.title = "txt_area_unlock_title", .height = 1320});
    auto& picture = kit::Box(body, "Picture", {300, 300});
    PlacedPicture(picture, "Kit/Glow", {0, 0}, 420);
    popup.Icon = &PlacedPicture(picture, "_AreaIcons/icon_area_10000", {0, 0}, 280);
    // Name and detail are literals that start empty, not keys, because their text depends on the
    // area.
    popup.NameText = &kit::Literal(body, "", {.size = 56, .black = true, .box = {0, 72}});
    auto& detail = kit::Literal(body, "", {.size = 36, .color = palette::SoftInk, .box = {0, 100}});
    detail.SetWrap(true);
    popup.DetailDesText = &detail;

    auto& card = kit::Card(body, {800, 300});
    PlacedLabel(card, GameLocalization::Get("txt_area_unlock_items"), {0, 112}, {760, 52},
                {.size = 36, .color = palette::SoftInk, .black = true});
    auto& slots = kit::Row(card, {776, ItemSlotSize.y}, kit::Step);
    slots.SetAnchoredPosition({0, -28});
    // Slot i is named "Item" plus i + 1 and its picture is entry i of InfoIcons, so "Item1" goes
    // with entry 0. The name label is kept in no field here; it hangs in the slot beside the
    // picture.
    for (int i = 0; i < UnlockItemSlots; ++i) {
        auto& slot = kit::Box(slots, "Item" + std::to_string(i + 1), ItemSlotSize);
        SlicedBack(slot, "Kit/Row");
        popup.InfoIcons.emplace_back(&PlacedPicture(slot, "Icons/Cash", {0, 26}, 96));
        auto& name = PlacedLabel(slot, "", {0, -58}, {ItemSlotSize.x - kit::Step, 56},
                                 {.size = 30, .color = palette::Ink, .black = true});
        name.SetWrap(true);
    }

    // BuyButton knows nothing of the popup's fields, so its parts are handed over one by one.
    CostButton unlock = BuyButton(body, "UnlockBtn", "txt_area_unlock_btn", popup);
    popup.UnlockBtnText = unlock.label;
    popup.CashText = unlock.costs[0];
    popup.GemText = unlock.costs[1];
    popup.SteelText = unlock.costs[2];
}

// A value of the area: its icon over its number, which pulse together when the number changes.
// The icon rests at its pulse's scale, which the popup's pulse returns it to.
// A value of the area: its icon, what it is, and its figure.
ui::Text& ValueTile(RectTransform& row, const char* name, std::string_view icon, std::string_view caption, float pulse)
{
    // The picture is built larger by as much as the scale shrinks it, so it rests at 64 whatever
    // the pulse: with 0.6 it is about 106.7 wide and shows as 64. A pulse of 0 would divide by
    // zero.
    auto& tile = kit::Box(row, name, {200, 150});
    PlacedPicture(tile, icon, {0, 40}, 64 / pulse).object().transform().SetLocalScale(pulse);
    kit::Label(tile, caption, {.size = 30, .color = palette::SoftInk, .black = true, .box = {196, 40}})
        .rect()
        .SetAnchoredPosition({0, -8});
    return PlacedLabel(tile, "", {0, -48}, {196, 48}, {.size = 36, .color = palette::Ink, .black = true});
}

void BuildEmployee(GameAreaUpgradePopup2& popup, RectTransform& body)
{
    auto& card = kit::Card(body, {860, 176});
    auto& iconRect = kit::Box(card, "RoleIconBtn", {144, 144});
    iconRect.SetAnchors({0, 0.5f}, {0, 0.5f});
    // The anchor is the card's left edge, and 72 is half the box, which puts the box's own left
    // edge two steps in.
    iconRect.SetAnchoredPosition({2 * kit::Step + 72, 0});
    // This back has to catch taps, as it is the surface of the button added below.
    SlicedBack(iconRect, "Kit/Row").raycastTarget = true;
    auto& button = iconRect.object().Add<kit::VukCommButtonView>();
    button.buttonName = "RoleIconBtn";
    button.handleEvent = true;
    // The popup is captured as a plain pointer. Button and popup belong to the same tree, and the
    // handler passes the tap on under the button's own name.
    button.targetEvent.Add(&button, [p = &popup] { p->ClickChildBtn("RoleIconBtn"); });
    popup.EmployeeIcon = &PlacedPicture(iconRect, "Icons/StaffCard", {0, 0}, 124);

    // Two steps of margin, the 144 of the icon box and two steps of gap; title and level both
    // start here.
    const float left = 4 * kit::Step + 144;
    popup.EmployeeTitleText = &PlacedLabel(card, "", {left, 40}, {420, 56}, {.size = 42, .black = true}, true);
    auto& lvBox = kit::Box(card, "EmployeeLv", {200, 52});
    lvBox.SetAnchors({0, 0.5f}, {0, 0.5f});
    // With the pivot on its left edge the box starts exactly at left; with a centred one, half of
    // it would lie over the icon.
    lvBox.SetPivot({0, 0.5f});
    lvBox.SetAnchoredPosition({left, -28});
    popup.EmployeeLvText =
        &PlacedLabel(lvBox, "", {0, 0}, {200, 52}, {.size = 34, .color = palette::SoftInk, .black = true}, true);
    auto& bonus = kit::Box(card, "EmployeeBonus", {220, 96});
    bonus.SetAnchors({1, 0.5f}, {1, 0.5f});
    // Mirror image of the icon's placing: 110 is half the box, so its right edge is two steps from
    // the card's.
    bonus.SetAnchoredPosition({-2 * kit::Step - 110, 0});
    SlicedBack(bonus, "Kit/Toast");
    PlacedPicture(bonus, "Icons/Cash", {-60, 2}, 60);
    popup.EmployeeInfoText = &PlacedLabel(bonus, "", {36, 2}, {130, 60},
                                          {.size = 44, .color = palette::White, .black = true, .outline = true});
}

void BuildStep(GameAreaUpgradePopup2& popup, RectTransform& body)
{
    auto& card = kit::Card(body, {860, 530});
    popup.InfoNameText = &PlacedLabel(card, "", {0, 226}, {800, 60}, {.size = 44, .black = true});

    auto& iconRect = kit::Box(card, "Item", {176, 176});
    iconRect.SetAnchors({0, 0.5f}, {0, 0.5f});
    iconRect.SetAnchoredPosition({3 * kit::Step + 88, 82});
    SlicedBack(iconRect, "Kit/Row");
    popup.InfoIcon = &PlacedPicture(iconRect, "Icons/Cash", {0, 0}, 132);
    // The item's kind, as a small mark on its corner.
    const char* kinds[] = {"_AreaIcons/value_price", "_AreaIcons/value_time", "_AreaIcons/value_slot",
                           "_AreaIcons/value_staff"};
    // All four marks lie on the same corner and would cover each other if shown together.
    // InfoIcons takes them in the order price, time, slot, staff, so reordering the list changes
    // what an index stands for.
    for (const char* kind : kinds) {
        auto& mark = PlacedPicture(iconRect, kind, {64, -64}, 64);
        popup.InfoIcons.emplace_back(&mark.object());
    }

    // Three steps of margin, the 176 of the icon box and three steps of gap. The description's
    // width below takes the rest of the 860 wide card less three steps at the right.
    const float left = 6 * kit::Step + 176;
    auto& des = PlacedLabel(card, "", {left, 114}, {860 - left - 3 * kit::Step, 104},
                            {.size = 34, .color = palette::SoftInk}, true);
    des.SetWrap(true);
    popup.InfoDesText = &des;
    auto& stars = kit::Box(card, "Stars", {240, 64});
    stars.SetAnchors({0, 0.5f}, {0, 0.5f});
    stars.SetPivot({0, 0.5f});
    stars.SetAnchoredPosition({left, 34});
    PlacedPicture(stars, "Icons/LevelStar", {-88, 0}, 60);
    popup.InfoStarText = &PlacedLabel(stars, "", {72, 0}, {340, 56}, {.size = 40, .black = true}, true);

    // The level's progress: this many steps of that many, on the bar between them.
    popup.InfoLvProgress = &FilledBar(card, {0, -78}, {520, 56});
    // The bar reaches from -260 to 260, and a number of 150 at 350 from the middle begins at 275,
    // so each stays 15 clear of it.
    popup.InfoCurLvText = &PlacedLabel(card, "", {-350, -78}, {150, 52}, {.size = 36, .black = true});
    popup.InfoMaxLvText = &PlacedLabel(card, "", {350, -78}, {150, 52}, {.size = 36, .black = true});

    popup.InfoChangeText =
        &PlacedLabel(card, "", {0, -148}, {800, 52}, {.size = 36, .color = palette::Ink, .black = true});

    // The level gate and the employee line further down are centred on the same spot at -214, so
    // they are two notices for one place, each with a field of its own.
    auto& gate = kit::Box(card, "LevelGate", {560, 64});
    gate.SetAnchoredPosition({0, -214});
    SlicedBack(gate, "Kit/Toast");
    popup.InfoLimitLvText = &PlacedLabel(gate, "", {0, 0}, {540, 56},
                                         {.size = 34, .color = palette::White, .black = true, .outline = true});
    popup.InfoEmployeeLvText =
        &PlacedLabel(card, "", {0, -214}, {800, 52}, {.size = 32, .color = palette::Shortage, .black = true});
}

void BuildAreaUpgradePopup2(engine::Object& root)
{
    auto [popup, body] =
        kit::Sheet<GameAreaUpgradePopup2>(root, {.title = "txt_area_upgrade_title", .width = 960, .height = 1400});
    // The close button and the title come from the sheet and can only be found once it is built.
    popup.CloseBtn = root.FindDeep("CloseBtn");
    if (engine::Object* title = root.FindDeep("Title"))
        popup.TitleText = title->Get<ui::Text>();
    // Scale over time for the icons' pulse: up to 1.35 at 0.15 and back to 1 at 0.4. Both ends are
    // 1, so a pulse leaves the icon at its resting size.
    popup.IconAnimCurve = engine::Curve({{0, 1}, {0.15f, 1.35f}, {0.4f, 1}});

    BuildEmployee(popup, body);
    auto& values = kit::Card(body, {860, 176});
    // Four tiles of 200 leave 40 of the 840 for the three gaps.
    auto& row = kit::Row(values, {840, 150}, kit::Step);
    // The last number is the icon's resting scale. It differs by tile and has to agree with the
    // scale the popup's pulse works from.
    popup.AreaPriceText = &ValueTile(row, "PriceValue", "_AreaIcons/value_price", "txt_area_value_price", 0.6f);
    popup.AreaTimeText = &ValueTile(row, "TimeValue", "_AreaIcons/value_time", "txt_area_value_time", 0.5f);
    popup.AreaSlotText = &ValueTile(row, "SlotValue", "_AreaIcons/value_slot", "txt_area_value_slot", 1);
    popup.AreaEmployeeText = &ValueTile(row, "StaffValue", "_AreaIcons/value_staff", "txt_area_value_staff", 1);
    BuildStep(popup, body);

    auto& buttons = kit::Box(body, "Buttons", {860, 180});
    CostButton upgrade = BuyButton(buttons, "UpgradeBtn", "txt_area_upgrade_btn", popup);
    // The popup takes the whole objects of the upgrade and the maximum button, which share one
    // box, so that it can switch either of them as a unit.
    popup.UpgradeBtn = &upgrade.button->object();
    popup.InfoCashText = upgrade.costs[0];
    popup.InfoGemText = upgrade.costs[1];
    popup.InfoSteelText = upgrade.costs[2];
    auto& max = kit::Button(buttons, "MaxBtn", "txt_area_upgrade_max", {.tone = kit::Tone::Grey, .size = {600, 150}});
    popup.MaxBtn = &max.object();
}

} // namespace

// Ties each popup's path to its builder, which has to fill the fields that the popup's code reads.
void RegisterAreaPopups()
{
    engine::Resources::RegisterTemplate(GameAreaUnlockPopup::TemplatePath, BuildAreaUnlockPopup);
    engine::Resources::RegisterTemplate(GameAreaUpgradePopup2::TemplatePath, BuildAreaUpgradePopup2);
}

} // namespace content::popups
