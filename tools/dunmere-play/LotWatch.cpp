/*
 * Inspects the cars in the loaded scenes and records what goes wrong among them: bays with two
 * holders, cars that stand still too long, and car bodies that overlap. Look, LookInRooms and
 * LookEverywhere each gather the cars afresh through AllCars and judge them at the time passed in.
 * Look and LookEverywhere also compare with what their previous call stored, so durations and new
 * meetings only come out right when they are called repeatedly with rising times. Lasting
 * complaints pass through Fault, which keeps each text once.
 */
#include "LotWatch.h"

#include "actors/cars/GameCarAction.h"
#include "car/GameCarHandler.h"
#include "car/GameSideCarItem.h"
#include "data/car/CarData.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Bounds.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "map/areas/GameBdAreaClean.h"
#include "map/areas/GameBdAreaRepair.h"
#include "map/slots/GameParkingSlot.h"

#include <algorithm>
#include <fmt/format.h>

namespace play {
namespace {

// Between being given a bay and letting it go: the states in which a car holds its SelfSlot.
bool HoldsBay(CarAcState state)
{
    // Both ends count, and the test relies on the declaration order of CarAcState: a state
    // inserted between these two is taken as holding a bay.
    return state >= CarAcState::StartMoveToParking && state <= CarAcState::LeaveToArea;
}

std::string CarName(const GameCarAction& car)
{
    // A car may have no record, so the name falls back to a fixed text. These names also serve as
    // keys for pairs and faults, so changing the format changes what counts as the same pair.
    const auto data = car.Data();
    return fmt::format("car {} ({})", car.object().Path(), data ? data->Id : std::string("no record"));
}

std::string BayName(const GameParkingSlot& bay)
{
    return fmt::format("bay {}", bay.object().Path());
}

// The pointers are gathered anew at each call and owned by the scenes, so they are for use within
// one look only. Callers that care whether a car is active test that themselves.
std::vector<GameCarAction*> AllCars()
{
    std::vector<GameCarAction*> cars;
    for (engine::Scene* scene : engine::Scenes::All())
        for (const auto& root : scene->Roots())
            for (GameCarAction* car : root->GetAllInChildren<GameCarAction>(true))
                cars.push_back(car);
    return cars;
}

// Counts the object itself and everything below it, so a childless object gives 1.
size_t TreeSize(const engine::Object& o)
{
    size_t n = 1;
    for (size_t i = 0; i < o.ChildCount(); ++i)
        n += TreeSize(o.Child(i));
    return n;
}

// A room's floor seen from above: round its bays and its service slot, half a car's length beyond their centres.
engine::Bounds Floor(const GameBdArea& room)
{
    constexpr float HalfCarLength = 3;
    engine::Bounds floor;
    if (room.ServerSlot)
        floor.Encapsulate(room.ServerSlot->transform().Position());
    for (const auto& bay : room.ParkingSlots)
        if (bay)
            floor.Encapsulate(bay->transform().Position());
    // Bays at x 10 and 16 give a floor from 7 to 19. A room with neither bays nor service slot
    // keeps its empty box, on which OnFloor finds no car.
    if (floor.Valid())
        floor = {floor.min - glm::vec3(HalfCarLength), floor.max + glm::vec3(HalfCarLength)};
    return floor;
}

bool OnFloor(const engine::Bounds& floor, glm::vec3 at)
{
    // Height is ignored, so a car above or below the floor's box still counts as in the room.
    return floor.Valid() && at.x >= floor.min.x && at.x <= floor.max.x && at.z >= floor.min.z && at.z <= floor.max.z;
}

// The car's body: its tap box, which stands this far proud of the body on every side but the floor.
constexpr float TapMargin = 0.05f;

// Gives nullopt while any link from the car to an active tap box with a shape is absent; the
// overlap checks then leave that car out.
std::optional<engine::Shape> Body(const GameCarAction& car)
{
    const GameSideCarItem* item = car.SelfItem.Get();
    const engine::BoxCollider* box = item && item->CarHandler ? item->CarHandler->TapCollider.Get() : nullptr;
    if (!box || !box->object().ActiveInHierarchy())
        return std::nullopt;
    std::optional<engine::Shape> body = box->TriggerShape();
    // Half extents shrink by the margin, so the full size loses twice that, 0.1, along each axis.
    // Without this, cars standing close could count as touching when only their tap boxes do.
    if (body)
        body->halfExtents -= glm::vec3(TapMargin);
    return body;
}

// Where a car stands and what it waits for, if anything.
std::string Waits(const GameCarAction& car)
{
    const glm::vec3 at = car.transform().Position();
    const auto [why, other] = car.WaitingFor();
    // With no other car to wait for, the text is the position alone. Any reason besides the three
    // tested below reads as "behind".
    if (!other)
        return fmt::format(" at ({:.1f}, {:.1f})", at.x, at.z);
    const char* what = why == GameCarAction::Waiting::Body       ? "the body of"
                       : why == GameCarAction::Waiting::Junction ? "a junction, for"
                       : why == GameCarAction::Waiting::GiveWay  ? "giving way to"
                                                                 : "behind";
    const glm::vec3 there = other->transform().Position();
    return fmt::format(" at ({:.1f}, {:.1f}), for {:.0f} s {} {} at ({:.1f}, {:.1f})", at.x, at.z, car.StoodInTraffic(),
                       what, CarName(*other), there.x, there.z);
}

} // namespace

// The total covers the whole world, while the car share adds up each car's tree and the bubble
// trees, so the rest can be told apart from what comes and goes with cars.
LotWatch::Objects LotWatch::CountObjects()
{
    Objects objects;
    objects.all = engine::World::ObjectCount();
    for (const GameCarAction* car : AllCars()) {
        objects.inCars += TreeSize(car->object());
        ++objects.cars;
    }
    // Each car's bubble stands apart from it, with the others' above the map.
    for (engine::Scene* scene : engine::Scenes::All())
        for (const auto& root : scene->Roots())
            if (const engine::Object* bubbles = root->Find("Bubbles/CarBubbles"))
                objects.inCars += TreeSize(*bubbles);
    return objects;
}

void LotWatch::LookInRooms(double now)
{
    std::vector<const GameBdArea*> rooms;
    for (const GameBdAreaRepair* room : GameBdAreaRepair::Instances)
        rooms.push_back(room);
    for (const GameBdAreaClean* room : GameBdAreaClean::Instances)
        rooms.push_back(room);
    const std::vector<GameCarAction*> cars = AllCars();
    for (const GameBdArea* room : rooms) {
        // A null room gets an empty floor, so no car lands inside it and the room is not
        // dereferenced further down.
        const engine::Bounds floor = room ? Floor(*room) : engine::Bounds{};
        std::vector<std::pair<const GameCarAction*, engine::Shape>> inside;
        for (const GameCarAction* car : cars)
            if (car->object().ActiveInHierarchy() && OnFloor(floor, car->transform().Position()))
                if (auto body = Body(*car))
                    inside.emplace_back(car, *body);
        for (size_t i = 0; i < inside.size(); ++i)
            for (size_t j = i + 1; j < inside.size(); ++j)
                if (engine::Overlap(inside[i].second, inside[j].second)) {
                    // Named once a pair, with the moment they first met.
                    const std::string pair = fmt::format("{} and {} meet in room {}", CarName(*inside[i].first),
                                                         CarName(*inside[j].first), room->AreaId);
                    // The pair without its time is the key here. The full text holds the moment
                    // and states, which differ at each look, so Fault alone would let the same
                    // pair through again.
                    if (!named_[pair]) {
                        named_[pair] = true;
                        Fault(fmt::format("{} at {:.1f} s, in states {} and {}", pair, now,
                                          int(inside[i].first->CurState), int(inside[j].first->CurState)));
                    }
                }
    }
}

void LotWatch::LookEverywhere(double now)
{
    constexpr size_t NamedMeetings = 20;
    // A new car waits high above the road until its model is built and its actor puts it down.
    constexpr float OnTheGround = 5;
    std::vector<std::pair<const GameCarAction*, engine::Shape>> bodies;
    for (const GameCarAction* car : AllCars()) {
        // Taken before the filters below, so inactive cars and those high above the road count
        // towards the longest wait too.
        longestTrafficWait_ = std::max(longestTrafficWait_, double(car->StoodInTraffic()));
        if (!car->object().ActiveInHierarchy() || car->transform().Position().y > OnTheGround)
            continue;
        if (auto body = Body(*car))
            bodies.emplace_back(car, *body);
    }
    std::map<std::string, bool> touching;
    for (size_t i = 0; i < bodies.size(); ++i)
        for (size_t j = i + 1; j < bodies.size(); ++j) {
            if (!engine::Overlap(bodies[i].second, bodies[j].second))
                continue;
            const std::string pair = CarName(*bodies[i].first) + " and " + CarName(*bodies[j].first);
            touching[pair] = true;
            // A pair already touching at the previous look is the same meeting going on. One that
            // parts for a look and touches again counts as a new meeting.
            if (touching_.count(pair))
                continue;
            ++meetings_;
            const glm::vec3 at = bodies[i].first->transform().Position();
            // Only the descriptions stop at the limit; the count of meetings goes on.
            if (firstMeetings_.size() < NamedMeetings)
                firstMeetings_.push_back(fmt::format("{} meet at {:.1f} s at ({:.1f}, {:.1f}), in states {} and {}",
                                                     pair, now, at.x, at.z, int(bodies[i].first->CurState),
                                                     int(bodies[j].first->CurState)));
        }
    // Replacing the whole set forgets pairs that have parted, which lets their next touch count
    // again.
    touching_ = std::move(touching);
}

void LotWatch::Fault(const std::string& fault)
{
    // Indexing creates a false entry for a new text, so the first call records it and repeats are
    // dropped.
    if (!named_[fault]) {
        named_[fault] = true;
        faults_.push_back(fault);
    }
}

void LotWatch::Look(double now)
{
    const std::vector<GameCarAction*> cars = AllCars();
    std::map<const GameParkingSlot*, const GameCarAction*> holder;
    std::map<std::string, Seen> still;
    std::map<const void*, bool> leavingSold;
    for (const GameCarAction* car : cars) {
        // A sold car leaves from the sell lot, by the licence office or straight off the map.
        if (car->CurState == CarAcState::Leave && car->LastArea && car->LastArea->Type == AreaType::SellArea) {
            leavingSold[car] = true;
            // A car stays in the leaving state over several looks, so it is counted only if the
            // previous look did not already have it there.
            sold_ += leavingSold_.count(car) ? 0 : 1;
        }
        if (HoldsBay(car->CurState) && car->SelfSlot) {
            const GameParkingSlot* bay = car->SelfSlot.Get();
            // The first car found keeps the entry, so a third holder is also reported against the
            // first.
            auto [at, fresh] = holder.emplace(bay, car);
            if (!fresh)
                Fault(fmt::format("{} is held by {} and by {}", BayName(*bay), CarName(*at->second), CarName(*car)));
        }
        // What the car is doing: its own state and its record's placement.
        const auto data = car->Data();
        const std::string state = fmt::format("{}/{}/{}", int(car->CurState), data ? int(data->State) : -1,
                                              data ? data->AreaId : std::string());
        // The address joined with the record's id makes a car with another record at the same
        // address start a new clock.
        const std::string key = fmt::format("{}:{}", static_cast<const void*>(car), data ? data->Id : "");
        Seen seen{state, now, false};
        // An unchanged state keeps its old start time and reported flag; any change restarts both.
        // A car first seen in a state at 10 s and still in it at 25 s has stood for 15 s.
        if (auto was = seen_.find(key); was != seen_.end() && was->second.state == state)
            seen = was->second;
        longestStill_ = std::max(longestStill_, now - seen.since);
        if (!seen.reported && now - seen.since > stillLimit_) {
            // The text contains the seconds stood, which grow, so this flag and not Fault's check
            // keeps one standstill to one report.
            seen.reported = true;
            Fault(fmt::format("{} has stood in state {} for {:.0f} s{}", CarName(*car), state, now - seen.since,
                              Waits(*car)));
        }
        still[key] = seen;
    }
    // Only cars met in this look are carried over, so entries of vanished cars drop out.
    seen_ = std::move(still);
    leavingSold_ = std::move(leavingSold);
}

} // namespace play
