// The result of a purchase and its rows: the bought car's picture and papers, the problems ticked as found or
// missed, the fair price against the price paid, the grade with its drawings and gems, the renegotiation offer,
// the challenge result and the ways on.

#include "acquisition/identify/GameIdentifyFinishItem.h"
#include "acquisition/identify/GameIdentifyFinishPopup.h"
#include "content/buy/BuyContent.h"
#include "content/kit/Kit.h"
#include "content/kit/Palette.h"
#include "content/popups/PopupNames.h"
#include "content/popups/PopupParts.h"
#include "engine/core/Curve.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/RectMask.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/graphics/UiParticles.h"
#include "engine/ui/layout/GridLayout.h"
#include "framework/ads/VukAdsBtnRv.h"
#include "framework/button/VukCommButtonView.h"
#include "framework/localization/GameLocalization.h"

namespace content::buy {
namespace {

using namespace content::popups::names;
using VukFramework::GameLocalization;
using Popup = GameIdentifyFinishPopup;

constexpr float Width = 900;
constexpr glm::vec2 RowSize{444, 80};
constexpr int CarStars = 7;
constexpr glm::vec2 WideButton{400, 128};

RectTransform& Placed(RectTransform& parent, std::string name, glm::vec2 at, glm::vec2 size)
{
    auto& rect = kit::Box(parent, std::move(name), size);
    rect.SetAnchoredPosition(at);
    return rect;
}

// A box over the whole of `parent` with a group of its own, for a part that fades in and out.
ui::CanvasGroup& Layer(RectTransform& parent, std::string name)
{
    auto& rect = RectTransform::Create(std::move(name), parent);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.Stretch();
    return rect.object().Add<ui::CanvasGroup>();
}

RectTransform& RectOf(ui::CanvasGroup& group)
{
    return *group.object().Get<RectTransform>();
}

void BuildRow(Object& root)
{
    auto& rect = root.Add<RectTransform>();
    rect.SetSize(RowSize);
    auto& item = root.Add<GameIdentifyFinishItem>();
    popups::SlicedBack(rect, "Kit/Row");
    auto& name = PlacedLabel(rect, "", {-30, 2}, {RowSize.x - 108, 72}, {.size = 32, .black = true}, true);
    name.object().Get<RectTransform>()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    name.rect().SetAnchoredPosition({-RowSize.x / 2 + 2 * kit::Step, 2});
    // A long name takes a second line before it shrinks.
    name.SetWrap(true);
    item.NameText = &name;
    item.BgSprite_right = Library<ui::Sprite>::Get("Identify/Tick");
    item.BgSprite_wrong = Library<ui::Sprite>::Get("Identify/Cross");
    auto& tag = PlacedPicture(rect, "Identify/Tick", {RowSize.x / 2 - 38, 2}, 56);
    tag.raycastTarget = false;
    tag.object().SetName("Tag_Finish");
    item.Tag_Finish = &tag;
    item.Tag_FinishGroup = &tag.object().Add<ui::CanvasGroup>();
    tag.object().SetActive(false);
}

// The car on its stage, its name, stars, years and kilometres, and the cars still to come.
void CarCard(Popup& popup, RectTransform& body)
{
    auto& card = kit::Card(body, {Width, 400});
    card.object().SetName("CarCard");
    auto& frame = Placed(card, "CarFrame", {-Width / 2 + 200, 0}, {368, 368});
    popups::SlicedBack(frame, "Kit/Card");
    auto& picture = Placed(frame, "CarImage", {0, 0}, {352, 352});
    popup.CarImage = &picture.object().Add<ui::RawImage>();
    // The stage's camera stands back from the car: the card shows the middle of its picture, where the car is.
    popup.CarImage->SetUvRect({0.2f, 0.22f, 0.6f, 0.6f});
    // A light studio behind the car, so that a dark paint stands out as well as a bright one.
    popup.PictureBackground = engine::ui::Hex("#DCEFF9");
    const float left = -Width / 2 + 400, textWidth = Width - 420;
    auto place = [&](ui::Text& t, float y) {
        t.object().Get<RectTransform>()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        t.rect().SetAnchoredPosition({left, y});
        return &t;
    };
    auto& name = PlacedLabel(card, "", {}, {textWidth, 112}, {.size = 48, .black = true}, true);
    name.SetWrap(true);
    popup.NameText = place(name, 118);
    auto& stars = Placed(card, "CarStarS", {left + textWidth / 2, 40}, {textWidth, 48});
    for (int i = 0; i < CarStars; ++i)
        popup.CarStarS.emplace_back(
            &PlacedPicture(stars, "Kit/Star", {-textWidth / 2 + 24 + float(i) * 54, 0}, 48).object());
    popup.YearText = place(
        PlacedLabel(card, "", {}, {textWidth, 48}, {.size = 36, .color = palette::SoftInk, .black = true}, true), -24);
    popup.KmText = place(
        PlacedLabel(card, "", {}, {textWidth, 48}, {.size = 36, .color = palette::SoftInk, .black = true}, true), -76);
    popup.SurplusCarText = place(
        PlacedLabel(card, "", {}, {textWidth, 48}, {.size = 32, .color = palette::Header, .black = true}, true), -140);
}

// The price-lowering problems, two to a line, and the note shown while they are ticked.
void Problems(Popup& popup, RectTransform& body)
{
    auto& box = kit::Box(body, "Check", {Width, 290});
    auto& note = Placed(box, "InCheckUi", {0, 119}, {Width, 52});
    popup.InCheckUi = &note.object();
    popup.InCheckText =
        &PlacedLabel(note, "", {0, 0}, {Width, 52}, {.size = 38, .color = palette::Header, .black = true});
    auto& rows = Placed(box, "ItemRoot", {0, -19}, {Width, 3 * RowSize.y + 2 * kit::Step});
    auto& grid = rows.object().Add<ui::GridLayout>();
    grid.cellSize = RowSize;
    grid.spacing = {kit::Step, kit::Step};
    grid.constraint = ui::GridConstraint::FixedColumns;
    grid.constraintCount = 2;
    popup.ItemRoot = &rows.object();
}

// One end of the price line: what it is and the amount beside the cash note.
ui::CanvasGroup& PriceEnd(RectTransform& line, const char* name, const char* key, bool left, ui::Text*& amount)
{
    auto& rect = kit::Box(line, name, {320, 136});
    rect.SetAnchors({left ? 0.0f : 1.0f, 0.5f}, {left ? 0.0f : 1.0f, 0.5f});
    rect.SetPivot({left ? 0.0f : 1.0f, 0.5f});
    popups::SlicedBack(rect, "Kit/Card");
    PlacedLabel(rect, GameLocalization::Get(key), {0, 34}, {300, 44},
                {.size = 32, .color = palette::SoftInk, .black = true});
    amount = &PlacedLabel(rect, "", {24, -24}, {230, 60}, {.size = 44, .black = true});
    kit::IconBefore(*amount, "Icons/Cash", 48, 4);
    return rect.object().Add<ui::CanvasGroup>();
}

void PriceLine(Popup& popup, RectTransform& body)
{
    auto& line = kit::Box(body, "PriceLine", {Width, 150});
    line.object().Add<ui::RectMask>();
    ui::Text* start = nullptr;
    ui::Text* end = nullptr;
    popup.PriceStartRoot = &PriceEnd(line, "PriceStartRoot", "txt_identifyfinish_fair", true, start);
    popup.PriceEndRoot = &PriceEnd(line, "PriceEndRoot", "txt_identifyfinish_paid", false, end);
    popup.PriceText_Start = start;
    popup.PriceText_End = end;
    auto& verdict = PlacedPicture(line, "Identify/DealGood", {0, 0}, 120);
    verdict.object().SetName("ResultImage");
    popup.ResultImage = &verdict;
}

// An amount beside its picture, on a small card; the card is the amount's parent, hidden with it.
ui::Text& RewardChip(RectTransform& row, const char* name, const char* picture, ui::Image** image = nullptr)
{
    auto& chip = kit::Card(row, {232, 96});
    chip.object().SetName(name);
    auto& icon = PlacedPicture(chip, picture, {-64, 0}, 72);
    if (image)
        *image = &icon;
    auto& amount = PlacedLabel(chip, "0", {40, 2}, {130, 60}, {.size = 44, .black = true});
    amount.object().SetParent(&chip.object(), false);
    return amount;
}

// The grade's ribbon and name over what it pays.
void Awards(Popup& popup, RectTransform& box)
{
    auto& group = Layer(box, "AwardContent");
    popup.AwardContent = &group;
    auto& root = RectOf(group);
    auto& ribbon = PlacedPicture(root, "Identify/GradePerfect", {0, 118}, 150);
    ribbon.rect().SetSize({400, 125});
    ribbon.object().SetName("AwardTitle");
    popup.AwardTitle = &ribbon;
    popup.AwardTitleText =
        &PlacedLabel(root, "", {0, 40}, {700, 56}, {.size = 48, .color = palette::Header, .black = true});
    auto& row = kit::Row(root, {Width, 96}, kit::Step);
    row.SetAnchoredPosition({0, -36});
    ui::Image* drawing = nullptr;
    popup.AwardDrawingSize = &RewardChip(row, "AwardDrawing", "Identify/Drawing", &drawing);
    popup.AwardDrawingImage = drawing;
    popup.AwardGemSize = &RewardChip(row, "AwardGem", "Icons/Gem");
    popup.AwardXPSize = &RewardChip(row, "AwardXP", "Icons/Exp");
    ui::Image* extraIcon = nullptr;
    popup.ExtraDrawingSize = &RewardChip(row, "ExtraAwardContent", "Identify/Drawing", &extraIcon);
    popup.ExtraAwardImage = extraIcon;
    auto& extra = *popup.ExtraDrawingSize->object().Parent()->Get<RectTransform>();
    popup.ExtraAwardContent = &extra.object();
    // The perfect grade's own drawings: in the gems' purple, under a star.
    popup.ExtraDrawingSize->SetColor(palette::Gem);
    PlacedPicture(extra, "Kit/Star", {-100, 36}, 48).raycastTarget = false;
    auto& xp = kit::Box(extra, "ExtraXP", {0, 0});
    popup.ExtraXPSize = &kit::Literal(xp, "", {.size = 30, .box = {10, 10}});
    popup.GemUpperLimitText =
        &PlacedLabel(root, "", {0, -126}, {Width, 40}, {.size = 30, .color = palette::SoftInk, .black = true});
}

// The challenge's result: its grade, and the rental car it wins or the note that it got away.
void Challenge(Popup& popup, RectTransform& box)
{
    auto& rect = RectOf(Layer(box, "ChallengeContent"));
    popup.ChallengeContent = &rect.object();
    auto& ribbon = PlacedPicture(rect, "Identify/GradePerfect", {0, 118}, 150);
    ribbon.rect().SetSize({400, 125});
    popup.ChallengeTitleImage = &ribbon;
    popup.ChallengeTitleText =
        &PlacedLabel(rect, "", {0, 40}, {700, 56}, {.size = 48, .color = palette::Header, .black = true});
    auto& perfect = RectOf(Layer(rect, "PerfectContent"));
    popup.PerfectContent = &perfect.object();
    popup.PerfectCarImage = &PlacedPicture(perfect, "BuyLevels/Lock", {-230, -60}, 150);
    popup.PerfectText = &PlacedLabel(perfect, "", {110, -60}, {440, 100}, {.size = 40, .black = true});
    popup.PerfectText->SetWrap(true);
    auto& other = RectOf(Layer(rect, "ElseContent"));
    popup.ElseContent = &other.object();
    PlacedLabel(other, GameLocalization::Get("txt_identifyfinish_challenge_lost"), {0, -60}, {800, 100},
                {.size = 38, .color = palette::SoftInk, .black = true})
        .SetWrap(true);
}

// The renegotiation offer: a video makes every problem found, with what a perfect grade would add.
void Offer(Popup& popup, RectTransform& box)
{
    auto& group = Layer(box, "RvButtonContent");
    popup.RvButtonContent = &group;
    auto& root = RectOf(group);
    popups::SlicedBack(root, "Kit/Card");
    PlacedLabel(root, GameLocalization::Get("txt_identifyfinish_offer"), {0, 110}, {Width - 40, 64},
                {.size = 38, .black = true})
        .SetWrap(true);
    auto& row = kit::Row(root, {Width, 96}, kit::Step);
    row.SetAnchoredPosition({0, 30});
    ui::Image* drawing = nullptr;
    popup.RvDrawingSize = &RewardChip(row, "RvDrawing", "Identify/Drawing", &drawing);
    popup.RvDrawingImage = drawing;
    popup.RvGemSize = &RewardChip(row, "RvGem", "Icons/Gem");
    popup.RvExpSize = &RewardChip(row, "RvExp", "Icons/Exp");
    auto& buttons = kit::Row(root, {Width, 120}, 3 * kit::Step);
    buttons.SetAnchoredPosition({0, -90});
    kit::Button(buttons, "GoOnBtn", "txt_identifyfinish_no_thanks",
                {.tone = kit::Tone::Blue, .size = {330, 112}, .popup = &popup, .make = nullptr, .verb = {}});
    popup.RvRenegotiateButton =
        &kit::RewardedButton(buttons, "RvRenegotiateBtn", "txt_identifyfinish_renegotiate", {.size = {430, 112}});
}

// The lucky charm of the collection set that gives the renegotiation for free, shown a moment before it does.
void Charm(Popup& popup, RectTransform& box)
{
    auto& charm = RectOf(Layer(box, "CollectPropContent"));
    popups::SlicedBack(charm, "Kit/Card");
    PlacedPicture(charm, "Identify/Charm", {-300, 0}, 96);
    PlacedLabel(charm, GameLocalization::Get("txt_identifyfinish_charm"), {60, 0}, {600, 100},
                {.size = 40, .color = palette::Confirm, .black = true})
        .SetWrap(true);
    popup.CollectPropContent = &charm.object();
    charm.object().SetActive(false);
}

// Confetti over the grade when the deal came in under the fair price; a grey puff when it did not.
void Effects(Popup& popup, RectTransform& box)
{
    const auto bursts = popups::ResultEffects(box, {0, 60}, {0, 0});
    popup.VictoryEffect = bursts.win;
    popup.FailEffect = bursts.lose;
}

kit::VukCommButtonView& PlacedButton(RectTransform& parent, const char* name, const char* key, kit::Tone tone,
                                     glm::vec2 at, Popup& popup)
{
    auto& button = kit::Button(parent, name, key,
                               {.tone = tone, .size = WideButton, .popup = &popup, .make = nullptr, .verb = {}});
    button.object().Get<RectTransform>()->SetAnchoredPosition(at);
    return button;
}

// The ways on, and the tip over them; returns their bar.
RectTransform& Buttons(Popup& popup, RectTransform& body)
{
    auto& bar = kit::Box(body, "Buttons", {Width, 300});
    popup.TipText =
        &PlacedLabel(bar, "", {0, 122}, {Width, 48}, {.size = 34, .color = palette::SoftInk, .black = true});
    const glm::vec2 left{-220, 30}, right{220, 30};
    popup.ContinueBtn =
        &PlacedButton(bar, "ContinueBtn", "txt_identifyfinish_continue", kit::Tone::Green, left, popup).object();
    popup.BackBtn = &PlacedButton(bar, "BackBtn", "txt_identifyfinish_leave", kit::Tone::Blue, right, popup).object();
    auto& recruit = PlacedButton(bar, "RecruitCarBtn", "txt_popup_identify_recruit_btn", kit::Tone::Blue, left, popup);
    popup.RecruitCarBtn = &recruit.object();
    popup.RecruitCarText = recruit.object().Find("Label") ? recruit.object().Find("Label")->Get<ui::Text>() : nullptr;
    auto& video = kit::RewardedButton(bar, "RecruitCarRvBtn", "txt_popup_identify_recruit_btn", {.size = WideButton});
    video.object().Get<RectTransform>()->SetAnchoredPosition(right);
    popup.RecruitCarRvBtn = &video;
    popup.RecruitCarRvText = video.object().GetInChildren<ui::Text>();
    auto again = kit::PriceButton(bar, "OneMoreRoundBtn", "Cash", "0",
                                  {.tone = kit::Tone::Yellow, .size = {480, 120}, .verb = "txt_identifyfinish_again"});
    again.button->object().Get<RectTransform>()->SetAnchoredPosition({0, -104});
    again.button->OnClickAc.Add(&popup, [p = &popup] { p->OnRVButton(); });
    popup.OneMoreRoundBtn = &again.button->object();
    popup.MoneyValueText = again.price;
    // Folded away until the result has been told.
    for (Object* o : {popup.ContinueBtn.Get(), popup.BackBtn.Get(), popup.RecruitCarBtn.Get(),
                      popup.OneMoreRoundBtn.Get(), &popup.RecruitCarRvBtn->object()}) {
        o->transform().SetLocalScale(0);
        o->SetActive(false);
    }

    // After a challenge: to the won car in the rental yard, or another go at the challenge car.
    auto& group = Layer(bar, "ButtonContent");
    popup.ButtonContent = &group.object();
    auto& challenge = RectOf(group);
    popup.PerfectButton =
        &PlacedButton(challenge, "GoCarRentalBtn", "txt_identifyfinish_to_rental", kit::Tone::Green, {0, 30}, popup)
             .object();
    popup.ElseButton =
        &PlacedButton(challenge, "ContinueChallengeBtn", "txt_identifyfinish_retry", kit::Tone::Green, {0, 30}, popup)
             .object();
    return bar;
}

void BuildFinishPopup(Object& root)
{
    auto [popup, body] = kit::Sheet<Popup>(root, {.title = "txt_identifyfinish_title", .width = 980, .height = 1760});
    popup.ResultSpriteKeys = {"img_identifyfinish_deal_good", "img_identifyfinish_deal_dear"};
    popup.TitleSpriteKeys = {"img_identifyfinish_grade_perfect", "img_identifyfinish_grade_good",
                             "img_identifyfinish_grade_poor"};
    if (Object* close = root.Find("Panel/CloseBtn"))
        popup.CloseBtn = close;
    CarCard(popup, body);
    Problems(popup, body);
    PriceLine(popup, body);
    auto& results = kit::Box(body, "Results", {Width, 310});
    Awards(popup, results);
    Challenge(popup, results);
    Charm(popup, results);
    Effects(popup, results);
    // The offer stands where the ways on come once it is taken or declined.
    Offer(popup, Buttons(popup, body));
}

} // namespace

void RegisterFinishPopups()
{
    engine::Resources::RegisterTemplate(GameIdentifyFinishItem::TemplatePath, BuildRow);
    engine::Resources::RegisterTemplate(GameIdentifyFinishPopup::TemplatePath, BuildFinishPopup);
}

} // namespace content::buy
