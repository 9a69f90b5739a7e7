/*
 * Keeps one record for each finger that went down on a graphic, in a static map by finger id, and
 * turns its movement into handler calls. Process drives it: records whose finger is gone are ended
 * first, then each finger goes through Begin or Move, and End when it lifts. The raycaster picks
 * the graphic, FindHandler climbs from there to the object that takes the press, click or drag,
 * and Send delivers the event. Scroll and InterfaceAt cast afresh and use no record.
 */
#include "engine/ui/events/EventSystem.h"

#include "engine/input/Gestures.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/PointerHandlers.h"
#include "engine/ui/events/Raycaster.h"
#include "engine/ui/graphics/Graphic.h"

#include <algorithm>
#include <map>

namespace engine::ui {

namespace {
constexpr float ReferenceWidth = 720;

// One finger from press to release. Both targets are chosen at the press and stay the same
// wherever the finger goes. Once clickEligible turns false it stays so, and bringing the finger
// back to its start does not restore the click.
struct Pointer {
    PointerEvent event;
    Ref<Object> clickTarget;
    Ref<Object> dragTarget;
    bool clickEligible = false;
};

struct State {
    bool enabled = true;
    std::map<int, Pointer> pointers;
};

State& S()
{
    static State state;
    return state;
}

// Calls `fn` on every enabled component of `target` implementing T; the target may be gone by now.
template <class T, class F>
void Send(const Ref<Object>& target, F&& fn)
{
    Object* o = target.Get();
    if (!o)
        return;
    // The receivers are listed before the first call, because a handler that adds or removes
    // components could upset a loop over the object's own list.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : o->Components())
        if (dynamic_cast<T*>(c.get()) && c->ActiveAndEnabled() && !c->Destroying())
            receivers.emplace_back(c.get());
    // A handler may destroy its neighbours; each is asked again whether it still lives.
    for (const Ref<Component>& r : receivers)
        if (Component* c = r.Get(); c && !c->Destroying())
            fn(*dynamic_cast<T*>(c));
}

// The interactable object under the point, and the top graphic's object whatever it is.
struct Under {
    Object* hovered = nullptr;
    bool interactable = false;
};

Under HitUnder(glm::vec2 screen)
{
    const std::optional<RaycastHit> hit = Raycaster::Raycast(screen);
    if (!hit)
        return {};
    return {&hit->graphic->object(), hit->interactable};
}

void Begin(const Finger& f)
{
    const Under under = HitUnder(f.position);
    // A finger that goes down over no graphic gets no record, so sliding onto the interface later
    // does nothing.
    if (!under.hovered)
        return;
    Pointer p;
    p.event.pointerId = f.id;
    p.event.position = p.event.pressPosition = f.position;
    p.event.hovered = under.hovered;
    // Without interaction the record is still kept, but with empty targets: the finger counts as
    // down while Send finds nobody to tell.
    if (under.interactable) {
        Object* down = FindHandler<IPointerDownHandler>(under.hovered);
        Object* click = FindHandler<IPointerClickHandler>(under.hovered);
        // The press and the click may belong to different objects: with a down handler on a child
        // and a click handler on its parent, the child is pressed and the parent clicked.
        p.event.pressed = down ? down : click;
        p.clickTarget = click;
        p.clickEligible = true;
        p.dragTarget = FindHandler<IDragHandler>(under.hovered);
    }
    Pointer& stored = S().pointers[f.id] = p;
    const PointerEvent e = stored.event;
    Send<IPointerDownHandler>(e.pressed, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
    Send<IInitializeDragHandler>(stored.dragTarget, [&](IInitializeDragHandler& h) { h.OnInitializeDrag(e); });
}

void Move(Pointer& p, const Finger& f)
{
    // Must come before the position is overwritten: from 100 to 104 gives 4.
    p.event.delta = f.position - p.event.position;
    p.event.position = f.position;
    // Measured from the press point and not from the last frame, so a slow slide adds up to a drag
    // too.
    if (!p.event.dragging && glm::length(f.position - p.event.pressPosition) > EventSystem::DragThreshold()) {
        // The click is lost even when nothing here can be dragged.
        p.clickEligible = false;
        if (p.dragTarget) {
            p.event.dragging = true;
            const PointerEvent e = p.event;
            Send<IBeginDragHandler>(p.dragTarget, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
            // The press was the start of a drag, not of a tap: the pressed button lets go now.
            if (p.event.pressed && p.event.pressed != p.dragTarget) {
                Send<IPointerUpHandler>(p.event.pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
                p.event.pressed.Reset();
            }
        }
    }
    // The frame that begins a drag sends OnDrag as well, straight after OnBeginDrag. A finger held
    // still sends nothing.
    if (p.event.dragging && p.event.delta != glm::vec2(0)) {
        const PointerEvent e = p.event;
        Send<IDragHandler>(p.dragTarget, [&](IDragHandler& h) { h.OnDrag(e); });
    }
}

// Works on its own copy, because the callers take the record out of the map first; Pressed
// therefore answers null while these handlers run. The order is up, click, end of drag.
void End(Pointer p, bool allowClick)
{
    const Under under = allowClick ? HitUnder(p.event.position) : Under{};
    p.event.hovered = under.hovered;
    const PointerEvent e = p.event;
    Send<IPointerUpHandler>(e.pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    // The finger may rise over another graphic than it pressed, such as a label on the same
    // button, as long as the climb from there reaches the same click handler.
    if (allowClick && p.clickEligible && p.clickTarget && under.interactable &&
        FindHandler<IPointerClickHandler>(under.hovered) == p.clickTarget.Get())
        Send<IPointerClickHandler>(p.clickTarget, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    if (e.dragging)
        Send<IEndDragHandler>(p.dragTarget, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
}
} // namespace

float EventSystem::DragThreshold()
{
    // On a screen 1080 wide this gives 10 * 1080 / 720 = 15 pixels.
    return DragThresholdAt720 * float(Screen::Width()) / ReferenceWidth;
}

void EventSystem::SetEnabled(bool enabled)
{
    if (S().enabled && !enabled) {
        // The records leave the shared map before any handler runs, so a handler that calls back
        // in finds an empty map and not the one being walked. The clear is needed because a
        // moved-from map may still hold something.
        auto pointers = std::move(S().pointers);
        S().pointers.clear();
        for (auto& [id, p] : pointers)
            End(p, false);
    }
    S().enabled = enabled;
}

bool EventSystem::Enabled()
{
    return S().enabled;
}

void EventSystem::Process(const std::vector<Finger>& fingers)
{
    if (!S().enabled)
        return;
    auto& pointers = S().pointers;
    // Fingers that vanished without an up (the window lost them) end without a click.
    for (auto it = pointers.begin(); it != pointers.end();) {
        const bool present =
            std::any_of(fingers.begin(), fingers.end(), [&](const Finger& f) { return f.id == it->first; });
        if (present) {
            ++it;
            continue;
        }
        Pointer p = it->second;
        it = pointers.erase(it);
        End(p, false);
    }
    for (const Finger& f : fingers) {
        if (f.began)
            Begin(f);
        // Looked up after Begin, which stores nothing when the finger missed every graphic.
        auto it = pointers.find(f.id);
        if (it == pointers.end())
            continue;
        // A finger that begins and ends within one frame skips Move and goes straight to End, so a
        // very short tap still clicks.
        if (!f.began)
            Move(it->second, f);
        // A press on a label in the world that travels past a tap has become a drag of the map: the label lets go,
        // and nothing there clicks.
        const bool toTheMap = f.startedOver == Over::WorldInterface && Gestures::MovesMap(f);
        if (f.ended || toTheMap) {
            Pointer p = it->second;
            pointers.erase(f.id);
            End(p, !toTheMap);
        }
        // A handler may have switched the system off; the fingers left in this frame must not
        // start new presses.
        if (!S().enabled)
            return;
    }
}

void EventSystem::Scroll(glm::vec2 screen, float notches)
{
    if (!S().enabled || notches == 0)
        return;
    const Under under = HitUnder(screen);
    if (!under.hovered || !under.interactable)
        return;
    PointerEvent e;
    e.position = e.pressPosition = screen;
    e.hovered = under.hovered;
    e.scrollDelta = notches;
    // With no scroll handler above the graphic, FindHandler gives null and Send does nothing.
    Send<IScrollHandler>(FindHandler<IScrollHandler>(under.hovered), [&](IScrollHandler& h) { h.OnScroll(e); });
}

// Whether the graphic is interactable plays no part: a disabled button still covers what lies
// behind it.
Over EventSystem::InterfaceAt(glm::vec2 screen)
{
    if (!S().enabled)
        return Over::Nothing;
    const std::optional<RaycastHit> hit = Raycaster::Raycast(screen);
    if (!hit)
        return Over::Nothing;
    return hit->canvas->Mode() == CanvasMode::World ? Over::WorldInterface : Over::ScreenInterface;
}

// Also null once a drag has taken the press away from another object, and once the pressed object
// is destroyed.
Object* EventSystem::Pressed(int pointerId)
{
    auto it = S().pointers.find(pointerId);
    return it == S().pointers.end() ? nullptr : it->second.event.pressed.Get();
}

void EventSystem::Reset()
{
    S().pointers.clear();
    S().enabled = true;
}

} // namespace engine::ui
