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
    std::vector<Canvas*> out;
    for (Canvas* c : Canvas::Active())
        if (c->DrawsOnItsOwn())
            out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        const bool overlayA = a->Mode() == CanvasMode::Overlay, overlayB = b->Mode() == CanvasMode::Overlay;
        if (overlayA != overlayB)
            return overlayB;
        return a->SortingOrder() < b->SortingOrder();
    });
    return out;
}

void Raycaster::GatherAll()
{
    for (Canvas* c : DrawingCanvases())
        c->Content().Gather(*c);
}

std::vector<RaycastHit> Raycaster::RaycastAll(glm::vec2 screen)
{
    GatherAll();
    std::vector<RaycastHit> hits;
    const std::vector<Canvas*> canvases = DrawingCanvases();
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        Canvas& canvas = **c;
        const std::optional<Ray> ray = canvas.ScreenRay(screen);
        if (!ray)
            continue;
        if (Camera* cam = canvas.ViewCamera(); cam && !cam->Sees(canvas.RootCanvas().object().Layer()))
            continue;
        const CanvasContent& content = canvas.Content();
        const auto& items = content.Items();
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            if (it->kind != ItemKind::Draw || !it->blocksRaycasts || !it->graphic->raycastTarget)
                continue;
            const RectTransform& rt = it->graphic->rect();
            const std::optional<glm::vec2> local = rt.RayToLocal(*ray);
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
