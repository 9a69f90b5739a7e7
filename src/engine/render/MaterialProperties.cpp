/*
 * Keeps named values in a flat vector that Find and Slot search linearly, so a name has at most
 * one entry, whatever its kind. Setters go through Slot, which creates or retags the entry;
 * getters go through Find and fall back when the name is absent.
 */
#include "engine/render/MaterialProperties.h"

namespace engine {

// The result points into values_, so it holds only until a setter adds an entry or the set is
// cleared.
const MaterialProperties::Value* MaterialProperties::Find(std::string_view name) const
{
    for (const auto& v : values_)
        if (v.name == name)
            return &v;
    return nullptr;
}

MaterialProperties::Value& MaterialProperties::Slot(std::string_view name, Kind kind)
{
    for (auto& v : values_)
        if (v.name == name) {
            // Only the tag changes on reuse: texture, data and scaleOffset keep what they held
            // until a setter writes them. After SetFloat over a colour, GetColor returns its
            // fallback because the kind no longer matches.
            v.kind = kind;
            return v;
        }
    Value v;
    v.name = std::string(name);
    v.kind = kind;
    values_.push_back(std::move(v));
    return values_.back();
}

void MaterialProperties::SetFloat(std::string_view name, float value)
{
    Slot(name, Kind::Float).data.x = value;
}
void MaterialProperties::SetColor(std::string_view name, glm::vec4 color)
{
    Slot(name, Kind::Color).data = color;
}
void MaterialProperties::SetTexture(std::string_view name, std::shared_ptr<Texture> texture)
{
    Slot(name, Kind::Texture).texture = std::move(texture);
}
void MaterialProperties::SetTextureOffset(std::string_view name, glm::vec2 offset)
{
    // An offset set before its texture creates an entry with a null texture; a later SetTexture
    // replaces only the pointer, so the offset survives.
    auto& v = Slot(name, Kind::Texture);
    v.scaleOffset.z = offset.x;
    v.scaleOffset.w = offset.y;
}
void MaterialProperties::SetTextureScale(std::string_view name, glm::vec2 scale)
{
    auto& v = Slot(name, Kind::Texture);
    v.scaleOffset.x = scale.x;
    v.scaleOffset.y = scale.y;
}

float MaterialProperties::GetFloat(std::string_view name, float fallback) const
{
    const Value* v = Find(name);
    return v && v->kind == Kind::Float ? v->data.x : fallback;
}

glm::vec4 MaterialProperties::GetColor(std::string_view name, glm::vec4 fallback) const
{
    const Value* v = Find(name);
    return v && v->kind == Kind::Color ? v->data : fallback;
}

std::shared_ptr<Texture> MaterialProperties::GetTexture(std::string_view name) const
{
    const Value* v = Find(name);
    return v && v->kind == Kind::Texture ? v->texture : nullptr;
}

glm::vec2 MaterialProperties::GetTextureOffset(std::string_view name) const
{
    const Value* v = Find(name);
    return v ? glm::vec2(v->scaleOffset.z, v->scaleOffset.w) : glm::vec2(0);
}

glm::vec2 MaterialProperties::GetTextureScale(std::string_view name) const
{
    const Value* v = Find(name);
    return v ? glm::vec2(v->scaleOffset.x, v->scaleOffset.y) : glm::vec2(1);
}

} // namespace engine
