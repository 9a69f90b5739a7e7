/*
 * Places a rectangle inside its parent's from anchors, pivot, size delta and anchored position,
 * and writes the outcome to the object's transform as a local position. Setters that store new
 * values end in Changed, which raises the version, marks the layout and places this object again,
 * with its descendants when their placing may depend on the change. Sizes are worked out on
 * request by climbing the parents. Screen points are converted through the nearest enabled canvas.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

namespace {
// Rays closer than this to the rectangle's plane are taken to miss it.
constexpr float ParallelEpsilon = 1e-6f;
} // namespace

RectTransform& RectTransform::Create(std::string name, Object& parent)
{
    Object& o = Object::Create(std::move(name), &parent);
    o.SetLayer(parent.Layer());
    return o.Add<RectTransform>();
}

void RectTransform::OnCreate()
{
    object().SetPlacedByLayout();
    Apply();
}

void RectTransform::SetAnchorMin(glm::vec2 a)
{
    if (a == anchorMin_)
        return;
    anchorMin_ = a;
    Changed(true);
}

void RectTransform::SetAnchorMax(glm::vec2 a)
{
    if (a == anchorMax_)
        return;
    anchorMax_ = a;
    Changed(true);
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max)
{
    if (min == anchorMin_ && max == anchorMax_)
        return;
    anchorMin_ = min;
    anchorMax_ = max;
    Changed(true);
}

void RectTransform::SetPivot(glm::vec2 p)
{
    if (p == pivot_)
        return;
    pivot_ = p;
    // The size stays, but the rectangle's min moves relative to the pivot, and children are placed
    // from it.
    Changed(true);
}

void RectTransform::SetAnchoredPosition(glm::vec2 p)
{
    if (p == anchoredPosition_)
        return;
    anchoredPosition_ = p;
    // Children are placed relative to this object's pivot, so a plain move carries them along
    // without placing them again.
    Changed(false);
}

void RectTransform::SetSizeDelta(glm::vec2 s)
{
    if (s == sizeDelta_)
        return;
    sizeDelta_ = s;
    Changed(true);
}

void RectTransform::SetOffsetMin(glm::vec2 o)
{
    const glm::vec2 d = o - OffsetMin();
    // Moves the lower left corner and holds the upper right: with pivot 0.5 and d 10, the size
    // shrinks by 10 and the position rises by 5.
    sizeDelta_ -= d;
    anchoredPosition_ += d * (glm::vec2(1) - pivot_);
    Changed(true);
}

void RectTransform::SetOffsetMax(glm::vec2 o)
{
    const glm::vec2 d = o - OffsetMax();
    sizeDelta_ += d;
    anchoredPosition_ += d * pivot_;
    Changed(true);
}

void RectTransform::SetSize(glm::vec2 size)
{
    // Holds for the parent's present size only: 100 wide with anchors 0 and 0.5 in a parent of 300
    // stores -50, and a wider parent widens it again.
    SetSizeDelta(size - (anchorMax_ - anchorMin_) * ParentRect().size);
}

void RectTransform::Stretch(float inset)
{
    anchorMin_ = glm::vec2(0);
    anchorMax_ = glm::vec2(1);
    sizeDelta_ = glm::vec2(-2 * inset);
    // With an inset of 10, pivot 0 gives position 10 and pivot 0.5 gives 10 - 20 * 0.5 = 0.
    anchoredPosition_ = glm::vec2(inset) + sizeDelta_ * pivot_;
    Changed(true);
}

void RectTransform::SetInsetAndSize(int axis, float inset, float size)
{
    glm::vec2 anchorMin = anchorMin_, anchorMax = anchorMax_, position = anchoredPosition_, delta = sizeDelta_;
    // Axis 0 measures the inset from the left edge, axis 1 down from the top: inset 10, size 40
    // and pivot 0.5 give -10 - 20 = -30.
    anchorMin[axis] = anchorMax[axis] = axis == 0 ? 0.0f : 1.0f;
    delta[axis] = size;
    position[axis] = axis == 0 ? inset + size * pivot_.x : -inset - size * (1 - pivot_.y);
    // Layouts set every child each frame; an unchanged child must not look changed to the redraw check.
    if (anchorMin == anchorMin_ && anchorMax == anchorMax_ && position == anchoredPosition_ && delta == sizeDelta_)
        return;
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    anchoredPosition_ = position;
    sizeDelta_ = delta;
    Changed(true);
}

RectTransform* RectTransform::Parent() const
{
    Object* p = object().Parent();
    return p ? p->Get<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRect() const
{
    RectTransform* p = Parent();
    // Without a parent rectangle the anchors add nothing, and the size is the size delta alone.
    return p ? p->GetRect() : Rect{};
}

Rect RectTransform::GetRect() const
{
    return GetRect(ParentRect());
}

Rect RectTransform::GetRect(const Rect& parentRect) const
{
    const glm::vec2 size = (anchorMax_ - anchorMin_) * parentRect.size + sizeDelta_;
    // The pivot is the local origin: a size of 100 by 40 with pivot 0.5 has its min at -50, -20.
    return {-pivot_ * size, size};
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const
{
    const Rect r = GetRect();
    const Transform& t = object().transform();
    // Lower left, upper left, upper right, lower right.
    return {t.TransformPoint({r.min, 0}), t.TransformPoint({r.min.x, r.Max().y, 0}), t.TransformPoint({r.Max(), 0}),
            t.TransformPoint({r.Max().x, r.min.y, 0})};
}

Canvas* RectTransform::GetCanvas() const
{
    for (Object* o = &object(); o; o = o->Parent())
        if (Canvas* c = o->Get<Canvas>(); c && c->Enabled())
            return c;
    return nullptr;
}

std::optional<glm::vec2> RectTransform::ScreenToLocal(glm::vec2 screen) const
{
    Canvas* canvas = GetCanvas();
    if (!canvas)
        return std::nullopt;
    const std::optional<Ray> ray = canvas->ScreenRay(screen);
    return ray ? RayToLocal(*ray) : std::nullopt;
}

std::optional<glm::vec2> RectTransform::RayToLocal(const Ray& ray) const
{
    const glm::mat4 toLocal = object().transform().WorldToLocal();
    const glm::vec3 o = glm::vec3(toLocal * glm::vec4(ray.origin, 1));
    const glm::vec3 d = glm::vec3(toLocal * glm::vec4(ray.direction, 0));
    if (std::abs(d.z) < ParallelEpsilon)
        return std::nullopt;
    // The rectangle lies in the local plane z = 0: from z -10 with direction z 2, t is 5. A
    // negative t means the plane is behind the ray's origin.
    const float t = -o.z / d.z;
    if (t < 0)
        return std::nullopt;
    return glm::vec2(o + d * t);
}

glm::vec2 RectTransform::LocalToScreen(glm::vec2 local) const
{
    Canvas* canvas = GetCanvas();
    const glm::vec3 world = object().transform().TransformPoint({local, 0});
    return canvas ? glm::vec2(canvas->WorldToScreen(world)) : glm::vec2(world);
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screen) const
{
    const std::optional<glm::vec2> local = ScreenToLocal(screen);
    return local && GetRect().Contains(*local);
}

void RectTransform::Apply()
{
    // Without a parent rectangle the transform's position is left as it is.
    if (RectTransform* parent = Parent())
        Refresh(parent->GetRect());
}

void RectTransform::Refresh(const Rect& parentRect)
{
    // The anchor point lies at the pivot's fraction between the anchors: anchors 0 and 1 with
    // pivot 0.5, in a parent from -100 to 100, give 0. The transform's z is kept.
    const glm::vec2 anchor = parentRect.At(glm::mix(anchorMin_, anchorMax_, pivot_));
    Transform& t = object().transform();
    const glm::vec3 current = t.LocalPosition();
    const glm::vec3 wanted{anchor + anchoredPosition_, current.z};
    if (wanted != current)
        t.SetLocalPosition(wanted);
}

void RectTransform::Changed(bool sizeChanged)
{
    ++version_;
    MarkLayoutChanged();
    Apply();
    if (sizeChanged)
        ApplyChildren();
}

void RectTransform::ApplyChildren()
{
    Object& o = object();
    for (size_t i = 0; i < o.ChildCount(); ++i)
        if (RectTransform* child = o.Child(i).Get<RectTransform>()) {
            // The child's own settings are unchanged, but its rectangle derives from this one, so
            // its version rises too. A child without a RectTransform ends the descent on its
            // branch.
            ++child->version_;
            child->Apply();
            child->ApplyChildren();
        }
}

} // namespace engine::ui
