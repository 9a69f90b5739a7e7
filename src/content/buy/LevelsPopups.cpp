// The buy-level list and its cards.

#include "acquisition/levels/GameBuyCarItem_B.h"
#include "acquisition/levels/GameBuyCarPopup.h"
#include "content/buy/BuyContent.h"
#include "content/kit/Kit.h"
#include "content/kit/Palette.h"
#include "content/popups/PopupNames.h"
#include "content/popups/PopupParts.h"
#include "engine/scene/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/ScrollRect.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "framework/button/VukCommButtonView.h"

namespace content::buy {
namespace {

using namespace content::popups::names;

// Also the item width given to the list in BuildLevelPopup, so cards and list stay in step.
constexpr glm::vec2 CardSize{860, 300};
constexpr int MostStars = 6;
constexpr float StarSize = 52;
constexpr glm::vec2 ButtonSize{360, 120};
// The right-hand column of a card: its name, its stars and its button, beside the car.
constexpr float ColumnX = 130, ColumnWidth = 500;

// Here the position comes before the size, the other way round from kit::Box's tail. Both are
// glm::vec2, so swapped arguments still compile.
RectTransform& Placed(RectTransform& parent, std::string name, glm::vec2 at, glm::vec2 size)
{
    auto& rect = kit::Box(parent, std::move(name), size);
    rect.SetAnchoredPosition(at);
    return rect;
}

// Builds one card and hands its parts to the item. The button and the lock are both made; the item
// decides which to show.
void BuildLevelCard(engine::Object& root)
{
    auto& rect = root.Add<RectTransform>();
    rect.SetSize(CardSize);
    auto& item = root.Add<GameBuyCarItem_B>();
    // Runs up to and including MostStars, so there are seven backgrounds, Card0 to Card6, and the
    // index into BgSprite is the number in the name.
    for (int i = 0; i <= MostStars; ++i)
        item.BgSprite.push_back(Library<ui::Sprite>::Get("BuyLevels/Card" + std::to_string(i)));

    auto& back = Placed(rect, "Bg", {0, 0}, CardSize);
    auto& bg = back.object().Add<ui::Image>();
    bg.SetSprite(item.BgSprite[1]);
    bg.raycastTarget = false;
    item.Bg = &bg;

    // The featured car stands in the card's spotlight; a locked card keeps the padlock.
    auto& car = PlacedPicture(rect, "BuyLevels/Lock", {-CardSize.x / 2 + 160, 10}, 200);
    // Renamed because the object is made with the padlock's picture but is also where the car's
    // picture goes.
    car.object().SetName("CarImage");
    car.raycastTarget = false;
    item.image = &car;

    auto& title = PlacedLabel(rect, "", {ColumnX - ColumnWidth / 2, 92}, {ColumnWidth, 64},
                              {.size = 48, .color = palette::White, .black = true, .outline = true}, true);
    // Pins the title to the card's centre, the point that ColumnX is measured from.
    title.object().Get<RectTransform>()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    item.Title = &title;

    auto& stars = Placed(rect, "Stars", {ColumnX, 30}, {ColumnWidth, StarSize});
    for (int i = 0; i < MostStars; ++i) {
        // Counts from the column's left edge: the first star is centred at -250 + 26 = -224 and
        // each next one 58 further, so six end at 92, well within the column.
        auto& star = PlacedPicture(stars, "Kit/Star", {-ColumnWidth / 2 + StarSize / 2 + float(i) * (StarSize + 6), 0},
                                   StarSize);
        star.raycastTarget = false;
        // Kept from left to right, so showing the first n entries gives a row of n stars without
        // gaps.
        item.StarObj.emplace_back(&star.object());
    }

    // Sets the button flush with the column's right edge: 130 + 250 - 180 = 200 for its centre, so
    // it ends at 380, where the column does.
    const glm::vec2 buttonAt{ColumnX + ColumnWidth / 2 - ButtonSize.x / 2, -72};
    // The "0" only fills the label until the item writes the real price through `value`.
    auto price = kit::PriceButton(rect, "EnterBtn", "Cash", "0", {.size = ButtonSize, .verb = "txt_buy_car_level_go"});
    price.button->object().Get<RectTransform>()->SetAnchoredPosition(buttonAt);
    price.button->OnClickAc.Add(&item, [i = &item] { i->ButtonClick(); });
    item.Button = &price.button->object();
    item.value = price.price;
    // Two colours for the price, so the item can mark one the player can't afford.
    item.ValueColor = palette::White;
    item.ValueShortColor = palette::Shortage;

    // The lock: where the button would be, the level the road opens at.
    auto& lock = Placed(rect, "LockBtn", buttonAt, ButtonSize);
    popups::SlicedBack(lock, "Kit/ButtonGrey");
    item.LockButtonText = &PlacedLabel(lock, "", {0, 4}, {ButtonSize.x - 4 * kit::Step, 84},
                                       {.size = 32, .color = palette::White, .black = true, .outline = true});
    // Wrapping lets a long translation take a second line inside the grey plate.
    item.LockButtonText->SetWrap(true);
    item.LockButton = &lock.object();
}

// Makes only the frame and an empty list; the cards come from the other template and go under
// ScrollRectContent.
void BuildLevelPopup(engine::Object& root)
{
    auto [popup, body] =
        kit::Sheet<GameBuyCarPopup>(root, {.title = "txt_buy_car_title", .width = 960, .height = 1640});
    auto& scroll = popups::ScrollList(body, {900, 1420}, CardSize.x);
    popup.scrollRect = &scroll;
    popup.ScrollRectContent = scroll.content.Get();
}

} // namespace

// The builders are only registered here, so this must run before the list is first opened.
void RegisterLevelPopups()
{
    engine::Resources::RegisterTemplate(GameBuyCarItem_B::TemplatePath, BuildLevelCard);
    engine::Resources::RegisterTemplate(GameBuyCarPopup::TemplatePath, BuildLevelPopup);
}

} // namespace content::buy
