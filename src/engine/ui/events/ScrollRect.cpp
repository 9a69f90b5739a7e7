/*
 * Moves a content rectangle within a view by drag, wheel, spring and coasting, with every move
 * passing through SetContentPosition. Both rectangles are compared in the view's local units, and
 * Offset tells how far the content lies from its limits. While a drag lasts, OnDrag places the
 * content and LateUpdate measures its speed into velocity_; after the release LateUpdate spends
 * that speed on coasting or on the spring.
 */
#include "engine/ui/events/ScrollRect.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {
// Below this speed (units a second) a flick or spring has stopped.
constexpr float RestSpeed = 1;
// Over-pull left to a spring below this (units) is settled at once.
constexpr float SettleDistance = 0.05f;
// How quickly the remembered speed follows the drag: a tenth of a second or so.
constexpr float VelocityFollow = 10;
// How stiff an over-pull feels: at a whole view's length past the edge the content has gone about a third.
constexpr float RubberStiffness = 0.55f;

// Turns a raw over-pull into the smaller one shown, keeping its sign. For a view of 400 pulled 400
// too far it gives (1 - 1 / 1.55) * 400, about 142; however long the pull, the result stays within
// viewSize.
float RubberDelta(float overStretch, float viewSize)
{
    // A view without size would divide by zero below.
    if (viewSize <= 0)
        return overStretch;
    const float magnitude = std::abs(overStretch);
    return (1 - 1 / (magnitude * RubberStiffness / viewSize + 1)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

// A critically damped spring from `current` towards `target`, reaching it in about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt)
{
    // The floor keeps a zero smoothTime from dividing by zero; the spring then arrives almost at
    // once.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // True when the step went past the target from either side. Going from 0 to 10, a result of 12
    // becomes 10 and the speed is dropped, so the spring does not swing.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = 0;
    }
    return out;
}
} // namespace

RectTransform* ScrollRect::View() const
{
    if (RectTransform* v = viewport.Get())
        return v;
    return object().Get<RectTransform>();
}

Rect ScrollRect::ViewBounds() const
{
    RectTransform* view = View();
    return view ? view->GetRect() : Rect{};
}

// The content's corners go through world space into the view's, so its scale and rotation count;
// the result is the upright box around them. Empty when the content or the view is missing.
Rect ScrollRect::ContentBounds() const
{
    RectTransform* c = content.Get();
    RectTransform* view = View();
    if (!c || !view)
        return {};
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const glm::vec3& corner : c->WorldCorners()) {
        const glm::vec2 p = glm::vec2(view->object().transform().InverseTransformPoint(corner));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Rect::FromMinMax(lo, hi);
}

// The further move that would bring the content within its limits after a move by `delta`. In a
// view from 0 to 100, content from 20 to 300 gives -20, and content from -250 to 80 gives 20.
// `delta` is in the content's position units but is added to bounds in the view's, so both need
// the same scale.
glm::vec2 ScrollRect::Offset(glm::vec2 delta) const
{
    glm::vec2 offset(0);
    if (movement == ScrollMovement::Unrestricted)
        return offset;
    Rect c = ContentBounds();
    // A rectangle is a corner and a size, so moving the corner moves it all.
    c.min += delta;
    const Rect v = ViewBounds();
    const bool axes[2] = {horizontal, vertical};
    for (int a = 0; a < 2; ++a) {
        if (!axes[a])
            continue;
        const float cMin = c.min[a], cMax = c.Max()[a], vMin = v.min[a], vMax = v.Max()[a];
        if (c.size[a] < v.size[a]) {
            // Short content rests at the start: the left edge, or the top.
            offset[a] = a == 0 ? vMin - cMin : vMax - cMax;
        } else if (cMin > vMin) {
            offset[a] = vMin - cMin;
        } else if (cMax < vMax) {
            offset[a] = vMax - cMax;
        }
    }
    return offset;
}

void ScrollRect::SetContentPosition(glm::vec2 position)
{
    RectTransform* c = content.Get();
    if (!c)
        return;
    // An axis that does not scroll keeps its place, whatever the caller asked for.
    if (!horizontal)
        position.x = c->AnchoredPosition().x;
    if (!vertical)
        position.y = c->AnchoredPosition().y;
    // A view scaled to nothing (a popup as its show begins) has no inverse; its bounds read as NaN, which must
    // not reach the content.
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) {
        // The speed may have become NaN along with the position and would spoil the following
        // frames.
        velocity_ = glm::vec2(0);
        return;
    }
    // Listeners hear only of real changes; content at rest raises nothing.
    if (position == c->AnchoredPosition())
        return;
    c->SetAnchoredPosition(position);
    onValueChanged.Raise(NormalizedPosition());
}

std::optional<glm::vec2> ScrollRect::PointerInView(const PointerEvent& e) const
{
    RectTransform* view = View();
    return view ? view->ScreenToLocal(e.position) : std::nullopt;
}

void ScrollRect::OnInitializeDrag(const PointerEvent&)
{
    velocity_ = glm::vec2(0);
}

// Remembers where finger and content started. If the finger's ray misses the view's plane,
// dragging_ stays false and the OnDrag calls that follow are ignored.
void ScrollRect::OnBeginDrag(const PointerEvent& e)
{
    RectTransform* c = content.Get();
    const std::optional<glm::vec2> local = PointerInView(e);
    if (!c || !local)
        return;
    dragging_ = true;
    pointerStart_ = *local;
    contentStart_ = c->AnchoredPosition();
}

void ScrollRect::OnDrag(const PointerEvent& e)
{
    RectTransform* c = content.Get();
    const std::optional<glm::vec2> local = PointerInView(e);
    if (!dragging_ || !c || !local)
        return;
    // Worked out from the start of the drag rather than summed from frame to frame, so the damping
    // of an over-pull does not build up and the content follows the finger back.
    glm::vec2 position = contentStart_ + (*local - pointerStart_);
    const glm::vec2 offset = Offset(position - c->AnchoredPosition());
    // Puts the content at its limit; Elastic then lets part of the pull back in. Pulled 100 past
    // the edge of a view of 400, the offset is -100 and RubberDelta about -48, so the content
    // shows 48 beyond its limit.
    position += offset;
    if (movement == ScrollMovement::Elastic) {
        const glm::vec2 view = ViewBounds().size;
        for (int a = 0; a < 2; ++a)
            if (offset[a] != 0)
                position[a] -= RubberDelta(offset[a], view[a]);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEvent&)
{
    dragging_ = false;
}

void ScrollRect::OnScroll(const PointerEvent& e)
{
    RectTransform* c = content.Get();
    if (!c || dragging_)
        return;
    // Forward shows what lies above, or to the left in a view that scrolls only sideways.
    const float step = e.scrollDelta * scrollSensitivity;
    glm::vec2 position = c->AnchoredPosition() + (vertical ? glm::vec2(0, -step) : glm::vec2(step, 0));
    // Elastic is held at the edge here too, so a wheel step does not set off the spring.
    if (movement != ScrollMovement::Unrestricted)
        position += Offset(position - c->AnchoredPosition());
    velocity_ = glm::vec2(0);
    SetContentPosition(position);
}

void ScrollRect::LateUpdate()
{
    RectTransform* c = content.Get();
    const float dt = Time::Delta();
    // With no time passed there is nothing to move, and the speed below divides by dt.
    if (!c || dt <= 0)
        return;
    const glm::vec2 offset = Offset(glm::vec2(0));
    if (!dragging_ && (offset != glm::vec2(0) || velocity_ != glm::vec2(0))) {
        glm::vec2 position = c->AnchoredPosition();
        const bool axes[2] = {horizontal, vertical};
        for (int a = 0; a < 2; ++a) {
            if (axes[a] && movement == ScrollMovement::Elastic && offset[a] != 0) {
                // Past an edge the spring replaces coasting but takes over its speed, so a flick
                // runs on a little before it is drawn back.
                position[a] = SmoothDamp(position[a], position[a] + offset[a], velocity_[a], elasticity, dt);
                // The spring closes in for ever; settle once it is too close to see.
                if (std::abs(offset[a]) < SettleDistance) {
                    position[a] += offset[a];
                    velocity_[a] = 0;
                }
            } else if (axes[a] && inertia) {
                // The rate is the share of speed left after one second, and the power makes it
                // independent of the frame rate: at 0.25, half a second leaves half the speed.
                velocity_[a] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[a]) < RestSpeed)
                    velocity_[a] = 0;
                position[a] += velocity_[a] * dt;
            } else {
                // Dropped so that leftover speed does not keep a still view working every frame.
                velocity_[a] = 0;
            }
        }
        if (movement == ScrollMovement::Clamped)
            position += Offset(position - c->AnchoredPosition());
        SetContentPosition(position);
    }
    if (dragging_ && inertia) {
        // Taken from the content's own movement, so an over-pull counts at its damped pace and not
        // the finger's.
        const glm::vec2 dragVelocity = (c->AnchoredPosition() - previousPosition_) / dt;
        // A frame of 0.02 seconds moves the speed a fifth of the way, and the cap stops a long
        // frame from overshooting. A finger that rests before lifting lets the speed fade, so no
        // flick follows.
        velocity_ = glm::mix(velocity_, dragVelocity, std::min(1.0f, dt * VelocityFollow));
    }
    // Kept up outside drags as well, so the first frame of a drag is measured from the frame
    // before it.
    previousPosition_ = c->AnchoredPosition();
}

// 0 shows the left or bottom end of the content, 1 the right or top. Content of 300 in a view of
// 100 has a range of 200; with its lower edge 50 below the view's it reads 0.25. An axis on which
// the content fits reads 0.
glm::vec2 ScrollRect::NormalizedPosition() const
{
    const Rect c = ContentBounds(), v = ViewBounds();
    glm::vec2 out(0);
    for (int a = 0; a < 2; ++a) {
        const float range = c.size[a] - v.size[a];
        if (range > 0)
            out[a] = (v.min[a] - c.min[a]) / range;
    }
    return out;
}

// The reverse of NormalizedPosition: a target of 0.25 over a range of 200 puts the content's lower
// edge 50 below the view's. Axes on which the content fits are left alone.
void ScrollRect::SetNormalizedPosition(glm::vec2 target)
{
    RectTransform* c = content.Get();
    if (!c)
        return;
    const Rect bounds = ContentBounds(), v = ViewBounds();
    glm::vec2 position = c->AnchoredPosition();
    for (int a = 0; a < 2; ++a) {
        const float range = bounds.size[a] - v.size[a];
        if (range > 0)
            position[a] += (v.min[a] - target[a] * range) - bounds.min[a];
    }
    SetContentPosition(position);
}

void ScrollRect::SetVerticalNormalizedPosition(float y)
{
    SetNormalizedPosition({NormalizedPosition().x, y});
}

void ScrollRect::SetHorizontalNormalizedPosition(float x)
{
    SetNormalizedPosition({x, NormalizedPosition().y});
}

} // namespace engine::ui
