/*
 * Binds a component to its area, item and level table in Init, and listens for asset changes from
 * OnCreate until OnDestroy.
 */
#include "map/slots/GameBdTag.h"

#include "data/GameData.h"
#include "data/building/BdArea.h"
#include "framework/VukEvents.h"
#include "map/areas/GameBdArea.h"

using VukFramework::VukEvents;

void GameBdTag::OnCreate()
{
    VukEvents::AssetChangeAc.Add(this, &GameBdTag::OnAssetChange);
}

void GameBdTag::OnDestroy()
{
    VukEvents::AssetChangeAc.Remove(this, &GameBdTag::OnAssetChange);
}

void GameBdTag::Init(GameBdArea& area)
{
    ParentBdArea = &area;
    SelfArea = area.SelfArea;
    // A bay of no item drops earlier bindings, so a repeated Init leaves none behind.
    if (SelfSlot.InfoId.empty()) {
        SelfInfo.reset();
        SelfConfig.reset();
        return;
    }
    if (SelfArea)
        for (const auto& info : SelfArea->BdInfos)
            if (info->InfoId == SelfSlot.InfoId) {
                SelfInfo = info;
                break;
            }
    const auto& configs = GameData::Instance().AllBdConfigDic;
    auto it = configs.find(SelfSlot.InfoId);
    SelfConfig = it != configs.end() ? it->second : nullptr;
}

// Subscribed through a pointer to a virtual method, so a derived class's override receives the
// event.
void GameBdTag::OnAssetChange(const std::string&, float) {}
