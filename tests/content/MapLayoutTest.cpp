// Walks every route of the town's layout as a car would drive it: each leg must stay on the map, clear of walls
// and of cars parked in other bays, keep its corners, and the plots must carry the points the areas count on.

#include "content/map/MapLayout.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace content::map {
namespace {

// The name goes into failure messages. The points are joined by straight legs in order, so a route
// of one point has no leg and is only checked against the map's edges.
struct Route {
    std::string name;
    Path points;
};

// Shared end points are not merged: where one part ends at the point the next begins with, the
// point appears twice and makes a zero-length leg. Such a leg crosses no wall, since its side
// tests come out as zero.
Path Join(std::initializer_list<Path> parts)
{
    Path all;
    for (const Path& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Throws on an unknown id instead of returning null, so callers can use the reference at once and
// a failing test names the area.
const AreaLayout& Area(const std::string& id)
{
    const AreaLayout* a = Layout().Find(id);
    if (!a)
        throw std::runtime_error("no area " + id);
    return *a;
}

// The legs the car actor puts together from the areas' nodes as it moves a car on (the same joins as it makes):
// out of the yard, through the storage lane, between the rooms, into the sell bays, to the licence office and away.
std::vector<Route> CarActorLegs()
{
    const AreaLayout &yard = Area("10000"), &storage = Area("50000"), &sell = Area("40000"), &license = Area("60000");
    // The first repair room and the first clean room are also the way through: cars that skip a
    // stage still drive along bay 0 of these rooms and out by their own nodes.
    const AreaLayout &firstRepair = Area("20000"), &firstClean = Area("30000");
    const std::vector<const AreaLayout*> repairs = {&firstRepair, &Area("21000")};
    const std::vector<const AreaLayout*> cleans = {&firstClean, &Area("31000"), &Area("32000")};
    // The way in is points 0 to 2 of a sell bay's node. Point 2 is where the car stands, and the
    // way out below starts from that same point.
    auto sellIn = [](const BayLayout& bay) { return Path(bay.node.begin(), bay.node.begin() + 3); };
    // Backs out from the stop to point 3 of the bay's node, then one unit towards negative x. The
    // node must have at least four points.
    auto leaveYard = [](const BayLayout& bay) { return Path{bay.at, bay.node[3], bay.node[3] - glm::vec3(1, 0, 0)}; };
    // Cars let go from storage start at the third point of its own node, so that node needs at
    // least three points.
    const glm::vec3 released = storage.selfNode[2];
    std::vector<Route> legs;
    for (size_t y = 0; y < yard.bays.size(); ++y) {
        const Path out = leaveYard(yard.bays[y]);
        legs.push_back({fmt::format("yard bay {} to storage", y), Join({out, storage.selfNode})});
        // The way to a repair room runs along the storage area's own node. Repeating the last
        // point of the way out only adds a zero-length leg.
        for (const AreaLayout* room : repairs)
            for (size_t b = 0; b < room->bays.size(); ++b)
                legs.push_back({fmt::format("yard bay {} to {} bay {}", y, room->id, b),
                                Join({out, {out.back()}, storage.selfNode, room->bays[b].node})});
        // The way to a clean room does not touch storage. From whichever bay the car leaves, it
        // passes point 3 of yard bay 5, so the yard needs at least six bays.
        for (const AreaLayout* room : cleans)
            for (size_t b = 0; b < room->bays.size(); ++b)
                legs.push_back({fmt::format("yard bay {} to {} bay {}", y, room->id, b),
                                Join({out, {out.back(), yard.bays[5].node[3]}, room->bays[b].node})});
    }
    for (const AreaLayout* room : repairs)
        for (size_t b = 0; b < room->bays.size(); ++b)
            legs.push_back({fmt::format("storage to {} bay {}", room->id, b), Join({{released}, room->bays[b].node})});
    for (const AreaLayout* room : cleans)
        for (size_t b = 0; b < room->bays.size(); ++b) {
            // From storage a car must pass the first repair room to get to a clean room, even when
            // that room is not the first one. From a repair room it starts at the work slot and
            // leaves by that room's own node.
            const Path& bay = room->bays[b].node;
            legs.push_back({fmt::format("storage to {} bay {}", room->id, b),
                            Join({{released}, firstRepair.bays[0].node, firstRepair.selfNode, bay})});
            for (const AreaLayout* from : repairs)
                legs.push_back({fmt::format("{} to {} bay {}", from->id, room->id, b),
                                Join({{from->service[0].at}, from->selfNode, bay})});
        }
    for (size_t s = 0; s < sell.bays.size(); ++s) {
        const Path in = sellIn(sell.bays[s]);
        for (const AreaLayout* from : cleans)
            legs.push_back(
                {fmt::format("{} to sell bay {}", from->id, s), Join({{from->service[0].at}, from->selfNode, in})});
        // A car that skips cleaning still goes through the first clean room's lane, while one
        // coming from a clean room goes straight from that room's own node to the sell bay.
        for (const AreaLayout* from : repairs)
            legs.push_back(
                {fmt::format("{} to sell bay {}", from->id, s),
                 Join({{from->service[0].at}, from->selfNode, firstClean.bays[0].node, firstClean.selfNode, in})});
        legs.push_back({fmt::format("storage to sell bay {}", s), Join({{released},
                                                                        firstRepair.bays[0].node,
                                                                        firstRepair.selfNode,
                                                                        firstClean.bays[0].node,
                                                                        firstClean.selfNode,
                                                                        in})});
        // With five points in the node, this takes points 2, 3 and 4: the stop and the two after
        // it.
        const Path out(sell.bays[s].node.begin() + 2, sell.bays[s].node.end());
        legs.push_back({fmt::format("sell bay {} to the licence office", s),
                        Join({out, {sell.selfNode[0], license.selfNode[0], license.selfNode[1]}})});
        // Takes points 2 to 5 of the yard's own node, the end iterator being one past the last, so
        // the node needs at least six points.
        legs.push_back({fmt::format("sell bay {} away without a licence", s),
                        Join({out, Path(yard.selfNode.begin() + 2, yard.selfNode.begin() + 6)})});
    }
    // Takes points 4 to 6 of the office's own node, which therefore needs at least seven.
    legs.push_back({"licence office away",
                    Join({{license.service[0].at}, Path(license.selfNode.begin() + 4, license.selfNode.begin() + 7)})});
    return legs;
}

std::vector<Route> AllRoutes()
{
    const MapLayout& m = Layout();
    std::vector<Route> routes = {{"road", m.road}, {"check queue", m.checkQueue}, {"check reject", m.checkReject}};
    for (const AreaLayout& a : m.areas) {
        for (size_t i = 0; i < a.bays.size(); ++i)
            routes.push_back({fmt::format("{} bay {}", a.id, i), a.bays[i].node});
        for (size_t i = 0; i < a.service.size(); ++i)
            routes.push_back({fmt::format("{} service {}", a.id, i), a.service[i].node});
        // Pointers keep the paths from being copied. Empty ones are skipped because the test
        // demands at least one point of each route.
        for (const auto& [what, path] :
             {std::pair{"own", &a.selfNode}, {"customer", &a.customerNode}, {"exit", &a.customerExit}})
            if (!path->empty())
                routes.push_back({fmt::format("{} {} node", a.id, what), *path});
    }
    // The chains a car follows while the yard and storage are still locked.
    const AreaLayout &yard = Area("10000"), &storage = Area("50000"), &repair = Area("20000"), &clean = Area("30000");
    // Points 0 to 3 of yard bay 5's node serve as the common lane. The repair room chain below
    // starts from the last of them.
    const Path yardLane(yard.bays[5].node.begin(), yard.bays[5].node.begin() + 4);
    routes.push_back(
        {"door to clean room", Join({{m.checkQueue[0]}, yardLane, clean.bays[1].node, clean.service[0].node})});
    routes.push_back({"entrance to repair room",
                      Join({{yardLane[3]}, storage.selfNode, repair.bays[1].node, repair.service[0].node})});
    routes.push_back({"repair room to clean room",
                      Join({repair.service[0].node, repair.selfNode, clean.bays[1].node, clean.service[0].node})});
    for (const AreaLayout* room : {&repair, &Area("21000"), &clean, &Area("31000"), &Area("32000")})
        for (size_t i = 0; i < room->bays.size(); ++i)
            routes.push_back({fmt::format("{} bay {} to work and out", room->id, i),
                              Join({room->bays[i].node, room->service[0].node, room->selfNode})});
    for (Route& leg : CarActorLegs())
        routes.push_back(std::move(leg));
    return routes;
}

// The sign tells on which side of a the vector b lies, and zero means they are parallel.
float Cross(glm::vec2 a, glm::vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

// The segments cross when a and b lie on opposite sides of p-q, and p and q on opposite sides of
// a-b. For (0,0)-(2,0) against (1,-1)-(1,1) the four values are -2, 2, 2 and -2, so they cross. A
// zero means an end only touches the other line, or both are parallel, and does not count.
bool SegmentsCross(glm::vec2 p, glm::vec2 q, glm::vec2 a, glm::vec2 b)
{
    const float d1 = Cross(q - p, a - p), d2 = Cross(q - p, b - p), d3 = Cross(b - a, p - a), d4 = Cross(b - a, q - a);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 && d4 != 0;
}

// Drops the height. From here on, the y of a flat point is the world's z.
glm::vec2 Flat(glm::vec3 v)
{
    return {v.x, v.z};
}

// Whether a car's centre line along the leg enters the footprint of a car parked at `bay` (slab test).
bool LegHitsCar(glm::vec2 p, glm::vec2 q, glm::vec2 bay)
{
    // Half the car's footprint plus a margin of 0.3 on each side. Width runs along x and length
    // along z, so a parked car is taken to stand in line with the z axis.
    const glm::vec2 half = glm::vec2(CarWidth, CarLength) / 2.f + glm::vec2(0.3f);
    // The part of the leg inside the footprint, as fractions of its length from 0 at p to 1 at q.
    // Each axis can only narrow it.
    float t0 = 0, t1 = 1;
    for (int axis = 0; axis < 2; ++axis) {
        const float d = q[axis] - p[axis], lo = bay[axis] - half[axis] - p[axis], hi = bay[axis] + half[axis] - p[axis];
        // A leg that does not move along this axis cannot be divided by d. It misses if it runs
        // outside the slab; otherwise this axis sets no limit.
        if (std::abs(d) < 1e-6f) {
            if (lo > 0 || hi < 0)
                return false;
            continue;
        }
        // The fractions where the leg meets the slab's two sides. With a half width of 1, a leg
        // from x = 0 to 10 past a bay at x = 5 gives 0.4 and 0.6. Driven the other way, they come
        // out in reverse order and are swapped.
        float a = lo / d, b = hi / d;
        if (a > b)
            std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
    }
    // Empty if the leg passes one slab before it enters the other, or ends short of the car.
    // Grazing a corner gives equal fractions and is no hit.
    return t0 < t1;
}

// The margin must match the one in LegHitsCar: with a smaller one here, a leg ending in its own
// bay's margin would be reported as a hit.
bool Inside(glm::vec2 point, glm::vec2 bay)
{
    const glm::vec2 d = glm::abs(point - bay);
    return d.x <= CarWidth / 2 + 0.3f && d.y <= CarLength / 2 + 0.3f;
}

TEST(MapLayoutTest, EveryLegStaysOnTheMapClearOfWallsAndParkedCars)
{
    const MapLayout& m = Layout();
    for (const Route& r : AllRoutes()) {
        ASSERT_GE(r.points.size(), 1u) << r.name;
        for (size_t i = 0; i < r.points.size(); ++i) {
            const glm::vec2 at = Flat(r.points[i]);
            EXPECT_TRUE(at.x >= m.walkMin.x && at.x <= m.walkMax.x && at.y >= m.walkMin.y && at.y <= m.walkMax.y)
                << r.name << " point " << i << " lies off the map";
            // The first point has no leg leading to it, so only its place on the map is checked.
            if (i == 0)
                continue;
            const glm::vec2 p = Flat(r.points[i - 1]);
            for (const AreaLayout& a : m.areas) {
                for (const Wall& w : a.walls)
                    EXPECT_FALSE(SegmentsCross(p, at, w.from, w.to))
                        << r.name << " leg " << i << " goes through a wall of " << a.id;
                for (size_t b = 0; b < a.bays.size(); ++b) {
                    const glm::vec2 bay = Flat(a.bays[b].at);
                    if (a.kind == PlotKind::Side || a.kind == PlotKind::Plant || Inside(p, bay) || Inside(at, bay))
                        continue; // a stop point, not a parked car; or the car's own bay
                    EXPECT_FALSE(LegHitsCar(p, at, bay))
                        << r.name << " leg " << i << " drives through the car in " << a.id << " bay " << b;
                }
            }
        }
    }
}

// Paths lose points that lie on a straight line between their neighbours, so no hand-placed point may.
TEST(MapLayoutTest, NoRoutePointIsLostToCornerRemoval)
{
    for (const auto& a : Layout().areas)
        for (size_t b = 0; b < a.bays.size(); ++b) {
            const Path& n = a.bays[b].node;
            // The first and last points have no neighbour on one side, so they are left out. Nodes
            // of fewer than three points have nothing to check.
            for (size_t i = 1; i + 1 < n.size(); ++i) {
                const glm::vec2 u = Flat(n[i] - n[i - 1]), v = Flat(n[i + 1] - n[i]);
                // A point counts as a corner if the path bends there or turns straight back. Along
                // one axis, 0, 1, 3 fails (cross 0, dot 2), while 0, 3, 1 passes (dot -6). A point
                // repeated in a row gives zero for both and fails.
                const bool turns = std::abs(Cross(u, v)) > 1e-3f || glm::dot(u, v) < 0;
                EXPECT_TRUE(turns) << a.id << " bay " << b << " point " << i << " lies on a straight run";
            }
        }
}

TEST(MapLayoutTest, PlotsCarryThePointsTheirAreasCount)
{
    const MapLayout& m = Layout();
    EXPECT_GE(m.road.size(), 3u);
    EXPECT_GE(m.checkQueue.size(), 3u);
    EXPECT_EQ(m.checkQueue[0], Area("90000").service[0].at) << "the queue's head is the check slot";

    const AreaLayout& yard = Area("10000");
    // The lane to the clean rooms is taken from bay 5, hence at least six.
    EXPECT_GE(yard.bays.size(), 6u);
    EXPECT_LE(yard.bays.size(), 10u);
    EXPECT_GE(yard.selfNode.size(), 6u);
    for (const BayLayout& bay : yard.bays) {
        EXPECT_EQ(bay.node.front(), m.checkQueue[0]) << "yard routes start at the check stop";
        EXPECT_GE(bay.node.size(), 4u);
        EXPECT_EQ(bay.node.back(), bay.at);
    }
    for (const char* id : {"20000", "21000", "30000", "31000", "32000"}) {
        const AreaLayout& room = Area(id);
        EXPECT_EQ(room.bays.size(), 2u) << id;
        EXPECT_EQ(room.service.size(), 1u) << id;
        EXPECT_GE(room.service[0].node.size(), 2u) << id;
        EXPECT_EQ(room.rolePoints.size(), 1u) << id;
        EXPECT_EQ(room.toolPoints.size(), 7u) << id;
    }
    const AreaLayout& sell = Area("40000");
    // Stops the test here on a wrong count, since bay 0 is read further down.
    ASSERT_EQ(sell.bays.size(), 12u);
    for (const BayLayout& bay : sell.bays)
        EXPECT_EQ(bay.node.size(), 5u);
    EXPECT_GE(sell.rolePoints.size(), 4u);
    EXPECT_GE(sell.customerNode.size(), 6u);
    EXPECT_LE(glm::distance(sell.customerNode[1], sell.bays[0].node[2] + glm::vec3(-0.5f, 0, 4)), 15.f)
        << "the first customer reaches bay 0 in time";
    const AreaLayout& license = Area("60000");
    EXPECT_GE(license.selfNode.size(), 7u);
    EXPECT_EQ(license.rolePoints.size(), 3u);
    EXPECT_GE(Area("50000").selfNode.size(), 3u);
    EXPECT_EQ(Area("80000").bays[0].node.size(), 5u) << "the scrap truck's way in";
    for (int id = 100000; id <= 106000; id += 1000) {
        const AreaLayout& side = Area(std::to_string(id));
        ASSERT_EQ(side.bays.size(), 1u) << id;
        EXPECT_EQ(side.bays[0].node.size(), 5u) << id;
        // Unlike a yard bay, whose node ends at the stop, a side bay's node has its stop in the
        // middle, with two points before it and two after.
        EXPECT_EQ(side.bays[0].node[2], side.bays[0].at) << id << ": point 2 is the stop";
    }
    for (const char* id : {"70000", "110000", "120000", "140000"})
        EXPECT_NE(Layout().Find(id), nullptr) << id;
    // The side areas end at 106000, and an unknown id must give null, which Area relies on to
    // throw.
    EXPECT_EQ(Layout().Find("107000"), nullptr);
}

} // namespace
} // namespace content::map
