#pragma once
// The base of every scene component that belongs to one upgrade item of an area: it binds to its area, its item
// and the item's level table when the area initialises.

#include "data/building/BdParkingSlot.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <string>

class BdArea;
class BdInfo;
class BdConfig;
class GameBdArea;

class GameBdTag : public engine::Component {
public:
    // The bay record: InfoId and Order are scene data; InUse is the map's occupancy.
    BdParkingSlot SelfSlot;
    std::shared_ptr<BdArea> SelfArea;
    // The upgrade item named by SelfSlot.InfoId, none for a bay of no item.
    std::shared_ptr<BdInfo> SelfInfo;
    std::shared_ptr<BdConfig> SelfConfig;
    engine::Ref<GameBdArea> ParentBdArea;
    // Scene object shown while the bay is locked; destroyed when it opens.
    engine::Ref<engine::Object> LockModel;

    virtual void Init(GameBdArea& area);
    virtual void OnAssetChange(const std::string& asset, float amount);

protected:
    void OnCreate() override;
    void OnDestroy() override;
};
