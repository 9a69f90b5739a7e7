#pragma once
// The driver of the map scene, the base scene that stays loaded while the buy, auction, rental and showcase scenes
// are shown on top of it. It binds every area and rebuilds the saved cars when the map loads, is the only
// per-frame step of the map (spawners, customers, then areas, which step their workers), owns the speed-up factor
// every map timer multiplies by, and hides the map's world while another scene is current.

#include "engine/scene/Ref.h"
#include "flow/GameSceneBase.h"
#include "framework/SceneId.h"

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Camera;
class Sequence;
namespace ui {
class Image;
class Text;
} // namespace ui
} // namespace engine

class CarData;
class GameBdArea;
class GameLevelUpgradeTipsPopup;
class GameBdAreaBywork;
namespace VukFramework {
class GameCameraDrag;
class GameCameraPinch;
} // namespace VukFramework
class GameMapRoadCarCreater;
class GameMapRoleCreater;
class GameRoleAcWorker;
class GameSideCarItem;
enum class CarAcState : int;

class GameMapSceneManager : public GameSceneBase {
public:
    static inline GameMapSceneManager* Instance = nullptr;
    // Every map timer and movement multiplies elapsed time by this: 1, or a speed-up's factor.
    static inline float AccelerateFactor = 1;

    // Bubble parents by kind.
    enum BubbleKind { CarBubbles = 0, WorkerBubbles = 1, CustomerBubbles = 2, AreaBubbles = 3 };
    // Why the player left, stored with the offline time.
    enum LeaveType { Quit = 1, Background = 2, MapDestroyed = 3 };

    bool Inited = false;
    engine::Ref<VukFramework::GameCameraDrag> CameraDrag;
    engine::Ref<VukFramework::GameCameraPinch> CameraPinch;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Object> UiRoot2D, UiRoot3D;
    std::vector<engine::Ref<engine::Object>> BubbleParents;
    engine::Ref<engine::Object> MapRoot, LightRoot, AreaRoot, OtherRoot, ByWorkRoot;
    engine::Ref<GameMapRoadCarCreater> AutoCarCreater, RvCarCreater, BuyCarCreater;
    std::vector<engine::Ref<GameMapRoadCarCreater>> NpcCarCreaters;
    std::vector<engine::Ref<GameMapRoleCreater>> CustomerCreaters;
    std::vector<engine::Ref<GameBdArea>> GameBdAreas;
    std::vector<engine::Ref<GameBdAreaBywork>> GameByworks;
    float RestTime = 0, RestTimeCount = 0;
    engine::Ref<GameRoleAcWorker> RestWorker;
    engine::Ref<engine::Object> FollowTarget;
    // The world effect shown while a speed-up runs.
    engine::Ref<engine::Object> AccelerateEffect;
    int RoadLevel = 1;
    engine::Ref<engine::Object> RoadModel;
    // The open level-tips popup, so that a second tap opens no second one.
    engine::Ref<GameLevelUpgradeTipsPopup> m_LevelTipPop;

    // The per-frame step and the camera follow.
    void Update() override;
    void LateUpdate() override;

    engine::Sequence FirstStartGame();
    engine::Sequence InitAreaCarByAsync();
    engine::Sequence ProcessStartGame();

    // Builds a map car for a saved record at its place; area may be none.
    GameSideCarItem* CreatedPipelineCar(const std::shared_ptr<CarData>& record, CarAcState state, GameBdArea* area,
                                        bool toBay, bool toServiceSlot);
    // A tap on the map that the interface did not take.
    void ProcessFingerTap(glm::vec2 screenPos);
    void ClickBtn(const std::string& name);
    void OnSceneLoad(VukFramework::SceneId scene);
    // The map is current and the point lies in the map camera's view.
    bool CanCameraView(glm::vec3 worldPos) const;

    static void SetOfflineTime(int leaveType);
    // A scene switch runs: the areas hold their hand-overs meanwhile.
    static bool SceneLoading();
    // The rest-worker event forgets its worker.
    void ResetRestWorker();

    // The bubble parent of a kind, or the driver's own object when the scene has none.
    engine::Object& BubbleParent(BubbleKind kind) const;
    // The first area of that id among GameBdAreas, then among GameByworks; or none.
    GameBdArea* FindArea(const std::string& areaId) const;

    // Indicator refreshes; the storage area calls CheckNewProp when it drops an item.
    void CheckNewProp();
    static void CheckTeamRed();
    static void CheckExpandRed();
    // The staff and challenge buttons show from their unlock levels.
    void OnTeamLock(int, int);
    void OnChallengeLock(int, int);
    void OnAssetChange(const std::string& asset, float amount);
    void OnLevelUpgrade(int oldLevel, int newLevel);

    // Whether something on the map can be built or upgraded now (the Expand red point).
    static bool ExpandAvailable();
    // Whether a staff member holds the cards for the next level (the Team red point).
    static bool TeamUpgradeAvailable();
    // The daily bonus opens by itself from the second calendar day of play; its red point shows while today's
    // reward waits.
    static void InitDailyBonus();

    // The road templates cycle 1..4.
    static constexpr int RoadLevels = 4;

    // The speed-ups: holding the speed-up button runs the map faster while an energy bar drains; one or two
    // rewarded videos run it faster still for five or ten minutes, also across restarts.
    static constexpr const char* AcceleratePopupPath = "_Popup/GameAcceleratePopup";
    static constexpr const char* AccelerateAddPopupPath = "_Popup/GameAccelerateAddPopup";
    static constexpr float EnergyDrain = 0.05f, EnergyRefill = 0.04f;
    // The hold stops when the displayed fill is this low, and the recharge note hides from this fill on.
    static constexpr float EmptyFill = 0.01f, RechargedFill = 0.2f;
    void OnButtonPress(const std::string& name, bool down);
    void ChangeNormalAccelerate(bool on);
    void ChangeRvAccelerate(bool on);
    void ChangeAccelerateBar(bool refill);
    void ChangeAccelerateAnim(bool start);
    void SetGrayAccelerate(bool gray, bool alsoRewarded);
    void UpdateRvAccelerateTime();
    // The first video was watched: offer the second.
    void OnRvAccelerate();
    // The second popup closed; state 1 means its video was watched too.
    void GrantRvAccelerate(int closeState);
    bool HoldRunning() const { return m_EnableAccelerate; }
    bool RvRunning() const { return m_EnableRvAccelerate; }
    float Energy() const { return m_NormalAccelerateValue; }
    float EnergyFill() const { return m_AccelerateFill; }
    float RvFraction() const { return m_RvAccelerateValue; }

    // The rest-worker event: now and then a worker sits down, and a tap on his bubble wakes him for cash.
    static constexpr int RestDelayMinutesMin = 5, RestDelayMinutesMax = 8;
    static constexpr float WorkerZoom = 18, DefaultZoom = 22.5f, CameraMoveTime = 0.3f;
    void UpdateRestWorker();
    void SetRestWorker(GameRoleAcWorker& worker);
    void ChangeWorkerEventBtn(bool shown);

protected:
    void ProcessAwake() override;
    void ProcessStart() override;
    void ProcessDestroy() override;

private:
    void StepMap();
    void StepAccelerate();
    void MoveCameraToRestWorker();
    bool subscribed_ = false;

    engine::Ref<engine::ui::Image> m_AccelerateImg;
    engine::Ref<engine::ui::Text> m_TimeText;
    bool m_EnableAccelerate = false, m_EnableRvAccelerate = false;
    double m_StartAccelerateTime = 0;
    float m_AccelerateTimeCount = 0;
    float m_NormalAccelerateValue = 1, m_RvAccelerateValue = 1;
    // What the energy bar shows; it eases toward the energy, and the hold's limits read it.
    float m_AccelerateFill = 1;
};
