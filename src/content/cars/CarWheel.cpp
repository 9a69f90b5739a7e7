/*
 * Builds a car's wheel and brake meshes from the shape's radius and tyre width and the model's
 * stars, rim style and rim colour. BuildWheel revolves profiles into tyre and rim, has AddSpokes
 * fill the face with the style's bars, which Spoke shapes one at a time, and then lays texture
 * coordinates over them. The parts are modelled lying flat, axle along y, and OntoX tips the
 * joined mesh over near the end, so a new part must be appended before that turn. BuildBrake works
 * the same way and finally shifts its result along the axle.
 */
#include "content/cars/CarWheel.h"

#include "content/cars/CarGeometry.h"

#include "engine/render/MeshKit.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace content::cars {
namespace {

using engine::MeshBuilder;
namespace meshkit = engine::meshkit;

const glm::vec4 Tread = Colour("#23262B"), Sidewall = Colour("#30343B"), WellDark = Colour("#1C1E22");

// Wheels are built with the axle along y and turned onto x at the end.
glm::mat4 OntoX()
{
    // A quarter turn about z that takes +y to +x and +x to -y, so the side modelled as the top,
    // the rim's face, ends up looking along +x.
    return glm::rotate(glm::mat4(1), -glm::half_pi<float>(), glm::vec3(0, 0, 1));
}

// A bar in the rim's plane from radius r0 at angle a0 to r1 at angle a1, w0 and w1 wide, t thick, face at y.
MeshBuilder Spoke(float r0, float a0, float w0, float r1, float a1, float w1, float t, bool rounded = true)
{
    // The two ends must not coincide, since normalize divides by the distance between them.
    const glm::vec2 p0(r0 * std::cos(a0), r0 * std::sin(a0)), p1(r1 * std::cos(a1), r1 * std::sin(a1));
    const glm::vec2 dir = glm::normalize(p1 - p0), side(-dir.y, dir.x);
    // Extrude takes a counter-clockwise outline seen from above (x, z).
    std::vector<glm::vec2> outline{p0 - side * w0 * 0.5f, p1 - side * w1 * 0.5f, p1 + side * w1 * 0.5f,
                                   p0 + side * w0 * 0.5f};
    // The corners as listed run along the bar and then to its side, which gives a positive cross
    // product: an even bar at angle 0 has e0 = (r1 - r0, 0) and e1 = (0, w1). With z pointing down
    // the page that is clockwise, so swapping corners 1 and 3 reverses the order and keeps the
    // shape.
    const glm::vec2 e0 = outline[1] - outline[0], e1 = outline[2] - outline[1];
    if (e0.x * e1.y - e0.y * e1.x > 0)
        std::swap(outline[1], outline[3]);
    // The bevel shrinks with thin bars: t = 0.035 is capped at 0.01, while the turbine's 0.012
    // gives 0.0048.
    MeshBuilder s = meshkit::Extrude(outline, t, rounded ? std::min(t * 0.4f, 0.01f) : 0.0f);
    s.Transform(glm::translate(glm::mat4(1), glm::vec3(0, -t, 0)));
    return s;
}

void AddSpokes(MeshBuilder& b, const CarModel& m, float rim, float face)
{
    const glm::vec4 metal = Colour(m.rimColor), dark = Colour(m.rimColor, 0.55f);
    const float hub = rim * 0.24f, reach = rim * 0.93f, t = 0.035f;
    const auto put = [&](const MeshBuilder& s, glm::vec4 c) {
        b.Append(s, glm::translate(glm::mat4(1), glm::vec3(0, face, 0)), c);
    };
    const float tau = glm::two_pi<float>();
    switch (m.rim) {
    case RimStyle::Steel: {
        put(Revolve({{{reach, 0}}, {{reach * 0.7f, 0.012f}}, {{hub, 0.02f}}, {{0, 0.02f}}}, 24), metal);
        for (int k = 0; k < 6; ++k) {
            const float a = tau * float(k) / 6;
            // Nothing is cut out of the disc: a dark plate laid at 0.55 of the rim, on the slope
            // between the hub and the outer dish, passes for a hole.
            MeshBuilder hole = meshkit::RoundedCylinder(rim * 0.09f, 0.01f, 0, 10);
            b.Append(hole,
                     glm::translate(glm::mat4(1),
                                    glm::vec3(std::cos(a) * rim * 0.55f, face + 0.012f, std::sin(a) * rim * 0.55f)),
                     WellDark);
        }
        break;
    }
    case RimStyle::FiveSpoke:
        for (int k = 0; k < 5; ++k) {
            const float a = tau * float(k) / 5;
            put(Spoke(hub * 0.8f, a, rim * 0.2f, reach, a, rim * 0.36f, t), metal);
        }
        break;
    case RimStyle::MultiSpoke:
        for (int k = 0; k < 10; ++k) {
            const float a = tau * float(k) / 10;
            put(Spoke(hub * 0.8f, a, rim * 0.09f, reach, a + 0.08f, rim * 0.13f, t), metal);
        }
        break;
    case RimStyle::Mesh:
        for (int k = 0; k < 12; ++k) {
            const float a = tau * float(k) / 12;
            // Two bars leave the hub at one angle and lean 0.45 radians either way. The hub angles
            // are only about 0.52 apart, so a bar crosses its neighbour's on the way out, which
            // makes the lattice.
            put(Spoke(hub * 0.8f, a, rim * 0.05f, reach, a + 0.45f, rim * 0.06f, t, false), metal);
            put(Spoke(hub * 0.8f, a, rim * 0.05f, reach, a - 0.45f, rim * 0.06f, t * 0.8f, false), metal);
        }
        break;
    case RimStyle::Turbine:
        put(Revolve({{{reach, 0}}, {{reach * 0.6f, 0.01f}}, {{0, 0.016f}}}, 28), Colour(m.rimColor, 0.8f));
        for (int k = 0; k < 7; ++k) {
            const float a = tau * float(k) / 7;
            put(Spoke(hub, a, rim * 0.06f, reach * 0.95f, a + 0.7f, rim * 0.14f, 0.012f), metal);
        }
        break;
    case RimStyle::Split:
        for (int k = 0; k < 6; ++k)
            for (float d : {-0.07f, 0.07f}) {
                const float a = tau * float(k) / 6;
                // Both bars of a pair start at the same angle and end 0.07 * 1.6 = 0.112 radians
                // to either side, a narrow V.
                put(Spoke(hub * 0.8f, a, rim * 0.1f, reach, a + d * 1.6f, rim * 0.08f, t, false), metal);
            }
        break;
    }
    // Hub and centre cap.
    put(Revolve({{{hub, -0.03f}, dark}, {{hub, 0.005f}, metal}, {{hub * 0.6f, 0.02f}, metal}, {{0, 0.022f}, metal}},
                16),
        metal);
}

} // namespace

MeshBuilder BuildWheel(const CarShape& shape, Detail detail)
{
    const CarModel& m = shape.Model();
    const float r = shape.WheelRadius(), h = shape.TyreWidth() * 0.5f;
    // Dearer cars ride on bigger rims with lower tyres.
    const float rim = r * (0.56f + 0.035f * float(m.star));
    // The tyre's shoulder takes at most 45% of the sidewall, so r - c stays outside the rim on low
    // tyres. With r = 0.35, one star gives a rim of 0.208 and c = 0.05; seven stars give 0.282 and
    // about 0.031.
    const float c = std::min(0.05f, (r - rim) * 0.45f);
    const glm::vec4 metal = Colour(m.rimColor);
    MeshBuilder b;
    // The map's wheel has ten sides and a plain metal dish for a face. It returns early, so it
    // needs its own turn onto x.
    if (detail == Detail::Map) {
        b.Append(Revolve({{{rim, -h}, Sidewall}, {{r, -h * 0.7f}, Tread}, {{r, h * 0.7f}, Tread}, {{rim, h}, Sidewall}},
                         10, {0.01f, 0.01f}, {0.49f, 0.99f}));
        b.Append(Revolve({{{rim, h * 0.6f}, metal}, {{rim * 0.3f, h * 0.7f}, metal}, {{0, h * 0.7f}, metal}}, 10,
                         {0.51f, 0.01f}, {0.99f, 0.99f}));
        b.Transform(OntoX());
        return b;
    }
    const int sides = 28;
    b.Append(Revolve({{{rim * 0.98f, -h}, Sidewall},
                      {{r - c, -h}, Sidewall},
                      {{r - c * 0.3f, -h + c * 0.3f}, Tread},
                      {{r, -h + c}, Tread},
                      {{r, h - c}, Tread},
                      {{r - c * 0.3f, h - c * 0.3f}, Tread},
                      {{r - c, h}, Sidewall},
                      {{rim * 1.04f, h * 0.96f}, Sidewall},
                      {{rim, h * 0.8f}, Sidewall}},
                     sides, {0.01f, 0.01f}, {0.49f, 0.99f}));
    // Rim lip and barrel, then a dark back so the spokes stand out.
    const float face = h * 0.45f;
    // The profile starts where the tyre's ends, at (rim, 0.8h), so the two meet without a gap. The
    // dark back at -0.5h lies well behind the spokes' face at 0.45h.
    MeshBuilder rimBody = Revolve({{{rim, h * 0.8f}, metal},
                                   {{rim * 0.97f, h * 0.86f}, metal},
                                   {{rim * 0.92f, h * 0.7f}, Colour(m.rimColor, 0.7f)},
                                   {{rim * 0.9f, -h * 0.5f}, WellDark},
                                   {{0, -h * 0.5f}, WellDark}},
                                  sides, {0.51f, 0.01f}, {0.99f, 0.49f});
    b.Append(rimBody);
    // The spokes get a builder of their own so that the loop below rewrites their coordinates and
    // leaves tyre and rim alone. It reads x and z, so it must run before OntoX: the centre maps to
    // 0.75, a point at x = rim to 0.99.
    MeshBuilder spokes;
    AddSpokes(spokes, m, rim, face);
    // Spokes and cap share the rim's rectangle, laid flat by their place on the face.
    for (auto& v : spokes.Vertices())
        v.uv = {0.51f + 0.48f * (v.position.x / rim * 0.5f + 0.5f), 0.51f + 0.48f * (v.position.z / rim * 0.5f + 0.5f)};
    b.Append(spokes);
    b.Transform(OntoX());
    return b;
}

MeshBuilder BuildBrake(const CarShape& shape)
{
    const CarModel& m = shape.Model();
    const float r = shape.WheelRadius() * (0.5f + 0.03f * float(m.star));
    MeshBuilder b;
    b.Append(meshkit::RoundedCylinder(r * 0.82f, 0.03f, 0, 16), glm::mat4(1), Colour("#8C9199"));
    const glm::vec4 calliper = Colour(m.star >= 5 ? "#E8322E" : "#5A6069");
    b.Append(meshkit::BevelBox({r * 0.35f, 0.07f, r * 0.5f}, 0),
             glm::translate(glm::mat4(1), glm::vec3(r * 0.62f, 0.0f, 0)) *
                 glm::rotate(glm::mat4(1), 0.0f, glm::vec3(0, 1, 0)),
             calliper);
    // The turn applies first and the shift second, so the brake moves 0.03 along the finished
    // axle, away from the face.
    b.Transform(glm::translate(glm::mat4(1), glm::vec3(-0.03f, 0, 0)) * OntoX());
    return b;
}

} // namespace content::cars
