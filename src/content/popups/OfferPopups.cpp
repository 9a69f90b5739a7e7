// The rewarded-video offers: the offer popup, the daily-limited supply popup, the side buttons that slide in with a
// random offer, and the dealer sale's panel.

#include "content/popups/OfferPopups.h"

#include "content/kit/Kit.h"
#include "content/kit/Palette.h"
#include "content/popups/PopupParts.h"
#include "engine/core/Format.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/HorizontalLayout.h"
#include "framework/ads/VukAdsBtnRv.h"
#include "framework/button/VukCommButtonView.h"
#include "framework/localization/GameLocalization.h"
#include "progression/offers/GameRvEvent.h"
#include "progression/offers/GameRvEventLimitSizePopup.h"
#include "progression/offers/GameRvEventPopup.h"
#include "progression/offers/GameSellRvEvent.h"

namespace content::popups {
namespace {

using engine::Library;
using ui::RectTransform;
using VukFramework::VukAdsBtnRv;
namespace palette = kit::palette;

constexpr int SlotCount = 3;
constexpr float SlotSpacing = 156;
constexpr glm::vec2 SideButtonSize{132, 132};

// The picture of an offer in a ring of light, and under it the award on a card.
struct Showcase {
    ui::Image* picture = nullptr;
    ui::Image* award = nullptr;
    ui::Text* amount = nullptr;
    RectTransform* awardCard = nullptr;
};

Showcase OfferShowcase(RectTransform& body)
{
    Showcase parts;
    auto& stage = kit::Box(body, "Showcase", {360, 300});
    PlacedPicture(stage, "Kit/Glow", {0, 0}, 440).raycastTarget = false;
    parts.picture = &PlacedPicture(stage, "Icons/Cash", {0, 0}, 220);
    // The card lays out the award itself, so that an offer without an award hides the whole card with the amount's
    // parent.
    auto& card = kit::Card(body, {520, 132});
    card.object().SetName("AwardCard");
    auto& row = card.object().Add<ui::HorizontalLayout>();
    row.spacing = 2 * kit::Step;
    row.controlWidth = row.controlHeight = false;
    row.childAlignment = ui::Alignment::MiddleCenter;
    parts.award = &kit::Picture(card, "Icons/Cash", 96);
    parts.amount = &kit::Literal(
        card, "", {.size = 72, .color = palette::Confirm, .black = true, .box = {300, 100}, .outline = true});
    parts.amount->SetAlignment(engine::TextAlign::Left);
    parts.awardCard = &card;
    return parts;
}

ui::Text& Wrapped(RectTransform& body, float height, kit::LabelStyle style)
{
    style.box = {0, height};
    auto& text = kit::Literal(body, "", style);
    text.SetWrap(true);
    return text;
}

// What both offer popups open with: the offer's title, its showcase, what it gives and when it pays.
template <class Popup>
void OfferHead(Popup& popup, RectTransform& body)
{
    popup.titleText = &kit::Literal(body, "", {.size = 56, .black = true, .box = {0, 72}});
    const Showcase show = OfferShowcase(body);
    popup.RvImage = show.picture;
    popup.AwardImage = show.award;
    popup.AwardText = show.amount;
    popup.describedText = &Wrapped(body, 110, {.size = 36, .color = palette::SoftInk});
    popup.resultText = &Wrapped(body, 60, {.size = 34, .color = palette::Confirm, .black = true});
}

VukAdsBtnRv& RewardedButton(RectTransform& parent, const char* name, const char* key)
{
    return kit::RewardedButton(parent, name, key, {.size = {440, 136}});
}

void BuildOfferPopup(engine::Object& root)
{
    auto [popup, body] =
        kit::Sheet<GameRvEventPopup>(root, {.title = "txt_popup_rv_header", .height = 1180, .fit = true});
    OfferHead(popup, body);
    auto& rv = RewardedButton(body, "RvBtn", "txt_popup_rv_watch");
    popup.RvButton = &rv;
}

void BuildLimitPopup(engine::Object& root)
{
    auto [popup, body] =
        kit::Sheet<GameRvEventLimitSizePopup>(root, {.title = "txt_popup_rv_limit_header", .height = 1260});
    OfferHead(popup, body);

    // Claims left today, on a small badge.
    auto& badge = kit::Box(body, "SizeTip", {520, 64});
    auto& counter = kit::Row(badge, {520, 60}, kit::Step);
    kit::Label(counter, "txt_popup_rv_left_today", {.size = 34, .color = palette::SoftInk, .box = {360, 56}});
    popup.SizeTipText = &kit::Literal(counter, "", {.size = 40, .black = true, .box = {80, 56}});
    popup.SizeTipRoot = &badge.object();

    // The button, or in its place the wait until the next claim, or the note that none is left.
    auto& action = kit::Box(body, "Action", {620, 150});
    auto& rv = RewardedButton(action, "RvBtn", "txt_popup_rv_watch");
    popup.RvButton = &rv;
    auto& wait = kit::Card(action, {440, 120});
    wait.object().SetName("RvCD");
    auto& waitRow = kit::Row(wait, {420, 110}, kit::Step);
    kit::Label(waitRow, "txt_popup_rv_next_in", {.size = 32, .color = palette::SoftInk, .box = {220, 56}});
    popup.RvCDText = &kit::Literal(waitRow, "00:00", {.size = 48, .black = true, .box = {170, 64}});
    popup.RvCDImage = &wait.object();
    wait.object().SetActive(false);
    auto& none = PlacedLabel(action, VukFramework::GameLocalization::Get("txt_popup_rv_none_left"), {0, 0}, {600, 120},
                             {.size = 38, .color = palette::Shortage, .black = true});
    none.SetWrap(true);
    popup.TipText = &none.object();
    none.object().SetActive(false);
}

// The button that slides in with a random offer: the offer's picture on a card with the video mark.
void BuildSideButton(engine::Object& o, const char* picture)
{
    auto& rect = o.Add<RectTransform>();
    rect.SetSize(SideButtonSize);
    auto& back = o.Add<ui::Image>();
    back.SetSprite(Library<ui::Sprite>::Get("Hud/HudCard"));
    back.SetType(ui::ImageType::Sliced);
    PlacedPicture(rect, "Kit/Glow", {0, 0}, 150).raycastTarget = false;
    PlacedPicture(rect, picture, {0, 6}, 92).raycastTarget = false;
    PlacedPicture(rect, "Kit/Play", {40, -40}, 52).raycastTarget = false;
    o.Add<VukFramework::VukCommButtonView>();
}

// The column of side-button slots, at the right edge under the feature buttons, and the manager on it.
void BuildOfferColumn(engine::Object& root)
{
    auto& rect = root.Add<RectTransform>();
    rect.SetAnchors({1, 0}, {1, 0});
    rect.SetPivot({1, 0});
    rect.SetSize({SideButtonSize.x, SlotCount * SlotSpacing});
    rect.SetAnchoredPosition({0, 380});
    auto& manager = root.Add<GameRvEvent>();
    for (int i = 0; i < SlotCount; ++i) {
        auto& slot = RectTransform::Create(engine::Format("RvSlot{0}", i), rect);
        slot.SetAnchors({1, 0}, {1, 0});
        slot.SetSize(SideButtonSize);
        slot.SetAnchoredPosition({-SideButtonSize.x / 2, SideButtonSize.y / 2 + i * SlotSpacing});
        auto& holder = RectTransform::Create("Content", slot);
        holder.SetSize(SideButtonSize);
        holder.SetAnchoredPosition({manager.buttonAnimPositionX, 0});
        manager.RvButtons.emplace_back(&slot.object());
        manager.RvButtonContent.emplace_back(&holder.object());
        slot.object().SetActive(false);
    }
}

// The dealer sale over the bottom-left corner: a small card with the car and the sale's name, or while a sale runs
// the cars sold over the cars covered; under it, while the offer stands, a second card with what it does, the video
// button, its countdown and its close button.
void BuildSaleWidget(engine::Object& root)
{
    // The manager places it by its bottom-left corner, so that the whole widget stands on the screen.
    auto& rect = root.Add<RectTransform>();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetSize({320, 400});
    auto& sale = root.Add<GameSellRvEvent>();

    auto& head = kit::Card(rect, {300, 160});
    head.SetAnchoredPosition({0, 115});
    PlacedPicture(head, "Kit/Glow", {0, -18}, 170).raycastTarget = false;
    PlacedPicture(head, "Icons/BuyCarCard", {0, -18}, 96).raycastTarget = false;
    sale.NameText = &PlacedLabel(head, "", {0, 52}, {280, 44}, {.size = 34, .black = true});

    auto& panel = kit::Card(rect, {300, 230});
    panel.object().SetName("UiRoot");
    panel.SetAnchoredPosition({0, -90});
    sale.UiRoot = &panel.object();
    auto& content = PlacedLabel(panel, "", {-22, 62}, {230, 64}, {.size = 26, .color = palette::SoftInk});
    content.SetWrap(true);
    sale.ContentText = &content;
    auto& rv = kit::RewardedButton(panel, "SaleRvBtn", "txt_popup_rv_sale_go", {.size = {240, 84}});
    rv.object().Get<RectTransform>()->SetAnchoredPosition({0, -14});
    sale.RvBtn = &rv;
    sale.NoBtnText = rv.object().GetInChildren<ui::Text>();
    sale.SecondText =
        &PlacedLabel(panel, "", {0, -86}, {270, 36}, {.size = 28, .color = palette::Shortage, .black = true});
    // A small close button on the card's corner, clear of the text.
    auto& close = kit::CloseButton(panel);
    auto& closeRect = *close.object().Get<RectTransform>();
    closeRect.SetSize({64, 64});
    closeRect.SetAnchoredPosition({-14, -14});
    close.OnClickAc.Add(&sale, [s = &sale] { s->OnCloseClick(); });
}

} // namespace

void RegisterOfferPopups()
{
    engine::Resources::RegisterTemplate(GameRvEvent::OfferPopup, BuildOfferPopup);
    engine::Resources::RegisterTemplate(GameRvEvent::LimitPopup, BuildLimitPopup);
    engine::Resources::RegisterTemplate(GameRvEvent::SaleTemplate, BuildSaleWidget);
    engine::Resources::RegisterTemplate(OfferColumnTemplate, BuildOfferColumn);
    static constexpr std::pair<const char*, const char*> buttons[] = {
        {"RV301", "Icons/BuyCarCard"}, {"RV001", "Icons/Cash"}, {"RV101", "Icons/Gem"}, {"RV201", "Icons/Steel"}};
    for (const auto& [id, picture] : buttons)
        engine::Resources::RegisterTemplate(std::string(GameRvEvent::ButtonTemplate) + id,
                                            [picture](engine::Object& o) { BuildSideButton(o, picture); });
}

} // namespace content::popups
