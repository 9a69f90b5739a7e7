#pragma once
// The tap and press events of a 3D object that can be tapped (a building's collider, a car's tap collider, a
// resting worker's bubble). A scene's tap ray calls it; features hang their reactions on it, either bound by the
// object's template or added in code.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <functional>

namespace VukFramework {

class GameTappedHandler : public engine::Component {
public:
    engine::Event<> TappedEvent;
    engine::Event<> PressedEvent;

    // A handler switched off (a plot whose feature is still to come) swallows its taps and answers nothing.
    void ProcessTappedEvent()
    {
        if (Enabled())
            TappedEvent.Raise();
    }
    void ProcessPressedEvent()
    {
        if (Enabled())
            PressedEvent.Raise();
    }
    // With clearBefore, the listeners added here earlier go first (those bound by the template stay), so that a
    // reused object has exactly one.
    void AddTapListener(std::function<void()> action, bool clearBefore);
    void AddPressListener(std::function<void()> action, bool clearBefore);

private:
    static void AddCodeListener(engine::Event<>& event, const void* key, std::function<void()> action,
                                bool clearBefore);
    // Keys of the listeners added in code.
    char tapKey_ = 0, pressKey_ = 0;
};

} // namespace VukFramework
