// The level-up reward popup and the offline takings popup.

#include "content/kit/Kit.h"
#include "content/kit/Palette.h"
#include "content/popups/PopupParts.h"
#include "content/popups/Popups.h"
#include "engine/scene/Resources.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "framework/ads/VukAdsBtnRv.h"
#include "framework/button/VukCommButtonView.h"
#include "framework/keys/VukKeys.h"
#include "framework/localization/GameLocalization.h"
#include "progression/GameLevelRewardPopup.h"
#include "progression/GameOfflinePopup.h"

namespace content::popups {
namespace {

using engine::Library;
using ui::RectTransform;
using VukFramework::VukAdsBtnRv;
using VukFramework::VukKeys;
namespace palette = kit::palette;

// The office manager, whose level adds hours to the time the lot earns while the player is away.
constexpr const char* OfflineEmployee = "10021";
// One constant feeds both the amount the popup holds and the price written on the button, so the
// two agree.
constexpr int TripleGemPrice = 30;
// Two slots take 600 of the 700 wide row they stand in, which leaves 100 for the gap.
constexpr glm::vec2 SlotSize{300, 220};
// The bar and the hour marks under it are both laid out from this width, so they stay in line when
// it changes.
constexpr float CapBarWidth = 600;
constexpr int CapMarks = 6;

// A reward slot: the currency's icon on a card, the amount beneath, and the "new" tag (hidden).
engine::Object& RewardSlot(RectTransform& row, const char* name)
{
    // The popup is given only the slot, so the names "Icon", "NumText" and "New" are the way to
    // reach its parts and must stay as they are.
    auto& slot = kit::Box(row, name, SlotSize);
    auto& back = slot.object().Add<ui::Image>();
    back.SetSprite(Library<ui::Sprite>::Get("Kit/Row"));
    back.SetType(ui::ImageType::Sliced);
    back.raycastTarget = false;
    PlacedPicture(slot, "Icons/Cash", {0, 30}, 120).object().SetName("Icon");
    // The icon's lower edge is at 30 - 60 = -30 and this box's upper edge at -68 + 32 = -36, so
    // the two clear each other by 6.
    auto& amount = PlacedLabel(slot, "", {0, -68}, {SlotSize.x - 2 * kit::Step, 64},
                               {.size = 56, .color = palette::Ink, .black = true});
    amount.object().SetName("NumText");
    auto& tag = kit::Box(slot, "New", {96, 48});
    tag.SetAnchors({1, 1}, {1, 1});
    // The tag is 96 by 48 and placed by its centre, so it juts out 12 past the slot's right edge
    // and 12 above its top.
    tag.SetAnchoredPosition({-36, -12});
    tag.object().Add<ui::Image>().SetColor(palette::Shortage);
    tag.object().SetActive(false);
    return slot.object();
}

void BuildLevelRewardPopup(engine::Object& root)
{
    // The sheet is made without a close button, so the collect button at the end is the way out
    // that this builder provides.
    auto [popup, body] =
        kit::Sheet<GameLevelRewardPopup>(root, {.title = "txt_level_pop_title", .height = 1270, .close = false});
    auto& badge = kit::Box(body, "Badge", {280, 280});
    // The glow is made first so that it lies behind the badge, and reaches 70 past it on each
    // side.
    PlacedPicture(badge, "Kit/Glow", {0, 0}, 420);
    PlacedPicture(badge, "Popups/LevelBadge", {0, 0}, 280);
    popup.LevelText = &kit::Literal(body, "", {.size = 60, .black = true, .box = {0, 76}});
    auto& tip = kit::Literal(body, "", {.size = 38, .color = palette::SoftInk, .box = {0, 104}});
    tip.SetWrap(true);
    popup.LevelUpText = &tip;

    auto& card = kit::Card(body, {780, 340});
    // PlacedLabel takes finished text, not a key, so the key is looked up here.
    PlacedLabel(card, VukFramework::GameLocalization::Get("txt_level_pop_reward"), {0, 124}, {700, 60},
                {.size = 40, .color = palette::SoftInk, .black = true});
    auto& layout = kit::Row(card, {700, SlotSize.y}, 4 * kit::Step);
    // The row is lowered to span -140 to 80, under the heading, whose box starts at 94.
    layout.SetAnchoredPosition({0, -30});
    for (const char* name : {"Reward1", "Reward2"}) {
        engine::Object& slot = RewardSlot(layout, name);
        // Slots start hidden, so one that gets no reward never shows as an empty card.
        slot.SetActive(false);
        popup.Rewards.emplace_back(&slot);
    }

    auto& collect = kit::Button(body, "CollectBtn", "txt_level_pop_collect", {.size = {480, 136}});
    // The handler keeps a copy of the popup's address, as it runs long after this builder has
    // returned.
    collect.OnClickAc.Add(&popup, [p = &popup] { p->ClosePopup(); });
}

void BuildCapBar(GameOfflinePopup& popup, RectTransform& body)
{
    auto& area = kit::Box(body, "CapBar", {780, 196});
    PlacedLabel(area, VukFramework::GameLocalization::Get("txt_offline_pop_cap"), {0, 70}, {760, 48},
                {.size = 34, .color = palette::SoftInk, .black = true});

    auto& fill = kit::FillBar(area, "Bar", {CapBarWidth, 64}, 5);
    // The texts and the marker hang from the bar and not from the fill, so they are placed against
    // the full width however far the fill has come.
    auto& bar = *fill.rect().Parent();
    bar.SetAnchoredPosition({0, 8});
    popup.FillAmount = &fill;

    const kit::LabelStyle onBar{.size = 32, .color = palette::White, .black = true, .outline = true};
    auto& now = PlacedLabel(bar, "", {0, 0}, {235, 56}, onBar, true);
    // The left-hand placing also aligned the text left. This centres it again within its box,
    // which stays at the bar's left end.
    now.SetAlignment(engine::TextAlign::Center);
    popup.nowTimeText = &now;
    auto& rest = PlacedLabel(bar, "", {0, 0}, {388, 56}, {.size = 32, .color = palette::Inset, .black = true});
    auto& restRect = *rest.object().Get<RectTransform>();
    // PlacedLabel can only hold a label to the left, so this one is held to the right end by hand:
    // with anchor, pivot and a zero position all on the right, its box ends where the bar does.
    restRect.SetAnchors({1, 0.5f}, {1, 0.5f});
    restRect.SetPivot({1, 0.5f});
    restRect.SetAnchoredPosition({0, 0});
    popup.LestTimeText = &rest;

    // Made after the texts, the marker is drawn over them, and at 84 tall it stands out 10 above
    // and below the bar.
    auto& marker = kit::Box(bar, "Marker", {40, 84});
    auto& knob = marker.object().Add<ui::Image>();
    knob.SetSprite(Library<ui::Sprite>::Get("Popups/BarKnob"));
    knob.raycastTarget = false;
    popup.FillObj = &marker;

    // The marks share the bar evenly; the popup writes the hours they stand for.
    for (int i = 0; i < CapMarks; ++i) {
        // Six marks make five intervals of 120: the first is at -300, the second at -180, the last
        // at 300. The casts keep the division from rounding down to zero, and there must be at
        // least two marks to divide by. Each label is 110 wide, which leaves 10 between
        // neighbours.
        const float at = -CapBarWidth / 2 + float(i) / float(CapMarks - 1) * CapBarWidth;
        popup.TimeTexts.emplace_back(&PlacedLabel(area, "", {at, -60}, {110, 44}, {.size = 30, .black = true}));
    }
    popup.TimeTextColors = {palette::Ink, palette::Disabled};
}

void BuildRecruit(GameOfflinePopup& popup, RectTransform& body)
{
    // One tip shows, and beside it the recruit button or the hired mark; the row centres what is shown.
    auto& card = kit::Card(body, {780, 132});
    // The row has room for one tip and one of the two things beside it: 520 + 200 leaves 36 for
    // the gap. Nothing is hidden here, so the popup has to make the choice when it opens.
    auto& row = kit::Row(card, {756, 120}, 2 * kit::Step);
    for (int i = 0; i < 2; ++i) {
        auto& tip = kit::Literal(row, "", {.size = 32, .black = true, .box = {520, 108}});
        tip.SetWrap(true);
        popup.RecruitTips[i] = &tip.object();
        (i == 0 ? popup.RecruitTipText1 : popup.RecruitTipText2) = &tip;
    }
    auto& hire = kit::Button(row, "GotoBtn", "txt_offline_pop_hire",
                             {.tone = kit::Tone::Blue, .size = {200, 104}, .popup = &popup});
    // The button is reached through two fields: by itself, and as the first of the pair whose
    // second is the hired mark.
    popup.GotoBtn = popup.RecruitBtns[0] = &hire.object();
    auto& hired = kit::Label(row, "txt_offline_pop_hired",
                             {.size = 40, .color = palette::Confirm, .black = true, .box = {200, 60}});
    popup.RecruitBtns[1] = &hired.object();
}

void BuildOfflinePopup(engine::Object& root)
{
    auto [popup, body] =
        kit::Sheet<GameOfflinePopup>(root, {.title = "txt_offline_pop_title", .height = 1400, .close = false});
    popup.GemCustomer = TripleGemPrice;
    popup.LinkEmployeeId = OfflineEmployee;

    kit::Picture(body, "Popups/AwayClock", 200);
    popup.TitleText = &kit::Literal(body, "", {.size = 54, .black = true, .box = {0, 70}});
    auto& tip = kit::Literal(body, "", {.size = 36, .color = palette::SoftInk, .box = {0, 100}});
    tip.SetWrap(true);
    popup.TimeTipText = &tip;

    auto& earned = kit::Card(body, {560, 132});
    auto& amount = kit::Row(earned, {520, 120}, 2 * kit::Step);
    kit::CurrencyIcon(amount, VukKeys::AssetKey_Cash, 104);
    popup.PriceTxt = &kit::Literal(
        amount, "", {.size = 76, .color = palette::Confirm, .black = true, .box = {340, 100}, .outline = true});
    // Left alignment keeps the first digit next to the cash icon, however long the amount is.
    popup.PriceTxt->SetAlignment(engine::TextAlign::Left);

    BuildCapBar(popup, body);
    BuildRecruit(popup, body);

    // Three columns of 256 take 768 of the 828, leaving 60 for the two gaps.
    auto& buttons = kit::Row(body, {828, 180}, 2 * kit::Step);
    const glm::vec2 size{256, 128};
    auto column = [&](const char* name, const char* times) -> RectTransform& {
        auto& c = kit::Box(buttons, name, {size.x, 180});
        // The multiplier sits on the column's floor, from -90 to -50. Each button is then raised
        // by 20, so that its lower edge at -44 stays clear of it.
        PlacedLabel(c, times, {0, -70}, {size.x, 40}, {.size = 34, .color = palette::SoftInk, .black = true});
        return c;
    };
    auto& get = kit::Button(column("Plain", "x1"), "GetBtn", "txt_offline_pop_get", {.size = size, .popup = &popup});
    get.object().Get<RectTransform>()->SetAnchoredPosition({0, 20});
    popup.GetBtn = &get.object();

    // Unlike its two neighbours, this button is not given the popup; the popup is given the button
    // instead.
    auto& rv = kit::RewardedButton(column("Video", "x2"), "OfflineRvBtn", "txt_offline_pop_double", {.size = size});
    rv.object().Get<RectTransform>()->SetAnchoredPosition({0, 20});
    popup.BtnRv = &rv;

    auto gem = kit::PriceButton(
        column("Gems", "x3"), "GemGetBtn", VukKeys::AssetKey_Gem, VukKeys::GetStringStr(TripleGemPrice, 2),
        {.tone = kit::Tone::Blue, .size = size, .popup = &popup, .verb = "txt_offline_pop_triple"});
    gem.button->object().Get<RectTransform>()->SetAnchoredPosition({0, 20});
    popup.GemGetBtn = &gem.button->object();
    // The price text is handed over apart from its button, so the popup can recolour it alone with
    // the pair of colours below.
    popup.GemCustomerText = gem.price;
    popup.GemCustomerColors = {palette::White, palette::Shortage};
}

} // namespace

// This only files the builders under their paths. The paths are the same constants the popups are
// opened by, and this has to run before either is opened.
void RegisterRewardPopups()
{
    engine::Resources::RegisterTemplate(GameLevelRewardPopup::TemplatePath, BuildLevelRewardPopup);
    engine::Resources::RegisterTemplate(GameOfflinePopup::TemplatePath, BuildOfflinePopup);
}

} // namespace content::popups
