#include "engine/render/Material.h"

#include "engine/render/Shader.h"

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
    return std::make_shared<Material>(*this);
}

} // namespace engine
