#pragma once
// The base of every building area on the map. It binds the area to its building record when the map initialises,
// creates the area's income bubble, bays and queue, shows the locked or unlocked look with its effects, seats cars
// in its bays and service slot, turns a tap into camera focus and the area's popup, and keeps the area's income.
// The kinds override the virtual operations below and always call the base as well.

#include "data/building/BuildingTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/SceneId.h"

#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

class BdArea;
class GameAreaBubbleUi;
class GameCarRentalMapPopup;
class GameParkingLock;
class GameParkingSlot;
class GamePathNode;
class GameQueControl;
class GameRoleAcBase;
class GameRoleAcWorker;
class GameSideCarItem;

namespace VukFramework {
class GameCameraPinch;
}
namespace engine {
class Sequence;
}

class GameBdArea : public engine::Component {
public:
    // What the effect sequence shows.
    enum Effect { NoEffect = 0, UnlockEffect = 1, UpgradeEffect = 2 };
    // How the last selection was reached.
    enum JumpKind { ByTap = 0, FromBuildingList = 1, FromTask = 2 };

    // Scene values.
    AreaType Type = AreaType::None;
    std::string AreaId;
    int AreaIndex = 0;
    std::string BdPrefab;
    std::string BdUiPrefab;
    // One flag for every area: true while no area popup is open.
    static inline bool isClick = true;
    bool PlayUnlockEffect = true, PlayUpgradeEffect = true;
    float CamFocusSize = 12;
    bool NeedFocus = true;
    glm::vec3 FocusOffset{0};
    glm::vec3 UiOffset{0};
    glm::vec3 ExpLocalPos{0};
    engine::Ref<engine::Object> LockModel, BdModel;
    engine::Ref<engine::Object> LockRoot, UnlockRoot;
    engine::Ref<engine::Object> WorldPoint;
    std::shared_ptr<BdArea> SelfArea;
    engine::Ref<GamePathNode> SelfNode;
    engine::Ref<GameQueControl> CarQueCtrl;
    engine::Ref<GameParkingSlot> ServerSlot;
    engine::Ref<GameAreaBubbleUi> BubbleUi;
    engine::Ref<GameCarRentalMapPopup> CarRentalPopup;
    engine::Ref<GamePathNode> SpecialWrokerNode;
    engine::Ref<GameRoleAcBase> SpecialWroker;
    // Index = bay number (Order).
    std::vector<engine::Ref<GameParkingSlot>> ParkingSlots;
    std::vector<engine::Ref<GameRoleAcWorker>> RoleWorkers;
    // Worker stand points and tool places of the current model; look them up at each use, since an upgrade
    // replaces the model mid-job.
    std::vector<engine::Ref<engine::Object>> RolePoints;
    std::map<std::string, engine::Ref<engine::Object>> ToolPoints;
    engine::Ref<engine::Object> LevelUpEffect;
    engine::Ref<GameParkingLock> SelfParkingLock;
    float m_LastSize = 0;
    glm::vec3 m_LastPos{0};
    int PopJumpArea = ByTap;

    // The area's uncollected income, saved under "{AreaId}_AreaIncome".
    float AreaIncome() const;
    void SetAreaIncome(float amount) const;
    void AddAreaIncome(float amount) const;
    // Bound to an unlocked record.
    bool CanWork() const;

    // The virtual operations, in slot order.
    virtual void ProcessStart();
    virtual void ProcessDestroy();
    virtual void ProcessUpdate();
    virtual void OnSceneInitEvent(VukFramework::SceneId scene);
    virtual void UpdateState() {}
    virtual void OnLockClick() { ProcessSelect(); }
    virtual void OnAreaUpgrade(const std::string& areaId, bool unlocked);
    virtual void UpdateLockState(int effect);
    virtual void PlayAreaEffectFinish();
    virtual void UpdateSpecialWroker(const std::string& employeeId);
    virtual void ParkingSlotAdd(GameSideCarItem& car);
    virtual void ParkingSlotRemove(int index);
    virtual void InServerSlot(GameSideCarItem& car);
    virtual void OutServerSlot();
    virtual void OnJumpArea(int jumpKind);
    virtual void ProcessSelect();
    virtual void ProcessFocused();
    virtual void ProcessExit(int animationKind);
    virtual void ProcessUnfocus();
    virtual void OnAssetChange(const std::string& /*asset*/, float /*amount*/) {}

    void PlayAreaEffect(int effect);
    void CreateSpecialWroker(const std::string& employeeId);
    static void ChangeCamera(bool enabled);
    glm::vec3 GetPos() const;

    // The bay at an index, or none.
    GameParkingSlot* Slot(int index) const;
    // The worker stand point at an index, or none when the model has fewer.
    engine::Object* RolePoint(int index) const;
    // The tool place of that name, or none.
    engine::Object* ToolPoint(const std::string& name) const;

    // The linked special employee's worker is created here, or by the license area at its desk.
    static constexpr const char* IncomeReason = "建筑收益";

protected:
    // Where an area's tips stand on the screen.
    static constexpr int TipHeight = 550;
    // The camera's glide onto an area that was tapped.
    static constexpr float FocusSeconds = 0.3f;
    // Taps on areas wait until the tutorial has handed the map over.
    static constexpr int TapsFromStep = 80010;
    static constexpr const char* UnlockEffectPath = "_Prefab/AreaUnlock";
    static constexpr const char* UnlockSound = "_Sounds/levelup";

    void OnStart() override { ProcessStart(); }
    // Brings the lock marker over a locked area up to date with the player's money and level.
    virtual void UpdateParkingLock() {}
    // Glides the map camera onto the area and closes in to the focus zoom, over FocusSeconds.
    void GlideCameraHere(VukFramework::GameCameraPinch& pinch);
    // Keeps where the map camera stands and how far it is zoomed, for its return when the popup closes; the map's
    // camera rig, or null while there is none.
    VukFramework::GameCameraPinch* RememberCamera();
    // For an area with one building for every star: the locked model while locked (false), else that building with
    // its stand points collected (true).
    bool ShowLockOrOneBuilding();
    void OnDestroy() override { ProcessDestroy(); }

    // Rebuilds RolePoints and ToolPoints from the direct children of the unlocked model.
    void CollectModelPoints();
    // Workers of one kind present in RoleWorkers.
    bool HasWorkerOfKind(int roleType) const;
    // Steps RoleWorkers by index, dropping those whose object is gone.
    void StepWorkers();
    // Instantiates a worker template under the area and adds it to RoleWorkers.
    GameRoleAcWorker* CreateWorker(const std::string& resource, const std::string& name, int roleType, float walkSpeed,
                                   int createIndex);

private:
    // The selection's steps; false when it ends without a popup on the way.
    bool SelectForPopup();
    // A side business focuses by its own rule: at once while its next level waits for the dealer level.
    bool SelectBywork();
    engine::Sequence EffectSequence(int effect);
    engine::Sequence FocusSequence();
    engine::Sequence ExitSequence(int animationKind);
    bool exiting_ = false;
};
