/*
 * Animates an object's scale by chaining tweens that restart each other, and sets a render layer
 * through a hierarchy by recursion.
 */
#include "framework/util/VukExtensionTool.h"

#include "engine/scene/Tween.h"

namespace VukFramework {

void VukExtensionTool::UIBreatheAnim(engine::Object& object, float seconds)
{
    using namespace engine;
    // Without this, a second call would leave two chains fighting over the scale. The object's
    // other tweens are cancelled too.
    tween::Kill(object);
    Object* target = &object;
    tween::Scale(object.transform(), 1.1f, seconds).SetEase(Ease::InSine).OnComplete([target, seconds] {
        tween::Scale(target->transform(), 1.0f, seconds).SetEase(Ease::InSine).OnComplete([target, seconds] {
            UIBreatheAnim(*target, seconds);
        });
    });
}

void VukExtensionTool::SetLayer(engine::Object& object, int layer)
{
    for (size_t i = 0; i < object.ChildCount(); ++i)
        SetLayer(object.Child(i), layer);
    object.SetLayer(layer);
}

} // namespace VukFramework
