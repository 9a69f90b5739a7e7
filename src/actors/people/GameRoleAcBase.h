#pragma once
// The root of every person on the map: its kind and state, its animator and shadow, and its own walking path. A
// person has no per-frame call of its own; its owner (an area, a customer spawner) steps it, so it stops with them.
// Routes come from the walkable mesh; their corners are pushed outward and jittered so that people do not all walk
// one line.

#include "actors/path/GamePathData.h"
#include "actors/people/RoleEnums.h"
#include "engine/nav/NavPath.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <glm/glm.hpp>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {
class Animator;
class NavMesh;
} // namespace engine
class GamePathNode;

class GameRoleAcBase : public engine::Component {
public:
    RoleType SelfType = RoleType::Employee;
    float WalkSpeed = 4;
    RoleState PreState = RoleState::None;
    RoleState CurState = RoleState::None;
    engine::Ref<GamePathNode> SelfPathNode;
    GamePathData SelfPathData;
    int QueIndex = -1;
    float WorkTime = 0;
    float TotalTime = 1;
    engine::Ref<engine::Animator> SelfAnim;
    engine::Ref<engine::Object> ShadowModel;
    engine::Ref<engine::Object> SkinRoot;
    engine::Ref<engine::Object> PrizeUi;
    int WalkType = 3;
    glm::vec2 RandomOffsetDir{0.5f, 1.5f};
    glm::vec2 RandomOffsetX{-0.3f, 0.3f};
    glm::vec2 RandomOffsetZ{-0.3f, 0.3f};
    // How far the walker stands off its path to keep clear of others; it fades over the walk's last stretch, and a
    // new path starts with none.
    glm::vec3 Sidestep{0};
    // Whether the walker steps aside for the others on foot; off for those who work between a room's walls.
    bool KeepsApart = false;
    // The place this person stands on, makes for or waits to make for, kept from the others; none while it has none.
    std::optional<glm::vec3> StandAt;

    GameRoleAcBase();
    ~GameRoleAcBase() override;

    // The walkable mesh people route over in this scene; none means straight lines.
    static inline engine::NavMesh* ActiveNavMesh = nullptr;

    virtual void LoadShadowModel();
    virtual void LoadAnimModel(const std::string& templatePath, bool useShadow);
    virtual void ProcessStart() {}
    virtual void SetState(RoleState state);
    virtual void InitRole(RoleType type);
    virtual void ProcessUpdate();
    virtual void ProcessNavPath(glm::vec3 start, glm::vec3 end);
    virtual void ProcessNodePath(glm::vec3 start, glm::vec3 end, const engine::NavPath& route);
    virtual void MoveToPos(glm::vec3 position);
    virtual void ProcessSelect() {}
    virtual bool ProcessSelectEvent() { return false; }
    virtual void ProcessLeaveArea() {}
    virtual void ProcessEndRelatedAc() {}
    virtual glm::vec3 GetGeneratePoint(const std::string& kind);

    void CreatePath();
    // The person's own place at a spot, clear of those the others on foot stand on or have kept; it keeps it.
    glm::vec3 OwnPlace(glm::vec3 spot);
    // One step along the own path, `scale` times the usual distance, off it by the sidestep; false once the end is
    // reached.
    bool WalkStep(float scale = 1);
    // Plays an animator state by name when there is an animator.
    void PlayAnim(const std::string& state);
    // Turns to face a point on the ground; a point closer than 0.00001 leaves the facing as it is.
    void FaceToward(glm::vec3 target);

protected:
    void OnCreate() override;
    // The walkable ground holds the straight line between the two points.
    bool Straight(glm::vec3 from, glm::vec3 to) const;
    void OnStart() override { ProcessStart(); }

private:
    // Everyone on foot, in the order they were made, for keeping them apart.
    static inline std::vector<GameRoleAcBase*> people_;
    // The positions of the others on show, in a buffer kept between calls.
    std::span<const glm::vec3> OthersOnShow(bool withPlaces) const;
};
