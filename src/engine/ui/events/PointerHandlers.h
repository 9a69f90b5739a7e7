#pragma once
// The pointer callbacks. A component takes part by deriving from the ones it wants beside Component:
//
//     class Button : public Component, public IPointerDownHandler, public IPointerClickHandler { ... };
//
// A press goes to the nearest object, from the graphic under the finger upwards, that handles it. Up goes to the
// object that took the press, wherever the finger is then; a click follows when the finger rises over the same
// object without having dragged. A drag goes to the nearest drag handler (a scroll view) and cancels the click. The
// wheel goes to the nearest scroll handler under the pointer.

#include "engine/scene/Object.h"
#include "engine/ui/events/PointerEvent.h"

namespace engine::ui {

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& e) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& e) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& e) = 0;
};

// Told at the press, before any drag, so that a moving scroll view stops under the finger.
class IInitializeDragHandler {
public:
    virtual ~IInitializeDragHandler() = default;
    virtual void OnInitializeDrag(const PointerEvent& e) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& e) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEvent& e) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& e) = 0;
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& e) = 0;
};

// The nearest object from `from` upwards with an enabled component implementing T, or null.
template <class T>
Object* FindHandler(Object* from)
{
    for (Object* o = from; o; o = o->Parent())
        for (const auto& c : o->Components())
            if (dynamic_cast<T*>(c.get()) && c->ActiveAndEnabled() && !c->Destroying())
                return o;
    return nullptr;
}

} // namespace engine::ui
