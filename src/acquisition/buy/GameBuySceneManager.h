#pragma once
// The buy scene's driver: a roadside laid over the map along which the cars of a visit pass one at a time. It
// builds the visit's car list and market panel, runs the scene's spawner, reacts to cars reaching the road's two
// triggers, runs the owner dialog and the stop attempt, hands a stopped car to the identification popup, records
// the purchase and returns to the map. What the player sees of all this is GameBuySceneUI.

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Sequence.h"
#include "flow/GameSceneBase.h"

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <tsl/ordered_map.h>
#include <vector>

namespace engine {
class Animator;
class Collider;
class AudioSource;
class Camera;
class Light;
class Object;
} // namespace engine
namespace VukFramework {
class ComCollisionEvent;
class GameCameraPinch;
} // namespace VukFramework

class CameraChange;
class DialogData;
class GameBuySceneUI;
class GameMapRoadCarCreater;
class GameSideCarItem;
class ShowCarItem;

class GameBuySceneManager : public GameSceneBase {
public:
    static inline GameBuySceneManager* Instance = nullptr;

    // StopCarState: what became of the current car.
    static constexpr int StopNone = 0, StopLetGo = 1, StopByRoll = 2, StopRollFailed = 3, StopByExpert = 4,
                         StopByExpertAfterFail = 5;
    // The "interceptresult" reported when an identification closes without a purchase.
    static constexpr int InterceptIdentifyLeft = 6;
    // Speed of a car that is let go or drives on; speed of a car that a skipped dialog sends to its stop.
    static constexpr float DriveOnSpeed = 15, SkipSpeed = 50;
    // The area under which the storage area collects bought cars.
    static constexpr const char* BoughtCarArea = "50000";
    static constexpr const char* IdentifyPopupPath = "_Popup/GameIdentifyCarPopup";
    static constexpr const char* FinishPopupPath = "_Popup/GameIdentifyFinishPopup";
    static constexpr const char* ExitAffirmPopupPath = "_Popup/GameExitPerspectiveAffirmPopup";

    // A car id that the next visit that is no challenge puts first (written by the task controller), and the car
    // that the spawner must bring first (the spawner reads and clears the pair).
    static inline std::string SpecifyCar;
    static inline bool isJumpaQueue = false;
    static inline std::string JumpaQueueCar;

    // What the visit asks of features built later; each answers the quiet default until the app connects it.
    // The tutorial's buy stages start when the opening sequence ends.
    static inline std::function<void()> StartBuyFtue = [] {};
    // The car of the running reward task when its condition is buying a car; empty otherwise.
    static inline std::function<std::string()> RewardTaskBuyCar = [] { return std::string(); };
    // The tutorial steps that gate the visit.
    static constexpr int SkipButtonStep = 70009, SpawnerStep = 70009, LeaveWhenEmptyStep = 50009;
    static constexpr const char* MainRole = "90000_90001_0";

    // Scene references, set by the scene's builder.
    engine::Ref<GameMapRoadCarCreater> ManualCarCreater;
    engine::Ref<GameBuySceneUI> PersModeUi;
    engine::Ref<CameraChange> CamChange;
    engine::Ref<VukFramework::GameCameraPinch> CameraPinch;
    engine::Ref<engine::Camera> mainCamra;
    engine::Ref<engine::Animator> BuyCarRole, BuyCarRoleTool;
    // The road's buy trigger (greeting) and check trigger (the car is held for its dialog), in that order along it.
    engine::Ref<VukFramework::ComCollisionEvent> BuyCollision, CheckCollision;
    glm::vec3 CarStopPos{0};
    // The road model of "ChangeRoadBtn" and the parent it is made under.
    int RoadLevel = 1;
    engine::Ref<engine::Object> RoadModel, RoadModelParent;
    engine::Ref<engine::Object> UiRoot3D;
    engine::Ref<engine::Light> DefaultLight, jiandingLight;

    // The visit.
    std::shared_ptr<std::vector<std::string>> CarRandomList = std::make_shared<std::vector<std::string>>();
    // Market panel: car id -> change as a fraction (rise positive), in insertion order.
    tsl::ordered_map<std::string, float> FluctuateValueList;
    engine::Ref<GameSideCarItem> CarItem;
    engine::Ref<engine::AudioSource> CarAudioSource;
    float carSpeed = 0;
    std::vector<float> CarDataRatebtnList{0.3f, 0.6f, 1.0f};
    int StopCarState = StopNone;
    int DialogId = 0;
    bool CanDialogAnim = false;
    bool m_CanCollectProp = false;
    int AwardDrawingSize = 0;
    float StartTime = 0;
    bool Inited = false;
    std::shared_ptr<DialogData> NowChallengeDialgogList;
    // The inspection car and stage that the identification popup makes when absent, and the result popup reuses.
    engine::Ref<GameSideCarItem> CurSideCarItem;
    engine::Ref<ShowCarItem> CurShowCarItem;

    // Builds a batch of cars: at the start and for the result popup's paid extra batch.
    void OnBuyCarState();
    // The scene's buttons by object name; also called directly by the popups and the tutorial.
    void ClickBtn(const std::string& name);
    // Back to the map.
    void EndBuyCar();
    // Owner dialog (the open-dialog button, the dialog button, the skip button).
    void DialogOpenClick();
    void DialogClick();
    void SkipDialogClick();
    void SetDialog(int id, GameSideCarItem& car);
    // A stop attempt: paid with stamina, or the free retry of the collection set.
    void OnStopCarClick(bool pConsumePower);
    void ProcessStopCar(float pRatePercent);
    void ProcessStopCar_2();
    // The rewarded expert stop: before any attempt, or after one failed.
    void OnExpertStop();
    void PlayRoleAnim(const std::string& name);
    // Challenge visits: the advance button of the scripted dialog.
    void DialogShow();
    // The current car drives on and the dialog state is cleared.
    void StartBuyCarValue();
    // A screen tap: a ray from the pinch camera to an object's tap handler.
    void ProcessFingerTap(glm::vec2 screenPoint);
    // The road's two triggers: a car reaches the greeting, and is held for its dialog.
    void OnManualCar001EnterEvent(engine::Collider& other);
    void OnManualCarEnterEvent(engine::Collider& other);

    // The visit's car list for a list type, before it goes to the spawner: always `size` cars (three for a buy
    // level, one for a challenge), saved values that point nowhere replaced by a dealer-level car.
    std::vector<std::string> BuildCarList(int type, int size);
    // True while the stop attempt's bar runs, from the tap that paid for it.
    bool StopAttemptRunning() const { return m_Attempting; }

    void Update() override;

    static void ResetStatics();

protected:
    void ProcessAwake() override;
    void ProcessStart() override;
    void ProcessDestroy() override;

private:
    engine::Sequence Opening();
    engine::Sequence StopAttempt(float ratePercent);
    void BindTriggers();
    void UnbindTriggers();
    // The first car of the spawner is the jump-queue car when the list holds it.
    void ApplyJumpQueue();
    void BuildMarket();
    void LetCarGo();
    void IdentifyCar();
    void OnIdentifyClosed(int state);
    void OnFinishClosed(int state, int grade);
    void ChangeRoad();
    void SetEngineVolume(float volume);
    void HoldCar();
    void ReleaseCar();
    void ShowStepLine(int id);
    void ChallengeApproach(GameSideCarItem& car);
    void ShowChallengeStep();
    // Ends what the owner dialog still has pending: each step's delayed line and its follow-ups.
    void CancelDialogSteps();
    void PauseRole();
    GameSideCarItem* Car() const;

    // Owns each dialog step's delayed line and follow-ups, so that skipping, an attempt or letting go ends them.
    engine::Lifetime m_DialogSteps;
    // The last car each trigger reported: a car reports a trigger once however many of its colliders cross it.
    engine::Ref<GameSideCarItem> m_BuyTriggerCar, m_CheckTriggerCar;
    bool m_Subscribed = false;
    bool m_Attempting = false;
    bool m_StepPending = false;
    bool m_StopPanelShown = false;
    bool m_DialogOpened = false;
    bool m_Leaving = false;
    bool m_ResultPending = false;
    std::shared_ptr<DialogData> m_ChallengeLine;
};
