/*
 * Raises and restores canvas sorting orders through static registries of layers by id and by
 * group. The registries hold raw pointers, entered in OnCreate and taken out in OnDestroy. A
 * layer's original order is recorded once, before its first change, and restores go back to it.
 * Raises by id are counted on the layer and raises by group on the group as well.
 */
#include "framework/layer/VukUiLayer.h"

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "framework/popup/VukDialogManager.h"

#include <algorithm>

namespace VukFramework {

engine::ui::Canvas* VukUiLayer::SelfCanvas()
{
    // A failed lookup is remembered too, so a canvas added after the first call is not picked up.
    if (!canvasLooked_) {
        canvas_ = object().Get<engine::ui::Canvas>();
        canvasLooked_ = true;
    }
    return canvas_;
}

void VukUiLayer::OnCreate()
{
    if (!UnqueId.empty())
        UiLayerDic[UnqueId] = this;
    if (!GroupId.empty()) {
        // Only a group's first layer sets the count to 0; a layer that joins later must not wipe
        // out raises still open.
        if (!UiLayerGroupDic.count(GroupId))
            AsTopCountDic[GroupId] = 0;
        UiLayerGroupDic[GroupId].push_back(this);
    }
}

void VukUiLayer::OnStart()
{
    Record();
}

void VukUiLayer::Record()
{
    engine::ui::Canvas* canvas = SelfCanvas();
    if (recorded_ || !canvas)
        return;
    canvas->SetOverrideSorting(true);
    // With a canvas order of 5 and an offset of 2, OldLayer is 7, and RestoreLayer takes the 2 off
    // again to return to 5.
    OldLayer = canvas->sortingOrder + OffsetLayer;
    recorded_ = true;
}

void VukUiLayer::OnDestroy()
{
    // A later layer with the same id replaces the entry, so it is erased only if it still points
    // to this one.
    if (auto it = UiLayerDic.find(UnqueId); it != UiLayerDic.end() && it->second == this)
        UiLayerDic.erase(it);
    if (auto it = UiLayerGroupDic.find(GroupId); it != UiLayerGroupDic.end())
        std::erase(it->second, this);
}

void VukUiLayer::SetLayer(int layer)
{
    ++LayerChangeCount;
    // A raise before the first frame must not be taken for the order to return to.
    Record();
    if (engine::ui::Canvas* canvas = SelfCanvas())
        canvas->sortingOrder = layer + OffsetLayer;
}

void VukUiLayer::SetDefaultLayer()
{
    // Two raises need two lowers; until the last one, the canvas stays at the order of the latest
    // raise.
    LayerChangeCount = std::max(0, LayerChangeCount - 1);
    if (LayerChangeCount == 0)
        RestoreLayer();
}

void VukUiLayer::RestoreLayer()
{
    LayerChangeCount = 0;
    // OldLayer carries the offset already; the first-frame order is what it was read from.
    if (engine::ui::Canvas* canvas = SelfCanvas(); canvas && recorded_)
        canvas->sortingOrder = OldLayer - OffsetLayer;
}

int VukUiLayer::ResolveLayer(int layer)
{
    if (layer >= 0)
        return layer;
    // With CurSortOrder at 40 this gives 41; without a manager it gives 1.
    return (VukDialogManager::Instance ? VukDialogManager::Instance->CurSortOrder : 0) + 1;
}

void VukUiLayer::SetAsTopLayerById(const std::string& id, int layer)
{
    if (auto it = UiLayerDic.find(id); it != UiLayerDic.end())
        it->second->SetLayer(ResolveLayer(layer));
}

void VukUiLayer::SetAsLowLayerById(const std::string& id)
{
    if (auto it = UiLayerDic.find(id); it != UiLayerDic.end())
        it->second->SetDefaultLayer();
}

void VukUiLayer::SetAsTopLayerByGroup(const std::string& group, int layer)
{
    auto it = UiLayerGroupDic.find(group);
    if (it == UiLayerGroupDic.end())
        return;
    ++AsTopCountDic[group];
    const int order = ResolveLayer(layer);
    // The loop runs over a copy, so it holds even if the group's list changes during the calls.
    for (VukUiLayer* l : std::vector<VukUiLayer*>(it->second))
        l->SetLayer(order);
}

void VukUiLayer::SetAsLowLayerByGroup(const std::string& group)
{
    auto it = UiLayerGroupDic.find(group);
    if (it == UiLayerGroupDic.end())
        return;
    // Counts stop at 0: a lower that no raise asked for takes nothing from the raises still open.
    int& count = AsTopCountDic[group];
    count = std::max(0, count - 1);
    if (count > 0)
        return;
    for (VukUiLayer* l : std::vector<VukUiLayer*>(it->second))
        l->RestoreLayer();
}

} // namespace VukFramework
