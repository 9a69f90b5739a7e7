/*
 * Groups path nodes by Order once; a search that finds none is repeated on the next call, while a
 * filled map stays.
 */
#include "actors/path/GamePathControl.h"

#include "actors/path/GamePathNode.h"
#include "engine/scene/Object.h"

const std::map<int, std::vector<engine::Ref<GamePathNode>>>& GamePathControl::AllNodeDic()
{
    if (allNodeDic_.empty() && PathNodeParent)
        for (GamePathNode* node : PathNodeParent->GetAllInChildren<GamePathNode>())
            allNodeDic_[node->Order].push_back(node);
    return allNodeDic_;
}
