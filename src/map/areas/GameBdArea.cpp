/*
 * Carries an area from scene start through taps, effects and camera moves. ProcessStart only
 * subscribes; the scene-init event binds the record, prepares the bays and settles the look
 * through UpdateState and UpdateLockState. A selection passes through ProcessSelect to
 * ProcessFocused, which claims the shared isClick flag and opens a popup, and ProcessExit with
 * ProcessUnfocus gives flag and camera back. Effects and glides run as sequences, so what must
 * follow them sits after their waits or in PlayAreaEffectFinish. The camera rig is shared by the
 * whole map, and the tutorial keeps its own hold on it.
 */
#include "map/areas/GameBdArea.h"
#include "map/areas/GameBdAreaBywork.h"

#include "actors/cars/GameCarAction.h"
#include "actors/cars/GameMapRoadCarCreater.h"
#include "actors/people/GameRoleAcBase.h"
#include "actors/people/GameRoleAcWorker.h"
#include "car/GameSideCarItem.h"
#include "data/GameData.h"
#include "data/building/BdArea.h"
#include "data/building/SpecialEmployee.h"
#include "data/car/CarData.h"
#include "data/rental/ByworkConfig.h"
#include "data/rental/ByworkData.h"
#include "data/rental/ByworkLv.h"
#include "engine/core/Ease.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/Tween.h"
#include "flow/GameManager.h"
#include "flow/GameManagerHooks.h"
#include "framework/VukEvents.h"
#include "framework/camera/GameCameraDrag.h"
#include "framework/camera/GameCameraPinch.h"
#include "framework/keys/VukKeys.h"
#include "framework/layer/VukTipMessage.h"
#include "framework/localization/GameLocalization.h"
#include "framework/popup/VukDialogManager.h"
#include "framework/save/VukPlayerPrefs.h"
#include "framework/sound/VukSoundManager.h"
#include "map/GameMapSceneManager.h"
#include "map/MapHooks.h"
#include "map/bubble/GameAreaBubbleUi.h"
#include "map/slots/GameParkingLock.h"
#include "map/slots/GameParkingSlot.h"
#include "map/slots/GameQueControl.h"

#include <algorithm>

using namespace engine;
using VukFramework::SceneId;
using VukFramework::VukEvents;

namespace {

constexpr const char* ComingSoon = "[即将上线，敬请期待]";
constexpr const char* UnlockPopup = "_Popup/GameAreaUnlockPopup";
constexpr const char* UpgradePopup = "_Popup/GameAreaUpgradePopup";
constexpr const char* UpgradePopup2 = "_Popup/GameAreaUpgradePopup2";
constexpr const char* ManagerPopup = "_Popup/GameGachaPopup";
constexpr const char* AuctionPopup = "_Popup/GameAuctionPopup";
constexpr const char* UpgradeEffectPath = "_Prefab/FireWorks_02";
// An unlocked look closes the effect and is followed by the locked look's marker.
constexpr int LockedPopupClose = 2;
// The employee whose worker walks at half the usual speed, 2.5 instead of 5.
const std::string SlowEmployee = "10008";

bool TutorialRunning()
{
    return GameManagerHooks::TutorialRunning();
}

// Reading and writing both build the key here, so they cannot drift apart; another suffix would
// leave income already saved unread under the old key.
std::string IncomeKey(const std::string& areaId)
{
    return areaId + "_AreaIncome";
}

// The effect becomes a child of parent but is placed by position, not by local offset. The result
// is null only when the template gives no object; an effect without particles is still returned,
// and removing it is left to the caller.
Object* PlayEffectAt(const char* path, Object& parent, glm::vec3 at, float scale)
{
    Object* fx = Resources::Instantiate(path, &parent);
    if (!fx)
        return nullptr;
    fx->transform().SetPosition(at);
    if (auto* ps = fx->GetInChildren<ParticleSystem>(true)) {
        // A scale of 1 leaves the template's own scale alone instead of setting it to 1.
        if (scale != 1)
            ps->transform().SetLocalScale(scale);
        ps->Play();
    }
    return fx;
}

} // namespace

// An area that has never saved income reads as 0.
float GameBdArea::AreaIncome() const
{
    return VukFramework::VukPlayerPrefs::GetFloat(IncomeKey(AreaId), 0);
}

void GameBdArea::SetAreaIncome(float amount) const
{
    VukFramework::VukPlayerPrefs::SetFloat(IncomeKey(AreaId), amount);
}

// With 100 saved, an amount of 25 stores 125. A negative amount subtracts, and nothing here stops
// the sum at zero.
void GameBdArea::AddAreaIncome(float amount) const
{
    SetAreaIncome(AreaIncome() + amount);
}

// Also false before the scene-init event has bound SelfArea, so SelfArea may be dereferenced after
// a true result.
bool GameBdArea::CanWork() const
{
    return SelfArea && !SelfArea->IsLock();
}

void GameBdArea::ProcessStart()
{
    VukEvents::SceneInitAc.Add(this, &GameBdArea::OnSceneInitEvent);
    VukEvents::AssetChangeAc.Add(this, &GameBdArea::OnAssetChange);
    VukEvents::AreaUpgradeAc.Add(this, &GameBdArea::OnAreaUpgrade);
    VukEvents::WorkerUnlockAc.Add(this, &GameBdArea::UpdateSpecialWroker);
}

// Takes back each subscription made in ProcessStart; a handler added there needs its counterpart
// here.
void GameBdArea::ProcessDestroy()
{
    VukEvents::SceneInitAc.Remove(this, &GameBdArea::OnSceneInitEvent);
    VukEvents::AssetChangeAc.Remove(this, &GameBdArea::OnAssetChange);
    VukEvents::AreaUpgradeAc.Remove(this, &GameBdArea::OnAreaUpgrade);
    VukEvents::WorkerUnlockAc.Remove(this, &GameBdArea::UpdateSpecialWroker);
}

// The license area's special worker is not stepped from here. RoleWorkers are not stepped either;
// that takes a separate call to StepWorkers.
void GameBdArea::ProcessUpdate()
{
    if (SpecialWroker && Type != AreaType::LicenseArea)
        SpecialWroker->ProcessUpdate();
}

// The order matters: the record is bound first because the look depends on it, the bays are
// gathered and sorted before they are initialised, and the look comes last.
void GameBdArea::OnSceneInitEvent(SceneId scene)
{
    if (scene != SceneId::Map) {
        log::Error("{}", int(scene));
        return;
    }
    if (Type != AreaType::None) {
        const auto& areas = GameData::Instance().AllBdAreaDic;
        // An empty or unknown id leaves SelfArea unset, and UpdateLockState then shows the area as
        // locked.
        if (auto it = areas.find(AreaId); !AreaId.empty() && it != areas.end())
            SelfArea = it->second;
        // The bubble stands over WorldPoint, or over the area itself when no such point is set. A
        // car store gets none here, even with a prefab named.
        if (!BdUiPrefab.empty() && Type != AreaType::CarStore) {
            const glm::vec3 at = (WorldPoint ? WorldPoint->transform().Position() : transform().Position()) + UiOffset;
            if (GameAreaBubbleUi* bubble = GameAreaBubbleUi::Created(BdUiPrefab, at)) {
                BubbleUi = bubble;
                bubble->GameArea = this;
                bubble->object().SetName("Bubble_" + AreaId);
            }
        }
        if (CarQueCtrl)
            CarQueCtrl->Init();
        if (Type == AreaType::SellArea) {
            // The sell area replaces its list with the bays found among its children. The service
            // slot is one of that component type too, so it is left out to keep cars from being
            // seated there as in a bay.
            ParkingSlots.clear();
            for (GameParkingSlot* bay : object().GetAllInChildren<GameParkingSlot>(true))
                if (bay != ServerSlot.Get())
                    ParkingSlots.emplace_back(bay);
            // Slot treats the position in this list as the bay number, so bays found with orders
            // 2, 0, 1 must end up as 0, 1, 2. Bays of equal order stay as they were found.
            std::stable_sort(ParkingSlots.begin(), ParkingSlots.end(),
                             [](const auto& a, const auto& b) { return a->SelfSlot.Order < b->SelfSlot.Order; });
        }
    }
    for (auto& bay : ParkingSlots)
        if (bay)
            bay->Init(*this);
    if (ServerSlot)
        ServerSlot->Init(*this);
    UpdateState();
    // With no effect to play, the look is switched within this call.
    UpdateLockState(NoEffect);
}

// The event reaches every subscribed area, so each one answers only to its own id.
void GameBdArea::OnAreaUpgrade(const std::string& areaId, bool unlocked)
{
    if (areaId == AreaId)
        UpdateLockState(unlocked ? UnlockEffect : UpgradeEffect);
}

// When an effect is wanted and enabled, this only starts the sequence, which switches the roots
// and calls PlayAreaEffectFinish at its end. With no effect, or with that effect disabled for the
// area, the models go, the roots switch and the finish runs at once.
void GameBdArea::UpdateLockState(int effect)
{
    if (effect == UpgradeEffect && PlayUpgradeEffect) {
        // The old building goes before the effect starts. ShowLockOrOneBuilding creates a building
        // only while BdModel is empty, so a model left standing would be kept.
        if (BdModel)
            BdModel->DestroyNow();
        PlayAreaEffect(UpgradeEffect);
        return;
    }
    if (effect == UnlockEffect && PlayUnlockEffect) {
        PlayAreaEffect(UnlockEffect);
        return;
    }
    // Both models go, whichever look follows, so that the next one is built afresh.
    if (BdModel)
        BdModel->DestroyNow();
    if (LockModel)
        LockModel->DestroyNow();
    // An area without a record counts as locked.
    const bool locked = !SelfArea || SelfArea->IsLock();
    if (LockRoot)
        LockRoot->SetActive(locked);
    if (UnlockRoot)
        UnlockRoot->SetActive(!locked);
    PlayAreaEffectFinish();
}

// The common end of each look change, with or without an effect. The worker is asked for here so
// that it appears after the unlock effect and not during it.
void GameBdArea::PlayAreaEffectFinish()
{
    UpdateSpecialWroker("");
}

// The id passed in is ignored: each unlock makes the area check its own linked employee again,
// which is why an empty string will do in PlayAreaEffectFinish.
void GameBdArea::UpdateSpecialWroker(const std::string&)
{
    if (!CanWork() || SelfArea->LinkEmployeeId.empty())
        return;
    if (GameData::Instance().AllSpecialEmployeeDic.contains(SelfArea->LinkEmployeeId))
        CreateSpecialWroker(SelfArea->LinkEmployeeId);
}

// An area holds at most one special worker. An unknown employee, one without a model or one not
// yet owned ends the call silently, so it can be repeated whenever something may have changed.
void GameBdArea::CreateSpecialWroker(const std::string& employeeId)
{
    const auto& employees = GameData::Instance().AllSpecialEmployeeDic;
    auto it = employees.find(employeeId);
    if (it == employees.end())
        return;
    const SpecialEmployee& employee = *it->second;
    // Owning can raise WorkerUnlockAc, which lands here again: ask first, then test for a worker.
    if (employee.Model.empty() || !employee.Unlock() || SpecialWroker)
        return;
    Object* o = Resources::Instantiate("_Role/" + employee.Model, &object());
    if (!o)
        return;
    GameRoleAcBase* worker = MapHooks::AddSpecialWorker(*o);
    // A model that yields no worker is taken down again, or it would stand in the area with
    // nothing to drive it.
    if (!worker) {
        o->DestroyNow();
        return;
    }
    o->SetName("SpecialWroker_" + employeeId);
    // Speed and path node are filled in before the role is initialised and put into its first
    // state.
    worker->WalkSpeed = employeeId == SlowEmployee ? 2.5f : 5;
    worker->SelfPathNode = SpecialWrokerNode;
    worker->InitRole(RoleType::SpecialWroker);
    worker->SetState(RoleState::CreateAtStart);
    SpecialWroker = worker;
}

// Does not wait for the effect; work that depends on its end belongs in PlayAreaEffectFinish.
void GameBdArea::PlayAreaEffect(int effect)
{
    StartSequence(*this, EffectSequence(effect));
}

// An unlock shows the locked look for 1 second and the unlocked one for 0.5 seconds before the
// finish; an upgrade takes 1.5 seconds. Touch is off meanwhile and comes back just before
// PlayAreaEffectFinish.
Sequence GameBdArea::EffectSequence(int effect)
{
    const glm::vec3 at = GetPos();
    auto* driver = GameMapSceneManager::Instance;
    // While the tutorial runs, the touch switches are left as they are, here and at the end of the
    // sequence.
    if (!TutorialRunning() && driver) {
        if (driver->CameraPinch)
            driver->CameraPinch->EnableTouch = false;
        if (driver->CameraDrag)
            driver->CameraDrag->EnableTouch = false;
    }
    if (effect == UnlockEffect) {
        // The roots are set explicitly so that the effect opens on the locked look, whatever was
        // shown before.
        if (LockRoot)
            LockRoot->SetActive(true);
        if (UnlockRoot)
            UnlockRoot->SetActive(false);
        PlayEffectAt(UnlockEffectPath, object(), at, 1);
        if (auto* sound = VukFramework::VukSoundManager::Instance)
            sound->PlaySound(UnlockSound, VukFramework::SoundLayer::Main, false, nullptr, 1);
        co_await Seconds(1);
        // The looks change places one second in, while the effect has the player's attention, and
        // the locked model is no longer needed.
        if (LockRoot)
            LockRoot->SetActive(false);
        if (UnlockRoot)
            UnlockRoot->SetActive(true);
        if (LockModel)
            LockModel->DestroyNow();
        co_await Seconds(0.5f);
        // Selecting the area released the clamp and the movement limits through
        // ChangeCamera(false); they are put back here because this sequence otherwise restores
        // only touch.
        if (!TutorialRunning() && driver) {
            if (driver->CameraPinch)
                driver->CameraPinch->SetClamp(true);
            if (driver->CameraDrag)
                driver->CameraDrag->LimitX = driver->CameraDrag->LimitZ = true;
        }
        // Called once the unlocked look has stood for half a second, and before touch returns.
        if (GameManager::Instance)
            GameManager::Instance->PlayPageAds("UnlockArea", 0);
        co_await EndOfFrame();
    } else if (effect == UpgradeEffect) {
        if (UnlockRoot)
            UnlockRoot->SetActive(true);
        // The effect object goes with its particles, not only the particles.
        if (Object* fx = PlayEffectAt(UpgradeEffectPath, object(), at, 0.4f))
            tween::Delay(*fx, 1.5f, [ref = fx->ref()] {
                // The effect is a child of the area and may go down with it before the delay is
                // over, so the callback holds a ref and tests it.
                if (ref)
                    ref->Destroy();
            });
        // As long as the delay above, so the finish comes when the effect is due to go.
        co_await Seconds(1.5f);
        co_await EndOfFrame();
    } else {
        // A value that shows nothing still reaches the finish, at the end of the frame.
        co_await EndOfFrame();
    }
    if (!TutorialRunning() && driver) {
        if (driver->CameraPinch)
            driver->CameraPinch->EnableTouch = true;
        if (driver->CameraDrag)
            driver->CameraDrag->EnableTouch = true;
    }
    PlayAreaEffectFinish();
}

// Passing false stops touch and also lifts the clamp and the axis limits, so that a glide can
// reach an area near the map's edge; true puts all of them back. The rig is shared, so this
// affects the map as a whole and not one area.
void GameBdArea::ChangeCamera(bool enabled)
{
    auto* driver = GameMapSceneManager::Instance;
    if (!driver)
        return;
    if (auto* pinch = driver->CameraPinch.Get()) {
        pinch->EnableTouch = enabled;
        pinch->SetClamp(enabled);
    }
    if (auto* drag = driver->CameraDrag.Get()) {
        drag->EnableTouch = enabled;
        drag->LimitX = drag->LimitZ = enabled;
    }
}

// The first anchor that exists wins: the scene's point, the lock marker, the service slot, then
// the middle bay. The area's own transform is not consulted.
glm::vec3 GameBdArea::GetPos() const
{
    if (WorldPoint)
        return WorldPoint->transform().Position();
    if (SelfParkingLock)
        return SelfParkingLock->transform().Position();
    if (ServerSlot)
        return ServerSlot->transform().Position();
    // The half is cut down to an index: 5 bays give 2.5 and so bay 2, 4 bays also give bay 2. An
    // empty entry there falls through to the origin.
    if (!ParkingSlots.empty())
        if (auto& mid = ParkingSlots[size_t(ParkingSlots.size() * 0.5f)])
            return mid->transform().Position();
    return glm::vec3(0);
}

// Takes any index, including the -1 that ParkingSlotAdd uses for a car without data. Null also
// comes back when the entry exists but its bay is gone.
GameParkingSlot* GameBdArea::Slot(int index) const
{
    if (index < 0 || index >= int(ParkingSlots.size()))
        return nullptr;
    return ParkingSlots[size_t(index)].Get();
}

Object* GameBdArea::RolePoint(int index) const
{
    if (index < 0 || index >= int(RolePoints.size()))
        return nullptr;
    return RolePoints[size_t(index)].Get();
}

// The name is the child's full object name, as CollectModelPoints stores it. Using find keeps an
// unknown name from adding an empty entry.
Object* GameBdArea::ToolPoint(const std::string& name) const
{
    auto it = ToolPoints.find(name);
    return it != ToolPoints.end() ? it->second.Get() : nullptr;
}

// The bay is chosen by the car's own data, not by the caller, so ParkingSlot must be set there
// first. Bay and car are then linked both ways.
void GameBdArea::ParkingSlotAdd(GameSideCarItem& car)
{
    auto data = car.CarAction ? car.CarAction->Data() : nullptr;
    const int index = data ? data->ParkingSlot : -1;
    GameParkingSlot* bay = Slot(index);
    if (!bay) {
        log::Error("{}", index);
        return;
    }
    // Another car in the bay is reported but does not stop the seating: the new car takes the bay
    // over. Seating the same car again is no conflict.
    if (bay->SelfCarItem && bay->SelfCarItem.Get() != &car) {
        auto present = bay->SelfCarItem->CarAction ? bay->SelfCarItem->CarAction->Data() : nullptr;
        log::Error("UniqueIndex: {}当前位置已有车辆, AreaId: {}, AreaName: {}", present ? present->UniqueIndex : -1,
                   AreaId, object().Name());
    }
    bay->SelfSlot.InUse = true;
    bay->SelfCarItem = &car;
    if (car.CarAction)
        car.CarAction->SelfSlot = bay;
}

// Since seating can overwrite an occupant, another car may still have this bay in its data. If
// cars 7 and 9 both name bay 3, removing 7 seats 9 there, so the bay does not look free while a
// car is standing in it.
void GameBdArea::ParkingSlotRemove(int index)
{
    GameParkingSlot* bay = Slot(index);
    if (!bay) {
        log::Error("{}", index);
        return;
    }
    // Kept before the bay lets go of its car, because the search below has to leave that car out.
    engine::Ref<GameSideCarItem> removed = bay->SelfCarItem;
    bay->RemoveCarSideItem();
    // Storage and license areas stop here, without looking for a second car.
    if (Type == AreaType::StorageArea || Type == AreaType::LicenseArea)
        return;
    auto* driver = GameMapSceneManager::Instance;
    if (!driver || !driver->AutoCarCreater)
        return;
    auto removedData = removed && removed->CarAction ? removed->CarAction->Data() : nullptr;
    for (const auto& item : driver->AutoCarCreater->CarList) {
        if (!item || !item->CarAction || item == removed)
            continue;
        auto data = item->CarAction->Data();
        // The car that left is recognised by its UniqueIndex as well as by its item, so its own
        // data cannot seat it again.
        if (!data || (removedData && data->UniqueIndex == removedData->UniqueIndex))
            continue;
        if (data->AreaId == AreaId && data->ParkingSlot == index) {
            ParkingSlotAdd(*item);
            log::Error("UniqueIndex: {}车辆位置错误, AreaId: {}, AreaName: {}", data->UniqueIndex, AreaId,
                       object().Name());
            // One bay takes one car, so the first match ends the search.
            break;
        }
    }
}

// Unlike ParkingSlotAdd, this reads no index and reports no earlier occupant; the new car simply
// replaces it.
void GameBdArea::InServerSlot(GameSideCarItem& car)
{
    if (!ServerSlot)
        return;
    ServerSlot->SelfSlot.InUse = true;
    ServerSlot->SelfCarItem = &car;
    if (car.CarAction)
        car.CarAction->SelfSlot = ServerSlot;
}

// Only the slot's side is cleared; the SelfSlot held by the car's action is not touched here.
void GameBdArea::OutServerSlot()
{
    if (!ServerSlot)
        return;
    ServerSlot->SelfSlot.InUse = false;
    ServerSlot->SelfCarItem.Reset();
}

void GameBdArea::OnJumpArea(int jumpKind)
{
    // Has to be set before the selection, because with NeedFocus off ProcessFocused reads it
    // within the same call.
    PopJumpArea = jumpKind;
    ProcessSelect();
}

void GameBdArea::ProcessSelect()
{
    // A selection that opens no popup forgets how it was reached, so that the next tap is an ordinary one.
    if (!SelectForPopup())
        PopJumpArea = ByTap;
}

// True means that ProcessFocused has run or will run after the glide, and that function takes
// PopJumpArea over. The manager and auction dialogs open without it and so return false.
bool GameBdArea::SelectForPopup()
{
    if (GameData::CurFtueStep.Get() < TapsFromStep)
        return false;
    // The choice goes by the record's type, not the scene's Type. An area with no record counts as
    // None and answers with the coming-soon tip.
    const AreaType kind = SelfArea ? SelfArea->Type : AreaType::None;
    auto* driver = GameMapSceneManager::Instance;
    auto* pinch = driver ? driver->CameraPinch.Get() : nullptr;
    switch (kind) {
    case AreaType::None:
    case AreaType::ShowArea:
    case AreaType::RefitArea: VukFramework::VukTipMessage::Show(ComingSoon, {}, TipHeight); return false;
    case AreaType::Role: return false;
    case AreaType::ManagerRoom:
        // The staff draw comes with a later part of the game; until its popup exists the office says so.
        if (!engine::Resources::HasTemplate(ManagerPopup)) {
            VukFramework::VukTipMessage::Show(ComingSoon, {}, TipHeight);
            return false;
        }
        // The dialog opens when the glide arrives. The callback captures nothing, so it does not
        // depend on this area still being there.
        if (pinch)
            tween::Move(pinch->transform(), GetPos(), FocusSeconds).OnComplete([] {
                if (auto* dialogs = VukFramework::VukDialogManager::Instance)
                    dialogs->CreateNewDialog(ManagerPopup, false, true);
            });
        return false;
    // Left before the level check below, since a side business has its own rule for levels.
    case AreaType::Bywork: return SelectBywork();
    default: break;
    }
    // With UnlockLv 12, a player at level 10 gets only the tip; at level 12 the area is still
    // locked but goes on to its unlock popup.
    if (Type != AreaType::None && SelfArea && SelfArea->IsLock() && GameData::Level.Get() < SelfArea->UnlockLv) {
        VukFramework::VukTipMessage::Show(
            Format(VukFramework::GameLocalization::Get("txt_areaupgrade_lock_tip"), SelfArea->UnlockLv), {}, TipHeight);
        return false;
    }
    if (kind == AreaType::AuctionRoom) {
        if (!engine::Resources::HasTemplate(AuctionPopup)) {
            VukFramework::VukTipMessage::Show(ComingSoon, {}, TipHeight);
            return false;
        }
        if (auto* dialogs = VukFramework::VukDialogManager::Instance)
            dialogs->CreateNewDialog(AuctionPopup, false, true);
        return false;
    }
    // The camera's place must be noted before anything moves it, or the exit would return to the
    // focused view.
    RememberCamera();
    if (!NeedFocus) {
        ProcessFocused();
        return true;
    }
    // Clamp and limits have to be off before the glide starts.
    ChangeCamera(false);
    StartSequence(*this, FocusSequence());
    return true;
}

VukFramework::GameCameraPinch* GameBdArea::RememberCamera()
{
    auto* driver = GameMapSceneManager::Instance;
    auto* pinch = driver ? driver->CameraPinch.Get() : nullptr;
    // Without a rig, the values kept earlier stay as they are.
    if (pinch) {
        m_LastSize = pinch->Zoom();
        m_LastPos = pinch->transform().LocalPosition();
    }
    return pinch;
}

// The camera is released first on either path. If the row asks for level 8 and the player has 5,
// ProcessFocused runs at once; otherwise the camera first glides over, without a change of zoom.
bool GameBdArea::SelectBywork()
{
    auto* pinch = RememberCamera();
    ChangeCamera(false);
    // Only a dealer-level rule holds a level; the other rules name an area, which is no level to wait for.
    const auto& configs = GameData::Instance().AllByworkConfigDic;
    const auto config = configs.contains(AreaId) ? configs.at(AreaId) : nullptr;
    const auto& records = GameData::Instance().AllByworkDataDic;
    const auto record = records.contains(AreaId) ? records.at(AreaId) : nullptr;
    const auto row = config && record ? config->GetByworkLv(record->Lv()) : nullptr;
    const bool waitsForLevel = row && GameBdAreaBywork::LevelNeededOf(*row) > GameData::Level.Get();
    if (!pinch || waitsForLevel) {
        ProcessFocused();
        return true;
    }
    // The area may be destroyed during the glide, so the callback holds a ref instead of this.
    Ref<GameBdArea> self = this;
    tween::Move(pinch->transform(), GetPos() + FocusOffset, FocusSeconds).OnComplete([self] {
        if (self)
            self->ProcessFocused();
    });
    return true;
}

// The wait is as long as the glide, so the popup opens over a camera at rest. With no rig there is
// nothing to wait for.
Sequence GameBdArea::FocusSequence()
{
    auto* driver = GameMapSceneManager::Instance;
    if (auto* pinch = driver ? driver->CameraPinch.Get() : nullptr) {
        GlideCameraHere(*pinch);
        co_await Seconds(FocusSeconds);
    }
    ProcessFocused();
}

// Move and zoom are separate tweens of equal length, so they end together. Both callers release
// the camera with ChangeCamera(false) beforehand.
void GameBdArea::GlideCameraHere(VukFramework::GameCameraPinch& pinch)
{
    tween::Move(pinch.transform(), GetPos() + FocusOffset, FocusSeconds);
    Ref<VukFramework::GameCameraPinch> ref = &pinch;
    tween::Value(pinch, pinch.Zoom(), CamFocusSize, FocusSeconds, [ref](float z) {
        if (ref)
            ref->ForceSetZoom(z);
    });
}

// SelfArea must be bound, as it is read without a test. A BdPrefab of "Shop" loads
// "_Map/Shop_Lock" or "_Map/Shop_001". A model already standing is reused, so repeated calls do
// not stack models.
bool GameBdArea::ShowLockOrOneBuilding()
{
    if (SelfArea->IsLock()) {
        if (!LockModel)
            if (Object* model =
                    Resources::Instantiate("_Map/" + BdPrefab + "_Lock", LockRoot ? LockRoot.Get() : &object())) {
                LockModel = model;
                SelfParkingLock = model->GetInChildren<GameParkingLock>(true);
            }
        // Runs on each call while locked, not only when the model is new, because money and level
        // change in between.
        UpdateParkingLock();
        return false;
    }
    if (!BdModel)
        if (Object* model =
                Resources::Instantiate("_Map/" + BdPrefab + "_001", UnlockRoot ? UnlockRoot.Get() : &object()))
            BdModel = model;
    CollectModelPoints();
    return true;
}

// Claims isClick, which is shared by all areas, so a second selection opens nothing until
// ProcessUnfocus releases it.
void GameBdArea::ProcessFocused()
{
    if (Type == AreaType::None || !isClick)
        return;
    isClick = false;
    // The jump kind is taken and reset before the popup opens, so it counts for this one opening
    // only.
    const int jump = PopJumpArea;
    PopJumpArea = ByTap;
    bool opened = false;
    // A locked area reduces the jump kind to two cases: a tap passes 0, while the building list
    // (1) and a task (2) both pass LockedPopupClose. The unlocked popups receive the kind
    // unchanged.
    if (!SelfArea || SelfArea->IsLock())
        opened = MapHooks::OpenAreaPopup(*this, UnlockPopup, jump > 0 ? LockedPopupClose : 0);
    else if (SelfArea->Type == AreaType::RecyclingPlant)
        opened = MapHooks::OpenAreaPopup(*this, UpgradePopup, jump);
    else
        opened = MapHooks::OpenAreaPopup(*this, UpgradePopup2, jump);
    // Without a popup to close, the camera is handed back at once.
    if (!opened)
        ProcessExit(0);
}

// A second call during the glide back is dropped, so two exits never pull at the camera together.
// Without focus, or during the tutorial, the area is released with no glide.
void GameBdArea::ProcessExit(int animationKind)
{
    if (exiting_)
        return;
    if (!NeedFocus || TutorialRunning()) {
        ProcessUnfocus();
        return;
    }
    exiting_ = true;
    StartSequence(*this, ExitSequence(animationKind));
}

Sequence GameBdArea::ExitSequence(int animationKind)
{
    auto* driver = GameMapSceneManager::Instance;
    if (auto* pinch = driver ? driver->CameraPinch.Get() : nullptr) {
        // Only kind 0 returns the camera to where it stood; another kind restores the zoom and
        // leaves the position. The local position is used because RememberCamera stored that one.
        if (animationKind == 0)
            tween::LocalMove(pinch->transform(), m_LastPos, FocusSeconds);
        Ref<VukFramework::GameCameraPinch> ref = pinch;
        tween::Value(*pinch, pinch->Zoom(), m_LastSize, FocusSeconds, [ref](float z) {
            if (ref)
                ref->ForceSetZoom(z);
        });
        co_await Seconds(FocusSeconds);
    }
    // Cleared before ProcessUnfocus, which lets the area be selected again and so needs the next
    // exit to be possible.
    exiting_ = false;
    ProcessUnfocus();
}

// Taps are released even in the tutorial; only the camera is left as it is then.
void GameBdArea::ProcessUnfocus()
{
    isClick = true;
    if (!TutorialRunning())
        ChangeCamera(true);
}

// Both collections are emptied first, so they hold nothing when no model stands. A role point's
// index follows the order of the children, not a number in its name, and of two tool points with
// the same name the later one stays.
void GameBdArea::CollectModelPoints()
{
    RolePoints.clear();
    ToolPoints.clear();
    if (!BdModel)
        return;
    for (size_t i = 0; i < BdModel->ChildCount(); ++i) {
        Object& child = BdModel->Child(i);
        if (child.Name().starts_with("RolePoint"))
            RolePoints.emplace_back(&child);
        else if (child.Name().starts_with("ToolPoint"))
            ToolPoints[child.Name()] = &child;
    }
}

bool GameBdArea::HasWorkerOfKind(int roleType) const
{
    // Refs whose worker is gone are skipped and do not count as present.
    return std::any_of(RoleWorkers.begin(), RoleWorkers.end(),
                       [roleType](const auto& w) { return w && int(w->SelfType) == roleType; });
}

void GameBdArea::StepWorkers()
{
    // The size is read anew on each pass, so a worker appended by CreateWorker during a step does
    // not upset the loop.
    for (size_t i = 0; i < RoleWorkers.size();) {
        if (!RoleWorkers[i] || RoleWorkers[i]->object().Destroying()) {
            RoleWorkers.erase(RoleWorkers.begin() + long(i));
            // Erasing moves the next worker to the same index, so i stays: with A, a gone worker
            // and B, B is stepped at index 1.
            continue;
        }
        RoleWorkers[i]->ProcessUpdate();
        ++i;
    }
}

// The worker is a child of the area and is stepped by StepWorkers once it is in RoleWorkers. Null
// means that the template gave no object, and then nothing is added.
GameRoleAcWorker* GameBdArea::CreateWorker(const std::string& resource, const std::string& name, int roleType,
                                           float walkSpeed, int createIndex)
{
    Object* o = Resources::Instantiate(resource, &object());
    if (!o)
        return nullptr;
    o->SetName(name);
    auto& worker = o->Add<GameRoleAcWorker>();
    worker.TargetArea = this;
    worker.InitRole(RoleType(roleType));
    worker.WalkSpeed = walkSpeed;
    worker.SetState(RoleState::CreateAtStart);
    worker.CreateIndex = createIndex;
    RoleWorkers.emplace_back(&worker);
    return &worker;
}
