#pragma once
// The one description of the dealership town: every plot with its bays, role and tool points, and every route a
// car takes, all derived from a short table of plots. The looks are built from it and the areas drive by it, so
// what is drawn and what is driven cannot drift apart. Ground is y = 0; traffic on the road runs toward -x.

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace content::map {

// What a plot is for; each kind has one accent colour and one set of furniture.
enum class PlotKind {
    Check,
    Yard,
    Storage,
    Repair,
    Clean,
    Sell,
    License,
    Manager,
    Show,
    CarStore,
    Auction,
    Plant,
    Side
};

// The colour of a kind's roof trim, sign and workers' overalls.
glm::vec4 Accent(PlotKind kind);

using Path = std::vector<glm::vec3>;

// A place where one car stands, with the route that brings it there (or, for sell bays: approach, park, out).
struct BayLayout {
    glm::vec3 at{0};
    float yaw = 0; // degrees about y; 0 faces +z
    Path node;
};

struct NamedPoint {
    std::string name;
    glm::vec3 at{0};
};

// A walled footprint: a straight run of wall between two ground points.
struct Wall {
    glm::vec2 from, to;
};

// A door across a room's open front, and the zone about it: whoever walks or drives through the zone opens it.
struct DoorLayout {
    glm::vec3 at{0}; // the foot of the opening, in its middle
    float width = 0; // across the opening
    glm::vec3 zoneCentre{0}, zoneSize{0};
};

struct AreaLayout {
    std::string id;
    PlotKind kind = PlotKind::Yard;
    glm::vec2 min{0}, max{0}; // the plot on the ground (x, z)
    std::vector<BayLayout> bays;
    Path selfNode;                  // the area's own route: its way out, or the storage's release lane
    std::vector<BayLayout> service; // where the work is done, with its route
    std::vector<glm::vec3> rolePoints;
    std::vector<NamedPoint> toolPoints;
    std::vector<Wall> walls;
    std::vector<DoorLayout> doors;
    Path customerNode; // sell: 0 entry, 1 appearance, 2-5 strolls
    Path customerExit;
    Path seats;         // manager: one desk chair per seated employee, in seat order
    Path staffNode;     // manager: where the staff get up to stand; showroom and others: where visitors stand
    int legendBays = 0; // showroom: the last bays stand on turntables
    Path recycling;     // plant: a scrapped car's three stops, beside the pile, on the belt, in the shredder's mouth

    glm::vec3 Centre() const { return {(min.x + max.x) / 2, 0, (min.y + max.y) / 2}; }
    std::string ObjectName() const { return "Area_" + id; }
};

// A two-way street's middle line; its two lanes lie `laneOffset` either side.
struct StreetLayout {
    glm::vec3 from{0}, to{0};
    float laneOffset = 0;
};

// Ground where side ways meet a street, or cross on a lot; a car enters only once its way through it is clear.
struct JunctionLayout {
    glm::vec2 min{0}, max{0}; // (x, z)
};

struct MapLayout {
    Path road;          // 0 start, 1 turn-off, 2 end; along the middle line, the cars keep to their lane
    Path oncoming;      // the road the other way, for passing traffic
    Path checkQueue;    // 0 the head, where the check worker meets the car; then the lay-by's places, last the entry
    glm::vec2 layBy{0}; // from and to x of the lay-by the check queue waits in
    Path checkReject;   // from the head on along the lane and off the map, for a car the dealership turns down
    std::vector<AreaLayout> areas;
    std::vector<StreetLayout> streets; // the two-way streets, each with a lane either way
    std::vector<JunctionLayout> junctions;
    glm::vec2 walkMin{0}, walkMax{0}; // the ground that people and cars may use
    glm::vec3 showcaseRig{0};         // frames the sell area at zoom 12.4

    const AreaLayout* Find(const std::string& id) const;
};

// The streets the routes run along: the service lane in front of the plots, the driveway up past the sell lot and
// the back lane behind it.
namespace Streets {
inline constexpr float LaneZ = -18.75f;
inline constexpr float DriveX = 0;
inline constexpr float BackLaneZ = 42;
inline constexpr float LayByZ = -25.7f;
// From the service lane's middle line to either edge of its asphalt.
inline constexpr float LaneHalfWidth = 3.4f;
} // namespace Streets

// Walls stand this high, and the doors in them fill the openings to this height.
inline constexpr float WallHeight = 2.2f;
inline constexpr float WallThickness = 0.5f;
// The driveways between the road and the lane sit this far either side of a roadside shop's middle.
inline constexpr float ShopDriveway = 6;

// Car footprint used for bays and for keeping routes clear of parked cars.
inline constexpr float CarLength = 4.5f;
inline constexpr float CarWidth = 2.0f;
// The longest and widest car bodies of the game, for the room that driving and standing cars keep between them.
inline constexpr float LongestCar = 6.05f;
inline constexpr float WidestCar = 2.5f;

// The town, built once.
const MapLayout& Layout();

} // namespace content::map
