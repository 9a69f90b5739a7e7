/*
 * Keeps two values: the target zoom_, which pinches and scripts change, and currentZoom_, which
 * Step eases toward it and hands to the cameras. Both are stored without the view factor, which
 * SetZoom multiplies in when it writes to a camera.
 */
#include "framework/camera/GameCameraPinch.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "framework/camera/CameraDamping.h"

#include <algorithm>
#include <cmath>

namespace VukFramework {

void GameCameraPinch::OnStart()
{
    EnableTouch = true;
    // Starting at the target avoids an ease from the default value on the first frames.
    currentZoom_ = zoom_;
}

engine::Camera* GameCameraPinch::Camera() const
{
    if (camera_)
        return camera_.Get();
    if (auto* own = object().Get<engine::Camera>())
        return own;
    return engine::Camera::Main();
}

float GameCameraPinch::TryClamp(float z) const
{
    return clamp_ ? std::clamp(z, clampMin_, clampMax_) : z;
}

void GameCameraPinch::ForceSetZoom(float z)
{
    // Not clamped here; with clamping on, the next Step pulls the target back into range.
    zoom_ = currentZoom_ = z;
    SetZoom(z);
}

void GameCameraPinch::MultiplyZoom(float scale)
{
    zoom_ = TryClamp(zoom_ * scale);
}

void GameCameraPinch::IncrementZoom(float delta)
{
    // Opposite steps cancel out: 0.25 multiplies by 1.25 and -0.25 divides by 1.25, unless a clamp
    // cuts in.
    const float f = 1 + std::abs(delta);
    zoom_ = TryClamp(delta >= 0 ? zoom_ * f : zoom_ / f);
}

void GameCameraPinch::ContinuouslyZoom(float direction)
{
    // The clamp ends serve as goals even when clamping is off. A direction of 0 gives a factor of
    // 0 and moves nothing.
    const float goal = direction > 0 ? clampMax_ : clampMin_;
    zoom_ += (goal - zoom_) * CameraDampingFactor(std::abs(direction), engine::Time::Delta());
}

void GameCameraPinch::LateUpdate()
{
    // The gesture layer's ratio is the spread now over the spread before; the zoom wants it the other way up.
    const float spread = Use.Read().pinch;
    // Fingers going from 100 to 125 apart read 1.25, so the ratio is 0.8 and a zoom of 50 becomes
    // 40, a closer view. A reading of zero or less counts as no pinch.
    Step(spread > 0 ? 1 / spread : 1, engine::Time::Delta());
}

void GameCameraPinch::Step(float ratio, float dt)
{
    if (clamp_)
        zoom_ = std::clamp(zoom_, clampMin_, clampMax_);
    if (ratio != 1 && EnableTouch)
        zoom_ = TryClamp(zoom_ * ratio);
    currentZoom_ += (zoom_ - currentZoom_) * CameraDampingFactor(damping_, dt);
    SetZoom(currentZoom_);
}

void GameCameraPinch::ApplyTo(engine::Camera& camera, float value)
{
    if (camera.orthographic)
        camera.orthographicSize = value;
    else
        camera.fieldOfView = value;
}

void GameCameraPinch::SetZoom(float z)
{
    if (engine::Camera* cam = Camera())
        ApplyTo(*cam, ViewFactor() * z);
    else
        engine::log::Error("Failed to find camera. Either tag your cameras MainCamera, or set one in this component.");
    // At zoom 50 and view factor 1.2 the main camera gets 60, and a related one with ratio 0.5
    // gets 30.
    for (const RelateCam& r : RelateCams)
        if (r.Cam)
            ApplyTo(*r.Cam, r.SizeRatio * z * ViewFactor());
}

} // namespace VukFramework
