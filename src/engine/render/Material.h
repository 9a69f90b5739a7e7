#pragma once
// How a surface is shaded: a shader, its named values ("_Color", "_PaintTex", "_Glossiness", ...) and the fixed
// state around it (queue, blending, culling, depth writes). Materials are shared between renderers; a renderer that
// must differ takes its own copy (MeshRenderer::MaterialInstance) or a property override.

#include "engine/render/MaterialProperties.h"

#include <memory>
#include <string>

namespace engine {

class Shader;

enum class BlendMode : uint8_t { Opaque, Alpha, Additive, Premultiplied };

// Draw order buckets: lower queues draw first; from Transparent up, draws sort back to front.
namespace queue {
constexpr int Background = 1000;
constexpr int Geometry = 2000;
constexpr int Transparent = 3000;
constexpr int Overlay = 4000;
} // namespace queue

class Material {
public:
    // The lit vertex-colour shader when `shader` is null.
    static std::shared_ptr<Material> Create(std::shared_ptr<Shader> shader = nullptr, std::string name = "Material");
    // A see-through lit material (glass): alpha blending, transparent queue, no depth writes.
    static std::shared_ptr<Material> CreateTransparent(glm::vec4 color, std::string name = "Glass");
    std::shared_ptr<Material> Clone() const;

    // Whether the two draw alike: the same shader, fixed state and values in the same order (the material's own
    // name aside), as a renderer's own copy does until it is changed. `ValueHash` is equal for such materials.
    bool SameValues(const Material& other) const;
    size_t ValueHash() const;

    std::string name;
    int renderQueue = queue::Geometry;
    BlendMode blend = BlendMode::Opaque;
    bool doubleSided = false;
    bool depthWrite = true;
    bool depthTest = true;

    const std::shared_ptr<Shader>& GetShader() const { return shader_; }
    void SetShader(std::shared_ptr<Shader> shader) { shader_ = std::move(shader); }
    bool Transparent() const { return renderQueue >= queue::Transparent; }

    // The main colour ("_Color") and glossiness ("_Glossiness", 0 matte .. 1 mirror).
    glm::vec4 Color() const { return properties.GetColor("_Color"); }
    void SetColor(glm::vec4 color) { properties.SetColor("_Color", color); }
    float Glossiness() const { return properties.GetFloat("_Glossiness"); }
    void SetGlossiness(float g) { properties.SetFloat("_Glossiness", g); }

    // Shorthands for properties.
    void SetFloat(std::string_view n, float v) { properties.SetFloat(n, v); }
    void SetColor(std::string_view n, glm::vec4 v) { properties.SetColor(n, v); }
    void SetTexture(std::string_view n, std::shared_ptr<Texture> t) { properties.SetTexture(n, std::move(t)); }
    void SetTextureOffset(std::string_view n, glm::vec2 o) { properties.SetTextureOffset(n, o); }
    void SetTextureScale(std::string_view n, glm::vec2 s) { properties.SetTextureScale(n, s); }
    float GetFloat(std::string_view n, float fallback = 0) const { return properties.GetFloat(n, fallback); }
    glm::vec4 GetColor(std::string_view n) const { return properties.GetColor(n); }
    std::shared_ptr<Texture> GetTexture(std::string_view n) const { return properties.GetTexture(n); }

    MaterialProperties properties;

private:
    std::shared_ptr<Shader> shader_;
};

} // namespace engine
