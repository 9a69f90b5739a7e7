/*
 * Runs a visit to the buy scene: it builds the list of cars, hands it to the spawner and takes the
 * current car through owner talk, stop attempt, identification and result. One road trigger makes
 * a car current and resets the per-car state, a second halts it, and button names reaching
 * ClickBtn drive the rest. Flags such as m_StepPending, m_Attempting and m_ResultPending, together
 * with DialogId and StopCarState, turn away clicks that come twice or too late. Talk steps and
 * stop attempts run on m_DialogSteps, which has to be cancelled before the current car changes.
 * Challenge visits, list type 1, replace the talk with a scripted dialog.
 */
#include "acquisition/buy/GameBuySceneManager.h"

#include "acquisition/buy/BuyVisitRules.h"
#include "acquisition/buy/GameBuySceneUI.h"
#include "acquisition/buy/GameExitPerspectiveAffirmPopup.h"
#include "acquisition/identify/GameIdentifyCarPopup.h"
#include "acquisition/identify/GameIdentifyFinishPopup.h"
#include "acquisition/levels/GameBuyCarLevelPool.h"
#include "actors/ActorHooks.h"
#include "actors/cars/GameCarAction.h"
#include "actors/cars/GameMapRoadCarCreater.h"
#include "car/CameraChange.h"
#include "car/CarBuildKind.h"
#include "car/GameCarHandler.h"
#include "car/GameSideCarItem.h"
#include "data/GameData.h"
#include "data/car/CarConfig.h"
#include "data/car/CarData.h"
#include "data/config/GameConfig.h"
#include "data/meta/BuyCarLevelData.h"
#include "data/meta/ChallengeLevelData.h"
#include "data/meta/DialogData.h"
#include "data/meta/DialogListData.h"
#include "data/props/CollectPropGLD.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "flow/GameManager.h"
#include "flow/GameManagerHooks.h"
#include "flow/SceneController.h"
#include "framework/VukEvents.h"
#include "framework/ads/VukAdsBtnRv.h"
#include "framework/anim/ComCollisionEvent.h"
#include "framework/camera/GameCameraPinch.h"
#include "framework/input/DeveloperCar.h"
#include "framework/input/GameTappedHandler.h"
#include "framework/keys/VukKeys.h"
#include "framework/layer/UiRegion.h"
#include "framework/layer/VukUiLayer.h"
#include "framework/localization/GameLocalization.h"
#include "framework/popup/VukDialogManager.h"
#include "framework/sound/VukSoundManager.h"
#include "framework/util/VukExtensionTool.h"
#include "progression/offers/GameRvEvent.h"

#include <algorithm>

using engine::Format;
using VukFramework::GameLocalization;
using VukFramework::SceneId;
using VukFramework::SoundLayer;
using VukFramework::VukEvents;
namespace UiRegion = VukFramework::UiRegion;

namespace {

// Null when the car, its handler or its record is absent, so callers test one pointer instead of
// three.
std::shared_ptr<CarData> RecordOf(const GameSideCarItem* car)
{
    return car && car->CarHandler ? car->CarHandler->SelfData : nullptr;
}

constexpr const char* StaminaKey = "Stamina";
constexpr const char* StaminaReason = "拦车消耗";
constexpr const char* StaminaOffer = "RV1004";
constexpr const char* StaminaTip = "txt_not_stamina_tips";
constexpr int ChanceSet = 50001, RetrySet = 50003;
// Both the stopping bar and the wait before the roll take this length, so the result comes as the
// bar's time runs out. Change it here and the two stay together.
constexpr float AttemptSeconds = 5;
constexpr const char* ClickSound = "_Sounds/click_001";
// Each dialog step lets the car roll on this long before its line.
constexpr float StepRollSeconds = 1;

VukFramework::VukSoundManager* Sound()
{
    return VukFramework::VukSoundManager::Instance;
}

// Without a sound manager this does nothing, so handlers can call it at any point of a visit.
void PlaySound(const char* path)
{
    if (auto* sound = Sound())
        sound->PlaySound(path, SoundLayer::Main);
}

// Null for an id the sheet does not hold; BuildCarList relies on that to find list entries to
// replace. The lookup uses find because indexing the dictionary would insert an empty entry for an
// unknown id.
std::shared_ptr<CarConfig> ModelOf(const std::string& id)
{
    auto& models = GameData::Instance().AllCarConfigDic;
    auto it = models.find(id);
    return it != models.end() ? it->second : nullptr;
}

std::shared_ptr<CollectPropGLD> CollectSet(int id)
{
    auto& sets = GameData::Instance().AllCollectPropDic;
    auto it = sets.find(id);
    return it != sets.end() ? it->second : nullptr;
}

// One part of a text whose parts are split at vertical bars.
std::string RandomPart(const std::string& key)
{
    std::string text = GameLocalization::Get(key);
    std::vector<std::string> parts;
    size_t start = 0;
    // "a|b" yields "a" here and leaves start behind the bar, so that "b" is taken after the loop.
    for (size_t bar; (bar = text.find('|', start)) != std::string::npos; start = bar + 1)
        parts.push_back(text.substr(start, bar - start));
    // The rest after the last bar is added unconditionally. A text without bars is therefore one
    // part, and an empty text is one empty part, so Index below is not asked to choose among zero
    // parts.
    parts.push_back(text.substr(start));
    return parts[engine::Random::Index(int(parts.size()))];
}

// Decides two things in this file: whether the owner speaks a chance in tenths or in percent, and
// which fill sound a stop attempt plays.
bool ChineseText()
{
    auto language = GameLocalization::CurLanguage;
    return language == VukFramework::GameLanguage::ChineseSimplified ||
           language == VukFramework::GameLanguage::ChineseTraditional;
}

// Null when the saved level id is not in the sheet. BuildCarList then takes the dealer-level list,
// and OnBuyCarState leaves the task's car out.
std::shared_ptr<BuyCarLevelData> ChosenLevel()
{
    auto& levels = GameData::Instance().AllBuyCarLevelData;
    auto it = levels.find(GameSavedState::BuyCarLevelId.Get());
    return it != levels.end() ? it->second : nullptr;
}

} // namespace

void GameBuySceneManager::ResetStatics()
{
    Instance = nullptr;
    SpecifyCar.clear();
    isJumpaQueue = false;
    JumpaQueueCar.clear();
    StartBuyFtue = [] {};
    RewardTaskBuyCar = [] { return std::string(); };
}

// A car already marked for destruction counts as none, so a click or delayed step that lands after
// Destroy finds nothing to act on. Code that waits has to ask again afterwards instead of keeping
// the pointer.
GameSideCarItem* GameBuySceneManager::Car() const
{
    GameSideCarItem* car = CarItem.Get();
    return car && !car->object().Destroying() ? car : nullptr;
}

// ---- Scene lifecycle ----

void GameBuySceneManager::ProcessAwake()
{
    GameSceneBase::ProcessAwake();
    if (ReturningToInit())
        return;
    Instance = this;
    // Holds back the spawner in Update until Opening has run through.
    Inited = false;
}

void GameBuySceneManager::ProcessStart()
{
    if (!PersModeUi)
        PersModeUi = object().Root().GetInChildren<GameBuySceneUI>(true);
    // The hook captures this, so ProcessDestroy must replace it before the manager goes; it puts
    // in a function that returns the origin.
    ActorHooks::BuyCarStopPos = [this] { return CarStopPos; };
    // The list has to exist before Opening sets Inited, since from then on Update lets the spawner
    // take cars from it.
    OnBuyCarState();
    StartTime = float(engine::Time::Now());
    CarDataRatebtnList = {engine::Random::Float(0.2f, 0.4f), engine::Random::Float(0.5f, 0.75f), 1.0f};
    StartBuyCarValue();
    engine::StartSequence(*this, Opening());
    VukEvents::MoveCanvasAc.Raise(UiRegion::AllCanvas, false, 0.2f);
    VukEvents::MoveCanvasAc.Raise(UiRegion::TopCenterBar, true, 0);
    if (auto it = VukFramework::VukUiLayer::UiLayerDic.find(UiRegion::Exp);
        it != VukFramework::VukUiLayer::UiLayerDic.end() && it->second)
        it->second->object().SetActive(false);
    VukEvents::uiButtonClickEvent.Add(this, &GameBuySceneManager::ClickBtn);
    // Remembers that the handler was added, so that a scene destroyed before its start does not
    // remove a subscription it never made.
    m_Subscribed = true;
}

// Spreads the start over two frame ends, with WaitSceneInit raised across the first. Inited comes
// after both waits, and the triggers are bound last, so a car that reaches a collider earlier
// starts no dialog.
engine::Sequence GameBuySceneManager::Opening()
{
    VukEvents::MoveCanvasAc.Raise(UiRegion::AllCanvas, false, 0);
    SceneController::WaitSceneInit = true;
    co_await engine::EndOfFrame{};
    if (auto* sound = Sound()) {
        sound->StopSoundByLayer(SoundLayer::Music);
        sound->PlaySound("_Sounds/BuyCar_Bg_Music", SoundLayer::Music, true, nullptr, 0.15f);
    }
    SceneController::WaitSceneInit = false;
    co_await engine::EndOfFrame{};
    SceneController::EnableAutoPop = true;
    Inited = true;
    StartBuyFtue();
    BindTriggers();
}

void GameBuySceneManager::ProcessDestroy()
{
    // Pending steps hold a raw this, so they are dropped first.
    CancelDialogSteps();
    UnbindTriggers();
    // StartTime was taken in ProcessStart; the difference reports the visit's length in whole
    // seconds.
    GameData::Instance().SendBuyCarEvent(4, "", int(engine::Time::Now() - StartTime), 0, 0, nullptr);
    GameData::SendEndBuyEvent(true);
    if (m_Subscribed)
        VukEvents::uiButtonClickEvent.Remove(this, &GameBuySceneManager::ClickBtn);
    m_Subscribed = false;
    if (auto it = VukFramework::VukUiLayer::UiLayerDic.find(UiRegion::Exp);
        it != VukFramework::VukUiLayer::UiLayerDic.end() && it->second)
        it->second->object().SetActive(true);
    ActorHooks::BuyCarStopPos = [] { return glm::vec3(0); };
    // Another scene's manager may already have put itself here, and its entry must stay.
    if (Instance == this)
        Instance = nullptr;
}

// The callbacks hold a raw this, so UnbindTriggers has to run before the manager is gone;
// ProcessDestroy sees to it.
void GameBuySceneManager::BindTriggers()
{
    if (BuyCollision)
        BuyCollision->TriggerEnterAc = [this](engine::Collider& c) { OnManualCar001EnterEvent(c); };
    if (CheckCollision) {
        CheckCollision->TriggerEnterAc = [this](engine::Collider& c) { OnManualCarEnterEvent(c); };
        CheckCollision->TriggerExitAc = nullptr;
    }
}

void GameBuySceneManager::UnbindTriggers()
{
    if (BuyCollision)
        BuyCollision->TriggerEnterAc = nullptr;
    if (CheckCollision)
        CheckCollision->TriggerEnterAc = nullptr;
}

void GameBuySceneManager::Update()
{
#ifndef NDEBUG
    // Developer key: a car to look at, dropped at the scene's root, as on the map.
    if (engine::Input::KeyDown(VukFramework::DeveloperKey))
        if (auto record = CarData::CreateCarData(VukFramework::DeveloperCarModel, "", std::nullopt, std::nullopt, true))
            GameSideCarItem::Create(&object().Root(), record, false, 256, CarBuildKind::Finish);
#endif
    // Runs before the Inited test, so the dialog's position is kept up even while the spawner is
    // still held back.
    if (PersModeUi)
        PersModeUi->SetCarDialogPosition();
    GameMapRoadCarCreater* spawner = ManualCarCreater.Get();
    if (!Inited || !spawner)
        return;
    // Outside a running tutorial the spawner works once the saved step is past SpawnerStep; until
    // then no car is sent.
    if (GameManagerHooks::TutorialRunning() || GameSavedState::CurFtueStep.Get() > SpawnerStep) {
        // Comes before the spawner's update, so that a queued car is already at the front when the
        // spawner next takes one.
        ApplyJumpQueue();
        spawner->ProcessUpdate();
    }
}

void GameBuySceneManager::ApplyJumpQueue()
{
    // Dereferences the spawner without a test, so the caller must have made sure of it, as Update
    // does. The jump waits until the road is empty and at least one car is still to come, and it
    // does not apply to challenges or the tutorial.
    GameMapRoadCarCreater& spawner = *ManualCarCreater;
    if (!isJumpaQueue || !spawner.CarList.empty() || spawner.SurplusCarSize < 1 ||
        GameSavedState::CarRandomListType.Get() == 1 || GameManagerHooks::TutorialRunning())
        return;
    auto& list = *CarRandomList;
    auto at = std::find(list.begin(), list.end(), JumpaQueueCar);
    if (at == list.end())
        return; // not in the list (yet): the flag stays
    if (at != list.begin()) {
        // The car at the front is taken and lost, as the spawner has always done, and the jump-queue car follows.
        std::string car = *at;
        // From {A, B, C} with C queued, the erase leaves {A, B} and the overwritten front makes
        // {C, B}. The id is copied beforehand because the erase invalidates the iterator.
        list.erase(at);
        list.front() = car;
    }
    // The car is first: the spawner takes it now, so the flag has done its work, also when it was first already.
    isJumpaQueue = false;
    JumpaQueueCar.clear();
}

// ---- The visit's cars ----

std::vector<std::string> GameBuySceneManager::BuildCarList(int type, int size)
{
    // Builds the list in two passes: first by type (1 the saved challenge car, 2 three debug ids,
    // 3 the chosen level's cars, otherwise the dealer-level list), then slot by slot to replace
    // what is no model and fill what is absent. Size is a local copy, so changing it here does not
    // change the spawner's count.
    GameData& data = GameData::Instance();
    const int level = GameSavedState::Level.Get();
    auto dealerList = [&](int count) {
        std::vector<std::string> cars;
        // Without a spawner the result is empty, and the filling pass below falls through to the
        // model sheet.
        if (auto* spawner = ManualCarCreater.Get())
            cars = spawner->SetCarRandomList(level, count, 0);
        return cars;
    };
    if (type < 0 || type > 3) {
        engine::log::Warn("buy scene: car list type {} is none of 0 to 3; the dealer-level list is taken", type);
        type = 0;
    }
    std::vector<std::string> cars;
    if (type == 1) {
        size = 1;
        std::string car = GameSavedState::ChallengeLevelCar.Get();
        // A challenge without a saved car still gets one, from the dealer-level list.
        cars = car.empty() ? dealerList(size) : std::vector<std::string>{car};
    } else if (type == 2) {
        cars = dealerList(size);
        // Makes room for the three debug ids when the dealer list is shorter; a longer list keeps
        // its cars from the fourth on.
        cars.resize(std::max<size_t>(cars.size(), 3));
        for (int i = 0; i < 3; ++i)
            cars[i] = GameSavedState::DebugCarRandom(i).Get();
    } else if (type == 3) {
        auto chosen = ChosenLevel();
        size = 3;
        if (chosen) {
            // The pool must be set to the chosen level before LevelCars draws from it. With no
            // pool instance the draws give empty ids, which the pass below treats like other ids
            // that are no model.
            GameBuyCarLevelPool::UpdateData(chosen->LevelSerialNumber);
            auto pool = [](int star) {
                auto* p = GameBuyCarLevelPool::instance;
                return p ? p->GetPoolCarID(star) : std::string();
            };
            cars = buyvisit::LevelCars(*chosen, pool, [] { return engine::Random::Float(0, 100); });
        }
        if (!chosen)
            engine::log::Warn("buy scene: buy level '{}' is none of the sheet's; the dealer-level list is taken",
                              GameSavedState::BuyCarLevelId.Get());
    } else {
        cars = dealerList(size);
    }
    // Whatever the saves or the pools gave, the visit has its cars, each of a model the sheets hold.
    std::vector<std::string> fallback;
    // With size 3 and a list {good, bad}, slot 0 is kept, slot 1 is replaced and slot 2 is
    // appended. Going in order keeps i at most equal to the list's length, so a push_back lands in
    // slot i.
    for (int i = 0; i < size; ++i) {
        if (i < int(cars.size()) && ModelOf(cars[i]))
            continue;
        if (i < int(cars.size()))
            engine::log::Warn("buy scene: car '{}' of the visit's list is no model; a dealer-level car is taken",
                              cars[i]);
        // The spare list is drawn when first needed and again once used up, so an intact list
        // costs no extra draw.
        if (fallback.empty())
            fallback = dealerList(size);
        std::string car;
        if (!fallback.empty()) {
            car = fallback.back();
            fallback.pop_back();
        } else {
            // Last resort when the dealer list gives nothing: the first usable model met in the
            // dictionary. If there is none the slot still gets an empty id, which keeps the list
            // at its length.
            for (auto& [id, model] : data.AllCarConfigDic)
                if (model && model->CanUse()) {
                    car = id;
                    break;
                }
        }
        if (i < int(cars.size()))
            cars[i] = car;
        else
            cars.push_back(car);
    }
    // A debug list is exempt, so its three ids remain even when the visit's size is smaller.
    if (int(cars.size()) > size && type != 2)
        cars.resize(size);
    return cars;
}

// Prepares the visit's data before a car appears. Slot 0 is overridden in a fixed order, tutorial
// car, then SpecifyCar, then the task's car, and the later one wins. After that the list goes to
// the spawner and the market panel is filled.
void GameBuySceneManager::OnBuyCarState()
{
    GameMapRoadCarCreater* spawner = ManualCarCreater.Get();
    int size = int(GameConfig::Instance()->BuyCarSize);
    if (spawner)
        spawner->SurplusCarSize = size;
    const int marketSlot = engine::Random::Int(0, std::max(0, size - 1));
    int type = GameSavedState::CarRandomListType.Get();
    // A challenge of no level has no dialog to run and no award to win: the visit is an ordinary one.
    if (type == 1 && !GameData::Instance().AllChallengeLevelData.count(GameSavedState::ChallengeLevel.Get())) {
        engine::log::Warn("buy scene: challenge '{}' is none of the sheet's; the visit runs as an ordinary one",
                          GameSavedState::ChallengeLevel.Get());
        type = 0;
        // Written back to the save because the later handlers read the type from there and not
        // from this local.
        GameSavedState::CarRandomListType.Set(type);
    }
    std::vector<std::string> cars = BuildCarList(type, size);
    // BuildCarList makes a single car for a challenge, so the count set above from the config has
    // to follow.
    if (type == 1 && spawner)
        spawner->SurplusCarSize = 1;
    buyvisit::ApplyTutorialCars(cars, GameSavedState::CurFtueStep.Get());
    // Also queued as the jump-queue car, so ApplyJumpQueue can bring it to the front again if it
    // is no longer there when the road is empty. Clearing SpecifyCar limits it to this visit; a
    // challenge leaves it in place for a later one.
    if (!SpecifyCar.empty() && type != 1) {
        cars[0] = SpecifyCar;
        JumpaQueueCar = SpecifyCar;
        isJumpaQueue = true;
        SpecifyCar.clear();
    }
    if (type == 3)
        if (auto level = ChosenLevel()) {
            // The task's car counts when it is one of the three the level shows; it then replaces
            // both slot 0 and the queued car set above.
            std::string task = RewardTaskBuyCar();
            if (!task.empty() &&
                (task == level->ShowCar1Id || task == level->ShowCar2Id || task == level->ShowCar3Id)) {
                cars[0] = task;
                isJumpaQueue = true;
                JumpaQueueCar = task;
            }
        }
    *CarRandomList = std::move(cars);
    // The spawner is given the pointer and not a copy of the cars, so the reordering in
    // ApplyJumpQueue reaches it.
    if (spawner)
        spawner->CarRandomList = CarRandomList;
    // The market panel: the visit's car in its slot, other models in the rest.
    FluctuateValueList.clear();
    const int maxSection = GameData::Instance().GetMaxSection();
    std::vector<std::string> candidates;
    for (auto& [id, model] : GameData::Instance().AllCarConfigDic)
        if (model && model->UnlockChapter <= maxSection)
            candidates.push_back(id);
    const std::string visitCar = (*CarRandomList)[engine::Random::Index(int(CarRandomList->size()))];
    // Removed from the candidates so that the visit's car cannot be drawn again for another slot.
    std::erase(candidates, visitCar);
    for (int j = 0; j < 3; ++j) {
        std::string id = visitCar;
        // A drawn id leaves the candidates, which keeps the models distinct. When they run out,
        // visitCar is entered again under the same key, so the panel can hold fewer than three
        // entries.
        if (j != marketSlot && !candidates.empty()) {
            int pick = engine::Random::Index(int(candidates.size()));
            id = candidates[pick];
            candidates.erase(candidates.begin() + pick);
        }
        FluctuateValueList[id] = 0;
    }
    if (PersModeUi) {
        PersModeUi->ChangeSkipBtn(false, true, 0);
        // The panel is shown half a second later, after Init below has run. The pointer is tested
        // again then, since the panel may have gone in between.
        engine::tween::Delay(*this, 0.5f, [this] {
            if (PersModeUi)
                PersModeUi->Show();
        });
        PersModeUi->Init();
    }
}

// ---- The road's triggers ----

void GameBuySceneManager::OnManualCar001EnterEvent(engine::Collider& other)
{
    // The collider may sit on a part of the car, so the car is looked up through its parents. The
    // same car reported again is ignored, as a second pass would reset a dialog already under way.
    auto* car = other.object().GetInParent<GameSideCarItem>();
    if (!car || car == m_BuyTriggerCar.Get() || car->CanPipelineCar)
        return;
    m_BuyTriggerCar = car;
    // Every value the car's dialog and attempt read is set here, so that nothing of the last car survives a
    // dialog that is skipped before it begins.
    CancelDialogSteps();
    CarItem = car;
    CarAudioSource = car->object().Get<engine::AudioSource>();
    m_CanCollectProp = true;
    m_Attempting = m_StepPending = m_StopPanelShown = m_DialogOpened = false;
    CanDialogAnim = false;
    StopCarState = StopNone;
    if (PersModeUi) {
        PersModeUi->isRvIdentify = false;
        PersModeUi->CurCarItem = car;
    }
    if (GameSavedState::CarRandomListType.Get() == 1) {
        // Challenge cars skip the owner's steps 0 to 3; step 4 is where ShowStepLine turns to the
        // scripted dialog.
        DialogId = 4;
        ChallengeApproach(*car);
        return;
    }
    DialogId = 0;
    // Saved already here, so that a ReleaseCar before the first HoldCar gives this car its own
    // speed and not the last car's.
    carSpeed = car->CarAction ? car->CarAction->MoveSpeed : 0;
    if (!PersModeUi)
        return;
    GameBuySceneUI& ui = *PersModeUi;
    ui.InitCarDataPopup();
    auto record = RecordOf(car);
    auto model = record ? record->Config() : nullptr;
    // RateValues is read at star - 1, so the star is held to 1 to 6; a car without a model counts
    // as star 1.
    int star = model ? std::clamp(model->CarStar, 1, 6) : 1;
    // In a debug visit the stop chance comes from the save kept under the car's id instead of the
    // table by star.
    if (GameSavedState::CarRandomListType.Get() == 2)
        ui.SetCarStopRate(GameSavedState::DebugCarRandomObb(record ? record->Id : "").Get(), -1);
    else
        ui.SetCarStopRate(ui.RateValues[star - 1], -1);
    if (ui.StopCarBtnRv)
        if (auto* group = ui.StopCarBtnRv->object().Get<engine::ui::CanvasGroup>()) {
            group->SetAlpha(0);
            engine::tween::Fade(*group, 1, 0.5f);
        }
    ui.ShowDialog(RandomPart("txt_des_CarConfig_dialogue_setout"), nullptr, 0.3f);
}

// The second trigger: it rolls the drawing award, halts the car and offers the talk. It depends on
// the first trigger having made the car current and acts only in the Single camera type.
void GameBuySceneManager::OnManualCarEnterEvent(engine::Collider&)
{
    if (CamChange && CamChange->NowType != CameraChange::cameraType::Single)
        return;
    GameSideCarItem* car = Car();
    if (!car) {
        engine::log::Error("buy scene: a car reached the check trigger with no car in dialog");
        return;
    }
    if (car == m_CheckTriggerCar.Get())
        return; // a second report of the same car would save a speed of 0 and strand it
    m_CheckTriggerCar = car;
    auto model = RecordOf(car) ? RecordOf(car)->Config() : nullptr;
    // The cast drops the fraction, so a roll of 7.9 awards 7. It is rolled before the challenge
    // test below, so challenge cars have an award as well.
    AwardDrawingSize = model ? int(engine::Random::Float(model->DrawingMisReward, model->DrawingMaxReward)) : 0;
    // A challenge car is not held here; ChallengeApproach drives it on to its own stop.
    if (GameSavedState::CarRandomListType.Get() == 1)
        return;
    if (PersModeUi && model) {
        GameBuySceneUI& ui = *PersModeUi;
        int star = std::clamp(model->CarStar, 1, 6);
        if (ui.CarDrawingAwardText)
            ui.CarDrawingAwardText->SetText(std::to_string(AwardDrawingSize));
        if (ui.CarDrawingAwardImage && star <= int(ui.DrawingSprites.size()))
            ui.CarDrawingAwardImage->SetSprite(ui.DrawingSprites[star - 1]);
        if (ui.CarGemAwardText)
            ui.CarGemAwardText->SetText(Format("{0}", model->GemReward));
    }
    // Done before the panel is tested, so the car halts even when there is no UI.
    HoldCar();
    if (!PersModeUi)
        return;
    GameBuySceneUI& ui = *PersModeUi;
    if (ui.dialogOpenButton)
        ui.dialogOpenButton->SetActive(true);
    if (GameSavedState::CurFtueStep.Get() > SkipButtonStep)
        ui.ChangeSkipBtn(true, true, 0.5f);
    if (ui.DialogButton) {
        ui.DialogButton->object().SetActive(true);
        ui.DialogButton->interactable = true;
        VukFramework::VukExtensionTool::UIBreatheAnim(ui.DialogButton->object(), 0.3f);
        engine::tween::Fade(*ui.DialogButton, 1, 0.5f);
    }
}

// Pairs with ReleaseCar, and the two must alternate. A car at speed 3 is stored as 3 and set to 0;
// a second hold without a release would store 0, and the release would then leave it standing.
void GameBuySceneManager::HoldCar()
{
    if (GameSideCarItem* car = Car(); car && car->CarAction) {
        carSpeed = car->CarAction->MoveSpeed;
        car->CarAction->MoveSpeed = 0;
    }
}

void GameBuySceneManager::ReleaseCar()
{
    if (GameSideCarItem* car = Car(); car && car->CarAction)
        car->CarAction->MoveSpeed = carSpeed;
}

void GameBuySceneManager::SetEngineVolume(float volume)
{
    GameSideCarItem* car = Car();
    if (!car)
        return;
    // Looked up again when the source is not known, so the volume can be set whichever step comes
    // first.
    if (!CarAudioSource)
        CarAudioSource = car->object().Get<engine::AudioSource>();
    if (CarAudioSource)
        CarAudioSource->SetVolume(volume);
}

// Freezes both animators where they are; PlayRoleAnim sets their speed back to 1 before its next
// clip.
void GameBuySceneManager::PauseRole()
{
    if (BuyCarRole)
        BuyCarRole->SetSpeed(0);
    if (BuyCarRoleTool)
        BuyCarRoleTool->SetSpeed(0);
}

// Drops the delayed lines as well as a running StopAttempt, since both live on m_DialogSteps. The
// flag has to be cleared by hand: the callback that would do it no longer runs, and DialogClick
// would refuse further steps. It does not touch m_Attempting, so a caller that may interrupt an
// attempt has to settle that flag itself.
void GameBuySceneManager::CancelDialogSteps()
{
    engine::tween::Kill(m_DialogSteps);
    m_StepPending = false;
}

// ---- The owner dialog ----

void GameBuySceneManager::DialogOpenClick()
{
    GameSideCarItem* car = Car();
    if (!car || car->CanPipelineCar || m_DialogOpened || !PersModeUi)
        return;
    // Lets the talk open once per car; the first trigger clears it for the next one.
    m_DialogOpened = true;
    GameBuySceneUI& ui = *PersModeUi;
    ui.isRvIdentify = false;
    PlaySound(ClickSound);
    ui.ShowCarDialog(*car, 0.3f);
    if (ui.dialogOpenButton)
        ui.dialogOpenButton->SetActive(false);
    ReleaseCar();
    ui.HideDialog(0.2f);
    ui.CurCarItem = car;
    ui.InitCarDataPopup();
    // Rolled anew for the opened talk, as three rising values: 0.2 to 0.4, then 0.5 to 0.75, then
    // 1.
    CarDataRatebtnList = {engine::Random::Float(0.2f, 0.4f), engine::Random::Float(0.5f, 0.75f), 1.0f};
    if (CamChange)
        CamChange->SetLookAtCar(car->object());
    if (ui.CarDataPopup) {
        auto& card = *ui.CarDataPopup;
        card.SetAlpha(0);
        engine::tween::Fade(card, 1, 0.5f);
        if (auto* rect = card.object().Get<engine::ui::RectTransform>()) {
            glm::vec2 at = rect->AnchoredPosition();
            rect->SetAnchoredPosition({700, at.y});
            // The card slides from x = 700 to -44 at its own height, and its arrival starts the
            // first dialog step. The car is asked for again because it may have gone during the
            // half second.
            engine::tween::AnchorMove(*rect, {-44, at.y}, 0.5f).SetEase(engine::Ease::InOutSine).OnComplete([this] {
                GameSideCarItem* c = Car();
                if (!c || !PersModeUi)
                    return;
                PlayRoleAnim("find_car_left");
                DialogClick();
                PersModeUi->RevealCarName(*c);
                CarAudioSource = c->object().Get<engine::AudioSource>();
            });
        }
    }
    if (car->CarAction) {
        car->CarAction->SetState(CarAcState::ManualShow);
        car->CarAction->m_BuyCarEnd = true;
        // The car's action keeps this callback and may call it after the scene is gone, hence the
        // Ref and its test instead of a bare this.
        car->CarAction->buyCarMoveEnd = [self = engine::Ref<GameBuySceneManager>(this)] {
            if (!self)
                return;
            if (self->CamChange)
                self->CamChange->EndLookAtCar();
            self->PauseRole();
        };
    }
}

void GameBuySceneManager::DialogClick()
{
    // Runs step DialogId and moves on to the next: 0 name, 1 years and kilometres, 2 price and
    // profit, 3 chance, 4 stop panel. Clicks are ignored during a step's roll and once DialogId
    // has passed 4.
    GameSideCarItem* car = Car();
    if (!car || m_StepPending || DialogId > 4)
        return;
    CanDialogAnim = false;
    m_CanCollectProp = true;
    SetDialog(DialogId, *car);
    DialogId += 1;
}

void GameBuySceneManager::SetDialog(int id, GameSideCarItem&)
{
    // A step lets the car go with its engine audible, waits StepRollSeconds, then halts and
    // silences it and shows the line. Release comes first so that the hold in the callback saves a
    // moving speed.
    ReleaseCar();
    SetEngineVolume(1);
    if (PersModeUi) {
        PersModeUi->HideDialog(0.2f);
        PersModeUi->HideFtueDialog(0.2f);
    }
    PlaySound(ClickSound);
    m_StepPending = true;
    // The id is captured by value, because DialogClick raises DialogId as soon as this function
    // returns.
    engine::tween::Delay(m_DialogSteps, StepRollSeconds, [this, id] {
        m_StepPending = false;
        HoldCar();
        SetEngineVolume(0);
        ShowStepLine(id);
    });
}

void GameBuySceneManager::ShowStepLine(int id)
{
    // Tested again here, since a second has passed since the click and the car or the panel may be
    // gone.
    GameSideCarItem* car = Car();
    if (!car || !PersModeUi || !RecordOf(car))
        return;
    GameBuySceneUI& ui = *PersModeUi;
    CarData& record = *RecordOf(car);
    auto model = record.Config();
    const std::string name = model ? model->CarName() : record.Id;
    const float level = float(GameSavedState::Level.Get());
    switch (id) {
    case 0:
        ui.ShowDialog(
            Format(RandomPart("txt_des_CarConfig_dialogue_" + record.Id), name),
            [this, name] {
                // The callback works on its own copy of name, as the locals of this function no
                // longer exist when it runs later. It also sets CanDialogAnim, which DialogClick
                // cleared.
                if (!PersModeUi)
                    return;
                auto& u = *PersModeUi;
                if (u.TextAnim1 && u.CarDataNameText)
                    u.TextDataAnim(*u.TextAnim1, name, *u.CarDataNameText);
                u.SetSuccessRate(0, false);
                u.ShowMarketLine();
                CanDialogAnim = true;
            },
            0.3f);
        break;
    case 1: {
        int n = engine::Random::Int(1, 5);
        // The owner's figures are the car's own: the papers on the stand must read the same.
        int years = record.CarStar.Years;
        int km = record.CarStar.Km;
        std::string kmText = buyvisit::Kilometres(km);
        std::string key = Format("txt_buy_car_stopcar_condition_dialog{0}", n);
        // Texts 1 and 2 take the kilometres alone, the others years first and then kilometres.
        // With n = 2 placeholder 0 is the kilometres; with n = 4 it is the years, so the order of
        // arguments matters.
        std::string line =
            n <= 2 ? Format(GameLocalization::Get(key), kmText) : Format(GameLocalization::Get(key), years, kmText);
        ui.ShowDialog(
            line,
            [this, years] {
                CanDialogAnim = true;
                if (!PersModeUi)
                    return;
                auto& u = *PersModeUi;
                if (u.TextAnim1 && u.CarDataYearText)
                    u.TextDataAnim(*u.TextAnim1,
                                   Format(GameLocalization::Get("txt_identify_car_year_tip"),
                                          VukFramework::VukKeys::GetStringStr(years, 2)),
                                   *u.CarDataYearText);
                // Put on m_DialogSteps so that a skipped or replaced dialog does not move the
                // success rate afterwards.
                engine::tween::Delay(m_DialogSteps, 0.5f, [this] {
                    if (PersModeUi)
                        PersModeUi->SetSuccessRate(1, false);
                });
            },
            0.3f);
        break;
    }
    case 2: {
        int n = engine::Random::Int(6, 10);
        // The factor grows with the player's level on top of a fixed 0.3: at level 10 with a roll
        // of 0.01 it is 0.4, so a base price of 1000 is spoken of as a profit of 400.
        float profit = record.BasePrice * (engine::Random::Float(0.005f, 0.023f) * level + 0.3f);
        std::string value = VukFramework::VukKeys::GetStringStr(record.BasePrice, 1);
        std::string profitText = VukFramework::VukKeys::GetStringStr(profit, 0);
        ui.ShowDialog(
            Format(GameLocalization::Get(Format("txt_buy_car_stopcar_condition_dialog{0}", n)), value, profitText),
            [this, value, profitText] {
                CanDialogAnim = true;
                if (!PersModeUi)
                    return;
                auto& u = *PersModeUi;
                if (u.TextAnim1 && u.CarDataMoneyValueText)
                    u.TextDataAnim(*u.TextAnim1, value, *u.CarDataMoneyValueText);
                // The profit text is captured by value and the panel fetched anew, since this runs
                // after the outer callback has ended.
                engine::tween::Delay(m_DialogSteps, 0.2f, [this, profitText] {
                    if (auto* v = PersModeUi.Get(); v && v->TextAnim2 && v->CarDataProfitText)
                        v->TextDataAnim(*v->TextAnim2, profitText + v->MarketSuffix(), *v->CarDataProfitText);
                });
                engine::tween::Delay(m_DialogSteps, 0.5f, [this] {
                    if (PersModeUi)
                        PersModeUi->SetSuccessRate(2, false);
                });
                u.PopAwards();
            },
            0.3f);
        break;
    }
    case 3: {
        // A chance of 0 has its own texts, and one up to and including 0.3 is spoken as a number:
        // 0.2 reads 2 in Chinese and 20 otherwise. Anything higher leaves the line empty.
        float rate = ui.CurCarStopRate;
        std::string line;
        if (rate == 0)
            line =
                GameLocalization::Get(Format("txt_buy_car_stopcar_probability0_dialog{0}", engine::Random::Int(1, 3)));
        else if (rate <= 0.3f)
            line = Format(
                GameLocalization::Get(Format("txt_buy_car_stopcar_probability30_dialog{0}", engine::Random::Int(1, 3))),
                buyvisit::SpokenNumber(rate * (ChineseText() ? 10 : 100)));
        if (line.empty()) {
            // A chance above 0.3 needs no words: the stop panel comes at once.
            DialogId += 1;
            // DialogClick had already moved DialogId from 3 to 4, so the step added here makes it
            // 5 and a later click cannot open the panel a second time.
            ShowStepLine(4);
            return;
        }
        ui.ShowDialog(
            line, [this] { CanDialogAnim = true; }, 0.3f);
        break;
    }
    default:
        ui.HideDialog(0.2f);
        // Challenges part from the ordinary visit here: they get the scripted dialog and no stop
        // panel.
        if (GameSavedState::CarRandomListType.Get() == 1) {
            ShowChallengeStep();
            return;
        }
        CanDialogAnim = true;
        // From here on SkipDialogClick is refused, as there is no talk left to skip.
        m_StopPanelShown = true;
        ui.ShowBuyCurButton();
        ui.ChangeSkipBtn(false, true, 0.2f);
        break;
    }
}

void GameBuySceneManager::SkipDialogClick()
{
    GameSideCarItem* car = Car();
    if (!car || !PersModeUi || m_StopPanelShown || m_Attempting || GameSavedState::CarRandomListType.Get() == 1)
        return;
    // A line still waiting for its roll would otherwise appear over the stop panel.
    CancelDialogSteps();
    m_StopPanelShown = m_DialogOpened = true;
    // Past the last step, so DialogClick does nothing more for this car.
    DialogId = 5;
    GameBuySceneUI& ui = *PersModeUi;
    ui.SkipDialogClick();
    if (!car->CanPipelineCar) {
        if (ui.dialogOpenButton)
            ui.dialogOpenButton->SetActive(false);
        if (car->CarAction) {
            car->CarAction->MoveSpeed = SkipSpeed;
            car->CarAction->SetState(CarAcState::ManualShow);
            car->CarAction->m_BuyCarEnd = true;
            // Replaces the callback a started talk may have set. The camera is let go right below
            // instead of at the end of the move, so pausing the role is what remains.
            car->CarAction->buyCarMoveEnd = [self = engine::Ref<GameBuySceneManager>(this)] {
                if (self)
                    self->PauseRole();
            };
        }
        // Keeps the saved speed in line with the car's new one, so a later ReleaseCar does not
        // bring back the old value.
        carSpeed = SkipSpeed;
        if (CamChange)
            CamChange->EndLookAtCar();
    }
    PauseRole();
    ui.HideDialog(0.2f);
    ui.ShowCarDialog(*car, 0.3f);
    CanDialogAnim = true;
    ui.ShowBuyCurButton();
    // Goes straight to 2, the last value the talk's own steps would have reached.
    ui.SetSuccessRate(2, true);
    ui.ChangeSkipBtn(false, true, 0.2f);
}

// ---- Stopping the car ----

void GameBuySceneManager::OnStopCarClick(bool pConsumePower)
{
    // Starts an attempt, paid for with stamina or, when pConsumePower is false, as the free retry
    // from StopAttempt. A car already stopped, by roll or by expert, is refused; one whose roll
    // failed may be tried again.
    GameSideCarItem* car = Car();
    if (!car || !PersModeUi || (pConsumePower && m_Attempting) || StopCarState == StopByRoll ||
        StopCarState >= StopByExpert)
        return;
    auto model = RecordOf(car) ? RecordOf(car)->Config() : nullptr;
    int cost = model ? model->BuyCarExpend : 0;
    if (pConsumePower) {
        // Tested before anything changes, so a refusal for lack of stamina leaves the dialog and
        // the car as they were. A car without a model costs 0.
        if (VukFramework::VukKeys::GetPower(StaminaKey) < cost) {
            GameRvEvent::AssetRVTip(StaminaOffer, StaminaTip);
            return;
        }
        VukFramework::VukKeys::AddPower(StaminaKey, -cost, StaminaReason);
        VukFramework::VukKeys::UpdatePowerBar(StaminaKey, -cost, 0);
    }
    m_Attempting = true;
    // Has to come before ProcessStopCar: the attempt runs on m_DialogSteps too, and cancelling
    // afterwards would end it at once.
    CancelDialogSteps();
    // The panel keeps the chance as a fraction while the roll is in percent, so 0.35 is passed as
    // 35.
    ProcessStopCar(PersModeUi->CurBuyCarStopRate * 100);
    PersModeUi->HideBuyCurButton();
    PersModeUi->HideBuyCurLoseButton();
    PersModeUi->HideCarDialog(0.3f);
    if (car->CarAction) {
        car->CarAction->EndAuthenticeate();
        // A paid attempt lets the car creep on at 1; on a free retry it stays where the failed
        // roll halted it.
        car->CarAction->MoveSpeed = pConsumePower ? 1.0f : 0.0f;
    }
    if (CamChange)
        CamChange->SetRotationLookAtCar(car->object());
    PlaySound(ChineseText() ? "_Sounds/BuyCar_Fill" : "_Sounds/BuyCar_Fill_en");
    SetEngineVolume(0);
}

void GameBuySceneManager::ProcessStopCar(float pRatePercent)
{
    if (!Car())
        return;
    // Run on m_DialogSteps and not on the manager, so that the next car's trigger or leaving the
    // scene ends it through CancelDialogSteps.
    engine::StartSequence(m_DialogSteps, StopAttempt(pRatePercent));
}

engine::Sequence GameBuySceneManager::StopAttempt(float ratePercent)
{
    PlayRoleAnim("zhanqi");
    if (PersModeUi)
        PersModeUi->RunStoppingBar(AttemptSeconds);
    co_await engine::Seconds(AttemptSeconds);
    if (PersModeUi)
        PersModeUi->HideStoppingBar();
    // Asked for after the wait, as the car can vanish in those seconds. The flag is cleared on
    // that way out too, or LetCarGo and paid attempts would stay blocked.
    GameSideCarItem* car = Car();
    if (!car) {
        m_Attempting = false;
        co_return;
    }
    bool retrying = false;
    float r = engine::Random::Float(0, 100);
    engine::log::Info("车辆概率 == {} 随机值 == {}", ratePercent, r);
    // With a chance of 35, a roll of 20 or of exactly 35 stops the car and 35.1 does not.
    if (buyvisit::StopRollSucceeds(ratePercent, r)) {
        StopCarState = StopByRoll;
        // Identification and the result read the car's record from this static.
        GameData::CurCar = RecordOf(car);
        if (PersModeUi)
            PersModeUi->ShowBuyCurSucceedButton();
        PlayRoleAnim("chenggong");
        VukEvents::BlockCarAc.Raise(1);
        if (PersModeUi && PersModeUi->VictoryEffect)
            PersModeUi->VictoryEffect->Play();
    } else {
        // This state still admits another attempt, and OnExpertStop uses it to tell a rescue after
        // failure from a first stop.
        StopCarState = StopRollFailed;
        PlayRoleAnim("shibai");
        VukEvents::BlockCarAc.Raise(2);
        if (PersModeUi && PersModeUi->FailEffect)
            PersModeUi->FailEffect->Play();
        auto retry = CollectSet(RetrySet);
        if (m_CanCollectProp && retry && retry->CanTake()) {
            // Cleared before the retry is scheduled, so that a second failure leads to the lose
            // button and not to another free try.
            m_CanCollectProp = false;
            retrying = true;
            if (PersModeUi && PersModeUi->CollectPropContent)
                PersModeUi->CollectPropContent->SetActive(true);
            engine::tween::Delay(m_DialogSteps, 1, [this] {
                if (PersModeUi && PersModeUi->CollectPropContent)
                    PersModeUi->CollectPropContent->SetActive(false);
                // OnStopCarClick sets the flag again when it starts. If it turns the retry down
                // because the car is gone, the flag is not left standing.
                m_Attempting = false;
                OnStopCarClick(false);
            });
        } else if (PersModeUi) {
            PersModeUi->ShowBuyCurLoseButton();
        }
    }
    if (car->CarAction) {
        car->CarAction->MoveSpeed = 0;
        car->CarAction->SetState(CarAcState::IdentifyWait);
        // A move end reported after this would call PauseRole and freeze the success or failure
        // clip.
        car->CarAction->buyCarMoveEnd = nullptr;
    }
    // A free retry keeps the attempt running until it starts; otherwise the roll has ended it.
    if (!retrying)
        m_Attempting = false;
}

// The expert's stop: success without a roll. StopCarState is not set here, so the caller has to do
// it first, as OnExpertStop does.
void GameBuySceneManager::ProcessStopCar_2()
{
    GameSideCarItem* car = Car();
    if (!car)
        return;
    GameData::CurCar = RecordOf(car);
    if (PersModeUi)
        PersModeUi->ShowBuyCurSucceedButton();
    PlayRoleAnim("chenggong");
    VukEvents::BlockCarAc.Raise(3);
    engine::tween::Delay(*this, 0.1f, [this] {
        if (PersModeUi && PersModeUi->VictoryEffect)
            PersModeUi->VictoryEffect->Play();
    });
    if (car->CarAction) {
        car->CarAction->MoveSpeed = 0;
        car->CarAction->SetState(CarAcState::IdentifyWait);
        car->CarAction->buyCarMoveEnd = nullptr;
    }
}

// Plays a clip on the role and its tool, then turns both for two of the clips: "chenggong" by an
// angle worked out from the camera, "zhangwang" back to 0. Other clips leave the rotation alone,
// as does "chenggong" when the role or the camera is absent.
void GameBuySceneManager::PlayRoleAnim(const std::string& name)
{
    for (engine::Animator* animator : {BuyCarRole.Get(), BuyCarRoleTool.Get()})
        if (animator) {
            animator->SetSpeed(1);
            animator->Play(name);
        }
    engine::Object* role = BuyCarRole ? &BuyCarRole->object() : nullptr;
    // The tool's parent is turned and not the tool itself; without a parent there is nothing to
    // turn.
    engine::Object* tool =
        BuyCarRoleTool && BuyCarRoleTool->object().Parent() ? BuyCarRoleTool->object().Parent() : nullptr;
    float angle = 0;
    if (name == "chenggong" && role && mainCamra) {
        glm::vec3 f = role->transform().Forward(), c = -mainCamra->transform().Forward();
        // Signed angle on the ground plane from the role's forward to the direction back to the
        // camera; height is left out. Forward (0, 0, 1) and camera direction (1, 0, 0) give
        // atan2(1, 0), which is 90 degrees. Outside BuyCar2 the turn is then 90 - 85.471 = 4.529.
        float signedAngle = glm::degrees(std::atan2(f.z * c.x - f.x * c.z, f.x * c.x + f.z * c.z));
        const bool highStreet = SceneController::CurSceneId == SceneId::BuyCar2;
        angle = signedAngle - (highStreet ? 180.0f : 85.471f);
    } else if (name != "zhangwang") {
        return;
    }
    for (engine::Object* o : {role, tool})
        if (o)
            engine::tween::LocalRotate(o->transform(), {0, angle, 0}, 0.05f);
}

// ---- Buttons ----

void GameBuySceneManager::ClickBtn(const std::string& name)
{
    // Dispatches by button name, and a name it does not know is ignored. LetCarGo and
    // OnFinishClosed call it with LeaveButton themselves, so that an automatic departure takes the
    // same way as the player's.
    if (name == "StopCarBtn") {
        OnStopCarClick(true);
    } else if (name == "NoBuyBtn") {
        LetCarGo();
    } else if (name == "IdentifyCar") {
        IdentifyCar();
    } else if (name == "DialogOpenBtn") {
        DialogOpenClick();
    } else if (name == "DialogBtn") {
        // The greeting's own advance button opens the talk as "Talk" does: a step taken before it would leave the
        // car card hidden, the camera away and "Talk" still offered.
        const bool greeting = !m_DialogOpened && PersModeUi && PersModeUi->dialogOpenButton &&
                              PersModeUi->dialogOpenButton->ActiveInHierarchy();
        greeting ? DialogOpenClick() : DialogClick();
    } else if (name == "SkipDialogBtn") {
        SkipDialogClick();
    } else if (name == "ChallengeDialogBtn") {
        DialogShow();
    } else if (name == "ExitPerspectiveAffirmBtn") {
        if (auto* dialogs = VukFramework::VukDialogManager::Instance)
            if (auto* popup = dialogs->CreatePopup<GameExitPerspectiveAffirmPopup>(ExitAffirmPopupPath))
                popup->PopupType = false;
    } else if (name == GameExitPerspectiveAffirmPopup::LeaveButton) {
        // The tutorial cannot be left by this button, nor by the automatic calls that use its
        // name.
        if (GameManagerHooks::TutorialRunning())
            return;
        EndBuyCar();
        // Back to the ordinary type, so a challenge, debug or chosen-level list does not carry
        // over into the next visit.
        GameSavedState::CarRandomListType.Set(0);
    } else if (name == "GoCarRentalBtn") {
        // Off to the rental yard from the result: the visit is over, and so is any challenge it was.
        GameSavedState::CarRandomListType.Set(0);
    } else if (name == "ChallengeDialogOption1" || name == "ChallengeDialogOption2") {
        if (!m_ChallengeLine)
            return;
        // The last character of the name picks the answer: Option1 gives index 0, Option2 index 1.
        // A line with a single answer turns the second button away.
        size_t option = name.back() == '1' ? 0 : 1;
        if (option >= m_ChallengeLine->dialogOptions.size())
            return;
        auto& lists = GameData::Instance().AllChallengeDialog;
        auto list = lists.find(m_ChallengeLine->dialogGroup);
        if (list == lists.end() || !list->second)
            return;
        auto line = list->second->dialogDatas.find(m_ChallengeLine->dialogOptions[option].contentId);
        if (line == list->second->dialogDatas.end()) {
            // The current line stays as it was, so the dialog remains where the player left it.
            engine::log::Error("buy scene: challenge line '{}' is not in its list",
                               m_ChallengeLine->dialogOptions[option].contentId);
            return;
        }
        // Both members are set together wherever the line changes, so that they name the same
        // line.
        m_ChallengeLine = NowChallengeDialgogList = line->second;
        if (PersModeUi) {
            PersModeUi->SetDialogItem(*m_ChallengeLine);
            PersModeUi->ScrollChallengeToBottom();
        }
    } else if (name == "ChangeRoadBtn") {
        ChangeRoad();
    }
}

void GameBuySceneManager::ChangeRoad()
{
    // Cycles through 1 to 4: after 4 comes 1.
    RoadLevel = RoadLevel >= 4 ? 1 : RoadLevel + 1;
    // The old road is removed at once, before the new one is made under the same parent.
    if (RoadModel)
        RoadModel->DestroyNow();
    // The level is padded to three digits, so level 2 loads "_Map/Road_002".
    if (RoadModelParent)
        RoadModel = engine::Resources::Instantiate(Format("_Map/Road_{0:D3}", RoadLevel), RoadModelParent.Get());
}

void GameBuySceneManager::StartBuyCarValue()
{
    // Called at scene start, when there may be no car yet, and from LetCarGo, where the current
    // car has to be still set for it to drive on.
    if (GameSideCarItem* car = Car(); car && car->CarAction)
        car->CarAction->MoveSpeed = DriveOnSpeed;
    if (CamChange)
        CamChange->TargetCar = nullptr;
    if (CurSideCarItem)
        CurSideCarItem->object().Destroy();
}

void GameBuySceneManager::LetCarGo()
{
    GameSideCarItem* car = Car();
    // Not while a roll is running: cancelling the steps would end the attempt and leave
    // m_Attempting set.
    if (!car || m_Attempting)
        return;
    CancelDialogSteps();
    if (car->CarAction)
        car->CarAction->MoveSpeed = DriveOnSpeed;
    // A failed roll keeps its own state, so the event below can tell it from a car let go untried.
    if (StopCarState == StopNone)
        StopCarState = StopLetGo;
    GameData::Instance().SendBuyCarEvent(1, RecordOf(car) ? RecordOf(car)->Id : "", StopCarState, 0, 0, nullptr);
    if (CamChange)
        CamChange->EndLookAtCar();
    StartBuyCarValue();
    if (car->CarAction) {
        car->CarAction->EndAuthenticeate();
        // Set once more after EndAuthenticeate, so that DriveOnSpeed is the speed the car leaves
        // with.
        car->CarAction->MoveSpeed = DriveOnSpeed;
    }
    // Later clicks now find no car, until the first trigger sets the next one.
    CarItem = nullptr;
    if (PersModeUi)
        PersModeUi->HideButton();
    GameMapRoadCarCreater* spawner = ManualCarCreater.Get();
    // With no car left to come the visit ends as if the leave button had been pressed, provided
    // the saved step is past LeaveWhenEmptyStep.
    if (spawner && spawner->SurplusCarSize == 0 && GameSavedState::CurFtueStep.Get() > LeaveWhenEmptyStep)
        ClickBtn(GameExitPerspectiveAffirmPopup::LeaveButton);
}

void GameBuySceneManager::IdentifyCar()
{
    GameSideCarItem* car = Car();
    // A challenge car is held by its scripted dialog rather than stopped; any other must have been stopped.
    const bool challenge = GameSavedState::CarRandomListType.Get() == 1;
    if (!car || m_ResultPending || (!challenge && StopCarState != StopByRoll && StopCarState < StopByExpert))
        return;
    // Set before the popup is made, so a second click cannot open another. It is cleared when the
    // popup cannot be made, when the car is not bought, and when the result closes.
    m_ResultPending = true;
    if (PersModeUi)
        PersModeUi->HideButton();
    // No further car is to come while this one is identified and paid for.
    if (auto* spawner = ManualCarCreater.Get())
        spawner->SurplusCarSize = 0;
    GameData::CurCar = RecordOf(car);
    if (auto* sound = Sound())
        sound->StopOnTarget(car->object());
    auto* dialogs = VukFramework::VukDialogManager::Instance;
    auto* popup = dialogs ? dialogs->CreatePopup<GameIdentifyCarPopup>(IdentifyPopupPath) : nullptr;
    if (!popup) {
        engine::log::Error("buy scene: no identification popup at {}", IdentifyPopupPath);
        m_ResultPending = false;
        return;
    }
    const bool expert = PersModeUi && PersModeUi->isRvIdentify;
    popup->AutoCheck = expert;
    // Close callbacks come when the popup is destroyed, which may be after the scene has gone.
    popup->CloseStateAc = [self = engine::Ref<GameBuySceneManager>(this)](int state) {
        if (self)
            self->OnIdentifyClosed(state);
    };
    // Scene taps, which ProcessFingerTap tests against this flag, stay on for an expert's
    // identification and are turned off otherwise.
    VukEvents::enableUiTouch = expert;
}

void GameBuySceneManager::OnIdentifyClosed(int state)
{
    GameSideCarItem* car = Car();
    std::shared_ptr<CarData> record = GameData::CurCar;
    // Closing without buying, or with no record, sends the car on its way and forgets it; no
    // result popup follows.
    if (state != GameIdentifyCarPopup::Bought || !record) {
        m_ResultPending = false;
        if (car && car->CarAction)
            car->CarAction->EndAuthenticeate();
        GameData::Instance().SendBuyCarEvent(1, record ? record->Id : "", InterceptIdentifyLeft, 0, 0, nullptr);
        CarItem = nullptr;
        return;
    }
    record->SetProfit(0, 0);
    // State and profit are set before GetCar, so the record is handed over already waiting for its
    // area.
    record->SetState(CarStateType::WaitToArea, BoughtCarArea, -1, false);
    GameData::Instance().GetCar(record);
    auto* dialogs = VukFramework::VukDialogManager::Instance;
    auto* popup = dialogs ? dialogs->CreatePopup<GameIdentifyFinishPopup>(FinishPopupPath) : nullptr;
    if (!popup) {
        engine::log::Error("buy scene: no result popup at {}", FinishPopupPath);
        // Without the popup the purchase is closed as if the player had done so. m_ResultPending
        // is still set at this point, so OnFinishClosed does its full work.
        OnFinishClosed(GameIdentifyFinishPopup::Closed, GameIdentifyFinishPopup::Perfect);
        return;
    }
    popup->CloseStateAc = [self = engine::Ref<GameBuySceneManager>(this)](int closeState, int grade) {
        if (self)
            self->OnFinishClosed(closeState, grade);
    };
}

void GameBuySceneManager::OnFinishClosed(int state, int grade)
{
    // Once per purchase, however the result popup's close is reported.
    if (!std::exchange(m_ResultPending, false))
        return;
    std::shared_ptr<CarData> record = GameData::CurCar;
    if (record) {
        // A car worth 1000 and bought for 1200 has a margin of -200 and is reported as a loss; a
        // margin of exactly 0 counts with the gains.
        const float margin = record->BasePrice - record->BuyPrice;
        VukEvents::BuyCarAc.Raise(margin >= 0 ? 1 : 2, record->Id, grade);
        GameData::Instance().SendBuyCarEvent(3, record->Id, grade, margin < 0 ? 1 : 0,
                                             PersModeUi && PersModeUi->isRvIdentify ? 1 : 0, record);
    }
    GameSideCarItem* car = Car();
    GameMapRoadCarCreater* spawner = ManualCarCreater.Get();
    // Drops the bought car and entries whose car is gone. It has to precede the batchOver test
    // below, which needs the list to be empty.
    if (spawner)
        std::erase_if(spawner->CarList, [car](auto& c) { return !c || c.Get() == car; });
    // A result closed with no car left to come would leave the player on an empty road: the visit ends, as it
    // does when the last car is let go. An extra batch bought in the result has been built by now.
    const bool batchOver = spawner && spawner->SurplusCarSize < 1 && spawner->CarList.empty() &&
                           GameSavedState::CurFtueStep.Get() > LeaveWhenEmptyStep;
    // Leaving comes before the car is destroyed, because EndBuyCar still asks for the current car
    // to end its authentication.
    if (state == GameIdentifyFinishPopup::Leave || batchOver)
        ClickBtn(GameExitPerspectiveAffirmPopup::LeaveButton);
    if (car)
        car->object().Destroy();
    CarItem = nullptr;
    if (PersModeUi)
        PersModeUi->HideButton();
}

void GameBuySceneManager::EndBuyCar()
{
    // Both the button and the automatic departures lead here, and the first call wins; a second
    // would start another scene change.
    if (m_Leaving)
        return;
    m_Leaving = true;
    CancelDialogSteps();
    if (PersModeUi)
        PersModeUi->Hide();
    if (GameSideCarItem* car = Car(); car && car->CarAction)
        car->CarAction->EndAuthenticeate();
    if (auto* spawner = ManualCarCreater.Get())
        spawner->SurplusCarSize = 0;
    // The heads-up display's return outlives the scene: it is the map's from the next frame on. A visit that ends
    // on its way elsewhere (a challenge's prize car in the hire yard) leaves that scene its own display.
    if (auto* controller = SceneController::Instance; controller && !SceneController::InLoading) {
        // The delay belongs to the controller and captures nothing, so it can still fire once this
        // scene is being torn down.
        engine::tween::Delay(*controller, 0.5f, [] {
            VukEvents::MoveCanvasAc.Raise(UiRegion::AllCanvas, true, 0.2f);
            VukEvents::MoveCanvasAc.Raise(UiRegion::BottomCenterLevel2,
                                          GameSavedState::Level.Get() >= GameConfig::Instance()->SpeedUpUnlockLevel, 0);
        });
        controller->EnterScene(SceneId::Map);
    }
}

void GameBuySceneManager::OnExpertStop()
{
    if (!Car() || m_Attempting || StopCarState == StopByRoll || StopCarState >= StopByExpert)
        return;
    // From StopNone this is a plain expert stop; after a failed roll it becomes
    // StopByExpertAfterFail. It must be set before ProcessStopCar_2, which leaves the state
    // untouched.
    StopCarState = StopCarState != StopNone ? StopByExpertAfterFail : StopByExpert;
    CancelDialogSteps();
    ProcessStopCar_2();
    if (PersModeUi) {
        PersModeUi->HideBuyCurButton();
        PersModeUi->HideBuyCurLoseButton();
    }
    SetEngineVolume(0);
}

// ---- Challenge visits ----

void GameBuySceneManager::ChallengeApproach(GameSideCarItem& car)
{
    if (PersModeUi && PersModeUi->dialogOpenButton)
        PersModeUi->dialogOpenButton->SetActive(false);
    if (CamChange)
        CamChange->SetLookAtCar(car.object());
    if (!car.CarAction)
        return;
    car.CarAction->SetState(CarAcState::ManualShow);
    // Multiplies the car's own speed, so one arriving at 2 goes on at 6 until its move ends.
    car.CarAction->MoveSpeed *= 3;
    car.CarAction->m_BuyCarEnd = true;
    car.CarAction->buyCarMoveEnd = [self = engine::Ref<GameBuySceneManager>(this)] {
        if (!self)
            return;
        if (self->CamChange)
            self->CamChange->EndLookAtCar();
        self->PauseRole();
        if (GameSideCarItem* c = self->Car())
            self->SetDialog(4, *c);
    };
}

void GameBuySceneManager::ShowChallengeStep()
{
    if (!PersModeUi)
        return;
    GameBuySceneUI& ui = *PersModeUi;
    if (ui.CarDataPopup)
        engine::tween::Fade(*ui.CarDataPopup, 0, 0.5f);
    ui.ShowChallenge();
    auto& levels = GameData::Instance().AllChallengeLevelData;
    auto level = levels.find(GameSavedState::ChallengeLevel.Get());
    auto& lists = GameData::Instance().AllChallengeDialog;
    // Cleared first, so a failed lookup leaves no line of an earlier challenge; DialogShow and the
    // option buttons do nothing while it is null.
    m_ChallengeLine = nullptr;
    if (level != levels.end() && level->second) {
        auto list = lists.find(level->second->DialogId);
        if (list != lists.end() && list->second) {
            // The first line's key is the list's own id with "_1" behind it: list "C7" starts at
            // "C7_1".
            auto line = list->second->dialogDatas.find(level->second->DialogId + "_1");
            if (line != list->second->dialogDatas.end())
                m_ChallengeLine = line->second;
        }
    }
    NowChallengeDialgogList = m_ChallengeLine;
    if (m_ChallengeLine)
        ui.SetDialogItem(*m_ChallengeLine);
    else
        engine::log::Error("buy scene: challenge '{}' has no first line", GameSavedState::ChallengeLevel.Get());
    ui.ChangeSkipBtn(false, true, 0.2f);
}

void GameBuySceneManager::DialogShow()
{
    if (!m_ChallengeLine || !PersModeUi)
        return;
    GameBuySceneUI& ui = *PersModeUi;
    // The first option's type decides how the dialog goes on, and a line without options counts as
    // the end. The end shows the challenge button, a choice shows the answers, and any other type
    // moves on to the next line.
    const std::string type =
        m_ChallengeLine->dialogOptions.empty() ? std::string("结束") : m_ChallengeLine->dialogOptions[0].type;
    auto& lists = GameData::Instance().AllChallengeDialog;
    auto lineIn = [&](const std::string& listId, const std::string& lineId) -> std::shared_ptr<DialogData> {
        auto list = lists.find(listId);
        if (list == lists.end() || !list->second)
            return nullptr;
        auto line = list->second->dialogDatas.find(lineId);
        return line != list->second->dialogDatas.end() ? line->second : nullptr;
    };
    if (type == "结束") {
        if (ui.ChallengeDialogButton)
            ui.ChallengeDialogButton->SetActive(false);
        if (ui.ChallengeButton)
            ui.ChallengeButton->SetActive(true);
    } else if (type == "选项") {
        auto& options = m_ChallengeLine->dialogOptions;
        auto first = lineIn(m_ChallengeLine->dialogGroup, options[0].contentId);
        auto second = options.size() > 1 ? lineIn(m_ChallengeLine->dialogGroup, options[1].contentId) : nullptr;
        // The current line does not move here. It waits for the option buttons in ClickBtn, which
        // look the answers up in the same dialogGroup.
        ui.ShowChallengeOptions(first ? first->dialogContent : "", second ? second->dialogContent : "");
    } else {
        auto& levels = GameData::Instance().AllChallengeLevelData;
        auto level = levels.find(GameSavedState::ChallengeLevel.Get());
        // Plain advances look in the list of the saved challenge, unlike choices, which use the
        // line's own dialogGroup. An unknown challenge gives an empty list id, and the test below
        // then keeps the current line.
        std::string listId = level != levels.end() && level->second ? level->second->DialogId : "";
        auto next = lineIn(listId, m_ChallengeLine->dialogOptions[0].contentId);
        if (!next) {
            engine::log::Error("buy scene: challenge line '{}' is not in its list",
                               m_ChallengeLine->dialogOptions[0].contentId);
            return;
        }
        m_ChallengeLine = NowChallengeDialgogList = next;
        ui.SetDialogItem(*next);
        ui.ScrollChallengeToBottom();
    }
}

// ---- Taps on the scene ----

void GameBuySceneManager::ProcessFingerTap(glm::vec2 screenPoint)
{
    // Taps are dropped while UI touch is off, as IdentifyCar leaves it unless an expert identifies
    // the car.
    if (!VukEvents::enableUiTouch || !CameraPinch)
        return;
    engine::Camera* camera = CameraPinch->Camera();
    if (!camera)
        return;
    // The collider hit may be a part of a larger object, so the handler is searched for through
    // its parents; a tap on something without one does nothing.
    if (auto hit = engine::Physics::Raycast(camera->ScreenPointToRay(screenPoint)))
        if (auto* handler = hit->collider->object().GetInParent<VukFramework::GameTappedHandler>())
            handler->ProcessTappedEvent();
}
