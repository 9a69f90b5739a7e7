/*
 * Finds graphics by sorting the canvases into draw order, gathering their content again, and
 * walking both canvases and items backwards so that the top hit comes first. Every query gathers
 * anew, so its cost follows the size of the whole interface, and Raycast does the full work of
 * RaycastAll before taking the first hit.
 */
#include "engine/ui/events/Raycaster.h"

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasContent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Graphic.h"

#include <algorithm>

namespace engine::ui {

std::vector<Canvas*> Raycaster::DrawingCanvases()
{
    // Each canvas's place is read once before sorting: reading it climbs the hierarchy, which costs more than the sort.
    // A canvas that draws on its own is drawn by its own order.
    struct Placed {
        Canvas* canvas;
        bool overlay;
        int order;
    };
    std::vector<Placed> placed;
    for (Canvas* c : Canvas::Active())
        if (c->DrawsOnItsOwn())
            placed.push_back({c, c->Mode() == CanvasMode::Overlay, c->sortingOrder});
    // Stable, so canvases of equal order keep their places from Canvas::Active(). An overlay of
    // order 0 with world canvases of orders 5 and 1 comes out as world 1, world 5, overlay 0.
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        if (a.overlay != b.overlay)
            return b.overlay;
        return a.order < b.order;
    });
    std::vector<Canvas*> out;
    out.reserve(placed.size());
    for (const Placed& p : placed)
        out.push_back(p.canvas);
    return out;
}

std::vector<Canvas*> Raycaster::GatherAll()
{
    std::vector<Canvas*> canvases = DrawingCanvases();
    for (Canvas* c : canvases)
        c->Content().Gather(*c);
    return canvases;
}

std::vector<RaycastHit> Raycaster::RaycastAll(glm::vec2 screen)
{
    std::vector<RaycastHit> hits;
    const std::vector<Canvas*> canvases = GatherAll();
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        Canvas& canvas = **c;
        // One world ray serves every kind of canvas, since each rectangle is tested on its own
        // plane.
        const std::optional<Ray> ray = canvas.ScreenRay(screen);
        if (!ray)
            continue;
        const CanvasContent& content = canvas.Content();
        // A canvas on a layer its camera does not draw cannot be hit; one without a camera skips
        // this test.
        if (Camera* cam = canvas.ViewCamera(); cam && !cam->Sees(content.Root().object().Layer()))
            continue;
        const auto& items = content.Items();
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            // The flags are checked before the geometry because they cost least.
            if (it->kind != ItemKind::Draw || !it->blocksRaycasts || !it->graphic->raycastTarget)
                continue;
            const RectTransform& rt = it->graphic->rect();
            const std::optional<glm::vec2> local = rt.RayToLocal(*ray);
            // The missing point must be ruled out first, as the next test dereferences it. The hit
            // area is the whole rectangle, whatever the graphic draws in it.
            if (!local || !rt.GetRect().Contains(*local) || !content.InsideClips(it->clip, *ray))
                continue;
            hits.push_back({it->graphic, &canvas, it->interactable});
        }
    }
    return hits;
}

std::optional<RaycastHit> Raycaster::Raycast(glm::vec2 screen)
{
    std::vector<RaycastHit> hits = RaycastAll(screen);
    if (hits.empty())
        return std::nullopt;
    return hits.front();
}

} // namespace engine::ui
