/*
 * Runs the map scene from load to teardown. FirstStartGame gathers the areas, puts the saved cars
 * back and at last sets Inited, which opens the per-frame stepping of creaters and areas.
 * ProcessStartGame, reached through the SceneController::StartMapGame hook, brings up music,
 * tutorial, red points and display. Asset and level events then work out the red points again from
 * GameData. While another scene is loaded the map's roots are switched off but its handlers stay
 * subscribed, so buttons with shared names check the current scene first.
 */
#include "map/GameMapSceneManager.h"

#include "actors/cars/CarAcState.h"
#include "actors/cars/GameCarAction.h"
#include "actors/cars/GameMapRoadCarCreater.h"
#include "actors/path/GamePathNode.h"
#include "actors/people/GameMapRoleCreater.h"
#include "actors/people/RoleEnums.h"
#include "car/CarBuildKind.h"
#include "car/GameSideCarItem.h"
#include "data/DataHooks.h"
#include "data/GameData.h"
#include "data/building/BdArea.h"
#include "data/building/EmployeeLv.h"
#include "data/building/SpecialEmployee.h"
#include "data/car/CarData.h"
#include "data/car/CarDealerLever.h"
#include "data/config/GameConfig.h"
#include "data/props/PropSaveData.h"
#include "data/records/CarSaveData.h"
#include "data/rental/ByworkConfig.h"
#include "data/rental/ByworkData.h"
#include "data/rental/ByworkLv.h"
#include "data/rental/CarRentalData.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/Tween.h"
#include "engine/ui/graphics/Text.h"
#include "flow/GameExpControl.h"
#include "flow/GameLevelUpgradeTipsPopup.h"
#include "flow/GameManager.h"
#include "flow/OfflineTime.h"
#include "flow/SceneController.h"
#include "flow/special/GameSpecialBtnView.h"
#include "framework/VukEvents.h"
#include "framework/camera/GameCameraDrag.h"
#include "framework/camera/GameCameraPinch.h"
#include "framework/input/DeveloperCar.h"
#include "framework/input/GameTappedHandler.h"
#include "framework/keys/VukKeys.h"
#include "framework/popup/VukDialogManager.h"
#include "framework/popup/VukPopupBase.h"
#include "framework/sound/VukSoundManager.h"
#include "map/MapHooks.h"
#include "map/areas/GameBdArea.h"
#include "map/areas/GameBdAreaBywork.h"
#include "map/slots/GameParkingSlot.h"
#include "map/speedup/GameAcceleratePopup.h"

#include <algorithm>

using namespace engine;
using VukFramework::SceneId;
using VukFramework::VukEvents;
using VukFramework::VukKeys;

namespace {

constexpr float RespawnSpacing = 0.1f;
constexpr float FollowRate = 3;
constexpr const char* MapMusic = "_Sounds/Map_Bg_Music";
constexpr float MapMusicVolume = 0.15f;
constexpr const char* LevelTipsPopup = "_Popup/GameLevelUpgradeTipsPopup";
constexpr const char* NewPropPopup = "_Popup/GameNewPropPopup";
// A staff member at level 0 is not hired yet; at the top level he has nothing left to buy.
constexpr int StaffTopLevel = 6;

GameSpecialBtnView* SpecialButton(VukFramework::SpecialBtnId id)
{
    // Looked up with find, since operator[] would add an empty entry for a button that is not
    // registered. Callers must expect null.
    auto it = VukKeys::SpBtnDic.find(id);
    return it == VukKeys::SpBtnDic.end() ? nullptr : it->second;
}

// How a saved record comes back: its car state, and whether it takes a bay or the service slot.
struct Respawn {
    bool shown = false;
    CarAcState state = CarAcState::None;
    bool toBay = false, toService = false;
    std::optional<RoleState> customer;
};

// Turns a saved state and the type of its area into a respawn plan. A default Respawn has shown
// set to false, which makes the caller skip the record.
Respawn RespawnFor(CarStateType state, AreaType area)
{
    // In these areas a car that has arrived stands in the service slot; elsewhere it takes a
    // parking bay.
    const bool inRoom = area == AreaType::RepairRoom || area == AreaType::CleanRoom || area == AreaType::LicenseArea;
    // Decides whether a customer comes back with the car. An optional holding RoleState::None
    // still creates one, in that state; only nullopt means no customer.
    const auto waitingCustomer = [area](RoleState sellState) -> std::optional<RoleState> {
        if (area == AreaType::SellArea)
            return sellState;
        if (area == AreaType::LicenseArea)
            return RoleState::None;
        return std::nullopt;
    };
    switch (state) {
    // Storage is the exception among cars on their way: there the service slot is taken, in other
    // areas a bay.
    case CarStateType::MoveToArea: {
        const bool storage = area == AreaType::StorageArea;
        return {true, CarAcState::MoveToParking, !storage, storage, std::nullopt};
    }
    case CarStateType::WaitToArea:
        if (area == AreaType::StorageArea || area == AreaType::LicenseArea)
            return {};
        return {true, CarAcState::WaitToArea, true, false, std::nullopt};
    // For example, a car in SellArea gets a bay and a customer in OnBuyCar, while one in CleanRoom
    // gets the service slot and no customer.
    case CarStateType::OnArea:
        return {true, CarAcState::EnterToArea, !inRoom, inRoom, waitingCustomer(RoleState::OnBuyCar)};
    case CarStateType::EndToArea:
        return {true, CarAcState::EndToArea, !inRoom, inRoom, waitingCustomer(RoleState::None)};
    default: return {};
    }
}

} // namespace

void GameMapSceneManager::ProcessAwake()
{
    GameSceneBase::ProcessAwake();
    // Leaves before Instance is claimed, so a scene on its way back to init does not replace the
    // hook or the current map.
    if (ReturningToInit())
        return;
    Instance = this;
    Inited = false;
    // The hook captures nothing and reads Instance when it is called, so it does nothing once the
    // map is gone.
    SceneController::StartMapGame = [] {
        if (Instance)
            StartSequence(*Instance, Instance->ProcessStartGame());
    };
}

void GameMapSceneManager::ProcessStart()
{
    GameSceneBase::ProcessStart();
    StartSequence(*this, FirstStartGame());
    VukEvents::uiButtonClickEvent.Add(this, &GameMapSceneManager::ClickBtn);
    VukEvents::AssetChangeAc.Add(this, &GameMapSceneManager::OnAssetChange);
    GameExpControl::LevelUpgradeAc.Add(this, &GameMapSceneManager::OnLevelUpgrade);
    VukEvents::SceneLoadAc.Add(this, &GameMapSceneManager::OnSceneLoad);
    VukEvents::uiButtonPressEvent.Add(this, &GameMapSceneManager::OnButtonPress);
    // Tells ProcessDestroy that the handlers were added. A handler added above needs its matching
    // Remove there, or the event would keep pointing at a destroyed map.
    subscribed_ = true;
}

void GameMapSceneManager::ProcessDestroy()
{
    if (subscribed_) {
        VukEvents::uiButtonClickEvent.Remove(this, &GameMapSceneManager::ClickBtn);
        VukEvents::AssetChangeAc.Remove(this, &GameMapSceneManager::OnAssetChange);
        GameExpControl::LevelUpgradeAc.Remove(this, &GameMapSceneManager::OnLevelUpgrade);
        VukEvents::SceneLoadAc.Remove(this, &GameMapSceneManager::OnSceneLoad);
        VukEvents::uiButtonPressEvent.Remove(this, &GameMapSceneManager::OnButtonPress);
        SetOfflineTime(MapDestroyed);
    }
    // Instance may belong to another map by now; in that case its pointer and hook are left alone.
    // Otherwise the hook becomes an empty function, so it can still be called.
    if (Instance == this) {
        Instance = nullptr;
        SceneController::StartMapGame = [] {};
    }
    GameSceneBase::ProcessDestroy();
}

bool GameMapSceneManager::SceneLoading()
{
    return SceneController::InLoading;
}

void GameMapSceneManager::SetOfflineTime(int leaveType)
{
    OfflineTime::Set(leaveType);
}

// Prepares the map over several frames, with WaitSceneInit raised until the saved cars are back.
// The order matters: the area lists must be filled before the cars are placed, because FindArea
// searches those lists.
Sequence GameMapSceneManager::FirstStartGame()
{
    SceneController::WaitSceneInit = true;
    OfflineTime::Check();
    RestTime = 0;
    InitDailyBonus();
    GameSpecialBtnView::InitAll();
    co_await EndOfFrame();
    VukEvents::SceneInitAc.Raise(SceneId::Map);
    co_await EndOfFrame();
    GameByworks.clear();
    GameBdAreas.clear();
    if (ByWorkRoot)
        for (GameBdAreaBywork* bywork : ByWorkRoot->GetAllInChildren<GameBdAreaBywork>(true))
            GameByworks.emplace_back(bywork);
    // ByWorkRoot lies under AreaRoot: its areas are stepped from GameByworks alone.
    const auto isBywork = [this](GameBdArea* area) {
        return std::any_of(GameByworks.begin(), GameByworks.end(), [area](const auto& b) { return b.Get() == area; });
    };
    // Inactive children are included by the true argument's companion check on Type alone: areas
    // of type None are left out, and so are those already held in GameByworks, which would
    // otherwise be stepped twice a frame.
    if (AreaRoot)
        for (GameBdArea* area : AreaRoot->GetAllInChildren<GameBdArea>(true))
            if (area->Type != AreaType::None && !isBywork(area))
                GameBdAreas.emplace_back(area);
    co_await InitAreaCarByAsync();
    co_await EndOfFrame();
    SceneController::WaitSceneInit = false;
    co_await EndOfFrame();
    SceneController::EnableAutoPop = true;
    co_await EndOfFrame();
    while (SceneController::InLoading)
        co_await EndOfFrame();
    // Set last, after loading has ended, because StepMap does nothing until then.
    Inited = true;
}

// Searches the ordinary areas first, then the byworks, and gives null for an unknown id.
// References whose area is gone are passed over.
GameBdArea* GameMapSceneManager::FindArea(const std::string& areaId) const
{
    for (const auto& area : GameBdAreas)
        if (area && area->AreaId == areaId)
            return area.Get();
    for (const auto& bywork : GameByworks)
        if (bywork && bywork->AreaId == areaId)
            return bywork.Get();
    return nullptr;
}

// Recreates the saved cars one after another: the record's area is found, RespawnFor makes the
// plan, CreatedPipelineCar carries it out, and a customer is added where the plan asks for one.
Sequence GameMapSceneManager::InitAreaCarByAsync()
{
    GameData& game = GameData::Instance();
    if (!game.CarSaveData)
        co_return;
    // The tutorial may add cars while the respawn waits between them: walk a snapshot.
    std::vector<std::shared_ptr<CarData>> records;
    for (const auto& [key, car] : game.CarSaveData->AllCarDic)
        records.push_back(car);
    // The first live creater of type Customer serves all the records. Without one the cars still
    // come back, just without customers.
    GameMapRoleCreater* customers = nullptr;
    for (const auto& c : CustomerCreaters)
        if (c && c->Type == RoleType::Customer) {
            customers = c.Get();
            break;
        }
    for (const auto& record : records) {
        GameBdArea* area = FindArea(record->AreaId);
        if (!area)
            continue;
        const Respawn r = RespawnFor(record->State, area->Type);
        if (!r.shown)
            continue;
        // No car means no customer and no pause, so the loop goes straight on to the next record.
        if (!CreatedPipelineCar(record, r.state, area, r.toBay, r.toService))
            continue;
        if (r.customer && customers)
            customers->CreateWaitRole(record, *r.customer);
        // Spreads the work over time: 20 restored cars take about 2 seconds. Skipped records cost
        // no wait.
        co_await Seconds(RespawnSpacing);
    }
    // Saved once after the loop instead of after each car.
    game.SaveCarRecord(false);
}

// Creates a car and puts it in a bay or service slot of its area. The result is null without a
// creater, a record or a created car; a car that has no CarAction is returned without being
// placed.
GameSideCarItem* GameMapSceneManager::CreatedPipelineCar(const std::shared_ptr<CarData>& record, CarAcState state,
                                                         GameBdArea* area, bool toBay, bool toServiceSlot)
{
    if (!AutoCarCreater || !record)
        return nullptr;
    GameSideCarItem* car = AutoCarCreater->CreatedPipelineCar(record, state, GameConfig::Instance()->AutoCarSpeed);
    if (!car || !car->CarAction)
        return car;
    car->CarAction->TargetArea = area;
    if (area && toBay)
        area->ParkingSlotAdd(*car);
    if (area && toServiceSlot)
        area->InServerSlot(*car);
    // Read after the slot calls above, so the car is set to the entry position and angle of the
    // slot it now holds. If it holds none, it stays where the creater put it.
    if (GameParkingSlot* slot = car->CarAction->SelfSlot.Get(); slot && slot->SelfNode) {
        car->object().transform().SetLocalEuler(slot->SelfNode->InEulr);
        car->object().transform().SetPosition(slot->SelfNode->InWorldVec());
    }
    return car;
}

// Starts play: the display is hidden first and comes back only after loading has ended and the red
// points are up to date.
Sequence GameMapSceneManager::ProcessStartGame()
{
    VukEvents::MoveCanvasAc.Raise("AllCanvas", false, 0);
    // Starts from the switched-off look, then turns the speed-up on again if its saved end time
    // still lies ahead.
    ChangeAccelerateAnim(false);
    if (GameData::GetAccelerateDateTime() > GameData::NowTime())
        ChangeRvAccelerate(true);
    co_await EndOfFrame();
    if (auto* sound = VukFramework::VukSoundManager::Instance) {
        // The music layer is emptied first, so the map's looping track does not play over an
        // earlier one.
        sound->StopSoundByLayer(VukFramework::SoundLayer::Music);
        sound->PlaySound(MapMusic, VukFramework::SoundLayer::Music, true, nullptr, MapMusicVolume);
    }
    SceneController::EnableAutoPop = true;
    MapHooks::StartMapTutorial(1);
    co_await EndOfFrame();
    while (SceneController::InLoading)
        co_await EndOfFrame();
    CheckExpandRed();
    CheckTeamRed();
    CheckNewProp();
    DataHooks::RefreshHandbookRedDots(0);
    DataHooks::RefreshChallengeRedPoint();
    MapHooks::RefreshRanking();
    if (CameraDrag)
        CameraDrag->EnableTouch = true;
    // A popup still open from before the visit (the handbook back from the showcase) keeps the display hidden.
    if (!VukFramework::VukPopupBase::HudCovered()) {
        VukEvents::MoveCanvasAc.Raise("AllCanvas", true, 0.2f);
        VukEvents::MoveCanvasAc.Raise("BottomCenter_Level2",
                                      GameData::Level.Get() >= GameConfig::Instance()->SpeedUpUnlockLevel, 0);
    }
    // The team and challenge buttons are set from the current level; both handlers ignore their
    // two arguments, so zeros do.
    OnTeamLock(0, 0);
    OnChallengeLock(0, 0);
}

void GameMapSceneManager::Update()
{
    StepMap();
}

void GameMapSceneManager::StepMap()
{
#ifndef NDEBUG
    // Developer key: a car to look at, dropped at the driver.
    if (Input::KeyDown(VukFramework::DeveloperKey))
        if (auto record = CarData::CreateCarData(VukFramework::DeveloperCarModel, "", std::nullopt, std::nullopt, true))
            GameSideCarItem::Create(&object(), record, false, 256, CarBuildKind::Finish);
#endif
    // Until FirstStartGame is done the area lists may be half filled and saved cars still missing,
    // so nothing is stepped.
    if (!Inited)
        return;
    StepAccelerate();
    UpdateRestWorker();
    GameSpecialBtnView::UpdateAll();
    for (auto* creater : {BuyCarCreater.Get(), RvCarCreater.Get(), AutoCarCreater.Get()})
        if (creater)
            creater->ProcessUpdate();
    for (const auto& c : CustomerCreaters)
        if (c)
            c->ProcessUpdate();
    for (const auto& c : NpcCarCreaters)
        if (c)
            c->ProcessUpdate();
    // Walked by index with the size read again on each pass, so a list that grows during
    // ProcessUpdate does not break the loop as it would break iterators.
    for (size_t i = 0; i < GameBdAreas.size(); ++i)
        if (GameBdArea* area = GameBdAreas[i].Get())
            area->ProcessUpdate();
    for (size_t i = 0; i < GameByworks.size(); ++i)
        if (GameBdAreaBywork* bywork = GameByworks[i].Get())
            bywork->ProcessUpdate();
}

// Eases the camera rig towards FollowTarget, if one is set, after the frame's updates have moved
// it.
void GameMapSceneManager::LateUpdate()
{
    if (!FollowTarget || !CameraDrag)
        return;
    Transform& rig = CameraDrag->transform();
    // The share of the remaining distance covered this frame: 0.05 at 60 frames a second. A slow
    // frame of 0.5 s would give 1.5, and the clamp makes it 1 so the rig lands on the target
    // instead of passing it.
    const float t = std::clamp(Time::Delta() * FollowRate, 0.0f, 1.0f);
    const glm::vec3 target = FollowTarget->transform().Position();
    rig.SetPosition(rig.Position() + (target - rig.Position()) * t);
}

// Casts a ray from the tapped point and hands the tap to the handler found through the parents of
// the collider's object, so a collider may sit below the object that reacts.
void GameMapSceneManager::ProcessFingerTap(glm::vec2 screenPos)
{
    if (!VukEvents::enableUiTouch || !CameraPinch || !CameraPinch->Camera())
        return;
    const Ray ray = CameraPinch->Camera()->ScreenPointToRay(screenPos);
    if (auto hit = Physics::Raycast(ray))
        if (auto* handler = hit->collider->object().GetInParent<VukFramework::GameTappedHandler>())
            handler->ProcessTappedEvent();
}

void GameMapSceneManager::ClickBtn(const std::string& name)
{
    if (name == "ChangeRoadBtn") {
        // The buy scenes' road switch has the same name and reaches the covered map too; it is theirs alone then.
        if (SceneController::CurSceneId != SceneId::Map)
            return;
        // Steps through 1 to RoadLevels and back to 1: the remainder turns the last level into 0
        // before 1 is added.
        RoadLevel = RoadLevel % RoadLevels + 1;
        if (RoadModel)
            RoadModel->DestroyNow();
        // The level is padded to three digits, so level 2 loads "_Map/Road_002".
        if (OtherRoot)
            RoadModel = Resources::Instantiate(Format("_Map/Road_{0:D3}", RoadLevel), OtherRoot.Get());
    } else if (name == "ExpBtn") {
        // While the earlier popup is alive, another click opens no second one.
        if (!m_LevelTipPop)
            if (auto* dialogs = VukFramework::VukDialogManager::Instance)
                m_LevelTipPop = dialogs->CreatePopup<GameLevelUpgradeTipsPopup>(LevelTipsPopup);
    } else if (name == "RvAccelerateBtn") {
        // The hire yard's all-ready button shares the name; over the covered map it is the yard's alone.
        if (m_EnableRvAccelerate || SceneController::CurSceneId != SceneId::Map)
            return;
        if (auto* dialogs = VukFramework::VukDialogManager::Instance)
            if (auto* first = dialogs->CreatePopup<GameAcceleratePopup>(AcceleratePopupPath)) {
                // The popup may close after the map is destroyed, so the callback holds a Ref and
                // tests it instead of keeping a bare this.
                Ref<GameMapSceneManager> self = this;
                first->CloseStateAc = [self](int state) {
                    if (self && state == GameAcceleratePopup::Watched)
                        self->OnRvAccelerate();
                };
            }
    } else if (name == "NewPropBtn") {
        if (auto* dialogs = VukFramework::VukDialogManager::Instance; dialogs && Resources::HasTemplate(NewPropPopup))
            dialogs->CreateNewDialog(NewPropPopup);
    } else if (name == "WorkerEventBtn") {
        MoveCameraToRestWorker();
    } else if (name == "ExitPerspectiveBtn") {
        // The display returns half a second after the click, and the second bottom row only from
        // the speed-up level on.
        tween::Delay(*this, 0.5f, [] {
            VukEvents::MoveCanvasAc.Raise("AllCanvas", true, 0.2f);
            VukEvents::MoveCanvasAc.Raise("BottomCenter_Level2",
                                          GameData::Level.Get() >= GameConfig::Instance()->SpeedUpUnlockLevel, 0);
        });
    }
}

// Gems and recruit cards affect staff upgrades, and cash affects the handbook and ranking. The
// expand check runs for all assets, because a bywork row names its own currency.
void GameMapSceneManager::OnAssetChange(const std::string& asset, float)
{
    if (asset == VukKeys::AssetKey_Gem || asset == VukKeys::AssetKey_RecruitCard)
        CheckTeamRed();
    if (asset == VukKeys::AssetKey_Cash) {
        DataHooks::RefreshHandbookRedDots(0);
        MapHooks::RefreshRanking();
    }
    CheckExpandRed();
}

void GameMapSceneManager::OnLevelUpgrade(int oldLevel, int newLevel)
{
    CheckExpandRed();
    DataHooks::RefreshHandbookRedDots(0);
    MapHooks::RefreshRanking();
    MapHooks::StartMapTutorial(1);
    OnTeamLock(0, 0);
    OnChallengeLock(0, 0);
    GameData& game = GameData::Instance();
    game.UpdateAuctionCarsPool(oldLevel, newLevel);
    game.UpdateAuctionRareCarsPool(oldLevel, newLevel);
    const float speedUpLevel = GameConfig::Instance()->SpeedUpUnlockLevel;
    // Below the unlock level no event is sent, so the row stays as it was.
    if (newLevel >= speedUpLevel)
        VukEvents::MoveCanvasAc.Raise("BottomCenter_Level2", GameData::Level.Get() >= speedUpLevel, 0.2f);
    // Walks from level 1, not from oldLevel, so a jump over several levels leaves none out. Rows
    // that are absent or name no car are passed over.
    for (int level = 1; level <= newLevel; ++level) {
        auto row = game.AllCarDealerLeverDic.find(level);
        if (row == game.AllCarDealerLeverDic.end() || row->second->CarName.empty())
            continue;
        // Rental entries are keyed by both names joined with an underscore, so the key must be
        // built the same way here.
        auto rental = game.AllCarRentalDataDic.find(row->second->CarName + "_" + row->second->CarKingName);
        if (rental != game.AllCarRentalDataDic.end())
            rental->second->SetIsLock(true);
    }
}

// Shows the map's models, lights and camera for the map scene and hides them for others. The
// camera is switched at the parent of the drag rig, and this object itself is not switched off
// here.
void GameMapSceneManager::OnSceneLoad(SceneId scene)
{
    const bool shown = scene == SceneId::Map;
    for (auto* root : {MapRoot.Get(), LightRoot.Get()})
        if (root)
            root->SetActive(shown);
    if (CameraDrag && CameraDrag->object().Parent())
        CameraDrag->object().Parent()->SetActive(shown);
}

bool GameMapSceneManager::CanCameraView(glm::vec3 worldPos) const
{
    if (SceneController::CurSceneId != SceneId::Map || !CameraPinch || !CameraPinch->Camera())
        return false;
    // Viewport coordinates run from 0 to 1 across the picture, so x = 0.5, y = 1 lies on the top
    // edge and still counts as visible.
    const glm::vec3 v = CameraPinch->Camera()->WorldToViewportPoint(worldPos);
    return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
}

// Falls back to the map's own object when no parent is set for the kind, so callers get a valid
// reference.
Object& GameMapSceneManager::BubbleParent(BubbleKind kind) const
{
    const size_t i = size_t(kind);
    if (i < BubbleParents.size() && BubbleParents[i])
        return *BubbleParents[i];
    return object();
}

void GameMapSceneManager::CheckNewProp()
{
    GameManager* hud = GameManager::Instance;
    if (!hud)
        return;
    const PropSaveData* props = GameData::Instance().PropSaveData.get();
    const size_t waiting = props ? props->WaitPropList.size() : 0;
    // The toolbox shows what the storeroom turned up; it stays hidden until the game has the popup that opens it.
    const bool shown = waiting > 0 && Resources::HasTemplate(NewPropPopup);
    if (hud->NewPropBtn)
        hud->NewPropBtn->SetActive(shown);
    // The count sits in a badge, its parent object, which is shown and hidden together with the
    // button.
    if (hud->NewPropCountText) {
        hud->NewPropCountText->SetText(std::to_string(waiting));
        if (Object* parent = hud->NewPropCountText->object().Parent())
            parent->SetActive(shown);
    }
}

// Stops at the first staff member whose cards cover the cost in the row of his current level: 8
// cards held against a ConsumeCard of 8 is enough. A level without a row does not count.
bool GameMapSceneManager::TeamUpgradeAvailable()
{
    for (const auto& [id, staff] : GameData::Instance().AllSpecialEmployeeDic) {
        const int level = staff->Lv();
        if (level == 0 || level == StaffTopLevel)
            continue;
        if (auto row = staff->GetEmployeeLv(level); row && staff->CardConut() >= row->ConsumeCard)
            return true;
    }
    return false;
}

void GameMapSceneManager::CheckTeamRed()
{
    if (GameSpecialBtnView* team = SpecialButton(VukFramework::SpecialBtnId::Team); team && team->RedPoint)
        team->RedPoint->SetActive(TeamUpgradeAvailable());
}

// True as soon as one building or bywork can be bought or raised. Buildings are checked first,
// then byworks.
bool GameMapSceneManager::ExpandAvailable()
{
    GameData& game = GameData::Instance();
    const int level = GameData::Level.Get();
    for (const auto& [id, area] : game.AllBdAreaDic) {
        if (!IsListedBuilding(area->Type) || area->IsMaxLv())
            continue;
        // A locked building needs both CanUnlock and the player level; an unlocked one is judged
        // by CanUpgrade alone.
        if (area->IsLock() ? area->CanUnlock() && area->UnlockLv <= level : area->CanUpgrade())
            return true;
    }
    for (const auto& [id, config] : game.AllByworkConfigDic) {
        auto data = game.AllByworkDataDic.find(id);
        // A bywork without saved data counts as level 0, so one that has not been bought yet is
        // checked against its first row.
        const int byworkLevel = data == game.AllByworkDataDic.end() ? 0 : data->second->Lv();
        const auto row = config->GetByworkLv(byworkLevel);
        // Price equal to the held currency passes. The unlock condition is tested afterwards: type
        // 1 needs nothing more, type 5 also needs the player level, and other types do not light
        // the point.
        if (!row || config->IsMaxLv(byworkLevel) || row->expend > VukKeys::GetCurrency(row->expendType))
            continue;
        if (row->unlockType == VukKeys::ByworkUnlockType1 ||
            (row->unlockType == VukKeys::ByworkUnlockType5 && row->unlockValue1 <= level))
            return true;
    }
    return false;
}

// Works the answer out again on each call and keeps no state, so it can be called after whatever
// change might matter.
void GameMapSceneManager::CheckExpandRed()
{
    if (GameManager* hud = GameManager::Instance; hud && hud->ExpandRedPoint)
        hud->ExpandRedPoint->SetActive(ExpandAvailable());
}

void GameMapSceneManager::OnTeamLock(int, int)
{
    if (GameSpecialBtnView* team = SpecialButton(VukFramework::SpecialBtnId::Team))
        team->SetVisible(GameData::Level.Get() >= GameConfig::Instance()->WorkerUnlockLevel, false);
}

void GameMapSceneManager::OnChallengeLock(int, int)
{
    if (GameSpecialBtnView* challenge = SpecialButton(VukFramework::SpecialBtnId::Challenge))
        challenge->SetVisible(GameData::Level.Get() >= GameConfig::Instance()->ChallengeUnlockLevel, false);
}

void GameMapSceneManager::InitDailyBonus()
{
    GameSpecialBtnView* daily = SpecialButton(VukFramework::SpecialBtnId::DailyBouns);
    if (!daily)
        return;
    const DateTime now = GameData::NowTime();
    // Dates are compared without their time, so a first game at 23:00 counts as a day ago by
    // 00:30. On the first day itself the popup is not requested.
    if ((now.Date() - VukKeys::GetFirstGameTime().Date()).TotalDays() > 0)
        daily->AutoDailyPopup = true;
    // The stored time is cut to midnight, so a time of 15:00 today already lights the point at
    // 09:00.
    if (daily->RedPoint)
        daily->RedPoint->SetActive(VukKeys::GetSpeBtnDailyTime(VukFramework::SpecialBtnId::DailyBouns).Date() < now);
}
