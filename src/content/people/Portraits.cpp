/*
 * Turns a staff figure's number into its model path, its accent colour and its portrait pose, and
 * reads the number back out of a model name. The accent runs through two tables: the employee
 * table gives the area of the employee whose model carries the number, and the map layout gives
 * that area's kind, which picks the colour. Both lookups answer with an empty optional when a link
 * is missing. Poses need no table of employees, since they follow from the number alone.
 */
#include "content/people/Portraits.h"

#include "content/map/MapLayout.h"
#include "data/GameData.h"
#include "data/building/SpecialEmployee.h"
#include "engine/core/Format.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace content::people {
namespace {

constexpr std::string_view ModelPrefix = "role_employee_";

// Eleven ways to stand for a picture; the second eleven figures take them mirrored, so none is symmetric.
const std::array<Pose, 11> Sittings = {{
    {.twist = -10, .armR = 150, .spreadR = 30, .elbowL = 10, .elbowR = 35, .tilt = 6}, // a wave
    {.twist = 8,
     .armL = -12,
     .armR = -12,
     .spreadL = 42,
     .spreadR = 42,
     .elbowL = 75,
     .elbowR = 75,
     .tilt = -5},                                                                                   // hands on hips
    {.twist = 12, .armR = 62, .spreadR = 14, .elbowL = 12, .elbowR = 95, .tilt = -5},               // thumbs up
    {.armL = 48, .armR = 52, .spreadL = -4, .spreadR = -4, .elbowL = 100, .elbowR = 96, .tilt = 4}, // arms folded
    {.lean = 4, .twist = -16, .armR = 88, .spreadR = 18, .elbowL = 14, .elbowR = 4},                // pointing out
    {.nod = 12, .armL = 62, .armR = 52, .spreadL = 14, .spreadR = 4, .elbowL = 58, .elbowR = 66},   // the clipboard
    {.twist = 8, .armR = 112, .spreadR = 58, .elbowL = 10, .elbowR = 128, .tilt = -4},              // a salute
    {.twist = -6,
     .armL = 155,
     .armR = 155,
     .spreadL = 24,
     .spreadR = 24,
     .elbowL = 18,
     .elbowR = 18,
     .tilt = 6},                                                                                     // a cheer
    {.armL = 12, .armR = 12, .spreadL = 30, .spreadR = 30, .elbowL = 84, .elbowR = 84, .tilt = 12},  // a shrug
    {.nod = 6, .armL = 34, .armR = 42, .spreadR = 4, .elbowL = 92, .elbowR = 134, .tilt = -9},       // thinking
    {.twist = 10, .armL = 34, .armR = 34, .spreadL = 52, .spreadR = 52, .elbowL = 24, .elbowR = 24}, // welcome
}};

// Swaps each left and right limb value and turns the sign of twist and tilt. The other fields, nod
// and lean among them, stay as they are. The pose is taken by value, so the shared table keeps its
// entry.
Pose Mirrored(Pose p)
{
    std::swap(p.armL, p.armR);
    std::swap(p.spreadL, p.spreadR);
    std::swap(p.elbowL, p.elbowR);
    std::swap(p.legL, p.legR);
    p.twist = -p.twist;
    p.tilt = -p.tilt;
    return p;
}

} // namespace

// Pads to two digits, so 7 gives "_Role/role_employee_07". The number is not checked against
// StaffFigures.
std::string StaffFigurePath(int n)
{
    return engine::Format("_Role/role_employee_{0:D2}", n);
}

int StaffFigureNumber(const std::string& model)
{
    // A name that is the bare prefix has no number to read, hence the size test.
    if (model.size() <= ModelPrefix.size() || model.compare(0, ModelPrefix.size(), ModelPrefix) != 0)
        return 0;
    // Reading stops at the first character that is not a digit, and text without a leading number
    // gives 0, which the range test below turns down like 23.
    const int n = std::atoi(model.c_str() + ModelPrefix.size());
    return n >= 1 && n <= StaffFigures ? n : 0;
}

std::optional<glm::vec4> AreaAccent(const std::string& areaId)
{
    if (const map::AreaLayout* area = map::Layout().Find(areaId))
        return map::Accent(area->kind);
    return std::nullopt;
}

// The first employee with this figure decides, even if its area has no accent. The number must be
// at least 1: every model name that is no figure reads as 0 and would match a 0 here.
std::optional<glm::vec4> StaffAccent(int n)
{
    for (const auto& [id, employee] : GameData::Instance().AllSpecialEmployeeDic)
        if (StaffFigureNumber(employee->Model) == n)
            return AreaAccent(employee->AreaId);
    return std::nullopt;
}

Pose PortraitPose(int n)
{
    // Figure 14 gives k = 13: 13 % 11 picks entry 2, the thumbs up, and 13 / 11 = 1 is odd, so it
    // is mirrored; figure 3 takes the same entry plain. Numbers below 1 take the first pose, and
    // 23 would start the round again.
    const int k = std::max(n - 1, 0);
    const Pose& p = Sittings[size_t(k) % Sittings.size()];
    return (k / int(Sittings.size())) % 2 ? Mirrored(p) : p;
}

} // namespace content::people
