#pragma once
// A placed run of points that something on the map moves along: a bay's approach, a queue, an area's way out, a
// road. The points are local to the node; their world copies are taken when the node is created and again each time
// it is enabled, so that a node under a hidden or moved building still answers where its points were laid.

#include "engine/scene/Component.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

class GamePathNode : public engine::Component {
public:
    std::string Key;
    // Group number: the registry lists nodes by it.
    int Order = 0;
    float Weight = 1;
    // Local Euler angles a car takes when it stops at this node.
    glm::vec3 InEulr{0};
    // Node-local points; only the stop point is used by the game.
    glm::vec3 CenterVec{0}, InVec{0}, OutVec{0}, QueJudgeVec{0};
    glm::vec3 WarnWorldVec{0};
    std::vector<glm::vec3> QuePoints;

    // Snapshot of QuePoints in world space.
    std::vector<glm::vec3> QueWorldPos;
    std::vector<int> FreePoints;
    std::vector<int> InUsePoints;

    // The named points with the node's current transform.
    glm::vec3 InWorldVec() const;
    glm::vec3 CenterWorldVec() const;
    glm::vec3 OutWorldVec() const;
    glm::vec3 QueJudgeWorldVec() const;
    glm::vec3 GetQueWorldPos(int index) const;
    // Entry k of the snapshot; the node's own position for an index it does not have.
    glm::vec3 SnapshotPoint(int index) const;

    glm::vec3 GetRandomQueWorldPos() const;
    bool HaveFreePos() const { return !FreePoints.empty(); }
    // A free index chosen at random; it stays free until taken with GetFreePos.
    int GetFreeIndex() const;
    glm::vec3 GetFreePos(int index);
    void SetFreePos(int index);

    // Takes the world snapshot again and frees every point nobody holds. Called on create and enable.
    void Refresh();

protected:
    void OnCreate() override { Refresh(); }
    void OnEnable() override { Refresh(); }
};
