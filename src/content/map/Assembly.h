#pragma once
// A model put together from parts of several colours and drawn as one piece: a booth, a digger, a rack of shelves.
// Parts are placed by the foot of their middle and turned by `euler` degrees (yaw, then pitch, then roll) about it.

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshKit.h"

#include <algorithm>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace content::map {

class Assembly {
public:
    // A box standing on `foot`; sharp ones cost a quarter of a bevelled one and suit the small parts.
    Assembly& Box(glm::vec3 foot, glm::vec3 size, glm::vec4 c, glm::vec3 euler = glm::vec3(0), bool sharp = false)
    {
        const float bevel = sharp ? 0 : std::min({0.1f, size.x / 3, size.y / 3, size.z / 3});
        engine::MeshBuilder b = engine::meshkit::BevelBox(size, bevel, 1);
        b.Transform(glm::translate(glm::mat4(1), {0, size.y / 2, 0}));
        return Add(b, foot, c, euler);
    }
    Assembly& Add(const engine::MeshBuilder& shape, glm::vec3 at, glm::vec4 c, glm::vec3 euler = glm::vec3(0))
    {
        glm::mat4 t = glm::translate(glm::mat4(1), at);
        t = glm::rotate(t, glm::radians(euler.y), {0, 1, 0});
        t = glm::rotate(t, glm::radians(euler.x), {1, 0, 0});
        t = glm::rotate(t, glm::radians(euler.z), {0, 0, 1});
        shape_.Append(shape, t, c);
        return *this;
    }
    const engine::MeshBuilder& Shape() const { return shape_; }

private:
    engine::MeshBuilder shape_;
};

} // namespace content::map
