/*
 * Copies the shape through a builder of its own, so the caller's stays unpainted and can serve for
 * further pieces.
 */
#include "content/kit/Piece.h"

#include "engine/render/Material.h"
#include "engine/scene/Transform.h"

namespace content::kit {

engine::MeshRenderer& Piece(engine::Object& parent, const char* name, const engine::MeshBuilder& shape, glm::vec3 at,
                            std::optional<glm::vec4> colour, std::shared_ptr<engine::Material> material)
{
    engine::Object& o = engine::Object::Create(name, &parent);
    o.transform().SetLocalPosition(at);
    engine::MeshBuilder b;
    b.Append(shape, glm::mat4(1), colour);
    auto& r = o.Add<engine::MeshRenderer>();
    r.mesh = b.Build(name);
    // Pieces given the same material share it; a null one gets this piece its own.
    r.SetMaterial(material ? std::move(material) : engine::Material::Create());
    return r;
}

} // namespace content::kit
