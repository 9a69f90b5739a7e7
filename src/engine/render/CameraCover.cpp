/*
 * Disables the screen cameras below a given depth and remembers them, so that Uncover enables just
 * those again.
 */
#include "engine/render/CameraCover.h"

#include "engine/render/Camera.h"

#include <algorithm>

namespace engine {

void CameraCover::Cover(int depth, const std::vector<const Camera*>& keep)
{
    for (Camera* camera : Camera::Sorted()) {
        if (camera->target || camera->depth >= depth || !camera->Enabled())
            continue;
        if (std::find(keep.begin(), keep.end(), camera) != keep.end())
            continue;
        // Repeated calls add to the list, and one Uncover gives back the cameras of them all.
        covered_.emplace_back(camera);
        camera->SetEnabled(false);
    }
}

void CameraCover::Uncover()
{
    for (auto& camera : covered_)
        if (camera)
            camera->SetEnabled(true);
    covered_.clear();
}

} // namespace engine
