/*
 * Turns the static town into the playable map when the scene loads. Build first makes the town and
 * the camera rig, then the road nodes and spawners, then attaches area components, doors and bays
 * to the plots, and last hands the parts to GameMapSceneManager. Layout() supplies the geometry
 * throughout, and its entries are matched to town objects by name, such as Bay_0 or Door_0, so an
 * entry whose object is not found is skipped. The scene leans on templates by path, so they are
 * registered beside it.
 */
#include "content/map/MapScene.h"

#include "actors/cars/GameMapRoadCarCreater.h"
#include "actors/path/GamePathNode.h"
#include "actors/path/GameStreetLanes.h"
#include "actors/people/GameMapRoleCreater.h"
#include "actors/people/GameRoleAcBase.h"
#include "content/map/MapLayout.h"
#include "content/map/MapModels.h"
#include "content/map/MapRig.h"
#include "content/map/MapShops.h"
#include "content/map/MapTown.h"
#include "content/map/PlantLooks.h"
#include "data/GameData.h"
#include "data/building/BdArea.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "framework/SceneId.h"
#include "framework/camera/GameCameraDrag.h"
#include "framework/camera/GameCameraPinch.h"
#include "framework/input/GameTapRaycaster.h"
#include "framework/input/GameTappedHandler.h"
#include "map/GameMapSceneManager.h"
#include "map/areas/GameBdAreaAuction.h"
#include "map/areas/GameBdAreaCarStore.h"
#include "map/areas/GameBdAreaClean.h"
#include "map/areas/GameBdAreaCollection.h"
#include "map/areas/GameBdAreaLicense.h"
#include "map/areas/GameBdAreaManager.h"
#include "map/areas/GameBdAreaOther.h"
#include "map/areas/GameBdAreaRepair.h"
#include "map/areas/GameBdAreaRole.h"
#include "map/areas/GameBdAreaSell.h"
#include "map/areas/GameBdAreaShow.h"
#include "map/areas/GameBdAreaStorage.h"
#include "map/slots/GameDoorControl.h"
#include "map/slots/GameParkingSlot.h"
#include "map/slots/GameQueControl.h"

#include <algorithm>
#include <array>

namespace content::map {
namespace {

using namespace engine;
using namespace VukFramework;

constexpr const char* BubbleTemplate = "AreaBubble";
constexpr float BubbleHeight = 4.5f;
// A plot 20 deep puts its bubble 10 - 2.5 = 7.5 behind the centre; below a depth of 5 the offset
// stops at 0.
constexpr float BubbleBackInset = 2.5f;
constexpr int CheckQueueLength = 6;
constexpr float PadHeight = 0.2f;
constexpr const char* CheckArea = "90000";
constexpr const char* SellArea = "40000";
// The staff of the manager's office, in seat order.
constexpr std::array<const char*, 4> ManagerStaff = {"10010", "10018", "10019", "10021"};
// The sell area's bays, yard bays and the other plots' bays by the upgrade item that opens them.
struct BayItem {
    const char* areaId;
    const char* infoId;
};
constexpr BayItem BayItems[] = {{"10000", "10003"}, {"40000", "40003"}};

// A path node on `o`, its points given in world space and kept local to the node.
GamePathNode& Node(Object& o, const Path& world, glm::vec3 stopAt, float yaw)
{
    auto& node = o.Add<GamePathNode>();
    // Only the object's position is taken off, not its rotation or scale: with the node at (10, 0,
    // 5) the world point (12, 0, 5) is kept as (2, 0, 0). The object must therefore be in its
    // place before this runs.
    const glm::vec3 origin = o.transform().Position();
    for (glm::vec3 p : world)
        node.QuePoints.push_back(p - origin);
    node.InVec = stopAt - origin;
    node.InEulr = {0, yaw, 0};
    node.Refresh();
    return node;
}

// The stop is the path's last point with heading 0; an empty path puts it at the world origin. The
// new object is left where Create puts it, and Node works from that position.
GamePathNode& NodeObject(Object& parent, const std::string& name, const Path& world)
{
    Object& o = Object::Create(name, &parent);
    return Node(o, world, world.empty() ? glm::vec3(0) : world.back(), 0);
}

// The rooms that carry no cars keep no takings, so they have no income bubble.
bool EarnsIncome(PlotKind kind)
{
    switch (kind) {
    case PlotKind::Check:
    case PlotKind::Plant: // steel and gems, with bubbles of their own
    case PlotKind::Manager:
    case PlotKind::Show:
    case PlotKind::CarStore:
    case PlotKind::Auction: return false;
    default: return true;
    }
}

const char* BayItemOf(const std::string& areaId)
{
    for (const BayItem& b : BayItems)
        if (areaId == b.areaId)
            return b.infoId;
    return nullptr;
}

// Adds the behaviour that matches the plot's kind. Only repair and clean rooms use roomIndex. Null
// means the kind has no behaviour here, and WireAreas then just shows the record's locked or open
// face.
GameBdArea* AddArea(Object& o, const AreaLayout& a, int roomIndex)
{
    switch (a.kind) {
    case PlotKind::Check: return &o.Add<GameBdAreaRole>();
    case PlotKind::Yard: return &o.Add<GameBdAreaCollection>();
    case PlotKind::Storage: return &o.Add<GameBdAreaStorage>();
    case PlotKind::Repair: {
        auto& room = o.Add<GameBdAreaRepair>();
        room.AreaIndex = roomIndex;
        return &room;
    }
    case PlotKind::Clean: {
        auto& room = o.Add<GameBdAreaClean>();
        room.AreaIndex = roomIndex;
        return &room;
    }
    case PlotKind::Sell: return &o.Add<GameBdAreaSell>();
    case PlotKind::License: return &o.Add<GameBdAreaLicense>();
    case PlotKind::Manager: return &o.Add<GameBdAreaManager>();
    case PlotKind::Show: return &o.Add<GameBdAreaShow>();
    case PlotKind::CarStore: return &o.Add<GameBdAreaCarStore>();
    case PlotKind::Auction: return &o.Add<GameBdAreaAuction>();
    // WireArea casts every Plant area to GameBdAreaOther without a check, so this type and that
    // cast must change together.
    case PlotKind::Plant: return &o.Add<GameBdAreaOther>();
    default: return nullptr;
    }
}

AreaType TypeOf(PlotKind kind)
{
    switch (kind) {
    case PlotKind::Check: return AreaType::Role;
    case PlotKind::Yard: return AreaType::CollectionArea;
    case PlotKind::Storage: return AreaType::StorageArea;
    case PlotKind::Repair: return AreaType::RepairRoom;
    case PlotKind::Clean: return AreaType::CleanRoom;
    case PlotKind::Sell: return AreaType::SellArea;
    case PlotKind::License: return AreaType::LicenseArea;
    case PlotKind::Manager: return AreaType::ManagerRoom;
    case PlotKind::Show: return AreaType::ShowArea;
    case PlotKind::CarStore: return AreaType::CarStore;
    case PlotKind::Auction: return AreaType::AuctionRoom;
    case PlotKind::Plant: return AreaType::RecyclingPlant;
    default: return AreaType::None;
    }
}

// Each layout bay is paired with the town object named after its index. A bay without an object is
// passed over, but the others keep their layout index, so Order may have gaps.
void WireBays(GameBdArea& area, Object& o, const AreaLayout& a)
{
    const char* item = BayItemOf(a.id);
    for (size_t i = 0; i < a.bays.size(); ++i) {
        Object* bayObject = o.Find("Bay_" + std::to_string(i));
        if (!bayObject)
            continue;
        auto& bay = bayObject->Add<GameParkingSlot>();
        bay.SelfSlot.Order = int(i);
        bay.NoBdInfo = item == nullptr;
        if (item)
            bay.SelfSlot.InfoId = item;
        // Deals the three piles built by BuildParkingLock in turn: bays 0 to 4 get 0, 1, 2, 0, 1.
        bay.GarbageIndex = int(i % 3);
        bay.SelfNode = &Node(*bayObject, a.bays[i].node, a.bays[i].at, a.bays[i].yaw);
        area.ParkingSlots.emplace_back(&bay);
    }
    // Only the first service slot is used. It becomes ServerSlot and stays out of ParkingSlots, so
    // it is not counted as a bay.
    if (!a.service.empty())
        if (Object* slotObject = o.Find("ServiceSlot_0")) {
            auto& slot = slotObject->Add<GameParkingSlot>();
            slot.NoBdInfo = true;
            slot.SelfNode = &Node(*slotObject, a.service[0].node, a.service[0].at, a.service[0].yaw);
            area.ServerSlot = &slot;
        }
}

// Each door's zone, and the shutter it rolls up and down: open, it is squashed into its housing.
void WireDoors(Object& o, const AreaLayout& a)
{
    constexpr float RolledUp = 0.06f;
    Object* built = o.Find(UnlockedRoot);
    // A plot without an unlocked root ends the loop at once; a door without a Shutter child gets
    // neither zone nor control.
    for (size_t i = 0; built && i < a.doors.size(); ++i) {
        Object* door = built->Find("Door_" + std::to_string(i));
        Object* shutter = door ? door->Find("Shutter") : nullptr;
        if (!shutter)
            continue;
        const DoorLayout& d = a.doors[i];
        // The layout gives the zone in world space and the collider wants it relative to the door,
        // hence minus d.at. As a trigger it reports what enters without blocking it.
        door->Add<BoxCollider>(d.zoneCentre - d.at, d.zoneSize).isTrigger = true;
        auto& control = door->Add<GameDoorControl>();
        control.DoorArray.push_back(
            {.DoorModel = shutter, .EnableMove = false, .OpenScale = {1, RolledUp, 1}, .EnableRotate = false});
    }
}

// Fills in what areas share, whatever their kind. It must run before WireManager and WireShow,
// which replace the SelfNode or split the ParkingSlots set here.
void WireArea(GameBdArea& area, Object& o, const AreaLayout& a)
{
    area.Type = TypeOf(a.kind);
    area.AreaId = a.id;
    // With "_Map/" in front this is the stem of the template paths that RegisterMapModels
    // registers for the plot, so both must build it the same way.
    area.BdPrefab = PlotPrefab + a.id;
    area.BdUiPrefab = EarnsIncome(a.kind) ? BubbleTemplate : "";
    area.LockRoot = o.Find(LockedRoot);
    area.UnlockRoot = o.Find(UnlockedRoot);
    Object& anchor = Object::Create("WorldPoint", &o);
    anchor.transform().SetPosition(a.Centre());
    area.WorldPoint = &anchor;
    // The bubble floats over the back of the plot, clear of the cars being worked on.
    area.UiOffset = {0, BubbleHeight, std::max(0.0f, (a.max.y - a.min.y) / 2 - BubbleBackInset)};
    area.CamFocusSize = 12;
    if (!a.selfNode.empty())
        area.SelfNode = &NodeObject(o, "SelfNode", a.selfNode);
    if (a.kind == PlotKind::Plant)
        WirePlant(static_cast<GameBdAreaOther&>(area), o, a);
    else
        WireBays(area, o, a);
    // Each bought upgrade step sparkles over the plot; it waits hidden until then.
    if (Object* sparkle = engine::Resources::Instantiate("_Prefab/AreaLevelUp", &o)) {
        sparkle->transform().SetPosition(a.Centre() + glm::vec3(0, 1, 0));
        sparkle->SetActive(false);
        area.LevelUpEffect = sparkle;
    }
    // A tap anywhere on the plot selects the area; the pad is flat, so that cars and people standing on it take
    // their own taps first.
    const glm::vec2 size = a.max - a.min;
    // Raised by half its height, so that the pad rests on the plot instead of being sunk into it.
    // The centre is not made relative to o, as door zones are to their door, so it counts on the
    // area object standing at the world origin.
    o.Add<BoxCollider>(a.Centre() + glm::vec3(0, PadHeight / 2, 0), glm::vec3(size.x, PadHeight, size.y));
    // The listener holds a Ref and tests it, so a tap that comes after the area is gone does
    // nothing.
    Ref<GameBdArea> ref = &area;
    o.Add<GameTappedHandler>().AddTapListener(
        [ref] {
            if (ref)
                ref->OnLockClick();
        },
        true);
}

// Plots whose behaviour belongs to a later feature still show their record's face.
void ShowRecordFace(Object& o, const AreaLayout& a)
{
    const auto& areas = GameData::Instance().AllBdAreaDic;
    auto it = areas.find(a.id);
    if (it == areas.end())
        return;
    const bool locked = it->second->IsLock();
    // Switches only when both faces exist, so a plot with a single one is not left with nothing to
    // show.
    if (Object* built = o.Find(UnlockedRoot); built && o.Find(LockedRoot)) {
        built->SetActive(!locked);
        o.Find(LockedRoot)->SetActive(locked);
    }
}

// The office's desks are its own node's points, in seat order; where the staff stand is the special-worker node.
void WireManager(GameBdAreaManager& room, Object& o, const AreaLayout& a)
{
    // Takes the place of any SelfNode that WireArea made from the layout's selfNode.
    room.SelfNode = &NodeObject(o, "Seats", a.seats);
    room.SpecialWrokerNode = &NodeObject(o, "StaffNode", a.staffNode);
    room.SpecialWrokerIdList = {ManagerStaff.begin(), ManagerStaff.end()};
}

// The showroom's bays go to its own two lists: normal bays first, then those on turntables. Each list counts its
// bays from 0, so that the first turntable is named the first legend bay.
void WireShow(GameBdAreaShow& show)
{
    const int legend = Layout().Find(show.AreaId) ? Layout().Find(show.AreaId)->legendBays : 0;
    // The legend bays are the last ones in the list, and their number is capped at its length.
    // With 6 bays and 2 legend bays, normal is 4: bays 0 to 3 keep their Order, while bays 4 and 5
    // become 0 and 1.
    const size_t normal = show.ParkingSlots.size() - size_t(std::min<int>(legend, int(show.ParkingSlots.size())));
    for (size_t i = 0; i < show.ParkingSlots.size(); ++i) {
        show.ParkingSlots[i]->NoBdInfo = true;
        if (i >= normal)
            show.ParkingSlots[i]->SelfSlot.Order = int(i - normal);
        (i < normal ? show.NormalSlots : show.LegendSlots).push_back(show.ParkingSlots[i]);
    }
    // The slots now belong to the two lists; left here as well, each would be in the area twice.
    show.ParkingSlots.clear();
}

void WireAreas(Object& areas)
{
    // Counted apart, and only for plots whose object was found, in the order RegisterMapModels
    // numbers the room models.
    int repairIndex = 0, cleanIndex = 0;
    for (const AreaLayout& a : Layout().areas) {
        Object* o = areas.FindDeep(a.ObjectName());
        if (!o)
            continue;
        if (a.kind == PlotKind::Side) {
            WireShop(*o, a);
            continue;
        }
        const int index = a.kind == PlotKind::Repair ? repairIndex++ : a.kind == PlotKind::Clean ? cleanIndex++ : 0;
        // Doors come before the null check below, so a plot that gets no area component still has
        // its doors wired.
        WireDoors(*o, a);
        GameBdArea* area = AddArea(*o, a, index);
        if (!area) {
            ShowRecordFace(*o, a);
            continue;
        }
        WireArea(*area, *o, a);
        if (auto* room = dynamic_cast<GameBdAreaManager*>(area))
            WireManager(*room, *o, a);
        if (auto* show = dynamic_cast<GameBdAreaShow*>(area))
            WireShow(*show);
        if (a.kind == PlotKind::Check) {
            Object& queue = Object::Create("CarQueue", o);
            // Here the stop is the path's first point, not its last as in NodeObject, and front()
            // needs checkQueue to hold at least one point.
            Node(queue, Layout().checkQueue, Layout().checkQueue.front(), 0);
            auto& q = queue.Add<GameQueControl>();
            q.MaxCount = CheckQueueLength;
            area->CarQueCtrl = &q;
        }
    }
}

GameMapRoadCarCreater& RoadSpawner(Object& parent, const char* name, CreaterType type, const std::string& areaId,
                                   GamePathNode& road, GamePathNode& end)
{
    Object& o = Object::Create(name, &parent);
    auto& c = o.Add<GameMapRoadCarCreater>();
    c.Type = type;
    c.AreaId = areaId;
    c.PathNode = &road;
    c.EndPathNode = &end;
    return c;
}

// The walkable ground for people: the town's open ground, with every wall standing on it.
class MapWalkMesh : public Component {
public:
    NavMesh mesh{NavSettings{.agentRadius = 0.35f}};

protected:
    void OnCreate() override
    {
        NavGeometry ground, walls;
        const MapLayout& m = Layout();
        const glm::vec2 size = m.walkMax - m.walkMin, mid = (m.walkMin + m.walkMax) * 0.5f;
        ground.AddQuad({mid.x, 0, mid.y}, size);
        for (const AreaLayout& a : m.areas)
            for (const Wall& w : a.walls) {
                const glm::vec2 d = w.to - w.from, c = (w.from + w.to) * 0.5f;
                // The angle is measured from +z, the box's long side: a wall from (0, 0) to (4, 0)
                // gives atan2(4, 0) = 90 degrees.
                const float yaw = glm::degrees(std::atan2(d.x, d.y));
                // Two high and centred at 1, so it stands on the ground. The extra 0.5 of length
                // carries each end 0.25 further, which closes the corners where walls meet: a wall
                // of 4 becomes a box of 4.5.
                walls.AddBox({c.x, 1, c.y}, {0.5f, 2, glm::length(d) + 0.5f},
                             glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)));
            }
        // Built while the map loads behind the start screen; the first walker to ask for a route waits for it.
        mesh.BuildInBackground(std::move(ground), std::move(walls));
        GameRoleAcBase::ActiveNavMesh = &mesh;
    }
    void OnDestroy() override
    {
        // Cleared only while it still points here, so that a map destroyed late does not wipe out
        // the mesh of one created after it.
        if (GameRoleAcBase::ActiveNavMesh == &mesh)
            GameRoleAcBase::ActiveNavMesh = nullptr;
    }
};

// Shown while a speed-up runs: streaks of air blowing along the road through the view, on the camera rig so that
// they stay in sight wherever the player looks.
Object& SpeedUpWind(Object& rig)
{
    Object& effect = Object::Create("AccelerateEffect", &rig);
    Object& streaks = Object::Create("Streaks", &effect);
    // The cone's axis (+y) turned to blow toward -x, the way the traffic runs.
    streaks.transform().SetLocalPosition({26, 1.5f, 4});
    streaks.transform().SetLocalEuler({0, 0, 90});
    auto& p = streaks.Add<ParticleSystem>();
    p.playOnStart = false;
    p.rate = 60;
    p.lifetime = {0.7f, 1.1f};
    p.startSpeed = {40, 55};
    p.startSize = {0.4f, 0.8f};
    p.startColor = {glm::vec4(1, 1, 1, 0.55f), glm::vec4(0.75f, 0.9f, 1, 0.35f)};
    p.gravity = glm::vec3(0);
    p.shape = EmitShape::Box;
    p.boxSize = {2, 1, 30};
    // Particles are kept relative to the emitter, so streaks already in the air move with the rig
    // too.
    p.worldSpace = false;
    p.additive = true;
    effect.SetActive(false);
    return effect;
}

void Build(Scene&)
{
    Object& sun = BuildSun();
    Object& map = Object::Create("MapRoot");
    Object& areas = BuildTown(map);
    Camera& camera = BuildMapRig(map);
    // BuildMapRig returns the camera only; the rig is its direct parent, and it carries the drag
    // and pinch components read below.
    Object& rig = *camera.object().Parent();
    rig.Add<GameTapRaycaster>().camera = &camera;
    map.Add<MapWalkMesh>();

    Object& bubbles = Object::Create("Bubbles", &map);
    std::vector<Ref<Object>> parents;
    // This order becomes the order of driver.BubbleParents, so the names must not be reordered on
    // their own.
    for (const char* name : {"CarBubbles", "WorkerBubbles", "CustomerBubbles", "AreaBubbles"})
        parents.emplace_back(&Object::Create(name, &bubbles));

    Object& road = Object::Create("Road", &map);
    GamePathNode& roadNode = NodeObject(road, "RoadNode", Layout().road);
    GamePathNode& rejectNode = NodeObject(road, "RejectNode", Layout().checkReject);
    GamePathNode& oncomingNode = NodeObject(road, "OncomingNode", Layout().oncoming);
    auto& lanes = road.Add<GameStreetLanes>();
    for (const StreetLayout& street : Layout().streets)
        lanes.Streets.push_back({street.from, street.to, street.laneOffset});
    for (const JunctionLayout& junction : Layout().junctions)
        lanes.Junctions.push_back({junction.min, junction.max});
    Object& spawners = Object::Create("Spawners", &map);
    // The three buying spawners share the road and end at the reject path; only the automatic one
    // is tied to an area.
    auto& automatic = RoadSpawner(spawners, "AutoCarCreater", CreaterType::BuyAutomic, CheckArea, roadNode, rejectNode);
    auto& rewarded = RoadSpawner(spawners, "RvCarCreater", CreaterType::BuyAutomicRv, "", roadNode, rejectNode);
    auto& bought = RoadSpawner(spawners, "BuyCarCreater", CreaterType::BuyAutomicBuy, "", roadNode, rejectNode);
    auto& traffic = RoadSpawner(spawners, "NpcCarCreater", CreaterType::NPC, "", roadNode, roadNode);
    auto& oncoming = RoadSpawner(spawners, "OncomingCarCreater", CreaterType::NPC, "", oncomingNode, oncomingNode);
    Object& customerObject = Object::Create("CustomerCreater", &spawners);
    auto& customers = customerObject.Add<GameMapRoleCreater>();
    customers.Type = RoleType::Customer;
    customers.AreaId = SellArea;
    // Without a sell area in the layout the customer spawner is still made, but no paths are set
    // on it here.
    if (const AreaLayout* sell = Layout().Find(SellArea)) {
        customers.PathNode = &NodeObject(customerObject, "CustomerNode", sell->customerNode);
        customers.EndPathNode = &NodeObject(customerObject, "CustomerExit", sell->customerExit);
    }

    WireAreas(areas);

    Object& driverObject = Object::Create("GameMapSceneManager");
    auto& driver = driverObject.Add<GameMapSceneManager>();
    driver.CameraDrag = rig.Get<GameCameraDrag>();
    driver.CameraPinch = rig.Get<GameCameraPinch>();
    driver.mainCamera = &camera;
    driver.BubbleParents = parents;
    driver.MapRoot = &map;
    driver.LightRoot = &sun;
    driver.AreaRoot = &areas;
    driver.OtherRoot = &road;
    driver.ByWorkRoot = areas.Find("ByWorkRoot");
    driver.AutoCarCreater = &automatic;
    driver.RvCarCreater = &rewarded;
    driver.BuyCarCreater = &bought;
    driver.NpcCarCreaters = {&traffic, &oncoming};
    driver.CustomerCreaters = {&customers};
    driver.AccelerateEffect = &SpeedUpWind(rig);
}

} // namespace

// Only registers; the scene is built when it is loaded. The templates have to be there by then,
// since WireArea instantiates the upgrade effect while building.
void RegisterMapScene()
{
    Scenes::Register(std::string(SceneName(SceneId::Map)), Build);
    RegisterMapModels();
    RegisterShopModels();
    RegisterPlantLooks();
}

} // namespace content::map
