#pragma once
// A yard to try the map camera and the heads-up bars on: a ground that the rig pans over, currency and energy bars,
// and buttons and a till that pay out and spend.

namespace content::scenes {

constexpr const char* CameraTestScene = "CameraTest";

void RegisterCameraTest();

} // namespace content::scenes
