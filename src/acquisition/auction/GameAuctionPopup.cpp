/*
 * Shows the next auction lot and lets the player into the sale room. UpdateUi is the centre: it
 * reads the saved auction state, rebuilds the preview when the lot has changed and sets the open
 * or closed face; opening, a gain of currency, a rewarded video and a changed lot all lead to it.
 * ClickChildBtn checks the threshold UpdateUi stored before it calls EnterAuction. Update keeps
 * the countdown, LateUpdate spins the car, and closing or clean-up unsubscribes and destroys the
 * preview stage.
 */
#include "acquisition/auction/GameAuctionPopup.h"

#include "car/CarBuildKind.h"
#include "car/CarOrbit.h"
#include "car/GameCarHandler.h"
#include "car/GameSideCarItem.h"
#include "car/ShowCarItem.h"
#include "data/GameData.h"
#include "data/building/BdArea.h"
#include "data/car/CarConfig.h"
#include "data/car/CarData.h"
#include "data/config/GameConfig.h"
#include "data/rental/CarRentalData.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Text.h"
#include "flow/GameManager.h"
#include "flow/GameManagerHooks.h"
#include "flow/SceneController.h"
#include "framework/SceneId.h"
#include "framework/SpecialBtnId.h"
#include "framework/VukEvents.h"
#include "framework/ads/VukAdsBtnRv.h"
#include "framework/keys/VukKeys.h"
#include "framework/localization/GameLocalization.h"
#include "map/MapHooks.h"
#include "progression/offers/GameRvEvent.h"

#include <cmath>

using VukFramework::GameLocalization;
using VukFramework::VukEvents;
using VukFramework::VukKeys;

namespace {

constexpr const char* Cash = VukKeys::AssetKey_Cash;
constexpr const char* ShortageOffer = "RV1001";
constexpr const char* ShortageTip = "txt_not_cash_tips";
constexpr const char* HiddenName = "？？？？";
constexpr const char* HiddenDescription = "？？？？？？？？？";
constexpr const char* TimeLeftKey = "txt_auction_popup_surplus_tips";
constexpr const char* NextPeriodKey = "txt_auction_popup_next_tips";
constexpr const char* OpensAtKey = "txt_auction_popup_opens_at";

// The preview: a picture of its own, drawn by a stage far above the scene on the layers the stage camera keeps.
constexpr int PictureSize = 768, PictureAntiAliasing = 2;
constexpr uint32_t StageLayers = 1u << 0;
constexpr int StageDepth = 80;
constexpr float FieldOfView = 72;
constexpr glm::vec3 CameraAt{0, 1.3f, -6.2f};
constexpr float MinPitch = 0, MaxPitch = 20, StartYaw = 135, StartPitch = 6;
constexpr glm::vec3 TurntableAt{0, -2, 0}, TurntableScale{6, 2, 6};
constexpr int CarTexture = 64;
// The preview's spin: two degrees each sixtieth of a second.
constexpr float SpinPerFrame = 2, FramesPerSecond = 60;
constexpr float ClockPeriod = 1;
// The threshold in ink, or in the shortage red while the player holds less.
constexpr glm::vec4 PriceColor{0.141f, 0.196f, 0.290f, 1}, ShortColor{0.941f, 0.322f, 0.310f, 1};
// The rewarded reopening is offered after exactly the first entry of a period.
constexpr int EntriesBeforeReopen = 1;

void Shown(const engine::Ref<engine::Object>& o, bool shown)
{
    if (o)
        o->SetActive(shown);
}

void SetText(const engine::Ref<engine::ui::Text>& t, const std::string& text)
{
    if (t)
        t->SetText(text);
}

std::shared_ptr<CarConfig> ConfigOf(const std::string& carId)
{
    const auto& configs = GameData::Instance().AllCarConfigDic;
    const auto it = configs.find(carId);
    return it == configs.end() ? nullptr : it->second;
}

// The dealer level at which the auction room opens; none when the sheets have no auction room.
std::optional<int> RoomOpensAt()
{
    for (const auto& [id, area] : GameData::Instance().AllBdAreaDic)
        if (area && area->Type == AreaType::AuctionRoom)
            return area->UnlockLv;
    return std::nullopt;
}

} // namespace

bool GameAuctionPopup::HasLot()
{
    const std::string id = GameData::NextAuctionCarId.Get();
    if (id.empty())
        return false;
    // An id can be saved and still match no car model; treating that as no lot is what lets
    // UpdateUi use the config unchecked.
    if (!ConfigOf(id)) {
        engine::log::Error("the next auction lot {} is no car model; the room offers nothing", id);
        return false;
    }
    return true;
}

float GameAuctionPopup::EntryThreshold(const std::string& carId)
{
    const auto config = ConfigOf(carId);
    if (!config)
        return 0;
    const GameConfig* tuning = GameConfig::Instance();
    const float factor = tuning ? tuning->AuctionStartFactor : 1;
    // A price of 999 at factor 1.5 gives 1498.5, so the player needs 1499.
    return std::ceil(config->Price * factor);
}

void GameAuctionPopup::ProcessStart()
{
    VukPopupBase::ProcessStart();
    VukEvents::AssetChangeAc.Add(this, &GameAuctionPopup::OnAssetChange);
    // Tells ProcessClose and CleanAssets whether there is a subscription to remove, so running
    // both removes it once.
    m_Subscribed = true;
    if (RvBtn) {
        RvBtn->AnalysisKey = RvBtn->RvKey = RvBtn->RvPlace = RvPlace;
        RvBtn->RvType = RvKind;
        RvBtn->OnRewardAc.Set(this, &GameAuctionPopup::OnRvResult);
    }
    ChangeCanvas(false, true, 1, -1);
    // Runs before UpdateUi, since it can reset the entry count and the open flag that UpdateUi
    // reads.
    StartTutorialCheck();
    UpdateUi();
    RefreshClock();
}

// Runs at each opening. If the tutorial car's rental record reports isLock(), the saved step is
// set to done; if not, and there is a lot, the tutorial starts over from its first step.
void GameAuctionPopup::StartTutorialCheck()
{
    const GameConfig* config = GameConfig::Instance();
    if (!config)
        return;
    const auto& rentals = GameData::Instance().AllCarRentalDataDic;
    const auto tutorialCar = rentals.find(config->AuctionFtueCarId);
    if (tutorialCar != rentals.end() && tutorialCar->second->isLock()) {
        GameData::MapAuctionFtueStep.Set(TutorialDone);
        return;
    }
    // Before the room's first period there is no lot to teach with: the tutorial waits for one.
    if (!HasLot())
        return;
    // The tutorial needs an open door, whatever earlier entries left saved; a count of 0 also
    // keeps the rewarded reopening hidden.
    GameData::EnterAuctionNum.Set(0);
    GameData::CanEnterAuction.Set(true);
    GameData::MapAuctionFtueStep.Set(TutorialStart);
    MapHooks::StartFunctionTutorial(AuctionTutorial);
}

void GameAuctionPopup::UpdateUi()
{
    const std::string nextId = GameData::NextAuctionCarId.Get();
    const int nextTrump = GameData::NextAuctionCarTrumpIndex.Get();
    const bool lot = HasLot();
    // m_Shown makes the first call count as a change even when the saved lot equals the starting
    // values, an empty id and -1. Later calls with the same lot keep the preview and refresh only
    // the texts and buttons.
    if (!m_Shown || nextId != m_CarId || nextTrump != m_CarTrumpIndex) {
        m_CarId = nextId;
        m_CarTrumpIndex = nextTrump;
        m_Shown = true;
        if (lot)
            UpdateCarItem();
        else
            DestroyStage();
    }
    // A lot whose door is shut keeps its preview, but its name and description are hidden and the
    // threshold is 0.
    const bool open = lot && GameData::CanEnterAuction.Get();
    m_Config = lot ? ConfigOf(nextId) : nullptr;
    if (!open) {
        m_EnterAuctionPrice = 0;
        SetText(CarNameText, HiddenName);
        SetText(CarDesText, HiddenDescription);
    } else {
        // Being open implies that HasLot found a model for this id, so m_Config is not null below.
        m_EnterAuctionPrice = EntryThreshold(nextId);
        std::string name = m_Config->CarName(), description = m_Config->CarDes();
        // An index of 0 or more picks a rental record, whose texts replace the model's; with -1 or
        // no such record the model's stay.
        if (nextTrump >= 0)
            if (const auto rental = GameData::Instance().GetCarRentalData(nextId, nextTrump)) {
                name = rental->CarRentalName();
                description = rental->CarExplain();
            }
        SetText(CarNameText, name);
        SetText(CarDesText, description);
    }
    Shown(StartCanvas, open);
    Shown(EndCanvas, !open);
    // The count must be exactly 1: the button is hidden at 0, before any entry, and again from 2
    // on.
    if (RvBtn)
        RvBtn->object().SetActive(lot && GameData::EnterAuctionNum.Get() == EntriesBeforeReopen);
    SetText(TimeTitleText, GameLocalization::Get(open ? TimeLeftKey : NextPeriodKey));
    SetText(PriceText, VukKeys::GetStringStr(m_EnterAuctionPrice, 2));
    // Red follows the same comparison as the entry check: holding exactly the threshold is enough,
    // so 1499 against 1499 stays in ink.
    if (PriceText)
        PriceText->SetColor(VukKeys::GetCurrency(Cash) < m_EnterAuctionPrice ? ShortColor : PriceColor);
    // Without a lot the room has no period yet: it says when it opens instead of counting down.
    if (TimeTitleText)
        TimeTitleText->object().SetActive(lot);
    if (TimeText)
        TimeText->object().SetActive(lot);
    if (OpensText) {
        OpensText->object().SetActive(!lot);
        if (!lot) {
            const auto level = RoomOpensAt();
            OpensText->SetText(engine::Format(GameLocalization::Get(OpensAtKey), level.value_or(0)));
        }
    }
}

// Stage, picture and turntable are built on the first call and kept; a later lot replaces just the
// car and, for a rental lot, its decoration.
void GameAuctionPopup::UpdateCarItem()
{
    if (!m_CarItem) {
        // The stage stands far above the scene, drawn into a picture of its own for the popup's frame.
        ShowCarItem* item = ShowCarItem::CreateUiPreview(StageLayers, StageDepth, true);
        if (!item) {
            engine::log::Error("GameAuctionPopup: no stage for the lot's preview");
            return;
        }
        m_CarItem = item;
        m_Picture = ShowCarItem::CreatRt(PictureSize, PictureSize, PictureAntiAliasing);
        if (auto* camera = item->ShowCamera.Get()) {
            camera->fieldOfView = GameManager::CamViewFactor * FieldOfView;
            camera->target = m_Picture;
            camera->clear = engine::ClearMode::Color;
        }
        if (item->CarmreTransform) {
            item->CarmreTransform->transform().SetLocalPosition(CameraAt);
            item->CarmreTransform->transform().SetLocalEuler(glm::vec3(0));
        }
        if (auto* orbit = item->OrbitPitchYaw.Get()) {
            orbit->minPitch = MinPitch;
            orbit->maxPitch = MaxPitch;
            orbit->pitch = StartPitch;
            // The popup turns it; a drag on the popup does not.
            orbit->dragToTurn = false;
            orbit->SetYaw(StartYaw);
        }
    }
    ShowCarItem& item = *m_CarItem;
    if (m_SideCarItem)
        m_SideCarItem->object().Destroy();
    m_SideCarItem = nullptr;

    engine::Object* parent = item.ItemParent ? item.ItemParent.Get() : &item.object();
    if (!m_Cylinder) {
        engine::Object& table = engine::Object::Create("Turntable", parent);
        table.transform().SetLocalPosition(TurntableAt);
        table.transform().SetLocalScale(TurntableScale);
        auto& renderer = table.Add<engine::MeshRenderer>();
        renderer.mesh = engine::Library<engine::Mesh>::Get(TurntableMesh);
        renderer.SetMaterial(engine::Library<engine::Material>::Get(TurntableMaterial));
        // Layer 0 is the one bit set in StageLayers; on another layer the stage camera would not
        // draw the table.
        table.SetLayerRecursive(0);
        m_Cylinder = &table;
    }
    if (CarIcon && m_Picture)
        CarIcon->SetTexture(m_Picture->Color());

    const auto config = ConfigOf(m_CarId);
    if (!config)
        return;
    auto record =
        CarData::CreateCarData(m_CarId, config->DefaultColor, std::vector<OpeType>{}, std::vector<int>{}, true);
    if (!record)
        return;
    record->TrumpIndex = m_CarTrumpIndex;
    m_SideCarItem = GameSideCarItem::Create(parent, record, false, CarTexture, CarBuildKind::View);

    if (m_CarTrumpIndex >= 0)
        if (const auto rental = GameData::Instance().GetCarRentalData(m_CarId, m_CarTrumpIndex)) {
            if (m_TrumpRelates)
                m_TrumpRelates->Destroy();
            // The template is looked up before it is instantiated, so a name without one simply
            // adds no decoration.
            const std::string chosen = rental->DecorationTemplate();
            if (engine::Object* decoration =
                    engine::Resources::HasTemplate(chosen) ? engine::Resources::Instantiate(chosen, parent) : nullptr) {
                decoration->SetActive(true);
                m_TrumpRelates = decoration;
            }
        }
    // The preview is not to be tapped.
    if (m_SideCarItem)
        if (engine::Object* tap = m_SideCarItem->object().Find("CarTapCollider"))
            tap->SetActive(false);
}

void GameAuctionPopup::ClickChildBtn(const std::string& name)
{
    if (name == "UnlockBtn")
        return;
    if (name == "EnterBtn") {
        // Asks the saved state again rather than relying on the face on show, which dates from the
        // last UpdateUi.
        if (!HasLot() || !GameData::CanEnterAuction.Get())
            return;
        if (VukKeys::GetCurrency(Cash) >= m_EnterAuctionPrice)
            EnterAuction();
        else
            GameRvEvent::AssetRVTip(ShortageOffer, ShortageTip);
        return;
    }
    VukPopupBase::ClickChildBtn(name);
}

// Neither the cash nor CanEnterAuction is checked here: ClickChildBtn does that, and a direct
// caller goes in regardless.
void GameAuctionPopup::EnterAuction()
{
    // A car of no model would be built in the sale room: the room stays shut until it has a lot.
    if (!HasLot())
        return;
    // One entry however often the door is pressed: the popup is closing once it has been entered.
    if (State() == VukFramework::PopupState::Closing || State() == VukFramework::PopupState::Destroyed)
        return;
    GameData::EnterAuctionNum.Set(GameData::EnterAuctionNum.Get() + 1);
    GameData::CanEnterAuction.Set(false);
    // The lot is copied before the scene changes, so the sale room finds its car even if the next
    // lot moves on meanwhile.
    GameData::AuctionCarId.Set(GameData::NextAuctionCarId.Get());
    GameData::AuctionCarTrumpIndex.Set(GameData::NextAuctionCarTrumpIndex.Get());
    engine::log::Error("本次竞拍车辆id: {}_{}", GameData::AuctionCarId.Get(), GameData::AuctionCarTrumpIndex.Get());
    ClosePopup();
    if (auto* scenes = SceneController::Instance)
        scenes->EnterScene(VukFramework::SceneId::AuctionCar);
}

void GameAuctionPopup::Update()
{
    // A lot that changes while the popup closes would otherwise make UpdateUi build a new stage.
    if (State() == VukFramework::PopupState::Closing || State() == VukFramework::PopupState::Destroyed)
        return;
    // The saved lot can change while the popup is open, so it is compared each frame; UpdateUi
    // stores the new id and index, which ends the difference.
    if (GameData::NextAuctionCarId.Get() != m_CarId || GameData::NextAuctionCarTrumpIndex.Get() != m_CarTrumpIndex)
        UpdateUi();
    m_AuctionTimer -= engine::Time::Delta();
    if (m_AuctionTimer <= 0)
        RefreshClock();
}

void GameAuctionPopup::RefreshClock()
{
    // A late frame's overshoot is dropped here without drift, as the text is worked out anew from
    // the end time.
    m_AuctionTimer = ClockPeriod;
    const engine::DateTime end = VukKeys::GetSpeBtnBuffTime(VukFramework::SpecialBtnId::Auction);
    const engine::DateTime now = GameData::NowTime();
    // Once the end has passed, a zero span is shown instead of a negative one.
    SetText(TimeText, VukKeys::GetTimeStr(end > now ? end - now : engine::TimeSpan{}, 2));
}

void GameAuctionPopup::LateUpdate()
{
    if (!m_CarItem || !m_CarItem->OrbitPitchYaw)
        return;
    CarOrbit& orbit = *m_CarItem->OrbitPitchYaw;
    // 2 x 60 = 120 degrees a second, a full turn in 3 s; scaling by the frame time gives 4 degrees
    // at 30 frames a second and 2 at 60.
    orbit.SetYaw(orbit.yaw + SpinPerFrame * FramesPerSecond * engine::Time::Delta());
}

void GameAuctionPopup::OnAssetChange(const std::string& asset, float change)
{
    // Only a gain redraws; more cash can turn the threshold from red to ink.
    if (change > 0 &&
        (asset == VukKeys::AssetKey_Cash || asset == VukKeys::AssetKey_Gem || asset == VukKeys::AssetKey_Steel))
        UpdateUi();
}

void GameAuctionPopup::OnRvResult(bool success)
{
    if (!success)
        return;
    GameData::Instance().RvResetAuction();
    UpdateUi();
}

void GameAuctionPopup::ProcessClose()
{
    VukPopupBase::ProcessClose();
    ChangeCanvas(true, true, 1, -1);
    if (m_Subscribed)
        VukEvents::AssetChangeAc.Remove(this, &GameAuctionPopup::OnAssetChange);
    m_Subscribed = false;
    DestroyStage();
}

// Repeats the teardown of ProcessClose and does nothing more after it: the flag is already false
// and DestroyStage finds null references.
void GameAuctionPopup::CleanAssets()
{
    if (m_Subscribed)
        VukEvents::AssetChangeAc.Remove(this, &GameAuctionPopup::OnAssetChange);
    m_Subscribed = false;
    DestroyStage();
}

// Only the stage object is destroyed directly; the other references are dropped with it. A null
// m_CarItem makes the next UpdateCarItem build a whole new stage, and a null m_Cylinder a new
// turntable.
void GameAuctionPopup::DestroyStage()
{
    if (m_CarItem)
        m_CarItem->object().Destroy();
    m_CarItem = nullptr;
    m_SideCarItem = nullptr;
    m_TrumpRelates = nullptr;
    m_Cylinder = nullptr;
    // The icon lets go of the texture before m_Picture drops the picture it belongs to.
    if (CarIcon)
        CarIcon->SetTexture(nullptr);
    m_Picture = nullptr;
}
