#pragma once
// The recycling plant: scrap cars come in by truck and leave as steel. Once unlocked it grants steel every minute
// up to a daily cap, pays up to half an hour of absence when the map starts, receives a scrap truck every three
// minutes whose load the forklift carries to the shredder, and, while its gem specialist works there, fills a gem
// counter of at most 20 that the player empties by tapping the gem bubble. It rises by stars in its own upgrade
// popup. There is one plant on a map; it keeps itself in Instance.
//
// It is a side-business kind whose shop behaviour is switched off for its id: no award bubble, no shop model and
// no earnings of that kind; focus is the base's.

#include "engine/scene/Sequence.h"
#include "engine/ui/Forward.h"
#include "map/areas/GameBdAreaBywork.h"

#include <glm/glm.hpp>
#include <string>

namespace engine {
class ParticleSystem;
} // namespace engine

class GameForkliftAction;
class GameOtherAwardPopup;
class GamePathNode;

class GameBdAreaOther : public GameBdAreaBywork {
public:
    static inline GameBdAreaOther* Instance = nullptr;

    static constexpr const char* TruckTemplate = "_Prefab/GameCarScrapTruck";
    static constexpr const char* SteelReason = "自动收取回收厂奖励";
    // The specialist whose work fills the gem counter.
    static constexpr const char* GemEmployee = "10022";
    // The plant's looks that come with its stars: "Grow_2" … "Grow_6" under the built plot show from that star on.
    static constexpr const char* GrowthPrefix = "Grow_";

    // Scene values.
    engine::Ref<GameForkliftAction> ForkliftAction;
    engine::Ref<GamePathNode> givePath, LeavePath;
    // The scrap car's three stops on its way into the shredder.
    engine::Ref<GamePathNode> recyclingPath;
    // "{today}\n—\n{cap}" on the plant's panel, and the fill of the running steel minute.
    engine::Ref<engine::ui::Text> CarSize;
    engine::Ref<engine::ui::Image> fillImage;
    // The plant's panel, shown only while unlocked.
    engine::Ref<engine::Object> UI;
    // The scrap pile, shown from a truck's delivery until the forklift has cleared it.
    engine::Ref<engine::Object> CarImage;
    engine::Ref<engine::Object> ForkliftObj;
    // Where the gem bubble floats.
    engine::Ref<engine::Object> GemPoint;
    // The dust of every delivery step, played again each time.
    engine::Ref<engine::ParticleSystem> Effect;

    // Seconds toward the next truck; the first comes 80 s after the map starts.
    float nowGetCarTime = 100;
    engine::Ref<GameOtherAwardPopup> OtherAwardPopup;
    // Gems waiting, a mirror of the saved counter.
    int RecyclingPlantGemSize = 0;
    float nowGemTime = 0;
    // The plant is locked; refreshed every frame.
    bool IsLock = true;

    static constexpr float getCarTime = 180;
    // Each leg of a scrapped car, and each pause after one.
    static constexpr float RecyclingStepTime = 12;
    static constexpr float workTime = 60;
    // Steel a minute, and the daily cap.
    float workValue() const;
    float workUpperLimit() const;

    // A scrap truck sets out for the pile; returns its object.
    engine::Object* CreateStudentMore();
    // The same, starting the truck timer again; the tutorial's plant stage sends one this way.
    engine::Object* CreateStudentMore2();
    void OnForkliftGetCar();
    void OnForkliftMoveEnd();
    void LevelUpAc(const std::string& areaId, bool unlocked);
    void UpdateParkingLock() override;
    // Takes the car object along the three stops of recyclingPath, a leg and a pause each, then pauses, destroys it
    // and pauses once more. The sequence belongs to the plant and ends with it; a car destroyed on the way ends it.
    engine::SequenceHandle CarRecycling(engine::Object* car);
    // Empties the gem counter; returns what it held.
    int TakeGems();

    void ProcessStart() override;
    void ProcessDestroy() override;
    void ProcessUpdate() override;
    void OnAreaUpgrade(const std::string& areaId, bool unlocked) override;
    void UpdateLockState(int effect) override;

private:
    void GrantOfflineSteel();
    void StepSteel(float dt);
    void StepGems(float dt);
    void RefreshSteelText();
    void ShowWorkingParts();
    // After a second, so the unlock effect has shown the built plot first.
    void ShowWorkingPartsSoon();
    void PlayDust(glm::vec3 at, float scale);
    void ShowGrowth();
    engine::Sequence RunCarRecycling(engine::Ref<engine::Object> car);
};
