// An employee's level-up popup, and the employees' portraits under the names of their icons.

#include "content/gacha/RosterContent.h"
#include "content/gacha/RosterLooks.h"
#include "content/handbook/HandbookLooks.h"
#include "content/kit/Kit.h"
#include "content/kit/Palette.h"
#include "content/popups/PopupNames.h"
#include "content/popups/PopupParts.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "framework/button/VukCommButtonView.h"
#include "framework/localization/GameLocalization.h"
#include "progression/gacha/GameGachaRoleLVPopup.h"

#include <string>

namespace content::gacha {

namespace {

using namespace content::popups::names;
using content::handbook::OnColour;
using VukFramework::GameLocalization;

// Builds the template of an employee's level-up popup and makes the portraits available under icon
// paths as well. The builder opens a sheet and fills its body from top to bottom: stage,
// description, card bar, action row. Each step stores pointers to what it made in the one popup
// component passed along, so that component reaches its parts without searching by name. The
// frames and colours of the rarities are defined here too, and the roster's rows use the same
// ones.
constexpr const char* BustPrefix = "role_";
constexpr const char* IconPrefix = "_RoleIcons/icon_role_";

// The portrait on its rarity's frame with its level tag and stars, and the burst of a level gained.
void Stage(GameGachaRoleLVPopup& popup, RectTransform& body)
{
    auto& stage = kit::Box(body, "RoleStage", {780, 380});
    // The frame tells the rarity, as the roster's and the reveal's cards do.
    auto& frame = PlacedBox(stage, "Frame", {0, 0}, {300, 370});
    // Only a starting look: this is the sprite at index 1 of the list stored next, through which
    // the popup can change the frame.
    popup.roleFrame = &content::handbook::Sprite(frame, "Roster/FrameRare", true);
    popup.roleFrameSprites = RarityFrames();
    PlacedPicture(frame, "Kit/Glow", {0, 30}, 320).SetColor({1, 1, 1, 0.7f});
    // In a roster row roleBackground is the frame itself. Here the frame is roleFrame, and
    // roleBackground is the picture in front of it, 268 wide over a glow of 320, which leaves a
    // rim of 26 all round.
    popup.roleBackground = &PlacedPicture(frame, "Kit/Glow", {0, 30}, 268);
    popup.roleBackground->object().SetName("roleBackground");
    popup.stars = content::handbook::StarRow(frame, "stars", {0, -140}, 40, true);
    auto& tag = PlacedBox(stage, "LevelTag", {-260, 130}, {150, 60});
    content::popups::SlicedBack(tag, "Hud/TipBack");
    popup.roleLV = &PlacedLabel(tag, "Lv.0", {0, 2}, {140, 52}, OnColour(34, {140, 52}));
    popup.shengJiEffect = &content::handbook::LevelBurst(stage, {0, 30}, 90);
}

// Name, title, and what the employee does beside the icon of the area it works for.
void About(GameGachaRoleLVPopup& popup, RectTransform& body)
{
    popup.roleCode = &kit::Literal(body, "", {.size = 32, .color = palette::SoftInk, .black = true, .box = {780, 44}});
    auto& card = kit::Card(body, {780, 180});
    card.object().SetName("About");
    // The area icon and the "all areas" plate share one spot, so they are alternatives. Neither is
    // hidden here.
    popup.roleIcon = &PlacedPicture(card, "_AreaIcons/icon_area_10000", {-310, 0}, 120);
    popup.roleIcon->object().SetName("roleIcon");
    auto& noArea = PlacedBox(card, "staticTextTip", {-310, 0}, {130, 130});
    content::popups::SlicedBack(noArea, "Kit/Toast").SetColor(palette::Header);
    PlacedLabel(noArea, "", {0, 0}, {120, 110}, OnColour(28, {120, 110}))
        .SetText(GameLocalization::Get("txt_gacha_role_all_areas"));
    popup.staticTextTip = &noArea.object();
    auto& des = PlacedLabel(card, "", {170, 0}, {580, 160}, {.size = 32, .color = palette::Ink, .black = false}, true);
    des.SetWrap(true);
    popup.roleResult = &des;
}

// The cards held against those needed, as a bar.
void Cards(GameGachaRoleLVPopup& popup, RectTransform& body)
{
    auto& fillRow = kit::Box(body, "FillContent", {780, 80});
    PlacedPicture(fillRow, "Icons/RecruitCard", {-330, 0}, 72);
    auto& bar = PlacedBox(fillRow, "Bar", {40, 0}, {640, 56});
    popup.fill = &kit::FillBar(bar, "Fill", {640, 56}, 6);
    popup.cardSize = &PlacedLabel(bar, "0/0", {0, 2}, {400, 50}, OnColour(36, {400, 50}));
    // This is the whole row, so switching it off takes the card icon away together with the bar
    // and its count.
    popup.FillContent = &fillRow.object();
}

// The card level-up with what it takes, and beside it, while cards are short, the gems of the missing ones.
void Actions(GameGachaRoleLVPopup& popup, RectTransform& body)
{
    // The two sides take 370 each, which leaves 40 of the 780 for the gap between them.
    auto& row = kit::Row(body, {780, 250}, 2 * kit::Step);
    row.object().SetName("Actions");

    auto& cardSide = kit::Box(row, "CardSide", {370, 250});
    auto& cost = PlacedBox(cardSide, "CardContetn", {0, 80}, {370, 70});
    popup.CardContetn = &cost.object();
    PlacedPicture(cost, "Icons/RecruitCard", {-150, 0}, 56);
    popup.buttonCardSize =
        &PlacedLabel(cost, "0/0", {-60, 0}, {130, 56},
                     {.size = 34, .color = palette::Ink, .black = true, .box = {130, 56}, .outline = true});
    // The money sits inside the card cost, so hiding CardContetn hides it too, while MoneyContetn
    // can be hidden alone and leave the cards showing.
    auto& money = PlacedBox(cost, "MoneyContetn", {95, 0}, {180, 70});
    PlacedPicture(money, "Icons/Cash", {-60, 0}, 56);
    popup.buttonMoneydSize = &PlacedLabel(money, "0", {30, 0}, {120, 56},
                                          {.size = 34, .color = palette::Ink, .black = true, .box = {120, 56}});
    // Both fields point to one label: a text or colour written through either shows in the other,
    // and the last write wins.
    popup.lvUpValueText = popup.buttonMoneydSize;
    popup.MoneyContetn = &money.object();
    auto& levelUp = kit::Button(cardSide, "LvUpBtn", "txt_gacha_role_levelup", {.size = {340, 120}, .popup = &popup});
    levelUp.object().Get<RectTransform>()->SetAnchoredPosition({0, -40});
    popup.LvUpButton = &levelUp.object();

    auto& gemSide = kit::Box(row, "GamLvContent", {370, 250});
    popup.GamLvContent = &gemSide.object();
    auto& missing = PlacedBox(gemSide, "Missing", {0, 80}, {370, 70});
    PlacedPicture(missing, "Icons/RecruitCard", {-100, 0}, 56);
    popup.deficiencyCardValueText = &PlacedLabel(
        missing, "X0", {20, 0}, {150, 56}, {.size = 34, .color = palette::Shortage, .black = true, .box = {150, 56}});
    // The helper returns the button and its price label together. Both are kept, as the popup
    // needs the object to switch and the text to fill.
    auto price = kit::PriceButton(
        gemSide, "GemLvUpBtn", "Gem", "0",
        {.tone = kit::Tone::Blue, .size = {340, 120}, .popup = &popup, .verb = "txt_gacha_role_gem_levelup"});
    price.button->object().Get<RectTransform>()->SetAnchoredPosition({0, -40});
    popup.GemLvUpButton = &price.button->object();
    popup.lvUpGemValue = price.price;
    // The template starts with the card side alone; the gem side has to be switched on when it is
    // wanted.
    gemSide.object().SetActive(false);

    // A child of the body and not of the row above, so it can stay up when both sides of the row
    // are hidden.
    auto& top = kit::Box(body, "LvMaxTip", {500, 90});
    content::popups::SlicedBack(top, "Kit/Toast").SetColor(palette::Video);
    PlacedLabel(top, "", {0, 2}, {480, 80}, OnColour(40, {480, 80}))
        .SetText(GameLocalization::Get("txt_gacha_role_max"));
    popup.LvMaxTip = &top.object();
    top.object().SetActive(false);
}

// The calls below run in the order the parts stand on the sheet, so moving a call moves its part.
void BuildLevelPopup(engine::Object& root)
{
    auto [popup, body] = kit::Sheet<GameGachaRoleLVPopup>(
        root, {.title = "txt_gacha_role_lv_title", .width = 860, .height = 1300, .fit = true});
    // The employee's name takes over the sheet's own title label. The search works only after the
    // sheet has been built, and if no such object is found roleName is left unassigned.
    if (engine::Object* title = root.FindDeep("Title"))
        popup.roleName = title->Get<ui::Text>();
    Stage(popup, body);
    About(popup, body);
    Cards(popup, body);
    Actions(popup, body);
    // An empty box that keeps one step of space below the last part.
    kit::Box(body, "Foot", {780, kit::Step});
}

} // namespace

// Callers index this list by rarity, so the order is a contract: a new frame goes at the end,
// never in between. Each call looks the sprites up again and returns a new list.
std::vector<std::shared_ptr<ui::Sprite>> RarityFrames()
{
    return {Library<ui::Sprite>::Get("Roster/FrameLocked"), Library<ui::Sprite>::Get("Roster/FrameRare"),
            Library<ui::Sprite>::Get("Roster/FrameEpic"), Library<ui::Sprite>::Get("Roster/FrameLegend")};
}

// Rarity 1 has no case of its own: it shares the default with 0, negatives and anything above 3,
// so an unknown rarity gets the rare colour and no error.
glm::vec4 RarityColour(int rarity)
{
    switch (rarity) {
    case 2: return palette::Gem;
    case 3: return palette::Video;
    default: return palette::Header;
    }
}

// Reads each id from a file name. For example "_RoleBusts/role_7.png" gives the name "role_7.png",
// the stem "role_7" and the id "7", and is registered as "_RoleIcons/icon_role_7".
void RegisterPortraits()
{
    // The special employees' portraits, drawn from their figures, also stand as their icons in the area popups.
    for (const std::string& file : engine::Resources::List("_RoleBusts")) {
        // With no slash, rfind gives npos, and npos + 1 wraps to 0, so the whole string is kept.
        const std::string name = file.substr(file.rfind('/') + 1);
        // Cuts at the last dot only; a name without a dot is kept whole.
        const std::string stem = name.substr(0, name.rfind('.'));
        // Searching backwards from position 0 can match only at the start, so this skips files
        // that do not begin with the prefix.
        if (stem.rfind(BustPrefix, 0) != 0)
            continue;
        const std::string id = stem.substr(std::string(BustPrefix).size());
        // The function holds its own copy of the stem, because the loop's string is gone by the
        // time it may run. The portrait is looked up when the function is called, not while
        // registering.
        Library<ui::Sprite>::Register(std::string(IconPrefix) + id,
                                      [stem] { return Library<ui::Sprite>::Get("_RoleBusts/" + stem); });
    }
}

void RegisterLevelPopup()
{
    engine::Resources::RegisterTemplate(GameGachaRoleLVPopup::TemplatePath, BuildLevelPopup);
}

} // namespace content::gacha
