// The recycling plant's star popup: the plant's stars and specialist at the top, the star bar with its reward
// markers (or, once the star is complete, the star-up panel with its video button), and a row per item.

#include "content/popups/AreaUpgradePopup.h"
#include "content/popups/PopupNames.h"

#include "content/kit/Kit.h"
#include "content/kit/Palette.h"
#include "content/popups/PopupParts.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/VerticalLayout.h"
#include "framework/ads/VukAdsBtnRv.h"
#include "framework/button/VukCommButtonView.h"
#include "framework/localization/GameLocalization.h"
#include "map/popups/AreaUpgradeRewardItem.h"
#include "map/popups/GameAreaUpgradeItem.h"
#include "map/popups/GameAreaUpgradePopup.h"

namespace content::popups {
namespace {

using namespace content::popups::names;
using engine::Ref;

// The marker group, the star bar and the parent of the reward markers all use this width, so a
// share of the bar and the same share of the parent fall on the same x.
constexpr float BarWidth = 720;
constexpr float RowWidth = 800;

// An amount with its icon in a group of its own, so the popup can hide the group when nothing is due.
ui::Text& PriceChip(RectTransform& parent, const char* currency)
{
    // The group is named after the currency, as in "CashPrice", and holds icon and amount
    // together. What is returned is the amount's text, not the group.
    auto& chip = kit::Box(parent, std::string(currency) + "Price", {240, 80});
    return kit::Amount(chip, currency, "0", 64);
}

void BuildRewardMarker(Object& root)
{
    // The rect comes first because the pictures and labels below are placed on it.
    auto& rect = root.Add<RectTransform>();
    rect.SetSize({48, 200});
    auto& marker = root.Add<AreaUpgradeRewardItem>();
    marker.Star = &PlacedPicture(rect, "Kit/StarEmpty", {0, 0}, 46);
    // Entry 0 is the empty star and entry 1 the full one; the marker starts out with the empty
    // one.
    marker.StarSprites = {"Kit/StarEmpty", "Kit/Star"};
    // Builds one gift, the icon with its amount to the right, at height y from the star, and gives
    // back the amount for the marker's field. Gems sit above the star, cash above the gems and
    // experience below.
    auto gift = [&rect](const char* currency, float y) {
        auto& group = kit::Box(rect, std::string(currency) + "Gift", {120, 48});
        group.SetAnchoredPosition({0, y});
        PlacedPicture(group, std::string("Icons/") + currency, {-30, 0}, 44);
        return &PlacedLabel(group, "0", {24, 0}, {72, 44}, {.size = 30, .black = true});
    };
    marker.GemText = gift("Gem", 58);
    marker.CashText = gift("Cash", 104);
    marker.ExpText = gift("LevelStar", -58);
}

void BuildItemRow(Object& root)
{
    auto& rect = root.Add<RectTransform>();
    // The popup's item list counts on this height of 212, so the two have to change together.
    rect.SetSize({RowWidth, 212});
    auto& row = root.Add<GameAreaUpgradeItem>();
    auto& card = root.Add<ui::Image>();
    card.SetSprite(Library<ui::Sprite>::Get("Kit/Row"));
    card.SetType(ui::ImageType::Sliced);
    card.raycastTarget = false;

    auto& iconBack = kit::Box(rect, "IconBack", {150, 150});
    iconBack.SetAnchors({0, 0.5f}, {0, 0.5f});
    // 75 is half the icon box, so the box starts 24 from the row's left edge.
    iconBack.SetAnchoredPosition({24 + 75, 8});
    auto& back = iconBack.object().Add<ui::Image>();
    back.SetSprite(Library<ui::Sprite>::Get("Kit/Card"));
    back.SetType(ui::ImageType::Sliced);
    back.raycastTarget = false;
    row.Icon = &PlacedPicture(iconBack, "_AreaIcons/icon_info_80001", {0, 0}, 110);
    row.LvText = &PlacedLabel(iconBack, "0", {48, -56}, {64, 48},
                              {.size = 34, .color = palette::White, .black = true, .outline = true});

    // The text column starts at 198, after margin, icon box and gap, and ends at 524. The price
    // box at the right starts at 800 - 12 - 256 = 532, so 8 units stay free; a wider column would
    // run under the button.
    const float left = 24 + 150 + 24, textWidth = 326;
    // Makes a box of the column's width whose left edge is at left and whose middle is y from the
    // row's middle, so that all lines of text begin at the same x.
    auto place = [&](const char* name, float y, float height) -> RectTransform& {
        auto& r = kit::Box(rect, name, {textWidth, height});
        r.SetAnchors({0, 0.5f}, {0, 0.5f});
        r.SetPivot({0, 0.5f});
        r.SetAnchoredPosition({left, y});
        return r;
    };
    row.NameText = &kit::Literal(place("Name", 82, 44), "", {.size = 38, .black = true, .box = {textWidth, 44}});
    row.NameText->SetAlignment(engine::TextAlign::Left);
    row.ValueText = &kit::Literal(place("Value", 40, 36), "", {.size = 32, .box = {textWidth, 36}});
    row.ValueText->SetAlignment(engine::TextAlign::Left);
    row.DesText =
        &kit::Literal(place("Des", -16, 76), "", {.size = 30, .color = palette::SoftInk, .box = {textWidth, 76}});
    row.DesText->SetAlignment(engine::TextAlign::Left);
    row.DesText->SetWrap(true);
    auto& barHost = place("Progress", -76, 36);
    // The bar leaves 100 of the column for the count. It is 226 wide and moved 50 to the left, so
    // it ends at 63 from the middle, and the count, 96 wide around 123, begins at 75.
    row.LvProgress = &kit::FillBar(barHost, "Bar", {textWidth - 100, 36});
    // The result of FillBar goes to the popup's progress field; the bar to be moved is found by
    // the name it was given in the line above.
    barHost.object().Find("Bar")->Get<RectTransform>()->SetAnchoredPosition({-50, 0});
    row.ProgressText =
        &PlacedLabel(barHost, "0/0", {textWidth / 2 - 40, 0}, {96, 40}, {.size = 30, .black = true}, false);
    row.WorkTimeText = &PlacedLabel(rect, "", {0, -90}, {200, 36}, {.size = 30});
    // The time starts hidden, since it lies over the lower part of the row.
    row.WorkTimeText->object().SetActive(false);

    // The price button at the right, or the finished mark in its place.
    auto& right = kit::Box(rect, "Buy", {256, 180});
    right.SetAnchors({1, 0.5f}, {1, 0.5f});
    right.SetAnchoredPosition({-12 - 128, 0});
    auto price = kit::PriceButton(right, GameAreaUpgradeItem::BuyButton, "Cash", "0", {.size = {256, 104}});
    // The handler keeps a Ref and not a plain pointer, and tests it on each click, so a row that
    // is gone is passed over.
    Ref<GameAreaUpgradeItem> self = &row;
    price.button->handleEvent = true;
    price.button->targetEvent.Add(price.button, [self] {
        if (self)
            self->ClickChildBtn(GameAreaUpgradeItem::BuyButton);
    });
    // The popup row gets the button as an object, to show or hide it, and the price apart from it,
    // to set the amount.
    row.UpgradeBtn = &price.button->object();
    row.CashText = price.price;
    // An amount reads on one line, shrinking to fit ("1700.0万").
    price.price->SetWrap(false);
    // Same box and same size as the price button, so the mark can take its place without moving
    // anything. It starts hidden, as a new row still has something to buy.
    auto& done = kit::Box(right, "MaxTip", {256, 104});
    auto& doneCard = done.object().Add<ui::Image>();
    doneCard.SetSprite(Library<ui::Sprite>::Get("Kit/Card"));
    doneCard.SetType(ui::ImageType::Sliced);
    doneCard.raycastTarget = false;
    kit::Label(done, "txt_plant_item_done", {.size = 36, .color = palette::Confirm, .black = true, .box = {190, 96}});
    row.MaxTip = &done.object();
    done.object().SetActive(false);
}

void BuildAreaUpgradePopup(Object& root)
{
    auto [popup, body] = kit::Sheet<GameAreaUpgradePopup>(root, {.title = "txt_plant_upgrade_title", .height = 1340});
    popup.TitleText1 = &kit::Literal(body, "", {.size = 56, .black = true, .box = {0, 72}});

    // The plant's stars, and its specialist who brings the gems.
    auto& head = kit::Card(body, {800, 176});
    head.object().SetName("HeadRoot");
    auto& stars = kit::Box(head, "Stars", {460, 72});
    stars.SetAnchoredPosition({0, 40});
    auto& starRow = kit::Row(stars, {460, 72}, kit::Step / 2);
    // LastStar sets the number of icons, and entry 0 is the leftmost star.
    for (int i = 0; i < GameAreaUpgradePopup::LastStar; ++i)
        popup.StarIcons.emplace_back(&kit::Picture(starRow, "Kit/StarEmpty", 68));
    auto& chief = kit::Box(head, "Employee", {760, 64});
    chief.SetAnchoredPosition({0, -44});
    auto& chiefRow = kit::Row(chief, {760, 64}, kit::Step);
    popup.EmployeeIcon = &kit::Picture(chiefRow, "_RoleIcons/icon_role_10000", 60);
    popup.EmployeeTitleText = &kit::Literal(chiefRow, "", {.size = 34, .color = palette::SoftInk, .box = {300, 56}});
    // The level has a box of its own, handed over as EmployeeLvRoot, so it can be hidden without
    // the title beside it.
    auto& lvBox = kit::Box(chiefRow, "EmployeeLv", {120, 56});
    popup.EmployeeLvText =
        &kit::Literal(lvBox, "", {.size = 34, .color = palette::Gem, .black = true, .box = {120, 56}});
    popup.EmployeeLvRoot = &lvBox.object();

    // The star bar with its markers, or the star-up panel in its place.
    auto& stage = kit::Box(body, "StarStage", {820, 330});
    auto& bar = kit::Box(stage, "StarInfoRoot", {820, 330});
    popup.StarInfoRoot = &bar.object();
    popup.StarInfoStarText = &PlacedLabel(bar, "", {0, 130}, {760, 56}, {.size = 40, .black = true});
    auto& markers = kit::Box(bar, "Markers", {BarWidth, 200});
    markers.SetAnchoredPosition({0, -20});
    popup.StarInfoLvProgress = &kit::FillBar(markers, "Bar", {BarWidth, 44});
    // Starts without markers; they come from a template of their own, registered at the end. It is
    // added after the bar, so that they lie over it.
    auto& rewardParent = kit::Box(markers, "RewardItemParent", {BarWidth, 200});
    popup.RewardItemParent = &rewardParent.object();
    popup.ProgressText = &PlacedLabel(bar, "0/0", {0, -140}, {300, 44}, {.size = 34, .color = palette::SoftInk});

    auto& up = kit::Box(stage, "StarAddInfoRoot", {820, 330});
    popup.StarAddInfoRoot = &up.object();
    auto& climb = kit::Box(up, "Climb", {800, 72});
    climb.SetAnchoredPosition({0, 118});
    auto& climbRow = kit::Row(climb, {800, 72}, kit::Step);
    popup.StarAddInfoStarText = &kit::Literal(climbRow, "", {.size = 34, .black = true, .box = {320, 64}});
    kit::Picture(climbRow, "Kit/Star", 60);
    popup.StarAddInfoNextStarText =
        &kit::Literal(climbRow, "", {.size = 34, .color = palette::Confirm, .black = true, .box = {320, 64}});
    popup.StarAddInfoLvInfoText =
        &PlacedLabel(up, "", {0, 60}, {760, 44}, {.size = 30, .color = palette::Shortage, .black = true});
    auto& costs = kit::Box(up, "Costs", {780, 84});
    costs.SetAnchoredPosition({0, 10});
    auto& costRow = kit::Row(costs, {780, 84}, kit::Step);
    popup.StarAddInfoCashText = &PriceChip(costRow, "Cash");
    popup.StarAddInfoGemText = &PriceChip(costRow, "Gem");
    popup.StarAddInfoSteelText = &PriceChip(costRow, "Steel");
    PlacedLabel(up, VukFramework::GameLocalization::Get("txt_plant_star_ready"), {0, 10}, {760, 56},
                {.size = 36, .color = palette::SoftInk});
    auto& buttons = kit::Box(up, "Buttons", {800, 140});
    buttons.SetAnchoredPosition({0, -100});
    auto& rv = kit::RewardedButton(buttons, "UpgradeRvBtn", "txt_plant_star_up", {.size = {520, 136}});
    popup.UpgradeRvBtn = &rv;
    // Carries the same button name as the price buttons in the item rows, but is given the popup,
    // while a row's button calls its own row.
    auto& paid = kit::Button(buttons, GameAreaUpgradeItem::BuyButton, "txt_plant_star_up_paid",
                             {.size = {520, 136}, .popup = &popup});
    popup.AreaStarUpgradeBtn = &paid.object();
    // The popup opens on the star bar; this panel waits until it is switched on.
    up.object().SetActive(false);

    // The item rows.
    auto& list = kit::Box(body, "ItemListRoot", {RowWidth, 2 * 212 + kit::Step});
    auto& layout = list.object().Add<ui::VerticalLayout>();
    layout.spacing = kit::Step;
    // The layout only places the rows and leaves their size alone, so each keeps the size set in
    // BuildItemRow.
    layout.controlWidth = layout.controlHeight = false;
    layout.childAlignment = ui::Alignment::UpperCenter;
    // One object serves both fields: as the list to show or hide as a whole, and as the parent
    // that new rows are put under.
    popup.ItemListRoot = &list.object();
    popup.UpgradeItemParent = &list.object();
}

} // namespace

// Rows and markers are templates beside the popup, because the popup's builder makes only their
// empty parents. All three have to be registered before the popup can be filled.
void RegisterAreaUpgradePopup()
{
    engine::Resources::RegisterTemplate(GameAreaUpgradePopup::TemplatePath, BuildAreaUpgradePopup);
    engine::Resources::RegisterTemplate(GameAreaUpgradeItem::TemplatePath, BuildItemRow);
    engine::Resources::RegisterTemplate(AreaUpgradeRewardItem::TemplatePath, BuildRewardMarker);
}

} // namespace content::popups
