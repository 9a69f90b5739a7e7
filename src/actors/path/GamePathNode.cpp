/*
 * Answers where a node's points lie in the world and hands out its spots by index. Refresh fills
 * QueWorldPos and FreePoints, GetFreeIndex proposes a spot, GetFreePos moves it to InUsePoints and
 * SetFreePos moves it back. Answers from QueWorldPos date from the last Refresh, while those using
 * TransformPoint follow the node as it moves.
 */
#include "actors/path/GamePathNode.h"

#include "engine/core/Random.h"
#include "engine/scene/Object.h"

#include <algorithm>

glm::vec3 GamePathNode::InWorldVec() const
{
    return transform().TransformPoint(InVec);
}
glm::vec3 GamePathNode::CenterWorldVec() const
{
    return transform().TransformPoint(CenterVec);
}
glm::vec3 GamePathNode::OutWorldVec() const
{
    return transform().TransformPoint(OutVec);
}
glm::vec3 GamePathNode::QueJudgeWorldVec() const
{
    return transform().TransformPoint(QueJudgeVec);
}

glm::vec3 GamePathNode::GetQueWorldPos(int index) const
{
    if (index < 0 || index >= int(QuePoints.size()))
        return transform().Position();
    return transform().TransformPoint(QuePoints[index]);
}

glm::vec3 GamePathNode::SnapshotPoint(int index) const
{
    if (index < 0 || index >= int(QueWorldPos.size()))
        return transform().Position();
    return QueWorldPos[index];
}

glm::vec3 GamePathNode::GetRandomQueWorldPos() const
{
    if (QueWorldPos.empty())
        return transform().Position();
    return QueWorldPos[engine::Random::Index(int(QueWorldPos.size()))];
}

int GamePathNode::GetFreeIndex() const
{
    // With nothing free there is no index to draw, and -1 tells the caller so.
    if (FreePoints.empty())
        return -1;
    return FreePoints[engine::Random::Index(int(FreePoints.size()))];
}

glm::vec3 GamePathNode::GetFreePos(int index)
{
    std::erase(FreePoints, index);
    InUsePoints.push_back(index);
    if (index < 0 || index >= int(QueWorldPos.size()))
        return transform().Position();
    return QueWorldPos[index];
}

void GamePathNode::SetFreePos(int index)
{
    std::erase(InUsePoints, index);
    // The order of the list does not matter, since GetFreeIndex draws at random.
    FreePoints.push_back(index);
}

void GamePathNode::Refresh()
{
    QueWorldPos.clear();
    for (auto& p : QuePoints)
        QueWorldPos.push_back(transform().TransformPoint(p));
    // A spot still held by somebody stays held: refilling it would let two people take it, and giving it back
    // later would list it twice.
    FreePoints.clear();
    // With three points and 1 held, FreePoints becomes 0, 2; index 1 returns only through
    // SetFreePos.
    for (int i = 0; i < int(QuePoints.size()); ++i)
        if (std::find(InUsePoints.begin(), InUsePoints.end(), i) == InUsePoints.end())
            FreePoints.push_back(i);
}
