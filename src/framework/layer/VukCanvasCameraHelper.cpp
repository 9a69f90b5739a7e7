/*
 * On start, puts the object's canvas on the dialog manager's UiCamera after disabling the camera
 * it had, and changes nothing without a manager or a canvas.
 */
#include "framework/layer/VukCanvasCameraHelper.h"

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "framework/popup/VukDialogManager.h"

namespace VukFramework {

void VukCanvasCameraHelper::OnStart()
{
    auto* canvas = object().Get<engine::ui::Canvas>();
    if (!VukDialogManager::Instance || !canvas)
        return;
    if (canvas->camera)
        canvas->camera->SetEnabled(false);
    canvas->camera = VukDialogManager::Instance->UiCamera;
}

} // namespace VukFramework
