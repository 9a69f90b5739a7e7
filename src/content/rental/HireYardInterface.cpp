// The hire yard's interface: the way back, the arrows that pan star by star, the rent waiting with its collect and
// triple-by-video buttons, the employee who shortens cooling, the all-ready button under its cooldown, each star's
// sign with its counts and bonus, the booths' panels and the effect that greets a car the yard was opened for.

#include "acquisition/rental/CarRentalBoothUI.h"
#include "acquisition/rental/GameCarRentalSceneManager.h"
#include "content/kit/Kit.h"
#include "content/kit/Palette.h"
#include "content/popups/PopupParts.h"
#include "content/rental/HireYard.h"
#include "data/rental/CarRentalData.h"
#include "engine/core/Curve.h"
#include "engine/core/Format.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Color.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "framework/ads/VukAdsBtnRv.h"
#include "framework/button/VukCommButtonView.h"

#include <algorithm>
#include <cmath>

namespace content::rental {

using namespace engine;
using ui::Image;
using ui::RectTransform;
using ui::Text;
using VukFramework::VukAdsBtnRv;
using VukFramework::VukCommButtonView;
namespace palette = kit::palette;
using popups::AnchoredBox;

namespace {

// Below the popups, above the world; the heads-up display's top bar stays above it.
constexpr int InterfaceOrder = 20;
// The booths' panels and the stars' signs are drawn about as large as the screen's own interface.
constexpr float PanelScale = 0.02f;
// As wide as leaves a gap between neighbours once grown for their texts, so that a row's panels overlap nothing of
// each other and draw in a call for their pictures and one for their texts.
const glm::vec2 PanelSize{240, 132};

const glm::vec4 StarColours[] = {ui::Hex("#5FB7DA"), ui::Hex("#4CC24A"), ui::Hex("#2F8FE8"), ui::Hex("#B569F0"),
                                 ui::Hex("#F28C28"), ui::Hex("#F0524F"), ui::Hex("#FFB627")};

Image& Sprite(RectTransform& r, std::string_view path, bool sliced = false)
{
    auto& image = r.object().Add<Image>();
    image.SetSprite(Library<ui::Sprite>::Get(path));
    if (sliced)
        image.SetType(ui::ImageType::Sliced);
    return image;
}

kit::LabelStyle Bold(float size, glm::vec4 colour = palette::White, glm::vec2 box = {0, 60})
{
    return {.size = size, .color = colour, .black = true, .box = box, .outline = colour == palette::White};
}

VukCommButtonView& NamedButton(RectTransform& r, const char* name)
{
    auto& button = r.object().Add<VukCommButtonView>();
    button.buttonName = name;
    return button;
}

// The arrows stand beside the star's sign on the grass, clear of the booths' panels at every star.
void Arrows(RectTransform& c, GameCarRentalSceneManager::SceneUI& ui)
{
    constexpr float height = 525;
    auto& left = AnchoredBox(c, "CameraLeft", {0, 0.5f}, {84, height}, {128, 128});
    Sprite(left, "HireYard/ArrowLeft");
    NamedButton(left, "CameraLeft");
    ui.leftButton = &left.object();
    auto& right = AnchoredBox(c, "CameraRight", {1, 0.5f}, {-84, height}, {128, 128});
    Sprite(right, "HireYard/ArrowRight");
    NamedButton(right, "CameraRight");
    ui.rightButton = &right.object();
}

kit::ButtonOptions CollectButton()
{
    return {.size = {296, 150}};
}

// The rent waiting: collect it, or three times as much after a video. Each amount's parent is its button, which
// the scene hides while there is nothing to collect.
void Collect(RectTransform& panel, GameCarRentalSceneManager::SceneUI& ui)
{
    auto& collect = kit::Button(panel, "GetMoney", "txt_hire_yard_collect", CollectButton());
    auto& collectRect = *collect.object().Get<RectTransform>();
    collectRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    collectRect.SetAnchoredPosition({-154, 0});
    if (auto* label = collect.object().GetInChildren<Text>())
        label->object().Get<RectTransform>()->SetAnchoredPosition({0, 28});
    auto& amount = kit::Literal(collectRect, "0", Bold(40, palette::White, {200, 56}));
    amount.rect().SetAnchoredPosition({26, -28});
    kit::IconBefore(amount, "Icons/Cash", 52, 8);
    ui.GetValueText = &amount;

    auto& rv = kit::RewardedButton(panel, "RvGetMoneyBtn", "txt_hire_yard_triple", CollectButton());
    auto& rvRect = *rv.object().Get<RectTransform>();
    rvRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rvRect.SetAnchoredPosition({154, 0});
    for (Text* label : rv.object().GetAllInChildren<Text>())
        if (label->object().Name() != "Count")
            label->object().Get<RectTransform>()->SetAnchoredPosition({30, 28});
    auto& tripled = kit::Literal(rvRect, "0", Bold(40, palette::White, {160, 56}));
    tripled.rect().SetAnchoredPosition({62, -28});
    kit::IconBefore(tripled, "Icons/Cash", 52, 8);
    ui.RvGetValueText = &tripled;
    ui.RvButton = &rv;
}

// The employee whose level shortens cooling: grey until hired, with the level over the portrait once working.
void Employee(RectTransform& panel, GameCarRentalSceneManager::SceneUI& ui)
{
    auto& card = AnchoredBox(panel, "RoleIconBtn", {0, 0.5f}, {84, 16}, {168, 168});
    Sprite(card, "Hud/HudCard", true);
    NamedButton(card, "RoleIconBtn");
    auto& portrait = AnchoredBox(card, "RoleImage", {0.5f, 0.5f}, {0, 6}, {140, 140});
    const std::string picture = Format("_RoleIcons/icon_role_{0}", GameCarRentalSceneManager::CoolingEmployee);
    ui.RoleImage = &Sprite(portrait, picture);
    ui.RoleImage->raycastTarget = false;
    auto& level = AnchoredBox(card, "RoleLvObj", {1, 1}, {-20, -6}, {120, 52});
    Sprite(level, "Kit/Toast", true).raycastTarget = false;
    ui.RoleLvText = &kit::Literal(level, "Lv:1", Bold(32, palette::White, {112, 46}));
    ui.RoleLvObj = &level.object();
    auto& name = kit::Label(card, "txt_hire_yard_mechanic", Bold(30, palette::Ink, {220, 40}));
    name.rect().SetAnchors({0.5f, 0}, {0.5f, 0});
    name.rect().SetAnchoredPosition({0, -28});
}

// The all-ready offer: every rental restarted by a video, then a cooldown over it that drains as a clock hand.
void Ready(RectTransform& panel, GameCarRentalSceneManager::SceneUI& ui)
{
    auto& card = AnchoredBox(panel, "RvAccelerateBtn", {1, 0.5f}, {-84, 16}, {168, 168});
    Sprite(card, "Hud/HudCard", true);
    NamedButton(card, "RvAccelerateBtn");
    auto& icon = AnchoredBox(card, "ItemImage", {0.5f, 0.5f}, {0, 8}, {124, 124});
    Sprite(icon, "HireYard/Ready").raycastTarget = false;
    ui.ButtonItemImage = &icon.object();
    auto& play = AnchoredBox(card, "Play", {0.5f, 0.5f}, {54, 54}, {52, 52});
    Sprite(play, "Kit/Play").raycastTarget = false;
    auto& mask = AnchoredBox(card, "Mask", {0.5f, 0.5f}, {0, 0}, {168, 168});
    auto& maskImage = Sprite(mask, "Hud/HudCard", true);
    maskImage.SetColor({0.14f, 0.2f, 0.29f, 0.6f});
    maskImage.SetType(ui::ImageType::Filled);
    maskImage.SetFillMethod(ui::FillMethod::Radial360);
    maskImage.raycastTarget = false;
    ui.ButtonMack = &maskImage;
    auto& cd = kit::Literal(card, "10:00", Bold(44, palette::White, {180, 56}));
    cd.object().SetName("CdText");
    ui.ButtonCdText = &cd;
    auto& tip = kit::Label(card, "txt_hire_yard_all_ready", Bold(30, palette::Ink, {220, 40}));
    tip.rect().SetAnchors({0.5f, 0}, {0.5f, 0});
    tip.rect().SetAnchoredPosition({0, -28});
    ui.ButtonTipText = &tip.object();
}

// A star's sign over the back of its block: its stars, how many of its cars are out and in service, and the
// triple rent that owning every one of them brings.
void StarBoard(Object& root, const yard::Block& block, GameCarRentalSceneManager::SceneUI& ui)
{
    const int star = block.star;
    Object& face = Object::Create("StarBoard_" + std::to_string(star), &root);
    face.transform().SetPosition({block.x, yard::SignMiddle, block.signZ - 0.45f});
    auto& c = kit::WorldCanvas(face, {560, 130}, PanelScale);
    auto& stars = AnchoredBox(c, "Stars", {0.5f, 1}, {0, -26}, {560, 48});
    kit::Stars(stars, star, star, 44);
    auto& renting = popups::PlacedLabel(c, "", {-135, -6}, {260, 40}, Bold(32, palette::Ink, {260, 40}));
    auto& cooling = popups::PlacedLabel(c, "", {135, -6}, {260, 40}, Bold(32, palette::Ink, {260, 40}));
    auto& buff = kit::Label(c, "txt_hire_yard_star_bonus", Bold(30, palette::Ink, {520, 40}));
    buff.rect().SetAnchoredPosition({0, -44});
    ui.RentalSizeText.emplace_back(&renting);
    ui.RestSizeText.emplace_back(&cooling);
    ui.BuffText.emplace_back(&buff);
}

void BuildBoothPanel(Object& root)
{
    auto& panel = root.Add<CarRentalBoothUI>();
    auto& c = kit::WorldCanvas(root, PanelSize, PanelScale);
    auto& back = kit::Stretched(c, "openPopup");
    panel.boothImage = &Sprite(back, BoothSpritePath(1), true);
    auto& button = back.object().Add<VukCommButtonView>();
    button.buttonName = "openPopup";
    button.handleNameSignal = false;
    button.OnClickAc.Add(&panel, [p = &panel] { p->ClickEvent("openPopup"); });
    for (int star = 1; star <= 7; ++star)
        panel.boothSprite.push_back(Library<ui::Sprite>::Get(BoothSpritePath(star)));

    // The first line: the phase and the time left, or how the car is won.
    auto& rental = AnchoredBox(c, "RentalContent", {0.5f, 0.5f}, {0, 20}, {226, 48});
    auto& bar =
        AnchoredBox(rental, "Bar", {0, 0.5f}, {0, 0}, {CarRentalBoothUI::FillStart + CarRentalBoothUI::FillSpan, 26});
    bar.SetPivot({0, 0.5f});
    Sprite(bar, "Kit/BarBack", true).raycastTarget = false;
    auto& fill = AnchoredBox(bar, "Fill", {0, 0.5f}, {0, 0}, {CarRentalBoothUI::FillStart, 26});
    fill.SetPivot({0, 0.5f});
    panel.fillImage = &Sprite(fill, "Kit/BarFill", true);
    panel.fillImage->raycastTarget = false;
    auto& time = AnchoredBox(rental, "Time", {1, 0.5f}, {-48, 0}, {96, 40});
    panel.moneyText = &kit::Literal(time, "", Bold(30, palette::Ink, {96, 40}));
    panel.rentalContent = &rental.object();

    auto& cooling = AnchoredBox(c, "CoolingContent", {0.5f, 0.5f}, {0, 20}, {232, 48});
    popups::PlacedPicture(cooling, "HireYard/Wrench", {-96, 0}, 38);
    panel.coolingText = &popups::PlacedLabel(cooling, "", {16, 0}, {184, 40}, Bold(30, palette::Ink, {184, 40}));
    panel.coolingText->SetWrap(false);
    panel.coolingContent = &cooling.object();

    auto& unlock = AnchoredBox(c, "UnlockTipContent", {0.5f, 0.5f}, {26, 0}, {176, 124});
    panel.tipText = &popups::PlacedLabel(unlock, "", {0, 0}, {176, 124}, Bold(30, palette::Ink, {176, 124}));
    panel.unlockTipContent = &unlock.object();
    auto& lock = AnchoredBox(c, "CarLockImage", {0, 0.5f}, {34, 0}, {52, 52});
    panel.carLockImage = &Sprite(lock, "HireYard/Lock");
    panel.carLockImage->raycastTarget = false;

    // The second line: the rent of one rental.
    auto& earnings = AnchoredBox(c, "EarningsContent", {0.5f, 0.5f}, {0, -24}, {232, 44});
    panel.earningsText = &popups::PlacedLabel(earnings, "", {22, 0}, {196, 40}, Bold(30, palette::Ink, {196, 40}));
    panel.earningsText->SetWrap(false);
    kit::IconBefore(*panel.earningsText, "Icons/Cash", 38, 4);
    panel.earningsContent = &earnings.object();
}

// Sparks and stars rising round a car the yard was opened for.
void BuildUnlockEffect(Object& root)
{
    Object& burst = Object::Create("Burst", &root);
    auto& ps = burst.Add<ParticleSystem>();
    ps.playOnStart = false;
    ps.looping = false;
    ps.rate = 0;
    ps.duration = 1.4f;
    ps.bursts = {{0, 70, 70}, {0.3f, 40, 40}};
    ps.lifetime = {0.9f, 1.5f};
    ps.startSpeed = {5, 10};
    ps.startSize = {0.25f, 0.6f};
    ps.startColor = {ui::Hex("#FFB627"), ui::Hex("#FFF8EA")};
    ps.gravity = {0, -5, 0};
    ps.coneAngle = 40;
    ps.additive = true;
    ps.sizeOverLife = Curve::Linear(1, 0.2f);
}

} // namespace

glm::vec4 StarColour(int star)
{
    return StarColours[std::clamp(star, 1, 7) - 1];
}

std::string BoothSpritePath(int star)
{
    return Format("HireYard/Booth{0}", std::clamp(star, 1, 7));
}

namespace yard {

std::vector<Block> Blocks(const tsl::ordered_map<std::string, std::shared_ptr<CarRentalData>>& rentals)
{
    std::vector<Block> blocks;
    for (int star = 1; star <= 7; ++star) {
        Block block;
        block.star = star;
        for (const auto& [id, car] : rentals)
            if (car && car->CarStar == star && car->IsRental())
                block.stands.push_back({car, glm::vec3(0)});
        if (!block.stands.empty())
            blocks.push_back(std::move(block));
    }
    const float step = blocks.size() > 1 ? RowLength / float(blocks.size() - 1) : 0;
    for (size_t b = 0; b < blocks.size(); ++b) {
        Block& block = blocks[b];
        block.x = step * float(b);
        // A block of fewer rows than the longest stands back from the footway, so that each fills the same view.
        const int rows = (int(block.stands.size()) + Columns - 1) / Columns;
        const float front = LotFront + 2 + float(MostRows - rows) * RowPitch / 2;
        block.signZ = front + float(rows) * RowPitch + 0.6f;
        for (size_t i = 0; i < block.stands.size(); ++i) {
            const int row = int(i) / Columns, column = int(i) % Columns;
            // A short last row keeps to the middle.
            const int inRow = std::min(Columns, int(block.stands.size()) - row * Columns);
            const float x = block.x + (float(column) - float(inRow - 1) / 2) * ColumnPitch;
            block.stands[i].at = {x, 0, front + float(row) * RowPitch};
        }
    }
    return blocks;
}

} // namespace yard

Object& PanelRow(Object& canvas3D, glm::vec3 front)
{
    Object& row = Object::Create("BoothRow", &canvas3D);
    row.transform().SetPosition(front + glm::vec3(0, yard::PanelHeight, 0));
    // Facing the camera as each panel did on its own, at the world's scale; the panels keep their texts readable
    // each about its own middle, not the row's.
    kit::WorldCanvas(row, {1, 1}, 1);
    row.Get<ui::Canvas>()->readableText = 0;
    return row;
}

Object& PanelSlot(Object& row, glm::vec3 at)
{
    Object& slot = Object::Create("BoothSlot", &row);
    auto& rect = slot.Add<RectTransform>();
    rect.SetSize({0, 0});
    rect.SetAnchoredPosition({at.x - row.transform().Position().x, 0});
    return slot;
}

void BuildInterface(Object& root, GameCarRentalSceneManager& manager, const std::vector<yard::Block>& blocks)
{
    auto& ui = manager.sceneUI;
    Object& canvasObject = Object::Create("CarRentalSceneUI", &root);
    auto& canvas = canvasObject.Add<ui::Canvas>();
    canvas.sortingOrder = InterfaceOrder;
    auto& c = canvas.rect();

    auto& back = AnchoredBox(c, "ReturnScene", {0, 1}, {96, -120}, {132, 132});
    Sprite(back, "Hud/BackBtn");
    NamedButton(back, "ReturnScene");
    Arrows(c, ui);

    auto& panel = AnchoredBox(c, "BottomPanel", {0.5f, 0}, {0, 176}, {1056, 200});
    Collect(panel, ui);
    Employee(panel, ui);
    Ready(panel, ui);

    Object& boards = Object::Create("StarBoards", &root);
    for (const yard::Block& block : blocks)
        StarBoard(boards, block, ui);
}

void RegisterBoothPanel()
{
    Resources::RegisterTemplate(GameCarRentalSceneManager::BoothUiPath, BuildBoothPanel);
    Resources::RegisterTemplate(GameCarRentalSceneManager::UnlockEffectPath, BuildUnlockEffect);
}

} // namespace content::rental
