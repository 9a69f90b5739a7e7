#pragma once
// A scroll view: drags move the content inside the viewport, a flick carries on and slows down, and content pulled
// past an edge springs back. The viewport is this object's rectangle unless set, and the content is a child of it; give
// it a graphic (an EmptyGraphic will do) so that drags between the rows reach it. A drag that starts on a button in the
// content scrolls and cancels the button's click. The wheel over the view moves the content by steps, stopping at its
// ends.
//
// Normalised position: 0 shows the left or bottom end of the content, 1 the right or top end.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/PointerHandlers.h"

#include <optional>

namespace engine::ui {

class RectTransform;
struct Rect;

enum class ScrollMovement { Elastic, Clamped, Unrestricted };

class ScrollRect : public Component,
                   public IInitializeDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    ScrollMovement movement = ScrollMovement::Elastic;
    // Seconds the spring takes to bring over-pulled content back.
    float elasticity = 0.1f;
    bool inertia = true;
    // The share of its speed a flick keeps after one second.
    float decelerationRate = 0.135f;
    // Viewport units one wheel notch moves the content.
    float scrollSensitivity = 120;
    // Raised with the normalised position whenever the content moves.
    Event<glm::vec2> onValueChanged;

    glm::vec2 Velocity() const { return velocity_; }
    void SetVelocity(glm::vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = glm::vec2(0); }
    bool Dragging() const { return dragging_; }

    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x);

    void OnInitializeDrag(const PointerEvent& e) override;
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;
    void OnScroll(const PointerEvent& e) override;
    void LateUpdate() override;

private:
    RectTransform* View() const;
    // The content's and the viewport's bounds, in viewport units.
    Rect ContentBounds() const;
    Rect ViewBounds() const;
    // How far the content must move, per axis, to stop leaving the viewport uncovered after moving by `delta`.
    glm::vec2 Offset(glm::vec2 delta) const;
    void SetContentPosition(glm::vec2 position);
    std::optional<glm::vec2> PointerInView(const PointerEvent& e) const;

    glm::vec2 velocity_{0};
    bool dragging_ = false;
    glm::vec2 pointerStart_{0};
    glm::vec2 contentStart_{0};
    glm::vec2 previousPosition_{0};
};

} // namespace engine::ui
