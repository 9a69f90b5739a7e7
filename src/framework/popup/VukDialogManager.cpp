/*
 * Instantiates popup templates and keeps the list that decides their sorting and which one is
 * uncovered. AddToDialogList subscribes to each popup's close and destroy events: the close event
 * takes it off the list, and the destroy event uncovers the highest one left. The order for the
 * next popup is worked out afresh from the list.
 */
#include "framework/popup/VukDialogManager.h"

#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/popup/VukPopupBase.h"

#include <algorithm>

namespace VukFramework {

void VukDialogManager::OnCreate()
{
    ClaimInstance();
}

void VukDialogManager::OnStart()
{
    if (!UiCamera)
        return;
    // Holds only until the first UpdateCurOrder, which counts from BaseSortOrder and ignores this
    // value.
    if (auto* canvas = UiCamera->object().GetInChildren<engine::ui::Canvas>(true))
        CurSortOrder = canvas->sortingOrder;
}

engine::Object& VukDialogManager::CreateNewDialog(std::string_view path, bool noParent, bool addToList)
{
    if (path.empty())
        return engine::Object::Create("path is null");
    if (!engine::Resources::HasTemplate(path)) {
        engine::Resources::NoteMissing("template", path);
        return engine::Object::Create("prefab is null");
    }
    engine::Object* parent = noParent || !uiParent ? nullptr : uiParent.Get();
    engine::Object* made = engine::Resources::Instantiate(path, parent);
    if (!made)
        return engine::Object::Create("prefab is null");
    if (parent)
        if (auto* rect = made->Get<engine::ui::RectTransform>()) {
            rect->SetOffsetMin({0, 0});
            rect->SetOffsetMax({0, 0});
        }
    if (addToList)
        AddToDialogList(*made);
    return *made;
}

void VukDialogManager::AddToDialogList(engine::Object& object)
{
    VukPopupBase* popup = object.GetInChildren<VukPopupBase>(true);
    if (!popup)
        return;
    // The order is taken before the popup joins the list: with none open it gets 100 + 20 = 120,
    // and a second one 140.
    UpdateCurOrder();
    popup->SortOrder = CurSortOrder;
    popup->popupCloseEvent.Add(this, &VukDialogManager::OnPopupCloseEvent);
    popup->popupDestroyEvent.Add(this, &VukDialogManager::OnPopupGone);
    for (const auto& below : existPopupList)
        if (below)
            below->SetCovered(true);
    existPopupList.emplace_back(popup);
}

VukPopupBase* VukDialogManager::TopPopup() const
{
    VukPopupBase* top = nullptr;
    // With equal orders the later registered popup wins, because of the >=.
    for (const auto& popup : existPopupList)
        if (popup && !popup->Destroying() && !popup->object().Destroying() &&
            (!top || popup->SortOrder >= top->SortOrder))
            top = popup.Get();
    return top;
}

// Reached after a normal close, when the popup has already left the list, and also for one
// destroyed without closing. Unsubscribing matters because the popup raises this event again from
// OnDestroy.
void VukDialogManager::OnPopupGone(VukPopupBase* popup)
{
    popup->popupDestroyEvent.Remove(this, &VukDialogManager::OnPopupGone);
    std::erase_if(existPopupList, [popup](const engine::Ref<VukPopupBase>& p) { return !p || p == popup; });
    if (VukPopupBase* top = TopPopup())
        top->SetCovered(false);
}

void VukDialogManager::UpdateCurOrder()
{
    int highest = BaseSortOrder;
    for (const auto& popup : existPopupList)
        if (popup)
            highest = std::max(highest, popup->SortOrder);
    CurSortOrder = highest + OrderDuration;
}

void VukDialogManager::OnPopupCloseEvent(VukPopupBase* popup)
{
    popup->popupCloseEvent.Remove(this, &VukDialogManager::OnPopupCloseEvent);
    std::erase_if(existPopupList, [popup](const engine::Ref<VukPopupBase>& p) { return p == popup; });
    UpdateCurOrder();
}

bool VukDialogManager::hasPopup()
{
    // Asking also prunes the list and works out CurSortOrder again.
    std::erase_if(existPopupList,
                  [](const engine::Ref<VukPopupBase>& p) { return !p || p->Destroying() || p->object().Destroying(); });
    UpdateCurOrder();
    return !existPopupList.empty();
}

} // namespace VukFramework
