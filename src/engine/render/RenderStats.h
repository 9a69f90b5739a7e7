#pragma once
// What the last frame cost: the counters the benchmark reports and the budget is checked against.

#include <cstdint>

namespace engine {

struct RenderStats {
    uint32_t drawCalls = 0;       // every draw of the frame, shadow map and interface included
    uint32_t shadowDrawCalls = 0; // of drawCalls, those into the shadow map
    uint32_t uiDrawCalls = 0;     // of drawCalls, those of the interface
    uint32_t triangles = 0;       // triangles drawn by cameras and the interface: what is in view
    uint32_t shadowTriangles = 0; // triangles drawn into the shadow map (0 when it was cached)
    uint32_t placedVertices = 0;  // moved into the world on the CPU, to merge small things or shadow casters
    uint32_t culled = 0;          // renderers skipped by the frustum test
    uint32_t shadowRedraws = 0;   // 1 when the shadow map was redrawn this frame, 0 when the cached one served
    uint32_t cameras = 0;
    double frameMilliseconds = 0; // time spent issuing the frame on the CPU (the GPU may still be busy)
};

} // namespace engine
