#pragma once
// A road's start: makes car records and car objects, gives each a car actor in its first state, keeps them and steps
// them every frame. Its kind decides what it makes: the buy scene's cars one at a time, the map's road cars that may
// stop at the check area, rewarded-video and recruit cars that go straight into the check queue, and traffic.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <string>
#include <vector>

class CarData;
class GameSideCarItem;
class GamePathNode;
enum class CarAcState : int;

enum class CreaterType : int { BuyManual = 0, BuyAutomic = 10, BuyAutomicRv = 11, BuyAutomicBuy = 12, NPC = 20 };

class GameMapRoadCarCreater : public engine::Component {
public:
    // While empty, the spawn interval is never read from the level table.
    std::string AreaId;
    CreaterType Type = CreaterType::BuyAutomic;
    engine::Ref<GamePathNode> PathNode;
    engine::Ref<GamePathNode> EndPathNode;
    std::vector<engine::Ref<GameSideCarItem>> CarList;
    int carLevel = 1;
    // Model ids still to hand out; shared with the buy scene, which may replace it.
    std::shared_ptr<std::vector<std::string>> CarRandomList = std::make_shared<std::vector<std::string>>();
    float CreatedSpacing = 30;
    float CreatedBaseHeight = 100;
    float Time = 0;
    float IntervalTime = 0;
    // Buy scene: cars still to come in this visit.
    int SurplusCarSize = 0;

    void ProcessUpdate();
    // Makes a map car for a record; none when its model is missing.
    GameSideCarItem* CreatedPipelineCar(const std::shared_ptr<CarData>& record, CarAcState state, float speed);

    const std::vector<std::string>& SetCarRandomList(int level, int size, int star);
    std::string GetRandomCarId(int level, int index);
    std::string GetRvCarId(int level, int index);
    void SetLevelUpCarRandomList(int oldLevel, int newLevel);
    void OnLevelUpgrade(int oldLevel, int newLevel);
    void RefreshIntervalTime();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void StepManual();
    void StepAutomatic();
    void StepRewarded();
    void StepRecruit();
    void StepTraffic();
    void StepCars();
    bool CheckQueueHasRoom() const;
    std::shared_ptr<CarData> PlainRecord(const std::string& id) const;
    std::shared_ptr<CarData> ManualRecord();

    bool subscribed_ = false;
    // The first road car of a visit starts close to the turn-off, so that a player who has just arrived does not
    // watch an empty road; the interval counts from it as from any other.
    bool firstCarSent_ = false;
};
