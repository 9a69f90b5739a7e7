#include "engine/render/ShadowMap.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawState.h"
#include "engine/render/Frustum.h"
#include "engine/render/HashMix.h"
#include "engine/render/Light.h"
#include "engine/render/Shader.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {

// Casters behind the fitted sphere (a tall block between the sun and the view) must still reach the map.
constexpr float ExtraDepthTowardsSun = 40;
// The sphere's radius moves in these steps, so that turning the camera keeps the texel size.
constexpr float RadiusStep = 2;

size_t HashMatrix(const glm::mat4& m)
{
    size_t h = 0;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            h = HashMix(h, std::hash<float>()(m[c][r]));
    return h;
}

} // namespace

ShadowMap::~ShadowMap()
{
    Release();
}

void ShadowMap::Release()
{
    if (framebuffer_)
        glDeleteFramebuffers(1, &framebuffer_);
    if (texture_)
        glDeleteTextures(1, &texture_);
    framebuffer_ = texture_ = 0;
    size_ = 0;
    fingerprint_ = 0;
    depthOnly_.reset();
}

void ShadowMap::Ensure(int size)
{
    if (size == size_)
        return;
    Release();
    size_ = size;
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    // Compared and bilinearly filtered by the hardware: each tap already blends four texels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
}

glm::mat4 ShadowMap::Fit(const Camera& camera, const Light& light) const
{
    const float reach = glm::min(camera.farClip, light.shadowDistance);
    std::vector<glm::vec3> corners;
    for (float z : {camera.nearClip, reach})
        for (glm::vec2 v : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(0, 1), glm::vec2(1, 1)})
            corners.push_back(camera.ViewportToWorldPoint({v, z}));
    glm::vec3 centre(0);
    for (auto c : corners)
        centre += c / 8.0f;
    float radius = 0;
    for (auto c : corners)
        radius = glm::max(radius, glm::distance(c, centre));
    radius = std::ceil(radius / RadiusStep) * RadiusStep;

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

bool ShadowMap::Update(const Camera& camera, const Light& light, const std::vector<ShadowCaster>& casters,
                       RenderStats& stats)
{
    Ensure(light.shadowResolution);
    const glm::mat4 lightViewProj = Fit(camera, light);
    const Frustum frustum(lightViewProj);
    std::vector<const ShadowCaster*> inReach;
    size_t fingerprint = HashMix(HashMatrix(lightViewProj), std::hash<float>()(light.shadowBias));
    for (const auto& c : casters)
        if (frustum.Intersects(c.bounds)) {
            inReach.push_back(&c);
            fingerprint = HashMix(HashMix(fingerprint, std::hash<const void*>()(c.owner)), c.version);
        }
    const glm::mat4 toTexture = glm::translate(glm::mat4(1), glm::vec3(0.5f, 0.5f, 0.5f - light.shadowBias)) *
                                glm::scale(glm::mat4(1), glm::vec3(0.5f));
    matrix_ = toTexture * lightViewProj;
    if (fingerprint == fingerprint_)
        return !inReach.empty();
    fingerprint_ = fingerprint;
    ++stats.shadowRedraws;

    if (!depthOnly_)
        depthOnly_ = Shader::Find("shadow");
    const auto& depthOnly = depthOnly_;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_, size_);
    glDisable(GL_SCISSOR_TEST);
    DrawState::SetDepth(true, true);
    glClear(GL_DEPTH_BUFFER_BIT);
    if (!depthOnly || inReach.empty())
        return !inReach.empty();
    FrameUniforms frame;
    frame.viewProj = lightViewProj;
    DrawState::Begin(frame);
    DrawState::UseShader(*depthOnly);
    DrawState::SetBlend(BlendMode::Opaque);
    DrawState::SetCull(false);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    for (const ShadowCaster* c : inReach) {
        DrawState::SetModel(c->model);
        DrawState::Draw(*c->mesh, {0, uint32_t(c->mesh->indices.size())}, stats);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    return true;
}

} // namespace engine
