/*
 * Builds the recycling plant's moving and pop-up props from bevelled boxes and cylinders, and ties
 * them to the plant's game component. The truck and the gem bubble are registered as builders
 * under template paths, while the pile, conveyor, forklift, dust and panel are built straight into
 * the plant's area. Wiring makes the routes first, then each prop, and stores pointers to them in
 * the plant, with the pile and the belt's holder also given to the forklift. The pile, forklift,
 * carried scrap and panel start inactive. Shape helpers work in local coordinates, but the wiring
 * places props in world coordinates.
 */
#include "content/map/PlantLooks.h"

#include "actors/path/GamePathNode.h"
#include "actors/plant/GameForkliftAction.h"
#include "actors/plant/GameTruckAction.h"
#include "content/kit/Kit.h"
#include "content/kit/Palette.h"
#include "content/map/MapLayout.h"
#include "content/map/MapModels.h"
#include "engine/render/MeshKit.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Color.h"
#include "engine/ui/IProbeName.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/PointerHandlers.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "map/areas/GameBdAreaOther.h"
#include "map/bubble/GameOtherAwardPopup.h"

namespace content::map {
namespace {

using namespace engine;
using ui::Hex;

const glm::vec4 Green = Hex("#4CB94A"), GreenDark = Hex("#2F8A3A"), Yellow = Hex("#FFC83D"), Ink = Hex("#3A4150"),
                Steel = Hex("#9AA8BA"), Tyre = Hex("#2E3038"), Glass = Hex("#7FC4E0"), Rust = Hex("#A5584A"),
                RustDark = Hex("#7E4A3A"), Cream = Hex("#F6EBD5");
// Faded paints of the scrap cars.
const glm::vec4 Faded[] = {Hex("#8FA7C4"), Hex("#C98B7A"), Hex("#B6B08A"), Hex("#9CB59A"), Hex("#B7A2C4")};

// Height of the conveyor's origin. The holder for the scrap sits at local height 0 under it, so
// the load rests at this height too.
constexpr float BeltHeight = 1.05f;
constexpr float BeltZ = -4;
// The plant panel floats over the back of the machine house, clear of the shredder, and the gem bubble over the belt.
constexpr glm::vec3 PanelAt{-88.2f, 6.6f, 2.2f};
constexpr glm::vec3 GemAt{-80, 5.5f, -3};

// `at` is the middle of the bottom face, so parts stack by adding heights: the forklift's body at
// 0.3 with height 0.8 ends at 1.1, where its seat starts. The bevel is capped at a third of the
// thinnest side, or a plate 0.06 thick would be swallowed by a 0.1 bevel.
Object& Box(Object& parent, const char* name, glm::vec3 at, glm::vec3 size, glm::vec4 c)
{
    return Piece(parent, name, meshkit::BevelBox(size, std::min({0.1f, size.x / 3, size.y / 3, size.z / 3}), 1),
                 at + glm::vec3(0, size.y / 2, 0), c);
}

// `at` is the wheel's centre, so a wheel touches the ground when its height equals `r`. The
// cylinder stands upright until the quarter turn lays its axle along x. The hub is a child and
// turns with it, and its extra 0.04 of width shows 0.02 on each side.
void Wheel(Object& parent, glm::vec3 at, float r, float w)
{
    Object& o = Piece(parent, "Wheel", meshkit::RoundedCylinder(r, w, r * 0.25f, 14, 1), at, Tyre);
    o.transform().SetLocalEuler({0, 0, 90});
    Piece(o, "Hub", meshkit::RoundedCylinder(r * 0.5f, w + 0.04f, 0.02f, 10, 1), {0, 0, 0}, Steel);
}

// A car pressed flat: a squashed body with its cabin folded onto it, in a faded paint streaked with rust.
void CrushedCar(Object& parent, glm::vec3 at, float yaw, int tint)
{
    Object& o = Object::Create("ScrapCar", &parent);
    o.transform().SetLocalPosition(at);
    o.transform().SetLocalEuler({0, yaw, 0});
    // Wraps over the five faded paints, so 5 gives the first again. `tint` must not be negative,
    // as the remainder would then index before the array.
    const glm::vec4 paint = Faded[tint % 5];
    Box(o, "Body", {0, 0, 0}, {1.7f, 0.55f, 3.6f}, paint);
    Box(o, "Cabin", {0.05f, 0.5f, -0.2f}, {1.45f, 0.3f, 1.7f}, glm::mix(paint, Ink, 0.25f));
    Box(o, "Glass", {0.05f, 0.62f, 0.55f}, {1.3f, 0.1f, 0.3f}, glm::mix(Glass, Ink, 0.3f));
    // The patches overshoot the body a little so that they show: this one reaches x 0.9 against
    // the body's 0.85, and height 0.58 against 0.55.
    Box(o, "Rust", {0.6f, 0.1f, 1.2f}, {0.6f, 0.48f, 0.9f}, Rust);
    Box(o, "Dent", {-0.55f, 0.2f, -1.3f}, {0.7f, 0.38f, 0.8f}, RustDark);
}

// The pile a truck tips: a few pressed cars heaped askew, loose tyres, a radiator.
void BuildPile(Object& pile)
{
    CrushedCar(pile, {0, 0, 0}, 12, 0);
    CrushedCar(pile, {1.3f, 0, 1.2f}, -28, 1);
    CrushedCar(pile, {-1.2f, 0, 1.4f}, 64, 2);
    // The upper cars start at 0.55, the height of a pressed body, and then 1.05, so each layer
    // rests on the one below.
    CrushedCar(pile, {0.3f, 0.55f, 0.8f}, -8, 3);
    CrushedCar(pile, {0.1f, 1.05f, 0.6f}, 40, 4);
    // Each tyre is 0.26 thick and rises 0.27, which leaves a hair's gap between them, and shifts
    // 0.2 sideways so the stack leans.
    for (int i = 0; i < 3; ++i)
        Piece(pile, "Tyre", meshkit::RoundedCylinder(0.42f, 0.26f, 0.08f, 12, 1),
              {-2.1f + 0.2f * i, 0.14f + 0.27f * i, -0.6f}, Tyre);
    Box(pile, "Radiator", {2.1f, 0, -0.8f}, {0.9f, 0.8f, 0.15f}, Steel);
}

// The forklift: a yellow body with a counterweight, the driver's cage, the mast and forks in front.
void BuildForklift(Object& o)
{
    Box(o, "Body", {0, 0.3f, -0.2f}, {1.4f, 0.8f, 2.0f}, Yellow);
    Box(o, "Counterweight", {0, 0.3f, -1.35f}, {1.45f, 0.9f, 0.5f}, Ink);
    Box(o, "Seat", {0, 1.1f, -0.4f}, {0.6f, 0.35f, 0.6f}, Ink);
    // Posts are placed by their centre, unlike boxes: 1.75 with height 1.3 spans 1.1 to 2.4, from
    // the top of the body into the roof.
    for (float x : {-0.6f, 0.6f})
        for (float z : {-1.0f, 0.4f})
            Piece(o, "Post", meshkit::BevelBox({0.08f, 1.3f, 0.08f}, 0.02f, 1), {x, 1.75f, z}, Ink);
    Box(o, "Roof", {0, 2.35f, -0.3f}, {1.35f, 0.08f, 1.6f}, Yellow);
    for (float x : {-0.45f, 0.45f}) {
        Piece(o, "Mast", meshkit::BevelBox({0.12f, 2.4f, 0.12f}, 0.03f, 1), {x, 1.3f, 0.95f}, Steel);
        // The forks run from z 1.1 to 2.7, starting at the carriage's front face, so the
        // forklift's front is toward +z.
        Box(o, "Fork", {x * 0.8f, 0.08f, 1.9f}, {0.14f, 0.07f, 1.6f}, Ink);
    }
    Box(o, "Carriage", {0, 0.1f, 1.05f}, {1.1f, 0.5f, 0.1f}, Ink);
    for (float x : {-0.72f, 0.72f}) {
        Wheel(o, {x, 0.32f, 0.55f}, 0.32f, 0.26f);
        Wheel(o, {x, 0.26f, -0.95f}, 0.26f, 0.22f);
    }
    Piece(o, "Beacon", meshkit::Sphere(0.12f, 6, 8), {0, 2.48f, -0.9f}, Hex("#F28C28"));
}

// The scrap truck: a green cab with its glass and grille, a tipper bed with its load, three axles.
void BuildTruck(Object& o)
{
    auto& truck = o.Add<GameTruckAction>();
    truck.MoveSpeed = 7;
    Box(o, "Chassis", {0, 0.45f, 0}, {2.3f, 0.35f, 6.4f}, Ink);
    Box(o, "Cab", {0, 0.8f, 2.3f}, {2.4f, 1.7f, 1.6f}, Green);
    Box(o, "Windscreen", {0, 1.75f, 3.08f}, {2.0f, 0.7f, 0.08f}, Glass);
    for (float x : {-1.21f, 1.21f})
        Box(o, "SideWindow", {x, 1.75f, 2.35f}, {0.06f, 0.6f, 0.9f}, Glass);
    Box(o, "Grille", {0, 0.75f, 3.12f}, {1.6f, 0.45f, 0.06f}, Steel);
    for (float x : {-0.85f, 0.85f})
        Box(o, "Lamp", {x, 0.8f, 3.13f}, {0.35f, 0.25f, 0.05f}, Hex("#FFF3B0"));
    Box(o, "RoofLight", {0, 2.5f, 2.3f}, {1.2f, 0.14f, 0.3f}, Hex("#F28C28"));
    Box(o, "Bed", {0, 0.8f, -0.9f}, {2.5f, 0.25f, 4.2f}, GreenDark);
    for (float x : {-1.2f, 1.2f})
        Box(o, "Side", {x, 1.0f, -0.9f}, {0.12f, 1.0f, 4.2f}, Green);
    Box(o, "Tail", {0, 1.0f, -2.95f}, {2.5f, 1.0f, 0.12f}, Green);
    Box(o, "Front", {0, 1.0f, 1.15f}, {2.5f, 1.3f, 0.12f}, GreenDark);
    // A white band with the recycling mark on each side of the bed.
    for (float x : {-1.27f, 1.27f}) {
        Box(o, "Band", {x, 1.35f, -0.9f}, {0.03f, 0.35f, 3.4f}, Cream);
        // The factor 1.01 moves the disc to x 1.283, so its outer face at 1.303 stands clear of
        // the band's at 1.285 and the two don't flicker.
        Piece(o, "Mark", meshkit::RoundedCylinder(0.32f, 0.04f, 0.01f, 16, 1), {x * 1.01f, 1.52f, -0.9f}, Green)
            .transform()
            .SetLocalEuler({0, 0, 90});
    }
    // The load starts at 1.05, the top of the bed's floor. Its scale of 0.62 shrinks a car from
    // 1.7 by 3.6 to about 1.05 by 2.2, which fits between the sides, and also shrinks the offsets
    // inside it.
    Object& load = Object::Create("Load", &o);
    load.transform().SetLocalPosition({0, 1.05f, -0.9f});
    load.transform().SetLocalScale(0.62f);
    CrushedCar(load, {0, 0, 0}, 6, 1);
    CrushedCar(load, {0, 0.55f, 0.3f}, -10, 3);
    for (float z : {2.3f, -0.6f, -2.0f})
        for (float x : {-1.15f, 1.15f})
            Wheel(o, {x, 0.45f, z}, 0.45f, 0.36f);
}

// A single puff that waits to be played: with the rate at 0, all its particles come from the two
// bursts, 38 to 48 in total. The upward gravity lets the dust drift up while drag slows it.
void Dust(ParticleSystem& ps)
{
    ps.looping = false;
    ps.playOnStart = false;
    ps.rate = 0;
    ps.duration = 1.2f;
    ps.bursts = {{0, 26, 32}, {0.2f, 12, 16}};
    ps.lifetime = {0.9f, 1.6f};
    ps.startSpeed = {1.5f, 3.5f};
    ps.startSize = {0.6f, 1.2f};
    ps.startColor = {Hex("#C9B89A"), Hex("#9C8F7C")};
    ps.gravity = {0, 0.4f, 0};
    ps.drag = 1.2f;
    ps.coneAngle = 70;
    ps.radius = 1.2f;
}

// A bar on its dark back, `size` canvas units at `at`; returns its fill.
ui::Image& Bar(ui::RectTransform& parent, const char* name, glm::vec2 size, glm::vec2 at)
{
    auto& fill = kit::FillBar(parent, name, size);
    // The fill's parent is the dark back, so moving that carries both; moving the fill alone would
    // slide it out of its frame.
    fill.rect().Parent()->SetAnchoredPosition(at);
    return fill;
}

void BuildGemBubble(Object& root)
{
    auto& bubble = root.Add<GameOtherAwardPopup>();
    // The part that pops in and out; the canvas under it keeps its own world scale.
    Object& shown = Object::Create("Root", &root);
    bubble.rootObj = &shown;
    Object& face = Object::Create("Face", &shown);
    auto& rect = kit::WorldCanvas(face, {300, 250});
    // At this scale the 300 by 250 canvas is 4.8 by 4 world units.
    face.transform().SetLocalScale(0.016f);
    auto& card = rect.object().Add<ui::Image>();
    card.SetSprite(Library<ui::Sprite>::Get("Kit/Card"));
    card.SetType(ui::ImageType::Sliced);
    auto& tap = rect.object().Add<BubbleTap>();
    tap.onTap = [b = &bubble] { b->GetAward(); };
    tap.named = &root;
    auto& icon = kit::CurrencyIcon(rect, "Gem", 120);
    icon.object().Get<ui::RectTransform>()->SetAnchoredPosition({-60, 30});
    // The icon lets presses through, so a tap on it still reaches the card, which holds the
    // handler.
    icon.raycastTarget = false;
    bubble.GemSize = &kit::Literal(
        rect, "0", {.size = 64, .color = kit::palette::Gem, .black = true, .box = {130, 90}, .outline = false});
    bubble.GemSize->object().Get<ui::RectTransform>()->SetAnchoredPosition({70, 30});
    // How full the counter is, toward its twenty.
    bubble.GemFillImage = &Bar(rect, "Counter", {250, 44}, {0, -74});
}

// A tap on the plant's panel selects the plant, as a tap on its plot does.
class PlantPanelTap : public Component, public ui::IPointerClickHandler {
public:
    Ref<GameBdAreaOther> plant;
    void OnPointerClick(const ui::PointerEvent&) override
    {
        if (plant)
            plant->OnLockClick();
    }
};

// The plant's panel: the steel icon, today's steel over the daily cap, and the running minute's bar.
void BuildPanel(GameBdAreaOther& plant, Object& area)
{
    Object& panel = Object::Create("PlantPanel", &area);
    panel.transform().SetPosition(PanelAt);
    auto& rect = kit::WorldCanvas(panel, {400, 380});
    // Read from the widest view: half again the size of the map's other boards.
    panel.transform().SetLocalScale(0.015f);
    auto& card = rect.object().Add<ui::Image>();
    card.SetSprite(Library<ui::Sprite>::Get("Kit/Toast"));
    card.SetType(ui::ImageType::Sliced);
    rect.object().Add<PlantPanelTap>().plant = &plant;
    auto& icon = kit::CurrencyIcon(rect, "Steel", 120);
    icon.object().Get<ui::RectTransform>()->SetAnchoredPosition({0, 110});
    icon.raycastTarget = false;
    auto& count =
        kit::Literal(rect, "0\n—\n0", {.size = 40, .color = kit::palette::White, .black = true, .box = {260, 150}});
    count.object().Get<ui::RectTransform>()->SetAnchoredPosition({0, -14});
    plant.CarSize = &count;
    plant.fillImage = &Bar(rect, "Minute", {320, 40}, {0, -150});
    plant.UI = &panel;
    // Hidden only after its text, bar and root have been handed to the plant, which can then fill
    // and show it.
    panel.SetActive(false);
}

// Turns a world path into a node under `parent`, storing each point as an offset from the node's
// own position. With the node at x -80, a point at x -75 is stored as 5. Just the position is
// subtracted, not a turn or scale. Refresh comes last, once all points are in. An empty path gives
// a node without points.
GamePathNode& RouteNode(Object& parent, const char* name, const Path& world)
{
    Object& o = Object::Create(name, &parent);
    auto& node = o.Add<GamePathNode>();
    for (glm::vec3 p : world)
        node.QuePoints.push_back(p - o.transform().Position());
    node.Refresh();
    return node;
}

} // namespace

// Must run before anything asks for these two templates. The paths come from the classes that own
// them, so the registration can't drift from their names.
void RegisterPlantLooks()
{
    Resources::RegisterTemplate(GameBdAreaOther::TruckTemplate, BuildTruck);
    Resources::RegisterTemplate(GameOtherAwardPopup::TemplatePath, BuildGemBubble);
}

void WirePlant(GameBdAreaOther& plant, Object& area, const AreaLayout& a)
{
    // Without a bay there is no way in to build, and the plant's `givePath` stays as it was.
    if (!a.bays.empty())
        plant.givePath = &RouteNode(area, "TruckWayIn", a.bays[0].node);
    plant.LeavePath = &RouteNode(area, "TruckWayOut", a.selfNode);
    // A recycling route that the plant already has is kept, while the way out is replaced.
    if (!plant.recyclingPath)
        plant.recyclingPath = &RouteNode(area, "RecyclingWay", a.recycling);

    // One pile serves both the plant and the forklift, so hiding or showing it through either
    // changes what both see. Its place is a fixed world point, as are the other props' places
    // here, and has to be changed by hand if the plot moves in the layout.
    Object& pile = Object::Create("ScrapPile", &area);
    pile.transform().SetPosition({-75, 0, 1.8f});
    BuildPile(pile);
    pile.SetActive(false);
    plant.CarImage = &pile;

    Object& belt = Object::Create("Conveyor", &area);
    // The belt is shifted back by the load offset so that the holder lands at world x -80.5
    // whatever that offset is: with an offset of 2, the belt sits at -82.5 and the holder 2
    // further on.
    belt.transform().SetPosition({-80.5f - GameForkliftAction::BeltLoadX, BeltHeight, BeltZ});
    Object& holder = Object::Create("CarHolder", &belt);
    holder.transform().SetLocalPosition({GameForkliftAction::BeltLoadX, 0, 0});

    Object& forkliftObject = Object::Create("Forklift", &area);
    forkliftObject.transform().SetPosition({-72, 0, -11});
    forkliftObject.transform().SetEuler({0, 0, 0});
    BuildForklift(forkliftObject);
    Object& carried = Object::Create("CarriedScrap", &forkliftObject);
    carried.transform().SetLocalScale(0.55f);
    // The quarter turn lays the car across the forks, about 2 units wide at this scale.
    CrushedCar(carried, {0, 0, 0}, 90, 2);
    carried.SetActive(false);
    auto& forklift = forkliftObject.Add<GameForkliftAction>();
    forklift.MoveSpeed = 4;
    // The first service stop is the pile and the second the belt. With fewer than two, neither
    // route is set, so the forklift never gets half a trip.
    if (a.service.size() >= 2) {
        forklift.PathNode = &RouteNode(area, "ForkliftToPile", a.service[0].node);
        forklift.EndPathNode = &RouteNode(area, "ForkliftToBelt", a.service[1].node);
    }
    forklift.bdAreaOther = &plant;
    forklift.CarObj = &carried;
    forklift.CarPositionObj = &holder;
    forklift.CarImage = &pile;
    plant.ForkliftAction = &forklift;
    plant.ForkliftObj = &forkliftObject;
    forkliftObject.SetActive(false);

    Object& dust = Object::Create("Dust", &area);
    Dust(dust.Add<ParticleSystem>());
    plant.Effect = dust.Get<ParticleSystem>();

    // An empty marker for where the gem bubble belongs; the bubble itself comes from its template.
    Object& gem = Object::Create("GemPoint", &area);
    gem.transform().SetPosition(GemAt);
    plant.GemPoint = &gem;
    BuildPanel(plant, area);
}

} // namespace content::map
