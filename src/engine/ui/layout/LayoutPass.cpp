#include "engine/ui/layout/LayoutPass.h"

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace engine::ui {

namespace {
void Walk(Object& o, int axis)
{
    if (!o.ActiveInHierarchy() || o.Destroying())
        return;
    if (RectTransform* rt = o.Get<RectTransform>()) {
        if (axis == 0)
            rt->Refresh();
        for (ContentSizeFitter* f : o.GetAll<ContentSizeFitter>())
            if (f->Enabled())
                f->Fit(axis);
        for (LayoutGroup* g : o.GetAll<LayoutGroup>())
            if (g->Enabled())
                g->Arrange(axis);
    }
    for (size_t i = 0; i < o.ChildCount(); ++i)
        Walk(o.Child(i), axis);
}
} // namespace

void LayoutPass::Run()
{
    Canvas::UpdateRoots();
    for (Canvas* c : Canvas::Active())
        if (c->IsRoot())
            Run(c->object());
}

void LayoutPass::Run(Object& root)
{
    Walk(root, 0);
    Walk(root, 1);
}

} // namespace engine::ui
