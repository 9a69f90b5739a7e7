/*
 * Builds two car panels by sampling the body's shape on a grid and handing the samples to
 * AddSurface. Each sheet is described by small functions of row and column giving position,
 * texture place and colour, so most of the work sits in the lambdas. The hood is three sheets
 * (top, underside, rim) measured from its hinge, while the bumper is one closed section swept
 * along a path round the nose, in the shape's own coordinates.
 */
#include "content/cars/CarPanels.h"

#include "content/cars/CarGeometry.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace content::cars {
namespace {

constexpr float Lip = 0.035f; // how far the hood overlaps the well's edge
constexpr float Thickness = 0.03f;
constexpr float Clearance = 0.006f; // above the deck, so that the shut line shows
const glm::vec4 Inner(0.55f, 0.55f, 0.57f, 1);

} // namespace

HoodBuild BuildHood(const CarShape& shape, Detail detail)
{
    const Well& well = shape.HoodWell();
    const bool rear = shape.HoodAtRear();
    const float z0 = well.span.from - Lip, z1 = well.span.to + Lip;
    // The nose is towards +z, so either kind of lid turns about its edge nearer the middle of the
    // car.
    const float hingeZ = rear ? z1 : z0;
    HoodBuild out;
    out.hinge = {0, shape.DeckY(0, hingeZ) + Clearance, hingeZ};
    const int rows = detail == Detail::Full ? 16 : 3, cols = detail == Detail::Full ? 14 : 4;
    const auto halfWidth = [&](float z) { return shape.HalfWidthAt(z) - well.inset + Lip; };
    const auto z = [&](int i) { return glm::mix(z0, z1, float(i) / float(rows - 1)); };
    const auto x = [&](int i, int j) { return halfWidth(z(i)) * (2 * float(j) / float(cols - 1) - 1); };
    const auto top = [&](int i, int j) {
        // Clearance is in both this height and the hinge's, so it cancels here: the point at x = 0
        // on the hinge edge is the origin. The gap above the deck comes from where the hinge
        // itself is placed.
        return glm::vec3(x(i, j), shape.DeckY(x(i, j), z(i)) + Clearance, z(i)) - out.hinge;
    };
    const float w = shape.HalfWidth();
    // Across, this divides by the car's full half width, not the lid's own at that row, so a
    // tapering lid keeps its true outline in the texture and marks on it are not stretched
    // sideways.
    const auto unit = [&](int i, int j) { return glm::vec2((x(i, j) + w) / (2 * w), float(i) / float(rows - 1)); };
    // Top, nose up and +x to the right as seen from above; the underside below it, seen from beneath.
    AddSurface(out.mesh, {rows, cols, top,
                          [&](int i, int j) { return glm::vec2(0.01f, 0.3f) + unit(i, j) * glm::vec2(0.98f, 0.69f); },
                          [](int, int) { return glm::vec4(1); }, top(rows / 2, cols / 2) - glm::vec3(0, 1, 0)});
    const auto under = [&](int i, int j) { return top(i, j) - glm::vec3(0, Thickness, 0); };
    AddSurface(out.mesh, {rows, cols, under,
                          [&](int i, int j) {
                              const glm::vec2 u = unit(i, j);
                              // Mirrored in u, being seen from beneath. The bands must stay apart
                              // in v, or paint on one would show on another: underside 0.01 to
                              // 0.24, rim 0.25 to 0.29, top from 0.30.
                              return glm::vec2(0.01f + 0.98f * (1 - u.x), 0.01f + 0.23f * u.y);
                          },
                          [](int, int) { return Inner; }, top(rows / 2, cols / 2) + glm::vec3(0, 1, 0)});
    // The rim round the edge, laid along its length in a strip of its own.
    std::vector<glm::ivec2> edge;
    edge.reserve(2 * (size_t(rows) + size_t(cols)));
    for (int j = 0; j < cols; ++j)
        edge.push_back({0, j});
    for (int i = 1; i < rows; ++i)
        edge.push_back({i, cols - 1});
    for (int j = cols - 2; j >= 0; --j)
        edge.push_back({rows - 1, j});
    // Runs down to row 0, so the first corner is listed twice and the strip closes. With 3 rows
    // and 4 columns that makes 11 entries.
    for (int i = rows - 2; i >= 0; --i)
        edge.push_back({i, 0});
    const glm::vec3 middle = (top(rows / 2, cols / 2) + under(rows / 2, cols / 2)) * 0.5f;
    AddSurface(out.mesh, {2, int(edge.size()),
                          [&](int r, int k) {
                              const glm::ivec2 e = edge[size_t(k)];
                              return r == 0 ? top(e.x, e.y) : under(e.x, e.y);
                          },
                          [&](int r, int k) {
                              return glm::vec2(0.01f + 0.98f * float(k) / float(edge.size() - 1),
                                               0.25f + 0.04f * float(r));
                          },
                          [](int, int) { return Inner; }, middle});
    return out;
}

float BumperHeight(const CarShape& shape)
{
    return shape.Sill(shape.HalfLength()) + 0.1f;
}

engine::MeshBuilder BuildBumper(const CarShape& shape, Detail detail)
{
    const bool full = detail == Detail::Full;
    const float h = shape.HalfLength(), y = BumperHeight(shape);
    const float tall = 0.08f, deep = 0.07f;
    // The path: round the nose from the left side to the right, flat in front, swept back at the corners.
    std::vector<glm::vec3> path;
    const int n = full ? 24 : 6;
    for (int k = 0; k <= n; ++k) {
        const float t = 2 * float(k) / float(n) - 1;
        const float zBack = h - 0.42f;
        // The fifth power keeps the front flat: halfway out, at t = 0.5, z has dropped only 0.44 /
        // 32, about 0.014, against the full 0.44 at the ends.
        const float z = h + 0.02f - (h + 0.02f - zBack) * std::pow(std::abs(t), 5.0f);
        // The 0.6 power crowds the points towards the corners, where the path bends most.
        const float x = (shape.HalfWidthAt(z) - 0.01f) * (t < 0 ? -1.0f : 1.0f) * std::pow(std::abs(t), 0.6f);
        path.push_back({x, y, z});
    }
    // The section: a rounded box, darker along its lower lip.
    std::vector<glm::vec2> section;
    const int around = full ? 16 : 6;
    for (int k = 0; k < around; ++k) {
        const float a = glm::two_pi<float>() * float(k) / float(around);
        const float c = std::cos(a), s = std::sin(a);
        // The small power pushes a circle out towards a box: at 45 degrees both factors are 0.89
        // instead of 0.71. The sign is taken separately because pow of a negative base with a
        // fractional exponent is NaN.
        section.push_back(
            {deep * glm::sign(c) * std::pow(std::abs(c), 0.35f), tall * glm::sign(s) * std::pow(std::abs(s), 0.35f)});
    }
    // Repeats the first point so that the last strip closes the loop and has its own texture edge
    // at v = 0.99.
    section.push_back(section.front());
    engine::MeshBuilder b;
    const auto frame = [&](int i) {
        // Clamped, so the two end points use a one-sided direction. The path must run from -x to
        // +x, or the cross product below would point into the car.
        const glm::vec3 a = path[size_t(std::max(i - 1, 0))], c = path[size_t(std::min(i + 1, n))];
        const glm::vec3 along = glm::normalize(c - a);
        const glm::vec3 out = glm::normalize(glm::cross(along, glm::vec3(0, 1, 0)));
        return out;
    };
    AddSurface(b, {n + 1, int(section.size()),
                   [&](int i, int j) {
                       const glm::vec3 out = frame(i);
                       return path[size_t(i)] + out * section[size_t(j)].x + glm::vec3(0, section[size_t(j)].y, 0);
                   },
                   [&](int i, int j) {
                       return glm::vec2(0.01f + 0.98f * float(i) / float(n),
                                        0.01f + 0.98f * float(j) / float(section.size() - 1));
                   },
                   [&](int, int j) {
                       const float shade = section[size_t(j)].y < -tall * 0.45f ? 0.35f : 1.0f;
                       return glm::vec4(shade, shade, shade, 1);
                   },
                   glm::vec3(0, y, h - 0.6f)});
    return b;
}

} // namespace content::cars
