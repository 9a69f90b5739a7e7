/*
 * Creates, copies and compares materials. ValueHash narrows a search cheaply and SameValues
 * decides it, so whatever goes into the hash must also be compared there; otherwise equal
 * materials could hash apart.
 */
#include "engine/render/Material.h"

#include "engine/render/HashMix.h"
#include "engine/render/Shader.h"

#include <functional>

namespace engine {

namespace {
// The shader for what has no other: vertex colours, sun, sky light and shadow.
constexpr const char* LitShader = "lit";
} // namespace

std::shared_ptr<Material> Material::Create(std::shared_ptr<Shader> shader, std::string name)
{
    auto m = std::make_shared<Material>();
    m->name = std::move(name);
    m->shader_ = shader ? std::move(shader) : Shader::Find(LitShader);
    return m;
}

std::shared_ptr<Material> Material::CreateTransparent(glm::vec4 color, std::string name)
{
    auto m = Create(nullptr, std::move(name));
    m->renderQueue = queue::Transparent;
    m->blend = BlendMode::Alpha;
    m->depthWrite = false;
    m->SetColor(color);
    return m;
}

std::shared_ptr<Material> Material::Clone() const
{
    // The copy points to the same shader, so it compares equal until one of the two is changed.
    return std::make_shared<Material>(*this);
}

bool Material::SameValues(const Material& other) const
{
    if (shader_ != other.shader_ || renderQueue != other.renderQueue || blend != other.blend ||
        doubleSided != other.doubleSided || depthWrite != other.depthWrite || depthTest != other.depthTest)
        return false;
    const auto& a = properties.Values();
    const auto& b = other.properties.Values();
    if (a.size() != b.size())
        return false;
    // Compares by position, so the same values set in another order count as different.
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].kind != b[i].kind || a[i].data != b[i].data || a[i].texture != b[i].texture ||
            a[i].scaleOffset != b[i].scaleOffset || a[i].name != b[i].name)
            return false;
    return true;
}

size_t Material::ValueHash() const
{
    const std::hash<float> hashFloat;
    size_t h = HashMix(std::hash<const void*>()(shader_.get()), size_t(renderQueue));
    // The mode fills the low bits and each flag has its own: glass gives 1 + 64 = 65, alpha
    // blending with only the depth test on.
    h = HashMix(h, size_t(blend) | size_t(doubleSided) << 4 | size_t(depthWrite) << 5 | size_t(depthTest) << 6);
    // Names, kinds and texture offsets are left out; materials differing only there collide, and
    // SameValues tells them apart.
    for (const MaterialProperties::Value& v : properties.Values()) {
        h = HashMix(h, std::hash<const void*>()(v.texture.get()));
        for (int i = 0; i < 4; ++i)
            h = HashMix(h, hashFloat(v.data[i]));
    }
    return h;
}

} // namespace engine
