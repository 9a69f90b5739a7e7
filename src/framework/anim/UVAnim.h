#pragma once
// Scrolls a texture across its surface: steadily (water, a conveyor belt), or in steps through a list of offsets
// (a flip-book). Scrolling may follow the map's speed-up.

#include "engine/scene/Component.h"

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Material;
} // namespace engine

namespace VukFramework {

class UVAnim : public engine::Component {
public:
    bool CanMove = false;
    // Found when it starts when unset: a private copy for an interface graphic, the renderer's own for a mesh.
    std::shared_ptr<engine::Material> UVMaterial;
    // Offset per second.
    glm::vec2 MoveOffset{0};
    bool IsUi = false;
    std::string OffsetPropertyStr = "_MainTex";
    bool IsAdd = true;
    int OffsetIndex = 0;
    std::vector<glm::vec2> OffsetVecs;
    // Seconds between steps; 0 or less scrolls continuously.
    float RatateDuration = 0;
    // The start delay, then the time of the next step.
    double Timer = 0;
    bool IsSpeedUp = false;
    float Multiple = 1;

    // The map's speed-up factor; the map connects it.
    static inline std::function<float()> SpeedUpFactor = [] { return 1.0f; };

    void StartMove() { CanMove = true; }
    void StopMove() { CanMove = false; }
    void Update() override;

protected:
    void OnStart() override;

private:
    glm::vec2 Offset() const;
    void SetOffset(glm::vec2 offset);
};

} // namespace VukFramework
