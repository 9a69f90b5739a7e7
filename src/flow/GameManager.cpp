/*
 * Starts the game once, then runs a frame loop that counts play time, opens queued popups, writes
 * saves and paces interstitials. OnStart leads to StartUp, which registers the handlers,
 * initialises the game data and launches HandOver, the sequence that enters the tutorial or the
 * map. Update samples the input and passes it to Tick, which drives the steps. The ad paths share
 * m_NextPageAdTime, which moves forward when an interstitial is shown or closed or a video reports
 * its result. Quit, focus loss and pause write the save outside the loop, and m_Quit blocks
 * further writes from here once the quit path has finished.
 */
#include "flow/GameManager.h"

#include "data/GameData.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "flow/GameManagerHooks.h"
#include "flow/OfflineTime.h"
#include "flow/ServerTimeRequest.h"
#include "framework/VukEvents.h"
#include "framework/ads/VukAdsManager.h"
#include "framework/analytics/VukAnalysisManager.h"
#include "framework/keys/VukKeys.h"
#include "framework/popup/VukBackEventService.h"
#include "framework/save/VukPlayerPrefs.h"
#include "framework/service/GlobalSettingData.h"
#include "framework/sound/VukSoundManager.h"

using namespace VukFramework;

namespace {

// The design screen is 768 wide by 1366 tall; taller screens widen the camera's view.
constexpr float DesignLong = 1366, DesignShort = 768;
constexpr float DesignRatio = DesignLong / DesignShort;
constexpr float HandOverWait = 0.1f;
// Tutorial steps up to this one still show the debug popup first in debug mode.
constexpr int DebugPopupLastStep = 99999;
constexpr int DebugFirstPage = 0, DebugSecondPage = 1;
// Any delay above 0 shows the interstitial after this one second.
constexpr float PageAdDelay = 1;
constexpr const char* DebugKey = "Space";
// The shipped build takes the Android branch wherever the platforms differ.
constexpr bool RunsOnIos = false;

} // namespace

GameManager::GameManager() : m_NextPageAdTime(engine::Clock::Now()) {}

GameManager::~GameManager()
{
    // The handlers are bound to this object, so they have to be gone before it is.
    Listen(false);
    // A duplicate that is destroyed leaves the live manager's Instance in place.
    if (Instance == this)
        Instance = nullptr;
}

// The factor is 1 up to the design ratio of about 1.779 and grows above it. A 1080 by 2400 screen
// has ratio 2.222, so x is about 1707 and the factor about 1.25; 1080 by 1920 gives 1.778 and
// stays at 1.
float GameManager::ViewFactorFor(int width, int height)
{
    const float ratio = float(height) / float(width);
    const float x = ratio > DesignRatio ? ratio * DesignShort : DesignLong;
    return x / DesignLong;
}

void GameManager::OnCreate()
{
    // A second manager removes itself before it touches the shared state.
    if (Instance && Instance != this) {
        object().Destroy();
        return;
    }
    Instance = this;
    GameMaxLv = MaxDealerLevel;
    m_AutoPageAdTimeCount = m_AutoPageAdTime;
    // The spacing begins already expired, so the first interstitial waits only for enough
    // experience and a ready ad.
    m_NextPageAdTime = engine::Clock::Now();
    // HandOver switches scenes while it runs on this component, so the object has to survive the
    // load.
    engine::Scenes::KeepAcrossLoads(object());
}

void GameManager::OnStart()
{
    if (Instance != this)
        return;
    StartUp();
}

void GameManager::OnDestroy()
{
    Listen(false);
    if (Instance != this)
        return;
    if (VukBackEventService::Instance)
        VukBackEventService::Instance->RemoveListener(this);
}

// ApplySoundSettings reads its switches from GameData and therefore follows InitGame. HandOver
// begins with a wait, so InitTasks has run before the tutorial or the map is entered.
void GameManager::StartUp()
{
    GameManagerHooks::PlatformLogin();
    // The screen stays awake without a step here: the window keeps the system's screen saver off while it is open.
    if (VukBackEventService::Instance)
        VukBackEventService::Instance->AddListener(this);
    Listen(true);
    CamViewFactor = ViewFactorFor(engine::Screen::Width(), engine::Screen::Height());
    GameData::Instance().InitGame();
    ApplySoundSettings();
    engine::StartSequence(*this, HandOver());
    GameManagerHooks::InitTasks();
}

engine::Sequence GameManager::HandOver()
{
    co_await engine::Seconds(HandOverWait);
    // The popup is requested only when the first two conditions hold, and a false answer skips the
    // wait, so an unconnected hook cannot stall the start.
    if (GlobalSettingData::Instance().isDebugMode && GameData::CurFtueStep.Get() <= DebugPopupLastStep &&
        GameManagerHooks::OpenDebugPopup(DebugFirstPage))
        co_await engine::Until([] { return !GameManagerHooks::DebugPopupOpen(); });
    // True means the tutorial has already switched scenes; entering the map as well would replace
    // its scene.
    if (!GameManagerHooks::EnterFtueLevel())
        GameManagerHooks::EnterMap();
    if (VukAdsManager::Instance) {
        VukAdsManager::Instance->EnableFeedAds = false;
        VukAdsManager::Instance->ShouldShowBanner = true;
    }
    GameManagerHooks::MarkOfflineFirstShow();
    co_await engine::EndOfFrame{};
}

// An event added in the first branch needs its removal in the second, or its handler would outlive
// the manager.
void GameManager::Listen(bool on)
{
    if (on) {
        VukEvents::uiButtonClickEvent.Add(this, &GameManager::OnBtnClickEvent);
        VukEvents::RvShowedEvent.Add(this, &GameManager::OnRvShowEvent);
        VukEvents::rewardVideoResultEvent.Add(this, &GameManager::OnRvResultEvent);
        VukEvents::pageAdsCloseEvent.Add(this, &GameManager::OnPageAdsClosedEvent);
        engine::Application::paused.Add(this, &GameManager::OnPause);
        engine::Application::quitting.Add(this, &GameManager::OnQuit);
        engine::Application::focusLost.Add(this, &GameManager::OnFocusLost);
    } else {
        VukEvents::uiButtonClickEvent.RemoveAllOf(this);
        VukEvents::RvShowedEvent.RemoveAllOf(this);
        VukEvents::rewardVideoResultEvent.RemoveAllOf(this);
        VukEvents::pageAdsCloseEvent.RemoveAllOf(this);
        engine::Application::paused.RemoveAllOf(this);
        engine::Application::quitting.RemoveAllOf(this);
        engine::Application::focusLost.RemoveAllOf(this);
    }
}

// This only mutes: a layer whose switch is on is left as it was, so a caller that needs it audible
// has to unmute it first.
void GameManager::ApplySoundSettings()
{
    if (!VukSoundManager::Instance)
        return;
    if (!GameData::EnableBgMusic.Get())
        VukSoundManager::Instance->MuteSoundByLayer(SoundLayer::Music, true);
    if (!GameData::EnableEffectMusic.Get())
        VukSoundManager::Instance->MuteSoundByLayer(SoundLayer::Main, true);
}

void GameManager::Update()
{
    FrameInput input;
    input.held = engine::Input::AnyInput() || !engine::Input::Fingers().empty();
    input.debugKeyDown = engine::Input::KeyDown(DebugKey);
    Tick(engine::Time::Delta(), input);
}

void GameManager::Tick(float dt, const FrameInput& input)
{
    StepPlayTime(dt);
    if (GameManagerHooks::AutoPopAllowed())
        m_PopQue.OpenNext(GameManagerHooks::HasPopup, GameManagerHooks::OpenQueuedPopup);
    StepSaves(dt);
    if (input.debugKeyDown)
        GameManagerHooks::OpenDebugPopup(DebugSecondPage);
    // The idle step comes before the pending one. If both fall due in one frame and the idle ad
    // shows, it moves the next ad time and the pending ad is dropped.
    StepIdleAd(dt, input.held);
    StepPendingAd(dt);
}

void GameManager::StepSaves(float dt)
{
    GameData& data = GameData::Instance();
    if (m_Quit || !m_SaveCadence.Due(dt, VukPlayerPrefs::IsSave || data.RecordsDirty()))
        return;
    // IsSave is tested after the records are saved, so a mark set by that step is handled in this
    // pass.
    data.SaveDirtyRecords();
    if (VukPlayerPrefs::IsSave)
        VukPlayerPrefs::SaveDatas();
    m_SaveCadence.Written();
}

// Each crossing credits exactly 10 seconds. With frames of 0.3 seconds the 34th brings the count
// to 10.2, both totals gain 10 and the count restarts from 0.
void GameManager::StepPlayTime(float dt)
{
    m_TimeCount += dt;
    if (m_TimeCount <= PlayTimeStep)
        return;
    m_TimeCount = 0;
    GameData::TotalTime.Set(GameData::TotalTime.Get() + int(PlayTimeStep));
    GameData::PlayedTime += int(PlayTimeStep);
}

void GameManager::StepIdleAd(float dt, bool held)
{
    if (held) {
        m_AutoPageAdTimeCount = m_AutoPageAdTime;
        return;
    }
    m_AutoPageAdTimeCount -= dt;
    if (m_AutoPageAdTimeCount > 0)
        return;
    // Refilled before the attempt, so a refused ad is tried again only after another full wait. If
    // one shows after 120 idle seconds, the try at 240 falls inside the 180 second spacing and the
    // next comes at 360.
    m_AutoPageAdTimeCount = m_AutoPageAdTime;
    PlayPageAds(IdlePlacement, 0);
}

void GameManager::StepPendingAd(float dt)
{
    if (!m_PendingPageAd)
        return;
    *m_PendingPageAd -= dt;
    if (*m_PendingPageAd > 0)
        return;
    // Cleared before the checks below, so a refused ad is dropped instead of being retried each
    // frame.
    m_PendingPageAd.reset();
    // Another interstitial may have been shown, or a video watched, during the wait.
    if (IsNoAdState() || !GameManagerHooks::PageAdsReady())
        return;
    AdvancePageAdTime();
    GameManagerHooks::ShowPageAds();
}

// True holds interstitials back. Both limits are inclusive: experience of exactly 5, or a clock
// exactly at the next ad time, lets one through.
bool GameManager::IsNoAdState() const
{
    return VukKeys::GetCurrency(VukKeys::AssetKey_Exp) < MinAdExp || m_NextPageAdTime > engine::Clock::Now();
}

void GameManager::PlayPageAds(const std::string& key, float delay)
{
    engine::log::Error("==========PlayPageAds Enter============{}", key);
    if (IsNoAdState())
        return;
    engine::log::Error("==========PlayPageAds Start============{}", key);
    if (!GameManagerHooks::PageAdsReady())
        return;
    engine::log::Error("==========PlayPageAds Play============{}", key);
    GameData::CurPageId = key;
    if (delay > 0) {
        // A second request during the wait keeps the running countdown, though CurPageId already
        // names the newer placement. The next ad time stays put until StepPendingAd shows the ad.
        if (!m_PendingPageAd)
            m_PendingPageAd = PageAdDelay;
        return;
    }
    AdvancePageAdTime();
    GameManagerHooks::ShowPageAds();
}

// Runs at the show and again at the close, so the spacing counts from the end of the ad: one
// closed 30 seconds after it appeared blocks the next until 210 seconds after it appeared.
void GameManager::AdvancePageAdTime()
{
    m_NextPageAdTime = engine::Clock::Now().AddSeconds(m_PageAdCd);
}

void GameManager::OnBtnClickEvent(const std::string& name)
{
    if (name == SettingButton && !GameManagerHooks::TutorialRunning())
        GameManagerHooks::OpenSettings();
}

void GameManager::OnRvShowEvent()
{
    if (RunsOnIos && VukSoundManager::Instance)
        VukSoundManager::Instance->MuteSoundAll(true);
}

void GameManager::OnRvResultEvent(const AdsItemData&, bool)
{
    if (RunsOnIos && VukSoundManager::Instance) {
        // Unmuting everything also opens layers the player switched off, so the settings are
        // applied again right after.
        VukSoundManager::Instance->MuteSoundAll(false);
        ApplySoundSettings();
    }
    // The result flag is ignored: an unfinished video restarts the spacing too.
    AdvancePageAdTime();
}

void GameManager::OnPageAdsClosedEvent()
{
    AdvancePageAdTime();
}

bool GameManager::ProcessBackKeyEvent()
{
    GameManagerHooks::PlatformExit();
    return true;
}

void GameManager::OnQuit()
{
    if (Instance != this || m_Quit)
        return;
    GameData::Instance().SaveCarRecord(true);
    VukAnalysisManager::SendEvent(EndEvent);
    OfflineTime::Set(OfflineTime::Quit);
    // Comes after the car record and the offline mark so that this last write includes what they
    // stored.
    VukPlayerPrefs::SaveDatas(true);
    engine::Files::Flush();
    m_Quit = true;
}

void GameManager::OnFocusLost()
{
    if (Instance != this || m_Quit)
        return;
    GameData::Instance().SaveCarRecord(true);
    VukPlayerPrefs::SaveDatas();
    // Restarts the cadence, since the loop's next write is no longer due.
    m_SaveCadence.Written();
}

void GameManager::OnPause(bool paused)
{
    if (Instance != this || m_Quit)
        return;
    engine::log::Error("***********是否进入后台:{}------Instance:{}", paused, ServerTimeRequest::InServerTime);
    GameData::Instance().SaveCarRecord(true);
    if (paused) {
        OfflineTime::Set(OfflineTime::Background);
    } else {
        // A resume starts a time request only if InServerTime is not set yet.
        if (!ServerTimeRequest::InServerTime)
            ServerTimeRequest::Start();
        OfflineTime::Check();
    }
    VukPlayerPrefs::SaveDatas(true);
    engine::Files::Flush();
}
