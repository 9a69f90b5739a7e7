#pragma once
// The rectangle of an interface object, placed relative to its parent's rectangle by anchors. It sits beside the
// object's Transform and writes the object's local position whenever the rectangle or the parent's changes, so the
// Transform always says where the pivot is.
//
// Anchors are fractions of the parent's rectangle (0,0 lower left, 1,1 upper right). With both anchors at one point
// the rectangle has a fixed size (sizeDelta) and sits at anchoredPosition from that point; with the anchors apart it
// stretches, and the offsets say how far each corner lies from its anchor.
//
//     auto& badge = RectTransform::Create("Badge", panel);
//     badge.SetAnchors({1, 1}, {1, 1});          // upper right corner of the panel
//     badge.SetSize({96, 96});
//     badge.SetAnchoredPosition({-24, -24});

#include "engine/core/Ray.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

#include <array>
#include <optional>
#include <string>

namespace engine {
class Camera;
} // namespace engine

namespace engine::ui {

class Canvas;

class RectTransform : public Component {
public:
    // A new object under `parent` with a rect transform, on the parent's layer.
    static RectTransform& Create(std::string name, Object& parent);
    static RectTransform& Create(std::string name, RectTransform& parent)
    {
        return Create(std::move(name), parent.object());
    }

    glm::vec2 AnchorMin() const { return anchorMin_; }
    glm::vec2 AnchorMax() const { return anchorMax_; }
    glm::vec2 Pivot() const { return pivot_; }
    glm::vec2 AnchoredPosition() const { return anchoredPosition_; }
    glm::vec2 SizeDelta() const { return sizeDelta_; }
    // Lower-left corner relative to the lower-left anchor, upper-right corner relative to the upper-right anchor.
    glm::vec2 OffsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    glm::vec2 OffsetMax() const { return anchoredPosition_ + sizeDelta_ * (glm::vec2(1) - pivot_); }

    void SetAnchorMin(glm::vec2 a);
    void SetAnchorMax(glm::vec2 a);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 p);
    void SetAnchoredPosition(glm::vec2 p);
    void SetSizeDelta(glm::vec2 s);
    void SetOffsetMin(glm::vec2 o);
    void SetOffsetMax(glm::vec2 o);
    // The size itself, whatever the anchors: sizeDelta becomes what the stretch leaves over.
    void SetSize(glm::vec2 size);
    void SetWidth(float w) { SetSize({w, Size().y}); }
    void SetHeight(float h) { SetSize({Size().x, h}); }
    // Fills the parent, keeping `inset` units from every edge.
    void Stretch(float inset = 0);
    // Places the rectangle `inset` units from the parent's left (axis 0) or top (axis 1) edge, `size` long; what
    // the layout groups use.
    void SetInsetAndSize(int axis, float inset, float size);

    // The rectangle in local units, relative to the pivot.
    Rect GetRect() const;
    glm::vec2 Size() const { return GetRect().size; }
    // The parent's rectangle, or an empty one at the origin when the parent has none.
    Rect ParentRect() const;
    RectTransform* Parent() const;

    // Corners in world space: lower left, upper left, upper right, lower right.
    std::array<glm::vec3, 4> WorldCorners() const;
    // The canvas this rectangle is drawn by (the nearest above it, or on it), or null.
    Canvas* GetCanvas() const;

    // Conversions through the canvas's camera: a screen point (pixels from the top left) to local units on this
    // rectangle's plane, nullopt when the view ray misses the plane; and a local point to a screen point.
    std::optional<glm::vec2> ScreenToLocal(glm::vec2 screen) const;
    glm::vec2 LocalToScreen(glm::vec2 local) const;
    bool ContainsScreenPoint(glm::vec2 screen) const;
    // Where a world ray meets this rectangle's plane, in local units; nullopt when it runs along it or away.
    std::optional<glm::vec2> RayToLocal(const Ray& ray) const;

    // Writes the local position again from the parent's rectangle (after a change of parent).
    void Refresh() { Apply(); }
    // The same two, given the parent's rectangle: the layout pass knows it already, and asking the parent would
    // climb to the canvas for every object.
    Rect GetRect(const Rect& parentRect) const;
    void Refresh(const Rect& parentRect);

    // Bumped whenever the rectangle changes, for the redraw check.
    unsigned Version() const { return version_; }

protected:
    void OnCreate() override;

private:
    friend class Canvas;
    // Writes the local position from the parent's rectangle and passes a change of size on to the children.
    void Apply();
    void Changed(bool sizeChanged);
    void ApplyChildren();

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 anchoredPosition_{0};
    glm::vec2 sizeDelta_{100};
    unsigned version_ = 1;
};

} // namespace engine::ui
