// A handbook car's card, its level-up popup with the rows of its levels, and the main role on the map's display.

#include "content/handbook/HandbookContent.h"
#include "content/handbook/HandbookLooks.h"
#include "content/popups/PopupNames.h"
#include "content/popups/PopupParts.h"
#include "engine/core/Format.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/graphics/UiParticles.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/VerticalLayout.h"
#include "flow/special/GameSpecialBtnView.h"
#include "framework/button/VukCommButtonView.h"
#include "framework/localization/GameLocalization.h"
#include "progression/handbook/GameIllustratedHandbookItem.h"
#include "progression/handbook/GameIllustratedHandbookLvUpPopup.h"
#include "progression/handbook/GameIllustratedHandbookPopup.h"
#include "progression/handbook/GameRoleStarShow.h"

namespace content::handbook {

// Builds the templates of the handbook's car card, its level-up popup, the popup's level rows and
// the map's handbook button, and registers them by path. Each builder assembles the objects, gives
// the game's component pointers to the parts it will change, and hands over the sprites and
// colours it will choose from. Parts that depend on a car's state mostly start hidden, so a fresh
// template shows little until its component fills it. Taps either run handlers added here or go
// through the popup given to the button.
void RegisterPopup();

namespace {

using namespace content::popups::names;
using VukFramework::GameLocalization;
using VukFramework::VukCommButtonView;

constexpr glm::vec2 CardSize{296, 384};
// Used twice, for the registration and as the path the popup is given for its rows, so both stay
// equal.
constexpr const char* RowTemplate = "_ChildItem/GameIllustratedHandbookLvRow";
constexpr const char* RoleButton = "_Hud/SpecialBtn_Handbook";

// A pill the card's own code answers: its name, its back, and what a tap does.
VukCommButtonView& CardButton(RectTransform& parent, const char* name, const char* back, glm::vec2 at, glm::vec2 size)
{
    // The image and the button sit on one object, and the image has to accept raycasts for a tap
    // to land. No handler is added here: each caller adds its own to OnClickAc.
    auto& rect = PlacedBox(parent, name, at, size);
    auto& image = Sprite(rect, back, true);
    image.raycastTarget = true;
    auto& button = rect.object().Add<VukCommButtonView>();
    button.buttonName = name;
    return button;
}

// The drawings panel at the foot of a card: the star's drawing, held over needed, and the action button.
void DrawingsPanel(GameIllustratedHandbookItem& card, RectTransform& face)
{
    // The panel is 136 high and centred at -124, so it reaches from -56 down to -192, exactly the
    // lower edge of a card 384 high.
    auto& lock = PlacedBox(face, "LockContent", {0, -124}, {CardSize.x, 136});
    card.LockContent = &lock.object();
    card.LockImage = &PlacedPicture(lock, DrawingIcon(1), {-64, 48}, 50);
    auto& count = PlacedLabel(lock, "0/0", {34, 48}, {150, 44}, {.size = 34, .color = palette::Ink, .black = true});
    card.LocokText = &count;
    auto& action = CardButton(lock, "LvUpButton", "Kit/ButtonGreen", {0, -26}, {240, 96});
    action.OnClickAc.Add(&card, [c = &card] { c->PopupButtonClick(); });
    // Kept as an image and not as an object, because the card changes its sprite:
    // LockButtonSprites holds grey at 0 and green at 1. The button starts out green.
    card.LvUpButton = action.object().Get<ui::Image>();
    auto& actionRect = *action.object().Get<RectTransform>();
    card.ActionText = &PlacedLabel(actionRect, "", {0, 4}, {228, 60}, OnColour(34, {228, 60}));
    auto& dot = kit::RedDot(actionRect);
    dot.object().SetActive(false);
    card.RedTipImage = &dot.object();
    card.LockButtonSprites = {Library<ui::Sprite>::Get("Kit/ButtonGrey"), Library<ui::Sprite>::Get("Kit/ButtonGreen")};

    // A child of the face, not of the panel above, so it can stand in the panel's place while the
    // panel is hidden.
    auto& look = CardButton(face, "LookButton", "Kit/ButtonBlue", {0, -146}, {252, 96});
    look.OnClickAc.Add(&card, [c = &card] { c->LookButtonOnClick(); });
    auto& lookRect = *look.object().Get<RectTransform>();
    PlacedPicture(lookRect, "Handbook/Look", {-76, 4}, 60);
    PlacedLabel(lookRect, "", {26, 4}, {150, 60}, OnColour(34, {150, 60}))
        .SetText(GameLocalization::Get("txt_illustrated_handbook_look"));
    card.LookButton = &look.object();
    look.object().SetActive(false);
}

void BuildCard(engine::Object& root)
{
    auto& rect = root.Add<RectTransform>();
    rect.SetSize(CardSize);
    auto& card = root.Add<GameIllustratedHandbookItem>();
    // The face turns over when the card is unlocked, with all it shows.
    auto& face = kit::Stretched(rect, "Face");
    card.bgImage = &Sprite(face, "Handbook/CardBack0", true);
    // The backs and drawing icons are whole lists to pick from by index; the sprite set above is
    // only the first look.
    card.bgSprite = CardBacks();
    card.DrawingSprites = DrawingIcons();
    card.carLockSprite = Library<ui::Sprite>::Get("Handbook/CarUnknown");
    card.lockCarNameColor = palette::Ink;
    card.knownPictureColor = ui::Hex("#8E9BB0");

    // Two lines for a long name with its level.
    auto& name = PlacedLabel(face, "", {0, 148}, {276, 72}, {.size = 30, .color = palette::Ink, .black = true});
    name.SetWrap(true);
    name.SetLineSpacing(0.85f);
    card.carName = &name;
    StarRow(face, "starContent", {0, 100}, 24, false);
    // Found by the name given to StarRow just before, so the two strings must stay the same. The
    // card wants the object that holds the stars, while the popup below keeps what StarRow
    // returns.
    card.starContent = face.object().Find("starContent");

    // Built before the car's picture so that its glow lies behind the car and not over it.
    auto& top = PlacedBox(face, "TopMark", {0, 14}, {CardSize.x, 200});
    PlacedPicture(top, "Kit/Glow", {0, 0}, 260).SetColor(ui::Hex("#FFE27A"));
    PlacedPicture(top, "Handbook/Crown", {106, 78}, 60);
    card.TopMark = &top.object();
    auto& picture = PlacedPicture(face, "Handbook/CarUnknown", {0, 12}, 236);
    picture.object().SetName("carImage");
    card.carImage = &picture;

    auto& newMark = PlacedBox(face, "LockNewImage", {-86, 66}, {108, 48});
    Sprite(newMark, "Handbook/New", false);
    PlacedLabel(newMark, "", {-4, 2}, {96, 40}, OnColour(30, {96, 40}))
        .SetText(GameLocalization::Get("txt_illustrated_handbook_new"));
    card.LockNewImage = &newMark.object();
    // The two marks mirror each other at -112 and 112, so both can show at once without touching.
    card.Voluntarily = &PlacedPicture(face, "Handbook/Stop", {-112, -36}, 50).object();
    card.Challenge = &PlacedPicture(face, "Rental/Flag", {112, -36}, 50).object();

    DrawingsPanel(card, face);

    auto& unknown = PlacedBox(face, "UnlockContent", {0, -126}, {CardSize.x, 130});
    // The reason a car is still unknown may be long, so it wraps within 260 by 118.
    auto& why = PlacedLabel(unknown, "", {0, 0}, {260, 118}, {.size = 30, .color = palette::SoftInk, .black = true});
    why.SetWrap(true);
    card.lockCarText = &why;
    card.UnlockContent = &unknown.object();

    auto& show = PlacedBox(face, "ShowContent", {0, -130}, {260, 84});
    Sprite(show, "Kit/Toast", true);
    card.ShowText = &PlacedLabel(show, "", {0, 2}, {240, 64}, OnColour(32, {240, 64}));
    card.ShowContent = &show.object();
    // An empty box of 10 by 10 that draws nothing: it only gives the component an object to hold.
    card.AwardContent = &PlacedBox(face, "AwardContent", {0, 0}, {10, 10}).object();
    // What remains is the back, the name, the stars and the picture. A new part that depends on
    // the car's state belongs in this list, or it will show on cards before they are filled. The
    // look button and the red dot are already hidden where they are made.
    for (const auto& part : {card.UnlockContent, card.ShowContent, card.AwardContent, card.LockNewImage,
                             card.Voluntarily, card.Challenge, card.TopMark, card.LockContent})
        part->SetActive(false);
}

void BuildRow(engine::Object& root)
{
    auto& rect = root.Add<RectTransform>();
    rect.SetSize({780, 56});
    Sprite(rect, "Kit/Row", true);
    // The popup fills the row through this label, the only child the row has.
    PlacedLabel(rect, "", {0, 0}, {740, 50}, {.size = 32, .color = palette::Ink, .black = true});
}

// The car on its star's back, in a halo, with its stars.
void Stage(GameIllustratedHandbookLvUpPopup& popup, RectTransform& body)
{
    auto& stage = kit::Box(body, "CarStage", {780, 360});
    // This back and the car picture below are starting looks; the popup holds both images so that
    // it can replace them with those of the chosen car.
    popup.CarBgImage = &Sprite(stage, "Handbook/CardBack1", true);
    popup.bgSprite = CardBacks();
    PlacedPicture(stage, "Kit/Glow", {0, 30}, 360);
    popup.CarImage = &PlacedPicture(stage, "_Car/_Image/ico_10101", {0, 34}, 330);
    popup.CarStars = StarRow(stage, "CarStars", {0, -140}, 40, false);
    popup.shengJiEffect = &LevelBurst(stage, {0, 30}, 80);
}

// What the car earns: its base, and what its levels have added, in green.
void Earnings(GameIllustratedHandbookLvUpPopup& popup, RectTransform& body)
{
    auto& card = kit::Card(body, {780, 100});
    card.object().SetName("Earnings");
    PlacedPicture(card, "Icons/Cash", {-330, 0}, 64);
    PlacedLabel(card, "", {-160, 0}, {250, 56}, {.size = 34, .color = palette::SoftInk, .black = true}, false)
        .SetText(GameLocalization::Get("txt_illustrated_handbook_earnings"));
    // The base earnings span -30 to 190 and the added ones 190 to 350, so the two boxes meet
    // without overlapping.
    popup.CarProfitText =
        &PlacedLabel(card, "0", {80, 0}, {220, 60}, {.size = 44, .color = palette::Ink, .black = true});
    popup.CarProfitAddText =
        &PlacedLabel(card, "+0", {270, 0}, {160, 60}, {.size = 40, .color = palette::Confirm, .black = true});
}

void Rows(GameIllustratedHandbookLvUpPopup& popup, RectTransform& body)
{
    // Starts with no height and grows through the fitter as rows are added. Five rows of 56 with
    // four gaps of half a step make 280 plus two steps.
    auto& rows = kit::Box(body, "itmeContent", {780, 0});
    auto& layout = rows.object().Add<ui::VerticalLayout>();
    layout.spacing = kit::Step / 2;
    // The layout only places the rows; they keep the 780 by 56 their own template gives them.
    layout.controlWidth = layout.controlHeight = false;
    layout.childAlignment = ui::Alignment::UpperCenter;
    rows.object().Add<ui::ContentSizeFitter>().verticalFit = ui::FitMode::PreferredSize;
    popup.itmeContent = &rows.object();
    // A template path and not an object, so it must be registered before the popup makes its first
    // row.
    popup.dataItem = RowTemplate;
    popup.ItemColor[0] = palette::Ink;
    popup.ItemColor[1] = palette::Disabled;
}

// The button row: the level-up, or at the top the ace-skin switch, with the challenge beside them when the car has
// one; what is hidden closes up.
void Actions(GameIllustratedHandbookLvUpPopup& popup, RectTransform& body)
{
    auto& row = kit::Row(body, {780, 132}, 2 * kit::Step);
    row.object().SetName("Actions");
    auto price = kit::PriceButton(row, "LvUpButton", "icon_drawing_1", "0/0",
                                  {.size = {420, 132}, .popup = &popup, .verb = "txt_illustrated_handbook_levelup"});
    popup.LvUpButton = &price.button->object();
    popup.lvUpButtonText = price.price;
    popup.LvUpButtonIcon = price.icon;
    // Index 0 is the normal price and index 1 the one shown when something is short.
    popup.PriceColors[0] = palette::White;
    popup.PriceColors[1] = palette::Shortage;

    // The skin card needs 440 and the level-up 420, together 860 in a row of 780, so they must
    // take turns. Either one fits beside the 300 of the challenge, with 60 left next to the
    // level-up and 40 next to the skin card.
    auto& skin = kit::Card(row, {440, 120});
    skin.object().SetName("SkinSwitchContent");
    PlacedPicture(skin, "Handbook/Crown", {-170, 4}, 64);
    PlacedLabel(skin, "", {-34, 0}, {200, 60}, {.size = 36, .color = palette::Ink, .black = true})
        .SetText(GameLocalization::Get("txt_illustrated_handbook_skin"));
    auto& toggle = PlacedBox(skin, "SkinSwitchToggle", {140, 0}, {144, 88});
    auto& back = Sprite(toggle, "Popups/SwitchOff", false);
    back.raycastTarget = true;
    auto& toggleButton = toggle.object().Add<VukCommButtonView>();
    toggleButton.buttonName = "SkinSwitchToggle";
    // The switch is put together by hand and not by the kit's button helper, so its tap is passed
    // on here. The popup receives the name as a string, which must match what it checks for.
    toggleButton.OnClickAc.Add(&popup, [p = &popup] { p->ClickChildBtn("SkinSwitchToggle"); });
    // Covers the whole switch, so showing or hiding this one object turns it on or off to the eye
    // while the "off" picture beneath never changes.
    auto& on = kit::Stretched(toggle, "On");
    Sprite(on, "Popups/SwitchOn", false);
    popup.SkinSwitchToggle = &toggle.object();
    popup.SkinSwitchOn = &on.object();
    popup.SkinSwitchContent = &skin.object();
    skin.object().SetActive(false);

    auto& challenge = kit::Button(row, "GoChallengeButton", "txt_illustrated_handbook_challenge",
                                  {.tone = kit::Tone::Yellow, .size = {300, 112}, .popup = &popup});
    popup.GoChallengeButton = &challenge.object();
    auto& look = kit::Button(row, "LookButton", "txt_illustrated_handbook_look",
                             {.tone = kit::Tone::Blue, .size = {300, 112}, .popup = &popup});
    popup.LookButton = &look.object();
    // With the skin card hidden above, the level-up is the only button on at first.
    challenge.object().SetActive(false);
    look.object().SetActive(false);
}

void BuildLvUpPopup(engine::Object& root)
{
    auto [popup, body] = kit::Sheet<GameIllustratedHandbookLvUpPopup>(
        root, {.title = "txt_illustrated_handbook_lvup_title", .width = 860, .height = 1300, .fit = true});
    // The car's name takes over the sheet's title label, which exists only once the sheet is
    // built. If it is not found, CarNameText is left unassigned.
    if (engine::Object* title = root.FindDeep("Title"))
        popup.CarNameText = title->Get<ui::Text>();
    Stage(popup, body);
    Earnings(popup, body);
    Rows(popup, body);
    Actions(popup, body);
    kit::Box(body, "Foot", {780, kit::Step});
}

// The main role on the map's display: the portrait in its frame, its level on a tag and its stars beneath. A tap
// opens the handbook.
void BuildRoleButton(engine::Object& root)
{
    auto& rect = root.Add<RectTransform>();
    rect.SetSize({264, 196});
    auto& back = PlacedBox(rect, "Back", {0, 0}, {264, 196});
    // The card's back is what catches the tap, while the button component sits on its parent, the
    // root.
    Sprite(back, "Hud/HudCard", true).raycastTarget = true;
    PlacedPicture(rect, "_RoleIcons/icon_role_main", {-56, 20}, 136);
    auto& tag = PlacedBox(rect, "LevelTag", {72, 20}, {116, 58});
    Sprite(tag, "Hud/TipBack", true);
    auto& show = root.Add<GameRoleStarShow>();
    show.RoleLevelText = &PlacedLabel(tag, "Lv:0", {0, 2}, {104, 48}, OnColour(32, {104, 48}));
    show.stars = StarRow(rect, "Stars", {0, -72}, 30, true);
    auto& button = root.Add<GameSpecialBtnView>();
    button.buttonName = "SpBtn_Handbook";
    button.SpBtnId = VukFramework::SpecialBtnId::Handbook;
    // The button knows the handbook popup only by its template path, so nothing of that popup is
    // built here.
    button.PopupName = GameIllustratedHandbookPopup::TemplatePath;
    auto& dot = kit::RedDot(rect);
    // Hidden until something is there to be seen; the button switches it through RedPoint.
    dot.object().SetActive(false);
    button.RedPoint = &dot.object();
}

} // namespace

// Binds each path to its builder. The card and the level-up popup take their paths from the game's
// classes, so a change there carries over, while the row and the map button use the constants
// above.
void Register()
{
    RegisterPopup();
    engine::Resources::RegisterTemplate(GameIllustratedHandbookItem::TemplatePath, BuildCard);
    engine::Resources::RegisterTemplate(RowTemplate, BuildRow);
    engine::Resources::RegisterTemplate(GameIllustratedHandbookLvUpPopup::TemplatePath, BuildLvUpPopup);
    engine::Resources::RegisterTemplate(RoleButton, BuildRoleButton);
}

} // namespace content::handbook
