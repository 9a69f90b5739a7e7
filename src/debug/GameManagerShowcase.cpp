// The showcase: a timed film of the dealership growing on the map, with no input. The interface and the clutter of
// the road go first; then, step by step, the areas and side businesses open, their bays fill with cars, a crowd of
// customers comes in, and the camera draws back and travels along the town.

#include "actors/cars/CarAcState.h"
#include "actors/cars/GameCarAction.h"
#include "actors/cars/GameMapRoadCarCreater.h"
#include "actors/path/GamePathNode.h"
#include "actors/people/GameMapRoleCreater.h"
#include "car/GameSideCarItem.h"
#include "data/GameData.h"
#include "data/building/BdArea.h"
#include "data/building/BdConfig.h"
#include "data/building/BdInfo.h"
#include "data/car/CarData.h"
#include "data/config/GameConfig.h"
#include "data/records/SlotSaveData.h"
#include "data/rental/ByworkData.h"
#include "debug/DebugRules.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Tween.h"
#include "flow/GameManager.h"
#include "flow/SceneController.h"
#include "framework/VukEvents.h"
#include "framework/camera/GameCameraDrag.h"
#include "framework/camera/GameCameraPinch.h"
#include "framework/sound/VukSoundManager.h"
#include "map/GameMapSceneManager.h"
#include "map/areas/GameBdArea.h"
#include "map/areas/GameBdAreaBywork.h"
#include "map/areas/PipelineArea.h"
#include "map/slots/GameParkingLock.h"
#include "map/slots/GameParkingSlot.h"

#include <array>
#include <span>
#include <string>

using namespace engine;
using namespace VukFramework;

namespace {

// The interface that the film hides: the heads-up display of the game manager's object.
constexpr const char* InterfaceRoot = "HudCanvas";
constexpr const char* UnlockEffectPath = "_Prefab/AreaUnlock";
constexpr const char* UnlockSound = "_Sounds/levelup";
constexpr const char* FinishLine = "Play Video Finish";

// Where the camera stands: close on the sell lot, over the yard, the storage lot and the plant, and at last over the
// side businesses along the road's far stretch. Each place keeps in view the areas that open while the camera
// travels there.
constexpr glm::vec3 OpeningView{11, 0, 20};
constexpr glm::vec3 YardView{-85, 0, 0};
constexpr glm::vec3 ShopsView{79, 0, 4};
constexpr float OpeningZoom = 12.4f, WideZoom = 40, ZoomOutSeconds = 27.6f;
// Seconds a car stands for sale: longer than the film.
constexpr float LongSale = 1000;

// The areas that open at their first star and keep their items as they are.
bool OpensAtFirstStar(const BdArea& area)
{
    return area.AreaId == "120000" || area.AreaId == "130000" || area.AreaId == "140000" ||
           area.Type == AreaType::RepairRoom || area.Type == AreaType::CleanRoom || area.Type == AreaType::LicenseArea;
}

GameMapSceneManager* Map()
{
    return GameMapSceneManager::Instance;
}

GameBdArea* Area(const std::string& id)
{
    GameMapSceneManager* map = Map();
    GameBdArea* area = map ? map->FindArea(id) : nullptr;
    if (!area)
        log::Error("showcase: the map has no area {}", id);
    return area;
}

GameBdAreaBywork* Bywork(const std::string& id)
{
    if (GameMapSceneManager* map = Map())
        for (const auto& bywork : map->GameByworks)
            if (bywork && bywork->AreaId == id)
                return bywork.Get();
    log::Error("showcase: the map has no side business {}", id);
    return nullptr;
}

// A map car for a new record, not yet in any area.
GameSideCarItem* NewMapCar(const std::shared_ptr<CarData>& record)
{
    GameMapSceneManager* map = Map();
    GameSideCarItem* car =
        map && record ? map->CreatedPipelineCar(record, CarAcState::None, nullptr, false, false) : nullptr;
    return car && car->CarAction ? car : nullptr;
}

void StandAt(GameSideCarItem& car, const GameParkingSlot& slot)
{
    if (!slot.SelfNode)
        return;
    car.object().transform().SetPosition(slot.SelfNode->InWorldVec());
    car.object().transform().SetLocalEuler(slot.SelfNode->InEulr);
}

// The car waits in a parking bay of the area, as one that has driven there would.
void WaitInBay(GameSideCarItem& car, GameBdArea& last, GameBdArea& area, const GameParkingSlot& bay)
{
    GameCarAction& action = *car.CarAction;
    auto record = action.Data();
    record->SetState(CarStateType::MoveToArea, area.AreaId, bay.SelfSlot.Order, false);
    action.LastArea = &last;
    action.TargetArea = &area;
    area.ParkingSlotAdd(car);
    action.PathData.reset();
    StandAt(car, bay);
    record->SetState(CarStateType::WaitToArea, area.AreaId, bay.SelfSlot.Order, true);
    action.SetState(CarAcState::WaitToArea);
}

// The car stands in the area's service slot with its work about to begin.
void InService(GameSideCarItem& car, GameBdArea& last, GameBdArea& area)
{
    GameCarAction& action = *car.CarAction;
    area.InServerSlot(car);
    const int bay = area.ServerSlot ? area.ServerSlot->SelfSlot.Order : 0;
    action.Data()->SetState(CarStateType::OnArea, area.AreaId, bay, true);
    action.LastArea = &last;
    action.TargetArea = &area;
    action.PathData.reset();
    action.HandleResult = GameCarAction::Pending;
    if (area.ServerSlot)
        StandAt(car, *area.ServerSlot);
    action.SetState(CarAcState::OnArea);
}

PipelineArea* Pipeline(GameBdArea* area)
{
    return dynamic_cast<PipelineArea*>(area);
}

void HideRoadClutter(GameMapSceneManager& map)
{
    if (GameBdArea* show = map.FindArea("110000"))
        show->object().SetActive(false);
    if (!map.AreaRoot)
        return;
    // Worn patches of road and bare ground go by these names wherever a road piece has them.
    for (MeshRenderer* mesh : map.AreaRoot->GetAllInChildren<MeshRenderer>(true)) {
        const std::string& name = mesh->object().Name();
        if (name.starts_with("Road_001_dirty") || name == "Road_001_ground")
            mesh->object().transform().SetLocalScale(glm::vec3(0));
    }
}

// Road traffic and the customers come from the spawners' parent. A scale of 0 would leave no way back from the
// world to its children's places, and the spawners keep placing cars, so the parent is switched off instead.
void ShowSpawners(GameMapSceneManager& map, bool shown)
{
    if (map.AutoCarCreater)
        if (Object* parent = map.AutoCarCreater->object().Parent())
            parent->SetActive(shown);
}

// The price panels over locked plots. An area that rebuilds its looks makes its marker again, so they are hidden
// again after each opening.
void HideLockLabels(const GameMapSceneManager& map)
{
    const auto hide = [](const GameBdArea* area) {
        if (area && area->SelfParkingLock && area->SelfParkingLock->UiRoot)
            area->SelfParkingLock->UiRoot->transform().SetLocalScale(glm::vec3(0));
    };
    for (const auto& area : map.GameBdAreas)
        hide(area.Get());
    for (const auto& bywork : map.GameByworks)
        hide(bywork.Get());
}

void OpenArea(GameManager& manager, const std::string& areaId)
{
    if (GameBdArea* area = Area(areaId); area && area->SelfArea)
        manager.UnlockBdArea(*area->SelfArea);
    if (Map())
        HideLockLabels(*Map());
}

void RaiseBywork(GameManager& manager, const std::string& areaId)
{
    if (GameBdAreaBywork* bywork = Bywork(areaId))
        manager.UnlockByWork(*bywork);
    if (Map())
        HideLockLabels(*Map());
}

void FillSellBays()
{
    static constexpr std::array<const char*, 12> Cars = {"10101", "10110", "10207", "10210", "10211", "10310",
                                                         "10313", "10402", "10407", "10606", "10607", "10608"};
    auto* sell = Pipeline(Area("40000"));
    GameBdArea* wash = Area("30000");
    GameData& game = GameData::Instance();
    if (!sell || !wash || !game.SlotSaveData)
        return;
    for (const char* id : Cars) {
        GameParkingSlot* bay = sell->FirstFreeBay();
        if (!bay) {
            log::Error("showcase: the sell lot has no free bay for {}", id);
            return;
        }
        game.SlotSaveData->SellTimeDic[bay->SelfSlot.UniqueId()] = LongSale;
        game.SaveSlotRecord();
        if (GameSideCarItem* car = NewMapCar(GameManager::CreateCarData(id, false)))
            WaitInBay(*car, *wash, *sell, *bay);
    }
}

void FillYard()
{
    // Taken by bay number: a bay that already holds a car keeps it, and its model is passed over.
    static constexpr std::array<const char*, 10> Cars = {"10506", "10508", "10601", "10603", "10605",
                                                         "10508", "10213", "10110", "10111", "10104"};
    GameBdArea* yard = Area("10000");
    GameBdArea* check = Area("90000");
    if (!yard || !check)
        return;
    for (size_t i = 0; i < yard->ParkingSlots.size() && i < Cars.size(); ++i) {
        GameParkingSlot* bay = yard->ParkingSlots[i].Get();
        if (!bay || bay->IsLock() || bay->SelfSlot.InUse)
            continue;
        if (GameSideCarItem* car = NewMapCar(GameManager::CreateCarData(Cars[i], true)))
            WaitInBay(*car, *check, *yard, *bay);
    }
}

// Customers come at every spawner, the first at once and then one every `interval` seconds.
void SetCustomerPace(const GameMapSceneManager& map, float interval)
{
    for (const auto& spawner : map.CustomerCreaters)
        if (spawner) {
            spawner->Time = 0.1f;
            spawner->IntervalTime = interval;
        }
}

// The camera glides to a view over the given seconds.
void TravelTo(const GameMapSceneManager& map, glm::vec3 view, float seconds)
{
    if (map.CameraDrag)
        tween::LocalMove(map.CameraDrag->transform(), view, seconds).SetEase(Ease::Linear);
}

// A room with the three cars it works on: the first in its service slot, the others waiting in its two bays.
struct RoomCars {
    const char* room;
    std::array<std::string, 3> cars;
};
// The wash bays, fed from a repair room, and the repair rooms, fed from the storage lot.
const RoomCars Washes[] = {{"32000", {"10311", "10104", "10207"}},
                           {"31000", {"10312", "10107", "10212"}},
                           {"30000", {"10310", "10102", "10202"}}};
const RoomCars Repairs[] = {{"21000", {"10501", "10401", "10407"}}, {"20000", {"10504", "10502", "10405"}}};

// Opens the rooms one after another, each fed from the source area; a second passes after each room but the last,
// and `lastPause` after that one. A room has its bays only a frame after it opens.
Sequence OpenRoomsWithCars(GameManager* manager, const char* source, std::span<const RoomCars> rooms, float lastPause)
{
    for (size_t i = 0; i < rooms.size(); ++i) {
        OpenArea(*manager, rooms[i].room);
        co_await EndOfFrame();
        if (GameBdArea* from = Area(source))
            if (GameBdArea* room = Area(rooms[i].room))
                manager->AddAreaCars(*from, *room, rooms[i].cars);
        co_await Seconds(i + 1 < rooms.size() ? 1.0f : lastPause);
    }
}

} // namespace

void GameManager::StartVideo()
{
    // The film works on the map's objects: the map owns it, so that it ends with the map. One film at a time.
    static SequenceHandle film;
    if (film.Running())
        return;
    if (!Map()) {
        log::Error("showcase: the map is not loaded");
        return;
    }
    film = StartSequence(*Map(), StartVideoSync());
}

std::shared_ptr<CarData> GameManager::CreateCarData(const std::string& carId, bool initRepair)
{
    auto car = CarData::CreateCarData(carId, "", std::nullopt, std::nullopt, initRepair);
    // The pipeline tells cars apart by their index in the player's cars.
    if (car)
        GameData::Instance().GetCar(car);
    return car;
}

void GameManager::AddAreaCars(GameBdArea& lastArea, GameBdArea& area, std::array<std::string, 3> carIds)
{
    if (GameSideCarItem* car = NewMapCar(CreateCarData(carIds[0], true)))
        InService(*car, lastArea, area);
    for (int bay = 0; bay < 2; ++bay) {
        GameParkingSlot* slot = area.Slot(bay);
        if (!slot)
            continue;
        if (GameSideCarItem* car = NewMapCar(CreateCarData(carIds[bay + 1], true)))
            WaitInBay(*car, lastArea, area, *slot);
    }
}

void GameManager::UnlockByWork(GameBdAreaBywork& bywork)
{
    auto data = bywork.byworkData();
    if (!data)
        return;
    const int level = data->Lv() + 1;
    data->SetLv(level);
    if (level == 1) {
        Object* at = bywork.WorldPoint ? bywork.WorldPoint.Get() : &bywork.object();
        if (Object* fx = Resources::Instantiate(UnlockEffectPath, &bywork.object())) {
            fx->transform().SetPosition(at->transform().Position());
            if (auto* particles = fx->GetInChildren<ParticleSystem>(true))
                particles->Play();
        }
        if (auto* sound = VukSoundManager::Instance)
            sound->PlaySound(UnlockSound, SoundLayer::Main);
    }
    VukEvents::AreaUpgradeAc.Raise(bywork.AreaId, level == 1);
    bywork.GetByworkPerfab(0, 0);
}

void GameManager::UnlockBdArea(const BdArea& area)
{
    StarType star = StarType::OneStar;
    if (!OpensAtFirstStar(area)) {
        DebugRules::RaiseItemsToFourthStar(area);
        star = StarType::SixStar;
    }
    area.SetLv(1);
    area.SetStar(int(star));
    VukEvents::AreaUpgradeAc.Raise(area.AreaId, true);
}

engine::Sequence GameManager::StartVideoSync()
{
    GameMapSceneManager* map = Map();
    // 0: the interface, the bubbles and the lock markers go; the camera closes in on the sell lot.
    if (Object* hud = object().Find(InterfaceRoot))
        hud->SetActive(false);
    // The bubbles over the world keep being made and placed while the film runs, so their parents are switched
    // off rather than shrunk: a scale of 0 leaves no way from the world back to a child's place.
    for (const auto& parent : map->BubbleParents)
        if (parent)
            parent->SetActive(false);
    HideLockLabels(*map);
    // Nothing opens over the film by itself.
    SceneController::EnableAutoPop = false;
    if (map->CameraDrag)
        map->CameraDrag->transform().SetLocalPosition(OpeningView);
    if (map->CameraPinch)
        map->CameraPinch->ForceSetZoom(OpeningZoom);
    co_await Seconds(0.5f);

    // 1: the show area, the road's dirt and the traffic go.
    HideRoadClutter(*map);
    ShowSpawners(*map, false);
    co_await Seconds(0.5f);

    // 2: the sell lot opens.
    OpenArea(*this, "40000");
    co_await Seconds(3);

    // 3: a crowd of customers, and the road comes back.
    if (GameConfig* config = GameConfig::Edit())
        config->CreatedCustomerMaxNum = 300;
    SetCustomerPace(*map, 0.2f);
    ShowSpawners(*map, true);
    co_await Seconds(25);

    // 4: twelve cars fresh from the wash stand for sale, each for longer than the film lasts.
    FillSellBays();
    co_await Seconds(5);

    // 5: customers come at a steadier pace while the camera draws back over half a minute.
    SetCustomerPace(*map, 1);
    if (GameCameraPinch* pinch = map->CameraPinch.Get()) {
        pinch->SetClampMax(WideZoom);
        tween::Value(*pinch, OpeningZoom, WideZoom, ZoomOutSeconds, [pinch](float z) {
            pinch->ForceSetZoom(z);
        }).SetEase(Ease::Linear);
    }
    co_await Seconds(1.5f);

    // 6 to 12: the manager's office, then the three wash bays, each with a car being washed and two waiting.
    OpenArea(*this, "120000");
    co_await Seconds(5.5f);
    co_await OpenRoomsWithCars(this, "20000", Washes, 1);

    // 13 to 15: the car store and the first two side businesses.
    OpenArea(*this, "70000");
    co_await Seconds(1);
    RaiseBywork(*this, "104000");
    co_await Seconds(1);
    RaiseBywork(*this, "105000");
    co_await Seconds(7);

    // 16 to 19: a third side business and both repair rooms, fed from the storage lot.
    RaiseBywork(*this, "103000");
    co_await OpenRoomsWithCars(this, "50000", Repairs, 5);

    // 20 and 21: the auction room; the camera sets off for the yard's end of the town.
    OpenArea(*this, "140000");
    co_await Seconds(3.6f);
    TravelTo(*map, YardView, 25);
    co_await Seconds(6.5f);

    // 22 and 23: the yard opens full of cars the road-side check has just taken in.
    OpenArea(*this, "10000");
    co_await EndOfFrame();
    FillYard();
    co_await Seconds(4.5f);

    // 24 to 26: the storage lot and the plant; the camera travels along the road to the side businesses.
    OpenArea(*this, "50000");
    co_await Seconds(5.5f);
    OpenArea(*this, "80000");
    co_await Seconds(9.5f);
    TravelTo(*map, ShopsView, 40);
    co_await Seconds(29);

    // 27 to 32: the side businesses along the road open one after another, and the license office gets its car.
    RaiseBywork(*this, "102000");
    co_await Seconds(3.5f);
    OpenArea(*this, "60000");
    co_await EndOfFrame();
    if (GameBdArea* license = Area("60000"))
        if (GameBdArea* sell = Area("40000"))
            if (GameSideCarItem* car = NewMapCar(CreateCarData("10605", true)))
                InService(*car, *sell, *license);
    co_await Seconds(3);
    RaiseBywork(*this, "106000");
    co_await Seconds(3.5f);
    RaiseBywork(*this, "101000");
    co_await Seconds(1);
    RaiseBywork(*this, "100000");
    log::Error("{}", FinishLine);
}
