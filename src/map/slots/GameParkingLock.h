#pragma once
// The marker over something locked: four corner frames, a centre piece, an arrow while the unlock is affordable,
// optional junk models and a panel with the costs.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"
#include "framework/localization/GameLanguage.h"

#include <array>
#include <optional>
#include <string>
#include <tsl/ordered_map.h>
#include <vector>

class GameParkingLock : public engine::Component {
public:
    // What the marker says; the numbers are compared by the area kinds.
    enum MarkerState { Fresh = 0, Affordable = 1, CostShort = 2, LevelTooLow = 3 };
    static constexpr const char* TemplatePath = "_Map/ParkingLock";

    std::vector<engine::Ref<engine::Object>> Quadrangles;
    std::vector<engine::Ref<engine::Object>> Garbages;
    engine::Ref<engine::Object> ArrowChild, CenterChild, UiRoot;
    float Width = 1, Length = 1, Scale = 1;
    int State = Fresh;
    int GarbageIndex = -1;
    engine::Ref<engine::ui::Text> CashText, GemText, SteelText;

    static GameParkingLock* Created(engine::Object& parent, float width, float length, float scale, int garbageIndex);
    void UpdateModel();
    void UpdateState(int state, const tsl::ordered_map<std::string, float>* costs);

protected:
    void OnStart() override { UpdateModel(); }

private:
    // Everything the marker's parts and cost lines are made from; the areas ask each step, and the parts are set
    // again only when this differs from what they were last set from.
    struct Shown {
        int state = Fresh;
        int garbageIndex = -1;
        bool panel = false;
        VukFramework::GameLanguage language = VukFramework::GameLanguage::English;
        std::array<float, 3> amounts{}; // per cost line, 0 while it is hidden
        std::array<bool, 3> held{};
        bool operator==(const Shown&) const = default;
    };
    std::optional<Shown> shown_;
};
