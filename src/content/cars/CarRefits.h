#pragma once
// The refit parts a car is fitted with by id: wheel hubs (each a rim design on a tyre, at one size that the wheel
// places scale to the model), the odd rim of the wheel-replace problem, engines, exhausts, and the odd hood parts
// and spoilers of the part problems. Registered under "_Refit/Refit_{id}" and, per model, "_Refit/{car}/Refit_{id}".

#include <glm/glm.hpp>

namespace content::cars {

// The width and radius of every hub wheel, before the wheel place scales it to the model.
glm::vec2 HubWheelSize();

void RegisterRefits();

} // namespace content::cars
