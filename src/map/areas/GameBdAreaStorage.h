#pragma once
// The storage area holds cars as waiting records without a car object and, every few seconds, gives the earliest
// one to a repair room (a clean room when none works), booking its storage income.

#include "map/areas/PipelineArea.h"

namespace engine::ui {
class Text;
}
class CarData;
enum class CarStateType : int;

class GameBdAreaStorage : public PipelineArea {
public:
    static inline GameBdAreaStorage* Instance = nullptr;
    static inline int m_SlotCount = 0;
    static inline int m_CarCount = 0;
    engine::Ref<engine::ui::Text> StorageCountText;
    float CdTime = 3;
    float m_TimeCount = 0;

    void ProcessStart() override;
    void ProcessDestroy() override;
    void ProcessUpdate() override;
    void OnSceneInitEvent(VukFramework::SceneId scene) override;
    void UpdateState() override;
    void UpdateLockState(int effect) override;
    void PlayAreaEffectFinish() override;
    void UpdateSpecialWroker(std::string) override {}
    void UpdateParkingLock() override;
    void OnAreaInfoUpgrade(std::string uniqueId) override;

    // Capacity, and the cars waiting here (records only), counted again when the cache reads 0.
    static int SlotCount();
    static int CarCount();
    // Room for one more: unlocked and fewer waiting cars than capacity.
    static bool CanEmptySlot();
    // The waiting records, earliest first.
    static std::vector<std::shared_ptr<CarData>> WaitingCars();

    // Gives the player a waiting item: that one when it exists, else a random one; 0 draws.
    static void CreateWaitProp(int propId);
    // The first candidate not already waiting; the first of all when every one is.
    static int RandomProp(const std::vector<int>& shuffledCandidates);

    void UpdateCountText();
    void OnChangeCarState(CarStateType state, std::string areaId);
    // Bought cars arrive as records too; they are counted the moment they are added.
    void OnGetNewCar(std::shared_ptr<CarData> car);

private:
    void Recount();
    void ReleaseEarliest();
};
