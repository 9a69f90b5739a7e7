// The car actor inside the dealership: the legs between bays and service slots, the record's placement state, the
// sell countdown, the end of a work step, the leaving of a sold car and the cues in the car's bubble.

#include "actors/MapClock.h"
#include "actors/WorkKinds.h"
#include "actors/bubbles/GameCarBubbleUi.h"
#include "actors/cars/GameCarAction.h"
#include "actors/path/GamePathNode.h"
#include "actors/people/GameRoleAcWorker.h"
#include "car/GameCarBrokenBase.h"
#include "car/GameCarHandler.h"
#include "car/GameSideCarItem.h"
#include "data/GameData.h"
#include "data/building/BdArea.h"
#include "data/car/CarData.h"
#include "data/car/CarProblemConfig.h"
#include "data/car/OpeData.h"
#include "data/config/GameConfig.h"
#include "data/records/SlotSaveData.h"
#include "data/state/GameSavedState.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Tween.h"
#include "framework/localization/GameLocalization.h"
#include "framework/save/VukPlayerPrefs.h"
#include "framework/sound/VukSoundManager.h"
#include "map/GameMapSceneManager.h"
#include "map/areas/GameBdAreaClean.h"
#include "map/areas/GameBdAreaCollection.h"
#include "map/areas/GameBdAreaLicense.h"
#include "map/areas/GameBdAreaRepair.h"
#include "map/areas/GameBdAreaRole.h"
#include "map/areas/GameBdAreaSell.h"
#include "map/areas/GameBdAreaStorage.h"
#include "map/slots/GameParkingSlot.h"
#include "map/slots/GameQueControl.h"

#include <algorithm>

using VukFramework::GameLocalization;

namespace {
constexpr int SellCountdownStep = 40009; // tutorial steps up to this one hold the sell countdown

// A missing node gives an empty list, so a leg built from it goes on without those points;
// NodePoint, in contrast, still adds one point.
std::vector<glm::vec3> NodeAll(const GamePathNode* node)
{
    return node ? node->QueWorldPos : std::vector<glm::vec3>{};
}

// A missing node gives the world origin rather than no point, so a leg keeps the same number of
// points either way.
glm::vec3 NodePoint(const GamePathNode* node, int k)
{
    return node ? node->SnapshotPoint(k) : glm::vec3(0);
}

// Null when the area, the bay or the bay's node is missing. NodeAll and NodePoint both take null,
// so the result can be passed straight on.
const GamePathNode* BayNode(const GameBdArea* area, int order)
{
    const GameParkingSlot* bay = area ? area->Slot(order) : nullptr;
    return bay ? bay->SelfNode.Get() : nullptr;
}

void Append(std::vector<glm::vec3>& leg, const std::vector<glm::vec3>& more)
{
    leg.insert(leg.end(), more.begin(), more.end());
}

// A missing area reads as None, which sends the switches on the area's kind into their default
// branch instead of reading through null.
AreaType KindOf(const GameBdArea* area)
{
    return area ? area->Type : AreaType::None;
}

// Past a room on the road in front of it, rather than through its first bay and its aisle, where other cars stand:
// its first bay's door, then its exit from where it meets the road.
void AppendPassBy(std::vector<glm::vec3>& leg, const GameBdArea* room)
{
    // The exit's point 0 is left out. An exit of three points adds points 1 and 2, while an exit
    // of one point or none adds nothing after the bay door.
    constexpr int ExitOnRoad = 1;
    leg.push_back(NodePoint(BayNode(room, 0), 0));
    const std::vector<glm::vec3> exit = NodeAll(room ? room->SelfNode.Get() : nullptr);
    if (int(exit.size()) > ExitOnRoad)
        leg.insert(leg.end(), exit.begin() + ExitOnRoad, exit.end());
}

// Null while no repair room exists, which AppendPassBy takes through its own null tests.
GameBdArea* FirstRepair()
{
    return GameBdAreaRepair::Instances.empty() ? nullptr : GameBdAreaRepair::Instances[0];
}
GameBdArea* FirstClean()
{
    return GameBdAreaClean::Instances.empty() ? nullptr : GameBdAreaClean::Instances[0];
}
} // namespace

// Does nothing for a car without a record. A slot of -1 stands for no bay, as with the storage and
// a car waiting at the license area.
void GameCarAction::SetRecord(int state, const std::string& areaId, int slot)
{
    if (auto record = Data())
        record->SetState(CarStateType(state), areaId, slot, true);
}

// Makes sure that the car holds a bay of its target area and tells whether it does. A bay already
// held is kept, so the steps can call this every frame without booking a second one. Without a
// target or a car item the answer is false.
bool GameCarAction::EnsureSlot()
{
    if (SelfSlot || !TargetArea || !SelfItem)
        return bool(SelfSlot);
    // A record saved without a valid bay (the tutorial stores one on its way in) takes the first free one.
    for (auto& bay : TargetArea->ParkingSlots)
        if (bay && !bay->IsLock() && !bay->SelfSlot.InUse) {
            // The record must name the bay before ParkingSlotAdd, because that call is handed the
            // car item alone and not the bay chosen here.
            if (auto record = Data())
                record->ParkingSlot = bay->SelfSlot.Order;
            TargetArea->ParkingSlotAdd(*SelfItem);
            // ParkingSlotAdd may leave SelfSlot empty, and the steps after this one read the bay
            // from SelfSlot.
            if (!SelfSlot)
                SelfSlot = bay.Get();
            return true;
        }
    return false;
}

// Runs the one step that belongs to the current state. The round for one area is
// StartMoveToParking, MoveToParking, WaitToArea, StartEnterToArea, EnterToArea, OnArea, EndToArea,
// LeaveToArea and LeaveToMove, then StartMoveToParking again for the next area. Some areas skip
// states: a sell bay goes from WaitToArea straight to EnterToArea.
void GameCarAction::StepArea()
{
    // LeaveDealership and a turned-away car clear TargetArea before they drive off, so Leave has
    // to run without one. The other steps read the target and are held back here.
    if (!TargetArea && CurState != CarAcState::Leave)
        return;
    switch (CurState) {
    case CarAcState::StartMoveToParking: StepStartMoveToParking(); break;
    case CarAcState::MoveToParking: StepMoveToParking(); break;
    case CarAcState::WaitToArea: StepWaitToArea(); break;
    case CarAcState::StartEnterToArea: StepStartEnterToArea(); break;
    case CarAcState::EnterToArea: StepEnterToArea(); break;
    case CarAcState::OnArea: StepOnArea(); break;
    case CarAcState::EndToArea: StepEndToArea(); break;
    case CarAcState::LeaveToArea: StepLeaveToArea(); break;
    case CarAcState::LeaveToMove: StepLeaveToMove(); break;
    case CarAcState::Leave: StepLeave(); break;
    default: break;
    }
}

// Builds the route to the target area out of two things: where the car comes from (LastArea),
// which decides what it must pass on the way, and the target, which decides the last points.
void GameCarAction::StepStartMoveToParking()
{
    // UpdateBubbleCues takes a WaitTime of 0 as the sign to close the wait info and the emoji, so
    // the cues of the last stop end when the car sets off.
    WaitTime = 0;
    AreaType target = KindOf(TargetArea.Get()), last = KindOf(LastArea.Get());
    // The storage and the license area are driven to by their own nodes. For other targets the
    // bay's node ends the route, so the route can't be built before a bay is held.
    if (target != AreaType::StorageArea && target != AreaType::LicenseArea && !EnsureSlot())
        return; // no free bay yet: wait here
    const GamePathNode* bay = SelfSlot ? SelfSlot->SelfNode.Get() : nullptr;
    auto* storage = GameBdAreaStorage::Instance;
    auto* yard = GameBdAreaCollection::Instance;
    auto* sell = GameBdAreaSell::Instance;
    auto* license = GameBdAreaLicense::Instance;
    std::vector<glm::vec3> leg{transform().Position()};
    // A car brought out of storage pulls straight down onto the lane by the storage's mouth before it turns along
    // the lane, rather than cut across the oncoming lane toward a room further on.
    if (last == AreaType::StorageArea && storage && target != AreaType::StorageArea)
        leg.push_back(NodePoint(storage->SelfNode.Get(), GameBdAreaStorage::Mouth));
    switch (target) {
    // The leg is replaced, not extended: the car's present position is dropped and the route is
    // exactly the bay's own points.
    case AreaType::CollectionArea: leg = NodeAll(bay); break;
    case AreaType::StorageArea: {
        const std::vector<glm::vec3> way = NodeAll(storage ? storage->SelfNode.Get() : nullptr);
        // The storage's node also holds points for other uses, such as Mouth and WayOut, so the
        // first WayIn points alone are taken. The minimum keeps the end iterator within a shorter
        // node: with 3 points and a WayIn of 5, 3 are copied.
        leg.insert(leg.end(), way.begin(), way.begin() + std::min<ptrdiff_t>(GameBdAreaStorage::WayIn, way.size()));
        break;
    }
    case AreaType::RepairRoom:
        if (last == AreaType::CollectionArea)
            Append(leg, NodeAll(storage ? storage->SelfNode.Get() : nullptr));
        Append(leg, NodeAll(bay));
        break;
    case AreaType::CleanRoom:
        if (last == AreaType::RepairRoom) {
            // LastArea can't be null here, since KindOf has just read RepairRoom from it.
            Append(leg, NodeAll(LastArea->SelfNode.Get()));
        } else if (last == AreaType::StorageArea) {
            AppendPassBy(leg, FirstRepair());
        } else if (last == AreaType::CollectionArea) {
            // From the yard the way to the clean room is joined at point 3 of the yard's bay 5,
            // whichever bay the car itself stood in.
            leg.push_back(NodePoint(BayNode(yard, 5), 3));
        }
        Append(leg, NodeAll(bay));
        break;
    case AreaType::SellArea:
        if (last == AreaType::CleanRoom) {
            Append(leg, NodeAll(LastArea->SelfNode.Get()));
        } else if (last == AreaType::RepairRoom) {
            Append(leg, NodeAll(LastArea->SelfNode.Get()));
            AppendPassBy(leg, FirstClean());
        } else if (last == AreaType::StorageArea) {
            // The rooms are passed in road order, repair before clean. Swapping the two calls
            // would send the car back along the road.
            AppendPassBy(leg, FirstRepair());
            AppendPassBy(leg, FirstClean());
        }
        // Points 0 to 2 lead into the sell bay. StepLeaveToArea takes the car out again over
        // points 2 to 4 of the same node, so the order of the points in that node matters to both.
        for (int k = 0; k < 3; ++k)
            leg.push_back(NodePoint(bay, k));
        break;
    case AreaType::LicenseArea:
        // The license node is used in stretches: points 0 and 1 here, point 2 in
        // StepStartEnterToArea and points 4 to 6 in StepLeaveToArea. Inserting a point shifts all
        // three.
        leg.push_back(NodePoint(sell ? sell->SelfNode.Get() : nullptr, 0));
        leg.push_back(NodePoint(license ? license->SelfNode.Get() : nullptr, 0));
        leg.push_back(NodePoint(license ? license->SelfNode.Get() : nullptr, 1));
        break;
    default: return;
    }
    GoToNextState(std::move(leg), false);
}

// Drives the leg to its end, then parks. The bay is asked for once more on arrival, and without
// one the car stays in this state and tries again on the next call.
void GameCarAction::StepMoveToParking()
{
    if (!LegDone()) {
        Drive(true);
        return;
    }
    AreaType target = KindOf(TargetArea.Get());
    if (target != AreaType::StorageArea && target != AreaType::LicenseArea && !EnsureSlot())
        return;
    PathData.reset();
    // The car is set on its stop point before the record and the state say that it waits, so
    // WaitToArea starts with the car standing in its final place.
    PlaceOnStopPoint();
    auto record = Data();
    SetRecord(int(CarStateType::WaitToArea), TargetArea->AreaId, record ? record->ParkingSlot : -1);
    SetState(CarAcState::WaitToArea);
}

// What waiting means depends on the area: in the storage and the license area the car's object
// ends here, in the two rooms time is counted for the bubble cues, and in a sell bay the countdown
// runs. The step itself doesn't move a car on from a room's bay.
void GameCarAction::StepWaitToArea()
{
    switch (KindOf(TargetArea.Get())) {
    case AreaType::StorageArea:
        // The place is given up and the model destroyed, but the record isn't removed:
        // StepMoveToParking has already written it as waiting in this area.
        TargetArea->OutServerSlot();
        SelfSlot.Reset();
        object().Destroy();
        break;
    case AreaType::RepairRoom:
    case AreaType::CleanRoom: WaitTime += engine::Time::Delta(); break;
    case AreaType::SellArea: StepSellCountdown(); break;
    case AreaType::LicenseArea:
        SetRecord(int(CarStateType::WaitToArea), TargetArea->AreaId, -1);
        // Slot 0 is the one that StepLeaveToArea writes into the record when it sends a sold car
        // to the license area. The record gets -1 first, so it no longer names that bay.
        TargetArea->ParkingSlotRemove(0);
        SelfSlot.Reset();
        object().Destroy();
        break;
    default: break;
    }
}

// Ticks the bay's saved time down once a second and starts the sale when none is left. The time
// belongs to the bay and not to the car, as it is looked up by the slot's UniqueId.
void GameCarAction::StepSellCountdown()
{
    WorkTime += MapClock::Delta();
    if (WorkTime < 1)
        return;
    // Starts again from zero, so a call makes one tick at most: 0.9 seconds plus a frame of 0.3
    // gives one tick and nothing carried over. It comes before the tutorial test, so no time piles
    // up while the countdown is held.
    WorkTime = 0;
    if (GameSavedState::CurFtueStep.Get() <= SellCountdownStep || !SelfSlot)
        return;
    GameData& data = GameData::Instance();
    float left = 0; // a bay without a saved time has none left
    if (data.SlotSaveData) {
        auto& times = data.SlotSaveData->SellTimeDic;
        // A saved 2.5 goes to 1.5, 0.5 and then 0, so that bay sells on the third tick.
        if (auto it = times.find(SelfSlot->SelfSlot.UniqueId()); it != times.end()) {
            // A bay's time may hold a fraction; the last tick stops at zero rather than below it.
            it.value() = std::max(0.0f, it.value() - 1);
            left = it->second;
        }
        // Written on each tick, so the time left in the save follows the time shown in the bubble.
        data.SaveSlotRecord();
    }
    if (m_CarBubbleUi)
        m_CarBubbleUi->UpdateTimeText(VukFramework::VukPlayerPrefs::ToInt(left));
    if (left <= 0) {
        // StepStartEnterToArea has no leg for a sell bay, so that state is skipped. The old path
        // is dropped because the car already stands where it is sold.
        PathData.reset();
        SetState(CarAcState::EnterToArea);
    }
}

// Lays the short leg from the waiting place to the working place. Areas without such a leg get an
// empty one and still go on to EnterToArea.
void GameCarAction::StepStartEnterToArea()
{
    WaitTime = 0;
    const GamePathNode* bay = SelfSlot ? SelfSlot->SelfNode.Get() : nullptr;
    std::vector<glm::vec3> leg;
    switch (KindOf(TargetArea.Get())) {
    case AreaType::RepairRoom:
    case AreaType::CleanRoom: leg = {transform().Position(), NodePoint(bay, 0), NodePoint(bay, 1)}; break;
    case AreaType::LicenseArea:
        // The car heads for the bay's own entry position. Without a bay, the leg ends at the
        // position the car has now.
        leg = {NodePoint(TargetArea->SelfNode.Get(), 2), bay ? bay->InWorldVec() : transform().Position()};
        break;
    default: break;
    }
    StartLeg(std::move(leg));
    SetState(CarAcState::EnterToArea);
}

// Finishes the drive in, then writes the arrival. Most of the differences between areas sit after
// the leg: the check desk takes the car into its server slot and leaves the record alone, while
// other areas mark the record OnArea.
void GameCarAction::StepEnterToArea()
{
    AreaType target = KindOf(TargetArea.Get());
    if (!LegDone()) {
        // A room's bay faces its lift or wash spot, and the aisle beside the next bay is no wider than a car: the
        // car pulls across without turning, so that its corners do not swing into the car in the next bay.
        Drive(target != AreaType::RepairRoom && target != AreaType::CleanRoom);
        return;
    }
    auto record = Data();
    if (target == AreaType::Role) {
        // StepCheckWait measures the driver's patience with WorkTime, so it has to start from zero
        // on arrival.
        WorkTime = 0;
        if (SelfItem)
            TargetArea->InServerSlot(*SelfItem);
        if (!SelfSlot)
            SelfSlot = TargetArea->ServerSlot;
    } else {
        SetRecord(int(CarStateType::OnArea), TargetArea->AreaId, record ? record->ParkingSlot : -1);
    }
    // Outside the sell area the result is cleared before OnArea begins. StepOnArea would otherwise
    // take the result of the last area for this one and send the car on at once.
    if (target != AreaType::SellArea) {
        HandleResult = Pending;
        PathData.reset();
        PlaceOnStopPoint();
        SetState(CarAcState::OnArea);
        return;
    }
    // Clears a result left by an earlier area. Once it is Pending the block is skipped, so a car
    // that stays in this state isn't put back on its stop point on every call.
    if (HandleResult != Pending) {
        HandleResult = Pending;
        PathData.reset();
        PlaceOnStopPoint();
    }
    // An instant sale needs no further work, so its result is set here and the car goes on.
    // Another car for sale stays in EnterToArea as far as this step goes.
    if (record && record->SpecialState == CarData::InstantSale) {
        HandleResult = Done;
        SetState(CarAcState::OnArea);
    }
}

// Waits for a result above Pending, which OnCarStepFinish, StepEnterToArea or StepCheckWait may
// set. Outside the check area a result simply ends the stay; at the check it also decides whether
// the car is let in, turned away or kept waiting for a bay.
void GameCarAction::StepOnArea()
{
    if (HandleResult <= Pending)
        return;
    if (KindOf(TargetArea.Get()) != AreaType::Role) {
        SetState(CarAcState::EndToArea);
        return;
    }
    // The car keeps its place in the queue and the server slot while it waits. Both are released
    // below, once StepCheckWait has changed the result to Done or TurnedAway.
    if (HandleResult == WaitForBay) {
        StepCheckWait();
        return;
    }
    auto record = Data();
    bool announced =
        record && (record->SourceIndex == CarData::FromVideo || record->SourceIndex == CarData::FromRecruit);
    if (m_CarBubbleUi) {
        if (announced)
            m_CarBubbleUi->HideDialog();
        m_CarBubbleUi->ChangeEmoji(false, 0);
    }
    if (auto* check = GameBdAreaRole::Instance) {
        if (check->CarQueCtrl)
            check->CarQueCtrl->CarOutQue(*this);
        check->OutServerSlot();
    }
    SelfSlot.Reset();
    if (HandleResult == TurnedAway) {
        // The turned-away car drives off along EndPathNode. Its target is cleared, which StepArea
        // allows in the Leave state.
        StartLeg(NodeAll(EndPathNode.Get()));
        TargetArea.Reset();
        SetState(CarAcState::Leave);
        return;
    }
    SetState(CarAcState::EndToArea);
    if (record) {
        // Counted per model id and for cars let in only, since the turned-away branch has already
        // returned.
        auto gained = GameSavedState::CarGainSize(record->Id);
        gained.Set(gained.Get() + 1);
    }
}

// Holds a checked car while the yard is full. With a patience of 10 seconds the emoji appears at 5
// and the car is turned away at 10. StepOnArea acts on the new result on its next call.
void GameCarAction::StepCheckWait()
{
    WorkTime += MapClock::Delta();
    float patience = GameConfig::Instance()->PipCarWaitTime;
    auto record = Data();
    if (WorkTime >= patience * 0.5f && m_CarBubbleUi && !m_CarBubbleUi->IsShown(GameCarBubbleUi::Emoji)) {
        // Any value above zero does: UpdateBubbleCues closes the emoji as soon as it finds
        // WaitTime at 0.
        WaitTime = 1;
        if (record && (record->SourceIndex == CarData::FromVideo || record->SourceIndex == CarData::FromRecruit))
            m_CarBubbleUi->HideDialog();
        m_CarBubbleUi->ChangeEmoji(true, 0);
    }
    // Patience is tested before the yard, so a bay that comes free in the very frame in which the
    // time runs out no longer helps the car.
    if (WorkTime >= patience) {
        if (auto* check = GameBdAreaRole::Instance; check && !check->RoleWorkers.empty() && check->RoleWorkers[0])
            check->RoleWorkers[0]->ShowObstructFailUi(GameRoleAcWorker::YardFull);
        ShowCheckFailUi(GameRoleAcWorker::YardFull);
        HandleResult = TurnedAway;
    } else if (auto* yard = GameBdAreaCollection::Instance; yard && yard->FirstFreeBay()) {
        HandleResult = Done;
    }
}

void GameCarAction::StepEndToArea()
{
    auto record = Data();
    switch (KindOf(TargetArea.Get())) {
    case AreaType::CollectionArea:
        // The record's state guards the payment. This branch sets it to EndToArea, so the profit
        // is worked out once, even though the car spends many frames here and StepLeaveToArea may
        // send it back.
        if (record && record->State != CarStateType::EndToArea) {
            const BdArea* yard = TargetArea->SelfArea.get();
            // Base price times multiplier: 120 at 1.5 gives 180. Without the area's data the
            // profit is 0 and the record is still marked finished.
            float profit = yard ? yard->GetPropertyValue("Bd_IncomeIncrease", InfoType::RecycleCarPrice, true) *
                                      yard->GetProfitMultiplier()
                                : 0;
            record->InitPipData(0, 0, profit, 0, CarData::FromRoadCheck);
            record->SetState(CarStateType::EndToArea, TargetArea->AreaId, record->ParkingSlot, true);
            ShowCollectionInfo();
        }
        WaitTime += MapClock::Delta();
        break;
    case AreaType::RepairRoom:
    case AreaType::CleanRoom:
    case AreaType::SellArea:
        // The state is written on the first frame alone. Later frames just add to WaitTime, which
        // times the bubble cues.
        if (record && record->State != CarStateType::EndToArea)
            record->SetState(CarStateType::EndToArea, TargetArea->AreaId, record->ParkingSlot, true);
        WaitTime += engine::Time::Delta();
        break;
    case AreaType::LicenseArea:
    // These two have nothing to show or wait for at the end of the work, so they leave on the next
    // step.
    case AreaType::Role: SetState(CarAcState::LeaveToArea); break;
    default: break;
    }
}

// Gives up the present place, picks the next area where this step is the one to choose it, and
// starts the way out. The place must be released through TargetArea before TargetArea is changed.
void GameCarAction::StepLeaveToArea()
{
    auto record = Data();
    const GamePathNode* bay = SelfSlot ? SelfSlot->SelfNode.Get() : nullptr;
    switch (KindOf(TargetArea.Get())) {
    case AreaType::CollectionArea: {
        WaitTime = 0;
        LastArea = TargetArea;
        auto* yard = TargetArea.Get();
        std::vector<glm::vec3> leg{transform().Position(), NodePoint(bay, 3), NodePoint(bay, 3) - glm::vec3(1, 0, 0)};
        // Read before SelfSlot is reset below, as ParkingSlotRemove needs the number of the bay
        // being left.
        int order = SelfSlot ? SelfSlot->SelfSlot.Order : -1;
        GameBdArea* next = nullptr;
        GameParkingSlot* nextBay = nullptr;
        auto* storage = GameBdAreaStorage::Instance;
        // The storage comes first, then a repair bay, then a clean bay. A car skips repair when no
        // repair room can work.
        if (storage && storage->CanWork()) {
            next = storage;
        } else if (GameBdAreaRepair::AnyCanWork()) {
            std::tie(next, nextBay) = GameBdAreaRepair::GetEmptySlot();
        } else if (GameBdAreaClean::AnyCanWork()) {
            std::tie(next, nextBay) = GameBdAreaClean::GetEmptySlot();
        }
        if (!next || (next != storage && !nextBay)) {
            // The room was taken since the yard looked: stay finished in the bay and let the yard try again,
            // rather than parking anew and being paid for twice.
            SetState(CarAcState::EndToArea);
            return;
        }
        // The yard bay is given up only after the next place is certain. Released earlier, the car
        // would stand in a bay that another car could take.
        yard->ParkingSlotRemove(order);
        SelfSlot.Reset();
        TargetArea = next;
        if (next == storage) {
            // The storage has no numbered bay for the car, so the record gets -1 and the car takes
            // the server slot instead.
            SetRecord(int(CarStateType::MoveToArea), next->AreaId, -1);
            next->InServerSlot(*SelfItem);
        } else {
            SetRecord(int(CarStateType::MoveToArea), next->AreaId, nextBay->SelfSlot.Order);
            next->ParkingSlotAdd(*SelfItem);
            if (!SelfSlot)
                SelfSlot = nextBay;
        }
        StartLeg(std::move(leg));
        SetState(CarAcState::LeaveToMove);
        break;
    }
    case AreaType::StorageArea: SetState(CarAcState::StartMoveToParking); break;
    case AreaType::RepairRoom:
    case AreaType::CleanRoom:
        // The first test matters when there is no storage: a null LastArea would equal a null
        // Instance, and the next line would read through it. On a match the car is placed at the
        // storage's way out, facing its default direction.
        if (LastArea && LastArea.Get() == GameBdAreaStorage::Instance) {
            transform().SetPosition(NodePoint(LastArea->SelfNode.Get(), GameBdAreaStorage::WayOut));
            transform().SetLocalEuler(glm::vec3(0));
        }
        SetState(CarAcState::StartMoveToParking);
        break;
    case AreaType::SellArea: {
        LastArea = TargetArea;
        std::vector<glm::vec3> leg{transform().Position(), NodePoint(bay, 2), NodePoint(bay, 3), NodePoint(bay, 4)};
        int order = SelfSlot ? SelfSlot->SelfSlot.Order : -1;
        auto* license = GameBdAreaLicense::Instance;
        // A sold car goes on to the license area if that area is there and unlocked. An instant
        // sale leaves directly in either case.
        bool licensed = license && license->SelfArea && !license->SelfArea->IsLock() &&
                        !(record && record->SpecialState == CarData::InstantSale);
        TargetArea->ParkingSlotRemove(order);
        if (!licensed) {
            auto* yard = GameBdAreaCollection::Instance;
            // The way out runs over points 2 to 5 of the yard's own node, not of one of its bays.
            for (int k = 2; k <= 5; ++k)
                leg.push_back(NodePoint(yard ? yard->SelfNode.Get() : nullptr, k));
            LeaveDealership(std::move(leg));
            return;
        }
        SelfSlot.Reset();
        TargetArea = license;
        SetRecord(int(CarStateType::MoveToArea), license->AreaId, 0);
        license->ParkingSlotAdd(*SelfItem);
        StartLeg(std::move(leg));
        SetState(CarAcState::LeaveToMove);
        break;
    }
    case AreaType::LicenseArea: {
        const GamePathNode* node = TargetArea->SelfNode.Get();
        std::vector<glm::vec3> leg{transform().Position(), NodePoint(node, 4), NodePoint(node, 5), NodePoint(node, 6)};
        // Must come before LeaveDealership, which clears TargetArea.
        TargetArea->OutServerSlot();
        LeaveDealership(std::move(leg));
        break;
    }
    case AreaType::Role: {
        auto* yard = GameBdAreaCollection::Instance;
        GameParkingSlot* free = yard ? yard->FirstFreeBay() : nullptr;
        if (!free || !record)
            return; // no bay has come free yet: try again next frame
        LastArea = TargetArea;
        TargetArea = yard;
        // The record names the yard and its bay before the record goes to GameData and the car to
        // the yard, so both are given a car whose bay is settled.
        record->SetState(CarStateType::MoveToArea, yard->AreaId, free->SelfSlot.Order, true);
        GameData::Instance().GetCar(record);
        yard->ParkingSlotAdd(*SelfItem);
        if (!SelfSlot)
            SelfSlot = free;
        SetState(CarAcState::StartMoveToParking);
        break;
    }
    default: break;
    }
}

// The second half of leaving: once clear of the bay, the car returns to StartMoveToParking, which
// plans the next route from the position reached here.
void GameCarAction::StepLeaveToMove()
{
    if (!LegDone())
        Drive(true);
    else
        SetState(CarAcState::StartMoveToParking);
}

// Ends the car's stay in the data first and drives the model away afterwards. The caller must have
// released the bay or server slot already, because the target is forgotten here.
void GameCarAction::LeaveDealership(std::vector<glm::vec3> leg)
{
    SelfSlot.Reset();
    TargetArea.Reset();
    if (auto record = Data()) {
        record->SetState(CarStateType::End, "", -1, true);
        // The record is out of GameData while the car is still driving off, so the drive itself
        // holds no place and no entry.
        GameData::Instance().RemoveCar(record->UniqueIndex);
    }
    StartLeg(std::move(leg));
    SetState(CarAcState::Leave);
}

void GameCarAction::StepLeave()
{
    if (LegDone())
        object().Destroy();
    else
        Drive(true);
}

// ---- The end of a work step ----

void GameCarAction::OnCarStepFinish(int uniqueIndex)
{
    // A finish for another car is ignored by comparing the record's UniqueIndex.
    auto record = Data();
    if (!TargetArea || !record || record->UniqueIndex != uniqueIndex)
        return;
    // Closes the open problems of one kind, so a repair room leaves the cleaning ones open and the
    // other way round. Finished problems are skipped, which keeps ProcessFinish from running twice
    // on the same one.
    auto finishKinds = [&](bool repair) {
        if (!SelfItem->CarHandler)
            return;
        auto& problems = GameData::Instance().AllCarProblemConfigDic;
        for (auto& broken : SelfItem->CarHandler->BrokenList) {
            if (!broken || !broken->SelfOpe || broken->SelfOpe->IsFinished)
                continue;
            auto it = problems.find(OpeTypeName(broken->SelfOpe->Type));
            // A problem without a config row counts as None, the same value that stands for no
            // work elsewhere in the cues.
            InfoType kind = it != problems.end() && it->second ? it->second->HandlerType : InfoType::None;
            if (repair ? IsRepairKind(kind) : IsCleanKind(kind)) {
                broken->SelfOpe->IsFinished = true;
                broken->ProcessFinish();
            }
        }
        GameData::Instance().SaveCarRecord(false);
    };
    switch (KindOf(TargetArea.Get())) {
    case AreaType::CollectionArea: HandleResult = Done; break;
    case AreaType::RepairRoom:
        finishKinds(true);
        HandleResult = Done;
        break;
    case AreaType::CleanRoom:
        finishKinds(false);
        if (SelfItem->CarHandler)
            if (auto* effect = SelfItem->CarHandler->FinishedParticle.Get()) {
                effect->Play();
                engine::tween::Delay(*effect, 1, [effect] { effect->Stop(); });
            }
        HandleResult = Done;
        break;
    case AreaType::SellArea: {
        auto* map = GameMapSceneManager::Instance;
        // The fireworks are made only if the camera can see the car. They hang on the slot and not
        // on the car, so they stay in the bay when the car drives off.
        if (map && SelfSlot && map->CanCameraView(transform().Position()))
            if (engine::Object* fireworks =
                    engine::Resources::Instantiate("_Prefab/FireWorks_02", &SelfSlot->object())) {
                fireworks->transform().SetLocalPosition(glm::vec3(0));
                fireworks->transform().SetLocalScale(0.4f);
                for (auto* particles : fireworks->GetAllInChildren<engine::ParticleSystem>(true))
                    particles->Play();
                // The whole object goes, not only its particles.
                engine::tween::Delay(*fireworks, 1.5f, [fireworks] { fireworks->Destroy(); });
            }
        // The car takes the count as its index and the count then moves on: with 4 stored, the car
        // gets 4 and 5 is stored for the next one.
        record->LicenseIndex = GameSavedState::AllLicenseCar.Get();
        GameSavedState::AllLicenseCar.Set(record->LicenseIndex + 1);
        HandleResult = Done;
        break;
    }
    case AreaType::LicenseArea:
        HandleResult = Done;
        WorkTime = 1;
        break;
    default: break;
    }
}

// ---- Bubble cues ----

void GameCarAction::UpdateBubbleCues()
{
    // m_CarBubbleUi must be set before this call. The cues are tested against IsShown before they
    // are opened, so calling this every frame doesn't open the same one again.
    GameCarBubbleUi& bubble = *m_CarBubbleUi;
    // Only a car going through the dealership's areas shows the cues.
    if (CurState < CarAcState::StartMoveToParking || CurState > CarAcState::LeaveToMove) {
        if (bubble.IsShown(GameCarBubbleUi::Countdown))
            bubble.ChangeTimeTip(false, 0);
        return;
    }
    auto record = Data();
    bool special = record && record->SpecialState == CarData::InstantSale;
    AreaType target = KindOf(TargetArea.Get());
    if (GameSavedState::CurFtueStep.Get() > SellCountdownStep) {
        if (target == AreaType::SellArea && CurState >= CarAcState::WaitToArea) {
            if (special) {
                if (bubble.IsShown(GameCarBubbleUi::Countdown))
                    bubble.ChangeTimeTip(false, 0);
                if (!bubble.IsShown(GameCarBubbleUi::Dialog))
                    bubble.ShowDialogText(GameLocalization::Get("txt_car_action_tip3"), 0);
            } else if (!bubble.IsShown(GameCarBubbleUi::Countdown)) {
                // Reads the same saved time as StepSellCountdown, with 0 for a bay that has none.
                // It is needed for opening the countdown; later ticks update the text from there.
                float left = 0;
                if (auto& slots = GameData::Instance().SlotSaveData; slots && SelfSlot)
                    if (auto it = slots->SellTimeDic.find(SelfSlot->SelfSlot.UniqueId());
                        it != slots->SellTimeDic.end())
                        left = it->second;
                bubble.ChangeTimeTip(true, VukFramework::VukPlayerPrefs::ToInt(left));
            }
        } else if (bubble.IsShown(GameCarBubbleUi::Countdown) || bubble.IsShown(GameCarBubbleUi::Dialog)) {
            // A dialog is closed here only for an instant sale still on its way to the sell area.
            // Other dialogs, such as that of an announced car at the check, are left open.
            if (special && target == AreaType::SellArea)
                bubble.HideDialog();
            else if (bubble.IsShown(GameCarBubbleUi::Countdown))
                bubble.ChangeTimeTip(false, 0);
        }
    }
    if (WaitTime > 0) {
        bool room = target == AreaType::RepairRoom || target == AreaType::CleanRoom;
        // After LatencyTime in a room the emoji is shown, unless a dialog is open. The IsShown
        // test also limits the whistle to once for each showing, and it sounds only for a car in
        // view.
        if (WaitTime >= LatencyTime && room && !bubble.IsShown(GameCarBubbleUi::Emoji) &&
            !bubble.IsShown(GameCarBubbleUi::Dialog)) {
            bubble.ChangeEmoji(true, 0);
            auto* map = GameMapSceneManager::Instance;
            if (map && map->CanCameraView(transform().Position()))
                if (auto* sound = VukFramework::VukSoundManager::Instance)
                    sound->PlaySound("_Sounds/Car_Whistle", VukFramework::SoundLayer::Main, false);
        } else if (!bubble.IsShown(GameCarBubbleUi::Wait) && record) {
            InfoType firstRepair = record->Repairs.empty() ? InfoType::None : record->Repairs.front();
            InfoType firstClean = record->Cleans.empty() ? InfoType::None : record->Cleans.front();
            switch (target) {
            case AreaType::CollectionArea:
                // Names the car's next need: the storage if it can work, otherwise the first
                // repair. A car with neither shows nothing.
                if (WaitTime >= 2.5f) {
                    auto* storage = GameBdAreaStorage::Instance;
                    if (storage && storage->CanWork())
                        bubble.ChangeWaitInfo(true, std::string("50001"));
                    else if (firstRepair != InfoType::None)
                        bubble.ChangeWaitInfo(true, firstRepair);
                }
                break;
            case AreaType::RepairRoom:
                if (WaitTime >= 1 && firstRepair != InfoType::None)
                    bubble.ChangeWaitInfo(true, firstRepair);
                break;
            case AreaType::CleanRoom:
                // The upper limit ends the wait info where the emoji's time begins. Before it, a
                // finished car and one still to be cleaned get different texts.
                if (WaitTime >= 1 && WaitTime < LatencyTime) {
                    if (CurState == CarAcState::EndToArea)
                        bubble.ChangeWaitInfo(true, std::string("40003"));
                    else if (firstClean != InfoType::None)
                        bubble.ChangeWaitInfo(true, firstClean);
                }
                break;
            case AreaType::SellArea:
                if (WaitTime >= 2 && !special)
                    bubble.ChangeWaitInfo(true, std::string("60001"));
                break;
            default: break;
            }
        }
    } else {
        // Reached when a step has set WaitTime back to 0, which is how the steps close both cues
        // without touching the bubble themselves.
        if (bubble.IsShown(GameCarBubbleUi::Wait))
            bubble.ChangeWaitInfo(false, InfoType::None);
        if (bubble.IsShown(GameCarBubbleUi::Emoji))
            bubble.ChangeEmoji(false, 0);
    }
}
