/*
 * Puts cars on a path and steps them each frame. ProcessUpdate counts Time down, lets the step
 * method for the creater's Type decide whether a car is due, and then updates the cars in CarList.
 * A due car begins as a model id taken from CarRandomList, becomes a CarData record and then a car
 * item with a GameCarAction, which gets the path nodes and a start state. CarRandomList is a
 * drawn-up stock: ids are removed as they are used, and it is rebuilt when empty or on a level
 * change. OnStart has to come before the updates, as it sets the level, the stock and the
 * interval.
 */
#include "actors/cars/GameMapRoadCarCreater.h"

#include "actors/ActorHooks.h"
#include "actors/MapClock.h"
#include "actors/cars/GameCarAction.h"
#include "actors/path/GamePathNode.h"
#include "car/GameCarHandler.h"
#include "car/GameSideCarItem.h"
#include "data/GameData.h"
#include "data/car/CarConfig.h"
#include "data/car/CarData.h"
#include "data/car/CarDealerLever.h"
#include "data/config/GameConfig.h"
#include "data/meta/ChallengeLevelData.h"
#include "data/records/RecruitCar.h"
#include "data/records/SlotSaveData.h"
#include "data/state/GameSavedState.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "flow/GameExpControl.h"
#include "flow/GameManager.h"
#include "flow/GameManagerHooks.h"
#include "map/areas/GameBdAreaRole.h"
#include "map/slots/GameQueControl.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace {
// One slot for each whole percent, so that the draws 0 to 99 in SetCarRandomList match the odds
// exactly.
constexpr int ListSize = 100;
// How far short of the turn-off the first road car of a visit starts, in seconds of driving: just out of the
// opening view, so that it drives in at once.
constexpr float FirstCarLeadSeconds = 4;

// The rows must stand in rising order of untilStep, because ManualRecord takes the first one that
// fits.
struct TutorialCar {
    int untilStep; // this row holds below this step
    std::vector<OpeType> problems;
    std::vector<int> effects;
    const char* paint;
};

// The cars the buy-scene tutorial shows, by the saved tutorial step.
const std::vector<TutorialCar>& TutorialCars()
{
    // Step 40050 is past the first row and below 40110, so it gets the second. From 60080 on no
    // row fits, and ManualRecord builds a car without set problems.
    static const std::vector<TutorialCar> rows = {
        {40020,
         {OpeType::Left_Scratch2, OpeType::Glass_Decal4, OpeType::Cover_Decal1, OpeType::Engine_Decal1,
          OpeType::Certificate_Km},
         {},
         "30005"},
        {40110,
         {OpeType::Cover_Decal1, OpeType::RearGlass_Decal2, OpeType::Left_SheetMetal, OpeType::Engine_Decal3,
          OpeType::Certificate_State},
         {},
         "30001"},
        {60080,
         {OpeType::Cover_Decal3, OpeType::Glass_Decal4, OpeType::Back_SheetMetal, OpeType::Left_SheetMetal,
          OpeType::Right_Decal7, OpeType::RearGlass_Crack2, OpeType::Head_Decal2, OpeType::Certificate_Name},
         {1, 1, 1, 2, 2, 2, 2, 2},
         "30012"},
    };
    return rows;
}

// Cumulative odds of stars 1 to 6 in whole percent. The sheet holds fractions; taken times 100 in float they come
// out a hair off (30.000002), which would move a slot from one star to the next.
std::array<int, 6> CumulativeOdds(const CarDealerLever& row)
{
    // The fields already hold running totals and nothing is summed here: 0.18 and 0.46 become 18
    // and 46, which leaves 28 percent for star 2.
    float odds[6] = {row.starLevel_1_Odds,   row.StarLevel_2_Odds(), row.StarLevel_3_Odds(),
                     row.StarLevel_4_Odds(), row.StarLevel_5_Odds(), row.StarLevel_6_Odds()};
    std::array<int, 6> out{};
    for (int k = 0; k < 6; ++k)
        out[k] = int(std::lround(double(odds[k]) * 100));
    return out;
}
} // namespace

void GameMapRoadCarCreater::OnStart()
{
    CarList.clear();
    if (!PathNode)
        if (auto* node = object().GetInChildren<GamePathNode>(true))
            PathNode = node;
    carLevel = GameSavedState::Level.Get();
    // A list that already has ids is kept, so a start doesn't throw away a stock that is shared or
    // half used.
    if (CarRandomList->empty())
        SetCarRandomList(carLevel, ListSize, 0);
    GameExpControl::LevelUpgradeAc.Add(this, &GameMapRoadCarCreater::SetLevelUpCarRandomList);
    GameExpControl::LevelUpgradeAc.Add(this, &GameMapRoadCarCreater::OnLevelUpgrade);
    subscribed_ = true;
    RefreshIntervalTime();
    // Must follow RefreshIntervalTime, which sets Time to the full interval when the interval
    // changes. At zero, the first car is due at once.
    Time = 0;
}

void GameMapRoadCarCreater::OnDestroy()
{
    // Removes the handlers only if OnStart added them. Left in place, they would be called on a
    // destroyed creater at the next level change.
    if (subscribed_) {
        GameExpControl::LevelUpgradeAc.Remove(this, &GameMapRoadCarCreater::SetLevelUpCarRandomList);
        GameExpControl::LevelUpgradeAc.Remove(this, &GameMapRoadCarCreater::OnLevelUpgrade);
        subscribed_ = false;
    }
}

void GameMapRoadCarCreater::ProcessUpdate()
{
    // Time goes on below zero while a creater is held back, so a car comes as soon as the other
    // conditions are met.
    Time -= MapClock::Delta();
    switch (Type) {
    case CreaterType::BuyManual: StepManual(); break;
    case CreaterType::BuyAutomic: StepAutomatic(); break;
    case CreaterType::BuyAutomicRv: StepRewarded(); break;
    case CreaterType::BuyAutomicBuy: StepRecruit(); break;
    case CreaterType::NPC: StepTraffic(); break;
    }
    StepCars();
}

void GameMapRoadCarCreater::StepCars()
{
    // By index: a car may leave the list's end, and a new one be added, while the list is stepped.
    for (size_t i = 0; i < CarList.size();) {
        GameSideCarItem* car = CarList[i].Get();
        // The next car moves into the erased place, so the index stays where it is. Cars on their
        // way out are dropped here before they are stepped again.
        if (!car || car->Destroying() || car->object().Destroying()) {
            CarList.erase(CarList.begin() + long(i));
            continue;
        }
        // A car whose model isn't ready yet stays in the list, and so counts for spacing, but it
        // doesn't move.
        if (car->CarHandler && car->CarHandler->m_Inited && car->CarAction)
            car->CarAction->ProcessUpdate();
        ++i;
    }
}

// An empty id means that no model could be drawn. It becomes a null record, which the callers take
// as no car.
std::shared_ptr<CarData> GameMapRoadCarCreater::PlainRecord(const std::string& id) const
{
    if (id.empty())
        return nullptr;
    return CarData::CreateCarData(id, "", std::nullopt, std::nullopt, true);
}

// Picks the record for the buy scene: the tutorial's fixed car first, then a challenge car in its
// level's paint, then a plain one. An id is used up from the list in each case.
std::shared_ptr<CarData> GameMapRoadCarCreater::ManualRecord()
{
    if (GameManagerHooks::TutorialRunning()) {
        std::string id = GetRandomCarId(carLevel, 0);
        int step = GameSavedState::CurFtueStep.Get();
        for (const TutorialCar& row : TutorialCars())
            if (step < row.untilStep)
                return CarData::CreateCarData(id, row.paint, row.problems,
                                              row.effects.empty() ? std::optional<std::vector<int>>{} : row.effects,
                                              true);
        return CarData::CreateCarData(id, "30001", std::nullopt, std::nullopt, true);
    }
    if (GameSavedState::CarRandomListType.Get() == 1) {
        std::string id = GetRandomCarId(carLevel, -1);
        auto& levels = GameData::Instance().AllChallengeLevelData;
        auto level = levels.find(GameSavedState::ChallengeLevel.Get());
        std::string paint = level != levels.end() && level->second ? level->second->levelCarColorId : "";
        return id.empty() ? nullptr : CarData::CreateCarData(id, paint, std::nullopt, std::nullopt, true);
    }
    return PlainRecord(GetRandomCarId(carLevel, -1));
}

void GameMapRoadCarCreater::StepManual()
{
    // One car at a time: the next is made when the last has left the list, until the surplus is
    // used up.
    if (!CarList.empty() || SurplusCarSize < 1)
        return;
    auto record = ManualRecord();
    // Counted before the car is built, so a model that can't be made costs one too. With 3 left
    // and no usable model, the attempts end after three.
    SurplusCarSize -= 1;
    GameSideCarItem* car = record ? GameSideCarItem::Create(&object(), record, false, 64, CarBuildKind::View) : nullptr;
    if (!car) {
        engine::log::Warn("road car: no model for {}", record ? record->Id : std::string("an empty id"));
        return;
    }
    CarList.push_back(car);
    car->transform().SetLocalPosition({0, -10, 0});
    auto& action = car->object().Add<GameCarAction>();
    action.Init(CarAcState::ManualStart, 15);
    action.PathNode = PathNode;
    action.EndPathNode = EndPathNode;
    action.SelfItem = car;
    // StepCars moves a car only through this pointer, so a car without it would stand still.
    car->CarAction = &action;
}

void GameMapRoadCarCreater::StepAutomatic()
{
    if (Time > 0)
        return;
    GameData& data = GameData::Instance();
    bool recruitsWait = data.SlotSaveData && !data.SlotSaveData->RecruitCars.empty();
    // Plain cars give way to rewarded and recruited ones, and none come before the player has
    // reached the required steps.
    if (GameSavedState::RvCarNum.Get() > 0 || recruitsWait ||
        GameSavedState::CurFtueStep.Get() < GameSavedState::MapIsThePlayersStep ||
        GameSavedState::MapWeakFtueStep.Get() < GameSavedState::RoadCarsComeStep || GameManagerHooks::TutorialRunning())
        return; // the car comes in the first frame in which all hold
    if (auto record = PlainRecord(GetRandomCarId(carLevel, -1)))
        if (auto* car = CreatedPipelineCar(record, CarAcState::PipelineStart, GameConfig::Instance()->AutoCarSpeed))
            if (!std::exchange(firstCarSent_, true))
                car->CarAction->RoadLeadSeconds = FirstCarLeadSeconds;
    // Set even if no car was made, so a failed draw waits a full interval instead of trying again
    // each frame.
    Time = IntervalTime;
}

// Also false without a check area or its queue. StepRewarded and StepRecruit rely on that when
// they use both without a further test.
bool GameMapRoadCarCreater::CheckQueueHasRoom() const
{
    auto* check = GameBdAreaRole::Instance;
    return check && check->CarQueCtrl && !check->CarQueCtrl->IsQueFull();
}

void GameMapRoadCarCreater::StepRewarded()
{
    GameData& data = GameData::Instance();
    bool recruitsWait = data.SlotSaveData && !data.SlotSaveData->RecruitCars.empty();
    if (Time > 0 || GameSavedState::RvCarNum.Get() < 1 || recruitsWait || !CheckQueueHasRoom())
        return;
    Time = 1;
    // The reward is spent before a model is looked for, so it is gone even if GetRvCarId finds
    // none.
    GameSavedState::RvCarNum.Set(GameSavedState::RvCarNum.Get() - 1);
    auto record = PlainRecord(GetRvCarId(carLevel, -1));
    if (!record)
        return;
    record->SourceIndex = CarData::FromVideo;
    if (auto* car = CreatedPipelineCar(record, CarAcState::PipelineRvStart, GameConfig::Instance()->AutoCarSpeed))
        GameBdAreaRole::Instance->CarQueCtrl->CarInQue(*car->CarAction);
}

void GameMapRoadCarCreater::StepRecruit()
{
    GameData& data = GameData::Instance();
    if (Time > 0 || !data.SlotSaveData || data.SlotSaveData->RecruitCars.empty() || !CheckQueueHasRoom())
        return;
    Time = 1;
    auto& recruits = data.SlotSaveData->RecruitCars;
    // Held by a shared pointer of its own, because the entry may be erased from the list below
    // while its CurNum is still needed for the record.
    std::shared_ptr<RecruitCar> entry = recruits.front();
    auto record = PlainRecord(entry ? entry->CarId : "");
    if (entry)
        entry->CurNum += 1;
    // With a MaxNum of 3 the third delivery brings CurNum to 3 and takes the entry out. A null
    // entry is taken out as well, so it can't block those behind it.
    if (!entry || entry->CurNum >= entry->MaxNum)
        recruits.erase(recruits.begin());
    // Written now: pause and quit write no slot file, and an unsaved count would bring the delivered cars again.
    data.SaveSlotRecord();
    // A null entry ends here too, since its empty id gave no record. Past this point entry is set.
    if (!record)
        return;
    record->SourceIndex = CarData::FromRecruit;
    record->RecruitIndex = entry->CurNum;
    if (auto* car = CreatedPipelineCar(record, CarAcState::PipelineRvStart, GameConfig::Instance()->AutoCarSpeed))
        GameBdAreaRole::Instance->CarQueCtrl->CarInQue(*car->CarAction);
}

void GameMapRoadCarCreater::StepTraffic()
{
    if (Time > 0)
        return;
    if (auto record = PlainRecord(GetRandomCarId(carLevel, -1)))
        CreatedPipelineCar(record, CarAcState::NpcCarStart, GameConfig::Instance()->AutoCarSpeed);
    Time = float(engine::Random::Int(3, 10));
}

// Builds a car for the road and adds it to CarList. The result is null if there is no record or no
// model, so callers must test it before they use the car.
GameSideCarItem* GameMapRoadCarCreater::CreatedPipelineCar(const std::shared_ptr<CarData>& record, CarAcState state,
                                                           float speed)
{
    if (!record)
        return nullptr;
    GameSideCarItem* car = Type == CreaterType::NPC ? GameSideCarItem::CreateNpc(&object(), record)
                                                    : GameSideCarItem::CreateAuto(&object(), record);
    if (!car) {
        engine::log::Warn("road car: no model for {}", record->Id);
        return nullptr;
    }
    // Measured before the car joins the list: with two cars present it starts two spacings above
    // the base height, so new cars don't begin on top of each other.
    car->transform().SetLocalPosition({0, CreatedBaseHeight + CreatedSpacing * float(CarList.size()), 0});
    auto& action = car->object().Add<GameCarAction>();
    action.Init(state, speed);
    action.PathNode = PathNode;
    action.EndPathNode = EndPathNode;
    action.SelfItem = car;
    car->CarAction = &action;
    car->CanPipelineCar = true;
    if (record->SourceIndex == CarData::FromBuyScene || record->SourceIndex == CarData::FromCarShow) {
        auto config = record->Config();
        std::string path = "_Prefab/CarEffect" + std::to_string(config ? config->CarStar : 1);
        if (engine::Object* effect = engine::Resources::Instantiate(path, &car->object())) {
            // The effect grows with the length of the tap collider: 3.5 gives 3.5 / 7 = 0.5, the
            // same as the size used without a collider.
            float s = 0.5f;
            if (car->CarHandler && car->CarHandler->TapCollider)
                s = car->CarHandler->TapCollider->Size().z / 7;
            effect->transform().SetLocalPosition(glm::vec3(0));
            effect->transform().SetLocalEuler({-90, 90, 0});
            effect->transform().SetLocalScale({s, s, 0.1f});
        }
    }
    CarList.push_back(car);
    return car;
}

// Fills the stock with up to size ids. A star above 0 takes models of that star only; otherwise
// each slot's star comes from the odds. The list can end up shorter than size, as slots without a
// fitting model are left out.
const std::vector<std::string>& GameMapRoadCarCreater::SetCarRandomList(int level, int size, int star)
{
    // The inner maximum keeps the upper bound from falling below 1, which std::clamp requires.
    level = std::clamp(level, 1, std::max(1, GameManager::GameMaxLv));
    GameData& data = GameData::Instance();
    std::array<int, 6> odds{};
    if (auto row = data.AllCarDealerLeverDic.find(level); row != data.AllCarDealerLeverDic.end() && row->second)
        odds = CumulativeOdds(*row->second);
    std::array<std::vector<std::string>, 6> byStar;
    for (auto& [id, config] : data.AllCarConfigDic) {
        if (!config || !config->CanUse() || config->CarStar < 1)
            continue;
        // Traffic may show models that the level hasn't unlocked; cars that can be bought may not.
        // A star above 6 gets past this test for traffic and is dropped by the next one.
        if (Type != CreaterType::NPC && (config->CarStar > 6 || config->UnlockLv > level))
            continue;
        if (config->CarStar <= 6)
            byStar[config->CarStar - 1].push_back(id);
    }
    if (Type == CreaterType::NPC)
        odds = {18, 46, 76, 91, 99, 100};
    auto list = std::make_shared<std::vector<std::string>>();
    // The numbers 0 to 99 are shuffled, not drawn one by one, so each turns up once in 100 slots.
    // Odds of 18 therefore give exactly 18 slots of star 1, in mixed order.
    std::vector<int> r(ListSize);
    std::iota(r.begin(), r.end(), 0);
    for (int i = ListSize - 1; i > 0; --i)
        std::swap(r[i], r[engine::Random::Int(0, i)]);
    for (int i = 0; i < size; ++i) {
        int k = 0;
        if (star <= 0) {
            int draw = r[i % ListSize];
            // Finds the first total above the draw. With traffic's 18, 46, 76, a draw of 45 gives
            // star 2 and a draw of 46 gives star 3.
            while (k < 6 && odds[k] <= draw)
                ++k;
            // The draw lies at or above the last total, as when a level has no row and its odds
            // are all zero. The slot is left out.
            if (k == 6)
                continue;
        } else {
            k = std::min(star, 6) - 1;
        }
        // A star the odds pick but no model of the level has gets no slot.
        if (byStar[k].empty())
            continue;
        list->push_back(byStar[k][engine::Random::Index(int(byStar[k].size()))]);
    }
    // In place, so that whoever shares the list (the buy scene) sees the new one.
    *CarRandomList = std::move(*list);
    return *CarRandomList;
}

// Takes the id at the index and removes it; the chance lies in how the list was filled. A negative
// index means the front, so -1 and 0 do the same.
std::string GameMapRoadCarCreater::GetRandomCarId(int level, int index)
{
    if (CarRandomList->empty())
        SetCarRandomList(level, ListSize, 0);
    int at = std::max(index, 0);
    if (at >= int(CarRandomList->size()))
        return ""; // an empty list, even after the rebuild: no car
    std::string id = (*CarRandomList)[at];
    // Erases the first entry with this id, which may stand before the chosen place. As the ids are
    // equal, the stock left over holds the same models. The id was copied first, so it outlives
    // the erase.
    CarRandomList->erase(std::find(CarRandomList->begin(), CarRandomList->end(), id));
    return id;
}

std::string GameMapRoadCarCreater::GetRvCarId(int level, int index)
{
    // A random draw from the level's list; a list of models the dealership does not buy gives up after a while.
    constexpr int Attempts = 101;
    // Ids that don't fit are used up as well. With 101 attempts a full list of 100 is gone through
    // once, and the last attempt draws from a rebuilt one.
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        std::string id = GetRandomCarId(level, index);
        if (!id.empty() && GameData::Instance().GetVoluntarilyBuyCar(id))
            return id;
    }
    return "";
}

void GameMapRoadCarCreater::SetLevelUpCarRandomList(int, int newLevel)
{
    carLevel = newLevel;
    // The rest of the old stock is dropped, so models of the new level can appear with the very
    // next car.
    SetCarRandomList(carLevel, ListSize, 0);
}

void GameMapRoadCarCreater::OnLevelUpgrade(int, int)
{
    RefreshIntervalTime();
}

void GameMapRoadCarCreater::RefreshIntervalTime()
{
    // A creater without an area keeps its interval as it is.
    if (AreaId.empty())
        return;
    float t = GameExpControl::GetLevelGld(0).CarTime;
    // The countdown restarts only when the interval really changes. A level that keeps the same
    // interval leaves a running countdown alone, so the next car isn't delayed.
    if (IntervalTime != t) {
        Time = t;
        IntervalTime = t;
    }
}
