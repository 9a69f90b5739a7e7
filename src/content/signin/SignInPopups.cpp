// The sign-in calendar: six days in two rows of three and the seventh, the week's big gift, across the foot; each
// day a card with its number on a blue tag, its rewards side by side, and a red stamp once claimed; the next day to
// claim in green. Under it the plain claim and the doubled one by video, or the note that today is done.

#include "content/kit/Kit.h"
#include "content/kit/Palette.h"
#include "content/popups/PopupNames.h"
#include "content/popups/PopupParts.h"
#include "content/signin/SignInContent.h"
#include "engine/core/Format.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/HorizontalLayout.h"
#include "framework/ads/VukAdsBtnRv.h"
#include "framework/button/VukCommButtonView.h"
#include "framework/localization/GameLocalization.h"
#include "progression/signin/GameDailyRewardPopup.h"

namespace content::signin {

namespace {

using namespace content::popups::names;
using VukFramework::GameLocalization;

constexpr float Width = 830;
// Three cells of 264 take 792 of the row's 830, which leaves 38 for the two gaps between them.
constexpr glm::vec2 DayCell{264, 290};
constexpr glm::vec2 GrandCell{Width, 250};
constexpr float Icon = 112;
constexpr float SmallDayScale = 0.84f;

// A reward's picture that opens its tip, with its amount under it.
ui::Image& RewardSlot(RectTransform& parent, std::string name, ui::Text*& amount)
{
    auto& rect = kit::Box(parent, std::move(name), {Icon, Icon});
    auto& image = rect.object().Add<ui::Image>();
    image.SetSprite(Library<ui::Sprite>::Get("Icons/Cash"));
    // The name was moved into Box above and can no longer be relied on, so it is read back from
    // the object. The three slots of a card thus carry different button names.
    rect.object().Add<VukFramework::VukCommButtonView>().buttonName = rect.object().Name();
    auto& text = PlacedLabel(rect, "X0", {0, -22}, {150, 52},
                             {.size = 36, .color = palette::Ink, .black = true, .outline = false});
    // Anchored to the middle of the picture's lower edge, so the offset of -22 is counted from
    // there and puts the amount under the picture.
    text.rect().SetAnchors({0.5f, 0}, {0.5f, 0});
    // The text lies partly over the button; as a raycast target it could take the tap meant for
    // the picture.
    text.raycastTarget = false;
    amount = &text;
    return image;
}

// Like RewardSlot, a picture that is also a button, but with no amount. The box differs between
// the small days and the seventh, so the aspect is kept to stop the car being stretched.
ui::Image& CarSlot(RectTransform& parent, glm::vec2 size)
{
    auto& rect = kit::Box(parent, "CarImage", size);
    auto& image = rect.object().Add<ui::Image>();
    image.SetSprite(Library<ui::Sprite>::Get("_Car/_Image/ico_10101"));
    image.SetPreserveAspect(true);
    rect.object().Add<VukFramework::VukCommButtonView>().buttonName = "CarImage";
    return image;
}

// Builds one day's card and fills the fields of its GameDailyRewardAwardItem, so the popup can
// reach the parts without searching for them by name. Day 7 differs in a wider tag, a larger car
// picture and rewards at full scale.
GameDailyRewardAwardItem& DayCard(RectTransform& parent, int day, glm::vec2 size, const char* back)
{
    auto& rect = kit::Box(parent, engine::Format("Day{0}", day), size);
    auto& cell = rect.object().Add<GameDailyRewardAwardItem>();
    cell.Background = &content::popups::SlicedBack(rect, back);

    auto& tag = content::popups::AnchoredBox(rect, "DayTag", {0.5f, 1}, {0, -6}, {day == 7 ? 240.0f : 200.0f, 56});
    // With the pivot on the tag's own top edge, -6 is exactly the gap between the top of the card
    // and the top of the tag.
    tag.SetPivot({0.5f, 1});
    content::popups::SlicedBack(tag, "SignIn/DayTag");
    cell.AwardNameText = &PlacedLabel(tag, engine::Format(GameLocalization::Get("txt_signin_day"), day), {0, 2},
                                      {220, 48}, {.size = 32, .color = palette::White, .black = true, .outline = true});

    // The margins leave 244 by 200 for rewards in a small cell of 264 by 290, and 810 by 160 in
    // the seventh day's cell.
    auto& rewards = content::popups::AnchoredBox(rect, "Rewards", {0.5f, 0.5f}, {0, -6}, {size.x - 20, size.y - 90});
    auto& layout = rewards.object().Add<ui::HorizontalLayout>();
    layout.spacing = kit::Step;
    layout.controlWidth = layout.controlHeight = false;
    layout.childAlignment = ui::Alignment::MiddleCenter;
    // Two rewards of a small day stand side by side at their pictures' own size, a little drawn in.
    if (day != 7)
        rewards.transform().SetLocalScale(glm::vec3(SmallDayScale));
    // Every card gets the car slot and three reward slots whatever its day, so the item can hold
    // any mix of rewards without building parts later.
    cell.CarImage = &CarSlot(rewards, day == 7 ? glm::vec2{330, 190} : glm::vec2{200, 130});
    // One variable serves the three calls below, and each call overwrites it. It has to be copied
    // into its field before the next RewardSlot call, or two fields would point at the same text.
    ui::Text* amount = nullptr;
    cell.AwardImage = &RewardSlot(rewards, "AwardImage", amount);
    cell.ValueText = amount;
    cell.AwardImage2 = &RewardSlot(rewards, "AwardImage2", amount);
    cell.ValueText2 = amount;
    cell.AwardImage3 = &RewardSlot(rewards, "AwardImage3", amount);
    cell.ValueText3 = amount;

    auto& stamp = PlacedPicture(rect, "SignIn/Stamp", {0, -10}, 170);
    // The stamp lies over the rewards, and as a raycast target it would catch the taps that open
    // their tips.
    stamp.raycastTarget = false;
    stamp.object().SetName("PigeonImage");
    // Starts hidden; the item gets a pointer to it just below and can show it for a claimed day.
    stamp.object().SetActive(false);
    cell.PigeonImage = &stamp;
    return cell;
}

void BuildCalendar(engine::Object& root)
{
    auto [popup, body] = kit::Sheet<GameDailyRewardPopup>(
        root, {.title = "txt_signin_title", .width = 900, .height = 1500, .fit = true});
    // Order matters: index 0 is the plain cell that the six small cards are built with, and index
    // 1 is the one for the next day to claim.
    popup.BgSprites = {Library<ui::Sprite>::Get("SignIn/Cell"), Library<ui::Sprite>::Get("SignIn/CellNext")};
    auto& head = kit::Box(body, "Head", {Width, 150});
    PlacedPicture(head, "Kit/Glow", {-300, 0}, 200).raycastTarget = false;
    PlacedPicture(head, "SignIn/Calendar", {-300, 0}, 150).raycastTarget = false;
    auto& sub = PlacedLabel(head, GameLocalization::Get("txt_signin_subtitle"), {110, 0}, {580, 130},
                            {.size = 34, .color = palette::SoftInk, .black = true});
    sub.SetWrap(true);

    for (int row = 0; row < 2; ++row) {
        // The day number is row * 3 + column + 1, so row 1, column 0 gives day 4. Cards are added
        // in day order, which makes the index in AwardItems the day less one.
        auto& line = kit::Row(body, {Width, DayCell.y}, 2 * kit::Step);
        for (int column = 0; column < 3; ++column)
            popup.AwardItems.push_back(&DayCard(line, row * 3 + column + 1, DayCell, "SignIn/Cell"));
    }
    // Added last, so the seventh day gets index 6. It goes straight into the body, since it fills
    // the whole width by itself.
    popup.AwardItems.push_back(&DayCard(body, 7, GrandCell, "SignIn/CellGrand"));

    auto& buttons = kit::Row(body, {Width, 150}, 3 * kit::Step);
    buttons.object().SetName("ButtonParent");
    // The buttons and the closing note are alternatives. Both boxes are 150 high, so swapping one
    // for the other leaves the height of the column unchanged, and the note starts switched off.
    popup.ButtonParent = &buttons.object();
    kit::Button(buttons, "FreeGetBtn", "txt_signin_claim",
                {.tone = kit::Tone::Green, .size = {330, 128}, .popup = &popup});
    popup.RvBtn = &kit::RewardedButton(buttons, "RvBtn", "txt_signin_claim_double", {.size = {420, 128}});

    auto& end = kit::Box(body, "EndTip", {Width, 150});
    popup.EndTip = &end.object();
    auto& note = PlacedLabel(end, GameLocalization::Get("txt_signin_end_tip"), {0, 0}, {Width, 110},
                             {.size = 38, .color = palette::SoftInk, .black = true});
    note.SetWrap(true);
    end.object().SetActive(false);
    // An empty box that only keeps a margin under the last row.
    kit::Box(body, "Foot", {Width, kit::Step});
}

void BuildTip(engine::Object& root)
{
    auto [popup, body] =
        kit::Sheet<GameAwardTipPopup>(root, {.title = "txt_signin_title", .width = 720, .height = 640, .fit = true});
    // Sheet has already made the title, so it is looked up by its object name. This must come
    // after the Sheet call; if no such object is found, AwardTitle is left unset.
    if (engine::Object* title = root.FindDeep("Title"))
        popup.AwardTitle = title->Get<ui::Text>();
    auto& stage = kit::Box(body, "Stage", {640, 240});
    PlacedPicture(stage, "Kit/Glow", {0, 0}, 260).raycastTarget = false;
    auto& image = PlacedPicture(stage, "Icons/Cash", {0, 0}, 160);
    image.raycastTarget = false;
    image.SetPreserveAspect(true);
    image.object().SetName("AwardImage");
    popup.AwardImage = &image;
    // This text and the one below start empty, and the popup gets pointers to both. The day text
    // may wrap, so a longer translation can run on to a second line.
    popup.AwardContent = &kit::Literal(body, "", {.size = 44, .black = true, .box = {640, 70}});
    auto& day = kit::Literal(body, "", {.size = 34, .color = palette::SoftInk, .box = {640, 64}});
    day.SetWrap(true);
    popup.DayText = &day;
    kit::Box(body, "Foot", {640, 2 * kit::Step});
}

void BuildCarWon(engine::Object& root)
{
    auto [popup, body] = kit::Sheet<GameDailyRewardAwardGetPopup>(
        root, {.title = "txt_signin_car_won_title", .width = 860, .height = 1000, .fit = true});
    auto& stage = kit::Box(body, "CarStage", {780, 400});
    content::popups::SlicedBack(stage, "Rental/Stage");
    PlacedPicture(stage, "Kit/Glow", {0, 10}, 400).raycastTarget = false;
    auto& car = PlacedPicture(stage, "_Car/_Image/ico_10101", {0, -6}, 440);
    car.raycastTarget = false;
    car.SetPreserveAspect(true);
    car.object().SetName("CarImage");
    popup.CarImage = &car;
    // ResultEffects returns more than one effect; only the winning one is kept by the popup.
    popup.VictoryEffect = content::popups::ResultEffects(stage, {0, 120}, {0, 0}).win;
    popup.CarName = &kit::Literal(body, "", {.size = 52, .color = palette::Header, .black = true, .box = {780, 80}});
    auto& go = kit::Button(body, "GoLook", "txt_signin_car_go_look", {.size = {460, 128}, .popup = &popup});
    // The button and the note about the locked store are handed over as whole objects, so the
    // popup can switch either of them on or off. Both are active as built here.
    popup.GolookButton = &go.object();
    auto& tip =
        kit::Label(body, "txt_signin_car_store_locked", {.size = 36, .color = palette::SoftInk, .box = {780, 110}});
    tip.SetWrap(true);
    popup.GolookTip = &tip.object();
    kit::Box(body, "Foot", {780, kit::Step});
}

} // namespace

// The paths come from the popup classes themselves, so a builder and the code that opens its popup
// cannot drift apart. This has to run before any of the three is opened.
void RegisterPopups()
{
    engine::Resources::RegisterTemplate(GameDailyRewardPopup::TemplatePath, BuildCalendar);
    engine::Resources::RegisterTemplate(GameAwardTipPopup::TemplatePath, BuildTip);
    engine::Resources::RegisterTemplate(GameDailyRewardAwardGetPopup::TemplatePath, BuildCarWon);
}

} // namespace content::signin
