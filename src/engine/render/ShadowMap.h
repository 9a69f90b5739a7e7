#pragma once
// The sun's shadow map. It covers a sphere round the part of the camera's view within the sun's shadow distance
// and between the lowest and the highest caster (a camera looking down on a town sees far more air than ground),
// moves in whole texels so that edges do not crawl as the camera pans, and is redrawn only when a caster, the sun
// or that fitted frame has changed; otherwise last frame's map serves again. Static casters live in a cached layer
// of their own, the others while they stand still in a second one over a copy of it, so that a moving car redraws
// only itself over a copy of the rest, and a worker who stops only those standing still near it. The copies are
// mended only where something moved: under what moves where it was drawn last, under those standing where one left.

#include "engine/render/Bounds.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderStats.h"
#include "engine/render/Settling.h"

#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace engine {

class Camera;
class Light;
class Shader;

struct ShadowCaster {
    const Mesh* mesh = nullptr;
    glm::mat4 model{1};
    Bounds bounds;
    const void* owner = nullptr; // who drew it, for the cache's fingerprint
    unsigned version = 0;        // changes whenever its place or shape does
    bool still = false;          // static: kept in the map's cached layer
};

class ShadowMap {
public:
    // Frames a caster that is not static must stand still to join the layer of those standing still: half a second,
    // so that a worker who pauses between strokes stays with what moves, and does not have the others standing
    // redrawn as they stop and again as they go on.
    static constexpr uint64_t SettleFrames = 30;

    ShadowMap();
    ~ShadowMap();
    // Fits the map to the camera, and redraws it when anything it shows changed. False when there is nothing to
    // shadow with (no caster in reach).
    bool Update(const Camera& camera, const Light& light, const std::vector<ShadowCaster>& casters, RenderStats& stats);
    void Release();
    // The corners of the part of the camera's view, within the sun's shadow distance, that lies between two
    // heights (the lowest and the highest caster): what the map must cover.
    static std::vector<glm::vec3> ViewedSpan(const Camera& camera, const Light& light, glm::vec2 heights);

    // World position to (u, v, depth) in the map, with the sun's bias applied.
    const glm::mat4& Matrix() const { return matrix_; }
    unsigned Texture() const { return live_.texture; }

private:
    struct DepthTarget {
        unsigned texture = 0;
        unsigned framebuffer = 0;
    };

    // Texels as x0, y0, x1, y1, the ends past the last.
    using TexelRect = glm::ivec4;

    void Ensure(int size);
    // Copies the texels in `rect` of `below` into `layer`, and leaves `layer` bound to draw into.
    void Copy(const DepthTarget& below, const DepthTarget& layer, TexelRect rect) const;
    // Draws the casters into the bound layer; the box in the world round what was drawn (empty when nothing was).
    Bounds DrawCasters(const std::vector<const ShadowCaster*>& casters, const glm::mat4& lightViewProj,
                       RenderStats& stats);
    // Brings the layer of those standing still up to `still`, from the static layer beneath it.
    void DrawStill(const std::vector<const ShadowCaster*>& still, bool afresh, const glm::mat4& lightViewProj,
                   RenderStats& stats);
    // The texels that what lies in `box` can be drawn over.
    TexelRect Texels(const Bounds& box, const glm::mat4& lightViewProj) const;
    glm::mat4 Fit(const Camera& camera, const Light& light, glm::vec2 heights) const;

    int size_ = 0;
    DepthTarget fixed_, still_, live_; // the static casters; those standing still; all, which the frame samples
    glm::mat4 matrix_{1};
    size_t fixedPrint_ = 0, stillPrint_ = 0, livePrint_ = 0;
    // The live layer differs from the one below only where what moved was drawn last: while the layer below stays
    // as it was (`liveBelow_`, its print), only those texels are copied again before what moves is drawn anew.
    std::optional<size_t> liveBelow_;
    TexelRect moved_{0}; // none
    // Those in the layer standing still, by owner: they come and go one by one, so the layer is mended where one
    // left, and one who joins is drawn over it.
    struct Standing {
        unsigned version;
        TexelRect texels;
    };
    std::unordered_map<size_t, Standing> standing_;
    std::shared_ptr<Shader> depthOnly_;
    std::unique_ptr<Mesh> merged_;                                 // the casters of the last draw, in world space
    Settling settling_{SettleFrames, Settling::FirstSight::Still}; // of the casters that are not static, by owner
};

} // namespace engine
