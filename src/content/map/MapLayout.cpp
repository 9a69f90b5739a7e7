#include "content/map/MapLayout.h"

#include <algorithm>
#include <array>

namespace content::map {
namespace {

using Streets::BackLaneZ;
using Streets::DriveX;
using Streets::LaneZ;
using Streets::LayByZ;

constexpr float RoadZ = -32.5f; // the main road along the bottom of the map
constexpr float FrontZ = -15;   // front edge of the plots along the lane
constexpr float BackZ = -1;     // back wall of the rooms along the lane
constexpr float TurnX = -28;    // the check stop, where a car faces the lane
// The check queue waits in a lay-by between the road and the lane, off both: cars leave the road for it here and
// move up it toward the check stop, the longest car's length and half a metre apart.
constexpr float QueueEntryX = 12;
constexpr float QueueSpacing = LongestCar + 0.6f;
constexpr int QueuePlaces = 6;
constexpr float RoadStartX = 130, RoadEndX = -140;
// From a street's middle line to the middle of either of its lanes. The service lane's two lie far enough apart that
// a long car turning off the near one into the driveway swings its tail clear of a wide car on the far one, and the
// driveway's far enough that the widest cars pass side by side.
constexpr float RoadLane = 2, ServiceLane = 2.15f, DrivewayLane = 1.6f;
// The near lane's middle, in front of the plots, and the far lane's, on the road side.
constexpr float NearLaneZ = LaneZ + ServiceLane, FarLaneZ = LaneZ - ServiceLane;
// The check stop lies midway between the sides of the widest cars passing on the lane and on the road, so that the
// longest car standing there, facing the lane, keeps clear of both.
constexpr float CheckStopZ = LayByZ;
constexpr float Midway = ((RoadZ + RoadLane + WidestCar / 2) + (FarLaneZ - WidestCar / 2)) / 2;
static_assert(CheckStopZ - Midway < 0.05f && Midway - CheckStopZ < 0.05f);
static_assert(FarLaneZ - WidestCar / 2 - (CheckStopZ + LongestCar / 2) > 0.5f);
// The rooms' aisles, doors and ways in were laid against the near lane where it lies.
static_assert(NearLaneZ + 16.6f < 0.05f && NearLaneZ + 16.6f > -0.05f);
// The yard's bays stand this far apart: a car turning in from the lane keeps clear of the widest car in the next bay.
constexpr float BaySpacing = 2.9f;
constexpr float BayZ = -10; // cars waiting in rooms and the yard stand here, nose to the back wall
// A car backing out of a room turns no sooner than here, its nose past the tails of the longest cars in the bays;
// and far enough from the near lane's middle that the turn it makes there is no jog that a path takes out.
constexpr float RoomAisleEndZ = -16.9f;
constexpr int YardBays = 8;
constexpr float SellSpacing = 5;
constexpr std::array<float, 3> SellRowZ = {8, 21, 34};
// A car turning off the driveway into a row's aisle swings its corners round clear of the car in the first bay.
constexpr float SellAisleGap = 6;
// A car leaves its bay's aisle this far on the road side of the way in, so that one coming in passes it.
constexpr float SellAisleOut = 2.2f;
constexpr int SellBaysPerRow = 4;
// The first bays stand clear of the driveway's up lane along the lot's edge.
constexpr float SellFirstBay = 3.5f;

glm::vec3 P(float x, float z)
{
    return {x, 0, z};
}

struct PlotRow {
    const char* id;
    PlotKind kind;
    float x0, x1, z0, z1;
};

// One row per plot; everything else is derived from these footprints.
constexpr PlotRow Plots[] = {
    {"90000", PlotKind::Check, -31, -25, -27.5f, -22.5f},
    {"10000", PlotKind::Yard, -52, -52 + BaySpacing* YardBays, FrontZ, BackZ},
    {"50000", PlotKind::Storage, -68, -54, FrontZ, BackZ},
    {"80000", PlotKind::Plant, -92, -70, FrontZ, 5},
    {"20000", PlotKind::Repair, -24, -14, FrontZ, BackZ},
    {"21000", PlotKind::Repair, -12, -2, FrontZ, BackZ},
    {"30000", PlotKind::Clean, 2, 12, FrontZ, BackZ},
    {"31000", PlotKind::Clean, 14, 24, FrontZ, BackZ},
    {"32000", PlotKind::Clean, 26, 36, FrontZ, BackZ},
    {"60000", PlotKind::License, 40, 52, FrontZ, BackZ},
    {"40000", PlotKind::Sell, 1, 21, 2, 39},
    {"120000", PlotKind::Manager, -24, -6, 3, 15},
    {"70000", PlotKind::CarStore, -24, -6, 19, 33},
    {"110000", PlotKind::Show, 24, 38, 3, 17},
    {"140000", PlotKind::Auction, 24, 38, 21, 35},
    {"103000", PlotKind::Side, -6, 6, 47, 57},
    {"104000", PlotKind::Side, 8, 20, 47, 57},
    {"105000", PlotKind::Side, 22, 34, 47, 57},
    {"102000", PlotKind::Side, 56, 66, -11, BackZ},
    {"106000", PlotKind::Side, 68, 78, -11, BackZ},
    {"101000", PlotKind::Side, 80, 90, -11, BackZ},
    {"100000", PlotKind::Side, 92, 102, -11, BackZ},
};

Path CheckStopTo(float laneX)
{
    return {P(TurnX, CheckStopZ), P(TurnX, FarLaneZ - 2.1f), P(TurnX - 1.5f, LaneZ), P(laneX, LaneZ)};
}

// Back, left and right walls; the front stays open to the lane so the work shows and the cars get in.
std::vector<Wall> ThreeWalls(glm::vec2 a, glm::vec2 b)
{
    return {{{a.x, b.y}, {b.x, b.y}}, {{a.x, a.y}, {a.x, b.y}}, {{b.x, a.y}, {b.x, b.y}}};
}

// The roller door across the open front between the side walls. Its zone reaches from the lane's kerb to just short
// of the waiting bays, so that a car going in or out opens it, and a car waiting in a bay or passing along the lane
// does not.
DoorLayout FrontDoor(const AreaLayout& a)
{
    constexpr float ZoneOut = 1.4f, ZoneIn = 1.6f;
    const float mid = (a.min.x + a.max.x) / 2;
    const float width = a.max.x - a.min.x - WallThickness;
    return {.at = P(mid, a.min.y),
            .width = width,
            .zoneCentre = {mid, WallHeight / 2, a.min.y + (ZoneIn - ZoneOut) / 2},
            .zoneSize = {width, WallHeight, ZoneIn + ZoneOut}};
}

std::vector<Wall> FourWalls(glm::vec2 a, glm::vec2 b)
{
    auto walls = ThreeWalls(a, b);
    walls.push_back({{a.x, a.y}, {b.x, a.y}});
    return walls;
}

void LayYard(AreaLayout& a)
{
    for (int i = 0; i < YardBays; ++i) {
        const float x = a.min.x + BaySpacing * (float(i) + 0.5f);
        Path node = CheckStopTo(x);
        node.back() = P(x, LaneZ); // point 3: the lane point a car backs out to
        node.push_back(P(x, BayZ));
        a.bays.push_back({P(x, BayZ), 0, node});
    }
    const float cx = (a.min.x + a.max.x) / 2;
    // Points 2 to 5 are the way out for a sold car that gets no plates: from the driveway's mouth along the lane,
    // down onto the road and along it out of sight, so that it joins the road's traffic rather than vanish on it.
    a.selfNode = {P(cx, -13), P(cx - 1.5f, -16.5f), P(DriveX, LaneZ), P(-94, LaneZ), P(-99, RoadZ), P(RoadEndX, RoadZ)};
    a.rolePoints = {P(cx, -2.5f)};
}

void LayRoom(AreaLayout& a)
{
    const float mid = (a.min.x + a.max.x) / 2;
    for (float x : {a.min.x + 2.5f, a.max.x - 2.5f})
        a.bays.push_back({P(x, BayZ), 0, {P(x, LaneZ), P(x, BayZ)}});
    a.service.push_back({P(mid, -4.5f), 0, {P(mid, -8.5f), P(mid, -4.5f)}});
    // Straight back between the bays and out of the door until the nose is past the cars standing in them, then
    // back round onto the lane, the nose toward the driveway's mouth where the sell lot begins, and along it there.
    const float away = mid < DriveX ? -1.5f : 1.5f;
    a.selfNode = {P(mid, RoomAisleEndZ), P(mid + away, LaneZ), P(DriveX, LaneZ)};
    a.rolePoints = {P(mid + 3.2f, -3)};
    const char* tools[] = {a.kind == PlotKind::Repair ? "SheetMetal" : "Water",
                           a.kind == PlotKind::Repair ? "Paint" : "Wipe",
                           a.kind == PlotKind::Repair ? "Replace" : "Bubble", "Glass", "Wheel"};
    for (int i = 0; i < 5; ++i)
        a.toolPoints.push_back({std::string("ToolPoint_") + tools[i], P(a.min.x + 0.8f + i * 0.2f, -2.5f - i * 1.6f)});
    a.toolPoints.push_back({"ToolPoint_Glass_Work", P(mid - 1.6f, -2)});
    a.toolPoints.push_back({"ToolPoint_Wheel_Work", P(mid + 1.6f, -7.2f)});
    a.walls = ThreeWalls(a.min, a.max);
    a.doors = {FrontDoor(a)};
}

void LaySell(AreaLayout& a)
{
    for (float rz : SellRowZ)
        for (int i = 0; i < SellBaysPerRow; ++i) {
            const float x = a.min.x + SellFirstBay + SellSpacing * i;
            const float aisle = rz - SellAisleGap;
            a.bays.push_back(
                {P(x, rz), 0, {P(DriveX, aisle), P(x, aisle), P(x, rz), P(x, aisle), P(DriveX, aisle - SellAisleOut)}});
        }
    a.selfNode = {P(DriveX, LaneZ)};
    for (int i = 0; i < 6; ++i)
        a.rolePoints.push_back(P(a.min.x + 1 + 3.5f * i, SellRowZ[0] + 2.5f));
    a.customerNode = {P(a.max.x + 1.5f, 12), P(14, 12), P(11, 12.6f), P(7, 12), P(15, 12.5f), P(18.5f, 12)};
    a.customerExit = {P(a.max.x + 1.5f, 12), P(a.max.x + 1.5f, BackLaneZ)};
}

void LayLicense(AreaLayout& a)
{
    const float x = a.min.x;
    a.bays.push_back({P(x + 2.5f, -8), 0, {P(x + 2.5f, LaneZ), P(x + 2.5f, -8)}});
    a.service.push_back({P(x + 9, -5), 0, {P(x + 7.5f, -11), P(x + 9, -5)}});
    // Points 4 on are the way away: out of the door, along the lane and down to the road's far lane, away from where
    // the new cars come in.
    a.selfNode = {P(x + 3, LaneZ),  P(x + 4.5f, -13),    P(x + 6, -8),     P(x + 7.5f, -11),
                  P(x + 8, -13.5f), P(x + 9.5f, -16.5f), P(x + 12, LaneZ), P(x + 14, CheckStopZ + 0.2f),
                  P(x + 15, RoadZ), P(RoadStartX, RoadZ)};
    a.rolePoints = {P(x + 6, -2.5f), P(x + 10.5f, -2.5f), P(x + 6, -9.5f)};
    a.walls = ThreeWalls(a.min, a.max);
    a.doors = {FrontDoor(a)};
}

void LaySide(AreaLayout& a)
{
    const float cx = (a.min.x + a.max.x) / 2;
    const bool back = a.min.y > 0;
    const float lane = back ? BackLaneZ : LaneZ;
    const float stop = a.min.y - 2.5f;
    if (back)
        a.bays.push_back(
            {P(cx, stop),
             0,
             {P(cx - 4, lane), P(cx - 2, lane + 1.2f), P(cx, stop), P(cx + 2, lane + 1.2f), P(cx + 4, lane)}});
    else // a passing car leaves the road up one driveway, pulls in at the shop and goes back down the next
        a.bays.push_back({P(cx, stop),
                          0,
                          {P(cx + ShopDriveway, RoadZ), P(cx + ShopDriveway, LaneZ), P(cx, stop),
                           P(cx - ShopDriveway, LaneZ), P(cx - ShopDriveway, RoadZ)}});
    a.rolePoints = {P(cx + 2.5f, a.min.y + 2)};
    a.walls = FourWalls(a.min, a.max);
}

void LayPlant(AreaLayout& a)
{
    // The scrap truck turns off the road onto the lane's west end and pulls up to the scrap pile; its last three
    // legs are the short approach inside the plant.
    a.bays.push_back(
        {P(-76.5f, -6), 0, {P(-118, RoadZ + 2.5f), P(-96, LaneZ), P(-80, -17.2f), P(-77, -12), P(-76.5f, -6)}});
    // Its way out swings round past the shredder and back onto the road heading west.
    a.selfNode = {P(-76.5f, -6), P(-80.5f, -11), P(-86, -17.5f), P(-98, FarLaneZ), P(-125, RoadZ - 1.5f)};
    // The forklift's two runs from its stand: to the pile, and to the conveyor's loading end.
    a.service.push_back({P(-73.5f, -1.5f), 0, {P(-72, -11), P(-72.5f, -5), P(-73.5f, -1.5f)}});
    a.service.push_back({P(-78.5f, -4), 270, {P(-72, -11), P(-74.5f, -7), P(-76, -4.2f), P(-78.5f, -4)}});
    a.rolePoints = {P(-75, -2), P(-88, 1)};
    a.recycling = {P(-76.5f, -4), P(-80.5f, -4), P(-86, -4)};
    a.walls = {{{a.min.x, a.max.y}, {a.max.x, a.max.y}}};
}

// Two desks, each with a chair either side facing across it; the staff stand by the window, the water cooler and
// the plants when they get up.
void LayManager(AreaLayout& a)
{
    const float cx = (a.min.x + a.max.x) / 2, cz = (a.min.y + a.max.y) / 2 + 0.5f;
    for (float desk : {cx - 4.f, cx + 4.f})
        for (float side : {1.f, -1.f}) // even seats sit on the +x side facing -x, odd seats the other way
            a.seats.push_back(P(desk + side * 1.15f, cz));
    a.staffNode = {P(a.min.x + 2, a.max.y - 2),    P(cx, a.max.y - 1.8f),          P(a.max.x - 2, a.max.y - 2),
                   P(a.min.x + 2, a.min.y + 2.5f), P(a.max.x - 2, a.min.y + 2.5f), P(cx, a.min.y + 2)};
    a.rolePoints = a.seats;
    a.walls = ThreeWalls(a.min, a.max);
}

// Three bays along the glass front and one turntable at the back for the rarest car, each with three places
// where visitors stand to look.
void LayShow(AreaLayout& a)
{
    const float cx = (a.min.x + a.max.x) / 2;
    const auto bay = [&a](glm::vec3 at, float yaw) {
        Path view = {at + glm::vec3(-1.8f, 0, -2.9f), at + glm::vec3(0, 0, -3.1f), at + glm::vec3(1.8f, 0, -2.9f)};
        a.bays.push_back({at, yaw, view});
    };
    for (int i = 0; i < 3; ++i)
        bay(P(cx - 4.2f + 4.2f * i, a.min.y + 3.4f), 180);
    bay(P(cx, a.max.y - 3.6f), 150);
    a.legendBays = 1;
    a.walls = ThreeWalls(a.min, a.max);
}

void Lay(AreaLayout& a)
{
    const float cx = (a.min.x + a.max.x) / 2;
    switch (a.kind) {
    case PlotKind::Yard: LayYard(a); break;
    case PlotKind::Repair:
    case PlotKind::Clean: LayRoom(a); break;
    case PlotKind::Sell: LaySell(a); break;
    case PlotKind::License: LayLicense(a); break;
    case PlotKind::Side: LaySide(a); break;
    case PlotKind::Plant: LayPlant(a); break;
    case PlotKind::Storage:
        // A car comes in at the east end of storage's front, the end the cars for it come from, and stands far
        // enough back that the longest car there keeps clear of the lane; one brought out starts at the west end and
        // pulls down onto the lane there, across the near lane where few cars pass.
        a.selfNode = {P(cx + 6, LaneZ), P(cx + 3, -16), P(cx + 3, -12), P(cx - 3, -12), P(cx - 3, LaneZ)};
        a.service.push_back({P(cx + 3, -12), 0, {P(cx + 3, -16), P(cx + 3, -12)}});
        a.rolePoints = {P(a.min.x + 1.5f, -3)};
        a.walls = {{{a.min.x, a.max.y}, {a.max.x, a.max.y}}};
        break;
    case PlotKind::Check:
        a.service.push_back({P(TurnX, CheckStopZ), 0, {P(TurnX + 1.5f, LayByZ), P(TurnX, CheckStopZ)}});
        a.rolePoints = {P(a.min.x + 1, a.max.y - 0.2f)};
        break;
    case PlotKind::Manager: LayManager(a); break;
    case PlotKind::Show: LayShow(a); break;
    case PlotKind::CarStore:
    case PlotKind::Auction:
        for (int i = 0; i < 3; ++i)
            a.rolePoints.push_back(P(cx - 3 + 3 * i, a.min.y + 1.5f));
        a.walls = ThreeWalls(a.min, a.max);
        break;
    }
}

MapLayout Make()
{
    MapLayout m;
    m.road = {P(RoadStartX, RoadZ), P(QueueEntryX, RoadZ), P(RoadEndX, RoadZ)};
    m.oncoming = {P(RoadEndX, RoadZ), P(RoadStartX, RoadZ)};
    m.checkQueue = {P(TurnX, CheckStopZ)};
    for (int i = 1; i < QueuePlaces; ++i)
        m.checkQueue.push_back(P(TurnX + 5.5f + QueueSpacing * float(i - 1), LayByZ));
    m.layBy = {TurnX - 6, QueueEntryX + 2};
    // A car turned away goes on along the lay-by and down its west end onto the road's near lane, rather than across
    // the lane where the cars for the rooms pass.
    m.checkReject = {P(TurnX - 4, LayByZ), P(TurnX - 11, RoadZ), P(RoadEndX, RoadZ)};
    m.streets = {{P(RoadEndX - 10, RoadZ), P(RoadStartX + 10, RoadZ), RoadLane},
                 {P(-100, LaneZ), P(98, LaneZ), ServiceLane},
                 {P(DriveX, LaneZ), P(DriveX, BackLaneZ), DrivewayLane}};
    // The service lane in front of each plot whose cars turn across it, from the far edge of its asphalt to short of
    // the tails of the cars standing in the plot's bays, and a room's whole floor, whose aisle is no wider than a car;
    // the yard's reaches the check stop's way across the lane.
    // None reaches over the widest cars driving up and down the driveway beside the rooms next to it, which would
    // make those cars part of the rooms' traffic.
    constexpr float LaneFarEdge = LaneZ - Streets::LaneHalfWidth, ShortOfBays = BayZ - LongestCar / 2 - 0.5f;
    constexpr float DrivewayClear = DrivewayLane + WidestCar / 2 + 0.1f;
    for (const PlotRow& row : Plots)
        if (row.kind == PlotKind::Yard || row.kind == PlotKind::Storage || row.kind == PlotKind::Repair ||
            row.kind == PlotKind::Clean || row.kind == PlotKind::License) {
            const bool room = row.kind == PlotKind::Repair || row.kind == PlotKind::Clean;
            const float x0 = row.x0 >= DriveX ? std::max(row.x0, DriveX + DrivewayClear) : row.x0;
            const float x1 = row.x1 <= DriveX ? std::min(row.x1, DriveX - DrivewayClear) : row.x1;
            m.junctions.push_back(
                {{x0, LaneFarEdge}, {row.kind == PlotKind::Yard ? TurnX + 2 : x1, room ? BackZ : ShortOfBays}});
        }
    // The check stop, where the car at the head turns up across the lane while the next one pulls up behind it: from
    // short of the tail of the car waiting in the next place to the far edge of the lane.
    m.junctions.push_back({{TurnX - 3, LayByZ - 1.5f}, {m.checkQueue[1].x - LongestCar / 2 - 0.1f, LaneFarEdge}});
    // The driveway's mouth on the lane, and each row's aisle where it leaves the driveway.
    m.junctions.push_back({{DriveX - DrivewayClear, LaneFarEdge}, {DriveX + DrivewayClear, FrontZ + 5}});
    for (float rz : SellRowZ)
        m.junctions.push_back({{DriveX - 3, rz - SellAisleGap - SellAisleOut - 1}, {21, rz - LongestCar / 2 - 0.5f}});
    for (const PlotRow& row : Plots) {
        AreaLayout a;
        a.id = row.id;
        a.kind = row.kind;
        a.min = {row.x0, row.z0};
        a.max = {row.x1, row.z1};
        Lay(a);
        m.areas.push_back(std::move(a));
    }
    m.walkMin = {-145, -40};
    m.walkMax = {135, 62};
    m.showcaseRig = {7.7f, -10.38f, -14.84f};
    return m;
}

} // namespace

const AreaLayout* MapLayout::Find(const std::string& id) const
{
    for (const AreaLayout& a : areas)
        if (a.id == id)
            return &a;
    return nullptr;
}

const MapLayout& Layout()
{
    static const MapLayout layout = Make();
    return layout;
}

} // namespace content::map
