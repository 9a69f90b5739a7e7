// The side businesses' interface: the award bubble over each shop, the unlock popup, the level-up popup, and the
// list of all shops with its rows.

#include "content/popups/ByworkPopups.h"

#include "content/kit/Kit.h"
#include "content/kit/Palette.h"
#include "content/map/MapModels.h"
#include "content/popups/PopupParts.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/IProbeName.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/PointerHandlers.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/VerticalLayout.h"
#include "framework/button/VukCommButtonView.h"
#include "framework/localization/GameLocalization.h"
#include "map/bywork/GameByworkAwardPopup.h"
#include "map/bywork/GameByworkLevelUpPopup.h"
#include "map/bywork/GameByworkPopup.h"
#include "map/bywork/GameByworkUnlockPopup.h"

namespace content::popups {
namespace {

using namespace engine;
using ui::RectTransform;
namespace palette = kit::palette;

// World canvases are laid out in canvas units and shrunk to the world by this.
constexpr float Width = 900;
// The common content width of the sheets below. Offsets counted from the centre reach 390 to
// either side.
constexpr float Inner = 780;

// ---- The award bubble ----

// A cash pill that floats over the shop: the note, the amount and under it how full the till is.
void BuildAwardBubble(Object& root)
{
    // The component sits on the root and the visible part on AwardRoot further down, so hiding the
    // bubble does not switch off the object that controls it.
    auto& bubble = root.Add<GameByworkAwardPopup>();
    Object& face = Object::Create("Face", &root);
    auto& canvas = kit::WorldCanvas(face, {380, 230});
    // What shows and pops, at the canvas's own scale.
    auto& rect = RectTransform::Create("AwardRoot", canvas);
    rect.SetSize({380, 230});
    bubble.rootObj = &rect.object();

    auto& pill = RectTransform::Create("AwardPanel", rect);
    pill.SetSize({340, 116});
    // Raised by 36, the 116 high pill spans y from -22 to 94. The bar below spans -34 to -74,
    // which leaves a gap of 12.
    pill.SetAnchoredPosition({0, 36});
    auto& back = pill.object().Add<ui::Image>();
    back.SetSprite(Library<ui::Sprite>::Get("Kit/ButtonGreen"));
    back.SetType(ui::ImageType::Sliced);
    auto& tap = pill.object().Add<map::BubbleTap>();
    // The tap sits on the same object as the pill's back image, which is the part left open to
    // pointer hits; the icon and the amount on top switch theirs off.
    tap.onTap = [b = &bubble] { b->GetAward(false); };
    tap.named = &root;
    auto& icon = kit::CurrencyIcon(pill, "Cash", 80);
    icon.object().Get<RectTransform>()->SetAnchoredPosition({-114, 4});
    icon.raycastTarget = false;
    auto& amount = kit::Literal(
        pill, "0", {.size = 54, .color = palette::White, .black = true, .box = {200, 84}, .outline = true});
    amount.SetAlignment(TextAlign::Left);
    amount.raycastTarget = false;
    // The amount's box runs from x = -52 to 148. The 80 wide icon ends at -74, so the two stay 22
    // apart, and both stay inside the pill's half width of 170.
    amount.object().Get<RectTransform>()->SetAnchoredPosition({48, 4});
    bubble.awardText = &amount;
    auto& fill = kit::FillBar(rect, "Progress", {280, 40}, 5);
    // The fill's parent is moved, so that the frame and the fill travel together.
    fill.object().Parent()->Get<RectTransform>()->SetAnchoredPosition({0, -54});
    bubble.awardProgressDar = &fill;
    // The bubble starts hidden, so its placeholder amount of 0 is not seen before the component
    // shows it.
    rect.object().SetActive(false);
}

// ---- Shared pieces ----

// A small card with a feature's icon over its name.
ui::Image& FeatureChip(RectTransform& row, const char* key)
{
    // Three chips take 720 of the 780 wide row, which leaves 60 for both gaps. A fourth chip of
    // this width would not fit.
    auto& chip = kit::Card(row, {240, 190});
    chip.object().SetName("Feature");
    auto& icon = PlacedPicture(chip, GameByworkUnlockPopup::FeatureIcon, {0, 36}, 96);
    auto& label = PlacedLabel(chip, VukFramework::GameLocalization::Get(key), {0, -50}, {220, 84},
                              {.size = 30, .color = palette::Ink, .black = true});
    // A feature name may need a second line: the label's box is 84 high for text of size 30.
    label.SetWrap(true);
    // The icon is returned because the chips start with the same picture and the popup keeps each
    // one to change it.
    return icon;
}

// The shop's icon on a sky-blue plate.
ui::Image& ShopIcon(RectTransform& parent, float size)
{
    // The plate is 48 larger than the icon, a border of 24 on each side: an icon of 220 gets a
    // plate of 268.
    auto& plate = kit::Box(parent, "IconPlate", {size + 48, size + 48});
    auto& back = plate.object().Add<ui::Image>();
    back.SetSprite(Library<ui::Sprite>::Get("Kit/Card"));
    back.SetType(ui::ImageType::Sliced);
    back.SetColor(palette::Sky);
    back.raycastTarget = false;
    auto& icon = PlacedPicture(plate, "_AreaIcons/icon_area_100000", {0, 0}, size);
    // The first picture is only a start value. Keeping the aspect lets a sprite of other
    // proportions take its place without being stretched.
    icon.SetPreserveAspect(true);
    return icon;
}

// ---- The unlock popup ----

void BuildUnlockPopup(Object& root)
{
    auto [popup, body] = kit::Sheet<GameByworkUnlockPopup>(root, {.title = "txt_bywork_unlock_title", .height = 1180});
    popup.Icon = &ShopIcon(body, 220);
    popup.NameText = &kit::Literal(body, "", {.size = 56, .color = palette::Ink, .black = true, .box = {Inner, 72}});
    auto& detail = kit::Literal(body, "", {.size = 36, .color = palette::SoftInk, .box = {Inner, 100}});
    detail.SetWrap(true);
    popup.DetailDesText = &detail;
    auto& features = kit::Row(body, {Inner, 190}, 2 * kit::Step);
    // The order of the keys fixes the indices in InfoIcons: 0 is income, 1 is fuel and 2 is
    // electric.
    for (const char* key : {"txt_bywork_feature_income", "txt_bywork_feature_fuel", "txt_bywork_feature_electric"})
        popup.InfoIcons.emplace_back(&FeatureChip(features, key));
    // The price: one line per currency, only the step's own one shown.
    auto& price = kit::Box(body, "Price", {Inner, 72});
    // Ties a currency to the two popup fields it fills. The pointers lead straight to those
    // fields, so the loop can set three pairs with one body.
    struct Line {
        const char* currency;
        Ref<ui::Text>* text;
        Ref<ui::Image>* image;
    };
    // The three lines are built on the same spot and none is hidden here. The popup has to leave
    // just one visible, or the amounts overlap.
    for (const Line& l : {Line{"Cash", &popup.cashText, &popup.cashImage}, Line{"Gem", &popup.gemText, &popup.gemImage},
                          Line{"Steel", &popup.steelText, &popup.steelImage}}) {
        auto& image = PlacedPicture(price, std::string("Icons/") + l.currency, {-70, 0}, 72);
        auto& text = PlacedLabel(price, "0", {40, 0}, {160, 72}, {.size = 52, .color = palette::Ink, .black = true});
        text.SetAlignment(TextAlign::Left);
        *l.image = &image;
        *l.text = &text;
    }
    // No handler is added here; the button is tied to the popup through .popup and known by its
    // name, so the name matters as much as the label.
    kit::Button(body, "Unlock", "txt_bywork_unlock", {.size = {420, 128}, .popup = &popup});
}

// ---- The level-up popup ----

Object& Content(RectTransform& parent, const char* name, glm::vec2 size)
{
    // A named, empty holder for parts that appear and vanish together. The level-up popup switches
    // these holders and not the single texts.
    return kit::Box(parent, name, size).object();
}

// "before → after" on one line: two texts with the arrow between.
std::pair<ui::Text*, ui::Text*> Step(RectTransform& parent, float y)
{
    // The boxes meet edge to edge: -270 to -30 for the old value, -30 to 30 for the arrow and 30
    // to 270 for the new one. A wider box needs new offsets. This function is not kit::Step, the
    // spacing used elsewhere in the file.
    auto& before = PlacedLabel(parent, "", {-150, y}, {240, 64}, {.size = 46, .color = palette::Ink, .black = true});
    PlacedLabel(parent, ">", {0, y}, {60, 64}, {.size = 46, .color = palette::Confirm, .black = true});
    auto& after = PlacedLabel(parent, "", {150, y}, {240, 64}, {.size = 46, .color = palette::Confirm, .black = true});
    // The old value comes first and the new one second, the order in which the caller unpacks
    // them. The arrow is fixed and not handed out.
    return {&before, &after};
}

// Builds the sheet for both cases, a shop that can still rise and one at the top level. Where the
// two differ, both versions exist at the same place and the popup chooses between them.
void BuildLevelUpPopup(Object& root)
{
    auto [popup, body] = kit::Sheet<GameByworkLevelUpPopup>(root, {.title = "txt_bywork_level_title", .height = 1250});
    // The popup gets the grey material in advance, so that it need not reach into the renderer
    // itself.
    popup.uiMaterial = Renderer::GreyUiMaterial();

    // The shop: icon, name and what it does.
    auto& head = kit::Card(body, {Inner, 240});
    auto& plate = kit::Box(head, "IconPlate", {200, 200});
    // Anchored to the card's left middle, so x counts from that edge: a centre at 124 and a width
    // of 200 cover 24 to 224.
    plate.SetAnchors({0, 0.5f}, {0, 0.5f});
    plate.SetAnchoredPosition({124, 0});
    popup.ByworkImage = &PlacedPicture(plate, "_AreaIcons/icon_area_100000", {0, 0}, 180);
    popup.ByworkImage->SetPreserveAspect(true);
    auto& title = PlacedLabel(head, "", {250, 52}, {500, 70}, {.size = 50, .color = palette::Ink, .black = true}, true);
    popup.TitleText = &title;
    auto& des = PlacedLabel(head, "", {250, -34}, {500, 110}, {.size = 34, .color = palette::SoftInk}, true);
    des.SetWrap(true);
    popup.DescribeText = &des;

    // The manager: picture, title and level; a tap opens his own page where that exists.
    auto& role = kit::Card(body, {Inner, 150});
    auto& roleBox = kit::Box(role, "Role", {120, 120});
    roleBox.SetAnchors({0, 0.5f}, {0, 0.5f});
    roleBox.SetAnchoredPosition({84, 0});
    popup.RoleImage = &PlacedPicture(roleBox, "_RoleIcons/icon_role_10011", {0, 0}, 116);
    popup.RoleImage->SetPreserveAspect(true);
    // As large as the role box, the button covers the whole picture. It starts switched off, and
    // the popup turns it on through RoleIconBtn.
    auto& roleBtn = kit::Button(roleBox, "RoleIconBtn", "txt_bywork_go",
                                {.tone = kit::Tone::Blue, .size = {120, 120}, .popup = &popup});
    roleBtn.object().SetActive(false);
    popup.RoleIconBtn = &roleBtn.object();
    PlacedLabel(role, VukFramework::GameLocalization::Get("txt_bywork_manager"), {170, 34}, {380, 48},
                {.size = 32, .color = palette::SoftInk, .black = true}, true);
    popup.RoleName =
        &PlacedLabel(role, "", {170, -20}, {380, 60}, {.size = 42, .color = palette::Ink, .black = true}, true);
    auto& levelPill = kit::Box(role, "RoleLevel", {150, 64});
    // Anchored to the right middle, so the offset is negative: the 150 wide pill ends 25 before
    // the card's right edge.
    levelPill.SetAnchors({1, 0.5f}, {1, 0.5f});
    levelPill.SetAnchoredPosition({-100, 0});
    auto& pillBack = levelPill.object().Add<ui::Image>();
    pillBack.SetSprite(Library<ui::Sprite>::Get("Kit/ButtonBlue"));
    pillBack.SetType(ui::ImageType::Sliced);
    pillBack.raycastTarget = false;
    popup.RoleLevelText = &PlacedLabel(levelPill, "Lv.1", {0, 2}, {140, 56},
                                       {.size = 36, .color = palette::White, .black = true, .outline = true});

    // Level and share of the income: now and next, or the top level's line.
    auto& steps = kit::Card(body, {Inner, 250});
    PlacedLabel(steps, VukFramework::GameLocalization::Get("txt_bywork_level"), {-250, 70}, {220, 56},
                {.size = 34, .color = palette::SoftInk, .black = true});
    PlacedLabel(steps, VukFramework::GameLocalization::Get("txt_bywork_share"), {-250, -40}, {220, 56},
                {.size = 34, .color = palette::SoftInk, .black = true});
    auto& levelNow = *Content(steps, "NowLevelContent", {Inner, 90}).Get<RectTransform>();
    levelNow.SetAnchoredPosition({90, 70});
    // Step returns two plain pointers, and std::tie assigns them to the two popup fields in one
    // go: the current level first, then the next.
    std::tie(popup.NowLevel, popup.LestLevel) = Step(levelNow, 0);
    auto& levelMax = *Content(steps, "MaxLevelContent", {Inner, 90}).Get<RectTransform>();
    // The same place as the row with the two levels, because this line replaces it at the top
    // level.
    levelMax.SetAnchoredPosition({90, 70});
    PlacedLabel(levelMax, VukFramework::GameLocalization::Get("txt_bywork_top_level"), {0, 0}, {440, 64},
                {.size = 44, .color = palette::Video, .black = true, .outline = true});
    popup.NowLevelContent = &levelNow.object();
    popup.MaxLevelContent = &levelMax.object();
    // The current share sits on the card itself and not in a holder, so it stays when
    // NowProfitContent gives way to MaxLevelProfitContent. Its x of -60 matches the current level
    // above, which stands at 90 - 150.
    popup.NowProfit =
        &PlacedLabel(steps, "", {-60, -40}, {200, 64}, {.size = 46, .color = palette::Ink, .black = true});
    auto& profitNow = *Content(steps, "NowProfitContent", {360, 90}).Get<RectTransform>();
    profitNow.SetAnchoredPosition({180, -40});
    PlacedLabel(profitNow, ">", {-120, 0}, {60, 64}, {.size = 46, .color = palette::Confirm, .black = true});
    popup.LestProfit =
        &PlacedLabel(profitNow, "", {20, 0}, {200, 64}, {.size = 46, .color = palette::Confirm, .black = true});
    // Takes the exact place of the arrow and the next share, so only one of the two holders may be
    // active.
    auto& profitMax = *Content(steps, "MaxLevelProfitContent", {360, 90}).Get<RectTransform>();
    profitMax.SetAnchoredPosition({180, -40});
    PlacedLabel(profitMax, VukFramework::GameLocalization::Get("txt_bywork_max"), {0, 0}, {240, 64},
                {.size = 40, .color = palette::Video, .black = true, .outline = true});
    popup.NowProfitContent = &profitNow.object();
    popup.MaxLevelProfitContent = &profitMax.object();

    // Income per minute; two lines share the text, one shown.
    for (auto* target : {&popup.ProfitText, &popup.ProfitBText}) {
        // Each pass builds a complete line with its own icon. The popup keeps only the text, so
        // the box and the icon of a line are reached through the text's parent.
        auto& line = kit::Box(body, "ProfitLine", {Inner, 60});
        auto& text =
            PlacedLabel(line, "", {30, 0}, {Inner - 120, 60}, {.size = 40, .color = palette::Confirm, .black = true});
        PlacedPicture(line, "Icons/Cash", {-Inner / 2 + 70, 0}, 56);
        *target = &text;
    }

    // The experience the step gives.
    auto& stars = kit::Box(body, "StarContent", {Inner, 72});
    // The caption is fixed here. StarText is kept all the same, so the popup can change it.
    popup.StarText = &PlacedLabel(stars, VukFramework::GameLocalization::Get("txt_bywork_reward"), {-110, 0}, {440, 60},
                                  {.size = 36, .color = palette::SoftInk, .black = true});
    for (int i = 0; i < 3; ++i)
        popup.StarObjs.emplace_back(&PlacedPicture(stars, "Icons/LevelStar", {150 + 76.f * i, 0}, 64).object());
    // The stars are also kept one by one in StarObjs, from left to right at x = 150, 226 and 302,
    // so the popup can show fewer than three. StarContent switches the whole line.
    popup.StarContent = &stars.object();

    auto& buttons = kit::Row(body, {Inner, 136}, 2 * kit::Step);
    kit::Button(buttons, "ListBtn", "txt_bywork_all", {.tone = kit::Tone::Blue, .size = {300, 128}, .popup = &popup});
    // The two buttons take 300 + 440 = 740 of the 780 wide row, which leaves 40 for the gap.
    auto& buttonRoot = kit::Box(buttons, "LevelUpRoot", {440, 136});
    auto price = kit::PriceButton(buttonRoot, "LevelUp", "Gem", "0",
                                  {.size = {440, 128}, .popup = &popup, .verb = "txt_bywork_upgrade"});
    // PriceButton returns several parts, and only the price text is kept. The currency icon is set
    // to gems here, and the "0" stands until the popup writes the real price.
    popup.ButtonText = price.price;
}

// ---- The list of side businesses ----

void BuildListPopup(Object& root)
{
    auto [popup, body] = kit::Sheet<GameByworkPopup>(root, {.title = "txt_bywork_list_title", .height = 1500});
    // There is no scroll view around the rows, so 1260 is all the height they have: seven rows of
    // 156 take 1092 before the gaps are added.
    auto& rows = kit::Box(body, "Rows", {Inner, 1260});
    auto& layout = rows.object().Add<ui::VerticalLayout>();
    layout.spacing = kit::Step;
    // Rows keep the size their own template gives them, and the layout only stacks them.
    // UpperCenter makes a short list start at the top.
    layout.controlWidth = layout.controlHeight = false;
    layout.childAlignment = ui::Alignment::UpperCenter;
    // The popup opens without rows; this is the parent they are to be put under. The row has a
    // template of its own, built by BuildListRow.
    popup.byworkItemContent = &rows.object();
}

RectTransform& RowButton(RectTransform& row, const char* name, const char* key, kit::Tone tone)
{
    auto& button = kit::Button(row, name, key, {.tone = tone, .size = {220, 100}});
    auto& rect = *button.object().Get<RectTransform>();
    // Anchored to the right middle, so the upgrade and the go button land on the same spot, 20 to
    // 240 units from the right edge of their holders.
    rect.SetAnchors({1, 0.5f}, {1, 0.5f});
    rect.SetAnchoredPosition({-130, 0});
    return rect;
}

void BuildListRow(Object& root)
{
    auto& rootRect = root.Add<RectTransform>();
    rootRect.SetSize({Inner, 156});
    auto& item = root.Add<GameByworkItem>();
    // The title and the detail passed here are placeholders. The texts are kept below, so that the
    // row can show the shop's own name and description.
    auto parts = kit::ListRow(rootRect, "_AreaIcons/icon_area_100000", "txt_bywork_level_title", "", Inner);
    item.byworkName = parts.title;
    item.byworkIntroduce = parts.detail;
    // The icon is looked up by name in the finished row. If no child is called "Icon", TitleImage
    // stays unset.
    if (auto* icon = parts.row->object().Find("Icon"))
        item.TitleImage = icon->Get<ui::Image>();
    // Open: its level and the upgrade button. Locked: the way to its plot.
    auto& open = kit::Box(*parts.row, "UnlockObj", {Inner, 144});
    item.UnlockObj = &open.object();
    // A badge over the icon's foot.
    auto& pill = kit::Box(open, "Level", {120, 52});
    // The badge belongs to the open state's box and disappears with it. Centred 50 below the
    // middle, it reaches down to -76: past the box's edge at -72, but still inside the 156 high
    // root.
    pill.SetAnchors({0, 0.5f}, {0, 0.5f});
    pill.SetAnchoredPosition({76, -50});
    auto& pillBack = pill.object().Add<ui::Image>();
    pillBack.SetSprite(Library<ui::Sprite>::Get("Kit/ButtonBlue"));
    pillBack.SetType(ui::ImageType::Sliced);
    pillBack.raycastTarget = false;
    item.byworkLevel =
        &PlacedLabel(pill, "Lv.1", {0, 2}, {110, 46}, {.size = 32, .color = palette::White, .black = true});
    auto& upgrade = RowButton(open, "UpgradeBtn", "txt_bywork_upgrade", kit::Tone::Green);
    // Mind the names: unlockButton is the upgrade button of an open shop, and lockButton below is
    // the go button of a locked one.
    item.unlockButton = &upgrade.object();
    auto& locked = kit::Box(*parts.row, "lockObj", {Inner, 144});
    // The locked box has the same size and place as the open one, so the row has to show one and
    // hide the other.
    item.lockObj = &locked.object();
    auto& go = RowButton(locked, "GoBtn", "txt_bywork_go", kit::Tone::Blue);
    item.lockButton = &go.object();
    // The handlers hold this reference and test it before the call, so a click does nothing once
    // the reference is empty.
    Ref<GameByworkItem> ref = &item;
    upgrade.object().Get<kit::VukCommButtonView>()->OnClickAc.Add(&item, [ref] {
        if (ref)
            ref->OnUpgrade();
    });
    // RowButton returns only the rectangle, so the button component is fetched from its object
    // again to attach the handler.
    go.object().Get<kit::VukCommButtonView>()->OnClickAc.Add(&item, [ref] {
        if (ref)
            ref->OnGoTo();
    });
}

} // namespace

// Registers the bubble, the three sheets and the list's row, each under its own path. This must
// happen before one of them is created from its template.
void RegisterByworkPopups()
{
    Resources::RegisterTemplate(GameByworkAwardPopup::TemplatePath, BuildAwardBubble);
    Resources::RegisterTemplate(GameByworkUnlockPopup::TemplatePath, BuildUnlockPopup);
    Resources::RegisterTemplate(GameByworkLevelUpPopup::TemplatePath, BuildLevelUpPopup);
    Resources::RegisterTemplate(GameByworkPopup::TemplatePath, BuildListPopup);
    Resources::RegisterTemplate(GameByworkItem::TemplatePath, BuildListRow);
}

} // namespace content::popups
