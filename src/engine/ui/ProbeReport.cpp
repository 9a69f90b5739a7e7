/*
 * Answers the test probe from the canvases' gathered items. The label and target lists each ask
 * the raycaster for the canvases, then keep the items whose centre is neither faded out nor
 * clipped away. A hit test goes through the raycaster's own ray instead, but picks the object that
 * takes the tap by the same rule as the target list. Positions are in screen pixels; a label's
 * text size is in reference units.
 */
#include "engine/ui/ProbeReport.h"
#include "engine/ui/IProbeName.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasContent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/PointerHandlers.h"
#include "engine/ui/events/Raycaster.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Text.h"

#include <limits>
#include <set>

namespace engine::ui {

namespace {
// Fainter than this reads as not shown.
constexpr float VisibleAlpha = 0.01f;

bool OnScreen(glm::vec2 p)
{
    return p.x >= 0 && p.y >= 0 && p.x <= float(Screen::Width()) && p.y <= float(Screen::Height());
}

glm::vec2 CentreOnScreen(const RectTransform& rt)
{
    return rt.LocalToScreen(rt.GetRect().Center());
}

// Faded in, and its centre not cut away by a mask above it.
bool Shown(const Canvas& canvas, const CanvasItem& item, glm::vec2 centre)
{
    // Mask items share the list with drawn ones and are passed over. The alpha is the product of
    // the groups above, so 0.1 inside 0.05 gives 0.005 and counts as hidden.
    if (item.kind != ItemKind::Draw || item.alpha < VisibleAlpha)
        return false;
    const std::optional<Ray> ray = canvas.ScreenRay(centre);
    return ray && canvas.Content().InsideClips(item.clip, *ray);
}

// The object that takes a tap on this graphic, as the event system chooses it: the nearest press handler, else
// the nearest click handler.
Object* TapTarget(Graphic& g)
{
    // Press handlers are looked for first, so one on a parent wins over a click handler on the
    // graphic itself.
    if (Object* down = FindHandler<IPointerDownHandler>(&g.object()))
        return down;
    return FindHandler<IPointerClickHandler>(&g.object());
}

// Where the letters of `text` stand on screen, and their size there in reference units.
void Measure(Text& text, ProbeLabel& label)
{
    const TextResult& r = text.Result();
    const RectTransform& rt = text.rect();
    const glm::vec2 origin = rt.GetRect().min;
    // Two points one text size apart, so the length between them includes every scale on the way:
    // 40 pixels at a reference scale of 2 give a size of 20.
    const glm::vec2 a = rt.LocalToScreen(origin), b = rt.LocalToScreen(origin + glm::vec2(r.size, 0));
    label.size = glm::length(b - a) / Canvas::ReferenceScale();
    // Without letters the bounds below would stay inverted, so ink is left untouched.
    if (r.vertices.empty())
        return;
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const UiVertex& v : r.vertices) {
        const glm::vec2 p = rt.LocalToScreen(origin + glm::vec2(v.position));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    label.ink = {lo, hi};
}

std::string NameOf(const Object& o)
{
    for (const auto& c : o.Components())
        if (auto* named = dynamic_cast<IProbeName*>(c.get()); named && c->Enabled())
            return named->ProbeName();
    return o.Name();
}
} // namespace

void ProbeReport::Install()
{
    Probe::labels = [] { return Labels(); };
    Probe::targets = [] { return Targets(); };
    Probe::hitAt = [](glm::vec2 p) { return HitAt(p); };
}

std::vector<ProbeLabel> ProbeReport::Labels()
{
    std::vector<ProbeLabel> out;
    for (Canvas* canvas : Raycaster::GatherAll())
        for (const CanvasItem& item : canvas->Content().Items()) {
            auto* text = dynamic_cast<Text*>(item.graphic);
            if (!text || text->Alpha() < VisibleAlpha)
                continue;
            const glm::vec2 centre = CentreOnScreen(text->rect());
            // The centre alone decides: a label half off the screen is still listed while its
            // centre is on it.
            if (!OnScreen(centre) || !Shown(*canvas, item, centre))
                continue;
            ProbeLabel& label = out.emplace_back();
            label.path = text->object().Path();
            label.text = text->PlainText();
            label.overflowed = text->Overflowed();
            label.canvas = canvas->object().Path();
            Measure(*text, label);
        }
    return out;
}

std::vector<ProbeTarget> ProbeReport::Targets()
{
    std::vector<ProbeTarget> out;
    std::set<const Object*> seen;
    for (Canvas* canvas : Raycaster::GatherAll())
        for (const CanvasItem& item : canvas->Content().Items()) {
            if (!item.graphic->raycastTarget || !item.blocksRaycasts || !item.interactable)
                continue;
            Object* target = TapTarget(*item.graphic);
            if (!target || seen.count(target))
                continue;
            const RectTransform* rt = target->Get<RectTransform>();
            // The centre is that of the object taking the tap, not of the graphic that led to it,
            // unless that object has no RectTransform. The clipping tested below is still the
            // graphic's.
            const glm::vec2 centre = CentreOnScreen(rt ? *rt : item.graphic->rect());
            if (!Shown(*canvas, item, centre))
                continue;
            // Marked only once listed, so a graphic that fails the test above does not keep a
            // later one from listing the same target.
            seen.insert(target);
            out.push_back({NameOf(*target), target->Path(), centre, OnScreen(centre), {}});
        }
    return out;
}

std::string ProbeReport::HitAt(glm::vec2 screen)
{
    const std::optional<RaycastHit> hit = Raycaster::Raycast(screen);
    // A hit that does not react ends the search with an empty path; nothing beneath it is tried.
    if (!hit || !hit->interactable)
        return {};
    Object* target = TapTarget(*hit->graphic);
    return target ? target->Path() : std::string();
}

} // namespace engine::ui
