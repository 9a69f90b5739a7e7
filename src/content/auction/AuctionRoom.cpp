// The sale room: a round hall of panelled wood on a burgundy carpet, the lot on a gold-rimmed turntable under a ring
// of stage lamps, the auctioneer at his rostrum on one side and rows of bidders' chairs on the other, with price
// boards and bunting on the walls. The view turns round the car, so every side of the hall is dressed.

#include "content/auction/AuctionRoom.h"

#include "content/auction/AuctionLooks.h"
#include "content/kit/Piece.h"
#include "content/map/Assembly.h"
#include "content/people/Figures.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace content::auction {
namespace {

using engine::Object;
namespace meshkit = engine::meshkit;
using map::Assembly;

constexpr float HallRadius = 23;
constexpr float WallHeight = 7;
constexpr int WallPanels = 36;
constexpr float TurntableRadius = 2.9f;
constexpr float RostrumAngle = 150; // degrees round the hall, from +z
constexpr float ChairsAngle = -40;

const glm::vec4 Bunting[] = {looks::Gold, engine::ui::Hex("#2F8FE8"), engine::ui::Hex("#F0524F"),
                             engine::ui::Hex("#4CC24A")};

glm::vec3 Round(float degrees, float radius, float y = 0)
{
    const float a = glm::radians(degrees);
    return {std::sin(a) * radius, y, std::cos(a) * radius};
}

engine::MeshRenderer& Static(engine::MeshRenderer& r)
{
    r.isStatic = true;
    return r;
}

void Floor(Object& hall)
{
    Static(
        kit::Piece(hall, "Floor", meshkit::RoundedCylinder(HallRadius + 1, 0.2f, 0, 72), {0, -0.1f, 0}, looks::Floor))
        .castShadows = false;
    Static(kit::Piece(hall, "Carpet", meshkit::RoundedCylinder(HallRadius - 2.5f, 0.22f, 0, 72), {0, -0.09f, 0},
                      looks::Carpet))
        .castShadows = false;
    Static(kit::Piece(hall, "CarpetEdge", meshkit::RoundedCylinder(TurntableRadius + 1.2f, 0.24f, 0, 72),
                      {0, -0.085f, 0}, looks::CarpetEdge))
        .castShadows = false;
}

// The lot's stand: a gold rim round a wooden deck, on which the car is built.
Object& Turntable(Object& hall)
{
    Object& stand = Object::Create("Turntable", &hall);
    Assembly a;
    a.Add(meshkit::RoundedCylinder(TurntableRadius, 0.36f, 0.08f, 72), {0, 0.18f, 0}, looks::TurntableRim);
    a.Add(meshkit::RoundedCylinder(TurntableRadius - 0.25f, 0.4f, 0.05f, 72), {0, 0.2f, 0}, looks::TurntableDeck);
    // The deck's planks, as lighter rings.
    // Each ring a little higher than the one round it, so that no two share a face.
    const float rings[][2] = {{2.3f, 0.415f}, {1.6f, 0.43f}, {0.8f, 0.445f}};
    for (const auto& [r, h] : rings)
        a.Add(meshkit::RoundedCylinder(r, h, 0, 72), {0, 0.2f, 0},
              r == 1.6f ? looks::Wood : looks::TurntableDeck * glm::vec4(1.08f, 1.08f, 1.08f, 1));
    Static(kit::Piece(stand, "Deck", a.Shape(), glm::vec3(0), std::nullopt)).castShadows = false;
    Object& carParent = Object::Create("CarParent", &stand);
    carParent.transform().SetLocalPosition({0, 0.45f, 0});
    return carParent;
}

// Panelled wood below, cream above, a gold band between, all the way round behind the camera's circle.
void Walls(Object& hall)
{
    Assembly a;
    const float width = 2 * glm::pi<float>() * HallRadius / float(WallPanels) + 0.12f;
    for (int i = 0; i < WallPanels; ++i) {
        const float deg = 360.0f * float(i) / float(WallPanels);
        const glm::vec3 at = Round(deg, HallRadius);
        const glm::vec3 turn{0, deg, 0};
        a.Box(at, {width, 2.4f, 0.6f}, looks::DarkWood, turn);
        a.Box(at + glm::vec3(0, 2.4f, 0), {width, 0.35f, 0.7f}, looks::Gold, turn);
        a.Box(at + glm::vec3(0, 2.75f, 0), {width, WallHeight - 2.75f, 0.5f}, looks::Panelling, turn);
        a.Box(at + glm::vec3(0, WallHeight - 0.4f, 0), {width, 0.4f, 0.7f}, looks::Gold, turn);
        // A raised panel on every second section, and a pilaster between sections.
        if (i % 2 == 0)
            a.Box(Round(deg, HallRadius - 0.32f, 0.4f), {width * 0.7f, 1.6f, 0.1f}, looks::Wood, turn);
        else
            a.Box(Round(deg, HallRadius - 0.3f), {0.5f, WallHeight, 0.5f}, looks::Wood, turn);
    }
    Static(kit::Piece(hall, "Walls", a.Shape(), glm::vec3(0), std::nullopt)).castShadows = false;
}

// Price boards and framed pictures of past lots on the walls, and bunting strung round the hall's top.
void WallDressing(Object& hall)
{
    Assembly a;
    for (int i = 0; i < 6; ++i) {
        const float deg = 30.0f + 60.0f * float(i);
        const glm::vec3 turn{0, deg, 0};
        const float r = HallRadius - 0.45f;
        a.Box(Round(deg, r, 3.4f), {2.8f, 2.0f, 0.15f}, looks::Gold, turn);
        a.Box(Round(deg, r - 0.08f, 3.55f), {2.5f, 1.7f, 0.12f},
              i % 2 ? engine::ui::Hex("#BFE6FA") : engine::ui::Hex("#2F5F8A"), turn);
        // A little car in the picture: a body and a cabin.
        a.Box(Round(deg, r - 0.16f, 3.9f), {1.4f, 0.4f, 0.06f}, Bunting[size_t(i) % 4], turn);
        a.Box(Round(deg, r - 0.16f, 4.3f), {0.8f, 0.32f, 0.06f}, Bunting[size_t(i + 1) % 4], turn);
    }
    for (int i = 0; i < 72; ++i) {
        const float deg = 5.0f * float(i);
        a.Add(meshkit::BevelBox({0.5f, 0.5f, 0.04f}), Round(deg, HallRadius - 0.7f, 6.1f - 0.25f * float(i % 2)),
              Bunting[size_t(i) % 4], {45, deg, 0});
    }
    Static(kit::Piece(hall, "WallDressing", a.Shape(), glm::vec3(0), std::nullopt)).castShadows = false;
}

// The rostrum: a wooden stage with a lectern, its brass lamp and the gavel's block, and the auctioneer behind it.
void Rostrum(Object& hall)
{
    Object& rostrum = Object::Create("Rostrum", &hall);
    rostrum.transform().SetLocalPosition(Round(RostrumAngle, 18.5f));
    rostrum.transform().SetLocalEuler({0, RostrumAngle + 180, 0});
    Assembly a;
    a.Box({0, 0, 0}, {5, 0.6f, 3}, looks::DarkWood);
    a.Box({0, 0.6f, -0.9f}, {4.6f, 0.08f, 0.9f}, looks::Carpet);
    a.Box({0, 0.6f, 0.6f}, {1.8f, 1.5f, 0.9f}, looks::Wood);
    a.Box({0, 2.1f, 0.6f}, {2.0f, 0.12f, 1.1f}, looks::Gold);
    a.Box({0, 2.22f, 0.6f}, {0.5f, 0.12f, 0.35f}, looks::DarkWood);
    a.Box({0.55f, 2.22f, 0.7f}, {0.08f, 0.5f, 0.08f}, looks::Gold);
    a.Add(meshkit::Sphere(0.18f, 6, 12), {0.55f, 2.8f, 0.7f}, engine::ui::Hex("#FFE9A8"));
    // The seal on the lectern's front.
    a.Add(meshkit::RoundedCylinder(0.45f, 0.06f, 0.02f, 24), {0, 1.35f, 1.06f}, looks::Gold, {90, 0, 0});
    Static(kit::Piece(rostrum, "Stage", a.Shape(), glm::vec3(0), std::nullopt));

    people::Look look;
    look.top = engine::ui::Hex("#24324A");
    look.bottom = engine::ui::Hex("#24324A");
    look.hair = engine::ui::Hex("#9AA8BA");
    look.hairStyle = people::Hair::Bald;
    look.girth = 1.15f;
    Object& man = Object::Create("Auctioneer", &rostrum);
    man.transform().SetLocalPosition({0, 0.6f, -0.2f});
    people::BuildFigure(man, look, "Body");
}

// Rows of bidders' chairs facing the turntable, a few of them taken by paddles left on the seats.
void Chairs(Object& hall)
{
    Assembly a;
    for (int row = 0; row < 3; ++row)
        for (int seat = -3; seat <= 3; ++seat) {
            const float deg = ChairsAngle + float(seat) * 5.0f;
            const float r = 16.5f + 1.5f * float(row);
            const glm::vec3 at = Round(deg, r);
            const glm::vec3 turn{0, deg + 180, 0};
            const glm::vec3 back = Round(deg, r + 0.32f);
            a.Box(at + glm::vec3(0, 0.45f, 0), {0.8f, 0.12f, 0.7f}, looks::Carpet, turn);
            a.Box(back + glm::vec3(0, 0.5f, 0), {0.8f, 0.8f, 0.1f}, looks::Carpet, turn);
            for (float side : {-0.35f, 0.35f})
                a.Box(at + glm::vec3(std::cos(glm::radians(deg)) * side, 0, -std::sin(glm::radians(deg)) * side),
                      {0.08f, 0.45f, 0.6f}, looks::Gold, turn);
            if ((row * 7 + seat) % 4 == 0) {
                a.Box(at + glm::vec3(0, 0.51f, 0), {0.35f, 0.04f, 0.35f}, looks::Wall, turn);
                a.Box(at + glm::vec3(0, 0.55f, 0), {0.06f, 0.03f, 0.3f}, looks::DarkWood, turn);
            }
        }
    Static(kit::Piece(hall, "Chairs", a.Shape(), glm::vec3(0), std::nullopt));
}

// A ring of stage lamps over the turntable, hung from a steel truss, their light pooling on the deck.
void Lamps(Object& hall)
{
    Assembly a;
    constexpr float Ring = 5.2f, Height = 7.5f;
    a.Add(meshkit::Lathe({{Ring - 0.12f, -0.12f}, {Ring + 0.12f, -0.12f}, {Ring + 0.12f, 0.12f}, {Ring - 0.12f, 0.12f}},
                         48),
          {0, Height, 0}, looks::Steel);
    for (int i = 0; i < 8; ++i) {
        const float deg = 45.0f * float(i) + 22.5f;
        const glm::vec3 at = Round(deg, Ring, Height - 0.5f);
        a.Box(at + glm::vec3(0, 0.2f, 0), {0.1f, 0.3f, 0.1f}, looks::Ink);
        a.Add(meshkit::RoundedCylinder(0.35f, 0.6f, 0.06f, 16), at, looks::Ink, {-35, deg, 0});
        a.Add(meshkit::RoundedCylinder(0.27f, 0.62f, 0, 16), at, engine::ui::Hex("#FFF3C4"), {-35, deg, 0});
    }
    for (float deg : {0.0f, 120.0f, 240.0f})
        a.Box(Round(deg, Ring, Height), {0.12f, 3, 0.12f}, looks::Steel);
    Static(kit::Piece(hall, "Lamps", a.Shape(), glm::vec3(0), std::nullopt)).castShadows = false;
    // The pool of light on the carpet round the deck.
    auto& pool = kit::Piece(hall, "LightPool", meshkit::RoundedCylinder(TurntableRadius + 2.4f, 0.02f, 0, 72),
                            {0, 0.16f, 0}, engine::ui::Hex("#C9505C"));
    pool.castShadows = false;
    pool.isStatic = true;
}

} // namespace

Object& BuildRoom(Object& hall)
{
    Floor(hall);
    Object& carParent = Turntable(hall);
    Walls(hall);
    WallDressing(hall);
    Rostrum(hall);
    Chairs(hall);
    Lamps(hall);
    return carParent;
}

} // namespace content::auction
