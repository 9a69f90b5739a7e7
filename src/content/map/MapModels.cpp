/*
 * Builds the map's run-time objects in code and registers each builder with Resources under a
 * template path, to be run when that path is instantiated. Two templates per plot come from the
 * map layout: a working model of named points, and a lock model that itself instantiates the
 * shared lock marker's template. The plot builders read their layout entry through a pointer kept
 * since registration, so the layout has to stay in place. The remaining templates are fixed
 * shapes, widgets or particle bursts that take nothing from the layout.
 */
#include "content/map/MapModels.h"

#include "content/kit/Kit.h"
#include "content/kit/Palette.h"
#include "content/kit/Piece.h"
#include "content/map/Assembly.h"
#include "content/map/MapLayout.h"
#include "content/map/MapScene.h"
#include "engine/core/Format.h"
#include "engine/render/Material.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Color.h"
#include "engine/ui/IProbeName.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/PointerHandlers.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "map/bubble/GameAreaBubbleUi.h"
#include "map/slots/GameParkingLock.h"

#include <glm/gtc/matrix_transform.hpp>

namespace content::map {

using namespace engine;

namespace {
// World canvases are laid out in canvas units and shrunk to the world by this.
} // namespace

// Each call creates a material of its own for the piece, and the object is returned rather than
// the component, so callers can move it or switch it on and off.
Object& Piece(Object& parent, const char* name, const MeshBuilder& shape, glm::vec3 at, std::optional<glm::vec4> colour)
{
    return kit::Piece(parent, name, shape, at, colour, Material::Create(nullptr, "MapPiece")).object();
}

namespace {

using ui::Hex;

void BuildAreaBubble(Object& root)
{
    auto& bubble = root.Add<GameAreaBubbleUi>();
    Object& face = Object::Create("Face", &root);
    auto& rect = kit::WorldCanvas(face, {360, 220});

    // The income panel: a cash note and the amount, on a green pill that asks to be tapped. The amount's parent is
    // the panel, which the bubble shows only while there is income.
    auto& panel = ui::RectTransform::Create("IncomePanel", rect);
    panel.SetSize({330, 104});
    panel.SetAnchoredPosition({0, 44});
    auto& pill = panel.object().Add<ui::Image>();
    pill.SetSprite(Library<ui::Sprite>::Get("Kit/ButtonGreen"));
    pill.SetType(ui::ImageType::Sliced);
    auto& tap = panel.object().Add<BubbleTap>();
    // The bare pointer relies on the bubble component and this panel belonging to the same
    // template root, so neither is meant to outlive the other.
    tap.onTap = [b = &bubble] { b->OnClick(); };
    // Scripts then find the tap under the root's name; without it ProbeName falls back to this
    // object's own, IncomePanel.
    tap.named = &root;
    auto& icon = kit::CurrencyIcon(panel, "Cash", 72);
    icon.object().Get<ui::RectTransform>()->SetAnchoredPosition({-112, 4});
    // Only the pill should take the press, so the icon drawn over it is left out of hit tests.
    icon.raycastTarget = false;
    auto& amount = kit::Literal(
        panel, "0", {.size = 52, .color = kit::palette::White, .black = true, .box = {200, 80}, .outline = true});
    amount.SetAlignment(TextAlign::Left);
    amount.object().Get<ui::RectTransform>()->SetAnchoredPosition({48, 4});
    bubble.PriceText = &amount;

    // Progress: a bar with the rewards taken so far, and a line under it.
    auto& fill = kit::FillBar(rect, "ExpRoot", {300, 60}, 6, "Bar");
    // FillBar hands back the inner fill, so its parent is the part to move, to hang the texts on
    // and to give the bubble as ExpRoot.
    auto& exp = *fill.rect().Parent();
    exp.SetAnchoredPosition({0, -48});
    bubble.ExpBar = &fill;
    bubble.ExpText =
        &kit::Literal(exp, "0/0", {.size = 36, .color = kit::palette::White, .black = true, .outline = true});
    bubble.LvText = &kit::Literal(exp, "", {.size = 30, .box = {300, 40}});
    bubble.LvText->object().Get<ui::RectTransform>()->SetAnchoredPosition({0, -50});
    bubble.ExpRoot = &exp.object();
    bubble.GameArea = nullptr;
}

// The lock marker: four corner frames, a centre plate, the arrow that says "you can open this", junk piles and
// the price panel.
void BuildParkingLock(Object& root)
{
    auto& lock = root.Add<GameParkingLock>();
    const glm::vec4 frame = Hex("#FFB627"), plate = Hex("#F6EBD5"), arrow = Hex("#4CC24A");
    for (int i = 0; i < 4; ++i) {
        Object& corner = Object::Create("Corner_" + std::to_string(i), &root);
        Piece(corner, "Bar", meshkit::BevelBox({0.9f, 0.12f, 0.18f}, 0.04f, 1), {0, 0.06f, 0}, frame);
        Piece(corner, "Bar", meshkit::BevelBox({0.18f, 0.12f, 0.9f}, 0.04f, 1), {0, 0.06f, 0}, frame);
        lock.Quadrangles.emplace_back(&corner);
    }
    lock.CenterChild =
        &Piece(root, "Centre", meshkit::RoundedCylinder(0.9f, 0.08f, 0.03f, 20, 1), {0, 0.05f, 0}, plate);
    Object& arrowObject = Object::Create("Arrow", &root);
    Piece(arrowObject, "Shaft", meshkit::BevelBox({0.35f, 0.9f, 0.35f}, 0.08f, 1), {0, 1.9f, 0}, arrow);
    // The profile runs from the axis out to 0.6 and back to the axis 0.7 lower, which makes a cone
    // pointing down. Its flat top at 1.45 meets the shaft's lower end, 1.9 - 0.45.
    Piece(arrowObject, "Head", meshkit::Lathe({{0, 0}, {0.6f, 0}, {0, -0.7f}}, 12), {0, 1.45f, 0}, arrow);
    lock.ArrowChild = &arrowObject;
    // What stands in a bay that is not open yet, each one piece: the bay closed off by two cones and a striped
    // bar, a pallet of worn tyres, and a pallet of boxed parts under a strap.
    const glm::vec4 cone = Hex("#F28C28"), white = Hex("#FAF6E9"), wood = Hex("#C99A62"), tyre = Hex("#3A3F4A"),
                    rim = Hex("#B7C1CF");
    Assembly closed;
    for (float x : {-0.75f, 0.75f}) {
        closed.Box({x, 0, 0}, {0.5f, 0.05f, 0.5f}, cone, {}, true);
        closed.Add(meshkit::Lathe({{0.22f, 0.05f}, {0.04f, 0.75f}, {0, 0.75f}}, 8), {x, 0, 0}, cone);
        closed.Add(meshkit::RoundedCylinder(0.13f, 0.1f, 0, 8, 1), {x, 0.42f, 0}, white);
    }
    // Centres fall at -0.6, -0.2, 0.2 and 0.6, so four boxes 0.4 wide join into one bar from -0.8
    // to 0.8 with alternating colours.
    for (int i = 0; i < 4; ++i)
        closed.Box({-0.6f + 0.4f * float(i), 0.6f, 0}, {0.4f, 0.1f, 0.06f}, i % 2 ? white : Hex("#F0524F"), {}, true);
    // The index in the name is the pile's place in lock.Garbages. The local names do not describe
    // the contents: this one holds the closed-off bay, crate the tyres and heap the boxed parts.
    Object& tyres = Object::Create("Garbage_0", &root);
    Piece(tyres, "Closed", closed.Shape(), {0, 0, 0}, std::nullopt);
    Assembly stack;
    stack.Box({0, 0, 0}, {1.3f, 0.14f, 1.3f}, wood);
    for (int i = 0; i < 3; ++i) {
        // Each tyre is 0.25 high and the step is 0.26, so they sit almost touching on the 0.14
        // pallet, with centres at 0.27, 0.53 and 0.79. The small x and z shifts keep the stack
        // from looking too straight.
        const glm::vec3 at{0.04f * float(i % 2), 0.27f + 0.26f * float(i), -0.03f * float(i)};
        stack.Add(meshkit::RoundedCylinder(0.5f, 0.25f, 0.08f, 14, 1), at, tyre);
        stack.Add(meshkit::RoundedCylinder(0.28f, 0.27f, 0.03f, 10, 1), at, rim);
    }
    Object& crate = Object::Create("Garbage_1", &root);
    Piece(crate, "Tyres", stack.Shape(), {0, 0, 0}, std::nullopt);
    Assembly parts;
    parts.Box({0, 0, 0}, {1.3f, 0.14f, 1.1f}, wood);
    parts.Box({-0.3f, 0.14f, 0}, {0.6f, 0.5f, 0.9f}, Hex("#D9A86A"));
    parts.Box({0.33f, 0.14f, 0.1f}, {0.55f, 0.4f, 0.7f}, Hex("#E8C48C"));
    parts.Box({-0.3f, 0.64f, 0}, {0.5f, 0.32f, 0.6f}, Hex("#E8C48C"));
    parts.Box({-0.3f, 0.14f, 0}, {0.62f, 0.84f, 0.1f}, Hex("#5E6E82"), {}, true); // the strap
    Object& heap = Object::Create("Garbage_2", &root);
    Piece(heap, "Parts", parts.Shape(), {0, 0, 0}, std::nullopt);
    // WireBays deals out GarbageIndex values 0 to 2, one for each entry of this three-pile list,
    // so change the two together.
    for (Object* g : {&tyres, &crate, &heap}) {
        g->SetActive(false);
        lock.Garbages.emplace_back(g);
    }
    // Price panel over the plot.
    Object& panel = Object::Create("Costs", &root);
    panel.transform().SetLocalPosition({0, 3.2f, 0});
    auto& rect = kit::WorldCanvas(panel, {420, 200});
    auto& card = rect.object().Add<ui::Image>();
    card.SetSprite(Library<ui::Sprite>::Get("Kit/Toast"));
    card.SetType(ui::ImageType::Sliced);
    card.raycastTarget = false;
    auto line = [&rect](const char* currency, float y) {
        auto& row = ui::RectTransform::Create(std::string(currency) + "Line", rect);
        row.SetSize({380, 60});
        row.SetAnchoredPosition({0, y});
        return &kit::Amount(row, currency, "0", 56);
    };
    lock.CashText = line("Cash", 56);
    lock.GemText = line("Gem", 0);
    lock.SteelText = line("Steel", -56);
    lock.UiRoot = &panel;
}

// A plot's working model: empty of looks (the town draws them), it holds the places people use.
void BuildPlotModel(Object& root, const AreaLayout& a)
{
    // Layout points are world positions, hence SetPosition and not SetLocalPosition: they land
    // where the layout says, wherever the root stands.
    for (size_t i = 0; i < a.rolePoints.size(); ++i) {
        Object& p = Object::Create("RolePoint_" + std::to_string(i), &root);
        p.transform().SetPosition(a.rolePoints[i]);
    }
    for (const NamedPoint& t : a.toolPoints) {
        Object& p = Object::Create(t.name, &root);
        p.transform().SetPosition(t.at);
    }
    if (a.kind == PlotKind::Storage || a.kind == PlotKind::License) {
        // The count board over the door: waiting cars and room.
        Object& board = Object::Create("CountBoard", &root);
        // The layout's 2D y is world z, so this is half a unit inside the plot's low z edge: with
        // min.y at -10 the board stands at z -9.5.
        board.transform().SetPosition({a.Centre().x, 3.6f, a.min.y + 0.5f});
        auto& rect = kit::WorldCanvas(board, {300, 110});
        auto& back = rect.object().Add<ui::Image>();
        back.SetSprite(Library<ui::Sprite>::Get("Kit/Toast"));
        back.SetType(ui::ImageType::Sliced);
        back.raycastTarget = false;
        kit::Literal(rect, "0/0", {.size = 64, .color = kit::palette::White, .black = true, .box = {280, 90}});
    }
}

void BuildLockModel(Object& root, const AreaLayout& a)
{
    Object* marker = Resources::Instantiate(GameParkingLock::TemplatePath, &root);
    if (!marker)
        return;
    marker->transform().SetPosition(a.Centre());
    if (auto* lock = marker->Get<GameParkingLock>()) {
        // Half the plot's size less a margin of 1, but at least 1: a plot 12 wide gives 5, and one
        // 3 wide gives 1 where the sum would be 0.5.
        lock->Width = std::max(1.0f, (a.max.x - a.min.x) / 2 - 1);
        lock->Length = std::max(1.0f, (a.max.y - a.min.y) / 2 - 1);
        lock->Scale = 1.6f;
    }
}

void Effect(Object& root, glm::vec4 a, glm::vec4 b, int count, float speed)
{
    auto& ps = root.Add<ParticleSystem>();
    ps.looping = false;
    ps.rate = 0;
    ps.duration = 1.2f;
    // With the steady rate at 0 these bursts are the only source. The second is half the first by
    // whole-number division: a count of 60 gives 60 at once and 30 more after 0.25 seconds.
    ps.bursts = {{0, count, count}, {0.25f, count / 2, count / 2}};
    ps.lifetime = {0.7f, 1.3f};
    ps.startSpeed = {speed * 0.6f, speed};
    ps.startSize = {0.25f, 0.55f};
    ps.startColor = {a, b};
    ps.gravity = {0, -6, 0};
    ps.coneAngle = 35;
    ps.additive = true;
}

bool IsRoom(PlotKind k)
{
    return k == PlotKind::Repair || k == PlotKind::Clean;
}

} // namespace

void RegisterMapModels()
{
    Resources::RegisterTemplate("_ChildItem/AreaBubble", BuildAreaBubble);
    Resources::RegisterTemplate(GameParkingLock::TemplatePath, BuildParkingLock);
    Resources::RegisterTemplate("_Prefab/AreaUnlock",
                                [](Object& o) { Effect(o, Hex("#FFB627"), Hex("#FFF8EA"), 60, 9); });
    Resources::RegisterTemplate("_Prefab/FireWorks_02",
                                [](Object& o) { Effect(o, Hex("#F0524F"), Hex("#2F8FE8"), 50, 14); });
    // A small burst over a plot for each upgrade step bought.
    Resources::RegisterTemplate("_Prefab/AreaLevelUp",
                                [](Object& o) { Effect(o, Hex("#4CC24A"), Hex("#FFB627"), 24, 7); });
    // Repair and clean rooms are numbered separately from 1 in layout order, so the second repair
    // room's model ends in _001_02. WireAreas counts the same rooms from 0 for AreaIndex, so the
    // suffix is AreaIndex plus 1 as long as every room's object is found there.
    int repair = 0, clean = 0;
    for (const AreaLayout& a : Layout().areas) {
        const std::string prefab = std::string("_Map/") + PlotPrefab + a.id;
        std::string model = prefab + "_001";
        if (IsRoom(a.kind))
            model += Format("_{0:D2}", (a.kind == PlotKind::Repair ? repair++ : clean++) + 1);
        // The lambdas run after this loop has ended, so they take a pointer to the layout's entry;
        // areas must not be resized or moved once the templates are registered.
        const AreaLayout* plot = &a;
        Resources::RegisterTemplate(model, [plot](Object& o) { BuildPlotModel(o, *plot); });
        Resources::RegisterTemplate(prefab + "_Lock", [plot](Object& o) { BuildLockModel(o, *plot); });
    }
}

} // namespace content::map
