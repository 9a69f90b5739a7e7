#pragma once
// Named shader values: floats, colours and textures with their offset and scale. A material keeps one set; a
// renderer may keep a second, small one that overrides the material's values for that renderer alone, without
// copying the material.

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Texture;

class MaterialProperties {
public:
    enum class Kind : uint8_t { Float, Color, Texture };
    struct Value {
        std::string name;
        Kind kind = Kind::Float;
        glm::vec4 data{0}; // the float in x, or the colour
        std::shared_ptr<Texture> texture;
        glm::vec4 scaleOffset{1, 1, 0, 0}; // uv * xy + zw, for textures
    };

    void SetFloat(std::string_view name, float value);
    void SetColor(std::string_view name, glm::vec4 color);
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    void SetTextureOffset(std::string_view name, glm::vec2 offset);
    void SetTextureScale(std::string_view name, glm::vec2 scale);

    float GetFloat(std::string_view name, float fallback = 0) const;
    glm::vec4 GetColor(std::string_view name, glm::vec4 fallback = glm::vec4(1)) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    glm::vec2 GetTextureOffset(std::string_view name) const;
    glm::vec2 GetTextureScale(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }

    bool Empty() const { return values_.empty(); }
    void Clear() { values_.clear(); }
    const std::vector<Value>& Values() const { return values_; }

private:
    const Value* Find(std::string_view name) const;
    Value& Slot(std::string_view name, Kind kind);

    std::vector<Value> values_;
};

} // namespace engine
