#pragma once
// The storage area holds cars as waiting records without a car object and, every few seconds, gives the earliest
// one to a repair room (a clean room when none works), booking its storage income.

#include "map/areas/WaitingLot.h"

class GameBdAreaStorage : public WaitingLot {
public:
    GameBdAreaStorage();

    static inline GameBdAreaStorage* Instance = nullptr;
    // The storage's own route: a car comes in off the lane up its first points and stands on the last of them to be
    // taken in; one brought out starts at the other end and leaves by a mouth of its own, so that no car leaves by
    // the way cars come in.
    static constexpr int WayIn = 3, WayOut = 3, Mouth = 4;
    float CdTime = 3;
    float m_TimeCount = 0;

    void ProcessStart() override;
    void ProcessDestroy() override;
    void ProcessUpdate() override;
    void OnSceneInitEvent(VukFramework::SceneId scene) override;
    void PlayAreaEffectFinish() override;
    void UpdateSpecialWroker(const std::string&) override {}
    void UpdateParkingLock() override;

    // Capacity, and the cars waiting here (records only), counted again when the cache reads 0.
    static int SlotCount();
    static int CarCount();
    // Room for one more: unlocked and fewer waiting cars than capacity.
    static bool CanEmptySlot();

    // Gives the player a waiting item: that one when it exists, else a random one; 0 draws.
    static void CreateWaitProp(int propId);
    // The first candidate not already waiting; the first of all when every one is.
    static int RandomProp(const std::vector<int>& shuffledCandidates);

    // Bought cars arrive as records too; they are counted the moment they are added.
    void OnGetNewCar(const std::shared_ptr<CarData>& car);

private:
    void ReleaseEarliest();
};
