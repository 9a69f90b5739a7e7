#include "engine/render/ShadowMap.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawState.h"
#include "engine/render/Frustum.h"
#include "engine/render/HashMix.h"
#include "engine/render/Light.h"
#include "engine/render/Shader.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

namespace engine {

namespace {

// Casters behind the fitted sphere (a tall block between the sun and the view) must still reach the map.
constexpr float ExtraDepthTowardsSun = 40;
// The sphere's radius moves in these steps, so that turning the camera keeps the texel size.
constexpr float RadiusStep = 2;
// The heights where casters stand move in these steps, so that a car driving over a bump leaves the map in place.
constexpr float HeightStep = 2;

// Below this height of the sun a shadow's reach is too long to sweep; every caster in the map is then drawn.
constexpr float LowestSweptSun = 0.05f;

// The box that holds a caster and every spot its shadow can fall on: the caster swept along the sun's way down to
// the height of the lowest caster's foot.
Bounds ShadowReach(const Bounds& b, glm::vec3 dir, float ground)
{
    Bounds reach = b;
    const float down = (b.max.y - ground) / -dir.y;
    reach.Encapsulate(Bounds{b.min + dir * down, b.max + dir * down});
    return reach;
}

// Rectangles of texels, as x0, y0, x1, y1 with the ends past the last.
constexpr glm::ivec4 NoTexels(std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), 0, 0);

glm::ivec4 Union(glm::ivec4 a, glm::ivec4 b)
{
    return {glm::min(glm::ivec2(a), glm::ivec2(b)), glm::max(glm::ivec2(a.z, a.w), glm::ivec2(b.z, b.w))};
}

bool Overlap(glm::ivec4 a, glm::ivec4 b)
{
    return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w;
}

size_t HashMatrix(const glm::mat4& m)
{
    size_t h = 0;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            h = HashMix(h, std::hash<float>()(m[c][r]));
    return h;
}

} // namespace

ShadowMap::ShadowMap() : merged_(std::make_unique<Mesh>())
{
    merged_->name = "shadow casters";
    merged_->MarkDynamic();
    merged_->MarkPositionsOnly();
}

ShadowMap::~ShadowMap()
{
    Release();
}

void ShadowMap::Release()
{
    for (DepthTarget* t : {&fixed_, &still_, &live_}) {
        if (t->framebuffer)
            glDeleteFramebuffers(1, &t->framebuffer);
        if (t->texture)
            glDeleteTextures(1, &t->texture);
        *t = {};
    }
    size_ = 0;
    fixedPrint_ = stillPrint_ = livePrint_ = 0;
    liveBelow_.reset();
    standing_.clear();
    depthOnly_.reset();
}

void ShadowMap::Ensure(int size)
{
    if (size == size_)
        return;
    Release();
    size_ = size;
    for (DepthTarget* t : {&fixed_, &still_, &live_}) {
        glGenTextures(1, &t->texture);
        glBindTexture(GL_TEXTURE_2D, t->texture);
        // Sixteen bits step a hundred times finer than the sun's bias, at half the memory of twenty-four.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT,
                     nullptr);
        // Compared and bilinearly filtered by the hardware: each tap already blends four texels.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glGenFramebuffers(1, &t->framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, t->framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, t->texture, 0);
        const GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
    }
}

std::vector<glm::vec3> ShadowMap::ViewedSpan(const Camera& camera, const Light& light, glm::vec2 heights)
{
    const float reach = glm::min(camera.farClip, light.shadowDistance);
    glm::vec3 corners[8];
    for (int i = 0; i < 8; ++i)
        corners[i] = camera.ViewportToWorldPoint({float(i & 1), float((i >> 1) & 1), i < 4 ? camera.nearClip : reach});
    // The view's twelve edges, each cut to the heights where things stand: the ends of what is left hold every
    // corner of the part of the view that anything can cast onto.
    std::vector<glm::vec3> out;
    const auto clip = [&](glm::vec3 a, glm::vec3 b) {
        float t0 = 0, t1 = 1;
        if (const float dy = b.y - a.y; std::abs(dy) > 1e-6f) {
            const float ta = (heights.x - a.y) / dy, tb = (heights.y - a.y) / dy;
            t0 = glm::max(t0, glm::min(ta, tb));
            t1 = glm::min(t1, glm::max(ta, tb));
        } else if (a.y < heights.x || a.y > heights.y) {
            return;
        }
        if (t0 > t1)
            return;
        out.push_back(glm::mix(a, b, t0));
        out.push_back(glm::mix(a, b, t1));
    };
    for (int i = 0; i < 4; ++i)
        clip(corners[i], corners[i + 4]);
    for (int base : {0, 4}) {
        clip(corners[base], corners[base + 1]);
        clip(corners[base + 2], corners[base + 3]);
        clip(corners[base], corners[base + 2]);
        clip(corners[base + 1], corners[base + 3]);
    }
    // Nothing of the view is at those heights (or nothing stands anywhere): cover the whole of it.
    if (out.empty() || heights.x > heights.y)
        out.assign(std::begin(corners), std::end(corners));
    return out;
}

glm::mat4 ShadowMap::Fit(const Camera& camera, const Light& light, glm::vec2 heights) const
{
    const std::vector<glm::vec3> span = ViewedSpan(camera, light, heights);
    glm::vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (glm::vec3 p : span) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    const glm::vec3 centre = (low + high) * 0.5f;
    float radius = 0;
    for (glm::vec3 p : span)
        radius = glm::max(radius, glm::distance(p, centre));
    radius = glm::max(RadiusStep, std::ceil(radius / RadiusStep) * RadiusStep);

    const glm::vec3 dir = light.Direction();
    const glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::mat4 view = glm::lookAt(glm::vec3(0), dir, up);
    // Snap the centre, seen from the sun, to whole texels.
    glm::vec3 c = glm::vec3(view * glm::vec4(centre, 1));
    const float texel = 2 * radius / float(size_);
    c.x = std::floor(c.x / texel) * texel;
    c.y = std::floor(c.y / texel) * texel;
    const glm::mat4 proj = glm::ortho(c.x - radius, c.x + radius, c.y - radius, c.y + radius,
                                      c.z - radius - ExtraDepthTowardsSun, c.z + radius);
    return proj * view;
}

Bounds ShadowMap::DrawCasters(const std::vector<const ShadowCaster*>& casters, const glm::mat4& lightViewProj,
                              RenderStats& stats)
{
    if (!depthOnly_)
        depthOnly_ = Shader::Find("shadow");
    if (!depthOnly_ || casters.empty())
        return {};
    FrameUniforms frame;
    frame.viewProj = lightViewProj;
    DrawState::Begin(frame);
    DrawState::UseShader(*depthOnly_);
    DrawState::SetBlend(BlendMode::Opaque);
    DrawState::SetCull(false);
    DrawState::SetDepth(true, true);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    // Depth alone matters here, so every caster's triangles are moved into place on the CPU and the lot goes
    // out in one draw; counted apart from what is in view.
    Mesh& merged = *merged_;
    merged.positions.clear();
    merged.indices.clear();
    for (const ShadowCaster* c : casters)
        AppendTransformed(merged, *c->mesh, {0, uint32_t(c->mesh->indices.size())}, c->model, true);
    merged.Changed();
    stats.placedVertices += uint32_t(merged.positions.size());
    RenderStats pass;
    DrawState::SetModel(glm::mat4(1));
    DrawState::Draw(merged, merged.GetSubMesh(0), pass);
    stats.drawCalls += pass.drawCalls;
    stats.shadowDrawCalls += pass.drawCalls;
    stats.shadowTriangles += pass.triangles;
    glDisable(GL_POLYGON_OFFSET_FILL);
    return merged.GetBounds();
}

void ShadowMap::DrawStill(const std::vector<const ShadowCaster*>& still, bool afresh, const glm::mat4& lightViewProj,
                          RenderStats& stats)
{
    std::unordered_map<size_t, Standing> now;
    std::vector<const ShadowCaster*> drawn; // those who joined, and some who stayed
    std::vector<std::pair<const ShadowCaster*, TexelRect>> stayed;
    for (const ShadowCaster* c : still) {
        const size_t owner = std::hash<const void*>()(c->owner);
        const Standing standing{c->version, Texels(c->mesh->GetBounds().Transformed(c->model), lightViewProj)};
        now[owner] = standing;
        if (const auto was = standing_.find(owner);
            !afresh && was != standing_.end() && was->second.version == c->version)
            stayed.emplace_back(c, standing.texels);
        else
            drawn.push_back(c);
    }
    // Where one left (or moved and stood still again elsewhere), the layer beneath shows again, with those still
    // standing there drawn over it anew.
    TexelRect left = afresh ? TexelRect(0, 0, size_, size_) : NoTexels;
    if (!afresh)
        for (const auto& [owner, was] : standing_)
            if (const auto it = now.find(owner); it == now.end() || it->second.version != was.version)
                left = Union(left, was.texels);
    Copy(fixed_, still_, left);
    for (const auto& [c, texels] : stayed)
        if (Overlap(texels, left))
            drawn.push_back(c);
    DrawCasters(drawn, lightViewProj, stats);
    standing_ = std::move(now);
}

void ShadowMap::Copy(const DepthTarget& below, const DepthTarget& layer, TexelRect rect) const
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, below.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, layer.framebuffer);
    if (rect.z > rect.x && rect.w > rect.y)
        glBlitFramebuffer(rect.x, rect.y, rect.z, rect.w, rect.x, rect.y, rect.z, rect.w, GL_DEPTH_BUFFER_BIT,
                          GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, layer.framebuffer);
}

ShadowMap::TexelRect ShadowMap::Texels(const Bounds& box, const glm::mat4& lightViewProj) const
{
    if (!box.Valid())
        return NoTexels;
    // The sun's projection is orthographic: the box's corners land in a box of the map.
    const Bounds onMap = box.Transformed(lightViewProj);
    const glm::vec2 low = (glm::vec2(onMap.min) * 0.5f + 0.5f) * float(size_),
                    high = (glm::vec2(onMap.max) * 0.5f + 0.5f) * float(size_);
    // A texel more each way, for the rasteriser's rounding at the rim.
    const TexelRect rect(glm::floor(low) - 1.0f, glm::ceil(high) + 1.0f);
    return glm::clamp(rect, 0, size_);
}

bool ShadowMap::Update(const Camera& camera, const Light& light, const std::vector<ShadowCaster>& casters,
                       RenderStats& stats)
{
    Ensure(light.shadowResolution);
    const Frustum view(camera.ViewProjection());
    const glm::vec3 sunWay = light.Direction();
    const bool sweep = sunWay.y < -LowestSweptSun;
    // Shadows fall on what stands in view, between the lowest and the highest caster there; the rest of the view
    // needs no map. Casters beyond the view still reach it, through the map's depth towards the sun. A thing parked
    // far above the town for a moment, as a new car is before it is put on the road, must not stretch the map over
    // the sky and have the town drawn into it again.
    glm::vec2 heights(std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest());
    for (const bool inViewOnly : {true, false}) {
        for (const auto& c : casters)
            if (!inViewOnly || view.Intersects(c.bounds)) {
                heights.x = glm::min(heights.x, c.bounds.min.y);
                heights.y = glm::max(heights.y, c.bounds.max.y);
            }
        if (heights.x <= heights.y)
            break;
    }
    heights = {std::floor(heights.x / HeightStep) * HeightStep, std::ceil(heights.y / HeightStep) * HeightStep};
    const glm::mat4 lightViewProj = Fit(camera, light, heights);
    const Frustum frustum(lightViewProj);
    // The map covers a sphere round the view, far more than the view itself; a moving caster whose shadow cannot
    // reach the view is left out, so that it redraws nothing as it moves.
    std::vector<const ShadowCaster*> fixed, still, moving;
    size_t fixedPrint = HashMix(HashMatrix(lightViewProj), std::hash<float>()(light.shadowBias));
    size_t stillPrint = 0, livePrint = 0;
    settling_.Next();
    for (const auto& c : casters) {
        const size_t owner = std::hash<const void*>()(c.owner);
        // A caster that has stood still for a while joins the layer of those standing still until it moves again.
        // It is watched beyond the map's reach too, so that a car driving into it is known to be moving.
        const bool kept = !c.still && settling_.Still(owner, c.version);
        if (!frustum.Intersects(c.bounds))
            continue;
        if (c.still) {
            fixedPrint = HashMix(HashMix(fixedPrint, owner), c.version);
            fixed.push_back(&c);
            continue;
        }
        if (!kept && sweep && !view.Intersects(ShadowReach(c.bounds, sunWay, heights.x)))
            continue;
        size_t& print = kept ? stillPrint : livePrint;
        print = HashMix(HashMix(print, owner), c.version);
        (kept ? still : moving).push_back(&c);
    }
    // Each layer is drawn over a copy of the one below it, so it changes whenever that one does.
    stillPrint = HashMix(stillPrint, fixedPrint);
    livePrint = HashMix(livePrint, stillPrint);
    const glm::mat4 toTexture = glm::translate(glm::mat4(1), glm::vec3(0.5f, 0.5f, 0.5f - light.shadowBias)) *
                                glm::scale(glm::mat4(1), glm::vec3(0.5f));
    matrix_ = toTexture * lightViewProj;
    const bool any = !fixed.empty() || !still.empty() || !moving.empty();
    if (livePrint == livePrint_)
        return any;
    livePrint_ = livePrint;
    ++stats.shadowRedraws;
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, size_, size_);
    glDepthMask(GL_TRUE);
    // The town is drawn into a layer of its own and kept. Those standing still are drawn over a copy of it, and
    // what moves over a copy of that: a worker who stops or sets off redraws only the others standing, not the
    // town, and a car driving by only itself.
    const bool fixedRedrawn = fixedPrint != fixedPrint_;
    if (fixedRedrawn) {
        fixedPrint_ = fixedPrint;
        glBindFramebuffer(GL_FRAMEBUFFER, fixed_.framebuffer);
        glClear(GL_DEPTH_BUFFER_BIT);
        DrawCasters(fixed, lightViewProj, stats);
    }
    const TexelRect whole(0, 0, size_, size_);
    if (stillPrint != stillPrint_) {
        stillPrint_ = stillPrint;
        DrawStill(still, fixedRedrawn, lightViewProj, stats);
    }
    Copy(still_, live_, liveBelow_ == stillPrint_ ? moved_ : whole);
    moved_ = Texels(DrawCasters(moving, lightViewProj, stats), lightViewProj);
    liveBelow_ = stillPrint_;
    return any;
}

} // namespace engine
