#pragma once
// A rolling digit reel: two strips of the digits 0 to 9 that take turns, so the reel can spin several full turns
// before it stops on the target digit.

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace VukFramework {

class ComNumberScroll : public engine::Component {
public:
    engine::Ref<engine::Object> GroupRoot;
    // Strips of ten digit labels each.
    std::vector<engine::Ref<engine::Object>> NumberGroups;
    float OffsetSpace = 50;
    // Height of one strip and of one digit.
    float GroupLength = 1000;
    float NumberUiLength = 100;
    // Full strips rolled before stopping.
    int CircleAmount = 3;
    engine::Curve AnimCurve = engine::Curve::Linear();
    int TargetNumber = 0;
    float AnimTime = 2;

    void InitNumber(int n);
    void SetFinalNumber(int n, float time);
    void TestNumber(int n) { SetFinalNumber(n, AnimTime); }

protected:
    void OnStart() override;

private:
    void WrapStrips();
};

} // namespace VukFramework
