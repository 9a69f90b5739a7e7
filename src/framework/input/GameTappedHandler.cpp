/*
 * Registers code listeners for tap and press under a separate key each, so replacing those of one
 * event leaves the other's alone.
 */
#include "framework/input/GameTappedHandler.h"

namespace VukFramework {

void GameTappedHandler::AddCodeListener(engine::Event<>& event, const void* key, std::function<void()> action,
                                        bool clearBefore)
{
    // Has to come before Add, or the new action would be removed with the old ones.
    if (clearBefore)
        event.RemoveAllOf(key);
    event.Add(key, std::move(action));
}

void GameTappedHandler::AddTapListener(std::function<void()> action, bool clearBefore)
{
    AddCodeListener(TappedEvent, &tapKey_, std::move(action), clearBefore);
}

void GameTappedHandler::AddPressListener(std::function<void()> action, bool clearBefore)
{
    AddCodeListener(PressedEvent, &pressKey_, std::move(action), clearBefore);
}

} // namespace VukFramework
