#pragma once
// Small helpers over the object hierarchy and the interface.

#include "engine/scene/Object.h"

namespace VukFramework {

class VukExtensionTool {
public:
    // Detaches every child at once (the count reads 0 straight away) and destroys them at the end of the frame.
    static void RemoveAllChildren(engine::Object& parent) { parent.DestroyChildren(); }
    // An endless breath: up to 1.1 and back to 1, each way over `seconds` with a sine ease-in, until the object's
    // tweens are cancelled or it is destroyed. Calling it again restarts from the current scale.
    static void UIBreatheAnim(engine::Object& object, float seconds);
    // Sets the render layer of every descendant, children before their parent, and last of the object itself.
    static void SetLayer(engine::Object& object, int layer);
};

// Marks objects; carries nothing.
class VukTag : public engine::Component {};

} // namespace VukFramework
