/*
 * Makes coloured mesh objects for the scenes; Flat goes through Solid and then turns shadow
 * casting off.
 */
#include "content/scenes/SceneShapes.h"

#include "engine/render/Material.h"
#include "engine/render/MeshKit.h"
#include "engine/scene/Object.h"

#include <glm/gtc/matrix_transform.hpp>

namespace content::scenes {

using namespace engine;

MeshRenderer& Solid(const char* name, const MeshBuilder& shape, glm::vec3 at, glm::vec4 color, bool isStatic)
{
    Object& o = Object::Create(name);
    o.transform().SetPosition(at);
    MeshBuilder b;
    // Darkening depends on height above the ground, so the shape is moved to its place in the
    // world first. It is moved back afterwards, because the object's own position would otherwise
    // be applied twice.
    b.Append(shape, glm::translate(glm::mat4(1), at), color);
    b.DarkenNearGround(0.5f, 0.3f);
    b.Transform(glm::translate(glm::mat4(1), -at));
    auto& r = o.Add<MeshRenderer>();
    r.mesh = b.Build(name);
    r.SetMaterial(Material::Create());
    r.isStatic = isStatic;
    return r;
}

void Flat(const char* name, glm::vec2 size, glm::vec3 at, glm::vec4 color)
{
    auto& r = Solid(name, meshkit::Plane(size, {4, 4}), at, color);
    r.castShadows = false;
}

} // namespace content::scenes
