/*
 * Collects the hard fittings on a car's shell, from grille and lamps to seats and roof rails, into
 * one mesh whose colours travel with the parts, so a single material can draw them all. BuildTrim
 * makes a short-lived Trim, whose Build appends group after group to one shared builder and then
 * moves it out. Positions are asked of the CarShape, so the parts follow the body when its
 * proportions change. At full detail the parts are bevelled and the cabin, plates, mirrors and
 * handles are added; the map's car keeps plain boxes and the main outlines. Lamps stands apart
 * from the class because the glowing lamp discs of the car template are placed from the same
 * result.
 */
#include "content/cars/CarTrim.h"

#include "content/cars/CarGeometry.h"
#include "content/cars/CarPanels.h"

#include "engine/render/MeshKit.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace content::cars {
namespace {

using engine::MeshBuilder;
namespace meshkit = engine::meshkit;

const glm::vec4 Lens = Colour("#FFF6DA"), LampBack = Colour("#C9D2DC"), Tail = Colour("#D8332E"),
                Amber = Colour("#F5A524"), Plate = Colour("#F7F3E6"), PlateInk = Colour("#24324A"),
                Seat = Colour("#3B3F47"), Cabin = Colour("#2A2D33"), Glass = Colour("#2E4A63"),
                Steel = Colour("#AEB6C0"), Black = Colour("#1E2126");

glm::mat4 At(glm::vec3 p)
{
    return glm::translate(glm::mat4(1), p);
}

// Small parts and the map's trim are plain boxes: a bevel there costs more triangles than it shows. The rest is
// rounded in two steps, as an inspected car fills the screen: one step would cut a mirror's corners flat.
constexpr float SmallestBevelled = 0.05f;
constexpr int BevelSteps = 2;

// Sharp corners are used when the thinnest side is under 0.025 or the longest under 0.05.
// Otherwise the bevel is capped at 45% of the thinnest side, so that opposite bevels can't meet: a
// 0.03 thick panel asking for 0.015 gets 0.0135. A bevel passed for a very thin part, such as a
// plate's characters at 0.01, therefore has no effect.
void AddBox(MeshBuilder& b, glm::vec3 centre, glm::vec3 size, glm::vec4 colour, float bevel, bool plain)
{
    const float least = glm::min(size.x, glm::min(size.y, size.z));
    const bool sharp =
        plain || least < SmallestBevelled * 0.5f || glm::max(size.x, glm::max(size.y, size.z)) < SmallestBevelled;
    b.Append(meshkit::BevelBox(size, sharp ? 0.0f : std::min(bevel, least * 0.45f), BevelSteps), At(centre), colour);
}

// A disc facing along z, of radius r, t deep.
void AddDisc(MeshBuilder& b, glm::vec3 centre, float r, float t, glm::vec4 colour, int sides)
{
    // The cylinder is built round the y axis; a quarter turn about x lays that axis along z, so
    // the flat ends face nose and tail.
    const glm::mat4 turn = glm::rotate(glm::mat4(1), glm::half_pi<float>(), glm::vec3(1, 0, 0));
    // With 14 sides a 0.05 deep disc gets a 0.015 rounded rim; with the map's 6 sides the rim
    // stays sharp.
    b.Append(meshkit::RoundedCylinder(r, t, sides > 8 ? t * 0.3f : 0.0f, sides), At(centre) * turn, colour);
}

// Height of the bodywork on the centreline at the very nose, the upper limit for the grille and
// the racer's badge.
float FrontTop(const CarShape& s)
{
    return s.DeckY(0, s.HalfLength());
}

// Good for one build: Build hands its mesh away. The shape and its model are held by reference, so
// both must outlive the object.
class Trim {
public:
    Trim(const CarShape& shape, Detail detail) : s_(shape), m_(shape.Model()), full_(detail == Detail::Full) {}

    // Grille, lamps and Extras run at both details, so they check full_ themselves wherever a part
    // is too fine for the map. The groups inside the condition need no such check.
    MeshBuilder Build()
    {
        Grille();
        FrontLamps();
        TailLamps();
        if (full_) {
            Plates();
            Mirrors();
            Handles();
            Interior();
            if (!m_.electric)
                Exhausts();
            if (m_.chrome)
                BeltStrip();
        }
        Extras();
        return std::move(b_);
    }

private:
    void Box(MeshBuilder& b, glm::vec3 centre, glm::vec3 size, glm::vec4 colour, float bevel = 0.01f) const
    {
        AddBox(b, centre, size, colour, bevel, !full_);
    }

    void Disc(MeshBuilder& b, glm::vec3 centre, float r, float t, glm::vec4 colour) const
    {
        AddDisc(b, centre, r, t, colour, full_ ? 14 : 6);
    }

    // Points lying on the nose or tail panel at (x, y), moved outward by proud. Outward is +z at
    // the nose and -z at the tail, hence the opposite signs.
    glm::vec3 OnFront(float x, float y, float proud) const { return {x, y, s_.FaceZ(x, y, true) + proud}; }
    glm::vec3 OnBack(float x, float y, float proud) const { return {x, y, s_.FaceZ(x, y, false) - proud}; }

    void Grille()
    {
        // Half the nose's width less a margin. As the grille's whole width is 1.05 times this, it
        // covers about half the nose and leaves the sides to the lamps.
        const float h = s_.HalfLength(), w = s_.HalfWidthAt(h) - 0.12f;
        const float low = BumperHeight(s_) + 0.06f, high = FrontTop(s_) - 0.05f;
        // On a low nose the gap between bumper and deck can shrink to nothing or turn negative;
        // the floor of 0.05 keeps a thin grille there. With low 0.60 and high 0.62 it is 0.05
        // tall, centred on 0.61.
        const float y = (low + high) * 0.5f, tall = std::max(0.05f, high - low);
        const glm::vec4 frame = Colour(m_.chrome ? "#DCE2EA" : m_.trim);
        float width = w * (m_.grille == GrilleStyle::Crest ? 0.5f : 1.05f);
        const glm::vec3 c = OnFront(0, y, 0.0f);
        if (m_.grille == GrilleStyle::Closed) {
            // An electric nose: a smooth dark panel with a light bar across it.
            Box(b_, c, {width, tall * 0.55f, 0.03f}, Black, 0.012f);
            Box(b_, c + glm::vec3(0, tall * 0.3f, 0.012f), {width * 1.3f, 0.025f, 0.02f}, Lens, 0.008f);
            return;
        }
        // The frame is 0.04 larger than the dark panel both ways, which leaves a border of 0.02
        // all round. The panel has the same depth and stands 0.006 further out, so the two faces
        // don't coincide and flicker.
        Box(b_, c, {width + 0.04f, tall + 0.04f, 0.03f}, frame, 0.015f);
        Box(b_, c + glm::vec3(0, 0, 0.006f), {width, tall, 0.03f}, Black, 0.01f);
        if (!full_)
            return;
        if (m_.grille == GrilleStyle::Slats) {
            for (int k = 0; k < 3; ++k)
                Box(b_, c + glm::vec3(0, tall * (float(k) - 1) * 0.3f, 0.018f), {width * 0.96f, 0.018f, 0.02f}, frame,
                    0.006f);
        } else if (m_.grille == GrilleStyle::Mesh) {
            // Eight columns of three studs: the outer columns sit at 3.5 / 8.5, about 0.41 of the
            // width from the centre, and so stay inside the frame.
            for (int i = 0; i < 8; ++i)
                for (int j = 0; j < 3; ++j)
                    Box(b_, c + glm::vec3(width * (float(i) - 3.5f) / 8.5f, tall * (float(j) - 1) * 0.3f, 0.016f),
                        {0.03f, 0.02f, 0.02f}, Colour("#4A505A"), 0.005f);
        } else {
            // Upright bars for the styles not named above, Crest among them. Closed has already
            // returned.
            for (int i = 0; i < 7; ++i)
                Box(b_, c + glm::vec3(width * (float(i) - 3) / 7.5f, 0, 0.018f), {0.012f, tall * 0.9f, 0.02f}, frame,
                    0.004f);
        }
    }

    void FrontLamps()
    {
        const LampPlaces lamps = Lamps(s_);
        for (int side = 0; side < 2; ++side) {
            const glm::vec3 p = lamps.front[size_t(side)];
            // Lamps puts the +x lamp first, so side 0 takes the positive sign. Changing that order
            // would push the offsets below the wrong way.
            const float sign = side == 0 ? 1.0f : -1.0f;
            switch (m_.lamps) {
            case LampStyle::Round:
                // Round lamps ignore the width and take their radius from the height: at 0.13 tall
                // the bezel is about 0.081 and the lens 0.065.
                Disc(b_, p, lamps.size.y * 0.62f, 0.05f, Colour(m_.chrome ? "#DCE2EA" : "#B7BEC8"));
                Disc(b_, p + glm::vec3(0, 0, 0.01f), lamps.size.y * 0.5f, 0.05f, Lens);
                break;
            case LampStyle::Square:
                Box(b_, p, {lamps.size.x, lamps.size.y, 0.05f}, LampBack, 0.015f);
                Box(b_, p + glm::vec3(0, 0, 0.008f), {lamps.size.x * 0.86f, lamps.size.y * 0.8f, 0.05f}, Lens, 0.012f);
                break;
            case LampStyle::Slim:
            case LampStyle::Wrap:
                Box(b_, p, {lamps.size.x, lamps.size.y, 0.05f}, Black, 0.012f);
                // The lens is moved a tenth of the lamp's width towards the centreline, leaving
                // more dark housing on the outer side.
                Box(b_, p + glm::vec3(-sign * lamps.size.x * 0.1f, 0, 0.01f),
                    {lamps.size.x * 0.7f, lamps.size.y * 0.45f, 0.05f}, Lens, 0.01f);
                if (m_.lamps == LampStyle::Wrap) {
                    // The amber corner piece sits 0.12 behind the lamp, and the body's width is
                    // read there rather than at the lamp, so that it follows the body's narrowing
                    // towards the nose.
                    const float z = p.z - 0.12f;
                    Box(b_, {sign * (s_.HalfWidthAt(z) - 0.05f), p.y, z}, {0.09f, lamps.size.y, 0.16f}, Amber, 0.012f);
                }
                break;
            }
        }
    }

    void TailLamps()
    {
        const LampPlaces lamps = Lamps(s_);
        if (m_.lamps == LampStyle::Slim && m_.star >= 4) {
            // A light bar right across the tail.
            const glm::vec3 c = OnBack(0, lamps.back[0].y, 0.01f);
            // Reaches 0.3 of a lamp's width past both lamp centres. The lamps extend 0.5 past
            // them, so the bar's ends are buried in the lamps and no gap shows.
            Box(b_, c, {std::abs(lamps.back[0].x) * 2 + lamps.size.x * 0.6f, lamps.size.y * 0.4f, 0.05f}, Tail, 0.01f);
        }
        for (int side = 0; side < 2; ++side) {
            const glm::vec3 p = lamps.back[size_t(side)];
            Box(b_, p, {lamps.size.x, lamps.size.y * 1.15f, 0.05f}, Tail, 0.015f);
            if (full_)
                Box(b_, p + glm::vec3(0, -lamps.size.y * 0.3f, -0.01f),
                    {lamps.size.x * 0.8f, lamps.size.y * 0.3f, 0.05f}, Amber, 0.008f);
        }
    }

    void Plates()
    {
        const glm::vec3 plate(0.44f, 0.11f, 0.02f);
        // The front plate hangs at bumper height, a fixed 0.1 ahead of the nose, since the bumper
        // stands out there; the rear one is laid on the tail panel itself.
        const glm::vec3 front(0, BumperHeight(s_), s_.HalfLength() + 0.1f);
        const glm::vec3 back = OnBack(0, s_.Sill(-s_.HalfLength()) + 0.2f, 0.005f);
        // The direction tells which way is outward, so that the characters stand 0.003 proud of
        // the plate at both ends of the car.
        for (auto [p, dir] : {std::pair{front, 1.0f}, {back, -1.0f}}) {
            Box(b_, p, plate, Plate, 0.008f);
            // Five blocks stand in for the characters, at -0.15 to 0.15 in steps of 0.075, well
            // inside the 0.44 wide plate.
            for (int k = 0; k < 5; ++k)
                Box(b_, p + glm::vec3(-0.15f + 0.075f * float(k), 0, dir * 0.008f), {0.045f, 0.06f, 0.01f}, PlateInk,
                    0.003f);
        }
    }

    // Each mirror: a rounded housing, drawn back to a point like a drop, on a short arm from the door's front corner,
    // with its glass facing the driver. A box of that size read as a black slab beside the windscreen.
    void Mirrors()
    {
        const float z = s_.CabinFront() - 0.16f;
        const float base = s_.CabinBase(z), y = s_.DeckY(base, z) + 0.07f;
        const glm::vec4 housing = Colour(m_.chrome ? "#DCE2EA" : m_.trim);
        for (float sign : {1.0f, -1.0f}) {
            // The housing is centred 0.14 out from the cabin's foot and is 0.085 in half-width, so
            // it begins at 0.055. The arm runs from 0 to 0.10 and so ends inside it; moving one
            // without the other would open a gap.
            const glm::vec3 c{sign * (base + 0.14f), y + 0.04f, z};
            b_.Append(meshkit::Sphere(1, 6, 10),
                      At(c) * glm::scale(glm::mat4(1), {0.085f, 0.05f, 0.06f}) *
                          glm::rotate(glm::mat4(1), glm::radians(sign * 12.0f), glm::vec3(0, 1, 0)),
                      housing);
            // Set towards the tail, as the driver looks at it from behind.
            Box(b_, c + glm::vec3(0, 0, -0.045f), {0.12f, 0.06f, 0.02f}, Glass, 0.008f);
            Box(b_, {sign * (base + 0.05f), y, z + 0.01f}, {0.1f, 0.025f, 0.035f}, housing, 0.008f);
        }
    }

    void Handles()
    {
        const glm::vec4 c = Colour(m_.chrome ? "#DCE2EA" : m_.trim);
        const auto& seams = s_.Seams();
        // Seams run from front to rear, and the first is the front door's leading edge, so it gets
        // no handle. The others mark a door's rear edge, with the handle 0.12 ahead: seams at 0.8,
        // -0.2 and -1.1 give handles at -0.08 and -0.98.
        for (size_t k = 1; k < seams.size(); ++k) {
            const float z = seams[k] + 0.12f;
            const float y = s_.Shoulder(z) - 0.1f;
            for (float sign : {1.0f, -1.0f})
                Box(b_, {sign * s_.SideX(z), y, z}, {0.03f, 0.035f, 0.14f}, c, 0.012f);
        }
    }

    void BeltStrip()
    {
        // Needs at least one seam, as front() and back() of an empty list are undefined.
        const float from = s_.Seams().front() - 0.15f, to = s_.Seams().back();
        // One straight box spans the whole run, with its height and side offset taken at the
        // middle, so it doesn't bend with the shoulder line.
        const float z = (from + to) * 0.5f, len = std::abs(to - from);
        const float y = s_.Shoulder(z) - 0.03f;
        for (float sign : {1.0f, -1.0f})
            Box(b_, {sign * (s_.SideX(z) - 0.004f), y, z}, {0.02f, 0.018f, len}, Colour("#DCE2EA"), 0.006f);
    }

    void Interior()
    {
        // A roofed cabin is bounded by the cabin itself, an open one by the windscreen and the tub
        // behind it. Front must stay ahead of rear, since their difference is the floor's length.
        const float front = s_.HasRoof() ? s_.CabinFront() - 0.05f : s_.RoofFront() - 0.05f;
        const float rear = s_.HasRoof() ? s_.CabinRear() + 0.1f : Cockpit().from;
        const float zMid = (front + rear) * 0.5f;
        const float deck = s_.DeckY(0, zMid);
        const float w = s_.CabinBase(zMid) - 0.02f;
        const float floorY = deck - (s_.HasRoof() ? 0.25f : 0.3f);
        // Seat backs take 70% of the room between deck and roof, at most 0.5: with 0.55 of room
        // they are 0.385 tall. Open cars count on a room of 0.6, which gives 0.42.
        const float back = std::min(0.5f, (s_.HasRoof() ? s_.RoofHeight() - deck : 0.6f) * 0.7f);
        Box(b_, {0, floorY, zMid}, {w * 2, 0.03f, front - rear}, Cabin, 0.005f);
        // Dashboard under the windscreen, with a wheel before the driver on the left. It stands back where the
        // glass is high enough to cover it: under a raked windscreen the glass's foot lies lower than the dash.
        float dashZ = front - 0.12f;
        // Moves back in steps of 0.02 until the cabin is 0.2 high, clear of the dash top at 0.12
        // above the deck. The test against the cabin's middle ends the loop when no such height is
        // found.
        while (s_.HasRoof() && dashZ > zMid && s_.CabinHeight(dashZ) < 0.2f)
            dashZ -= 0.02f;
        Box(b_, {0, deck + 0.06f, dashZ}, {w * 2 - 0.04f, 0.12f, 0.2f}, Cabin, 0.03f);
        const glm::mat4 wheelTurn = At({-w * 0.5f, deck + 0.16f, dashZ - 0.16f}) *
                                    glm::rotate(glm::mat4(1), glm::radians(70.0f), glm::vec3(1, 0, 0));
        // The profile ends on its first point, so the lathe sweeps a closed diamond into a ring of
        // radius 0.15, about 0.04 thick.
        b_.Append(meshkit::Lathe({{0.15f, -0.012f}, {0.17f, 0}, {0.15f, 0.012f}, {0.13f, 0}, {0.15f, -0.012f}}, 16),
                  wheelTurn, Black);
        // Seats: a pair in front, and a bench behind where the cabin is long enough.
        const float seatZ = dashZ - 0.55f;
        for (float sign : {1.0f, -1.0f}) {
            Box(b_, {sign * w * 0.5f, floorY + 0.2f, seatZ}, {w * 0.7f, 0.14f, 0.45f}, Seat, 0.05f);
            // Adding half the back's height keeps its lower edge at 0.25 above the floor whatever
            // the height, just under the cushion's top at 0.27, so the two parts join.
            Box(b_, {sign * w * 0.5f, floorY + 0.25f + back * 0.5f, seatZ - 0.24f}, {w * 0.66f, back, 0.12f}, Seat,
                0.05f);
        }
        if (seatZ - 0.85f > rear)
            Box(b_, {0, floorY + 0.2f, seatZ - 0.8f}, {w * 1.8f, 0.16f, 0.45f}, Seat, 0.05f);
        if (!s_.HasRoof()) {
            // Roll hoops behind the seats.
            for (float sign : {1.0f, -1.0f}) {
                // A whole ring stood upright. Its centre is 0.04 above the deck and its outer
                // radius 0.23, so it rises 0.27 over the deck while nearly half of it lies below
                // that level.
                const glm::mat4 hoop = At({sign * w * 0.5f, deck + 0.04f, seatZ - 0.4f}) *
                                       glm::rotate(glm::mat4(1), glm::half_pi<float>(), glm::vec3(1, 0, 0));
                b_.Append(meshkit::Lathe({{0.2f, -0.02f}, {0.23f, 0}, {0.2f, 0.02f}, {0.17f, 0}, {0.2f, -0.02f}}, 14),
                          hoop, Colour(m_.chrome ? "#DCE2EA" : m_.trim));
            }
        }
    }

    // A roadster's open tub behind the windscreen.
    Span Cockpit() const
    {
        // Picks the first well that ends at the windscreen's top edge or less than 0.2 behind it:
        // with that edge at 0.4, one ending at 0.3 fits and one ending at 0.1 doesn't. If none
        // fits, a tub of length 1 is assumed.
        for (const Well& w : s_.Wells())
            if (w.span.to <= s_.RoofFront() && w.span.to > s_.RoofFront() - 0.2f)
                return w.span;
        return {s_.RoofFront() - 1, s_.RoofFront()};
    }

    void Exhausts()
    {
        const float h = s_.HalfLength();
        // Height, pipe count and sideways places repeat those of the exhaust nodes in
        // BuildCarTemplate, and the pipe's rear end comes to the same z, -h - 0.1. Change both
        // together, or whatever is attached to the nodes will hang beside the pipes.
        const float y = s_.Sill(-h) + 0.04f;
        const int pipes = m_.star >= 5 ? 2 : 1;
        for (int k = 0; k < pipes; ++k) {
            const float x = pipes == 1 ? s_.HalfWidth() * 0.55f : (k == 0 ? 1.0f : -1.0f) * s_.HalfWidth() * 0.45f;
            const glm::mat4 turn =
                At({x, y, -h + 0.02f}) * glm::rotate(glm::mat4(1), glm::half_pi<float>(), glm::vec3(1, 0, 0));
            b_.Append(meshkit::Lathe(
                          {{0, -0.12f}, {0.045f, -0.12f}, {0.05f, 0.08f}, {0.04f, 0.08f}, {0.035f, 0.0f}, {0, 0}}, 14),
                      turn, Colour("#C9CFD8"));
        }
    }

    void Extras()
    {
        // Families not listed here get no extra parts.
        switch (m_.family) {
        case Family::OffRoader: OffRoad(); break;
        case Family::Estate: RoofRails(); break;
        case Family::Racer: Wing(); break;
        case Family::Van:
            for (float sign : {1.0f, -1.0f})
                Box(b_, {sign * (s_.HalfWidth() + 0.01f), s_.Sill(0) + 0.25f, -0.2f}, {0.03f, 0.05f, 3.2f},
                    Colour(m_.trim), 0.015f);
            break;
        default: break;
        }
    }

    void OffRoad()
    {
        RoofRails();
        // Black flares round each arch, and a sill between them.
        for (int place = 1; place <= 4 && full_; ++place) {
            // The flare follows the upper half of a circle 0.1 wider than the wheel. Six pieces
            // are centred at 15, 45 and so on to 165 degrees, and the 0.03 added to their length
            // makes neighbours overlap.
            const glm::vec3 w = s_.WheelCentre(place);
            const float sign = w.x > 0 ? 1.0f : -1.0f, r = s_.WheelRadius() + 0.1f;
            const int n = full_ ? 6 : 4;
            for (int k = 0; k < n; ++k) {
                const float a = glm::pi<float>() * (float(k) + 0.5f) / float(n);
                const float z = w.z + r * std::cos(a), y = w.y + r * std::sin(a);
                Box(b_, {sign * (s_.SideX(z) + 0.01f), y, z}, {0.05f, 0.08f, glm::pi<float>() * r / float(n) + 0.03f},
                    Black, 0.015f);
            }
        }
        // The sill starts 0.12 behind the front tyre and stops 0.12 ahead of the rear one. Front
        // has the larger z, so front - back is a positive length.
        const float front = s_.FrontAxle() - s_.WheelRadius() - 0.12f, back = s_.RearAxle() + s_.WheelRadius() + 0.12f;
        for (float sign : {1.0f, -1.0f})
            Box(b_, {sign * (s_.SideX(0) + 0.005f), s_.Sill(0) + 0.06f, (front + back) * 0.5f},
                {0.05f, 0.12f, front - back}, Black, 0.02f);
        // The spare wheel on the tail door.
        const float h = s_.HalfLength(), y = (s_.Sill(-h) + s_.DeckY(0, -h)) * 0.5f + 0.1f;
        const glm::mat4 spare =
            At({0, y, -h - 0.1f}) * glm::rotate(glm::mat4(1), glm::half_pi<float>(), glm::vec3(1, 0, 0));
        const float r = s_.WheelRadius();
        // The tyre's profile is open towards the axle, leaving a bore of 0.55 r. At full detail
        // the rim below, at 0.62 r, overlaps the bore's edge and fills it.
        b_.Append(meshkit::Lathe({{r * 0.55f, -0.1f}, {r, -0.08f}, {r, 0.08f}, {r * 0.55f, 0.1f}}, full_ ? 16 : 8),
                  spare, Colour("#23262B"));
        // The string_view makes this a comparison of the colour's text. Cars with that one trim
        // colour get a grey rim here, the rest their own rim colour.
        if (full_)
            b_.Append(meshkit::RoundedCylinder(r * 0.62f, 0.19f, 0, 16), spare,
                      Colour(m_.trim == std::string_view("#2B2F38") ? "#8A939E" : m_.rimColor));
    }

    void RoofRails()
    {
        // Also reached from OffRoad, whose cars may be open; without a roof there is nothing to
        // stand the rails on.
        if (!s_.HasRoof())
            return;
        const float from = s_.RoofFront() - 0.1f, to = s_.RoofRear() + 0.1f;
        const float z = (from + to) * 0.5f, y = s_.RoofHeight() + 0.03f;
        const float x = s_.CabinBase(z) - 0.16f;
        for (float sign : {1.0f, -1.0f}) {
            Box(b_, {sign * x, y + 0.03f, z}, {0.04f, 0.03f, from - to}, Colour(m_.trim), 0.012f);
            // The feet are 0.06 tall and centred 0.03 above the roof, so they stand on it, with
            // the rail lying across their tops. They sit 0.05 in from the rail's ends and so don't
            // stick out past them.
            for (float e : {from - 0.05f, to + 0.05f})
                Box(b_, {sign * x, y, e}, {0.04f, 0.06f, 0.06f}, Colour(m_.trim), 0.01f);
        }
    }

    // A racer's nose: an intake either side of the plate with its mesh, a splitter under the bumper, and the maker's
    // badge over the grille, so that the face between the lamps is not a blank.
    void RacerNose()
    {
        const float h = s_.HalfLength(), w = s_.HalfWidthAt(h) - 0.18f;
        // The width never drops below 0.1, even on a narrow nose.
        const float y = BumperHeight(s_), width = std::max(0.1f, w - 0.3f);
        for (float sign : {1.0f, -1.0f}) { // set into the bumper's face, as the plate is
            // The inner edge stays at 0.28 from the centreline whatever the width. The plate
            // reaches 0.22, so 0.06 of bumper shows between them. With w at 0.7 the intake is 0.4
            // wide and runs from 0.28 to 0.68.
            const glm::vec3 c{sign * (0.28f + width * 0.5f), y, h + 0.075f};
            Box(b_, c, {width, 0.11f, 0.04f}, Black, 0.02f);
            if (full_)
                for (int i = 0; i < 4; ++i)
                    Box(b_, c + glm::vec3(width * (float(i) - 1.5f) / 4.5f, 0, 0.012f), {0.02f, 0.08f, 0.03f},
                        Colour("#4A505A"), 0.004f);
        }
        Box(b_, OnFront(0, s_.Sill(h) + 0.015f, 0.02f), {w * 1.7f, 0.03f, 0.1f}, Black, 0.01f);
        if (full_)
            Disc(b_, OnFront(0, FrontTop(s_) - 0.05f, 0.012f), 0.045f, 0.02f,
                 Colour(m_.chrome ? "#F2C14E" : "#DCE2EA"));
    }

    void Wing()
    {
        RacerNose();
        const float h = s_.HalfLength();
        // The blade floats 0.22 above the deck. The struts below are 0.22 tall and centred 0.11
        // under it, so they just bridge that gap; the three numbers go together.
        const float z = -h + 0.22f, y = s_.DeckY(0, z) + 0.22f, w = s_.HalfWidth() * 0.92f;
        Box(b_, {0, y, z}, {w * 2, 0.035f, 0.28f}, Colour(m_.trim), 0.015f);
        for (float sign : {1.0f, -1.0f}) {
            Box(b_, {sign * w * 0.55f, y - 0.11f, z + 0.02f}, {0.03f, 0.22f, 0.1f}, Colour(m_.trim), 0.01f);
            Box(b_, {sign * w, y + 0.03f, z}, {0.02f, 0.1f, 0.3f}, Colour(m_.trim), 0.008f);
        }
        // Side intakes ahead of the rear wheels.
        if (full_)
            for (float sign : {1.0f, -1.0f}) {
                // The intake is 0.4 long, so centring it 0.35 ahead of the tyre's edge leaves 0.15
                // between them.
                const float iz = s_.RearAxle() + s_.WheelRadius() + 0.35f;
                Box(b_, {sign * (s_.SideX(iz) - 0.01f), s_.Shoulder(iz) - 0.2f, iz}, {0.03f, 0.14f, 0.4f}, Black,
                    0.02f);
            }
    }

    const CarShape& s_;
    const CarModel& m_;
    bool full_;
    MeshBuilder b_;
};

} // namespace

// Lamp centres at both ends and their common size, with the +x lamp first in both pairs. The trim
// builds the lamps here and the car template sets its glow discs 0.03 further out, so a change
// moves both.
LampPlaces Lamps(const CarShape& s)
{
    const float h = s.HalfLength();
    const float top = s.DeckY(0, h);
    const float low = BumperHeight(s) + 0.06f;
    // Normally 0.07 under the deck's edge, but at least 0.04 above the line where the grille
    // starts, so that a low nose doesn't sink the lamps into the bumper.
    const float y = std::max(low + 0.04f, top - 0.07f);
    const bool slim = s.Model().lamps == LampStyle::Slim || s.Model().lamps == LampStyle::Wrap;
    const glm::vec2 size = slim ? glm::vec2(0.3f, 0.07f) : glm::vec2(0.2f, 0.13f);
    // Measured in from the nose's edge so that the outer end stays on the panel: a half-width of
    // 0.8 with slim lamps gives 0.8 - 0.12 - 0.165 = 0.515.
    const float x = s.HalfWidthAt(h) - 0.12f - size.x * 0.55f;
    const float tailY = s.DeckY(0, -h) - 0.1f, tailX = s.HalfWidthAt(-h) - 0.1f - size.x * 0.5f;
    LampPlaces out{};
    out.size = size;
    // The panel's depth is read at the lamp's own place, since the face may curve, and 0.005 is
    // added outward.
    out.front = {glm::vec3(x, y, s.FaceZ(x, y, true) + 0.005f), glm::vec3(-x, y, s.FaceZ(-x, y, true) + 0.005f)};
    out.back = {glm::vec3(tailX, tailY, s.FaceZ(tailX, tailY, false) - 0.005f),
                glm::vec3(-tailX, tailY, s.FaceZ(-tailX, tailY, false) - 0.005f)};
    return out;
}

// The shape is needed only during this call, as the Trim that refers to it is gone on return and
// the mesh is moved out to the caller.
MeshBuilder BuildTrim(const CarShape& shape, Detail detail)
{
    return Trim(shape, detail).Build();
}

} // namespace content::cars
