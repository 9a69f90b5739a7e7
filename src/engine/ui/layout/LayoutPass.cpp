#include "engine/ui/layout/LayoutPass.h"

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutGroup.h"

#include <optional>

namespace engine::ui {

namespace {
// Calls `f` with every live component of `o` that is a T and enabled, in order, without gathering them first.
template <class T, class F>
void ForEachEnabled(const Object& o, F&& f)
{
    o.ForEach<T>([&](T& t) {
        if (t.Enabled())
            f(t);
    });
}

// `parentRect` is the rectangle of the parent's rect transform, or null when the parent has none. Fitters and
// groups change this object's size and its children's rectangles, never the parent's, so the rectangle handed
// down is the one left after them.
void Walk(Object& o, int axis, const Rect* parentRect)
{
    if (!o.ActiveInHierarchy() || o.Destroying())
        return;
    std::optional<Rect> mine;
    if (RectTransform* rt = o.Get<RectTransform>()) {
        if (axis == 0 && parentRect)
            rt->Refresh(*parentRect);
        ForEachEnabled<ContentSizeFitter>(o, [&](ContentSizeFitter& f) { f.Fit(axis); });
        ForEachEnabled<LayoutGroup>(o, [&](LayoutGroup& g) { g.Arrange(axis); });
        mine = parentRect ? rt->GetRect(*parentRect) : rt->GetRect();
    }
    for (size_t i = 0; i < o.ChildCount(); ++i)
        Walk(o.Child(i), axis, mine ? &*mine : nullptr);
}
} // namespace

void LayoutPass::Run()
{
    // Laying out moves no canvas in the hierarchy, so the roots stay those just placed.
    for (Canvas* c : Canvas::UpdateRoots())
        Run(c->object());
}

void LayoutPass::Run(Object& root)
{
    // The root's own parent, if it has a rectangle, is not laid out here; its rectangle is read once.
    for (int axis = 0; axis < 2; ++axis) {
        const RectTransform* above = root.Parent() ? root.Parent()->Get<RectTransform>() : nullptr;
        const std::optional<Rect> parentRect = above ? std::optional<Rect>(above->GetRect()) : std::nullopt;
        Walk(root, axis, parentRect ? &*parentRect : nullptr);
    }
}

} // namespace engine::ui
