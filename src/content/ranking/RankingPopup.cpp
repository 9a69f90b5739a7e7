// The ranking popup: a trophy over the six dealers of the town, each on a card with a medal or a place badge, the
// player's card in gold; in first place a panel with the award in gems, a plain claim and a tripled one by video.

#include "content/kit/Kit.h"
#include "content/kit/Palette.h"
#include "content/popups/PopupNames.h"
#include "content/popups/PopupParts.h"
#include "content/ranking/RankingContent.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RectMask.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "framework/ads/VukAdsBtnRv.h"
#include "progression/ranking/GameRankingPopup.h"

namespace content::ranking {

namespace {

using namespace content::popups::names;

constexpr float Width = 820;
constexpr float RowHeight = 116;
constexpr float RowGap = 12;

void BuildRow(engine::Object& root)
{
    auto& rect = root.Add<RectTransform>();
    rect.SetSize({Width, RowHeight});
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetPivot({0.5f, 1});
    auto& row = root.Add<GameRankingItem>();
    row.Group = &root.Add<ui::CanvasGroup>();
    row.BgSprites = {Library<ui::Sprite>::Get("Ranking/RowRival"), Library<ui::Sprite>::Get("Ranking/RowPlayer")};
    row.TopSprites = {Library<ui::Sprite>::Get("Ranking/Medal1"), Library<ui::Sprite>::Get("Ranking/Medal2"),
                      Library<ui::Sprite>::Get("Ranking/Medal3")};
    row.BgImage = &content::popups::SlicedBack(rect, "Ranking/RowRival");
    row.BgImage->raycastTarget = false;

    const float left = -Width / 2 + 76;
    auto& medal = PlacedPicture(rect, "Ranking/Medal1", {left, -4}, 112);
    medal.raycastTarget = false;
    medal.object().SetName("TopImage");
    row.TopImage = &medal;
    auto& badge = PlacedPicture(rect, "Ranking/PlaceBadge", {left, -4}, 88);
    badge.raycastTarget = false;
    badge.object().SetName("TopBadge");
    row.TopText = &PlacedLabel(badge.rect(), "4", {0, 2}, {80, 64},
                               {.size = 44, .color = palette::White, .black = true, .outline = true});

    auto& name = PlacedLabel(rect, "", {152, 0}, {330, 70}, {.size = 42, .black = true}, true);
    name.object().SetName("NameText");
    row.NameText = &name;

    // The score reads from a fixed start after its cash note, so that the six notes stand in one column.
    auto& value = PlacedLabel(rect, "0", {Width - 250, 0}, {220, 70},
                              {.size = 44, .color = palette::Header, .black = true}, true);
    value.object().SetName("ValueText");
    row.ValueText = &value;
    kit::IconBefore(value, "Icons/Cash", 56, kit::Step).raycastTarget = false;
}

// The first place's award: the gems it pays, a plain claim and a tripled one after a video.
void Award(GameRankingPopup& popup, RectTransform& body)
{
    auto& card = kit::Card(body, {Width, 270});
    card.object().SetName("Top1Content");
    popup.Top1Content = &card.object();
    auto& title = kit::Label(card, "txt_ranking_top1_tip", {.size = 36, .color = palette::SoftInk});
    title.rect().SetAnchoredPosition({0, 96});
    auto& gems = PlacedLabel(card, "0", {Width / 2 - 40, 30}, {200, 80},
                             {.size = 64, .color = palette::Header, .black = true, .outline = false}, true);
    gems.object().SetName("Top1Text");
    popup.Top1Text = &gems;
    kit::IconBefore(gems, "Icons/Gem", 72, kit::Step).raycastTarget = false;

    auto& buttons = PlacedBox(card, "Buttons", {0, -66}, {Width - 40, 130});
    auto& claim = kit::Button(buttons, "CommonButton", "txt_ranking_claim",
                              {.tone = kit::Tone::Blue, .size = {300, 124}, .popup = nullptr});
    claim.object().Get<RectTransform>()->SetAnchoredPosition({-220, 0});
    popup.CommonButton = &claim;
    auto& rv = kit::RewardedButton(buttons, "RvButton", "txt_ranking_claim_triple", {.size = {420, 124}});
    rv.object().Get<RectTransform>()->SetAnchoredPosition({170, 0});
    popup.RvButton = &rv;
    card.object().SetActive(false);
}

void BuildPopup(engine::Object& root)
{
    auto [popup, body] =
        kit::Sheet<GameRankingPopup>(root, {.title = "txt_ranking_title", .width = 900, .height = 1500, .fit = true});
    auto& head = kit::Box(body, "Head", {Width, 168});
    PlacedPicture(head, "Kit/Glow", {0, 0}, 220).raycastTarget = false;
    PlacedPicture(head, "Ranking/Trophy", {0, 0}, 168).raycastTarget = false;
    auto& sub = kit::Label(body, "txt_ranking_subtitle", {.size = 32, .color = palette::SoftInk, .box = {Width, 84}});
    sub.SetWrap(true);
    // The rows move inside a window of their own, so that a row stepping out of the six or dropping in from above
    // shows only within it, wide and tall enough for the player's lifted row.
    constexpr float Margin = 12;
    const float listHeight = GameRankingPopup::Rows * (RowHeight + RowGap);
    auto& window = kit::Box(body, "RowWindow", {Width * 1.1f + 4, listHeight + Margin});
    window.object().Add<ui::RectMask>();
    auto& list = content::popups::AnchoredBox(window, "ItemContent", {0.5f, 1}, {0, -Margin}, {Width, listHeight});
    list.SetPivot({0.5f, 1});
    popup.ItemContent = &list.object();
    popup.IntervalValue = -(RowHeight + RowGap);
    Award(popup, body);
}

} // namespace

void RegisterPopup()
{
    engine::Resources::RegisterTemplate(GameRankingItem::TemplatePath, BuildRow);
    engine::Resources::RegisterTemplate(GameRankingPopup::TemplatePath, BuildPopup);
}

} // namespace content::ranking
