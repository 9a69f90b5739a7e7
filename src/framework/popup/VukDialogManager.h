#pragma once
// Opens popups by template path under the interface's popup root and stacks them: each new popup is sorted
// OrderDuration above the highest open one, and never below 100 + OrderDuration. It forgets a popup when that one
// starts closing. Only the topmost popup is in sight: a new one covers those beneath it, and the highest of them
// comes back once the one above has gone, so that a popup fading out never shows the one beneath through itself.

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "framework/util/UniqueComponent.h"

#include <string_view>
#include <vector>

namespace engine {
class Camera;
} // namespace engine

namespace VukFramework {

class VukPopupBase;

class VukDialogManager : public UniqueComponent<VukDialogManager> {
public:
    // The order the first popup stands on, whatever the interface canvas says.
    static constexpr int BaseSortOrder = 100;

    // The interface camera; its canvas gives the first CurSortOrder.
    engine::Ref<engine::Camera> UiCamera;
    // Popups, toasts and fly effects are created under it.
    engine::Ref<engine::Object> uiParent;
    // The order for the next popup; others read it to place things above the newest popup.
    int CurSortOrder = 0;
    int OrderDuration = 20;
    // The open popups, in the order they were registered.
    std::vector<engine::Ref<VukPopupBase>> existPopupList;

    // Never null: an empty path or a missing template gives an empty object named "path is null" or
    // "prefab is null" at the scene root, which is not registered.
    engine::Object& CreateNewDialog(std::string_view path, bool noParent = false, bool addToList = true);
    // CreateNewDialog, then the component of type T on the new object, or null.
    template <class T>
    T* CreatePopup(std::string_view path, bool noParent = false)
    {
        return CreateNewDialog(path, noParent, true).Get<T>();
    }
    // Whether a popup is open; forgets popups whose objects are gone.
    bool hasPopup();

    void AddToDialogList(engine::Object& object);
    void UpdateCurOrder();
    void OnPopupCloseEvent(VukPopupBase* popup);
    // The open popup sorted highest, or null.
    VukPopupBase* TopPopup() const;

protected:
    void OnPopupGone(VukPopupBase* popup);
    void OnCreate() override;
    void OnStart() override;
};

} // namespace VukFramework
