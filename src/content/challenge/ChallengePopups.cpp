// The challenge list: cards that wind down the popup left and right, joined by a trail of stepping stones.

#include "acquisition/challenge/GameChallengeItem.h"
#include "acquisition/challenge/GameChallengeLevelPopup.h"
#include "content/challenge/ChallengeContent.h"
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

#include <string>
#include <utility>

namespace content::challenge {
namespace {

using namespace content::popups::names;

constexpr float RowWidth = 860;
constexpr glm::vec2 CardSize{640, 460};
// How far a card stands from the middle of the path, to the left or the right.
constexpr float CardShift = 96;
constexpr glm::vec2 ConnectorSize{RowWidth, 120};
constexpr int MostStars = 7;
// The highest ace index the rental sheet gives a model.
constexpr int MostAces = 2;
constexpr float RibbonHeight = 104;
// The car's spotlight on the card's left, and the column of texts and the button on its right.
constexpr glm::vec2 CarAt{-140, 12}, CarSize{296, 196};
constexpr float ColumnX = 163, ColumnWidth = 260;
// The card's foot: the button at its right, the marks of a won award at its left.
constexpr float FootY = -157;
constexpr glm::vec2 ButtonSize{256, 104};
// The lock takes the whole foot, for the longer text of what opens the level.
constexpr glm::vec2 LockSize{592, 104};

// Where the award car's picture is found: the challenge's own names for it are the rendered car's.
void RegisterCarPictures()
{
    const std::string prefix = "_Car/_Image/ico_";
    for (const std::string& file : engine::Resources::List("_Car/_Image")) {
        const size_t dot = file.rfind('.');
        const size_t start = file.rfind("ico_");
        if (dot == std::string::npos || start == std::string::npos)
            continue;
        const std::string id = file.substr(start + 4, dot - start - 4);
        auto same = [picture = prefix + id] { return Library<ui::Sprite>::Get(picture); };
        Library<ui::Sprite>::Register("_Challenge/" + id, same);
        // The result's picture of a won ace, by the rental sheet's picture name: the car of its model.
        for (int ace = 1; ace <= MostAces; ++ace)
            Library<ui::Sprite>::Register("_Car/_ChallengeCar/ico_" + id + "_" + std::to_string(ace), same);
    }
}

// The challenge owners' faces, under the names the sheets give their pictures: people of the owners' portraits.
constexpr std::pair<const char*, const char*> OwnerFaces[] = {
    {"_RoleBusts/role_ftue_4", "_RoleIcons/icon_role_007"},
    {"_RoleIcons/icon_role_ 14", "_RoleIcons/icon_role_007"},
    {"_RoleBusts/role_ftue_2", "_RoleIcons/icon_role_010"},
    {"_RoleIcons/icon_role_ (1)", "_RoleIcons/icon_role_010"},
};

void RegisterOwnerFaces()
{
    for (const auto& [name, picture] : OwnerFaces)
        if (!Library<ui::Sprite>::Has(name))
            Library<ui::Sprite>::Register(name,
                                          [drawn = std::string(picture)] { return Library<ui::Sprite>::Get(drawn); });
}

ui::Image& Back(RectTransform& rect, std::string name, std::string_view picture, glm::vec2 at, glm::vec2 size)
{
    auto& box = kit::Box(rect, std::move(name), size);
    box.SetAnchoredPosition(at);
    auto& image = box.object().Add<ui::Image>();
    image.SetSprite(Library<ui::Sprite>::Get(picture));
    image.raycastTarget = false;
    return image;
}

void Texts(GameChallengeItem& item, RectTransform& card)
{
    const float top = CardSize.y / 2 - RibbonHeight / 2 - 4;
    item.TitleText = &PlacedLabel(card, "", {0, top + 2}, {CardSize.x - 6 * kit::Step, 72},
                                  {.size = 44, .color = palette::White, .black = true, .outline = true});
    item.TitleText->SetBestFit(true);
    item.CarNameText = &PlacedLabel(card, "", {ColumnX, 74}, {ColumnWidth, 88}, {.size = 36, .black = true});
    item.CarNameText->SetWrap(true);
    item.CarNameText->SetBestFit(true);
    item.EndConditionText = &PlacedLabel(card, "", {ColumnX, -22}, {ColumnWidth, 80}, {.size = 30});
    item.EndConditionText->SetWrap(true);
    item.EndConditionText->SetBestFit(true);
}

void Buttons(GameChallengeItem& item, RectTransform& card)
{
    const glm::vec2 at{ColumnX, FootY};
    kit::ButtonOptions options;
    options.size = ButtonSize;
    auto& go = kit::Button(card, "GoLevelBtn", GameChallengeItem::GoKey, options);
    go.object().Get<RectTransform>()->SetAnchoredPosition(at);
    go.OnClickAc.Add(&item, [i = &item] { i->GoLevel(); });
    item.GoLeveButton = &go.object();
    if (engine::Object* label = go.object().Find("Label"))
        item.ButtonText = label->Get<ui::Text>();

    options.tone = kit::Tone::Grey;
    options.size = LockSize;
    auto& lock = kit::Button(card, "LockBtn", GameChallengeItem::GoKey, options);
    lock.object().Get<RectTransform>()->SetAnchoredPosition({0, FootY});
    lock.OnClickAc.Add(&item, [i = &item] { i->TipButtom(); });
    item.lockButton = &lock.object();
    if (engine::Object* label = lock.object().Find("Label")) {
        item.lockButtonText = label->Get<ui::Text>();
        item.lockButtonText->SetWrap(true);
        item.lockButtonText->SetBestFit(true);
    }
}

// The three marks of a won award: gold stars on the card's foot, under the car, over their empty places.
void Marks(GameChallengeItem& item, RectTransform& card)
{
    engine::Ref<ui::Image>* marks[] = {&item.SucceedImage, &item.SucceedImage1, &item.SucceedImage2};
    for (int i = 0; i < 3; ++i) {
        const glm::vec2 at{CarAt.x + float(i - 1) * 84, FootY};
        PlacedPicture(card, "Kit/StarEmpty", at, 72).raycastTarget = false;
        auto& star = PlacedPicture(card, "Kit/Star", at, 72);
        star.raycastTarget = false;
        star.object().SetName("SucceedImage");
        *marks[i] = &star;
    }
}

void BuildCard(engine::Object& root, float shift)
{
    auto& rect = root.Add<RectTransform>();
    rect.SetSize({RowWidth, CardSize.y});
    auto& item = root.Add<GameChallengeItem>();
    for (int star = 1; star <= MostStars; ++star)
        item.TieltBg.push_back(Library<ui::Sprite>::Get("Challenge/Title" + std::to_string(star)));

    auto& card = kit::Box(rect, "Card", CardSize);
    card.SetAnchoredPosition({shift, 0});
    Back(card, "Bg", "Challenge/Card", {0, 0}, CardSize);
    item.TitleBg = &Back(card, "TitleBg", "Challenge/Title1", {0, CardSize.y / 2 - RibbonHeight / 2 - 4},
                         {CardSize.x, RibbonHeight});
    item.CarBg = &Back(card, "CarBg", "Kit/Star", CarAt, CarSize);
    Texts(item, card);
    // A shut level's lock bar spans the card's foot and lies over the empty marks.
    Marks(item, card);
    Buttons(item, card);
    item.RedImage = &kit::RedDot(card);
}

void BuildConnector(engine::Object& root, std::string_view picture)
{
    auto& rect = root.Add<RectTransform>();
    rect.SetSize(ConnectorSize);
    auto& image = root.Add<ui::Image>();
    image.SetSprite(Library<ui::Sprite>::Get(picture));
    image.raycastTarget = false;
}

void BuildListPopup(engine::Object& root)
{
    auto [popup, body] =
        kit::Sheet<GameChallengeLevelPopup>(root, {.title = "txt_challenge_title", .width = 960, .height = 1640});
    auto& scroll = popups::ScrollList(body, {900, 1420}, RowWidth);
    popup.scrollRect = &scroll;
    popup.ScrollRectContent = scroll.content.Get();
}

} // namespace

void RegisterChallengePopups()
{
    RegisterCarPictures();
    RegisterOwnerFaces();
    engine::Resources::RegisterTemplate(GameChallengeLevelPopup::ItemLeftPath,
                                        [](engine::Object& root) { BuildCard(root, -CardShift); });
    engine::Resources::RegisterTemplate(GameChallengeLevelPopup::ItemRightPath,
                                        [](engine::Object& root) { BuildCard(root, CardShift); });
    engine::Resources::RegisterTemplate(GameChallengeLevelPopup::LeftToRightPath,
                                        [](engine::Object& root) { BuildConnector(root, "Challenge/LeftToRight"); });
    engine::Resources::RegisterTemplate(GameChallengeLevelPopup::RightToLeftPath,
                                        [](engine::Object& root) { BuildConnector(root, "Challenge/RightToLeft"); });
    engine::Resources::RegisterTemplate(GameChallengeLevelPopup::TemplatePath, BuildListPopup);
}

} // namespace content::challenge
