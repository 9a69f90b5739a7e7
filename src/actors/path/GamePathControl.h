#pragma once
// The registry of the scene's path nodes by group number, built on first use from the nodes under PathNodeParent.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/util/UniqueComponent.h"

#include <map>
#include <vector>

class GamePathNode;

class GamePathControl : public VukFramework::UniqueComponent<GamePathControl> {
public:
    engine::Ref<engine::Object> PathNodeParent;

    const std::map<int, std::vector<engine::Ref<GamePathNode>>>& AllNodeDic();

private:
    std::map<int, std::vector<engine::Ref<GamePathNode>>> allNodeDic_;
};
