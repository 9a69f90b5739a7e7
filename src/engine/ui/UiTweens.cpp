/*
 * Hands To the component, a lambda that reads one property, a lambda that writes it, the end value
 * and the duration. The lambdas hold a bare pointer to the component, so they may run only while
 * it lives.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Image.h"

namespace engine::tween {

Tween Fade(ui::CanvasGroup& group, float to, float duration)
{
    ui::CanvasGroup* g = &group;
    return To<float>(
        group, [g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, to, duration);
}

Tween Fade(ui::Graphic& graphic, float to, float duration)
{
    ui::Graphic* g = &graphic;
    return To<float>(
        graphic, [g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, to, duration);
}

Tween AnchorMove(ui::RectTransform& rect, glm::vec2 to, float duration)
{
    ui::RectTransform* r = &rect;
    return To<glm::vec2>(
        rect, [r] { return r->AnchoredPosition(); }, [r](glm::vec2 p) { r->SetAnchoredPosition(p); }, to, duration);
}

// Works on the whole size rather than sizeDelta, so `to` means the same whatever the anchors. A
// rectangle stretched across a parent 500 wide with a sizeDelta of -20 starts from 480.
Tween Size(ui::RectTransform& rect, glm::vec2 to, float duration)
{
    ui::RectTransform* r = &rect;
    return To<glm::vec2>(
        rect, [r] { return r->Size(); }, [r](glm::vec2 s) { r->SetSize(s); }, to, duration);
}

Tween Fill(ui::Image& image, float to, float duration)
{
    ui::Image* i = &image;
    return To<float>(
        image, [i] { return i->FillAmount(); }, [i](float f) { i->SetFillAmount(f); }, to, duration);
}

} // namespace engine::tween
