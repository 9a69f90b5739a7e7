#include "engine/render/Light.h"

#include "engine/render/Registry.h"
#include "engine/scene/Transform.h"

namespace engine {

glm::vec3 Light::Direction() const
{
    return glm::normalize(transform().Forward());
}

Light* Light::Sun()
{
    const auto& all = Registry<Light>::All();
    return all.empty() ? nullptr : all.front();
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
