/*
 * Filters the GL calls of a frame's draws against a record of what was last set. Begin stores a
 * camera's values and raises a stamp; UseShader uploads those values to a program the first time
 * it is used under that stamp. UseMaterial picks the program, then lays defaults, material values
 * and overrides over each other, and sets blending, culling and depth. SetModel and Draw follow,
 * as they work on whatever program is bound by then. All of it is static state, so there is one
 * record for the whole process.
 */
#include "engine/render/DrawState.h"

#include "engine/render/Lighting.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/VertexArray.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>
#include <unordered_map>

namespace engine {

namespace {

// The shadow map keeps a unit of its own so that material textures never unbind it.
constexpr int ShadowUnit = 7;
constexpr std::string_view LitShader = "lit";

// What a lit draw may need beyond the vertex colour and the sun; each is a define of the lit program.
enum LitFeature : unsigned { Textured = 1, Glossy = 2, Shadowed = 4, Fogged = 8 };
constexpr std::pair<LitFeature, std::string_view> LitDefines[] = {
    {Textured, "TEXTURED"}, {Glossy, "GLOSSY"}, {Shadowed, "SHADOWED"}, {Fogged, "FOG"}};

// Which camera's values each program last received.
std::unordered_map<const Shader*, unsigned>& Stamps()
{
    // A program seen for the first time gets stamp 0, which differs from the frame stamp once
    // Begin has run, so its values are uploaded.
    static std::unordered_map<const Shader*, unsigned> stamps;
    return stamps;
}

void SetVec3(const Shader& s, const char* name, glm::vec3 v)
{
    if (int loc = s.Uniform(name); loc >= 0)
        glUniform3fv(loc, 1, glm::value_ptr(v));
}

void SetMat4(const Shader& s, const char* name, const glm::mat4& m)
{
    if (int loc = s.Uniform(name); loc >= 0)
        glUniformMatrix4fv(loc, 1, GL_FALSE, glm::value_ptr(m));
}

} // namespace

void DrawState::Init()
{
    // ShaderFor compares against these two texture objects by pointer, so another all-white
    // texture does not count as the default.
    white_ = Texture::Solid({255, 255, 255, 255});
    clear_ = Texture::Solid({0, 0, 0, 0});
    // Every lit draw starts from these, so that a value one material set never shows through on the next.
    defaults_.Clear();
    defaults_.SetColor("_Color", glm::vec4(1));
    defaults_.SetFloat("_Glossiness", 0);
    defaults_.SetFloat("_Metallic", 0);
    defaults_.SetColor("_EmissionColor", glm::vec4(0));
    defaults_.SetTexture("_MainTex", white_);
    defaults_.SetTexture("_PaintTex", clear_);
    defaults_.SetTexture("_MetallicGlossMap", white_);
    Invalidate();
}

void DrawState::Shutdown()
{
    // The defaults hold references to both textures too, so they must be cleared as well for the
    // textures to be released here.
    defaults_.Clear();
    white_.reset();
    clear_.reset();
    litVariants_.clear();
    // Stamps are keyed by address; a later shader at a reused address would otherwise inherit an
    // old stamp.
    Stamps().clear();
    shader_ = nullptr;
}

void DrawState::Invalidate()
{
    shader_ = nullptr;
    // No blend mode or bool converts to -1, so the next call of each setter reaches GL. The stamps
    // stay, because uniform values live in the program and survive a change of binding.
    blend_ = cull_ = depthTest_ = depthWrite_ = mirrored_ = -1;
}

void DrawState::Begin(const FrameUniforms& frame)
{
    frame_ = frame;
    // Makes the values in every program stale at once, without touching programs that this camera
    // never uses.
    ++frameStamp_;
    Invalidate();
}

void DrawState::ApplyFrame(const Shader& s)
{
    SetMat4(s, "u_viewProj", frame_.viewProj);
    SetMat4(s, "u_inverseViewProj", frame_.inverseViewProj);
    SetMat4(s, "u_shadowMatrix", frame_.shadowMatrix);
    SetVec3(s, "u_cameraPos", frame_.cameraPos);
    SetVec3(s, "u_cameraRight", frame_.cameraRight);
    SetVec3(s, "u_cameraUp", frame_.cameraUp);
    SetVec3(s, "u_lightDir", frame_.lightDir);
    SetVec3(s, "u_lightColor", frame_.lightColor);
    if (const Lighting* l = frame_.lighting) {
        SetVec3(s, "u_skyColor", l->skyColor * l->ambientIntensity);
        SetVec3(s, "u_groundColor", l->groundColor * l->ambientIntensity);
        SetVec3(s, "u_shadowTint", l->shadowTint);
        SetVec3(s, "u_skyZenith", l->skyZenith);
        SetVec3(s, "u_skyHorizon", l->skyHorizon);
        // The fourth component is the fog switch, 1 or 0, and not an opacity.
        if (int loc = s.Uniform("u_fog"); loc >= 0)
            glUniform4f(loc, l->fogColor.r, l->fogColor.g, l->fogColor.b, l->fog ? 1.0f : 0.0f);
        if (int loc = s.Uniform("u_fogRange"); loc >= 0)
            glUniform2f(loc, l->fogStart, l->fogEnd);
    }
    if (int loc = s.Uniform("u_shadowMap"); loc >= 0) {
        glActiveTexture(GL_TEXTURE0 + ShadowUnit);
        glBindTexture(GL_TEXTURE_2D, frame_.shadowTexture);
        glUniform1i(loc, ShadowUnit);
    }
}

const Shader& DrawState::UseShader(const Shader& shader)
{
    if (shader_ != &shader) {
        // Must come before ApplyFrame and any other uniform call, since glUniform writes to the
        // program in use.
        glUseProgram(shader.Handle());
        shader_ = &shader;
    }
    if (unsigned& stamp = Stamps()[&shader]; stamp != frameStamp_) {
        stamp = frameStamp_;
        ApplyFrame(shader);
    }
    return shader;
}

void DrawState::ApplyValues(const Shader& s, const MaterialProperties& values, int& unit)
{
    for (const auto& v : values.Values()) {
        const int loc = s.Uniform(v.name);
        switch (v.kind) {
        case MaterialProperties::Kind::Float:
            if (loc >= 0)
                glUniform1f(loc, v.data.x);
            break;
        case MaterialProperties::Kind::Color:
            if (loc >= 0)
                glUniform4fv(loc, 1, glm::value_ptr(v.data));
            break;
        case MaterialProperties::Kind::Texture:
            // A unit is spent only on a sampler that the program has, and the count stops short of
            // the shadow map's unit.
            if (loc >= 0 && unit < ShadowUnit) {
                glActiveTexture(GL_TEXTURE0 + unit);
                glBindTexture(GL_TEXTURE_2D, v.texture ? v.texture->Handle() : white_->Handle());
                glUniform1i(loc, unit++);
            }
            // Scale and offset go to a uniform named after the texture, such as _MainTex_ST, and
            // are set whether or not the texture took a unit.
            if (int st = s.Uniform(v.name + "_ST"); st >= 0)
                glUniform4fv(st, 1, glm::value_ptr(v.scaleOffset));
            break;
        }
    }
}

void DrawState::UseMaterial(const Material& material, const MaterialProperties* overrides, bool receiveShadows)
{
    const Shader& s = UseShader(ShaderFor(material, overrides, receiveShadows));
    // Units are handed out in order, so a later set naming the same texture lands on a later unit and wins.
    int unit = 0;
    ApplyValues(s, defaults_, unit);
    ApplyValues(s, material.properties, unit);
    if (overrides && !overrides->Empty())
        ApplyValues(s, *overrides, unit);
    // Set for each material use rather than in ApplyFrame, because it depends on the receiver and
    // not just on the camera.
    if (int loc = s.Uniform("u_shadowStrength"); loc >= 0)
        glUniform1f(loc, receiveShadows ? frame_.shadowStrength : 0.0f);
    SetBlend(material.blend);
    SetCull(!material.doubleSided);
    SetDepth(material.depthTest, material.depthWrite);
}

const Shader& DrawState::ShaderFor(const Material& material, const MaterialProperties* overrides, bool receiveShadows)
{
    const Shader& shader = *material.GetShader();
    if (shader.Name() != LitShader)
        return shader;
    // An override's texture hides the material's; having neither counts as the default.
    auto isDefault = [&](const char* property, const std::shared_ptr<Texture>& fallback) {
        std::shared_ptr<Texture> t = overrides ? overrides->GetTexture(property) : nullptr;
        if (!t)
            t = material.properties.GetTexture(property);
        return !t || t == fallback;
    };
    // Tells an absent override from one of 0: with an override of 0 over a material gloss of 0.6
    // the result is 0, and the highlight is left out.
    const float unset = -1;
    float gloss = overrides ? overrides->GetFloat("_Glossiness", unset) : unset;
    if (gloss == unset)
        gloss = material.properties.GetFloat("_Glossiness", 0);
    unsigned features = 0;
    if (!isDefault("_MainTex", white_) || !isDefault("_PaintTex", clear_) || !isDefault("_MetallicGlossMap", white_))
        features |= Textured;
    if (gloss > 0)
        features |= Glossy;
    if (receiveShadows && frame_.shadowStrength > 0)
        features |= Shadowed;
    if (frame_.lighting && frame_.lighting->fog)
        features |= Fogged;
    // Variants are built on first need, at most 16 for the four bits. Features 5 (1 + 4) ask for
    // "TEXTURED SHADOWED". If Find gives null the slot stays null, the material's own shader is
    // used, and the next such draw asks again.
    std::shared_ptr<Shader>& variant = litVariants_[features];
    if (!variant) {
        std::string defines;
        for (const auto& [feature, define] : LitDefines)
            if (features & feature)
                defines += fmt::format("{}{}", defines.empty() ? "" : " ", define);
        variant = Shader::Find(LitShader, {}, defines);
    }
    return variant ? *variant : shader;
}

void DrawState::SetModel(const glm::mat4& model)
{
    // The matrix goes into the bound program, so call this after UseMaterial or UseShader, and
    // again after the program changes.
    if (!shader_)
        return;
    SetMat4(*shader_, "u_model", model);
    if (int loc = shader_->Uniform("u_normalMatrix"); loc >= 0) {
        // The inverse transpose keeps normals perpendicular under uneven scale: a model stretched
        // by 2 along x scales a normal's x by 0.5.
        const glm::mat3 n = glm::transpose(glm::inverse(glm::mat3(model)));
        glUniformMatrix3fv(loc, 1, GL_FALSE, glm::value_ptr(n));
    }
}

void DrawState::SetBlend(BlendMode mode)
{
    if (blend_ == int(mode))
        return;
    blend_ = int(mode);
    if (mode == BlendMode::Opaque) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    switch (mode) {
    case BlendMode::Alpha:
        // Alpha has its own factors so that the target gathers coverage: 0.5 drawn over 0.5 gives
        // 0.5 + 0.5 * 0.5 = 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    // Adds colour but leaves the target's alpha as it was.
    case BlendMode::Additive: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
    case BlendMode::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    case BlendMode::Opaque: break;
    }
}

void DrawState::SetCull(bool cullBack)
{
    if (cull_ == int(cullBack))
        return;
    cull_ = int(cullBack);
    cullBack ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
}

void DrawState::SetMirrored(bool mirrored)
{
    if (mirrored_ == int(mirrored))
        return;
    mirrored_ = int(mirrored);
    glFrontFace(mirrored ? GL_CCW : GL_CW); // left-handed: outward faces wind clockwise unless mirrored
}

void DrawState::SetDepth(bool test, bool write)
{
    // Test and mask are tracked apart, yet GL writes no depth while the test is disabled, whatever
    // the mask says.
    if (depthTest_ != int(test)) {
        depthTest_ = int(test);
        test ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
    }
    if (depthWrite_ != int(write)) {
        depthWrite_ = int(write);
        glDepthMask(write ? GL_TRUE : GL_FALSE);
    }
}

void DrawState::Draw(const Mesh& mesh, SubMesh part, RenderStats& stats)
{
    if (part.indexCount == 0)
        return;
    mesh.Bind();
    // GL takes the start as a byte offset into the index buffer: first index 300 lies at 300 * 4 =
    // 1200.
    glDrawElements(GL_TRIANGLES, GLsizei(part.indexCount), GL_UNSIGNED_INT,
                   BufferOffset(size_t(part.firstIndex) * sizeof(uint32_t)));
    ++stats.drawCalls;
    stats.triangles += part.indexCount / 3;
}

} // namespace engine
