#pragma once
// The special employees as figures and as portraits: each figure wears the accent of the area the employee works
// for, and sits for its portrait in a pose of its own. The portraits "_RoleBusts/role_<id>" are drawn from these
// figures by the staff-sheet tool.

#include "content/people/FigureMotion.h"

#include <glm/glm.hpp>
#include <optional>
#include <string>

namespace content::people {

// The figures "_Role/role_employee_01" to "_Role/role_employee_22".
inline constexpr int StaffFigures = 22;
std::string StaffFigurePath(int n);
// The figure's number in a model name of the employee table ("role_employee_07" -> 7); 0 for another name.
int StaffFigureNumber(const std::string& model);

// The accent of the area whose employee the figure is, by the employee table; none while the table is not loaded
// or names neither the figure nor a known area.
std::optional<glm::vec4> StaffAccent(int n);
std::optional<glm::vec4> AreaAccent(const std::string& areaId);

// The figure's pose for its portrait: no two figures share one.
Pose PortraitPose(int n);

} // namespace content::people
