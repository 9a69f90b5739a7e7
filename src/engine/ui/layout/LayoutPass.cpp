#include "engine/ui/layout/LayoutPass.h"

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutGroup.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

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

// An object that the horizontal walk met, in the order it met them. Laying out changes sizes and places only, never
// which objects are active, where they hang or what they hold, so the vertical axis takes the same objects in the
// same order from this list instead of walking the hierarchy and asking each for its parts again.
struct Visited {
    RectTransform* rect; // null when the object has none
    int32_t parent;      // the parent's entry, or -1 for the root
    bool fits, arranges; // whether it holds a size fitter, a layout group
};

// Lays the object out along `axis` and tells its rectangle as its fitters and groups left it. `parentRect` is the
// rectangle of the parent's rect transform, or null when the parent has none. Fitters and groups change this
// object's size and its children's rectangles, never the parent's, so the rectangle handed down is this one.
Rect Lay(const Visited& v, int axis, const Rect* parentRect)
{
    RectTransform& rt = *v.rect;
    const Object& o = rt.object();
    if (axis == 0 && parentRect)
        rt.Refresh(*parentRect);
    if (v.fits)
        ForEachEnabled<ContentSizeFitter>(o, [&](ContentSizeFitter& f) { f.Fit(axis); });
    if (v.arranges)
        ForEachEnabled<LayoutGroup>(o, [&](LayoutGroup& g) { g.Arrange(axis); });
    return parentRect ? rt.GetRect(*parentRect) : rt.GetRect();
}

// The horizontal axis, over the active tree, noting each object it lays out.
void WalkHorizontal(Object& o, const Rect* parentRect, int32_t parent, std::vector<Visited>& visited)
{
    if (!o.ActiveInHierarchy() || o.Destroying())
        return;
    Visited v{o.Get<RectTransform>(), parent, false, false};
    std::optional<Rect> mine;
    if (v.rect) {
        v.fits = o.Get<ContentSizeFitter>() != nullptr;
        v.arranges = o.Get<LayoutGroup>() != nullptr;
        mine = Lay(v, 0, parentRect);
    }
    const auto index = int32_t(visited.size());
    visited.push_back(v);
    for (size_t i = 0; i < o.ChildCount(); ++i)
        WalkHorizontal(o.Child(i), mine ? &*mine : nullptr, index, visited);
}

// The rectangle of the root's own parent, if it has one; that parent is not laid out here.
std::optional<Rect> AboveRoot(const Object& root)
{
    const RectTransform* above = root.Parent() ? root.Parent()->Get<RectTransform>() : nullptr;
    return above ? std::optional<Rect>(above->GetRect()) : std::nullopt;
}
} // namespace

void LayoutPass::Run()
{
    // Placing the roots marks what it changes, so the pass begins first.
    const uint64_t pass = Object::BeginLayoutPass();
    // Laying out moves no canvas in the hierarchy, so the roots stay those just placed.
    for (Canvas* c : Canvas::UpdateRoots()) {
        Object& root = c->object();
        Canvas::LaidOut& laid = c->laidOut_;
        const float scale = c->ScaleAsRoot();
        std::optional<Rect> above = AboveRoot(root);
        // A run that changed nothing left a tree that the next run would leave as it is, until a mark or what it
        // reads from outside the tree says otherwise; a run that changed something marked it, and is followed by
        // another. A canvas that was no root in the last pass is laid out in any case.
        const bool unchanged =
            laid.seen + 1 == pass && root.LayoutStamp() < laid.run && scale == laid.scale && above == laid.above;
        laid.seen = pass;
        if (unchanged)
            continue;
        laid.run = pass;
        laid.scale = scale;
        laid.above = above;
        Run(root);
    }
}

void LayoutPass::Run(Object& root)
{
    // The lists are kept for the next root and the next frame; a run within this one finds them taken and makes its
    // own.
    static std::vector<Visited> keptVisited;
    static std::vector<Rect> keptRects;
    std::vector<Visited> visited = std::exchange(keptVisited, {});
    std::vector<Rect> rects = std::exchange(keptRects, {});
    visited.clear();

    const std::optional<Rect> aboveWide = AboveRoot(root);
    WalkHorizontal(root, aboveWide ? &*aboveWide : nullptr, -1, visited);

    const std::optional<Rect> aboveTall = AboveRoot(root);
    rects.resize(visited.size());
    for (size_t i = 0; i < visited.size(); ++i) {
        const Visited& v = visited[i];
        if (!v.rect)
            continue;
        const Rect* parentRect = nullptr;
        if (v.parent < 0)
            parentRect = aboveTall ? &*aboveTall : nullptr;
        else if (visited[size_t(v.parent)].rect)
            parentRect = &rects[size_t(v.parent)];
        rects[i] = Lay(v, 1, parentRect);
    }
    keptVisited = std::move(visited);
    keptRects = std::move(rects);
}

} // namespace engine::ui
