/*
 * Sets the camera's vertical field of view from the screen's shape, and does nothing while the
 * size is the one last handled.
 */
#include "framework/screen/VukCameraAdjuster.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace VukFramework {

void VukCameraAdjuster::UpdateCameraView()
{
    const int w = engine::Screen::Width(), h = engine::Screen::Height();
    if (w == CurWidth && h == CurHeight)
        return;
    auto* camera = object().Get<engine::Camera>();
    if (!camera || w <= 0)
        return;
    // Recorded only once a camera is found, so a call that came too early is tried again.
    CurWidth = w;
    CurHeight = h;
    const float ratio = float(h) / float(w);
    const float design = float(ScreenHeight) / float(ScreenWidth);
    // At 1080 by 2400 the ratio is 2.22 against the design's 1.78, so x is about 1707 and 41
    // degrees become about 51.
    const float x = ratio <= design ? float(ScreenHeight) : ratio * float(ScreenWidth);
    camera->fieldOfView = RecordFieldOfView * x / float(ScreenHeight);
}

} // namespace VukFramework
