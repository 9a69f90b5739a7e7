// The popup of an owned car for hire, the tip of how one not owned is won, and the car store's bubble on the map.

#include "acquisition/rental/GameCarRentalMapPopup.h"
#include "acquisition/rental/GameCarRentalPopup.h"
#include "acquisition/rental/GameCarRentalTipPopup.h"
#include "content/kit/Kit.h"
#include "content/kit/Palette.h"
#include "content/map/MapModels.h"
#include "content/popups/PopupNames.h"
#include "content/popups/PopupParts.h"
#include "content/rental/RentalContent.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "framework/ads/VukAdsBtnRv.h"

namespace content::rental {

namespace {

using namespace content::popups::names;
using VukFramework::VukAdsBtnRv;

constexpr float Width = 820;

ui::Text* TitleOf(engine::Object& root)
{
    engine::Object* title = root.FindDeep("Title");
    return title ? title->Get<ui::Text>() : nullptr;
}

// The car on a stage of sky and paving, in a ring of light.
void Showcase(GameCarRentalPopup& popup, RectTransform& body)
{
    auto& stage = kit::Box(body, "CarStage", {Width, 420});
    content::popups::SlicedBack(stage, "Rental/Stage");
    PlacedPicture(stage, "Kit/Glow", {0, 10}, 400).raycastTarget = false;
    popup.CarImage = &PlacedPicture(stage, "_Car/_Image/ico_10101", {0, -6}, 470);
    popup.CarImage->raycastTarget = false;
    popup.CarImage->object().SetName("CarImage");
}

// The phase: what the car is doing, the time it has left, and the bar of it.
void Phase(GameCarRentalPopup& popup, RectTransform& body)
{
    auto& card = kit::Card(body, {Width, 196});
    card.object().SetName("PhaseCard");
    popup.FillTitleText = &PlacedLabel(card, "", {3 * kit::Step, 44}, {480, 64}, {.size = 42, .black = true}, true);
    auto& time = PlacedLabel(card, "10:0", {-3 * kit::Step, 44}, {260, 72},
                             {.size = 56, .color = palette::Header, .black = true}, true);
    auto& timeRect = *time.object().Get<RectTransform>();
    timeRect.SetAnchors({1, 0.5f}, {1, 0.5f});
    timeRect.SetPivot({1, 0.5f});
    time.SetAlignment(engine::TextAlign::Right);
    popup.FillTimeText = &time;
    popup.FillImage = &content::popups::FilledBar(card, {0, -40}, {Width - 6 * kit::Step, 60});
}

// While renting: what one rental brings and what is waiting to be collected.
void Renting(GameCarRentalPopup& popup, RectTransform& body)
{
    auto& box = kit::Box(body, "CarRentalContent", {Width, 150});
    popup.CarRentalContent = &box.object();
    PlacedPicture(box, "Icons/Cash", {-Width / 2 + 60, 0}, 88).raycastTarget = false;
    auto& text = PlacedLabel(box, "", {132, 0}, {Width - 150, 140}, {.size = 38, .black = true}, true);
    text.rect().SetAnchors({0, 0.5f}, {0, 0.5f});
    text.SetWrap(true);
    popup.RentalText = &text;
}

// While cooling: when it is back on hire, and the video that services it at once.
void Cooling(GameCarRentalPopup& popup, RectTransform& body)
{
    auto& box = kit::Box(body, "CoolingContent", {Width, 312});
    popup.CoolingContent = &box.object();
    auto& text = PlacedLabel(box, "", {0, 84}, {Width - 40, 140}, {.size = 36, .color = palette::SoftInk});
    text.SetWrap(true);
    popup.CoolingText = &text;
    auto& rv = kit::RewardedButton(box, "RvButton", "txt_popup_car_rental_service_now", {.size = {560, 140}});
    rv.object().Get<RectTransform>()->SetAnchoredPosition({0, -76});
    popup.RvButton = &rv;
}

void BuildRentalPopup(engine::Object& root)
{
    auto [popup, body] =
        kit::Sheet<GameCarRentalPopup>(root, {.title = "txt_popup_car_rental_title", .height = 1400, .fit = true});
    popup.CarNameText = TitleOf(root);
    Showcase(popup, body);
    auto& explain = kit::Literal(body, "", {.size = 34, .color = palette::SoftInk, .box = {Width, 96}});
    explain.SetWrap(true);
    popup.CarExplainText = &explain;
    Phase(popup, body);
    Renting(popup, body);
    Cooling(popup, body);
    auto& look = kit::Button(body, "LookButton", "txt_popup_car_rental_look",
                             {.tone = kit::Tone::Blue, .size = {460, 128}, .popup = &popup});
    popup.LookButton = &look.object();
    kit::Box(body, "Foot", {Width, kit::Step});
}

// The kinds of win, each with its picture; the popup shows the picture of its kind.
struct WinKind {
    ::UnlockType type;
    const char* picture;
};
constexpr WinKind WinKinds[] = {
    {::UnlockType::Auction, "Rental/Gavel"},
    {::UnlockType::Challenge, "Rental/Flag"},
    {::UnlockType::SignIn, "Rental/Calendar"},
};

void BuildTipPopup(engine::Object& root)
{
    auto [popup, body] = kit::Sheet<GameCarRentalTipPopup>(
        root, {.title = "txt_car_rental_tip_title", .width = 860, .height = 900, .fit = true});
    auto& stage = kit::Box(body, "WinKinds", {760, 260});
    PlacedPicture(stage, "Kit/Glow", {0, 0}, 300).raycastTarget = false;
    for (const WinKind& kind : WinKinds) {
        auto& picture = PlacedPicture(stage, kind.picture, {0, 0}, 220);
        picture.raycastTarget = false;
        popup.KindPictures.push_back({kind.type, &picture.object()});
    }
    auto& title = kit::Literal(body, "", {.size = 44, .black = true, .box = {760, 120}});
    title.SetWrap(true);
    popup.TitleText = &title;
    auto& go = kit::Button(body, "GoToButton", "txt_car_rental_tip_go", {.size = {460, 128}, .popup = &popup});
    popup.GoToButton = &go.object();
    kit::Box(body, "Foot", {760, kit::Step});
}

// The car store's bubble: a key on a pink tag with the cars renting and cooling, and the rent waiting on a green
// pill, counting up.
constexpr glm::vec2 BubbleSize{440, 250};

ui::Image& Pill(RectTransform& parent, const char* name, const char* picture, glm::vec2 size, glm::vec2 at)
{
    auto& rect = RectTransform::Create(name, parent);
    rect.SetSize(size);
    rect.SetAnchoredPosition(at);
    auto& image = rect.object().Add<ui::Image>();
    image.SetSprite(engine::Library<ui::Sprite>::Get(picture));
    image.SetType(ui::ImageType::Sliced);
    return image;
}

void BuildMapBubble(engine::Object& root)
{
    auto& bubble = root.Add<GameCarRentalMapPopup>();
    engine::Object& face = engine::Object::Create("Face", &root);
    auto& rect = kit::WorldCanvas(face, BubbleSize);
    bubble.rootObj = &face;

    // The counts, on the store's own pink, beside its key.
    auto& tag = Pill(rect, "Counts", "Rental/Tag", {420, 100}, {0, 58});
    auto& tagRect = tag.rect();
    PlacedPicture(tagRect, "Rental/Key", {-160, 4}, 92).raycastTarget = false;
    auto& counts = PlacedLabel(tagRect, "0 / 0", {40, 2}, {310, 84},
                               {.size = 40, .color = palette::White, .black = true, .outline = true});
    bubble.valueText = &counts;

    // The rent waiting, on a green pill.
    auto& pill = Pill(rect, "Rent", "Kit/ButtonGreen", {360, 104}, {0, -54});
    auto& pillRect = pill.rect();
    kit::CurrencyIcon(pillRect, "Cash", 72).object().Get<RectTransform>()->SetAnchoredPosition({-124, 4});
    auto& money = PlacedLabel(pillRect, "0", {40, 4}, {230, 84},
                              {.size = 52, .color = palette::White, .black = true, .outline = true});
    bubble.moneyValueText = &money;

    // A tap on either is a tap on the store.
    for (ui::Image* back : {&tag, &pill}) {
        auto& tap = back->object().Add<content::map::BubbleTap>();
        tap.onTap = [b = &bubble] { b->OnClick(); };
        tap.named = &root;
    }
    for (ui::Graphic* g : face.GetAllInChildren<ui::Graphic>())
        if (g != &tag && g != &pill)
            g->raycastTarget = false;
    face.SetActive(false);
}

} // namespace

void RegisterPopups()
{
    engine::Resources::RegisterTemplate(GameCarRentalPopup::TemplatePath, BuildRentalPopup);
    engine::Resources::RegisterTemplate(GameCarRentalTipPopup::TemplatePath, BuildTipPopup);
    engine::Resources::RegisterTemplate(GameCarRentalMapPopup::TemplatePath, BuildMapBubble);
}

} // namespace content::rental
