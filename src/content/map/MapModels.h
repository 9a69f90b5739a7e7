#pragma once
// The templates the map's areas instantiate at run time: each plot's working model (its worker stand points, tool
// places and count sign), its building-site model with the lock marker, the lock marker itself, the area bubble and
// the unlock and upgrade effects.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/ui/IProbeName.h"
#include "engine/ui/events/PointerHandlers.h"

#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <string>

namespace engine {
class MeshBuilder;
class Object;
} // namespace engine
namespace engine::ui {
class RectTransform;
}

namespace content::map {

void RegisterMapModels();

// A moving piece of the map: one mesh at a local position, with the map's own material, painted one colour or, with
// none, keeping the shape's own.
engine::Object& Piece(engine::Object& parent, const char* name, const engine::MeshBuilder& shape, glm::vec3 at,
                      std::optional<glm::vec4> colour);
// The tap on a floating bubble's face: it calls `onTap`, and scripts know it by the bubble's name (`named`).
class BubbleTap : public engine::Component, public engine::ui::IPointerClickHandler, public engine::ui::IProbeName {
public:
    std::function<void()> onTap;
    engine::Ref<engine::Object> named;
    void OnPointerClick(const engine::ui::PointerEvent&) override
    {
        if (onTap)
            onTap();
    }
    std::string ProbeName() const override { return named ? named->Name() : object().Name(); }
};

} // namespace content::map
