#pragma once
// Zooms the camera rig's camera by pinching (and by the mouse wheel): keeps a target zoom, eases the applied zoom
// toward it and sets it as the field of view (or orthographic size), scaled by the view factor of the screen.
// Scripted zooms go through ForceSetZoom; related cameras follow in proportion.

#include "engine/render/Camera.h"
#include "framework/input/FingerFilter.h"

#include <functional>
#include <vector>

namespace VukFramework {

class GameCameraPinch : public engine::Component {
public:
    // How much wider or narrower the views are drawn on this screen than on the reference one; the game manager
    // connects it once it has measured the screen. 1 until then.
    static inline std::function<float()> CamViewFactor;
    static float ViewFactor() { return CamViewFactor ? CamViewFactor() : 1.0f; }

    struct RelateCam {
        engine::Ref<engine::Camera> Cam;
        float SizeRatio = 1;
    };

    bool EnableTouch = false; // set when the component starts
    FingerFilter Use;
    std::vector<RelateCam> RelateCams;

    engine::Camera* Camera() const;
    void SetCamera(engine::Camera* camera) { camera_ = camera; }
    float Zoom() const { return zoom_; }
    void SetTargetZoom(float z) { zoom_ = z; }
    float Damping() const { return damping_; }
    void SetDamping(float d) { damping_ = d; }
    bool Clamp() const { return clamp_; }
    void SetClamp(bool on) { clamp_ = on; }
    float ClampMin() const { return clampMin_; }
    void SetClampMin(float v) { clampMin_ = v; }
    float ClampMax() const { return clampMax_; }
    void SetClampMax(float v) { clampMax_ = v; }
    float CurrentZoom() const { return currentZoom_; }

    // Target and applied zoom both become z, and the cameras take it at once.
    void ForceSetZoom(float z);
    // Puts z on the camera and the related cameras.
    void SetZoom(float z);
    void MultiplyZoom(float scale);
    void IncrementZoom(float delta);
    // Moves the zoom toward ClampMax (direction > 0) or ClampMin, by the damping of |direction| for this frame.
    void ContinuouslyZoom(float direction);
    float TryClamp(float z) const;
    void AddFinger(int fingerId) { Use.AddFinger(fingerId); }
    void RemoveFinger(int fingerId) { Use.RemoveFinger(fingerId); }
    void RemoveAllFingers() { Use.RemoveAllFingers(); }

    void LateUpdate() override;
    // One step with the pinch already measured: `ratio` is how far apart the fingers were a frame earlier over how
    // far they are now (below 1 when spreading).
    void Step(float ratio, float dt);

protected:
    void OnStart() override;

private:
    static void ApplyTo(engine::Camera& camera, float value);

    engine::Ref<engine::Camera> camera_;
    float zoom_ = 50;
    float damping_ = -1;
    bool clamp_ = false;
    float clampMin_ = 10;
    float clampMax_ = 60;
    float currentZoom_ = 50;
};

} // namespace VukFramework
