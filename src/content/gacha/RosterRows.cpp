// The roster's pieces: a group's header with its title and hired count over a grid three rows wide, and an
// employee's card on the frame of its rarity.

#include "content/gacha/RosterContent.h"
#include "content/gacha/RosterLooks.h"
#include "content/handbook/HandbookLooks.h"
#include "content/kit/Kit.h"
#include "content/kit/Palette.h"
#include "content/popups/PopupNames.h"
#include "content/popups/PopupParts.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayout.h"
#include "framework/button/VukCommButtonView.h"
#include "framework/localization/GameLocalization.h"
#include "progression/gacha/GameGachaRoleClassifyItem.h"
#include "progression/gacha/GameGachaRoleItem.h"
#include "progression/gacha/GameGachaRoster.h"

namespace content::gacha {

// Builds the roster's three templates, the group header, the empty grid and the employee's row,
// and registers them along with the portraits, the level-up popup and the gallery sheet from one
// entry point. The builders only assemble objects and store pointers to them in the game's
// components, which later choose what shows. The functions declared first are defined in the
// roster's other source files and are absent from the shared headers, so their signatures must be
// kept equal by hand.
void RegisterLevelPopup();
void RegisterPortraits();
void RegisterRosterSheet();

namespace {

using namespace content::popups::names;
using content::handbook::OnColour;

void BuildGroup(engine::Object& root)
{
    auto& rect = root.Add<RectTransform>();
    rect.SetSize({RosterWidth, 72});
    auto& group = root.Add<GameGachaRoleClassifyItem>();
    auto& band = PlacedBox(rect, "Band", {0, 0}, {RosterWidth, 64});
    content::popups::SlicedBack(band, "Kit/Header").SetColor(palette::Header);
    // The title gives up 300 of the band's 800, which keeps a long one clear of the count at the
    // right.
    group.ClassifyText =
        &PlacedLabel(band, "", {24, 2}, {RosterWidth - 300, 56}, OnColour(36, {RosterWidth - 300, 56}), true);
    // Measured from the band's centre: 800 / 2 - 96 = 304, so the 150 wide plate runs from 229 to
    // 379 and ends 21 short of the band's edge.
    auto& count = PlacedBox(band, "Count", {RosterWidth / 2 - 96, 0}, {150, 48});
    content::popups::SlicedBack(count, "Hud/TipBack");
    group.ClassifySize = &PlacedLabel(count, "0/0", {0, 2}, {140, 44}, OnColour(32, {140, 44}));
}

void BuildGrid(engine::Object& root)
{
    auto& rect = root.Add<RectTransform>();
    // One cell high to begin with; the fitter added below then sets the height from the rows the
    // grid really has. The width stays fixed.
    rect.SetSize({RosterWidth, CellSize.y});
    auto& grid = root.Add<ui::GridLayout>();
    grid.cellSize = CellSize;
    // Three cells of 248 take 744 of the 800, which leaves 56 for the two gaps between them.
    grid.spacing = {kit::Step * 1.5f, kit::Step * 1.5f};
    grid.constraint = ui::GridConstraint::FixedColumns;
    grid.constraintCount = Columns;
    grid.childAlignment = ui::Alignment::UpperCenter;
    root.Add<ui::ContentSizeFitter>().verticalFit = ui::FitMode::PreferredSize;
}

void BuildRow(engine::Object& root)
{
    auto& rect = root.Add<RectTransform>();
    rect.SetSize(CellSize);
    auto& row = root.Add<GameGachaRoleItem>();
    // The two lists count differently. Frames start with the one for not hired, so a legend is
    // frame 3; colours start with rare, so a legend is colour 2.
    row.roleBgSprite = RarityFrames();
    row.roleTypeTextColor = {RarityColour(1), RarityColour(2), RarityColour(3)};
    row.lockMate = engine::Renderer::GreyUiMaterial();
    auto& back = content::handbook::Sprite(rect, "Roster/FrameRare", true);
    back.object().SetName("roleBackground");
    row.roleBackground = &back;

    // A hired employee: the rarity tag, the portrait, the stars and the cards.
    auto& owned = kit::Stretched(rect, "LockContent");
    // Mind the names: LockContent holds what a hired employee shows, and UnlockContent what one
    // not yet hired shows.
    row.LockContent = &owned.object();
    auto& tag = PlacedBox(owned, "RarityTag", {0, 146}, {150, 44});
    content::popups::SlicedBack(tag, "Kit/Card");
    row.roleName =
        &PlacedLabel(tag, "", {0, 2}, {144, 40},
                     {.size = 30, .color = palette::White, .black = true, .box = {144, 40}, .outline = true});
    PlacedPicture(owned, "Kit/Glow", {0, 34}, 220).SetColor({1, 1, 1, 0.7f});
    row.roleImage = &PlacedPicture(owned, "Kit/Glow", {0, 34}, PortraitSize);
    row.roleImage->object().SetName("roleImage");
    row.stars = content::handbook::StarRow(owned, "stars", {0, -62}, 30, true);
    auto& bar = PlacedBox(owned, "FillParent", {0, -110}, {212, 44});
    row.Fill = &kit::FillBar(bar, "Bar", {212, 44}, 5);
    // Placed on the card itself and not in the hired part, so the count stays visible whichever
    // part is switched on.
    row.roleSize = &PlacedLabel(rect, "0/0", {0, -108}, {200, 40}, OnColour(30, {200, 40}));
    auto& button = kit::Button(owned, "leverUpButton", "txt_gacha_role_levelup", {.size = {212, 72}});
    button.object().Get<RectTransform>()->SetAnchoredPosition({0, -152});
    // A tap goes straight to the row's own method, with the row passed as the owner of the
    // handler.
    button.OnClickAc.Add(&row, [r = &row] { r->RoleLvUp(); });
    row.leverUpButton = &button.object();
    // A child of the button, so it can show only while the button does.
    auto& dot = kit::RedDot(*button.object().Get<RectTransform>());
    row.RedTipImage = &dot.object();
    // Centred where the level-up button is, so only one of the two should be on at a time.
    auto& top = PlacedBox(owned, "LvMaxTip", {0, -152}, {180, 60});
    content::popups::SlicedBack(top, "Kit/Toast").SetColor(palette::Video);
    PlacedLabel(top, "", {0, 2}, {170, 52}, OnColour(32, {170, 52}))
        .SetText(VukFramework::GameLocalization::Get("txt_gacha_role_max"));
    row.LvMaxTip = &top.object();

    // One not yet hired: the portrait in grey behind a lock.
    auto& unowned = kit::Stretched(rect, "UnlockContent");
    row.UnlockContent = &unowned.object();
    // Same place and size as the hired portrait, so the figure does not jump when the employee is
    // hired.
    row.UnlockRoleImage = &PlacedPicture(unowned, "Kit/Glow", {0, 34}, PortraitSize);
    row.UnlockRoleImage->SetGrey(true);
    PlacedPicture(unowned, "Handbook/Lock", {74, -40}, 64);
    PlacedLabel(unowned, "", {0, -120}, {220, 80},
                {.size = 30, .color = palette::White, .black = true, .box = {220, 80}, .outline = true})
        .SetText(VukFramework::GameLocalization::Get("txt_gacha_role_locked"));
    // Until the row's component switches parts on, only the frame and the count show. The button,
    // its dot and the top-level plate have switches of their own, so turning on the hired part
    // alone brings none of them back.
    for (auto* part : {&owned.object(), &unowned.object(), &top.object(), &dot.object(), &button.object()})
        part->SetActive(false);
}

} // namespace

void RegisterRoster()
{
    RegisterPortraits();
    RegisterLevelPopup();
    RegisterRosterSheet();
    // The leading colons matter: inside content::gacha a plain gacha:: would name this namespace
    // and not the game's.
    engine::Resources::RegisterTemplate(::gacha::RosterGroupPath, BuildGroup);
    engine::Resources::RegisterTemplate(::gacha::RosterGridPath, BuildGrid);
    engine::Resources::RegisterTemplate(GameGachaRoleItem::TemplatePath, BuildRow);
}

} // namespace content::gacha
