#pragma once
// What the last frame cost: the counters the benchmark reports and the budget is checked against.

#include <cstdint>

namespace engine {

struct RenderStats {
    uint32_t drawCalls = 0;     // every glDraw* of the frame, shadow and interface included
    uint32_t triangles = 0;     // triangles submitted by those calls
    uint32_t culled = 0;        // renderers skipped by the frustum test
    uint32_t shadowRedraws = 0; // 1 when the shadow map was redrawn this frame, 0 when the cached one served
    uint32_t cameras = 0;
    double frameMilliseconds = 0; // CPU time of the last Draw, ending with a finished GPU when measuring
};

} // namespace engine
