#pragma once
// The game manager: lives from the hand-over of the init scene to the end of the process. It starts the game, runs
// the main loop (play time, the automatic popup queue, the save file, the debug key, the idle interstitial), paces
// interstitials for the whole game, and writes the save when the application pauses, resumes or quits.

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Sequence.h"
#include "flow/PopupQueue.h"
#include "framework/ads/AdsTypes.h"
#include "framework/popup/IBackEventLister.h"
#include "framework/save/SaveCadence.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

class BdArea;
class CarData;
class GameBdArea;
class GameBdAreaBywork;
namespace engine {
class Material;
class Object;
class ParticleSystem;
namespace ui {
class Image;
class Text;
} // namespace ui
} // namespace engine
namespace VukFramework {
class GameOperationControl;
class VukPopupBase;
class TransformAnim;
} // namespace VukFramework

class GameManager : public engine::Component, public VukFramework::IBackEventLister {
public:
    static constexpr int MaxDealerLevel = 14;
    // The highest dealership level; 0 until the game manager exists.
    static inline int GameMaxLv = 0;
    static inline GameManager* Instance = nullptr;
    // Multiplies or divides camera fields of view on screens taller than the design's.
    static inline float CamViewFactor = 1.0f;

    // Seconds without input before the idle interstitial, and the least spacing of interstitials.
    static constexpr float m_AutoPageAdTime = 120;
    static constexpr int m_PageAdCd = 180;
    static constexpr int MinAdExp = 5;
    static constexpr float PlayTimeStep = 10;
    static constexpr const char* IdlePlacement = "NoOperation_120s";
    static constexpr const char* EndEvent = "Game_end";
    static constexpr const char* SettingButton = "SettingBtn";

    // What the main loop reads of the frame's input.
    struct FrameInput {
        bool held = false;         // a key, a pointer button or a touch is down
        bool debugKeyDown = false; // the Space key went down this frame
    };

    // The heads-up display the map's driver, the tutorial and several popups reach through Instance. Buttons of
    // features that are not in the game stay hidden.
    engine::Ref<engine::Object> AccelerateBtn, RvAccelerateBtn, BuyCarBtn, NewPropBtn, AccelerateDlg, WorkerEventBtn,
        ExpandRedPoint, BottomLeft;
    engine::Ref<engine::ui::Image> AccelerateBar;
    engine::Ref<VukFramework::TransformAnim> PointerAnim;
    engine::Ref<engine::ParticleSystem> AccelerateParticle, AccelerateEndParticle;
    std::shared_ptr<engine::Material> GrayMat;
    engine::Ref<engine::ui::Text> NewPropCountText;
    // The interface drag and press source; the cars-show scene switches it on and off.
    engine::Ref<VukFramework::GameOperationControl> OperationControl;

    GameManager();
    ~GameManager() override;

    // The open shop, or none; the shop sets it as it starts and clears it as it goes.
    engine::Ref<VukFramework::VukPopupBase> StorePopup;
    static constexpr const char* StorePath = "_Popup/GameStorePopup";
    // Opens the shop on a section, or scrolls the open one there; a shop already on that section shows the tip.
    void GoToStore(int section, const std::string& tip);

    void AddPop(PopupQueue::Entry entry, bool repeatAllowed) { m_PopQue.AddPop(std::move(entry), repeatAllowed); }
    PopupQueue& PopQue() { return m_PopQue; }

    void Update() override;
    // One run of the main loop over `dt` seconds.
    void Tick(float dt, const FrameInput& input);

    // Tries an interstitial at a placement; a delay above 0 shows it one second later.
    void PlayPageAds(const std::string& key, float delay);
    bool IsNoAdState() const;
    engine::DateTime NextPageAdTime() const { return m_NextPageAdTime; }

    // The application's pause and quit: each writes the car record and the save file and waits for the disk.
    void OnPause(bool paused);
    void OnQuit();
    // Another window came in front: what changed is written at once, without waiting for the disk.
    void OnFocusLost();
    // The back key with nothing above the map.
    bool ProcessBackKeyEvent() override;
    // Adds or removes the handlers of the hub and of the application's pause and quit.
    void Listen(bool on);

    // The view factor for a screen of that size in pixels.
    static float ViewFactorFor(int width, int height);

    // The showcase: a film of about two minutes on the map, with no input, in which the dealership grows area by
    // area. It changes the save as play would and is not undone.
    void StartVideo();
    // A new car of the player's, of that model, with generated defects.
    static std::shared_ptr<CarData> CreateCarData(const std::string& carId, bool initRepair);
    // The first car in the area's service slot, the other two waiting in its bays 0 and 1.
    void AddAreaCars(GameBdArea& lastArea, GameBdArea& area, std::array<std::string, 3> carIds);
    // Raises a side business by one level.
    void UnlockByWork(GameBdAreaBywork& bywork);
    // Opens an area at once, with its items raised through the first four stars where it has them.
    void UnlockBdArea(const BdArea& area);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void StartUp();
    engine::Sequence HandOver();
    engine::Sequence StartVideoSync();
    // Writes what changed on the save cadence (see SaveCadence).
    void StepSaves(float dt);
    void StepPlayTime(float dt);
    void StepIdleAd(float dt, bool held);
    void StepPendingAd(float dt);
    void AdvancePageAdTime();
    void ApplySoundSettings();

    void OnBtnClickEvent(const std::string& name);
    void OnRvShowEvent();
    void OnRvResultEvent(const VukFramework::AdsItemData& item, bool result);
    void OnPageAdsClosedEvent();

    PopupQueue m_PopQue;
    float m_TimeCount = 0;
    float m_AutoPageAdTimeCount = m_AutoPageAdTime;
    engine::DateTime m_NextPageAdTime;
    // Seconds left of a delayed interstitial; it dies with the manager.
    std::optional<float> m_PendingPageAd;
    // Set once the quit path has written the save: what the scenes change while they come down stays unsaved.
    bool m_Quit = false;
    VukFramework::SaveCadence m_SaveCadence;
};
