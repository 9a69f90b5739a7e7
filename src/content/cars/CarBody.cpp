/*
 * Wraps a car shape's cross-section rings in a painted mesh with holes for the glass, and closes
 * both ends with flat caps. BodySkin samples the rings and finds the paint regions in its
 * constructor; Build then cuts the loop into strips at the creases, and each strip emits painted
 * quads while gathering glass triangles in glass_. Panes are laid out last, since their uv needs
 * the bounds of whole panes. Regions and creases are read from station 0 alone, so a ring index
 * must keep its kind at each station. The shadow outline is built apart from this, by lofting
 * whole map rings.
 */
#include "content/cars/CarBody.h"

#include "content/cars/CarPaintLayout.h"

#include "engine/render/MeshKit.h"

#include <algorithm>
#include <map>

namespace content::cars {
namespace {

using engine::MeshBuilder;
using engine::MeshVertex;

// Vertex-colour factors, where 1 is full brightness. The caps use Under as well, so that their rim
// matches the underside it meets.
constexpr float Under = 0.42f, ArchShade = 0.3f, WellShade = 0.3f, SeamShade = 0.3f;
constexpr float GlassInset = 0.006f;

enum class Pane { None, Windscreen, Rear, Side };

// The rings as a grid: station i, ring index k. The right half runs k = 0..N-1 from the bottom centre up to the
// top centre; the left half goes on down its mirror, so that the ring is one closed loop of M = 2N - 2 points.
struct Grid {
    std::vector<float> z;
    std::vector<std::vector<RingPoint>> half; // right halves, one per station
    // With n = 5, m is 8: indices 0 to 4 climb the right half, and 5, 6, 7 mirror 3, 2, 1. The two
    // centre points occur once each.
    size_t n = 0, m = 0;

    size_t RightIndex(size_t k) const { return k < n ? k : m - k; }
    bool Left(size_t k) const { return k >= n; }
    const RingPoint& Point(size_t i, size_t k) const { return half[i][RightIndex(k)]; }
    glm::vec3 Position(size_t i, size_t k) const
    {
        const glm::vec2 p = Point(i, k).p;
        return {Left(k) ? -p.x : p.x, p.y, z[i]};
    }
    // A quad runs from k to k + 1; it takes the kind of its upper point.
    size_t UpperOf(size_t k) const { return k + 1 < n ? k + 1 : k; }
};

// The kind of the upper point is tested before the side, because the underside and the top each
// run across both halves as one region.
PaintRegion RegionOf(const Grid& g, size_t k)
{
    const size_t upper = g.UpperOf(k);
    const Col c = g.half[0][g.RightIndex(upper)].col;
    if (c == Col::Under)
        return PaintRegion::Under;
    if (c == Col::Corner || c == Col::Roof)
        return PaintRegion::Top;
    return k + 1 < g.n ? PaintRegion::Right : PaintRegion::Left;
}

// Classifies the quad between stations i and i + 1 by its middle z, so it belongs wholly to one
// pane or to none. windowIndex is written only for a side pane.
Pane PaneOf(const CarShape& shape, const Grid& g, size_t i, size_t k, int* windowIndex)
{
    const float z = (g.z[i] + g.z[i + 1]) * 0.5f;
    const size_t a = g.RightIndex(k), b = g.RightIndex((k + 1) % g.m);
    const RingPoint &pa = g.half[i][a], &pb = g.half[i][b];
    // A corner point counts only when the next point towards the centre is roof, which lets the
    // glass reach one quad past the roof columns.
    const auto roofy = [](const RingPoint& p, const RingPoint& next) {
        return p.col == Col::Roof || (p.col == Col::Corner && next.col == Col::Roof);
    };
    const bool onRoof = (pa.col == Col::Roof || pb.col == Col::Roof) &&
                        roofy(pa, g.half[i][std::min(a + 1, g.n - 1)]) &&
                        roofy(pb, g.half[i][std::min(b + 1, g.n - 1)]);
    if (onRoof && shape.CabinHeight(z) > 0.05f) {
        if (shape.Windscreen().Contains(z))
            return Pane::Windscreen;
        if (shape.RearGlass().Contains(z))
            return Pane::Rear;
    }
    // The 1e-4 slack keeps rounding from dropping points that sit exactly on the window's edge.
    const bool onWall = pa.col == Col::Wall && pb.col == Col::Wall &&
                        std::min(pa.s, pb.s) >= CarShape::WindowS0 - 1e-4f &&
                        std::max(pa.s, pb.s) <= CarShape::WindowS1 + 1e-4f;
    if (onWall && shape.CabinHeight(z) > 0.1f && !shape.WellAt(z))
        for (size_t w = 0; w < shape.SideWindows().size(); ++w)
            if (shape.SideWindows()[w].Contains(z)) {
                *windowIndex = int(w);
                return Pane::Side;
            }
    return Pane::None;
}

// The first match wins, so where a seam crosses a well the wall keeps the well's shade.
float Shade(const CarShape& shape, const Grid& g, size_t i, size_t k)
{
    const RingPoint& p = g.Point(i, k);
    const float z = g.z[i];
    if (p.col == Col::Under)
        return Under;
    if (p.col == Col::ArchWall)
        return ArchShade;
    if (shape.WellAt(z) && (p.col == Col::Wall || p.col == Col::Corner || p.col == Col::Roof))
        return WellShade;
    // A seam darkens the points of a single station, so it appears only if a station lies within
    // 1e-4 of it; the colour fades out towards the neighbouring stations.
    const bool seam =
        std::any_of(shape.Seams().begin(), shape.Seams().end(), [z](float s) { return std::abs(s - z) < 1e-4f; });
    const bool side =
        p.col == Col::Side || p.col == Col::Shoulder || p.col == Col::Deck || (p.col == Col::Wall && p.s < 0.99f);
    if (seam && side && g.Point(i, k).p.y > shape.ArchTop(z) - 0.01f)
        return SeamShade;
    return 1;
}

// Positions along a region's run of ring points, 0..1 by length, for one station.
std::vector<float> RunLengths(const Grid& g, size_t i, const std::vector<size_t>& run)
{
    std::vector<float> t(run.size(), 0);
    // Left points are put back at negative x before measuring, so a run that crosses the centre
    // line gets its true width.
    for (size_t r = 1; r < run.size(); ++r)
        t[r] = t[r - 1] + glm::distance(g.Point(i, run[r - 1]).p * glm::vec2(g.Left(run[r - 1]) ? -1 : 1, 1),
                                        g.Point(i, run[r]).p * glm::vec2(g.Left(run[r]) ? -1 : 1, 1));
    const float total = t.back();
    // Where the run's points all coincide, they are spread by index instead of dividing by zero:
    // five points get 0, 0.25, 0.5, 0.75 and 1.
    for (float& v : t)
        v = total > 1e-6f ? v / total : float(&v - t.data()) / float(std::max<size_t>(1, run.size() - 1));
    return t;
}

// Holds the shape by reference, so the shape must outlive it. glass_ is not emptied between calls,
// so one skin serves one Build.
class BodySkin {
public:
    BodySkin(const CarShape& shape, Detail detail) : shape_(shape), detail_(detail)
    {
        grid_.z = shape.RingStations(detail);
        for (float z : grid_.z)
            grid_.half.push_back(shape.Ring(z, detail));
        // Every ring must have as many points as the first, since n and m index them all.
        grid_.n = grid_.half[0].size();
        grid_.m = 2 * grid_.n - 2;
        FindRuns();
    }

    BodyBuild Build()
    {
        BodyBuild out;
        for (const auto& strip : Strips())
            AddStrip(strip, out);
        AddCap(grid_.z.size() - 1, PaintRegion::Front, out.paint);
        AddCap(0, PaintRegion::Back, out.paint);
        LayOutPanes(out.glass);
        return out;
    }

private:
    struct GridVertex {
        size_t i, k;
    };
    struct GlassVertex {
        glm::vec3 position, normal;
        Pane pane;
        int window;
        bool left;
    };

    // Runs of quads (k) per region, in the order that lays the region out unmirrored.
    void FindRuns()
    {
        for (size_t k = 0; k < grid_.m; ++k)
            regionOf_.push_back(RegionOf(grid_, k));
        for (PaintRegion r : {PaintRegion::Right, PaintRegion::Left, PaintRegion::Top, PaintRegion::Under}) {
            // The run starts where the previous quad belongs elsewhere.
            size_t start = 0;
            // The loop wraps, so the underside can begin on the left half: quads 14, 15, 0, 1 of a
            // 16-point loop start at 14. Each region is taken to be one unbroken stretch.
            for (size_t k = 0; k < grid_.m; ++k)
                if (regionOf_[k] == r && regionOf_[(k + grid_.m - 1) % grid_.m] != r)
                    start = k;
            std::vector<size_t> run{start};
            // A run holds points, one more than its quads: those four quads give 14, 15, 0, 1, 2.
            // The size check ends the walk if one region fills the whole loop.
            for (size_t k = start; regionOf_[k % grid_.m] == r && run.size() <= grid_.m; ++k)
                run.push_back((k + 1) % grid_.m);
            runs_[r] = run;
        }
    }

    glm::vec2 Uv(size_t i, size_t k, PaintRegion r)
    {
        const auto& run = runs_[r];
        const auto at = std::find(run.begin(), run.end(), k);
        const auto key = std::make_pair(i, int(r));
        if (!lengths_.count(key))
            lengths_[key] = RunLengths(grid_, i, run);
        const float t = at == run.end() ? 0 : lengths_[key][size_t(at - run.begin())];
        const float h = shape_.HalfLength();
        const float along = (grid_.z[i] + h) / (2 * h);
        // The right run climbs, so t rises with height. The left run descends, so t is turned
        // over, and along too, because the nose points the other way when that side is seen from
        // outside.
        switch (r) {
        case PaintRegion::Right: return BodyRect(r).At({along, t});
        case PaintRegion::Left: return BodyRect(r).At({1 - along, 1 - t});
        default: return BodyRect(r).At({1 - t, along});
        }
    }

    // Runs of ring indices between creases; each is smoothed on its own.
    std::vector<std::vector<size_t>> Strips() const
    {
        std::vector<size_t> creases;
        for (size_t j = 0; j + 1 < grid_.n; ++j) {
            const Col a = grid_.half[0][j].col, b = grid_.half[0][j + 1].col;
            if ((a == Col::Under && b == Col::ArchWall) || (a == Col::ArchWall && b == Col::Side) ||
                (a == Col::Deck && b == Col::Wall))
                creases.push_back(j);
        }
        std::vector<size_t> all = creases;
        for (size_t j : creases)
            all.push_back(grid_.m - j);
        std::sort(all.begin(), all.end());
        std::vector<std::vector<size_t>> strips;
        for (size_t c = 0; c < all.size(); ++c) {
            // The last strip wraps round to the first crease. With m = 16 and creases at 2 and 5,
            // the list is 2, 5, 11, 14 and the strips are 2-5, 5-11, 11-14 and 14-18, taken modulo
            // 16. Neighbouring strips share the crease index but make their own vertices there,
            // which keeps the edge sharp. Without any crease there would be no strip.
            const size_t from = all[c], to = c + 1 < all.size() ? all[c + 1] : all[0] + grid_.m;
            std::vector<size_t> strip;
            for (size_t k = from; k <= to; ++k)
                strip.push_back(k % grid_.m);
            strips.push_back(strip);
        }
        return strips;
    }

    void AddStrip(const std::vector<size_t>& strip, BodyBuild& out)
    {
        const size_t rows = grid_.z.size(), cols = strip.size();
        std::vector<glm::vec3> normals(rows * cols, glm::vec3(0));
        std::vector<bool> open((rows - 1) * (cols - 1), false);
        std::vector<Pane> panes((rows - 1) * (cols - 1), Pane::None);
        std::vector<int> windows((rows - 1) * (cols - 1), 0);
        const auto P = [&](size_t i, size_t c) { return grid_.Position(i, strip[c]); };
        for (size_t i = 0; i + 1 < rows; ++i)
            for (size_t c = 0; c + 1 < cols; ++c) {
                const size_t q = i * (cols - 1) + c;
                panes[q] = PaneOf(shape_, grid_, i, strip[c], &windows[q]);
                open[q] = panes[q] != Pane::None;
                const glm::vec3 a = P(i, c), b = P(i, c + 1), cc = P(i + 1, c + 1), d = P(i + 1, c);
                // Left unnormalised: its length grows with the quad's area, so big faces weigh
                // more in the average. Glass quads count too, so shading runs smoothly across a
                // window's edge.
                const glm::vec3 n = glm::cross(b - a, cc - a) + glm::cross(cc - a, d - a);
                for (auto [r, col] : {std::pair{i, c}, {i, c + 1}, {i + 1, c + 1}, {i + 1, c}})
                    normals[r * cols + col] += n;
            }
        // Points where every face is flat (a cabin or well of no height) take the normal of their neighbour.
        for (size_t i = 0; i < rows; ++i)
            for (size_t c = 0; c < cols; ++c) {
                // Going up in c passes a good normal along a whole row of flat points; the first
                // column has no neighbour and falls back to straight up.
                glm::vec3& n = normals[i * cols + c];
                if (glm::dot(n, n) < 1e-12f)
                    n = c > 0 ? normals[i * cols + c - 1] : glm::vec3(0, 1, 0);
            }
        for (auto& n : normals)
            if (glm::dot(n, n) > 1e-12f)
                n = glm::normalize(n);

        // Where two regions meet, a point is made once for each because its uv differs, but with
        // the same normal, so the light shows no edge. Points are made on demand, so the inside of
        // a window leaves no unused vertices.
        std::map<std::pair<size_t, int>, uint32_t> made; // (grid vertex, region) -> vertex
        const auto vertex = [&](size_t i, size_t c, PaintRegion r) {
            const size_t key = i * cols + c;
            auto [it, fresh] = made.try_emplace({key, int(r)}, 0);
            if (fresh) {
                const float shade = Shade(shape_, grid_, i, strip[c]);
                it->second = out.paint.AddVertex(
                    MeshVertex{P(i, c), normals[key], glm::vec4(shade, shade, shade, 1), Uv(i, strip[c], r)});
            }
            return it->second;
        };
        for (size_t i = 0; i + 1 < rows; ++i)
            for (size_t c = 0; c + 1 < cols; ++c) {
                const size_t q = i * (cols - 1) + c;
                if (open[q]) {
                    AddGlass(i, c, cols, strip, normals, panes[q], windows[q]);
                    continue;
                }
                const PaintRegion r = regionOf_[strip[c]];
                const uint32_t a = vertex(i, c, r), b = vertex(i, c + 1, r), cc = vertex(i + 1, c + 1, r),
                               d = vertex(i + 1, c, r);
                out.paint.AddTriangle(a, b, cc);
                out.paint.AddTriangle(a, cc, d);
            }
    }

    void AddGlass(size_t i, size_t c, size_t cols, const std::vector<size_t>& strip,
                  const std::vector<glm::vec3>& normals, Pane pane, int window)
    {
        const bool left = grid_.Left(strip[c]) && grid_.Left(strip[c + 1]);
        // The same two triangles a painted quad would get, so the glass faces the same way.
        for (auto [r, col] : {std::pair{i, c}, {i, c + 1}, {i + 1, c + 1}, {i, c}, {i + 1, c + 1}, {i + 1, c}}) {
            const glm::vec3 n = normals[r * cols + col];
            glass_.push_back({grid_.Position(r, strip[col]) - n * GlassInset, n, pane, window, left});
        }
    }

    // Each pane fills its own rectangle, seen from outside: side panes by z and height, the others by x and height.
    void LayOutPanes(MeshBuilder& glass) const
    {
        std::map<std::tuple<int, int, bool>, std::pair<glm::vec2, glm::vec2>> box;
        const auto param = [](const GlassVertex& v) {
            if (v.pane == Pane::Side)
                return glm::vec2(v.left ? -v.position.z : v.position.z, v.position.y);
            return glm::vec2(v.pane == Pane::Windscreen ? -v.position.x : v.position.x, v.position.y);
        };
        // Only side panes are told apart by window and side; the windscreen and the rear glass are
        // one pane each.
        const auto keyOf = [](const GlassVertex& v) {
            return std::tuple{int(v.pane), v.pane == Pane::Side ? v.window : 0, v.pane == Pane::Side && v.left};
        };
        for (const GlassVertex& v : glass_) {
            auto [it, fresh] = box.try_emplace(keyOf(v), param(v), param(v));
            it->second.first = glm::min(it->second.first, param(v));
            it->second.second = glm::max(it->second.second, param(v));
        }
        std::map<std::tuple<int, int, bool>, PaintRect> rects;
        const size_t windows = std::max<size_t>(1, shape_.SideWindows().size());
        for (const auto& [key, b] : box) {
            const auto [pane, window, left] = key;
            if (pane == int(Pane::Windscreen))
                rects[key] = {{0.01f, 0.01f}, {0.49f, 0.32f}};
            else if (pane == int(Pane::Rear))
                rects[key] = {{0.51f, 0.01f}, {0.99f, 0.32f}};
            else {
                // Side windows share the width in equal slots, with one row for each side of the
                // car. With two windows w is 0.49, and window 1 spans 0.505 to 0.985 after the
                // margins.
                const float w = 0.98f / float(windows), u0 = 0.01f + w * float(window);
                const float v0 = left ? 0.67f : 0.34f;
                rects[key] = {{u0 + 0.005f, v0}, {u0 + w - 0.005f, v0 + 0.31f}};
            }
        }
        for (size_t t = 0; t < glass_.size(); t += 3) {
            uint32_t idx[3];
            for (int j = 0; j < 3; ++j) {
                const GlassVertex& v = glass_[t + j];
                const auto& [lo, hi] = box.at(keyOf(v));
                // The lower bound avoids dividing by zero for a pane with no extent in one
                // direction.
                const glm::vec2 unit = (param(v) - lo) / glm::max(hi - lo, glm::vec2(1e-5f));
                idx[j] = glass.AddVertex(MeshVertex{v.position, v.normal, glm::vec4(1), rects.at(keyOf(v)).At(unit)});
            }
            glass.AddTriangle(idx[0], idx[1], idx[2]);
        }
    }

    // The flat face that closes the nose or the tail: rings drawn in towards its centre, so that a dent or a mark
    // there has points to move.
    void AddCap(size_t i, PaintRegion region, MeshBuilder& b) const
    {
        // Five levels give 9m triangles, m in the middle fan and 2m in each of four bands; one
        // level gives just the fan.
        const int Levels = detail_ == Detail::Full ? 5 : 1;
        const bool front = region == PaintRegion::Front;
        const glm::vec3 normal(0, 0, front ? 1 : -1);
        glm::vec3 centre(0);
        for (size_t k = 0; k < grid_.m; ++k)
            centre += grid_.Position(i, k);
        centre /= float(grid_.m);
        const float w = shape_.HalfWidth(), h = shape_.RoofHeight();
        // Scaled by the car's full width and roof height, not by the ring's own size. x is flipped
        // on the front because the nose is seen from the opposite side to the tail.
        const auto uv = [&](glm::vec3 p) {
            return BodyRect(region).At({(front ? w - p.x : p.x + w) / (2 * w), p.y / h});
        };
        const uint32_t c = b.AddVertex(MeshVertex{centre, normal, glm::vec4(1), uv(centre)});
        std::vector<std::vector<uint32_t>> rings;
        for (int level = 1; level <= Levels; ++level) {
            // At t = 1 the ring itself is repeated on new vertices, so the cap's flat normal
            // leaves a hard edge against the skin.
            const float t = float(level) / float(Levels);
            std::vector<uint32_t> ring;
            for (size_t k = 0; k < grid_.m; ++k) {
                const glm::vec3 p = glm::mix(centre, grid_.Position(i, k), t);
                const float shade = level == Levels && grid_.Point(i, k).col == Col::Under ? Under : 1.0f;
                ring.push_back(b.AddVertex(MeshVertex{p, normal, glm::vec4(shade, shade, shade, 1), uv(p)}));
            }
            rings.push_back(std::move(ring));
        }
        // The ring runs clockwise seen from in front of the nose.
        const auto tri = [&](uint32_t p, uint32_t q, uint32_t r) {
            if (front)
                b.AddTriangle(p, q, r);
            else
                b.AddTriangle(p, r, q);
        };
        for (size_t k = 0; k < grid_.m; ++k) {
            const size_t n = (k + 1) % grid_.m;
            tri(c, rings[0][k], rings[0][n]);
            for (size_t l = 1; l < rings.size(); ++l) {
                tri(rings[l - 1][k], rings[l][k], rings[l][n]);
                tri(rings[l - 1][k], rings[l][n], rings[l - 1][n]);
            }
        }
    }

    const CarShape& shape_;
    Detail detail_;
    Grid grid_;
    std::vector<PaintRegion> regionOf_;
    std::map<PaintRegion, std::vector<size_t>> runs_;
    std::map<std::pair<size_t, int>, std::vector<float>> lengths_;
    std::vector<GlassVertex> glass_;
};

} // namespace

MeshBuilder BuildBodyShadow(const CarShape& shape)
{
    // Of the map's stations, the two at each end (the tip and its bevel), those where the cabin rises and falls,
    // and in between no more than one in ShadowStep.
    constexpr float ShadowStep = 0.7f;
    const std::vector<float> all = shape.RingStations(Detail::Map);
    const float marks[] = {shape.CabinRear(), shape.RoofRear(), shape.RoofFront(), shape.CabinFront()};
    const auto pinned = [&](size_t i) {
        return i <= 1 || i + 2 >= all.size() ||
               std::any_of(std::begin(marks), std::end(marks), [&](float z) { return std::abs(z - all[i]) < 1e-3f; });
    };
    std::vector<std::vector<glm::vec3>> rings;
    float last = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        // Pinned stations are kept however close they are, and they move last as well. After one
        // kept at 0, unpinned stations at 0.3 and 0.6 are skipped and one at 0.8 is kept.
        if (!rings.empty() && !pinned(i) && all[i] - last < ShadowStep)
            continue;
        last = all[i];
        const std::vector<RingPoint> half = shape.Ring(all[i], Detail::Map);
        std::vector<glm::vec3>& ring = rings.emplace_back();
        for (const RingPoint& p : half)
            ring.emplace_back(p.p.x, p.p.y, all[i]);
        // Goes back down the left without repeating either centre point, the same loop as Grid's.
        // Stopping at 1 also keeps the unsigned k from wrapping.
        for (size_t k = half.size() - 2; k >= 1; --k)
            ring.emplace_back(-half[k].p.x, half[k].p.y, all[i]);
    }
    return engine::meshkit::Loft(rings);
}

BodyBuild BuildBody(const CarShape& shape, Detail detail)
{
    BodySkin skin(shape, detail);
    BodyBuild out = skin.Build();
    // Runs on the finished mesh, so skin and caps are treated together; the glass is not darkened.
    out.paint.DarkenNearGround(0.45f, 0.3f);
    return out;
}

} // namespace content::cars
