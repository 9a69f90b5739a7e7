/*
 * Finds the light for a camera: the sun comes from the registry of enabled lights, a stage light
 * from the object tree.
 */
#include "engine/render/Light.h"

#include "engine/render/Camera.h"
#include "engine/render/Registry.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace engine {

glm::vec3 Light::Direction() const
{
    return glm::normalize(transform().Forward());
}

Light* Light::Sun()
{
    for (Light* light : Registry<Light>::All())
        if (!light->stage)
            return light;
    return nullptr;
}

const Light* Light::StageLightOf(const Camera& camera)
{
    const Object* parent = camera.object().Parent();
    if (!parent)
        return nullptr;
    // Looks at direct children only, the camera's own object among them. The tree also holds
    // disabled lights, unlike the registry, hence the check.
    for (size_t i = 0; i < parent->ChildCount(); ++i)
        if (const Light* light = parent->Child(i).Get<Light>(); light && light->stage && light->ActiveAndEnabled())
            return light;
    return nullptr;
}

void Light::OnEnable()
{
    Registry<Light>::Add(this);
}
void Light::OnDisable()
{
    Registry<Light>::Remove(this);
}

} // namespace engine
