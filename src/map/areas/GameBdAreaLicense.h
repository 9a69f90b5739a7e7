#pragma once
// The license area: sold cars wait here as records, are brought one at a time into the service slot, licensed by
// the desk worker and his colleague at the car, and then drive off the map.

#include "map/areas/PipelineArea.h"

namespace engine::ui {
class Text;
}
class CarData;
enum class CarStateType : int;

class GameBdAreaLicense : public PipelineArea {
public:
    static inline GameBdAreaLicense* Instance = nullptr;
    engine::Ref<GameQueControl> RoleQueCtrl;
    static inline int m_SlotCount = 0;
    static inline int m_CarCount = 0;
    engine::Ref<engine::ui::Text> StorageCountText;

    void ProcessStart() override;
    void ProcessDestroy() override;
    void ProcessUpdate() override;
    void OnSceneInitEvent(VukFramework::SceneId scene) override;
    void UpdateState() override;
    void UpdateLockState(int effect) override;
    void UpdateSpecialWroker(std::string employeeId) override;
    void InServerSlot(GameSideCarItem& car) override;
    void OutServerSlot() override;
    void OnAreaInfoUpgrade(std::string uniqueId) override;
    void CreateWorkers() override;

    static int SlotCount();
    static int CarCount();
    static bool CanEmptySlot();
    static std::vector<std::shared_ptr<CarData>> WaitingCars();

    void UpdateCountText();
    void OnChangeCarState(CarStateType state, std::string areaId);

private:
    void Recount();
};
