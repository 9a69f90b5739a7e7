#pragma once
// Settings that reach every graphic below an object: an alpha that multiplies down the hierarchy (a popup fading
// out), whether what is below reacts to the pointer, and whether it takes taps at all. A fully transparent group
// still takes taps unless blocksRaycasts is cleared.

#include "engine/scene/Component.h"

namespace engine::ui {

class CanvasGroup : public Component {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    // Cleared: taps still stop here, but no pointer handler below is told of them.
    bool interactable = true;
    // Cleared: taps pass through to whatever is beneath.
    bool blocksRaycasts = true;

    // The alpha of every group above and on `object`, multiplied.
    static float AlphaAt(const Object& object);
    // Whether the groups above and on `object` let it react.
    static bool InteractableAt(const Object& object);

private:
    float alpha_ = 1;
};

} // namespace engine::ui
