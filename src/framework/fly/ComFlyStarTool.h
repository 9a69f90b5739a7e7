#pragma once
// A star that sparkles out of a finished task or level and flies to its counter, growing or shrinking on the way.
// It starts by itself once its object starts.

#include "engine/core/Ease.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

#include <glm/glm.hpp>
#include <string>

namespace engine {
class ParticleSystem;
} // namespace engine

namespace VukFramework {

class ComFlyStarTool : public engine::Component {
public:
    static constexpr const char* TemplatePath = "ComFlyStarTool";
    static constexpr const char* StarSound = "_Sounds/complete";
    static constexpr float AppearSeconds = 0.2f;

    engine::Ref<engine::ui::Image> IconImage;
    engine::Ref<engine::ParticleSystem> selfParticle;
    glm::vec3 StartPos{0}; // world
    glm::vec3 EndPos{0};   // world
    float MoveDelayTime = 0;
    float MoveTime = 0.5f;
    engine::Ease MoveType = engine::Ease::InQuad;
    glm::vec3 FromScale{1};
    glm::vec3 ToScale{1};
    bool DestoryOnEnd = true;
    bool UseScaleAppear = false;

    // A star under the popup root at `start`, on its way to `end` once it starts; null without a popup root.
    static ComFlyStarTool* FlyIcon(glm::vec3 start, glm::vec3 end, float delay, float moveTime);
    static ComFlyStarTool* Create(engine::Object& parent);
    // The picture at its native size, at a fixed scale for the whole flight.
    void SetIcon(const std::string& path, glm::vec3 scale);

protected:
    void OnStart() override { StartFly(); }

private:
    void StartFly();
};

} // namespace VukFramework
